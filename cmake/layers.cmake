# The one table of the layers, read by the build (each folder's library
# links the folders of its row) and by the layer check (check_layers.cmake:
# an include of a folder that is not on its row, or below one that is,
# fails the build).  So what a folder may include and what its library
# links are the same thing.

# What every other folder may use: the general helpers and the record
# layout, which include nothing of the project themselves.
set(velt_for_all src/base src/records)

# Each folder's row: the folders right below it that it uses, and through
# them theirs.  The menus see the PC's ports (pc), never the terminal that
# stands in for the PC: only the shell puts the two together.
set(uses_src/base "")
set(uses_src/records "")
set(uses_src/screen "")
set(uses_src/pc "")
set(uses_src/keyboard src/pc)
set(uses_src/terminal src/keyboard src/screen)
set(uses_src/menu src/pc src/screen)
set(uses_src/filemaint src/menu)
set(uses_src/help src/menu)
set(uses_src/shell src/filemaint src/help src/terminal)
# What the outside programs share, a folder for each role, and every
# outside program's folder, which never uses another program's.  The
# full-screen scaffold stands on the terminal; the rest on nothing of the
# PC's.
set(uses_tools/common/files "")
set(uses_tools/common/workers "")
set(uses_tools/common/text tools/common/workers src/screen)
set(uses_tools/common/screen src/terminal)
set(uses_tools/common/records tools/common/text tools/common/files)
set(uses_tools/common/programs "")
set(uses_tools/common/dos "")
set(uses_tools tools/common/files tools/common/workers tools/common/text tools/common/screen
               tools/common/records tools/common/programs tools/common/dos)

# velt_layer_row(FOLDER OUT): FOLDER's row (src/X, tools/common/X or
# tools/X), or NOTFOUND when it has none.
function(velt_layer_row folder out)
  if(DEFINED uses_${folder})
    set(row ${uses_${folder}})
  elseif(folder MATCHES "^tools/[^/]+$" AND NOT folder STREQUAL "tools/common")
    set(row ${uses_tools})
  else()
    set(${out} NOTFOUND PARENT_SCOPE)
    return()
  endif()
  if(NOT folder IN_LIST velt_for_all)
    list(APPEND row ${velt_for_all})
  endif()
  set(${out} ${row} PARENT_SCOPE)
endfunction()
