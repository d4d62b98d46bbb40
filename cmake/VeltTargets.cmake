# The project's own target kinds.  Sources are globbed by folder, so a new
# file needs no edit in a CMakeLists.txt.
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

# velt_layer_targets(FOLDER OUT): the libraries of the folders on FOLDER's
# row of layers.cmake: src/X is velt_X, tools/common/X velt_tools_common_X.
function(velt_layer_targets folder out)
  velt_layer_row(${folder} row)
  if(row STREQUAL "NOTFOUND")
    message(FATAL_ERROR "${folder} is in no layer; give it a row in cmake/layers.cmake")
  endif()
  list(TRANSFORM row REPLACE "^src/" "velt_")
  list(TRANSFORM row REPLACE "^tools/" "velt_tools_")
  list(TRANSFORM row REPLACE "/" "_")
  set(${out} ${row} PARENT_SCOPE)
endfunction()

# velt_export_folder(TARGET DIR SCOPE [NAME]): DIR's headers for TARGET and
# what links it, as "NAME/..." (NAME being DIR's own name unless given), and
# nothing beside them: the include folder is one of the build tree's own,
# holding the one link NAME -> DIR, so that a target that does not link
# TARGET finds none.
function(velt_export_folder target dir scope)
  get_filename_component(name ${dir} NAME)
  if(ARGC GREATER 3)
    set(name ${ARGV3})
  endif()
  set(stage ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${stage}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${dir} ${stage}/${name} SYMBOLIC)
  target_include_directories(${target} ${scope} ${stage})
endfunction()

# velt_folder_sources(VAR DIR): the .cpp files of DIR, main.cpp excluded.
function(velt_folder_sources var dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# velt_install_program(TARGET DESTINATION): TARGET installed in DESTINATION.
# A stripped install (cpack, install --strip) leaves out the compiler's
# .comment section too, as Debian's strip does.
function(velt_install_program target destination)
  install(TARGETS ${target} RUNTIME DESTINATION ${destination})
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()")
endfunction()

# velt_tool(TARGET): an outside program, built into libexec/velt/, and its
# name on PATH, velt-TARGET in bin/: a link to it, relative as the two
# folders are.
function(velt_tool target)
  target_link_libraries(${target} PRIVATE velt_flags)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELT_LIBEXEC_DIR})
  velt_install_program(${target} ${VELT_PROGRAMS_INSTALL})
  set(link ${VELT_BUILD_BINDIR}/velt-${target})
  file(MAKE_DIRECTORY ${VELT_BUILD_BINDIR})
  file(CREATE_LINK ${VELT_PROGRAMS_FROM_BIN}/${target} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# velt_tests(NAME SOURCES ... [PREFIX P] [LINKS ...] [DEFINITIONS ...] [DEPENDS ...])
# A GoogleTest binary whose tests CTest lists when it runs them.
function(velt_tests name)
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LINKS;DEFINITIONS;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE velt_flags velt_test_code ${ARG_LINKS} velt_test_harness GTest::gtest
                                        GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} TEST_PREFIX "${ARG_PREFIX}" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# velt_tool_with_library(TOOL LIBRARY [LINKS...]): an outside program whose
# logic is LIBRARY, the folder's sources but main.cpp, so that the tests can
# call it, over the layers of a tool's row and LINKS.  The folder is on
# LIBRARY's include path, so that the tool and its tests name its headers
# bare and never reach another tool's folder.
function(velt_tool_with_library tool library)
  velt_folder_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  velt_layer_targets(tools/${folder} layers)
  target_link_libraries(${library} PUBLIC ${layers} ${ARGN})
  target_link_libraries(${library} PRIVATE velt_flags)
  add_dependencies(${library} velt_layers)
  add_executable(${tool} main.cpp)
  target_link_libraries(${tool} PRIVATE ${library})
  velt_tool(${tool})
endfunction()
