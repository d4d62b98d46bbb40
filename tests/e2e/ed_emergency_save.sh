#!/usr/bin/env bash
# ed ended from outside with unsaved work, in a real terminal: a hangup and
# SIGTERM each put exactly the edited text in WIRDAT.save (then .save.1),
# restore the terminal and name the file in one line; the next start says
# that the copy is there; a terminal that goes away (its window closed,
# the hangup signal ignored) is noticed on the read, and the text is saved
# as well; in a folder that takes no new file, with HOME unset, the text
# goes to another place and the line names it.  The file itself is never
# touched.
source "$VELT_E2E_LIB"

ED="$VELT_BUILD/libexec/velt/ed"
original=$'one\r\ntwo \xb3\r\n'

# with_master NAME: a fresh server and scratch folder, with data/WIRDAT in it.
with_master() {
  e2e_init "$1"
  mkdir "$E2E_DIR/data"
  printf '%s' "$original" > "$E2E_DIR/data/WIRDAT"
  chmod 640 "$E2E_DIR/data/WIRDAT"
}

expect_file() {  # PATH BYTES WHAT
  printf '%s' "$2" > "$E2E_DIR/expected"
  cmp -s "$E2E_DIR/expected" "$1" || e2e_fail "$3: $(od -c "$1" | head -5)"
}

# A hangup with unsaved work.
with_master ed_emergency_hup
e2e_start --stderr --cwd "$E2E_DIR/data" "$ED" WIRDAT
e2e_wait_text "Unchanged"
e2e_type "new "
e2e_keys End
e2e_type "!"
e2e_wait_text "Changed"
kill -HUP "$(e2e_pid ed)"
e2e_expect_eq 129 "$(e2e_wait_exit)" "exit status after SIGHUP"
e2e_expect_eq "ed: ended by SIGHUP; the unsaved text is in WIRDAT.save" "$(e2e_stderr)" "the last line"
e2e_expect_eq "$(e2e_stty_before)" "$(e2e_stty_after)" "terminal modes after SIGHUP"
expect_file "$E2E_DIR/data/WIRDAT.save" $'new one!\r\ntwo \xb3\r\n' "WIRDAT.save"
expect_file "$E2E_DIR/data/WIRDAT" "$original" "WIRDAT itself"
e2e_expect_eq "640" "$(stat -c %a "$E2E_DIR/data/WIRDAT.save")" "the mode of WIRDAT.save"

# The next start, in a new terminal, says that the copy is there; SIGTERM
# then takes the next name.
data="$E2E_DIR/data"
cp "$data/WIRDAT.save" "$E2E_DIR/first.save"
e2e_kill_server
rm -f "$E2E_DIR/status" "$E2E_DIR/stderr"
e2e_start --stderr --cwd "$data" "$ED" WIRDAT
e2e_wait_text "There is a WIRDAT.save beside it: text kept from an edit that was cut off"
e2e_keys Down
e2e_wait_text "F1 Help"
e2e_keys C-y
e2e_wait_text "Changed"
kill -TERM "$(e2e_pid ed)"
e2e_expect_eq 143 "$(e2e_wait_exit)" "exit status after SIGTERM"
e2e_expect_eq "ed: ended by SIGTERM; the unsaved text is in WIRDAT.save.1" "$(e2e_stderr)" "the last line"
e2e_expect_eq "$(e2e_stty_before)" "$(e2e_stty_after)" "terminal modes after SIGTERM"
expect_file "$data/WIRDAT.save.1" $'one\r\n' "WIRDAT.save.1"
cmp -s "$E2E_DIR/first.save" "$data/WIRDAT.save" || e2e_fail "WIRDAT.save was written over"
expect_file "$data/WIRDAT" "$original" "WIRDAT itself"
e2e_cleanup

# The terminal goes away: its server is killed with ed in it.  The hangup
# signal is ignored, so that only the failing read tells ed.
with_master ed_emergency_lost
e2e_start --stderr --cwd "$E2E_DIR/data" bash -c 'trap "" HUP; exec "$0" "$@"' "$ED" WIRDAT
e2e_wait_text "Unchanged"
e2e_keys C-End
e2e_type "three"
e2e_wait_text "Changed"
e2e_kill_server
_e2e_until "$E2E_TIMEOUT" test -f "$E2E_DIR/data/WIRDAT.save" || e2e_fail "no WIRDAT.save after the terminal went"
_e2e_until "$E2E_TIMEOUT" grep -q "unsaved text is in WIRDAT.save" "$E2E_DIR/stderr" ||
  e2e_fail "the last line: '$(e2e_stderr)'"
expect_file "$E2E_DIR/data/WIRDAT.save" $'one\r\ntwo \xb3\r\nthree' "WIRDAT.save"
expect_file "$E2E_DIR/data/WIRDAT" "$original" "WIRDAT itself"
e2e_cleanup

# A hangup in a folder the user may not write, with HOME unset: the text
# goes to the user database's home folder, or where that refuses it too, to
# TMPDIR, there the user's alone.  Root writes anywhere, so this runs as
# nobody; another user cannot become nobody.
if [ "$(id -u)" != 0 ]; then
  echo "SKIP: the read-only folder needs root to run ed as another user"
  echo "PASS"
  exit 0
fi
with_master ed_emergency_nowhere
chmod 755 "$E2E_DIR"
chmod 666 "$E2E_DIR/data/WIRDAT"
mkdir -m 1777 "$E2E_DIR/shared"
nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
user_home=$(getent passwd 65534 | cut -d: -f6)
if [ -n "$user_home" ] && "${nobody[@]}" test -w "$user_home" -a -x "$user_home"; then
  copy="$user_home/WIRDAT.save" copy_mode=666
else
  copy="$E2E_DIR/shared/WIRDAT.save" copy_mode=600
fi
e2e_start --stderr --cwd "$E2E_DIR/data" env -u HOME TMPDIR="$E2E_DIR/shared" "${nobody[@]}" "$ED" WIRDAT
e2e_wait_text "Unchanged"
e2e_type "kept "
e2e_wait_text "Changed"
kill -HUP "$(e2e_pid ed)"
e2e_expect_eq 129 "$(e2e_wait_exit)" "exit status after SIGHUP as nobody"
e2e_expect_eq "ed: ended by SIGHUP; the unsaved text is in $copy" "$(e2e_stderr)" "the last line"
expect_file "$copy" $'kept one\r\ntwo \xb3\r\n' "the copy"
e2e_expect_eq "$copy_mode" "$(stat -c %a "$copy")" "the mode of the copy"
[ "$copy" = "$E2E_DIR/shared/WIRDAT.save" ] || rm -f "$copy"
expect_file "$E2E_DIR/data/WIRDAT" "$original" "WIRDAT itself"
echo "PASS"
