# In the C locale the frames are ASCII and nothing above ASCII is sent.
source "$VELT_E2E_LIB"
e2e_init foundation_ascii
e2e_start LANG=C LC_ALL=C "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
e2e_expect_text 1 1 "+-"
e2e_expect_text 1 78 "+"
e2e_expect_text 2 1 "|"
e2e_expect_text 3 1 "+-"
e2e_expect_text 1 27 " VELT v1.25 "
e2e_expect_text 2 6 " Options "
e2e_expect_cell 2 6 "93 45"
e2e_quit_ask
e2e_expect_text 6 19 "+"
e2e_expect_text 7 19 "|"
if e2e_screen | LC_ALL=C grep -q '[^ -~]'; then
  e2e_fail "a character outside printable ASCII on the screen"
fi
e2e_quit_yes
echo "PASS"
