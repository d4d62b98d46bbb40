# Help in a real terminal: H, O and F show the FILES topic, with "OPTIONS =
# FILES" on row 4; ESC leaves help, restoring every cell that the topic and
# the menus covered and erasing row 4, back in the main bar with Options in
# the first slot.
source "$VELT_E2E_LIB"

# The whole screen read once into CH, FG and BG by row * 100 + col, so that
# rectangles can be checked cell by cell without a capture per cell.
declare -A CH FG BG
read_cells() {
  local line row=0 col i n c seq
  CH=() FG=() BG=()
  _e2e_fg=39 _e2e_bg=49
  local LC_ALL=C.UTF-8
  while IFS= read -r line; do
    row=$((row + 1)) col=1 i=0 n=${#line}
    while ((i < n)); do
      c=${line:i:1}
      if [[ $c == $'\e' && ${line:i+1:1} == '[' ]]; then
        seq=${line:i+2}
        seq=${seq%%m*}
        i=$((i + 3 + ${#seq}))
        _e2e_sgr "$seq"  # the colour state runs on from row to row
        continue
      fi
      CH[$((row * 100 + col))]=$c FG[$((row * 100 + col))]=$_e2e_fg BG[$((row * 100 + col))]=$_e2e_bg
      col=$((col + 1)) i=$((i + 1))
    done
  done < <(e2e_screen_e)
}

text_at() {  # ROW COL LENGTH, from the cells last read
  local s='' c
  for ((c = $2; c < $2 + $3; c++)); do s+=${CH[$(($1 * 100 + c))]:- }; done
  printf '%s' "$s"
}

expect_text() {  # ROW COL TEXT
  e2e_expect_eq "$3" "$(text_at "$1" "$2" "${#3}")" "text at row $1 col $2"
}

expect_blank() {  # ROW COL ROWS COLS
  local r
  for ((r = $1; r < $1 + $3; r++)); do expect_text "$r" "$2" "$(printf '%*s' "$4" '')"; done
}

# Every cell of the rectangle in foreground FG ('-' for any) on BG, as SGR numbers.
expect_colours() {  # ROW COL ROWS COLS FG BG
  local r c k
  for ((r = $1; r < $1 + $3; r++)); do
    for ((c = $2; c < $2 + $4; c++)); do
      k=$((r * 100 + c))
      [[ ${BG[$k]:-} == "$6" && ($5 == - || ${FG[$k]:-} == "$5") ]] ||
        e2e_fail "row $r col $c is '${FG[$k]:-?} ${BG[$k]:-?}', expected '$5 $6'"
    done
  done
}

# PC colours as the terminal shows them (16 colours, no truecolor).
YELLOW=93 BRIGHT_WHITE=97 ON_RED=41 ON_BLUE=44 ON_MAGENTA=45 ON_BLACK=40

e2e_init help_files_topic
e2e_start COLORTERM= "$VELT_BIN"
e2e_wait_text "Press F1 for HELP"
e2e_type H
e2e_wait_text " Help Facility Invoked "
e2e_type O
e2e_wait_row 4 "      OPTIONS"
e2e_type F
e2e_wait_text " HELP for FILES Option Invoked "
read_cells

# The FILES window, rows 8 to 17 and columns 9 to 66, yellow on red, its
# title centred in the top frame and the prompt on the bottom frame.
expect_text 8 9 "┌────────────"
expect_text 8 22 " HELP for FILES Option Invoked "
expect_text 8 53 "─────────────┐"
expect_text 10 9 "│  The FILES command invokes a SHELL to DOS level. Next  │"
expect_text 11 12 "a utility  is used to  perform a directory  sort and"
expect_text 15 12 "main command menu."
expect_blank 16 10 1 56
expect_text 17 9 "└─ Press any key to continue or ESC to abort.────────────┘"
expect_colours 8 9 10 58 $YELLOW $ON_RED
# Its shadow: two columns on the left, and the row below shifted left.
expect_colours 9 7 9 2 - $ON_BLACK
expect_colours 18 7 1 58 - $ON_BLACK
expect_colours 18 65 1 2 - $ON_BLUE
# Row 4 reads as one label: "OPTIONS", a blank, the topic's header.
expect_text 4 1 "      OPTIONS = FILES   "
expect_colours 4 7 1 7 $BRIGHT_WHITE $ON_BLUE
expect_colours 4 14 1 1 - $ON_BLUE
expect_colours 4 15 1 7 $BRIGHT_WHITE $ON_BLUE

e2e_keys Escape
e2e_wait_gone " Help Facility Invoked "
read_cells

# Back in the main bar: Options in the first slot, the Help item plain,
# the main window's bottom frame whole again where the menu stood.
expect_text 2 6 " Options "
expect_colours 2 6 1 9 $YELLOW $ON_MAGENTA
expect_text 2 49 " Help    "
expect_colours 2 49 1 9 - $ON_BLUE
expect_text 3 1 "└──────────────────"
# Every cell that the topic, its shadow, the menus and row 4 held is blank on blue.
expect_blank 4 1 21 78
expect_colours 4 1 21 78 - $ON_BLUE

# The bar answers again: Quit, Y, and the program ends cleanly.
e2e_quit_velt
echo "PASS"
