# Copying a backup back over a question file, expanding SZDD-compressed backups.
add_library(qvr_copy_expand STATIC ${CMAKE_CURRENT_LIST_DIR}/CopyExpandFile.cpp)
target_link_libraries(qvr_copy_expand PRIVATE PkgConfig::MSPACK qvr_questions qvr_windowing)
