# Without a terminal (a new session has none): one line on stderr, exit 1,
# and not one escape byte anywhere.
set -u
: "${VELT_BUILD:?}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
setsid -w "$VELT_BUILD/bin/velt" < /dev/null > "$scratch/out" 2> "$scratch/err"
status=$?
fail() { echo "FAIL: $*" >&2; echo "stderr: $(cat "$scratch/err")" >&2; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
[ "$(wc -l < "$scratch/err")" -eq 1 ] || fail "stderr is not one line"
grep -q '^velt: .*/dev/tty' "$scratch/err" || fail "the line does not say there is no terminal"
[ ! -s "$scratch/out" ] || fail "something was written to stdout"
if LC_ALL=C grep -q $'\e' "$scratch/err"; then fail "an escape byte on stderr"; fi
echo "PASS"
