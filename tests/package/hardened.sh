# Every shipped binary carries the hardening a distribution asks for, read
# from its ELF headers and symbols: a position-independent executable, the
# stack protector, _FORTIFY_SOURCE's checked calls, RELRO and BIND_NOW.
# hardening-check (devscripts) checks the same when it is there.
set -u
: "${VELT_BUILD:?VELT_BUILD must name the build directory of the shipped binaries}"
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v readelf >/dev/null || fail "readelf is not installed (binutils)"

binaries=("$VELT_BUILD/bin/velt")
for p in ed list s sample sortf vcmd; do binaries+=("$VELT_BUILD/libexec/velt/$p"); done
for binary in "${binaries[@]}"; do
  name=${binary#"$VELT_BUILD"/}
  [ -x "$binary" ] || fail "$name is not built"
  readelf -hW "$binary" | grep -q 'Type: *DYN' || fail "$name is not position-independent"
  dynamic=$(readelf -dW "$binary")
  grep -q 'FLAGS_1).*PIE' <<< "$dynamic" || fail "$name is not linked as a position-independent executable"
  grep -Eq '(FLAGS).*BIND_NOW|(FLAGS_1).*NOW' <<< "$dynamic" || fail "$name does not bind its symbols at start (BIND_NOW)"
  readelf -lW "$binary" | grep -q GNU_RELRO || fail "$name has no read-only relocations (RELRO)"
  symbols=$(readelf --dyn-syms -W "$binary")
  grep -q ' __stack_chk_fail' <<< "$symbols" || fail "$name has no stack protector"
  grep -Eq ' __[a-z0-9_]+_chk(@|$)' <<< "$symbols" || fail "$name calls none of _FORTIFY_SOURCE's checked functions"
done
if command -v hardening-check >/dev/null; then
  # Control-flow protection is more than was asked for.
  hardening-check --quiet --nocfprotection "${binaries[@]}" || fail "hardening-check finds a binary unhardened"
fi
echo "PASS"
