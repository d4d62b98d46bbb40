# Quit under the two TERM settings VELT meets most (tmux/screen and xterm):
# Q then N goes back, Q then Y ends with the banner, the cursor on row 2 and
# the terminal's modes as they were.
source "$VELT_E2E_LIB"

for term in screen xterm-256color; do
  echo "TERM=$term"
  e2e_init "foundation_quit_$term"
  e2e_start TERM="$term" LANG=C.UTF-8 "$VELT_BIN"
  e2e_wait_text "Press F1 for HELP"
  e2e_keys Right Left Left
  e2e_wait_cell 2 63 "93 45"
  e2e_keys Enter
  e2e_wait_text "Termination Requested"
  e2e_keys Escape
  e2e_wait_gone "Termination Requested"
  e2e_expect_text 2 6 " Options "
  e2e_quit_velt Q
  e2e_cleanup
done
echo "PASS"
