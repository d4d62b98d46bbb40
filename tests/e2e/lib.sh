# Shared helpers for end-to-end tests of the real binaries in tmux.
#
# Each test runs its own tmux server (tmux -L NAME -f /dev/null, escape-time
# 0) with one pane sized 80 x 25, waits for text rather than sleeping, reads
# cells with capture-pane -p -e, and fails (never skips) when tmux cannot
# start.  Usage:
#
#   source "$VELT_E2E_LIB"
#   e2e_init foundation_quit            # a private server, cleaned up on exit
#   e2e_start LANG=C.UTF-8 "$VELT_BIN"  # env assignments, then the command
#   e2e_wait_text "Press F1 for HELP"
#   e2e_keys Right Right q              # tmux key names (Enter, Escape, F1, C-z)
#   e2e_type "Y"                        # literal text
#   e2e_expect_row 1 "<< Normal Termination"
#   e2e_expect_cell 2 6 "93 45"         # foreground and background SGR at a cell
#   e2e_wait_cell 2 20 "93 45"          # the same, waiting for it
#   e2e_look 2 6                        # "bold reverse": the looks at a cell
#   e2e_resize 70 20                    # the terminal made 70 x 20
#   e2e_no_colours                      # not one colour on the screen
#   status=$(e2e_wait_exit)             # the command's exit status
#   e2e_quit_velt                       # how every test of VELT ends
#
# A test that needs no terminal takes only the scratch folder: e2e_scratch.
#
# e2e_pid NAME gives the pid of the command for kill; e2e_stderr its
# standard error (with --stderr).  e2e_kill_server ends the server, the
# command's terminal with it, and waits until it is gone.
#
# The command runs in a small wrapper in the pane: it records `stty -g`
# before and after (e2e_stty_before, e2e_stty_after) and the exit status,
# then keeps the pane open so the last screen can be read.  e2e_wait_exit
# and e2e_wait_stopped return once tmux has read all the command wrote.

set -u

: "${VELT_BUILD:?VELT_BUILD must name the build directory}"
VELT_BIN="$VELT_BUILD/bin/velt"
# Long enough for a heavily loaded machine: a wait costs this only when
# what it waits for never comes.
E2E_TIMEOUT="${E2E_TIMEOUT:-30}"
E2E_NAME=""
E2E_DIR=""

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -n "$E2E_NAME" ] && e2e_tmux has-session -t main 2>/dev/null; then
    echo "--- screen ---" >&2
    e2e_tmux capture-pane -p -t main >&2
    echo "--------------" >&2
  fi
  exit 1
}

# The server's socket lives in the scratch folder, so cleaning up removes it.
e2e_tmux() { TMUX_TMPDIR="$E2E_DIR" tmux -L "$E2E_NAME" -f /dev/null "$@"; }

e2e_cleanup() {
  [ -n "$E2E_NAME" ] && e2e_kill_server
  [ -n "$E2E_DIR" ] && rm -rf "$E2E_DIR"
  return 0
}

# e2e_scratch: a scratch folder ($E2E_DIR), removed on exit.
e2e_scratch() {
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/velt-e2e.XXXXXX") || e2e_fail "no scratch folder"
  trap e2e_cleanup EXIT
}

# e2e_init NAME: a private tmux server and a scratch folder ($E2E_DIR).
e2e_init() {
  command -v tmux >/dev/null || e2e_fail "tmux is not installed"
  E2E_NAME="velt-$1-$$"
  e2e_scratch
}

