#!/usr/bin/env bash
# ed's saves that go on editing, run by hand in a real terminal: Ctrl-S
# saves and stays, undo goes back past it and F2 saves that; F12 asks for a
# name, refuses one whose folder is not there, and saves under a new one,
# which row 1 then shows; Ctrl-O to a file that is there asks first; and
# F3 then E saves to the new name and leaves.
set -euo pipefail
source "$VELT_E2E_LIB"

e2e_init ed_save_as_by_hand
data="$E2E_DIR/data"
mkdir "$data"
printf 'alpha\nbravo\n' > "$data/text"
printf 'theirs\n' > "$data/other"
chmod 600 "$data/text"
e2e_start --cwd "$data" "$VELT_BUILD/libexec/velt/ed" text
e2e_wait_text "Unchanged"

e2e_type "1"
e2e_keys C-s
e2e_wait_text " Saved text"
e2e_wait_text "Unchanged"
e2e_expect_eq $'1alpha\nbravo' "$(cat "$data/text")" "the file after Ctrl-S"
e2e_keys C-u
e2e_wait_text "Changed"
e2e_keys F2
e2e_wait_text " Saved text"
e2e_expect_eq $'alpha\nbravo' "$(cat "$data/text")" "the file after undo and F2"

e2e_type "2"
e2e_keys F12
e2e_wait_text " Save as: text"
e2e_keys BSpace BSpace BSpace BSpace
e2e_type "nowhere/copy"
e2e_keys Enter
e2e_wait_text "Not saved: there is no folder nowhere"
e2e_keys F12
e2e_keys BSpace BSpace BSpace BSpace
e2e_type "copy"
e2e_keys Enter
e2e_wait_text "Saved as copy; it is the file edited now"
e2e_wait_row 1 " copy "
e2e_expect_eq "600" "$(stat -c %a "$data/copy")" "the new file's mode"

e2e_keys C-o
e2e_wait_text " Save as: copy"
e2e_keys BSpace BSpace BSpace BSpace
e2e_type "other"
e2e_keys Enter
e2e_wait_text "other is there already."
e2e_keys n
e2e_wait_text "Not saved; other is as it was."

e2e_type "3"
e2e_keys F3
e2e_wait_text "File Menu"
e2e_keys e
e2e_expect_eq 0 "$(e2e_wait_exit)" "ed exit status"
e2e_expect_eq $'alpha\nbravo' "$(cat "$data/text")" "the file first edited"
e2e_expect_eq $'23alpha\nbravo' "$(cat "$data/copy")" "the file saved as"
e2e_expect_eq "theirs" "$(cat "$data/other")" "the file not replaced"
e2e_expect_eq "copy other text" "$(ls "$data" | tr '\n' ' ' | sed 's/ $//')" "the files"
echo "PASS"
