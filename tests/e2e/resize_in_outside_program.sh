# A resize while an outside program runs: what it wrote stays on the screen
# beside the pause line while the terminal still holds 80 x 25; one made
# smaller meanwhile gets the notice, and the pause's screen comes back whole
# after it.
source "$VELT_E2E_LIB"

# A command processor that says what a sort on a full disk says, then runs
# until it is told to end.
make_processor() {
  cat > "$1" <<SCRIPT
#!/bin/sh
echo "sortf: cannot write WIRDAT-U: No space left on device"
while [ ! -f "$E2E_DIR/go" ]; do sleep 0.05; done
rm -f "$E2E_DIR/go"
SCRIPT
  chmod +x "$1"
}

# Sort by user, up to the program's line.
start_sort() {
  e2e_type o
  e2e_type s
  e2e_type u
  e2e_wait_text "WIRDAT-U"
  e2e_keys Enter
  e2e_wait_text "No space left on device"
}

e2e_init resize_in_outside_program
make_processor "$E2E_DIR/cmd"
e2e_start COMSPEC="$E2E_DIR/cmd" "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"

# Larger and back while the program runs: its line stays.
start_sort
e2e_resize 90 30
e2e_resize 80 25
touch "$E2E_DIR/go"
e2e_wait_text "Press any key to continue."
e2e_expect_row 1 "Creating: WIRDAT-U"
e2e_expect_row 2 "sortf: cannot write WIRDAT-U: No space left on device"
e2e_expect_row 23 "Press any key to continue."
e2e_expect_eq "24 1" "$(e2e_cursor)" "cursor after the pause line"
e2e_keys Escape
e2e_wait_text "Press F1 for HELP"

# Smaller while it runs: the notice, then the pause's screen, whole.
start_sort
e2e_resize 70 20
touch "$E2E_DIR/go"
e2e_wait_text "VELT needs a terminal of 80 x 25; this one is 70 x 20."
e2e_resize 80 25
e2e_wait_text "Press any key to continue."
e2e_expect_row 1 "Creating: WIRDAT-U"
e2e_expect_eq "" "$(e2e_row 2)" "row 2 after the repaint"
e2e_expect_row 23 "Press any key to continue."
e2e_keys Escape
e2e_wait_text "Press F1 for HELP"
e2e_quit_velt
echo "PASS"
