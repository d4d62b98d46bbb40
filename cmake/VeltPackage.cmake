# The Debian package that `make package` builds from the release build: what
# `cmake --install` puts under /usr, its dependencies read from the binaries
# by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "VELT developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen keeper of a master file of network-user records")
set(CPACK_PACKAGE_DESCRIPTION [[
VELT keeps one master file of network-user records, WIRDAT, and its five
sorted copies through menus of framed windows on an 80 x 25 colour screen
in any terminal.  Its outside programs, a command processor, a sorter, a
viewer and an editor, live in /usr/libexec/velt.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
