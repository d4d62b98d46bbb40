# The main screen of the real velt in tmux, cell by cell and colour by
# colour, and moves along the main command bar.
source "$VELT_E2E_LIB"
e2e_init foundation_main_screen
e2e_start TERM=xterm-256color LANG=C.UTF-8 "$VELT_BIN"
e2e_wait_text "Press F1 for HELP, ESC to abort sub-levels."

# The main window: rows 1-3, columns 1-78, bright white on blue, its title centred.
e2e_expect_text 1 1 "┌"
e2e_expect_text 1 78 "┐"
e2e_expect_text 3 1 "└"
e2e_expect_text 3 78 "┘"
e2e_expect_text 2 1 "│"
e2e_expect_text 1 27 " VELT v1.25 "
e2e_expect_cell 1 1 "97 44"
e2e_expect_cell 2 78 "97 44"
# The bar: Options highlighted (yellow on magenta), the rest plain.
e2e_expect_text 2 6 " Options "
e2e_expect_cell 2 6 "93 45"
e2e_expect_cell 2 14 "93 45"
e2e_expect_text 2 20 " Display "
e2e_expect_cell 2 21 "96 44"
e2e_expect_cell 2 22 "93 44"
e2e_expect_text 2 63 " Quit    "
e2e_expect_cell 2 64 "96 44"
# Banner lines and hint, bright white on black; black around.
e2e_expect_text 8 19 "Zentrovalisk File Maintenance Utility"
e2e_expect_cell 8 19 "97 40"
e2e_expect_text 25 16 "Press F1 for HELP, ESC to abort sub-levels."
e2e_expect_cell 25 16 "97 40"
e2e_expect_cell 12 40 "$(e2e_cell 12 40 | cut -d' ' -f1) 40"
e2e_expect_eq "25 59" "$(e2e_cursor)" "cursor after the hint"
[ -z "$(e2e_row 6 | tr -d ' ')" ] || e2e_fail "row 6 is not blank: '$(e2e_row 6)'"

# Moves: Right, space (as Right), Left wrapping round, Right wrapping round.
e2e_keys Right
e2e_wait_cell 2 20 "93 45"
e2e_expect_cell 2 8 "93 44"
e2e_keys Space
e2e_wait_cell 2 35 "93 45"
e2e_keys Left Left Left
e2e_wait_cell 2 63 "93 45"
e2e_expect_cell 2 6 "96 44"
e2e_keys Right
e2e_wait_cell 2 6 "93 45"
e2e_expect_cell 2 63 "96 44"

# Q then N: the red prompt and back to the bar with Options highlighted.
e2e_quit_ask
e2e_expect_text 8 21 "Terminate and return to DOS?  (Y/N)"
e2e_expect_cell 8 21 "97 41"
e2e_expect_text 2 6 " Quit    "
e2e_type n
e2e_wait_gone "Termination Requested"
e2e_expect_text 2 6 " Options "
e2e_expect_cell 2 6 "93 45"
e2e_expect_text 8 19 "Zentrovalisk File Maintenance Utility"
e2e_keys Right
e2e_wait_cell 2 20 "93 45"

# Quit through F10, answered with a capital Y: the banner alone on row 1,
# bright white on black, the cursor on row 2.
e2e_quit_velt F10 Y
e2e_expect_cell 1 1 "97 40"
for row in 2 3 8 25; do
  [ -z "$(e2e_row "$row" | tr -d ' ')" ] || e2e_fail "row $row is not blank after the end"
done
echo "PASS"
