#!/usr/bin/env bash
# ed run by hand in a real terminal: CP437 bytes shown as their glyphs, the
# F1 help window, undo, find and duplicate, Ctrl-End, the question before
# unsaved changes are lost, the question before a save in place, a failing
# save that keeps the file and the edit, F3 then E saving exactly what was
# typed, and the terminal's modes the same after ed as before.
set -euo pipefail
source "$VELT_E2E_LIB"
e2e_init ed_by_hand

data="$E2E_DIR/data"
mkdir "$data"
for n in $(seq -w 1 60); do printf 'REC%s \xb3 \xdb\xb0 end\r\n' "$n"; done > "$data/list"
printf 'last' >> "$data/list"
cp "$data/list" "$E2E_DIR/original"

# Root writes into any folder, so as root ed runs as nobody: the failing
# save below must fail for everyone.
as_user=()
if [ "$(id -u)" = 0 ]; then
  chmod 755 "$E2E_DIR"
  chown -R 65534:65534 "$data"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
e2e_start --cwd "$data" "${as_user[@]}" "$VELT_BUILD/libexec/velt/ed" list
e2e_wait_text "Unchanged"
e2e_expect_row 2 "REC01 │ █░ end"

e2e_keys F1
e2e_wait_text "Editor Help"
e2e_wait_text "Ctrl-Y          delete the whole line"
e2e_keys x
e2e_wait_gone "Editor Help"

# Undo, find and duplicate through the real terminal's bytes: back at the
# opened text the file reads as unchanged again.
e2e_keys C-u
e2e_wait_text "Nothing to undo"
e2e_keys C-f
e2e_wait_text " Find:"
e2e_keys Escape
e2e_wait_gone " Find:"
e2e_keys F7
e2e_wait_text " Find:"
e2e_type "rec05"
e2e_keys Enter
e2e_wait_text "Line 5 "
e2e_keys C-d
e2e_wait_text "Line 6 "
e2e_wait_gone "Unchanged"
e2e_expect_row 7 "REC05 │ █░ end"
e2e_keys C-u
e2e_wait_text "Unchanged"
e2e_expect_row 7 "REC06 │ █░ end"
e2e_keys C-r
e2e_wait_gone "Unchanged"
e2e_keys C-u
e2e_wait_text "Unchanged"
e2e_keys C-n
e2e_wait_text "Passed the end of the file and went on from the top"

e2e_keys C-End
e2e_wait_text "Line 61 "
e2e_expect_row 24 "last"
e2e_type " line"
e2e_keys F3
e2e_wait_text "File Menu"
e2e_keys q
e2e_wait_text "(Y/N)"
e2e_keys n
e2e_wait_text "Still editing"

# A folder that cannot take the temporary file: ed asks before it saves in
# place, and No leaves the file and the edit as they were.
chmod 555 "$data"
e2e_keys F3
e2e_wait_text "File Menu"
e2e_keys e
e2e_wait_text "Save in Place"
e2e_wait_text "saved in place: a failure part-way would damage it."
e2e_keys n
e2e_wait_text "Not saved; still editing."
chmod 755 "$data"

# A read-only file: the save fails, says why, and the file and the edit stay.
chmod 444 "$data/list"
e2e_keys F3
e2e_wait_text "File Menu"
e2e_keys e
e2e_wait_text "Not Saved"
e2e_wait_text "The file on the disk is as it was."
e2e_keys x
e2e_wait_text "Not saved: the file is read-only for you"
e2e_wait_text "Changed"
cmp "$E2E_DIR/original" "$data/list" || e2e_fail "a failed save changed the file"
chmod 644 "$data/list"

# Its mode changed since ed read it, and ed cannot tell that its bytes did
# not: it asks, and Y saves.
e2e_keys C-Home Delete
e2e_type "r"
e2e_keys F3
e2e_wait_text "File Menu"
e2e_keys e
e2e_wait_text "Changed on the Disk"
e2e_keys y
status=$(e2e_wait_exit)
e2e_expect_eq 0 "$status" "ed exit status"

{
  printf 'rEC01 \xb3 \xdb\xb0 end\r\n'
  for n in $(seq -w 2 60); do printf 'REC%s \xb3 \xdb\xb0 end\r\n' "$n"; done
  printf 'last line'
} > "$E2E_DIR/expected"
cmp "$E2E_DIR/expected" "$data/list" || e2e_fail "the file is not what was typed"
e2e_expect_eq "list" "$(ls -A "$data")" "files beside the edited file"
e2e_expect_eq "$(e2e_stty_before)" "$(e2e_stty_after)" "terminal modes after ed"
echo "PASS"
