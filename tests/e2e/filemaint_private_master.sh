#!/usr/bin/env bash
# A master file only its owner may read stays so through VELT's own tools:
# Auto-Sort's five sortf lines make five copies of mode 600 (under a umask
# that would allow more), and a clone back over the master keeps its mode.
set -euo pipefail
source "$VELT_E2E_LIB"

e2e_init filemaint_private_master
data="$E2E_DIR/data"
mkdir -p "$data"
"$VELT_BUILD/libexec/velt/sample" 300 11 > "$data/WIRDAT" || e2e_fail "sample did not run"
chmod 600 "$data/WIRDAT"
e2e_start --cwd "$data" COMSPEC= bash -c 'umask 022; exec "$0"' "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"

e2e_type O
e2e_wait_text " Auto-S"
e2e_type A
e2e_wait_text "Auto-Sort Request Invoked"
e2e_keys Enter
e2e_wait_text "Press any key to continue."
e2e_expect_row 1 "Directory of WIRDAT Files"
for member in U N D C P; do
  [ -f "$data/WIRDAT-$member" ] || e2e_fail "WIRDAT-$member was not written"
  e2e_expect_eq 600 "$(stat -c %a "$data/WIRDAT-$member")" "the mode of WIRDAT-$member"
  e2e_expect_eq "$(LC_ALL=C sort "$data/WIRDAT")" "$(LC_ALL=C sort "$data/WIRDAT-$member")" \
    "WIRDAT-$member holds the master file's lines"
done
e2e_type z
e2e_wait_text "Press F1 for HELP"

e2e_type o
e2e_wait_text " Auto-S"
e2e_type c
e2e_wait_text "Clone New Master File Invoked"
e2e_type n
e2e_wait_text "Clone WIRDAT-N to WIRDAT Invoked"
e2e_type x
e2e_wait_text "Press any key to continue."
cmp -s "$data/WIRDAT-N" "$data/WIRDAT" || e2e_fail "WIRDAT is not a copy of WIRDAT-N"
e2e_expect_eq 600 "$(stat -c %a "$data/WIRDAT")" "the master file's mode after the clone"
e2e_type z
e2e_wait_text "Press F1 for HELP"

e2e_quit_velt
e2e_expect_eq "" "$(find "$data" -name '.*' -type f)" "temporary files left"
echo "PASS"
