# Command lines through the command processor: COMSPEC /C line with the
# terminal cooked for the child and VELT's screen back afterwards; a
# processor that cannot be started ends VELT with one line naming COMSPEC;
# and an installed velt finds its own vcmd in PREFIX/libexec/velt.
source "$VELT_E2E_LIB"

# A stand-in command processor that records its arguments and the terminal
# modes it was given, and writes a line of its own.
make_processor() {
  cat > "$1" <<SCRIPT
#!/bin/sh
for a in "\$@"; do echo "[\$a]"; done > "$E2E_DIR/args"
stty -g > "$E2E_DIR/child.stty"
echo "processor output"
SCRIPT
  chmod +x "$1"
}

e2e_init foundation_runner
make_processor "$E2E_DIR/cmd"
e2e_start COMSPEC="$E2E_DIR/cmd" "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
e2e_type d
e2e_wait_text "File Display Invoked"
e2e_keys Enter
e2e_wait_gone "File Display Invoked"
e2e_wait_text "Press F1 for HELP"   # the main screen again, drawn afresh
e2e_expect_eq "$(printf '[/C]\n[LIST.COM WIRDAT*]')" "$(cat "$E2E_DIR/args")" "arguments of the processor"
e2e_expect_eq "$(e2e_stty_before)" "$(cat "$E2E_DIR/child.stty")" "terminal modes the child was given"
e2e_expect_cell 2 6 "93 45"
# After a sort the child's output stays and only VELT's pause line is added.
e2e_type o
e2e_type s
e2e_type u
e2e_wait_text "WIRDAT-U"
e2e_keys Enter
e2e_wait_text "Press any key to continue."
e2e_expect_row 1 "Creating: WIRDAT-U"
e2e_expect_row 2 "processor output"
e2e_expect_row 23 "Press any key to continue."
e2e_expect_eq "24 1" "$(e2e_cursor)" "cursor after the pause line"
e2e_expect_eq "$(printf '[/C]\n[SORTF.COM WIRDAT WIRDAT-U /+1,24]')" "$(cat "$E2E_DIR/args")" "the sort line"
e2e_keys Escape
e2e_wait_gone "Press any key to continue."
e2e_wait_text "Press F1 for HELP"
e2e_quit_velt
e2e_cleanup

# A command processor that cannot be started; an escape sequence in its
# name reaches the terminal as text.
e2e_init foundation_runner_missing
e2e_start --stderr COMSPEC="$E2E_DIR/no-such"$'\e'"[2Jcmd" "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
e2e_type e
e2e_wait_text "Edit Function Invoked"
e2e_type x
e2e_expect_eq 1 "$(e2e_wait_exit)" "exit status"
e2e_expect_eq "velt: cannot start the command processor COMSPEC=$E2E_DIR/no-such?[2Jcmd: No such file or directory" \
  "$(e2e_stderr)" "the error line"
e2e_expect_eq "$(e2e_stty_before)" "$(e2e_stty_after)" "terminal modes after the error"
e2e_cleanup

# Installed: velt in PREFIX/bin finds PREFIX/libexec/velt/vcmd without COMSPEC.
e2e_init foundation_runner_installed
prefix="$E2E_DIR/prefix"
cmake --install "$VELT_BUILD" --prefix "$prefix" > "$E2E_DIR/install.log" 2>&1 || e2e_fail "cmake --install failed"
[ -x "$prefix/bin/velt" ] || e2e_fail "no PREFIX/bin/velt"
[ -x "$prefix/libexec/velt/vcmd" ] || e2e_fail "no PREFIX/libexec/velt/vcmd"
make_processor "$prefix/libexec/velt/vcmd"  # stands in for the installed vcmd
e2e_start COMSPEC= "$prefix/bin/velt"
e2e_wait_text "Press F1 for HELP"
e2e_type d
e2e_wait_text "File Display Invoked"
e2e_type x
e2e_wait_gone "File Display Invoked"
e2e_wait_text "Press F1 for HELP"
e2e_expect_eq "$(printf '[/C]\n[LIST.COM WIRDAT*]')" "$(cat "$E2E_DIR/args" 2>/dev/null)" "the installed vcmd was run"
e2e_quit_velt
echo "PASS"
