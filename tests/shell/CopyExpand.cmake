find_program(MSCOMPRESS_PROGRAM mscompress REQUIRED)
qvr_add_gtest(copy_expand_file_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CopyExpandFileTest.cpp
  LIBS qvr_copy_expand qvr_windowing)
target_compile_definitions(copy_expand_file_tests PRIVATE MSCOMPRESS_PROGRAM="${MSCOMPRESS_PROGRAM}")
