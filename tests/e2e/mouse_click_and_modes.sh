# The mouse in a real terminal: VELT turns on mouse reports and bracketed
# paste while it owns the terminal, a click on a main-bar item opens it, a
# pasted "qy" never quits, and the modes are off again on Ctrl-Z, after
# Quit and after a crash; --no-mouse leaves the mouse to the terminal, for
# VELT and for the programs it starts.
source "$VELT_E2E_LIB"

# "1 1": the pane has asked for button reports (1000) in the SGR form (1006).
mouse_modes() { e2e_tmux display -p -t main '#{mouse_standard_flag} #{mouse_sgr_flag}'; }
expect_mouse() { e2e_expect_eq "$1" "$(mouse_modes)" "$2"; }
_mouse_is() { [ "$(mouse_modes)" = "$1" ]; }
# A press and a release of the left button at ROW, COL, as xterm sends them.
click() { e2e_type $'\e'"[<0;$2;$1M"$'\e'"[<0;$2;$1m"; }

e2e_init mouse_click_and_modes
e2e_start --job-control "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
expect_mouse "1 1" "mouse reports while VELT runs"

click 2 21  # Display
e2e_wait_text "File Display Invoked"
e2e_keys Escape
e2e_wait_gone "File Display Invoked"
e2e_wait_cell 2 20 "93 45"

# tmux brackets the paste only when the pane asked for it; unbracketed,
# this would quit.
e2e_tmux set-buffer "qy" && e2e_tmux paste-buffer -p -t main || e2e_fail "paste"
# A click that waits behind the paste belongs to an earlier screen and is
# ignored: the screen after it (Right moves to Edit) is shown first.
e2e_keys Right
e2e_wait_cell 2 35 "93 45"
click 2 50  # Help: the paste was dropped and VELT still takes the mouse
e2e_wait_text "Help Facility Invoked"
e2e_keys Escape
e2e_wait_gone "Help Facility Invoked"

e2e_keys C-z
e2e_wait_stopped
expect_mouse "0 0" "mouse reports while VELT is stopped"
e2e_resume  # the screen stood while stopped: wait for the modes themselves
_e2e_until "$E2E_TIMEOUT" _mouse_is "1 1" || e2e_fail "mouse reports not back after fg"

e2e_quit_velt
expect_mouse "0 0" "mouse reports after Quit"
e2e_cleanup

e2e_init mouse_after_crash
e2e_start "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
kill -SEGV "$(e2e_pid velt)"
e2e_expect_eq 139 "$(e2e_wait_exit)" "exit status after SIGSEGV"
expect_mouse "0 0" "mouse reports after a crash"
e2e_cleanup

# --no-mouse: VELT leaves the mouse alone, and so does the viewer it starts.
e2e_init mouse_left_to_the_terminal
echo "master record 1" > "$E2E_DIR/WIRDAT"
e2e_start COMSPEC= "$VELT_BIN" --no-mouse
e2e_wait_text "Press F1 for HELP"
expect_mouse "0 0" "mouse reports with --no-mouse"
e2e_keys d
e2e_wait_text "File Display Invoked"
e2e_keys Space
e2e_wait_text "file 1 of 1"
expect_mouse "0 0" "mouse reports in the viewer that VELT started with --no-mouse"
e2e_keys x
e2e_wait_text "Press F1 for HELP"
e2e_quit_velt
echo "PASS"
