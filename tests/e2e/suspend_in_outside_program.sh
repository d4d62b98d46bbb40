# Ctrl-Z in a program that VELT runs stops the whole job, VELT with it, and
# fg brings both back: the edit typed before goes on and is saved.
source "$VELT_E2E_LIB"

e2e_init suspend_in_outside_program
printf 'Moore, Linda             Dev-Ring                8761  048         Shipping   \n' > "$E2E_DIR/WIRDAT"
e2e_start --job-control "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
before=$(e2e_stty_before)

e2e_keys e Enter
e2e_wait_text "Unchanged"
e2e_type "HELLO "
e2e_wait_text "HELLO Moore"
e2e_keys C-z
e2e_wait_stopped
e2e_expect_eq "$before" "$(e2e_stty_stopped)" "terminal modes while the job is stopped"
e2e_resume
e2e_wait_text "HELLO Moore"
e2e_keys F3
e2e_wait_text "Save and exit"
e2e_type "e"
e2e_wait_text "Zentrovalisk File Maintenance Utility"
# Typed into the user name of a record, it shifts only the rest of the name.
e2e_expect_eq "HELLO Moore, Linda       Dev-Ring                8761  048         Shipping   " \
  "$(cat "$E2E_DIR/WIRDAT")" "the master file after the save"
e2e_quit_velt
echo "PASS"
