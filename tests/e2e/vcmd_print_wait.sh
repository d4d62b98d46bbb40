#!/usr/bin/env bash
# PRINT's key wait in a real terminal, ended every way but by a key:
# kill -TERM, -HUP, -INT and -QUIT, each with the terminal's modes after it
# the same as before; Ctrl-Z stops it with the modes given back meanwhile,
# and after fg a single key still ends it.  (Ctrl-C and Ctrl-\ typed end
# the shell of the pane too, so vcmd's tests type those on a
# pseudo-terminal.)
set -euo pipefail
source "$VELT_E2E_LIB"

VCMD="$VELT_BUILD/libexec/velt/vcmd"

pane_stty() { stty -g < "$(e2e_tmux display -p -t main '#{pane_tty}')"; }
_single_keys_again() { [ "$(pane_stty)" != "$(e2e_stty_before)" ]; }

# start_print NAME [--job-control]: PRINT of a file that is not there,
# waiting for its key.
start_print() {
  e2e_init "$1"
  shift
  mkdir "$E2E_DIR/bin"  # no spooler on this PATH
  e2e_start "$@" PATH="$E2E_DIR/bin" "$VCMD" /C "PRINT NO-SUCH-FILE"
  e2e_wait_text "Press any key to continue . . ."
}

for signal in TERM HUP INT QUIT; do
  start_print "vcmd_print_wait_$signal"
  kill "-$signal" "$(e2e_pid vcmd)"
  e2e_expect_eq "$((128 + $(kill -l "$signal")))" "$(e2e_wait_exit)" "exit status after SIG$signal"
  e2e_expect_eq "$(e2e_stty_before)" "$(e2e_stty_after)" "terminal modes after SIG$signal"
  e2e_cleanup
done

start_print vcmd_print_wait_stop --job-control
e2e_keys C-z
e2e_wait_stopped
e2e_expect_eq "$(e2e_stty_before)" "$(e2e_stty_stopped)" "terminal modes while stopped"
e2e_resume
_e2e_until "$E2E_TIMEOUT" _single_keys_again || e2e_fail "not back in single-key mode after fg"
e2e_type "x"
e2e_expect_eq 1 "$(e2e_wait_exit)" "exit status after a key"
e2e_expect_eq "$(e2e_stty_before)" "$(e2e_stty_after)" "terminal modes after the key"
echo "PASS"
