#!/usr/bin/env bash
# Display from VELT's main bar runs the viewer on the whole family through
# the command processor: the record ruler stands over each file of the
# family, PgDn pages on into the second file, less's keys find and go back,
# X leaves, and VELT draws its main screen afresh.
set -euo pipefail
source "$VELT_E2E_LIB"
e2e_init list_display

data="$E2E_DIR/data"
mkdir "$data"
for k in $(seq 1 30); do echo "master record $k"; done > "$data/WIRDAT"
for k in $(seq 1 5); do printf 'sorted record %s\r\n' "$k"; done > "$data/WIRDAT-U"

# An empty COMSPEC: VELT's own command processor, vcmd, finds list beside it.
e2e_start --cwd "$data" COMSPEC= "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"

e2e_keys d
e2e_wait_text "File Display Invoked"
e2e_keys Space
e2e_wait_text "file 1 of 2"
e2e_expect_row 1 " WIRDAT "
e2e_expect_row 2 "User name"  # the family's files have the record ruler
e2e_expect_row 3 "master record 1"
e2e_expect_row 24 "master record 22"

e2e_keys NPage
e2e_wait_text "lines 23-30 of 30"
e2e_expect_row 3 "master record 23"

e2e_keys NPage
e2e_wait_text "file 2 of 2"
e2e_expect_row 1 " WIRDAT-U"
e2e_expect_row 2 "User name"
e2e_expect_row 3 "sorted record 1"
e2e_expect_row 7 "sorted record 5"
row3=$(e2e_row 3)
e2e_expect_eq "sorted record 1" "${row3%"${row3##*[! ]}"}" "CR before LF hidden"
e2e_expect_cell 2 1 "30 46"   # the ruler marks the user name's columns
e2e_expect_cell 2 25 "37 44"  # and not the column between the fields

# less's keys: / finds, the match found in a colour of its own and every
# other one lit; g goes to the top, :p to the file before.
e2e_type "/record 4"
e2e_keys Enter
e2e_wait_row 3 "sorted record 4"
e2e_expect_cell 3 8 "93 45"
e2e_keys g
e2e_wait_row 3 "sorted record 1"
e2e_expect_cell 6 8 "30 47"
e2e_expect_cell 3 8 "37 40"
e2e_type ":p"
e2e_wait_text "file 1 of 2"
e2e_expect_row 3 "master record 1"

e2e_keys x
e2e_wait_text "Zentrovalisk File Maintenance Utility"
e2e_wait_gone "file 1 of 2"
e2e_expect_text 1 28 "VELT v1.25 Wiring Staff"
e2e_expect_text 2 6 " Options "
e2e_expect_cell 2 6 "93 45"   # a fresh main screen: Options highlighted
e2e_expect_cell 2 20 "96 44"  # and Display plain again
if e2e_screen | grep -qF "Press any key to continue."; then
  e2e_fail "Display must not pause after the viewer"
fi

e2e_quit_velt
echo "PASS"