# e2e_start [--cwd DIR] [--stderr] [--job-control] [--size COLS ROWS] [VAR=value ...] COMMAND [ARG ...]
# Starts the command in an 80 x 25 pane (or COLS x ROWS) with exactly that environment added
# (TERM defaults to xterm-256color, LANG to C.UTF-8).  --stderr sends its
# standard error to a file (e2e_stderr) instead of the screen.
# --job-control runs it as an interactive shell would, as a job that Ctrl-Z
# can stop: see e2e_wait_stopped and e2e_resume.
e2e_start() {
  local cwd="$E2E_DIR" errfile="" jobs="" assigns=() cols=80 rows=25
  while [ $# -gt 0 ]; do
    case "$1" in
      --cwd) cwd="$2"; shift 2 ;;
      --size) cols="$2"; rows="$3"; shift 3 ;;
      --stderr) errfile="$E2E_DIR/stderr"; shift ;;
      --job-control) jobs=1; shift ;;
      *=*) assigns+=("$1"); shift ;;
      *) break ;;
    esac
  done
  [ $# -gt 0 ] || e2e_fail "e2e_start: no command"
  local d="$E2E_DIR"
  {
    echo '#!/bin/bash'
    [ -n "$jobs" ] && echo 'set -m'
    printf 'cd %q || exit 99\n' "$cwd"
    printf 'stty -g > %q\n' "$d/stty.before"
    printf 'env TERM=xterm-256color LANG=C.UTF-8'
    printf ' %q' "${assigns[@]}" "$@"
    [ -n "$errfile" ] && printf ' 2> %q' "$errfile"
    echo
    echo 'status=$?'
    if [ -n "$jobs" ]; then
      # Stopped: note the modes, wait to be told, then bring it back.
      echo 'while [ -n "$(jobs -s)" ]; do'
      printf '  stty -g > %q; printf %%s %q; touch %q\n' "$d/stty.stopped" "$(_e2e_title stopped)" "$d/stopped"
      printf '  while [ ! -f %q ]; do sleep 0.05; done\n' "$d/resume"
      printf '  rm -f %q %q; printf %%s %q\n' "$d/resume" "$d/stopped" "$(_e2e_title resumed)"
      echo '  fg > /dev/null; status=$?'
      echo 'done'
    fi
    printf 'echo $status > %q\n' "$d/status.tmp"
    printf 'stty -g > %q\n' "$d/stty.after"
    printf 'printf %%s %q\n' "$(_e2e_title ended)"
    printf 'mv %q %q\n' "$d/status.tmp" "$d/status"
    echo 'exec sleep 100000'
  } > "$d/run.sh"
  _e2e_new_session "bash --norc --noprofile $d/run.sh" "$cols" "$rows"
}

# _e2e_new_session COMMAND COLS ROWS.  A loaded machine now and then fails
# to start a server, or starts one that does not last: tried three times,
# and then the test fails.
_e2e_new_session() {
  local try error
  for try in 1 2 3; do
    if error=$(e2e_tmux new-session -d -s main -x "$2" -y "$3" "$1" \; set -g escape-time 0 2>&1) &&
      e2e_tmux has-session -t main 2>/dev/null; then
      return 0
    fi
    echo "tmux did not start a session (try $try): $error" >&2
    e2e_kill_server
    sleep 1
  done
  e2e_fail "tmux cannot start a session"
}

# Ends the server and waits until its process is gone (or only its exit
# status is left): a new server on the same socket while the old one is
# still ending would not last.
_e2e_server_gone() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat="${stat##*) }"
  [ "${stat%% *}" = Z ]
}
e2e_kill_server() {
  local pid
  pid=$(e2e_tmux display -p '#{pid}' 2>/dev/null)
  e2e_tmux kill-server 2>/dev/null
  [ -z "$pid" ] || _e2e_until "$E2E_TIMEOUT" _e2e_server_gone "$pid" || e2e_fail "the tmux server did not end"
}

# The wrapper names the pane by what it has come to (stopped, resumed,
# ended) after all that the command wrote: once the pane bears the name,
# tmux has read everything before it, and the screen and the modes are the
# command's last.  A title is no cell of the screen.
_e2e_title() { printf '\e]2;velt-e2e-%s\e\\' "$1"; }
_e2e_titled() { [ "$(e2e_tmux display -p -t main '#{pane_title}' 2>/dev/null)" = "velt-e2e-$1" ]; }
_e2e_wait_title() {
  _e2e_until "$2" _e2e_titled "$1" || e2e_fail "the pane did not show all that came before '$1' within ${2}s"
}

