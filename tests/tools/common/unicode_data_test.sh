#!/bin/sh
# unicode_data_test.sh ROOT: tools/common/text/unicode_data.h is generated and
# committed; it must be what scripts/unicode_tables.pl writes from the
# Unicode database now.  Skipped, with a message, only where that database
# (Perl's Unicode::UCD) is missing.
root=${1:?usage: unicode_data_test.sh ROOT}
committed=$root/tools/common/text/unicode_data.h
if ! version=$(perl -MUnicode::UCD -e 'print Unicode::UCD::UnicodeVersion()' 2>/dev/null); then
  echo "skipped: Perl's Unicode database (Unicode::UCD) is missing, so unicode_data.h cannot be made again" >&2
  exit 77
fi
made=$(mktemp "${TMPDIR:-/tmp}/unicode_data.XXXXXX") || exit 1
trap 'rm -f "$made"' EXIT
if ! perl "$root/scripts/unicode_tables.pl" > "$made"; then
  echo "scripts/unicode_tables.pl failed" >&2
  exit 1
fi
if ! diff -u "$committed" "$made"; then
  echo "tools/common/text/unicode_data.h is not what scripts/unicode_tables.pl writes from Unicode $version:" >&2
  echo "run scripts/unicode_tables.pl > tools/common/text/unicode_data.h and commit the result" >&2
  exit 1
fi
