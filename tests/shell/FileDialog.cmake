qvr_add_gtest(run_file_dialog_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RunFileDialogTest.cpp
  LIBS qvr_file_dialog qvr_resources qvr_windowing)
qvr_add_gtest(file_dialog_tests WIDGETS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/windowing/FileDialogTest.cpp
  LIBS qvr_windowing)
