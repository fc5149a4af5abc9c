# `cpack -G DEB` in the build folder makes qvr-question-editor_2.5_<arch>.deb of everything
# that the install rules put in place, its run-time dependencies worked out by dpkg-shlibdeps.
# Configured with CMAKE_INSTALL_PREFIX /usr, the libraries go to the multiarch folder's
# private one, which needs no ldconfig call.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QVR_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The QVR Question Editor developers")
set(CPACK_PACKAGE_CONTACT "The QVR Question Editor developers <developers@qvredit.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the question files of a Bible quiz")
# The long description, after the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "QVR Question Editor opens a question file (.qus), lists its questions, edits
them, adds new ones and marks questions deleted. Every question is checked
field by field, and its chapter and verse against the number of chapters and
verses of each book of the Bible. Saving keeps the previous version as a
backup (.qbk). The editor prints a range of questions in three styles and
restores a question file from a backup, compressed or not. The command qvr
checks, exports, imports, prints and counts question files from the shell,
and prints verse text from the KJV or the WEB (packages sword-text-kjv and
sword-text-web).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://qvredit.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Printing falls back on DejaVu Sans Mono where the system names no fixed-pitch font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# libsword is found by dpkg-shlibdeps; its Bible modules are data, so they are recommended.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sword-text-kjv | sword-text-web")
include(CPack)
