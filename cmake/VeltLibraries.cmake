# The libraries are built twice: plain for velt and its tools, and with
# sanitizers (suffix _san) for the test binaries.  Sources are globbed by
# folder, so a new file needs no edit here.
set(VELT_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

function(velt_sanitize target)
  target_compile_options(${target} PRIVATE ${VELT_SANITIZE_FLAGS})
  target_link_options(${target} PUBLIC ${VELT_SANITIZE_FLAGS})
endfunction()

function(velt_libraries suffix)
  set(src ${PROJECT_SOURCE_DIR}/src)
  file(GLOB core_sources CONFIGURE_DEPENDS ${src}/screen/*.cpp ${src}/platform/*.cpp)
  add_library(velt_core${suffix} STATIC ${core_sources})
  target_include_directories(velt_core${suffix} PUBLIC ${src})
  target_link_libraries(velt_core${suffix} PUBLIC Threads::Threads)

  file(GLOB app_sources CONFIGURE_DEPENDS ${src}/shell/*.cpp ${src}/filemaint/*.cpp ${src}/help/*.cpp)
  list(FILTER app_sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(velt_app${suffix} STATIC ${app_sources})
  target_link_libraries(velt_app${suffix} PUBLIC velt_core${suffix})

  if(suffix STREQUAL "_san")
    velt_sanitize(velt_core${suffix})
    velt_sanitize(velt_app${suffix})
  endif()
endfunction()
