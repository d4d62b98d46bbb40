#!/usr/bin/env bash
# A UTF-8 master file in a real terminal: list (under its record ruler)
# and ed show its characters as themselves (a wide one in two cells), ed keeps what is typed as typed
# and the file stays UTF-8; in a PC-text file ed keeps the PC's code for
# what it has and refuses, with a note, what code page 437 lacks.
set -euo pipefail
source "$VELT_E2E_LIB"

record() { printf 'M\xc3\xbcller, Jos\xc3\xa9 \xe5\xbc\xa0 Wa\xc5\x82\xc4\x99sa|'; }

e2e_init list_utf8
{ record; echo; } > "$E2E_DIR/WIRDAT"
e2e_start "$VELT_BUILD/libexec/velt/list" WIRDAT
e2e_wait_text "file 1 of 1"
e2e_expect_row 2 "User name"  # the master file's ruler
e2e_expect_row 3 "Müller, José 张 Wałęsa|"
e2e_keys x
e2e_expect_eq 0 "$(e2e_wait_exit)" "list exit status"
e2e_cleanup

e2e_init ed_utf8
{ record; echo; } > "$E2E_DIR/WIRDAT"
e2e_start "$VELT_BUILD/libexec/velt/ed" WIRDAT
e2e_wait_text "Unchanged"
e2e_expect_row 2 "User name"  # the master file's ruler
e2e_expect_row 3 "Müller, José 张 Wałęsa|"
e2e_keys End
e2e_wait_text "Col 23 "
# After 22 characters the cursor is in cell 24: the wide one takes two.
e2e_expect_eq "3 24" "$(e2e_cursor)" "the cursor after a wide character"
e2e_type "ł€"
e2e_wait_text "Col 25 "
e2e_expect_row 3 "Müller, José 张 Wałęsa|ł€"
e2e_keys F3
e2e_wait_text "File Menu"
e2e_type e
e2e_expect_eq 0 "$(e2e_wait_exit)" "ed exit status"
{ record; printf '\xc5\x82\xe2\x82\xac\n'; } > "$E2E_DIR/expected"
cmp "$E2E_DIR/expected" "$E2E_DIR/WIRDAT" || e2e_fail "the UTF-8 file is not what was typed"
e2e_cleanup

e2e_init ed_pc_text
printf 'Jos\x82\n' > "$E2E_DIR/PCTEXT"
e2e_start "$VELT_BUILD/libexec/velt/ed" PCTEXT
e2e_wait_text "Unchanged"
e2e_expect_row 2 "José"
e2e_keys End
e2e_type "ł"
e2e_wait_text "Not typed: this PC text file (code page 437) has no code for that character"
e2e_type "É"
e2e_wait_text "Col 6 "
e2e_keys F3
e2e_wait_text "File Menu"
e2e_type e
e2e_expect_eq 0 "$(e2e_wait_exit)" "ed exit status"
printf 'Jos\x82\x90\n' > "$E2E_DIR/expected"
cmp "$E2E_DIR/expected" "$E2E_DIR/PCTEXT" || e2e_fail "the PC-text file does not hold the PC's codes"
echo "PASS"
