# The file commands through VELT's own command processor and tools: a sort
# by user really writes WIRDAT-U, Files lists the family, and a clone makes
# the sorted file the master file.
source "$VELT_E2E_LIB"

e2e_init filemaint_real_tools
data="$E2E_DIR/data"
mkdir -p "$data"
"$VELT_BUILD/libexec/velt/sample" 300 7 > "$data/WIRDAT" || e2e_fail "sample did not run"
cp "$data/WIRDAT" "$E2E_DIR/original"
cut -c1-24 "$data/WIRDAT" | tr a-z A-Z | LC_ALL=C sort -c 2>/dev/null \
  && e2e_fail "the sample is already in user order, so the sort would prove nothing"
e2e_start --cwd "$data" COMSPEC= "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"

# Sort by user.
e2e_type o
e2e_wait_text " Auto-S"
e2e_type s
e2e_wait_text "Sort Functions Requested"
e2e_type u
e2e_wait_text "Sort by USERs Invoked"
e2e_keys Enter
e2e_wait_text "Press any key to continue."
e2e_expect_row 1 "Creating: WIRDAT-U"
[ -f "$data/WIRDAT-U" ] || e2e_fail "WIRDAT-U was not written"
e2e_expect_eq "$(LC_ALL=C sort "$E2E_DIR/original")" "$(LC_ALL=C sort "$data/WIRDAT-U")" \
  "WIRDAT-U holds the master file's lines"
cut -c1-24 "$data/WIRDAT-U" | tr a-z A-Z | LC_ALL=C sort -c 2>/dev/null \
  || e2e_fail "WIRDAT-U is not in ascending order of columns 1 to 24"
e2e_keys Escape
e2e_wait_text "Press F1 for HELP"

# Files: the directory listing names the family that exists.
e2e_type o
e2e_wait_text " Auto-S"
e2e_type f
e2e_wait_text "Files Directory Invoked"
e2e_keys Space
e2e_wait_text "Press any key to continue."
e2e_expect_row 1 "Directory of WIRDAT Files"
e2e_wait_text "WIRDAT-U"
e2e_expect_eq "" "$(e2e_screen | grep -F 'WIRDAT-N')" "no WIRDAT-N listed before it is sorted"
e2e_type z
e2e_wait_text "Press F1 for HELP"

# Clone WIRDAT-U over the master file.
e2e_type o
e2e_wait_text " Auto-S"
e2e_type c
e2e_wait_text "Clone New Master File Invoked"
e2e_type u
e2e_wait_text "Clone WIRDAT-U to WIRDAT Invoked"
e2e_type x
e2e_wait_text "Press any key to continue."
e2e_expect_row 1 "WIRDAT-U being copied to WIRDAT."
cmp -s "$data/WIRDAT-U" "$data/WIRDAT" || e2e_fail "WIRDAT is not a copy of WIRDAT-U"
e2e_type z
e2e_wait_text "Press F1 for HELP"

e2e_quit_velt
echo "PASS"
