# The Debian package that `make package` builds from the release build: what
# `cmake --install` puts under /usr, its dependencies read from the binaries
# by dpkg-shlibdeps.  lintian --pedantic finds no error or warning in it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "VELT developers <velt@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VELT developers <velt@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen keeper of a master file of network-user records")
# The extended description as Debian writes it: paragraphs of lines under
# 80 columns; CPack puts the leading blank on each line and " ." between.
set(CPACK_PACKAGE_DESCRIPTION [[
VELT is a keyboard-driven, full-screen utility for one master file of
network-user records, WIRDAT (one user a line: user name, network, cable,
port and department at fixed columns), and its five sorted copies.  It
works in any terminal, on an 80 x 25 colour screen of framed windows and
menus, and leaves every file operation to its own small programs.

Those programs are on PATH as well: velt-list, a pager that shows the
first page of even a very large file at once; velt-ed, a full-screen
editor that never loses the file; velt-sortf, a fast sorter on column
keys; velt-vcmd, the command processor with COPY, DIR and PRINT built
in; velt-s and velt-sample.  Printing goes to the system's spooler.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# PRINT and ed's print hand the file to lp or lpr.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client | lpr")
set(CPACK_STRIP_FILES ON)
include(CPack)
