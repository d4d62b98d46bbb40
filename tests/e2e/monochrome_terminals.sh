#!/usr/bin/env bash
# A terminal without colours: NO_COLOR=1, TERM=vt100 (whose terminfo entry
# gives none) and --mono each draw VELT with the PC monochrome display's
# looks, every highlight in sight and not one colour sent; --mono reaches
# list and ed through VELT.  NO_COLOR set but empty is no setting.
set -euo pipefail
source "$VELT_E2E_LIB"
e2e_init monochrome_terminals

data="$E2E_DIR/data"
mkdir "$data"
for k in $(seq 1 30); do echo "record $k"; done > "$data/WIRDAT"

# start_velt ASSIGNMENTS-AND-COMMAND...: VELT anew in the pane.
start_velt() {
  e2e_kill_server || true
  rm -f "$E2E_DIR/status"
  e2e_start --cwd "$data" COMSPEC= "$@"
  e2e_wait_text "Press F1 for HELP"
}

# The main screen as the monochrome display shows it, then Right.
check_main_screen() {
  e2e_no_colours
  e2e_expect_eq "bold" "$(e2e_look 1 1)" "$1: the main window's frame"
  e2e_expect_eq "bold reverse" "$(e2e_look 2 6)" "$1: the current item"
  e2e_expect_eq "bold underline" "$(e2e_look 2 21)" "$1: Display's hot letter"
  e2e_expect_eq "bold" "$(e2e_look 2 22)" "$1: the rest of Display"
  e2e_expect_eq "bold" "$(e2e_look 8 19)" "$1: the banner"
  e2e_expect_eq "hidden" "$(e2e_look 4 3)" "$1: the main window's shadow"
  e2e_keys Right
  _e2e_until "$E2E_TIMEOUT" _look_is 2 20 "bold reverse" || e2e_fail "$1: Right did not highlight Display"
  e2e_expect_eq "bold underline" "$(e2e_look 2 7)" "$1: Options' hot letter, plain again"
  e2e_expect_eq "bold" "$(e2e_look 2 8)" "$1: the rest of Options"
  e2e_no_colours
  e2e_keys Left
  _e2e_until "$E2E_TIMEOUT" _look_is 2 6 "bold reverse" || e2e_fail "$1: Left did not come back"
}
_look_is() { [ "$(e2e_look "$1" "$2")" = "$3" ]; }

start_velt NO_COLOR=1 "$VELT_BIN"
check_main_screen "NO_COLOR=1"
e2e_quit_velt

start_velt TERM=vt100 "$VELT_BIN"
check_main_screen "TERM=vt100"
e2e_quit_velt

start_velt "$VELT_BIN" --mono
check_main_screen "--mono"
# The viewer and the editor that VELT starts draw without colours too.
e2e_keys d
e2e_wait_text "File Display Invoked"
e2e_expect_eq "bold reverse" "$(e2e_look 7 10)" "--mono: the Display window"
e2e_keys Space
e2e_wait_text "lines 1-22"
e2e_no_colours
e2e_expect_eq "bold" "$(e2e_look 1 3)" "--mono: list's status line"
e2e_expect_eq "reverse" "$(e2e_look 2 1)" "--mono: a field's columns on list's ruler"
e2e_expect_eq "normal" "$(e2e_look 2 25)" "--mono: list's ruler between the fields"
e2e_expect_eq "normal" "$(e2e_look 3 1)" "--mono: list's text"
e2e_keys x
e2e_wait_text "Press F1 for HELP"
e2e_keys e
e2e_wait_text "Edit Function Invoked"
e2e_keys Space
e2e_wait_text "Unchanged"
e2e_no_colours
e2e_expect_eq "reverse" "$(e2e_look 1 3)" "--mono: ed's status line"
e2e_expect_eq "reverse" "$(e2e_look 2 1)" "--mono: a field's columns on ed's ruler"
e2e_expect_eq "bold" "$(e2e_look 3 1)" "--mono: ed's text"
e2e_keys F3
e2e_wait_text "File Menu"
e2e_expect_eq "bold reverse" "$(e2e_look 10 30)" "--mono: ed's file menu"
e2e_keys q
e2e_wait_text "Press F1 for HELP"
e2e_quit_velt

# Set but empty: the colours stay.
start_velt NO_COLOR= "$VELT_BIN"
e2e_expect_cell 2 6 "93 45"
e2e_expect_cell 2 21 "96 44"
e2e_quit_velt
echo "PASS"
