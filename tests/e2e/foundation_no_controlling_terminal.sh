#!/usr/bin/env bash
# Without a controlling terminal (setsid, su, a job runner), standard input
# and output are the terminal: VELT runs there as ever, and ends through
# Quit with the terminal's modes as they were.  With its output sent to a
# file instead, it is refused, saying why, and nothing reaches the file.
set -euo pipefail
source "$VELT_E2E_LIB"
e2e_init foundation_no_controlling_terminal

e2e_start setsid -w "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
e2e_expect_text 2 6 " Options "
e2e_expect_cell 2 6 "93 45"
e2e_quit_velt

e2e_kill_server || true
rm -f "$E2E_DIR/status"
e2e_start --stderr setsid -w sh -c "exec \"\$0\" > \"\$1\"" "$VELT_BIN" "$E2E_DIR/out"
status=$(e2e_wait_exit)
e2e_expect_eq 1 "$status" "exit status with standard output a file"
case "$(e2e_stderr)" in
  "velt: no terminal: cannot open /dev/tty ("*"), and standard output is not a terminal") ;;
  *) e2e_fail "the refusal does not say why: '$(e2e_stderr)'" ;;
esac
[ ! -s "$E2E_DIR/out" ] || e2e_fail "something was written to the file"
echo "PASS"
