#!/usr/bin/env bash
# ed's commands run by hand in a real terminal, through the bytes the
# terminal sends: Ctrl-G goes to a line, Shift-F7 and Ctrl-N find backward,
# Shift-Down selects lines that Ctrl-K cuts and Ctrl-P pastes, a drag of the
# mouse selects lines that Ctrl-C copies, Ctrl-\ replaces with its question,
# and F3 then E saves all of it; then ed -R, where typing rings and nothing
# is saved.
set -euo pipefail
source "$VELT_E2E_LIB"

# The left button pressed at ROW, COL, or released there, as xterm reports it.
press() { e2e_type $'\e'"[<0;$2;$1M"; }
release() { e2e_type $'\e'"[<0;$2;$1m"; }

e2e_init ed_commands
for n in $(seq -w 1 60); do printf 'REC%s net-%s end\n' "$n" "$((10#$n % 3))"; done > "$E2E_DIR/list"
e2e_start --cwd "$E2E_DIR" "$VELT_BUILD/libexec/velt/ed" list
e2e_wait_text "Unchanged"

e2e_keys C-g
e2e_wait_text " Go to line:"
e2e_type "0"
e2e_keys Enter
e2e_wait_text "There is no line 0: the first line is 1"
e2e_keys C-g
e2e_type "40"
e2e_keys Enter
e2e_wait_text "Line 40 "
e2e_expect_row 13 "REC40 net-1 end"
e2e_keys C-l
e2e_type "99"
e2e_keys Enter
e2e_wait_text "Line 99 is past the end: this is the last line, 61"

e2e_keys S-F7
e2e_wait_text " Find backward:"
e2e_type "net-2"
e2e_keys Enter
e2e_wait_text "Line 59 "
e2e_keys C-n
e2e_wait_text "Line 56 "

# Lines 56 to 58 selected, marked, cut, and pasted above line 2.
e2e_keys S-Down S-Down
e2e_wait_text "Line 58 "
e2e_wait_cell 21 1 "34 47"
e2e_keys C-k
e2e_wait_text "Cut 3 lines"
e2e_keys C-Home Down C-p
e2e_wait_text "Pasted 3 lines"
e2e_expect_row 3 "REC56 net-2 end"
e2e_expect_row 6 "REC02 net-2 end"

# A drag from row 2 to row 3 selects lines 1 and 2; Ctrl-C copies them and
# Ctrl-P puts the copy above the last line.
press 2 5
release 3 5
e2e_wait_cell 3 1 "34 47"
e2e_keys C-c
e2e_wait_text "Copied 2 lines"
e2e_keys C-End C-p
e2e_wait_text "Pasted 2 lines"

# The text found last is offered: Backspace takes it back.
e2e_keys C-Home 'C-\'
e2e_wait_text " Replace: net-2"
e2e_keys BSpace BSpace BSpace BSpace BSpace
e2e_wait_gone " Replace: n"
e2e_type "NET-1"
e2e_keys Enter
e2e_wait_text " With:"
e2e_type "lan"
e2e_keys Enter
e2e_wait_text "Replace this one?"
e2e_keys n y a
e2e_wait_text "Replaced 20 of 21 places after the cursor"

e2e_keys F3
e2e_wait_text "File Menu"
e2e_keys e
e2e_expect_eq 0 "$(e2e_wait_exit)" "ed exit status"
{
  printf 'REC01 net-1 end\n'
  for n in 56 57 58; do printf 'REC%s net-%s end\n' "$n" "$((n % 3))"; done
  for n in $(seq -w 2 55) 59 60; do printf 'REC%s net-%s end\n' "$n" "$((10#$n % 3))"; done
  printf 'REC01 net-1 end\nREC56 net-2 end\n'
} | sed '2,$s/net-1/lan/' > "$E2E_DIR/expected"
cmp "$E2E_DIR/expected" "$E2E_DIR/list" || e2e_fail "the file is not what was edited: $(diff "$E2E_DIR/expected" "$E2E_DIR/list")"
e2e_cleanup

e2e_init ed_view
mkdir "$E2E_DIR/data"
printf 'alpha\nbravo\n' > "$E2E_DIR/data/text"
e2e_start --cwd "$E2E_DIR/data" "$VELT_BUILD/libexec/velt/ed" -R text
e2e_wait_text "VIEW User name"
e2e_wait_text " VIEW ONLY  F1 Help"
e2e_type "x"
e2e_wait_text "View only: nothing in the file can be changed here"
e2e_keys F3
e2e_wait_text "File Menu"
e2e_keys e
e2e_wait_text "View only: the file is not saved from here"
e2e_keys F3
e2e_wait_text "File Menu"
e2e_keys q
e2e_expect_eq 0 "$(e2e_wait_exit)" "ed -R exit status"
e2e_expect_eq $'alpha\nbravo' "$(cat "$E2E_DIR/data/text")" "the file viewed"
e2e_expect_eq "text" "$(ls -A "$E2E_DIR/data")" "files beside the file viewed"
echo "PASS"
