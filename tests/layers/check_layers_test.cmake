# cmake -DVELT_CHECK=check_layers.cmake -DVELT_WORK=DIR -P check_layers_test.cmake
#
# Each case is a tree of two files, FROM holding the one line LINE and
# TARGET empty, and whether the layer check lets it be.  The check reads
# its table from VELT_CHECK's folder, as the build's does.  A refused tree
# leaves no stamp behind, and its message names FROM and the include (or
# the text of a sixth field).

# name | FROM | LINE | TARGET | allowed or refused [| named]
set(cases
  "the terminal uses the screen|src/terminal/r.h|#include \"screen/cell.h\"|src/screen/cell.h|allowed"
  "the terminal uses the keyboard|src/terminal/c.cpp|#include \"keyboard/key_decoder.h\"|src/keyboard/key_decoder.h|allowed"
  "the terminal uses pc below the keyboard|src/terminal/c.cpp|#include \"pc/keys.h\"|src/pc/keys.h|allowed"
  "the keyboard uses pc|src/keyboard/k.cpp|#include \"pc/keys.h\"|src/pc/keys.h|allowed"
  "pc uses base|src/pc/k.h|#include \"base/status.h\"|src/base/status.h|allowed"
  "menu uses pc|src/menu/m.cpp|#include \"pc/keys.h\"|src/pc/keys.h|allowed"
  "shell uses filemaint|src/shell/t.cpp|#include \"filemaint/o.h\"|src/filemaint/o.h|allowed"
  "shell uses help|src/shell/t.cpp|#include \"help/h.h\"|src/help/h.h|allowed"
  "shell uses the terminal|src/shell/main.cpp|#include \"terminal/console.h\"|src/terminal/console.h|allowed"
  "help uses records|src/help/h.cpp|#include \"records/layout.h\"|src/records/layout.h|allowed"
  "screen uses base|src/screen/v.cpp|#include \"base/utf8.h\"|src/base/utf8.h|allowed"
  "a file beside its own|src/menu/m.cpp|#include \"m.h\"|src/menu/m.h|allowed"
  "a tool uses the terminal|tools/ed/e.cpp|#include \"terminal/console.h\"|src/terminal/console.h|allowed"
  "a tool uses pc|tools/ed/e.cpp|#include \"pc/keys.h\"|src/pc/keys.h|allowed"
  "a tool uses tools/common|tools/ed/e.cpp|#include \"common/files/atomic.h\"|tools/common/files/atomic.h|allowed"
  "a tool uses the scaffold by angle|tools/list/l.cpp|#include <common/screen/s.h>|tools/common/screen/s.h|allowed"
  "the text uses the workers|tools/common/text/t.cpp|#include \"common/workers/w.h\"|tools/common/workers/w.h|allowed"
  "the scaffold uses the terminal|tools/common/screen/s.cpp|#include \"terminal/console.h\"|src/terminal/console.h|allowed"
  "a tool's own folder from the tools root|tools/ed/e.cpp|#include \"ed/editor.h\"|tools/ed/editor.h|allowed"
  "a header outside the tree|src/menu/m.cpp|#include \"generated.h\"|src/menu/other.h|allowed"
  "a system header|src/screen/v.cpp|#include <string>|src/screen/v.h|allowed"
  "an angle include down a layer|src/menu/m.cpp|#include <pc/keys.h>|src/pc/keys.h|allowed"
  "an include in a comment|src/screen/v.h|// #include \"menu/c.h\"|src/menu/c.h|allowed"
  "screen uses the menus|src/screen/v.h|#include \"menu/context.h\"|src/menu/context.h|refused"
  "screen uses pc|src/screen/v.cpp|#include \"pc/keys.h\"|src/pc/keys.h|refused"
  "records use the screen|src/records/layout.h|#include \"screen/cell.h\"|src/screen/cell.h|refused"
  "base uses records|src/base/s.h|#include \"records/layout.h\"|src/records/layout.h|refused"
  "pc uses the keyboard|src/pc/k.h|#include \"keyboard/key_decoder.h\"|src/keyboard/key_decoder.h|refused"
  "the keyboard uses the terminal|src/keyboard/k.cpp|#include \"terminal/glyphs.h\"|src/terminal/glyphs.h|refused"
  "the keyboard uses the screen|src/keyboard/k.cpp|#include \"screen/cell.h\"|src/screen/cell.h|refused"
  "the terminal uses the menus|src/terminal/r.cpp|  #  include \"menu/entry.h\"|src/menu/entry.h|refused"
  "menu uses the terminal|src/menu/m.cpp|#include \"terminal/console.h\"|src/terminal/console.h|refused"
  "menu uses the keyboard|src/menu/m.cpp|#include \"keyboard/key_decoder.h\"|src/keyboard/key_decoder.h|refused"
  "filemaint uses the terminal|src/filemaint/o.cpp|#include \"terminal/tty.h\"|src/terminal/tty.h|refused"
  "help uses the terminal|src/help/h.cpp|#include \"terminal/renderer.h\"|src/terminal/renderer.h|refused"
  "menu uses filemaint|src/menu/m.cpp|#include \"filemaint/o.h\"|src/filemaint/o.h|refused"
  "filemaint uses help|src/filemaint/o.cpp|#include \"help/h.h\"|src/help/h.h|refused"
  "help uses the shell|src/help/h.cpp|#include \"shell/main_bar.h\"|src/shell/main_bar.h|refused"
  "an angle include up a layer|src/screen/v.h|#include <menu/context.h>|src/menu/context.h|refused"
  "an angle include of the terminal from the menus|src/menu/m.cpp|  # include <terminal/console.h>|src/terminal/console.h|refused"
  "a relative path up a layer|src/screen/v.cpp|#include \"../shell/q.h\"|src/shell/q.h|refused"
  "src uses tools/common|src/menu/m.cpp|#include \"common/files/atomic.h\"|tools/common/files/atomic.h|refused"
  "a tool uses the menus|tools/ed/e.cpp|#include \"menu/context.h\"|src/menu/context.h|refused"
  "a tool uses the shell by angle|tools/ed/e.cpp|#include <shell/quit.h>|src/shell/quit.h|refused"
  "a tool uses another's by folder|tools/ed/e.cpp|#include \"list/viewer.h\"|tools/list/viewer.h|refused"
  "a tool uses another's on a flat path|tools/list/l.cpp|#include \"atomic_file.h\"|tools/vcmd/atomic_file.h|refused"
  "a tool uses another's on a flat path by angle|tools/list/l.cpp|#include <atomic_file.h>|tools/vcmd/atomic_file.h|refused"
  "tools/common uses a tool|tools/common/files/c.cpp|#include \"ed/editor.h\"|tools/ed/editor.h|refused"
  "the files use the text|tools/common/files/f.cpp|#include \"common/text/t.h\"|tools/common/text/t.h|refused"
  "the text uses the terminal|tools/common/text/t.cpp|#include \"terminal/console.h\"|src/terminal/console.h|refused"
  "the workers use the scaffold by angle|tools/common/workers/w.h|#include <common/screen/s.h>|tools/common/screen/s.h|refused"
  "a file straight in tools/common|tools/common/c.cpp|#include \"c.h\"|tools/common/c.h|refused|tools/common is in no layer"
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
