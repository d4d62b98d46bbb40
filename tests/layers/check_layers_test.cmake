# cmake -DVELT_CHECK=check_layers.cmake -DVELT_WORK=DIR -P check_layers_test.cmake
#
# Each case is a tree of two files, FROM holding the one line LINE and
# TARGET empty, and whether the layer check lets it be.  A refused tree
# leaves no stamp behind, and its message names FROM and the include (or
# the text of a sixth field).

# name | FROM | LINE | TARGET | allowed or refused [| named]
set(cases
  "platform uses the screen|src/platform/r.h|#include \"screen/cell.h\"|src/screen/cell.h|allowed"
  "menu uses platform|src/menu/m.cpp|#include \"platform/keys.h\"|src/platform/keys.h|allowed"
  "shell uses filemaint|src/shell/t.cpp|#include \"filemaint/o.h\"|src/filemaint/o.h|allowed"
  "shell uses help|src/shell/t.cpp|#include \"help/h.h\"|src/help/h.h|allowed"
  "help uses records|src/help/h.cpp|#include \"records/layout.h\"|src/records/layout.h|allowed"
  "a file beside its own|src/menu/m.cpp|#include \"m.h\"|src/menu/m.h|allowed"
  "a tool uses the platform|tools/ed/e.cpp|#include \"platform/keys.h\"|src/platform/keys.h|allowed"
  "a tool uses tools/common|tools/ed/e.cpp|#include \"common/atomic.h\"|tools/common/atomic.h|allowed"
  "a tool's own folder from the tools root|tools/ed/e.cpp|#include \"ed/editor.h\"|tools/ed/editor.h|allowed"
  "a header outside the tree|src/menu/m.cpp|#include \"generated.h\"|src/menu/other.h|allowed"
  "an include in a comment|src/screen/v.h|// #include \"menu/c.h\"|src/menu/c.h|allowed"
  "screen uses the menus|src/screen/v.h|#include \"menu/context.h\"|src/menu/context.h|refused"
  "screen uses the platform|src/screen/v.cpp|#include \"platform/keys.h\"|src/platform/keys.h|refused"
  "records use the screen|src/records/layout.h|#include \"screen/cell.h\"|src/screen/cell.h|refused"
  "platform uses the menus|src/platform/r.cpp|  #  include \"menu/entry.h\"|src/menu/entry.h|refused"
  "menu uses filemaint|src/menu/m.cpp|#include \"filemaint/o.h\"|src/filemaint/o.h|refused"
  "filemaint uses help|src/filemaint/o.cpp|#include \"help/h.h\"|src/help/h.h|refused"
  "help uses the shell|src/help/h.cpp|#include \"shell/main_bar.h\"|src/shell/main_bar.h|refused"
  "a relative path up a layer|src/screen/v.cpp|#include \"../shell/q.h\"|src/shell/q.h|refused"
  "src uses tools/common|src/menu/m.cpp|#include \"common/atomic.h\"|tools/common/atomic.h|refused"
  "a tool uses the menus|tools/ed/e.cpp|#include \"menu/context.h\"|src/menu/context.h|refused"
  "a tool uses another's by folder|tools/ed/e.cpp|#include \"list/viewer.h\"|tools/list/viewer.h|refused"
  "a tool uses another's on a flat path|tools/list/l.cpp|#include \"atomic_file.h\"|tools/vcmd/atomic_file.h|refused"
  "tools/common uses a tool|tools/common/c.cpp|#include \"ed/editor.h\"|tools/ed/editor.h|refused"
  "a folder with no row|src/extra/x.cpp|#include \"x.h\"|src/extra/x.h|refused|src/extra is in no layer"
)

set(failed 0)
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 from)
  list(GET fields 2 line)
  list(GET fields 3 target)
  list(GET fields 4 verdict)
  list(LENGTH fields count)
  if(count GREATER 5)
    list(GET fields 5 named)
  else()
    string(REGEX REPLACE "^[ \t#]*include[ \t]*" "" named "${line}")
  endif()
  math(EXPR n "${n} + 1")
  set(tree ${VELT_WORK}/${n})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${target} "")
  file(WRITE ${tree}/${from} "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DVELT_ROOT=${tree} -DVELT_STAMP=${tree}/stamp -P ${VELT_CHECK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(verdict STREQUAL "allowed")
    if(NOT status EQUAL 0 OR NOT EXISTS ${tree}/stamp)
      message(SEND_ERROR "${name}: refused, though it keeps to the layers:\n${out}")
      set(failed 1)
    endif()
    continue()
  endif()
  string(FIND "${out}" "${from}" at_file)
  string(FIND "${out}" "${named}" at_named)
  if(status EQUAL 0 OR EXISTS ${tree}/stamp)
    message(SEND_ERROR "${name}: let through, though it runs against the layers")
    set(failed 1)
  elseif(at_file EQUAL -1 OR at_named EQUAL -1)
    message(SEND_ERROR "${name}: refused without naming ${from} and ${named}:\n${out}")
    set(failed 1)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "The layer check decided a case wrongly")
endif()
