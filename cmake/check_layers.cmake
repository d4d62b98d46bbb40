# cmake -DVELT_ROOT=DIR [-DVELT_STAMP=FILE] -P check_layers.cmake
#
# The folders' dependencies point one way.  Every #include "..." of the
# .h and .cpp files below DIR/src and DIR/tools is found as the compiler
# finds it (beside the including file, then from src/ and tools/, then in
# any folder, as a flat include path would) and its folder is checked
# against the table below.  Each include that runs up a layer or into
# another tool is named, and the check fails; otherwise FILE is touched.
# An include of a file outside the tree (a generated header) belongs to no
# layer and is let be.

cmake_minimum_required(VERSION 3.21)
if(NOT VELT_ROOT)
  message(FATAL_ERROR "usage: cmake -DVELT_ROOT=DIR [-DVELT_STAMP=FILE] -P check_layers.cmake")
endif()

# The one table: the folders whose headers each folder may include, besides
# its own.  src/records is the bottom, usable by all.
set(uses_src/records "")
set(uses_src/screen src/records)
set(uses_src/platform src/screen src/records)
set(uses_src/menu src/platform src/screen src/records)
set(uses_src/filemaint src/menu src/platform src/screen src/records)
set(uses_src/help src/menu src/platform src/screen src/records)
set(uses_src/shell src/filemaint src/help src/menu src/platform src/screen src/records)
# Every folder of tools/, tools/common among them: never another tool's.
set(uses_tools tools/common src/platform src/screen src/records)

# The layer folder of a path relative to the root: src/X or tools/X.
function(folder_of path out)
  string(REGEX MATCH "^(src|tools)/[^/]+/" folder "${path}")
  if(folder)
    string(REGEX REPLACE "/$" "" folder "${folder}")
  else()
    set(folder "${path}")
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# Whether a folder has a row of the table, and the folders it may include.
function(uses_of folder has_row out)
  set(${has_row} TRUE PARENT_SCOPE)
  if(DEFINED uses_${folder})
    set(${out} "${uses_${folder}}" PARENT_SCOPE)
  elseif(folder MATCHES "^tools/[^/]+$")
    set(${out} ${uses_tools} PARENT_SCOPE)
  else()
    set(${has_row} FALSE PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${VELT_ROOT}
     ${VELT_ROOT}/src/*.h ${VELT_ROOT}/src/*.cpp ${VELT_ROOT}/tools/*.h ${VELT_ROOT}/tools/*.cpp)
list(SORT files)
file(GLOB entries LIST_DIRECTORIES true ${VELT_ROOT}/src/* ${VELT_ROOT}/tools/*)
list(SORT entries)
set(flat_dirs "")
foreach(entry ${entries})
  if(IS_DIRECTORY ${entry})
    list(APPEND flat_dirs ${entry})
  endif()
endforeach()

# The path relative to the root of the file that `include` in `from` names,
# or empty when no file of the tree has that name.
function(resolve from include out)
  get_filename_component(here ${VELT_ROOT}/${from} DIRECTORY)
  foreach(base ${here} ${VELT_ROOT}/src ${VELT_ROOT}/tools ${flat_dirs})
    set(candidate ${base}/${include})
    if(EXISTS ${candidate} AND NOT IS_DIRECTORY ${candidate})
      cmake_path(NORMAL_PATH candidate)
      file(RELATIVE_PATH relative ${VELT_ROOT} ${candidate})
      set(${out} ${relative} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(file ${files})
  folder_of(${file} own)
  uses_of(${own} has_row allowed)
  if(NOT has_row)
    list(APPEND faults "${file}: ${own} is in no layer; give it a row in cmake/check_layers.cmake")
    continue()
  endif()
  file(STRINGS ${VELT_ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" include "${line}")
    resolve(${file} ${include} target)
    if(target STREQUAL "")
      continue()
    endif()
    folder_of(${target} theirs)
    if(theirs STREQUAL own OR theirs IN_LIST allowed)
      continue()
    endif()
    if(allowed)
      string(REPLACE ";" ", " may "${allowed}")
      set(may "only its own folder and ${may}")
    else()
      set(may "only its own folder")
    endif()
    list(APPEND faults "${file}: #include \"${include}\" reaches ${theirs}, but ${own} may use ${may}")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "An include runs against the layers:\n  ${text}\n")
endif()
if(VELT_STAMP)
  file(TOUCH ${VELT_STAMP})
endif()
