# The project's compile and link flags, as targets rather than options of
# the whole tree: every target of the project links velt_flags (the check
# at the end of the top CMakeLists.txt names one that does not), and the
# tests' own code links velt_test_code after it.  What a compiler of
# someone else's (GoogleTest's, say) builds is left alone.
add_library(velt_flags INTERFACE)
target_compile_options(velt_flags INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${VELT_WERROR}>:-Werror>)
if(VELT_SANITIZE)
  target_compile_options(velt_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
                                              -fno-omit-frame-pointer)
  target_link_options(velt_flags INTERFACE -fsanitize=address,undefined)
endif()
# The fuzzers' configuration: every library compiled with libFuzzer's
# coverage, so that a fuzzer learns from the code it calls; the fuzzers
# alone link libFuzzer itself.
if(VELT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzzers need clang's libFuzzer; ${CMAKE_CXX_COMPILER} is not clang. "
                        "Configure with the fuzz preset (cmake --preset fuzz).")
  endif()
  target_compile_options(velt_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The tests' own code: VELT_TEST_CODE_FLAGS after the project's flags.
add_library(velt_test_code INTERFACE)
target_compile_options(velt_test_code INTERFACE ${VELT_TEST_CODE_OPTIONS})

# velt_check_flags(): fails the configuration when a library or program of
# the project's does not link velt_flags itself.
function(velt_check_flags)
  set(folders ${PROJECT_SOURCE_DIR})
  set(missing "")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|MODULE_LIBRARY)$")
        continue()
      endif()
      get_target_property(links ${target} LINK_LIBRARIES)
      if(NOT "velt_flags" IN_LIST links)
        list(APPEND missing ${target})
      endif()
    endforeach()
  endwhile()
  if(missing)
    list(JOIN missing ", " names)
    message(FATAL_ERROR "These targets do not link velt_flags, the project's flags: ${names}")
  endif()
endfunction()
