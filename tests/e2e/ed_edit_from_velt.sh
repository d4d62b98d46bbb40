#!/usr/bin/env bash
# Edit from VELT's main bar: E and a key run ed on the master file through
# the command processor, a change is typed, F3 then E saves and leaves, and
# VELT draws its main screen afresh.  The master file then holds exactly
# what was typed; every other byte (CRLF endings, a byte above 127, a last
# line without an ending) is as it was.
set -euo pipefail
source "$VELT_E2E_LIB"
e2e_init ed_edit_from_velt

data="$E2E_DIR/data"
mkdir "$data"
{
  printf 'SMITH JOHN               ETHERNET-01             0042  017          SALES\r\n'
  printf 'M\x9aLLER ANNA              TOKEN-RING-2            0107  033          R&D\r\n'
  printf 'ZAPF OTTO                LAB-NET                 0230  101          LAB'
} > "$data/WIRDAT"

# An empty COMSPEC: VELT's own command processor, vcmd, finds ed beside it.
e2e_start --cwd "$data" COMSPEC= "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
main_screen=$(e2e_screen)

e2e_keys e
e2e_wait_text "Edit Function Invoked"
e2e_keys Space
e2e_wait_text "Unchanged"
e2e_expect_row 1 " WIRDAT "
e2e_expect_text 2 1 "User name"     # the ruler of the fields over the master file
e2e_expect_text 4 1 "MÜLLER ANNA"   # byte 154 shown as its CP437 glyph

# The port of the second record, overwritten in place; then a new last line.
e2e_keys Down Home Insert
for _ in $(seq 55); do e2e_keys Right; done
e2e_wait_text "Col 56 "
e2e_wait_text "Port 56-58"
e2e_type "999"
e2e_keys C-End Enter
e2e_type "NEW LINE"
e2e_wait_text "Changed"
e2e_keys F3
e2e_wait_text "File Menu"
e2e_keys e

e2e_wait_text "Zentrovalisk File Maintenance Utility"
e2e_wait_gone "File Menu"
{
  printf 'SMITH JOHN               ETHERNET-01             0042  017          SALES\r\n'
  printf 'M\x9aLLER ANNA              TOKEN-RING-2            0107  999          R&D\r\n'
  printf 'ZAPF OTTO                LAB-NET                 0230  101          LAB\r\n'
  printf 'NEW LINE'
} > "$E2E_DIR/expected"
cmp "$E2E_DIR/expected" "$data/WIRDAT" || e2e_fail "the master file is not what was typed: $(od -c "$data/WIRDAT")"
e2e_expect_eq "WIRDAT" "$(ls -A "$data")" "files beside the master file"

# A fresh main screen: the same text as at the start, Options highlighted,
# Edit plain again, and no pause after the editor.
e2e_expect_eq "$main_screen" "$(e2e_screen)" "the main screen after the editor"
e2e_expect_cell 2 6 "93 45"
e2e_expect_cell 2 35 "96 44"

e2e_quit_velt
echo "PASS"
