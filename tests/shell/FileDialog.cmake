qvr_add_gtest(run_file_dialog_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RunFileDialogTest.cpp
  LIBS qvr_file_dialog qvr_resources qvr_windowing)
