# Installed as configured, with another CMAKE_INSTALL_LIBEXECDIR than
# libexec (the test build's), VELT keeps its programs in that folder and
# nowhere else, its links on PATH lead there, and velt finds its command
# processor there: a Sort by user writes WIRDAT-U through the installed
# vcmd and sortf, PATH holding no other.
source "$VELT_E2E_LIB"
: "${VELT_PROGRAMS_INSTALL:?VELT_PROGRAMS_INSTALL must name the folder of the programs under the prefix}"
programs="ed list s sample sortf vcmd"

e2e_init package_changed_libexec
prefix="$E2E_DIR/prefix"
cmake --install "$VELT_BUILD" --prefix "$prefix" > "$E2E_DIR/install.log" 2>&1 \
  || e2e_fail "cmake --install failed: $(cat "$E2E_DIR/install.log")"
folder="$prefix/$VELT_PROGRAMS_INSTALL"
for p in $programs; do
  [ -x "$folder/$p" ] && [ ! -L "$folder/$p" ] || e2e_fail "no program $p in $VELT_PROGRAMS_INSTALL"
  [ "$(realpath "$prefix/bin/velt-$p")" = "$(realpath "$folder/$p")" ] \
    || e2e_fail "bin/velt-$p leads to '$(realpath "$prefix/bin/velt-$p")', not to $VELT_PROGRAMS_INSTALL/$p"
done
case "$VELT_PROGRAMS_INSTALL" in
  libexec/*) ;;
  *) [ ! -e "$prefix/libexec" ] || e2e_fail "something was installed in libexec: $(ls -R "$prefix/libexec")" ;;
esac

data="$E2E_DIR/data"
mkdir -p "$data"
"$prefix/bin/velt-sample" 300 7 > "$data/WIRDAT" || e2e_fail "velt-sample did not run"
cp "$data/WIRDAT" "$E2E_DIR/original"
e2e_start --cwd "$data" COMSPEC= PATH=/usr/bin:/bin "$prefix/bin/velt"
e2e_wait_text "Press F1 for HELP"
e2e_type o
e2e_wait_text " Auto-S"
e2e_type s
e2e_wait_text "Sort Functions Requested"
e2e_type u
e2e_wait_text "Sort by USERs Invoked"
e2e_keys Enter
e2e_wait_text "Press any key to continue."
e2e_expect_row 1 "Creating: WIRDAT-U"
e2e_expect_row 2 "300 records sorted on columns 1 to 24 into WIRDAT-U"
e2e_expect_eq "$(LC_ALL=C sort "$E2E_DIR/original")" "$(LC_ALL=C sort "$data/WIRDAT-U")" \
  "WIRDAT-U holds the master file's lines"
cut -c1-24 "$data/WIRDAT-U" | tr a-z A-Z | LC_ALL=C sort -c 2>/dev/null \
  || e2e_fail "WIRDAT-U is not in ascending order of columns 1 to 24"
e2e_keys Escape
e2e_wait_text "Press F1 for HELP"
e2e_quit_velt
echo "PASS"
