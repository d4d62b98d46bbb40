# The project's own target kinds.  Sources are globbed by folder, so a new
# file needs no edit in a CMakeLists.txt.

# velt_folder_sources(VAR DIR): the .cpp files of DIR, main.cpp excluded.
function(velt_folder_sources var dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# velt_tool(TARGET): an outside program, built into libexec/velt/.
function(velt_tool target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELT_LIBEXEC_DIR})
  install(TARGETS ${target} RUNTIME DESTINATION ${VELT_LIBEXEC_INSTALL})
endfunction()

# velt_tests(NAME SOURCES ... [PREFIX P] [LINKS ...] [DEFINITIONS ...] [DEPENDS ...])
# A GoogleTest binary whose tests CTest lists when it runs them.
function(velt_tests name)
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LINKS;DEFINITIONS;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} velt_test_harness GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  target_compile_options(${name} PRIVATE ${VELT_TEST_CODE_OPTIONS})
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} TEST_PREFIX "${ARG_PREFIX}" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# velt_tool_with_library(TOOL LIBRARY LINKS...): an outside program whose
# logic is LIBRARY, the folder's sources but main.cpp, so that the tests can
# call it.  The folder is on LIBRARY's include path, so that the tool and its
# tests name its headers bare and never reach another tool's folder.
function(velt_tool_with_library tool library)
  velt_folder_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${library} PUBLIC ${ARGN})
  add_executable(${tool} main.cpp)
  target_link_libraries(${tool} PRIVATE ${library})
  velt_tool(${tool})
endfunction()
