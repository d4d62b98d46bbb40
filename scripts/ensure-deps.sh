#!/usr/bin/env bash
# Installs what building and testing VELT needs on Debian or Ubuntu, when it
# is missing.  As root it uses apt-get; otherwise it names the packages and stops.
set -eu
packages=(build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev tmux clang libclang-rt-dev locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "VELT needs these packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
