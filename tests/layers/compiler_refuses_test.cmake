# cmake -DVELT_CXX=COMPILER -DVELT_INCLUDES=DIR -DVELT_WORK=DIR -P compiler_refuses_test.cmake
#
# Each case is one line in a source of LIBRARY, preprocessed with the
# include path of LIBRARY's own sources (DIR/LIBRARY.txt, one folder a
# line), and whether the compiler finds the header.  A refused include
# must fail for want of that header, not for any other reason.

# name | LIBRARY | LINE | found or refused
set(cases
  "the menus see pc|velt_menu|#include \"pc/keys.h\"|found"
  "the menus see the screen|velt_menu|#include <screen/video.h>|found"
  "the keyboard sees pc|velt_keyboard|#include \"pc/keys.h\"|found"
  "the shell sees the terminal|velt_shell|#include \"terminal/console.h\"|found"
  "a tool sees tools/common|list_viewer|#include \"common/files/atomic_file.h\"|found"
  "a tool sees the scaffold by angle|list_viewer|#include <common/screen/full_screen.h>|found"
  "the text sees the workers|velt_tools_common_text|#include \"common/workers/worker_pool.h\"|found"
  "a tool sees its own folder bare|list_viewer|#include \"viewer.h\"|found"
  "the menus do not see the terminal|velt_menu|#include \"terminal/console.h\"|refused"
  "the menus do not see the keyboard by angle|velt_menu|#include <keyboard/key_decoder.h>|refused"
  "filemaint does not see the terminal|velt_filemaint|#include \"terminal/tty.h\"|refused"
  "help does not see filemaint|velt_help|#include \"filemaint/options_bar.h\"|refused"
  "filemaint does not see help|velt_filemaint|#include \"help/help_topics.h\"|refused"
  "the screen does not see the menus|velt_screen|#include \"menu/context.h\"|refused"
  "the keyboard does not see the terminal|velt_keyboard|#include \"terminal/glyphs.h\"|refused"
  "the terminal does not see the menus|velt_terminal|#include \"menu/context.h\"|refused"
  "tools/common does not see a tool|velt_tools_common_files|#include \"list/viewer.h\"|refused"
  "the files do not see the terminal|velt_tools_common_files|#include \"terminal/console.h\"|refused"
  "the files do not see the text|velt_tools_common_files|#include \"common/text/text_encoding.h\"|refused"
  "the text does not see the scaffold|velt_tools_common_text|#include \"common/screen/status_line.h\"|refused"
  "the scaffold does not see the workers|velt_tools_common_screen|#include \"common/workers/worker_pool.h\"|refused"
  "a tool does not see another tool's files|list_viewer|#include \"editor.h\"|refused"
  "a tool does not see the shell|list_viewer|#include \"shell/quit.h\"|refused"
)

set(failed 0)
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 library)
  list(GET fields 2 line)
  list(GET fields 3 verdict)
  math(EXPR n "${n} + 1")
  file(STRINGS ${VELT_INCLUDES}/${library}.txt folders)
  list(TRANSFORM folders PREPEND -I)
  set(source ${VELT_WORK}/${n}.cpp)
  file(WRITE ${source} "${line}\n")
  execute_process(COMMAND ${VELT_CXX} -std=c++20 -E -o /dev/null ${folders} ${source}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "^#include *[\"<]([^\">]*)[\">]$" "\\1" header "${line}")
  if(verdict STREQUAL "found")
    if(NOT status EQUAL 0)
      message(SEND_ERROR "${name}: ${library} cannot include ${header}, though it links its folder:\n${out}")
      set(failed 1)
    endif()
  elseif(status EQUAL 0)
    message(SEND_ERROR "${name}: ${library} includes ${header}, though it does not link its folder")
    set(failed 1)
  else()
    string(FIND "${out}" "${header}" at_header)
    # gcc says "No such file or directory", clang "file not found".
    string(REGEX MATCH "No such file|file not found" missing "${out}")
    if(at_header EQUAL -1 OR NOT missing)
      message(SEND_ERROR "${name}: ${library} fails on ${header} for another reason:\n${out}")
      set(failed 1)
    endif()
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "The compiler let a library reach a folder it does not link, or refused one it does")
endif()
