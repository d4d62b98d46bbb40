# check_page.sh PAGE: one manual page as installed renders without a single
# warning on a terminal of either kind, and its title, NAME line and footer
# name it and VELT's version, since man, apropos and whatis go by them.
set -u
: "${VELT_VERSION:?VELT_VERSION must name the project version}"
page=$1
name=$(basename "$page" .1)
fail() { printf 'FAIL: %s(1): %s\n' "$name" "$*" >&2; exit 1; }

command -v groff >/dev/null || fail "groff is not installed"
[ -f "$page" ] || fail "$page does not exist"
for device in utf8 ascii; do
  warnings=$(groff -man -ww -z -T"$device" "$page" 2>&1)
  status=$?
  [ "$status" -eq 0 ] || fail "groff -T$device ended with status $status: $warnings"
  [ -z "$warnings" ] || fail "groff -T$device warns:"$'\n'"$warnings"
done

title=$(grep -m1 '^\.TH ' "$page")
expected=".TH $(printf '%s' "$name" | tr a-z A-Z) 1 "
case "$title" in "$expected"*) ;; *) fail "the title line is '$title', not '$expected...'" ;; esac
case "$title" in *"\"VELT $VELT_VERSION\""*) ;; *) fail "the title line does not name VELT $VELT_VERSION: '$title'" ;; esac
name_line=$(sed -n '/^\.SH NAME$/{n;p;q;}' "$page")
case "$name_line" in "$name \\- "*) ;; *) fail "the NAME line is '$name_line', not '$name \\- ...'" ;; esac

# Each form of the synopsis starts with a command a user can type: the
# page's own name, which is on PATH.
command=".B $(printf '%s' "$name" | sed 's/-/\\-/g')"
forms=$(sed -n '/^\.SH SYNOPSIS$/,/^\.SH /p' "$page" | sed '1d;$d' | awk 'NR == 1 || previous == ".br" { print } { previous = $0 }')
[ -n "$forms" ] || fail "the page has no synopsis"
while IFS= read -r form; do
  [ "$form" = "$command" ] || fail "a form of the synopsis starts '$form', not '$command'"
done <<< "$forms"
unfilled=$(grep -n '@[A-Za-z_]*@' "$page")
[ -z "$unfilled" ] || fail "a value the build fills in is left as it was: $unfilled"
echo "PASS"
