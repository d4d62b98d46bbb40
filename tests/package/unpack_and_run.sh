# The package that `make package` makes from the shipped build holds
# exactly VELT's programs, their links on PATH, the compressed manual pages,
# the README, the copyright and the changelog under /usr, depends on the
# libraries its binaries use, passes lintian, and works from where it lands:
# velt names its version and licence, vcmd finds the sortf beside it, and
# velt-sortf sorts.
#
# cpack runs with the build's own CPackConfig.cmake but writes the package
# and its staging files into the scratch folder.
set -u
: "${VELT_BUILD:?VELT_BUILD must name the build directory}"
: "${VELT_VERSION:?VELT_VERSION must name the project version}"
: "${VELT_SOURCE:?VELT_SOURCE must name the source tree}"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/velt-package.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in cpack dpkg-deb dpkg-shlibdeps file; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/ensure-deps.sh test installs it)"
done
[ -f "$VELT_BUILD/CPackConfig.cmake" ] || fail "$VELT_BUILD has no CPackConfig.cmake: run make build"

cpack --config "$VELT_BUILD/CPackConfig.cmake" -B "$scratch/out" > "$scratch/cpack.log" 2>&1 \
  || fail "cpack failed:"$'\n'"$(cat "$scratch/cpack.log")"
packages=("$scratch"/out/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made ${#packages[@]} packages: ${packages[*]}"
deb=${packages[0]}

# The control fields.
[ "$(dpkg-deb -f "$deb" Package)" = velt ] || fail "the package is named '$(dpkg-deb -f "$deb" Package)'"
[ "$(dpkg-deb -f "$deb" Version)" = "$VELT_VERSION" ] \
  || fail "the package's version is '$(dpkg-deb -f "$deb" Version)', not $VELT_VERSION"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "VELT developers <velt@example.org>" ] \
  || fail "the Maintainer is '$(dpkg-deb -f "$deb" Maintainer)'"
[ "$(dpkg-deb -f "$deb" Suggests)" = "cups-client | lpr" ] \
  || fail "Suggests is '$(dpkg-deb -f "$deb" Suggests)', not the print spoolers"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6; do
  case ", $depends" in *", $library "* | *", $library,"* | *", $library") ;;
    *) fail "Depends does not name $library, which the binaries use: '$depends'" ;;
  esac
done

# No error and no warning from lintian, pedantic tags included.
if command -v lintian >/dev/null; then
  lintian --pedantic --fail-on error,warning,pedantic "$deb" > "$scratch/lintian.log" 2>&1 \
    || fail "lintian finds fault with the package:"$'\n'"$(cat "$scratch/lintian.log")"
else
  echo "lintian is not installed: the package is not linted (scripts/ensure-deps.sh package installs it)"
fi

# Exactly these files, nothing built for the tests or left over; the
# programs' names on PATH are links to the programs themselves.
programs="ed list s sample sortf vcmd"
root="$scratch/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
expected=$(
  echo usr/bin/velt
  for p in $programs; do echo "usr/bin/velt-$p"; echo "usr/libexec/velt/$p"; echo "usr/share/man/man1/velt-$p.1.gz"; done
  echo usr/share/doc/velt/README.md
  echo usr/share/doc/velt/changelog.gz
  echo usr/share/doc/velt/copyright
  echo usr/share/lintian/overrides/velt
  echo usr/share/man/man1/velt.1.gz
)
expected=$(echo "$expected" | LC_ALL=C sort)
found=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$expected" ] \
  || fail "the package's files differ from what is expected:"$'\n'"$(diff <(echo "$expected") <(echo "$found"))"
[ -x "$root/usr/bin/velt" ] && [ ! -L "$root/usr/bin/velt" ] || fail "usr/bin/velt is not an executable file"
for p in $programs; do
  [ -x "$root/usr/libexec/velt/$p" ] && [ ! -L "$root/usr/libexec/velt/$p" ] \
    || fail "usr/libexec/velt/$p is not an executable file"
  [ "$(readlink "$root/usr/bin/velt-$p")" = "../libexec/velt/$p" ] \
    || fail "usr/bin/velt-$p links to '$(readlink "$root/usr/bin/velt-$p")', not ../libexec/velt/$p"
done

