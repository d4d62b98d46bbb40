#!/usr/bin/env bash
# A terminal smaller than 80 x 25 in tmux, which leaves the request to
# grow unanswered: the notice and how to leave, keys answered there (none
# acts once the screen is back), a resize to 70 x 20 while a bar is open
# and back, Ctrl-Z at the notice, and Q there ending VELT with its banner.
set -euo pipefail
source "$VELT_E2E_LIB"
e2e_init small_terminal

restart() {
  e2e_kill_server || true
  rm -f "$E2E_DIR/status" "$E2E_DIR/stopped" "$E2E_DIR/resume"
  e2e_start "$@"
}

# 80 x 24 at start, the size of most emulators.
e2e_start --size 80 24 "$VELT_BIN"
e2e_wait_text "VELT needs a terminal of 80 x 25; this one is 80 x 24."
e2e_expect_row 2 "Q leaves; make the window larger to go on"
e2e_type "d"      # Display, were it kept for later
e2e_keys Escape Enter
sleep 0.3
e2e_expect_row 1 "VELT needs a terminal"
e2e_resize 80 25
e2e_wait_text "Press F1 for HELP"
sleep 0.3
if e2e_screen | grep -qF "Invoked"; then e2e_fail "a key typed at the notice acted"; fi
e2e_expect_cell 2 6 "93 45"  # Options still the current item, no window open
e2e_quit_velt

# A bar open, 70 x 20 and back: the bar is there again, Sort never started.
restart "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
e2e_type "o"
e2e_wait_text "Auto-S"
e2e_resize 70 20
e2e_wait_text "this one is 70 x 20."
e2e_expect_row 2 "Q leaves; make the window larger to go on"
e2e_type "s"
sleep 0.2
e2e_resize 80 25
e2e_wait_text "Auto-S"
sleep 0.3
if e2e_screen | grep -qF "Sort Functions"; then e2e_fail "S typed at the notice started Sort"; fi
e2e_keys Escape
e2e_wait_gone "Auto-S"
e2e_quit_velt

# Ctrl-Z at the notice suspends; fg brings the notice back; Q leaves at
# once, the banner on the cleared terminal, the modes as they were.
restart --job-control --size 80 24 "$VELT_BIN"
e2e_wait_text "this one is 80 x 24."
e2e_keys C-z
e2e_wait_stopped
e2e_resume
e2e_wait_text "this one is 80 x 24."
e2e_type "q"
status=$(e2e_wait_exit)
e2e_expect_eq 0 "$status" "velt exit status after Q at the notice"
e2e_expect_row 1 "<< Normal Termination - VELT v1.25"
e2e_expect_eq "2 1" "$(e2e_cursor)" "cursor after the banner"
e2e_expect_eq "$(e2e_stty_before)" "$(e2e_stty_after)" "terminal modes after Q at the notice"
if e2e_screen | grep -qF "Terminate"; then e2e_fail "Q at the notice asked"; fi
echo "PASS"