# _e2e_until SECONDS COMMAND [ARG ...]: runs COMMAND every 50 ms until it
# succeeds (0) or SECONDS have gone by the clock (1), however long each try
# takes on a loaded machine.  Every wait of the tests is this one.
_e2e_until() {
  local end=$((SECONDS + $1 + 1))  # whole seconds: at least SECONDS
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# With --job-control: waits until the command has been stopped (Ctrl-Z).
e2e_wait_stopped() {
  local limit="${1:-$E2E_TIMEOUT}"
  _e2e_until "$limit" test -f "$E2E_DIR/stopped" || e2e_fail "the command was not stopped within ${limit}s"
  _e2e_wait_title stopped "$limit"
}
# The terminal's modes while the command was stopped.
e2e_stty_stopped() { cat "$E2E_DIR/stty.stopped"; }
# Brings the stopped command back to the foreground, as `fg` does.
e2e_resume() { touch "$E2E_DIR/resume"; }

# e2e_resize COLS ROWS: the pane made that size, waiting until its terminal
# has it (and so has sent SIGWINCH).
_e2e_pane_size() { stty size < "$(e2e_tmux display -p -t main '#{pane_tty}')"; }
_e2e_pane_size_is() { [ "$(_e2e_pane_size)" = "$1" ]; }
e2e_resize() {
  e2e_tmux resize-window -t main -x "$1" -y "$2" || e2e_fail "resize-window $1 x $2"
  _e2e_until "$E2E_TIMEOUT" _e2e_pane_size_is "$2 $1" || e2e_fail "the terminal is $(_e2e_pane_size), not $2 $1"
}

# e2e_keys KEY ...: tmux key names, one after another.
e2e_keys() { e2e_tmux send-keys -t main "$@" || e2e_fail "send-keys $*"; }
# e2e_type TEXT: literal characters.
e2e_type() { e2e_tmux send-keys -t main -l "$1" || e2e_fail "send-keys -l $1"; }

# The whole screen: plain text, or with colour escapes.
e2e_screen() { e2e_tmux capture-pane -p -t main; }
e2e_screen_e() { e2e_tmux capture-pane -p -e -N -t main; }
# e2e_row N: the plain text of row N (1-based).
e2e_row() { e2e_screen | sed -n "${1}p"; }
# e2e_cursor: "ROW COL", 1-based.
e2e_cursor() {
  local pos
  pos=$(e2e_tmux display -p -t main '#{cursor_y} #{cursor_x}') || e2e_fail "no cursor"
  set -- $pos
  echo "$(($1 + 1)) $(($2 + 1))"
}

_e2e_shows() { e2e_screen 2>/dev/null | grep -qF -- "$1"; }
_e2e_lacks() { ! _e2e_shows "$1"; }
_e2e_row_starts() { case "$(e2e_row "$1" 2>/dev/null)" in "$2"*) return 0 ;; esac; return 1; }

# e2e_wait_text TEXT [SECONDS]: until TEXT stands anywhere on the screen.
e2e_wait_text() {
  local limit="${2:-$E2E_TIMEOUT}"
  _e2e_until "$limit" _e2e_shows "$1" || e2e_fail "'$1' did not appear within ${limit}s"
}

# e2e_wait_row N TEXT [SECONDS]: until row N begins with TEXT.
e2e_wait_row() {
  local limit="${3:-$E2E_TIMEOUT}"
  _e2e_until "$limit" _e2e_row_starts "$1" "$2" ||
    e2e_fail "row $1 did not become '$2' within ${limit}s (it is '$(e2e_row "$1")')"
}

