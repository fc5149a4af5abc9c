# The file dialog request of the file commands and the run of the file dialog for it.
add_library(qvr_file_dialog STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FileDialogRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunFileDialog.cpp
)
target_link_libraries(qvr_file_dialog PRIVATE qvr_windowing)
