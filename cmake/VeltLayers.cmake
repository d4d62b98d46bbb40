# The layer check of every configuration's default build: it runs again
# whenever a file of src/ or tools/ changes, and VELT's libraries wait for it,
# so that an include that runs up a layer fails the build.
file(GLOB_RECURSE velt_layer_files CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/tools/*.h ${PROJECT_SOURCE_DIR}/tools/*.cpp)
set(velt_layer_stamp ${CMAKE_BINARY_DIR}/layers.checked)
add_custom_command(
  OUTPUT ${velt_layer_stamp}
  COMMAND ${CMAKE_COMMAND} -DVELT_ROOT=${PROJECT_SOURCE_DIR} -DVELT_STAMP=${velt_layer_stamp}
          -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
  DEPENDS ${velt_layer_files} ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake ${PROJECT_SOURCE_DIR}/cmake/layers.cmake
  COMMENT "Checking that every include keeps to its layer"
  VERBATIM)
add_custom_target(velt_layers ALL DEPENDS ${velt_layer_stamp})
