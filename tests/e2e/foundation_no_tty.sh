# Without a terminal (a new session has none): one line on stderr, exit 1,
# and not one escape byte anywhere.
source "$VELT_E2E_LIB"
e2e_scratch
setsid -w "$VELT_BIN" < /dev/null > "$E2E_DIR/out" 2> "$E2E_DIR/err"
status=$?
fail() { e2e_fail "$* (stderr: $(cat "$E2E_DIR/err"))"; }
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
[ "$(wc -l < "$E2E_DIR/err")" -eq 1 ] || fail "stderr is not one line"
grep -q '^velt: .*/dev/tty' "$E2E_DIR/err" || fail "the line does not say there is no terminal"
[ ! -s "$E2E_DIR/out" ] || fail "something was written to stdout"
if LC_ALL=C grep -q $'\e' "$E2E_DIR/err"; then fail "an escape byte on stderr"; fi
echo "PASS"
