# The mouse and pastes in the viewer and the editor run by hand: the wheel
# scrolls list three lines; in ed a click puts the cursor where it points
# and a bracketed paste of keys goes in as text and is saved as such; with
# --no-mouse neither asks the terminal for mouse reports.
source "$VELT_E2E_LIB"

mouse_modes() { e2e_tmux display -p -t main '#{mouse_standard_flag} #{mouse_sgr_flag}'; }
# The mouse at ROW, COL as xterm reports it: BUTTON 0 is the left one, 65
# the wheel turned down.
mouse() { e2e_type $'\e'"[<$1;$3;$2M"; }

e2e_init mouse_in_list
for k in $(seq 1 40); do echo "line $k"; done > "$E2E_DIR/lines"
e2e_start "$VELT_BUILD/libexec/velt/list" lines
e2e_wait_text "lines 1-23 of 40"
e2e_expect_eq "1 1" "$(mouse_modes)" "mouse reports in list"
mouse 65 10 10
e2e_wait_text "lines 4-26 of 40"
e2e_expect_row 2 "line 4"
e2e_keys x
e2e_expect_eq 0 "$(e2e_wait_exit)" "list exit status"
e2e_expect_eq "0 0" "$(mouse_modes)" "mouse reports after list"
e2e_cleanup

e2e_init mouse_in_ed
printf 'alpha\nbravo\ncharlie\n' > "$E2E_DIR/text"
e2e_start "$VELT_BUILD/libexec/velt/ed" text
e2e_wait_text "Unchanged"
mouse 0 3 4  # bravo, its fourth letter
e2e_wait_text "Line 2       Col 4"
# Unbracketed, F3 would open the menu and q ask to quit.
e2e_tmux set-buffer $'\eOR q\n' && e2e_tmux paste-buffer -p -t main || e2e_fail "paste"
e2e_wait_text "Changed"
e2e_expect_row 4 "v"
e2e_keys F3
e2e_wait_text "Save and exit"
e2e_type e
e2e_expect_eq 0 "$(e2e_wait_exit)" "ed exit status"
e2e_expect_eq $'alpha\nbraOR q\nvo\ncharlie' "$(cat "$E2E_DIR/text")" "the file after the paste"
e2e_cleanup

e2e_init mouse_in_ed_left_to_the_terminal
printf 'alpha\n' > "$E2E_DIR/text"
e2e_start "$VELT_BUILD/libexec/velt/ed" --no-mouse text
e2e_wait_text "Unchanged"
e2e_expect_eq "0 0" "$(mouse_modes)" "mouse reports in ed --no-mouse"
e2e_keys F3
e2e_wait_text "Save and exit"
e2e_type e
e2e_expect_eq 0 "$(e2e_wait_exit)" "ed exit status"
echo "PASS"
