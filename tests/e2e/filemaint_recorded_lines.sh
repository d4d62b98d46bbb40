# Sort by user, Auto-Sort and Clone from the keyboard, through a stand-in
# command processor that records every command line it is handed; then a
# command processor that cannot be started, from an Options command.
source "$VELT_E2E_LIB"

# Appends "ARG1|ARG2" per run to $E2E_DIR/runs, and writes a line of its own.
make_recorder() {
  cat > "$1" <<SCRIPT
#!/bin/sh
printf '%s|%s\n' "\$1" "\$2" >> "$E2E_DIR/runs"
echo "output of \$2"
SCRIPT
  chmod +x "$1"
}

runs() { cat "$E2E_DIR/runs" 2>/dev/null; }

e2e_init filemaint_recorded_lines
make_recorder "$E2E_DIR/recorder"
e2e_start COMSPEC="$E2E_DIR/recorder" "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"

# Sort by user: Options, Down to Sort, Enter; U; any key.
e2e_type o
e2e_wait_text " Auto-S"
e2e_keys Down Enter
e2e_wait_text "Sort Functions Requested"
e2e_expect_text 2 6 " Sort    "
e2e_expect_cell 2 6 "93 45"
e2e_type U
e2e_wait_text "Sort by USERs Invoked"
e2e_expect_text 11 11 " Press any key to continue or ESC to abort."
e2e_type x
e2e_wait_text "Press any key to continue."
e2e_expect_row 1 "Creating: WIRDAT-U"
e2e_expect_row 2 "output of SORTF.COM WIRDAT WIRDAT-U /+1,24"
e2e_expect_row 23 "Press any key to continue."
e2e_expect_eq "/C|SORTF.COM WIRDAT WIRDAT-U /+1,24" "$(runs)" "the sort line"
e2e_keys Escape
e2e_wait_text "Press F1 for HELP"
e2e_wait_cell 2 6 "93 45"

# Auto-Sort: seven lines in their order, only the listing left at the pause.
: > "$E2E_DIR/runs"
e2e_type a  # not a main bar key: the short tone, nothing else
e2e_type O
e2e_wait_text " Auto-S"
e2e_type A
e2e_wait_text "Auto-Sort Request Invoked"
e2e_expect_text 16 14 " Press any key to continue or ESC to abort."
e2e_keys Enter
e2e_wait_text "Press any key to continue."
e2e_expect_eq "$(printf '%s\n' \
  "/C|SORTF.COM WIRDAT WIRDAT-U /+1,24" "/C|SORTF.COM WIRDAT WIRDAT-N /+26,36" \
  "/C|SORTF.COM WIRDAT WIRDAT-D /+68,78" "/C|SORTF WIRDAT WIRDAT-C /+50,53" \
  "/C|SORTF WIRDAT WIRDAT-P /+56,58" "/C|S.COM" "/C|DIR WIRDAT*")" "$(runs)" "the Auto-Sort lines"
e2e_expect_row 1 "Directory of WIRDAT Files"
e2e_expect_row 2 "output of DIR WIRDAT*"
e2e_expect_eq "" "$(e2e_row 3)" "row 3 at the Auto-Sort pause"
e2e_expect_row 23 "Press any key to continue."
e2e_type z
e2e_wait_text "Press F1 for HELP"

# Clone: ESC at the member window first runs nothing and rebuilds the
# sub-menu; then Cable by the arrows and Enter.
: > "$E2E_DIR/runs"
e2e_type o
e2e_wait_text " Auto-S"
e2e_type c
e2e_wait_text "Clone New Master File Invoked"
e2e_type d
e2e_wait_text "Clone WIRDAT-D to WIRDAT Invoked"
e2e_keys Escape
e2e_wait_text "Clone New Master File Invoked"
e2e_wait_gone "Clone WIRDAT-D to WIRDAT Invoked"
e2e_expect_eq "" "$(runs)" "nothing run after ESC at the member window"
e2e_keys Down Down Down Enter
e2e_wait_text "Clone WIRDAT-C to WIRDAT Invoked"
e2e_expect_text 8 12 "This routine will clone the file named:  WIRDAT-C"
e2e_keys Enter
e2e_wait_text "Press any key to continue."
e2e_expect_row 1 "WIRDAT-C being copied to WIRDAT."
e2e_expect_row 2 "output of COPY WIRDAT-C WIRDAT"
e2e_expect_eq "/C|COPY WIRDAT-C WIRDAT" "$(runs)" "the clone line"
e2e_expect_cell 23 1 "97 40"
e2e_type z
e2e_wait_text "Press F1 for HELP"

e2e_quit_velt
e2e_cleanup

# A command processor that cannot be started: the first sort of Auto-Sort
# ends VELT with one line naming COMSPEC, status 1, the terminal as it was.
e2e_init filemaint_missing_processor
e2e_start --stderr COMSPEC="$E2E_DIR/no-such-processor" "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
e2e_type o
e2e_wait_text " Auto-S"
e2e_type a
e2e_wait_text "Auto-Sort Request Invoked"
e2e_type x
e2e_expect_eq 1 "$(e2e_wait_exit)" "exit status"
e2e_expect_eq "velt: cannot start the command processor COMSPEC=$E2E_DIR/no-such-processor: No such file or directory" \
  "$(e2e_stderr)" "the error line"
e2e_expect_eq "$(e2e_stty_before)" "$(e2e_stty_after)" "terminal modes after the error"
echo "PASS"