# The pages and the changelog compressed with gzip -9n: no name and no time
# in the header (flags 0, time 0), so that two builds give the same bytes,
# and the best compression (extra flags 2); each page's footer names the
# version.
for gz in "$root"/usr/share/man/man1/*.gz "$root/usr/share/doc/velt/changelog.gz"; do
  header=$(od -An -tx1 -N9 "$gz" | tr -d ' \n')
  [ "$header" = 1f8b08000000000002 ] || fail "${gz#"$root"/} is not gzip -9n: its header is $header"
  gzip -t "$gz" || fail "${gz#"$root"/} does not decompress"
done
for page in "$root"/usr/share/man/man1/*.gz; do
  gzip -dc "$page" | grep -q "^\.TH .* \"VELT $VELT_VERSION\" " || fail "${page#"$root"/} does not name VELT $VELT_VERSION"
done
[ "$(gzip -dc "$root/usr/share/doc/velt/changelog.gz" | head -1)" = "velt ($VELT_VERSION) unstable; urgency=medium" ] \
  || fail "the changelog's latest entry is not $VELT_VERSION"

# The copyright file is machine-readable, names the licence, and every
# file pattern in it matches a file of the source tree.
copyright="$root/usr/share/doc/velt/copyright"
[ "$(head -1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
  || fail "the copyright file is not in the machine-readable format"
grep -qx "License: Expat" "$copyright" || fail "the copyright file does not name the MIT (Expat) licence"
while read -r pattern; do
  [ "$pattern" = "*" ] || [ -e "$VELT_SOURCE/$pattern" ] || fail "the copyright file names $pattern, which the tree lacks"
done < <(sed -n 's/^Files: //p' "$copyright" | tr ' ' '\n')

# velt runs from the unpacked root and names the package's version, the
# copyright and the licence.
out=$("$root/usr/bin/velt" --version 2> "$scratch/velt.err") \
  || fail "velt --version failed: $(cat "$scratch/velt.err")"
[ "$(echo "$out" | head -1)" = "velt (VELT) $VELT_VERSION" ] || fail "velt --version says '$out'"
echo "$out" | grep -qx "Copyright (C) 2026 VELT developers" || fail "velt --version names no copyright: '$out'"
echo "$out" | grep -q "^License MIT: " || fail "velt --version names no licence: '$out'"

# A sort through the unpacked vcmd, which finds the unpacked sortf beside
# it: PATH holds no other.  Case is folded and equal keys keep their order.
work="$scratch/work"
mkdir "$work"
printf '%-24s %s\n' "smith, anna" 1 "Brown, Ian" 2 "SMITH, ANNA" 3 "adams, Li" 4 > "$work/WIRDAT"
printf '%-24s %s\n' "adams, Li" 4 "Brown, Ian" 2 "smith, anna" 1 "SMITH, ANNA" 3 > "$scratch/expected"
(cd "$work" && PATH=/usr/bin:/bin "$root/usr/libexec/velt/vcmd" /C "SORTF WIRDAT WIRDAT-U /+1,24") \
  > "$scratch/vcmd.out" 2>&1 || fail "vcmd /C SORTF failed: $(cat "$scratch/vcmd.out")"
[ -f "$work/WIRDAT-U" ] || fail "WIRDAT-U was not written: $(cat "$scratch/vcmd.out")"
cmp -s "$work/WIRDAT-U" "$scratch/expected" \
  || fail "WIRDAT-U is not in order of columns 1 to 24:"$'\n'"$(cat "$work/WIRDAT-U")"

# The same sort by the name on PATH, which answers by that name.
(cd "$work" && PATH="$root/usr/bin:/usr/bin:/bin" velt-sortf WIRDAT WIRDAT-2 /+1,24) > "$scratch/sortf.out" 2>&1 \
  || fail "velt-sortf failed: $(cat "$scratch/sortf.out")"
[ "$(cat "$scratch/sortf.out")" = "4 records sorted on columns 1 to 24 into WIRDAT-2" ] \
  || fail "velt-sortf says '$(cat "$scratch/sortf.out")'"
cmp -s "$work/WIRDAT-2" "$scratch/expected" \
  || fail "velt-sortf's WIRDAT-2 is not in order of columns 1 to 24:"$'\n'"$(cat "$work/WIRDAT-2")"
usage=$(PATH="$root/usr/bin:/usr/bin:/bin" velt-sortf --he | head -1)
[ "${usage%% *}" = "Usage:" ] && [ "$(echo "$usage" | cut -d' ' -f2)" = velt-sortf ] \
  || fail "velt-sortf --he says '$usage'"
echo "PASS"
