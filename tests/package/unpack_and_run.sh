# The package that `make package` makes from the shipped build holds
# exactly VELT's programs, its manual pages and the README under /usr,
# depends on the libraries its binaries use, and works from where it lands:
# velt answers --version and vcmd finds the sortf beside it.
#
# cpack runs with the build's own CPackConfig.cmake but writes the package
# and its staging files into the scratch folder.
set -u
: "${VELT_BUILD:?VELT_BUILD must name the build directory}"
: "${VELT_VERSION:?VELT_VERSION must name the project version}"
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
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6; do
  case ", $depends" in *", $library "* | *", $library,"* | *", $library") ;;
    *) fail "Depends does not name $library, which the binaries use: '$depends'" ;;
  esac
done

# Exactly these files, nothing built for the tests or left over.
root="$scratch/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
expected="usr/bin/velt
usr/libexec/velt/ed
usr/libexec/velt/list
usr/libexec/velt/s
usr/libexec/velt/sample
usr/libexec/velt/sortf
usr/libexec/velt/vcmd
usr/share/doc/velt/README.md
usr/share/man/man1/velt-ed.1
usr/share/man/man1/velt-list.1
usr/share/man/man1/velt-s.1
usr/share/man/man1/velt-sample.1
usr/share/man/man1/velt-sortf.1
usr/share/man/man1/velt-vcmd.1
usr/share/man/man1/velt.1"
found=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$expected" ] \
  || fail "the package's files differ from what is expected:"$'\n'"$(diff <(echo "$expected") <(echo "$found"))"
for program in bin/velt libexec/velt/{ed,list,s,sample,sortf,vcmd}; do
  [ -x "$root/usr/$program" ] || fail "usr/$program is not executable"
done

# velt runs from the unpacked root and names the package's version.
out=$("$root/usr/bin/velt" --version 2> "$scratch/velt.err") \
  || fail "velt --version failed: $(cat "$scratch/velt.err")"
[ "$out" = "velt (VELT) $VELT_VERSION" ] || fail "velt --version says '$out'"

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
echo "PASS"