# e2e_wait_gone TEXT [SECONDS]: until TEXT no longer stands on the screen.
e2e_wait_gone() {
  local limit="${2:-$E2E_TIMEOUT}"
  _e2e_until "$limit" _e2e_lacks "$1" || e2e_fail "'$1' was still there after ${limit}s"
}

# Applies one SGR parameter list to the colours in _e2e_fg and _e2e_bg and
# the looks (bold, underline, blink, reverse, hidden) in _e2e_looks.
_e2e_sgr() {
  local p parts
  IFS=';' read -ra parts <<< "$1"
  [ "${#parts[@]}" -gt 0 ] || parts=(0)
  for p in "${parts[@]}"; do
    case "$p" in
      ''|0) _e2e_fg=39; _e2e_bg=49; _e2e_looks=(0 0 0 0 0) ;;
      3[0-7]|9[0-7]|39) _e2e_fg="$p" ;;
      4[0-7]|10[0-7]|49) _e2e_bg="$p" ;;
      1) _e2e_looks[0]=1 ;; 22) _e2e_looks[0]=0 ;;
      4) _e2e_looks[1]=1 ;; 24) _e2e_looks[1]=0 ;;
      5) _e2e_looks[2]=1 ;; 25) _e2e_looks[2]=0 ;;
      7) _e2e_looks[3]=1 ;; 27) _e2e_looks[3]=0 ;;
      8) _e2e_looks[4]=1 ;; 28) _e2e_looks[4]=0 ;;
    esac
  done
}

# e2e_cell ROW COL: "FG BG" of one cell as SGR numbers (30-37, 90-97,
# 40-47, 100-107; 39 and 49 for the terminal's default), from capture -e.
# capture-pane carries its colour state from row to row, so every SGR of the
# rows above counts.
e2e_cell() {
  _e2e_at "$1" "$2"
  echo "$_e2e_fg $_e2e_bg"
}

# e2e_look ROW COL: how one cell looks on a terminal without colours, in
# words of "bold underline blink reverse hidden", or "normal".
e2e_look() {
  local words="" k names=(bold underline blink reverse hidden)
  _e2e_at "$1" "$2"
  for k in 0 1 2 3 4; do
    [ "${_e2e_looks[$k]}" = 1 ] && words="$words${words:+ }${names[$k]}"
  done
  echo "${words:-normal}"
}

# e2e_no_colours: no colour stands anywhere on the screen.
e2e_no_colours() {
  local codes
  codes=$(e2e_screen_e | grep -o $'\e\\[[0-9;]*m' | tr -d '\033[m' | tr ';' '\n' |
    { grep -E '^(3[0-8]|4[0-8]|9[0-7]|10[0-7])$' || true; } | sort -u | tr '\n' ' ')
  [ -z "$codes" ] || e2e_fail "colours on the screen: SGR $codes"
}

