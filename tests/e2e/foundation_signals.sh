# Signals from outside: a resize to a small terminal holds the screen back
# and answers keys at its notice; Ctrl-Z suspends with the terminal restored and resumes with
# a whole repaint; kill -TERM and kill -HUP restore the terminal and end.
source "$VELT_E2E_LIB"

pane_stty() { stty -g < "$(e2e_tmux display -p -t main '#{pane_tty}')"; }

e2e_init foundation_signals
e2e_start --stderr --job-control "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
before=$(e2e_stty_before)
[ "$(pane_stty)" != "$before" ] || e2e_fail "velt did not set raw mode"

# Smaller than 80 x 25: a notice, whose keys do nothing once it is large
# enough again.
e2e_tmux resize-window -t main -x 70 -y 20
e2e_wait_text "VELT needs a terminal of 80 x 25"
e2e_keys Right
e2e_tmux resize-window -t main -x 80 -y 25
e2e_wait_text "Press F1 for HELP"
e2e_wait_cell 2 6 "93 45"
e2e_keys Right
e2e_wait_cell 2 20 "93 45"
# Larger: the screen at the top-left, black around it.
e2e_tmux resize-window -t main -x 100 -y 30
e2e_wait_cell 2 20 "93 45"
e2e_expect_text 2 6 " Options "
e2e_expect_cell 28 90 "$(e2e_cell 28 90 | cut -d' ' -f1) 40"
e2e_tmux resize-window -t main -x 80 -y 25

# Ctrl-Z: stopped with the terminal's modes restored; scribbled over while
# stopped; continued: the whole screen is back and raw mode with it.
pid=$(e2e_pid velt)
[ -n "$pid" ] || e2e_fail "no velt process"
e2e_keys C-z
e2e_wait_stopped
e2e_expect_eq "$before" "$(e2e_stty_stopped)" "terminal modes while suspended"
printf '\033[2J\033[Hscribble' > "$(e2e_tmux display -p -t main '#{pane_tty}')"
e2e_wait_text "scribble"
e2e_resume
e2e_wait_gone "scribble"
e2e_wait_text "Press F1 for HELP"
e2e_expect_text 8 19 "Zentrovalisk File Maintenance Utility"
e2e_expect_cell 2 20 "93 45"
[ "$(pane_stty)" != "$before" ] || e2e_fail "raw mode not set again after resuming"
# Ctrl-C and Ctrl-\ are ordinary keys: the bar answers them with a tone.
e2e_keys C-c 'C-\'
e2e_keys Left
e2e_wait_cell 2 6 "93 45"

# kill -TERM: the terminal restored, one line, the process ended by the signal.
kill -TERM "$pid"
status=$(e2e_wait_exit)
e2e_expect_eq 143 "$status" "exit status after SIGTERM"
e2e_expect_eq "$before" "$(e2e_stty_after)" "terminal modes after SIGTERM"
e2e_expect_eq "velt: ended by SIGTERM" "$(e2e_stderr)" "the message"
e2e_cleanup

# kill -HUP, at the Quit prompt this time.
e2e_init foundation_signals_hup
e2e_start --stderr "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
e2e_quit_ask
kill -HUP "$(e2e_pid velt)"
e2e_expect_eq 129 "$(e2e_wait_exit)" "exit status after SIGHUP"
e2e_expect_eq "$(e2e_stty_before)" "$(e2e_stty_after)" "terminal modes after SIGHUP"
e2e_cleanup

# A crash: the terminal is put back by the emergency restore, then the
# signal does what it would have done.
e2e_init foundation_signals_segv
e2e_start "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
kill -SEGV "$(e2e_pid velt)"
e2e_expect_eq 139 "$(e2e_wait_exit)" "exit status after SIGSEGV"
e2e_expect_eq "$(e2e_stty_before)" "$(e2e_stty_after)" "terminal modes after SIGSEGV"
echo "PASS"
