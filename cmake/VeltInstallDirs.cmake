# Where everything goes, as GNUInstallDirs names it: CMAKE_INSTALL_BINDIR,
# LIBEXECDIR, MANDIR and DOCDIR may each be set when configuring.  The
# outside programs go to LIBEXECDIR/velt, and velt finds them there by one
# path relative to its own folder, VELT_PROGRAMS_FROM_BIN, compiled in.  The
# build tree is laid out as the install tree, so the same path holds in it.
include(GNUInstallDirs)

set(VELT_PROGRAMS_INSTALL ${CMAKE_INSTALL_LIBEXECDIR}/velt)
file(RELATIVE_PATH VELT_PROGRAMS_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/velt)
if(VELT_PROGRAMS_FROM_BIN STREQUAL "")
  set(VELT_PROGRAMS_FROM_BIN .)
endif()

# The build tree: bin/ and libexec/velt/ by default, each program's
# RUNTIME_OUTPUT_DIRECTORY.  A folder given as an
# absolute path is mirrored whole under root/, the other with it, so that
# the path between them is the installed one.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_LIBEXECDIR}")
  set(VELT_BUILD_BINDIR ${CMAKE_BINARY_DIR}/root${CMAKE_INSTALL_FULL_BINDIR})
  set(VELT_LIBEXEC_DIR ${CMAKE_BINARY_DIR}/root${CMAKE_INSTALL_FULL_LIBEXECDIR}/velt)
else()
  set(VELT_BUILD_BINDIR ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})
  set(VELT_LIBEXEC_DIR ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_LIBEXECDIR}/velt)
endif()