# Sets _e2e_fg, _e2e_bg and _e2e_looks to what holds at ROW, COL.
_e2e_at() {
  local screen line seq col=0 i=0 ch
  _e2e_fg=39 _e2e_bg=49 _e2e_looks=(0 0 0 0 0)
  screen=$(e2e_screen_e)
  if [ "$1" -gt 1 ]; then
    while IFS= read -r seq; do
      seq="${seq#$'\e['}"
      _e2e_sgr "${seq%m}"
    done < <(printf '%s\n' "$screen" | sed -n "1,$(($1 - 1))p" | grep -o $'\e\\[[0-9;]*m')
  fi
  line=$(printf '%s\n' "$screen" | sed -n "${1}p")
  local LC_ALL=C.UTF-8
  while [ "$i" -lt "${#line}" ]; do
    ch="${line:i:1}"
    if [ "$ch" = $'\e' ] && [ "${line:i+1:1}" = "[" ]; then
      seq="${line:i+2}"
      seq="${seq%%m*}"
      i=$((i + 3 + ${#seq}))
      _e2e_sgr "$seq"
      continue
    fi
    col=$((col + 1))
    [ "$col" -eq "$2" ] && return 0
    i=$((i + 1))
  done
  return 0  # past the captured text: trailing blanks
}

# e2e_wait_cell ROW COL "FG BG" [SECONDS]: until the cell has those colours.
_e2e_cell_is() { [ "$(e2e_cell "$1" "$2")" = "$3" ]; }
e2e_wait_cell() {
  local limit="${4:-$E2E_TIMEOUT}"
  _e2e_until "$limit" _e2e_cell_is "$1" "$2" "$3" ||
    e2e_fail "row $1 col $2 did not become '$3' within ${limit}s (it is '$(e2e_cell "$1" "$2")')"
}

e2e_expect_eq() {  # EXPECTED ACTUAL WHAT
  [ "$1" = "$2" ] || e2e_fail "$3: expected '$1', got '$2'"
}
# The shared Quit step, in two halves for a test that looks at the Quit
# window in between; e2e_quit_velt is both.
# e2e_quit_ask [KEY]: KEY (a tmux key name, q by default) at VELT's main
# bar opens the Quit window.
e2e_quit_ask() {
  e2e_keys "${1:-q}"
  e2e_wait_text "Terminate and return to DOS?"
}
# e2e_quit_yes [KEY]: KEY (y by default) answers the Quit window; VELT ends
# with status 0, its banner on row 1 and the cursor below it, and the
# terminal's modes as they were before it started.
e2e_quit_yes() {
  local status
  e2e_keys "${1:-y}"
  status=$(e2e_wait_exit)
  e2e_expect_eq 0 "$status" "velt exit status"
  e2e_expect_row 1 "<< Normal Termination - VELT v1.25"
  e2e_expect_eq "2 1" "$(e2e_cursor)" "cursor after the banner"
  e2e_expect_eq "$(e2e_stty_before)" "$(e2e_stty_after)" "terminal modes after Quit"
}
# e2e_quit_velt [OPEN-KEY [ANSWER-KEY]]: Quit from the main bar, answered yes.
e2e_quit_velt() {
  e2e_quit_ask "${1:-q}"
  e2e_quit_yes "${2:-y}"
}
# e2e_expect_row N TEXT: row N begins with TEXT.
e2e_expect_row() {
  case "$(e2e_row "$1")" in "$2"*) ;; *) e2e_fail "row $1 is '$(e2e_row "$1")', expected '$2...'" ;; esac
}
# e2e_expect_text ROW COL TEXT: TEXT stands at ROW, COL.
e2e_expect_text() {
  local line
  line=$(LC_ALL=C.UTF-8 e2e_row "$1")
  local LC_ALL=C.UTF-8
  e2e_expect_eq "$3" "${line:$(($2 - 1)):${#3}}" "text at row $1 col $2"
}
# e2e_expect_cell ROW COL "FG BG"
e2e_expect_cell() { e2e_expect_eq "$3" "$(e2e_cell "$1" "$2")" "colours at row $1 col $2"; }

# e2e_wait_exit [SECONDS]: waits for the command to end; prints its status.
e2e_wait_exit() {
  local limit="${1:-$E2E_TIMEOUT}"
  _e2e_until "$limit" test -f "$E2E_DIR/status" || e2e_fail "the command did not end within ${limit}s"
  _e2e_wait_title ended "$limit"
  cat "$E2E_DIR/status"
}

e2e_stty_before() { cat "$E2E_DIR/stty.before"; }
e2e_stty_after() { cat "$E2E_DIR/stty.after"; }
e2e_stderr() { cat "$E2E_DIR/stderr" 2>/dev/null; }
# e2e_pid COMMAND-NAME: the pid of a process of that name in the pane.
e2e_pid() {
  local pane
  pane=$(e2e_tmux display -p -t main '#{pane_pid}') || e2e_fail "no pane"
  pgrep -P "$pane" -x "$1" | head -1
}
