# Libraries and test binaries are built twice: plain for velt and its tools,
# and with sanitizers (suffix _san) for the tests.  Sources are globbed by
# folder, so a new file needs no edit here.
set(VELT_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

function(velt_sanitize target)
  target_compile_options(${target} PRIVATE ${VELT_SANITIZE_FLAGS})
  target_link_options(${target} PUBLIC ${VELT_SANITIZE_FLAGS})
endfunction()

# velt_twin_library(NAME SOURCES ... [INCLUDES ...] [LINKS ...] [PLAIN_LINKS ...])
# A static library NAME and its sanitized twin NAME_san.  LINKS are libraries
# that have twins of their own (the _san one is taken for NAME_san);
# PLAIN_LINKS are linked as they are.
function(velt_twin_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;INCLUDES;LINKS;PLAIN_LINKS" ${ARGN})
  foreach(suffix "" "_san")
    add_library(${name}${suffix} STATIC ${ARG_SOURCES})
    target_include_directories(${name}${suffix} PUBLIC ${ARG_INCLUDES})
    list(TRANSFORM ARG_LINKS APPEND "${suffix}" OUTPUT_VARIABLE links)
    target_link_libraries(${name}${suffix} PUBLIC ${links} ${ARG_PLAIN_LINKS})
  endforeach()
  velt_sanitize(${name}_san)
endfunction()

# velt_twin_tests(NAME SOURCES ... [PREFIX P] [INCLUDES ...] [LINKS ...]
#                 [DEFINITIONS ...] [DEPENDS ...])
# A GoogleTest binary NAME and its sanitized twin NAME_san, both discovered by
# CTest (the twin's tests end in _san).  LINKS as for velt_twin_library.
function(velt_twin_tests name)
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;INCLUDES;LINKS;DEFINITIONS;DEPENDS" ${ARGN})
  foreach(suffix "" "_san")
    add_executable(${name}${suffix} ${ARG_SOURCES})
    target_include_directories(${name}${suffix} PRIVATE ${ARG_INCLUDES})
    list(TRANSFORM ARG_LINKS APPEND "${suffix}" OUTPUT_VARIABLE links)
    target_link_libraries(${name}${suffix} PRIVATE ${links} GTest::gtest GTest::gtest_main)
    if(ARG_DEFINITIONS)
      target_compile_definitions(${name}${suffix} PRIVATE ${ARG_DEFINITIONS})
    endif()
    if(ARG_DEPENDS)
      add_dependencies(${name}${suffix} ${ARG_DEPENDS})
    endif()
    gtest_discover_tests(${name}${suffix} TEST_PREFIX "${ARG_PREFIX}" TEST_SUFFIX "${suffix}"
                         DISCOVERY_TIMEOUT 60)
  endforeach()
  velt_sanitize(${name}_san)
endfunction()

function(velt_libraries)
  set(src ${PROJECT_SOURCE_DIR}/src)
  file(GLOB core_sources CONFIGURE_DEPENDS ${src}/screen/*.cpp ${src}/platform/*.cpp)
  velt_twin_library(velt_core SOURCES ${core_sources} INCLUDES ${src} PLAIN_LINKS Threads::Threads)

  file(GLOB app_sources CONFIGURE_DEPENDS ${src}/shell/*.cpp ${src}/filemaint/*.cpp ${src}/help/*.cpp)
  list(FILTER app_sources EXCLUDE REGEX "/main\\.cpp$")
  velt_twin_library(velt_app SOURCES ${app_sources} LINKS velt_core)
endfunction()
