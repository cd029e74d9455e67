#!/usr/bin/env bash
# End-to-end test: plays the built game in a real X server (Xvfb) with real X
# input (xdotool), the way a player would, and checks what it shows and what
# it saves.
#
#   tests/e2e/play.sh BUILD_DIR        e.g. build or build-sanitize
#
# The game runs from a private program folder (links to the build's program,
# art, sounds and maps) with its own settings folder, so the build folder is
# never written. The run goes from the intro (with the version box, answered
# from the keyboard) to the main menu, the kennel, the gun screen and the
# options, then hunts once in each of the three areas: a walk on the field,
# the dog sent out and called back, the map view with the coveys shown, a walk
# to the nearest covey until it flushes, the shooting scene, the game bag, the
# map view again, and the panel's Exit. It leaves by the main menu's Exit and
# checks the exit status, the sanitizers' reports and kennel.dat. A second,
# short run at 120 dpi answers the two large-font questions of start-up, one
# with a click and one with Y, sees the intro in full-screen mode and is asked
# to close.
#
# The X server offers only its built-in fonts, as a desktop without X core
# fonts does: the game's message boxes are its own drawing, found on the
# screen by their pixels. Screenshots are taken with xwd and read by
# tests/e2e/screen.py; kennel.dat is read by tests/e2e/kennel.py. Needs
# python3 and the Debian packages xvfb, xdotool, x11-apps (xwd) and x11-utils
# (xwininfo).
#
# Environment: E2E_TIMEOUT (seconds for the whole run; default 300, four
# times that for a sanitizer build), E2E_SEED (default 7), E2E_KEEP=1 keeps
# the work folder (it is always kept when the run fails).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
# shellcheck source=xserver.sh
source "$here/xserver.sh"

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" 2>/dev/null && pwd) || { echo "FAIL: no folder $1" >&2; exit 2; }
program_parts=(art audio field1.map field2.map field3.map thistlebrook stored/panel.bmp
  stored/alpha.bmp)
for part in "${program_parts[@]}"; do
  [ -e "$build/$part" ] || { echo "FAIL: $build is no built game folder: no $part" >&2; exit 2; }
done
for tool in Xvfb xdotool xwd xwininfo; do
  command -v "$tool" >/dev/null ||
    { echo "FAIL: $tool is missing (Debian: xvfb xdotool x11-apps x11-utils)" >&2; exit 2; }
done
# The distribution's interpreter starts fastest; any python3 will do.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)

# A sanitizer build runs several times slower: every wait stretches.
slow=1
if grep -q __asan_init "$build/thistlebrook"; then slow=4; fi
run_timeout=${E2E_TIMEOUT:-$((300 * slow))}
seed=${E2E_SEED:-7}

# Choices made in the run, checked in kennel.dat at the end. Neither is the
# new kennel's (dog 1, gun 1), so the file shows they were stored. Dog 2
# holds its point and never flushes a covey by itself; gun 3 has 3 shells.
dog=2
gun=3
shells=3
sensitivity=12  # the default 10, then ',' three times and '.' once

work=$(mktemp -d "${TMPDIR:-/tmp}/thistlebrook-e2e.XXXXXX")
# Each run of the game has its own program and settings folders.
program_dir=$work/play/program
mkdir -p "$work/shots"
export E2E_PROGRAM_DIR=$program_dir E2E_BUILD_DIR=$build E2E_SHOTS=$work/shots

xvfb_pid=
game_pid=
game_run=$work/play
watchdog_pid=
exec 7>&1 8>&2
started=${EPOCHREALTIME/./}

# Microseconds since the start, shown as seconds with one decimal.
elapsed() {
  local micro=$((${EPOCHREALTIME/./} - started))
  printf '%d.%d' "$((micro / 1000000))" "$((micro / 100000 % 10))"
}

step() {
  printf '[%6s s] %s\n' "$(elapsed)" "$*"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Stops one process this script started: politely, then for certain.
stop_process() {
  local pid=$1
  [ -n "$pid" ] || return 0
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      exited "$pid" && break
      sleep 0.1
    done
    exited "$pid" || kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

# A child that has ended stays a zombie until waited for; either counts.
exited() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 0
  [ "$state" = Z ]
}

cleanup() {
  local status=$?
  set +e
  trap - EXIT INT TERM HUP
  # A signal's trap may run inside a command whose output goes to /dev/null.
  exec 1>&7 2>&8
  if [ -n "$watchdog_pid" ]; then
    kill -TERM "$watchdog_pid" 2>/dev/null
    wait "$watchdog_pid" 2>/dev/null
  fi
  stop_process "$game_pid"
  stop_process "$xvfb_pid"
  if [ -e "$work/timed-out" ]; then
    echo "FAIL: the whole run took longer than $run_timeout s" >&2
    status=1
  fi
  if [ "$status" -ne 0 ] || [ -n "${E2E_KEEP:-}" ]; then
    local errors
    errors=$(grep -v '^ALSA lib' "$game_run/game.err" 2>/dev/null | tail -n 40)
    if [ "$status" -ne 0 ] && [ -n "$errors" ]; then
      echo "--- the game's error output (without the sound library's lines):" >&2
      echo "$errors" >&2
    fi
    echo "work folder kept: $work (screenshots of failed waits in shots/)" >&2
  else
    rm -rf "$work"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Ends the run when it takes too long: the game and the X server go, so the
# next wait fails at once, and the script itself is told to stop. The wait
# is the shell's own read on a pipe that never speaks, so stopping the
# watchdog leaves no sleeping child behind.
watchdog() {
  exec 9<>"$work/watchdog.fifo"
  read -r -t "$run_timeout" -u 9 _ || true
  touch "$work/timed-out"
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  kill -TERM "$xvfb_pid" 2>/dev/null || true
  kill -TERM $$ 2>/dev/null || true
}

# Seconds scaled for the build's speed.
t() {
  echo $(($1 * slow))
}

screen() {
  "$python" "$here/screen.py" "$@"
}

# Scene pixels to screen pixels, as the game centres its 640x480 scene.
click() {
  xdotool mousemove "$((scene_left + $1))" "$((scene_top + $2))" click 1
}

# The pointer goes to the screen's corner, off the scene, so that no
# highlight or tooltip shows in a screenshot.
park() {
  xdotool mousemove 1 1
}

expect_picture() {
  local name=$1 seconds=$2
  shift 2
  screen picture "$program_dir/art/$name" --timeout "$(t "$seconds")" "$@" >/dev/null ||
    fail "expected the picture art/$name on the screen"
}

expect_state() {
  local seconds=$1
  shift
  screen state "$@" --timeout "$(t "$seconds")" >/dev/null ||
    fail "expected the $1 screen"
}

# Prints the id of the top-level window with this exact name, if there is one.
window_named() {
  xwininfo -root -children | awk -v name="\"$1\":" '$2 == name { print $1; exit }'
}

# Waits for the game's message box and checks its buttons and icon; sets
# box_buttons to the buttons' centres in screen pixels ("X,Y" each).
expect_box() {
  local buttons=$1 icon=$2 seconds=$3 what=$4 found count shown
  shift 4
  found=$(screen box --timeout "$(t "$seconds")" "$@") || fail "no message box: $what"
  read -r count shown box_buttons <<<"$found"
  [ "$count" = "$buttons" ] && [ "$shown" = "$icon" ] ||
    fail "$what: expected $buttons buttons and icon $icon, saw '$found'"
  # The box is drawn in the game's own window; no other window opens.
  [ -z "$(window_named Thistlebrook)" ] || fail "$what: a window of its own opened"
}

expect_no_box() {
  screen no-box --timeout "$(t 5)" || fail "the message box stayed after $1"
}

start_x_server() {
  step "starting Xvfb"
  start_xvfb "$work" || fail "no X server"
  local width height
  read -r width height < <(xdotool getdisplaygeometry)
  # The game centres its scene, rounding half to even like Python's round().
  read -r scene_left scene_top < <("$python" -c \
    "import sys; w, h = map(int, sys.argv[1:]); print(round(w / 2 - 320), round(h / 2 - 240))" \
    "$width" "$height")
  step "X display $DISPLAY, screen ${width}x$height, scene at ($scene_left, $scene_top)"
}

# Starts the game from a private program folder under $work/RUN with its own
# settings folder, taking the desktop's font scale as DPI.
start_game() {
  local run=$work/$1 dpi=$2 part
  game_run=$run
  mkdir -p "$run/program" "$run/config"
  # Screenshots go to the run's own pictures folder.
  echo "XDG_PICTURES_DIR=\"$run/pictures\"" >"$run/config/user-dirs.dirs"
  for part in art audio field1.map field2.map field3.map thistlebrook; do
    ln -s "$build/$part" "$run/program/$part"
  done
  # SDL 2.26 on X11 opens D-Bus and leaves 1 KiB inside libdbus at exit,
  # which LeakSanitizer reports; the game's own leaks are still reported.
  { cat "$repo/tests/lsan.supp"; echo "leak:libdbus-1.so"; } >"$work/lsan.supp"
  step "starting $build/thistlebrook --seed $seed --dpi $dpi (waits scaled by $slow)"
  THISTLEBROOK_PROGRAM_DIR=$run/program XDG_CONFIG_HOME=$run/config \
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$work/lsan.supp \
    "$run/program/thistlebrook" --seed "$seed" --dpi "$dpi" >"$run/game.out" 2>"$run/game.err" &
  game_pid=$!
}

play_intro() {
  park
  step "intro: the first logo shows; V asks for the version box"
  expect_picture logo1.bmp 30
  xdotool key v
  expect_box 1 none 10 "the version box after V"
  step "the version box is up over the logo, with OK at $box_buttons; Return answers it"
  xdotool key Return
  expect_no_box Return
  step "the intro ends on the main menu, which shows art/if00.bmp"
  expect_picture if00.bmp 30
}

visit_kennel() {
  # The skill bars and the two counters lie over the kennel picture.
  local skills=(--exclude "485,90,100,50" --exclude "389,180,29,16" --exclude "510,180,29,16")
  step "kennel: opens on dog 1; dog $dog is chosen; back to the menu"
  click 89 199
  park
  expect_picture ifd01.bmp 10 "${skills[@]}"
  click 237 386
  park
  expect_picture "ifd0$dog.bmp" 10 "${skills[@]}"
  click 55 441
  park
  expect_picture if00.bmp 10
}

visit_guns() {
  step "gun screen: opens on gun 1; gun $gun is chosen; back to the menu"
  click 89 71
  park
  expect_picture ifg01.bmp 10
  click 437 207
  park
  expect_picture "ifg0$gun.bmp" 10
  click 52 444
  park
  expect_picture if00.bmp 10
}

visit_options() {
  local full_screen=180,120,30,30 invert_y=180,180,30,30
  step "options: both check boxes cleared; invert-Y is ticked; back to the menu"
  click 262 442
  park
  expect_picture if05.bmp 10 --exclude "$full_screen" --exclude "$invert_y"
  screen checkbox "$full_screen" cleared --timeout 0 || fail "the full-screen box is not cleared"
  screen checkbox "$invert_y" cleared --timeout 0 || fail "the invert-Y box is not cleared"
  click 195 195
  park
  screen checkbox "$invert_y" ticked --timeout "$(t 5)" ||
    fail "the invert-Y box did not tick when clicked"
  screen checkbox "$full_screen" cleared --timeout 0 || fail "the full-screen box changed"
  click 52 444
  park
  expect_picture if00.bmp 10
}

# A walk of two tiles on the field: the ground then shows scrolled by two
# tiles. A tile that cannot be walked to is refused, so the directions are
# tried in turn.
walk_on_field() {
  local direction dx dy status
  for direction in "2 0" "-2 0" "0 2" "0 -2" "2 2" "-2 -2" "2 -2" "-2 2"; do
    read -r dx dy <<<"$direction"
    screen save "$work/before-walk.xwd"
    click "$((240 + 32 * dx))" "$((240 + 32 * dy))"
    park
    status=0
    screen shift "$work/before-walk.xwd" "$dx" "$dy" --timeout "$(t 8)" >/dev/null 2>&1 ||
      status=$?
    case $status in
      0)
        step "  the hunter walked $dx,$dy tiles: the field scrolled with him"
        return 0
        ;;
      3)
        # Passing beside a covey flushes it: the walk ends in the shooting scene.
        step "  a covey flushed during the walk"
        shoot
        return 0
        ;;
    esac
    step "  no walk towards $dx,$dy tiles; trying another direction"
  done
  fail "the hunter walked in none of eight directions"
}

# Sends the dog out with the Hunt paw and calls it back with the Come paw; the
# status box shows what the dog does.
work_the_dog() {
  local status
  click 588 98
  park
  status=$(screen dog "$dog" hunting pointing --timeout "$(t 10)") ||
    fail "the dog did not go hunting after the Hunt paw"
  step "  Hunt paw: the dog is $status"
  [ "$status" = pointing ] && pointed=1
  sleep 0.5
  click 529 131
  park
  status=$(screen dog "$dog" called coming sitting --timeout "$(t 10)") ||
    fail "the dog did not obey the Come paw"
  step "  Come paw: the dog is $status"
  status=$(screen dog "$dog" sitting pointing --timeout "$(t 40)") ||
    fail "the called dog did not come in"
  [ "$status" = pointing ] && pointed=1
  step "  the dog is in and $status"
}

open_map_view() {
  local attempt state
  # The view button does nothing while the hunter walks.
  for attempt in 1 2 3 4 5; do
    state=$(screen state field map --timeout "$(t 30)") ||
      fail "expected the field or the map view"
    [ "$state" = map ] && return 0
    click 519 444
    park
    screen state map --timeout "$(t 5)" >/dev/null 2>&1 && return 0
  done
  fail "the Map View button did not open the map view"
}

# Opens the map view, shows the coveys with C, clicks the nearest covey's
# ring and waits until the hunter, walking there, flushes it. A covey may
# walk off while the hunter comes; then the map is asked again.
walk_to_covey() {
  local attempt rings x y distance
  for attempt in 1 2 3 4; do
    open_map_view
    if [ "$coveys_shown" = 0 ]; then
      xdotool key c
      coveys_shown=1
    fi
    rings=$(screen rings --timeout "$(t 15)") || fail "the coveys did not show on the map view"
    x='' y='' distance=''
    read -r x y distance < <(awk '$3 > 0' <<<"$rings") || true
    [ -n "$x" ] || fail "no covey away from the hunter on the map: $rings"
    step "  map view: $(wc -l <<<"$rings") coveys shown; the nearest is $distance tiles off," \
      "at ($x, $y)"
    click "$x" "$y"
    park
    if screen state shooting --timeout "$(t $((20 + 2 * distance)))" >/dev/null 2>&1; then
      step "  the covey flushed: the shooting scene is up"
      return 0
    fi
    step "  no flush after the walk (attempt $attempt); asking the map again"
  done
  fail "no covey flushed after four walks to the nearest one"
}

# Fires the gun's shells while the scene lasts; it ends 2 s after the last
# one (or when every bird is down or away), then the bag shows for 3 s. The
# field therefore comes back at least 3 s after the last shot. That lower
# bound is what is checked: on a loaded machine the screen is seen late, which
# only lengthens the time measured, where a check that the bag stays for a
# while after it was first seen would fail whenever it was seen late.
shoot() {
  local shot last_shot
  last_shot=$(date +%s.%N)
  for shot in $(seq "$shells"); do
    if ! screen state shooting --timeout 0 >/dev/null 2>&1; then
      step "  the scene ended before shot $shot: every bird was down or away"
      break
    fi
    xdotool mousemove "$((scene_left + 320))" "$((scene_top + 345))" click 1
    last_shot=$(date +%s.%N)
    sleep 0.3
  done
  park
  step "  fired; waiting for the game bag"
  expect_state 20 bag
  expect_state 20 field
  awk -v from="$last_shot" -v to="$(date +%s.%N)" 'BEGIN { exit !(to - from >= 2.8) }' ||
    fail "the field came back less than 3 s after the last shot: the game bag did not stay up"
  step "  the bag showed and the field came back"
}

hunt() {
  local area=$1 hotspot_y=$2
  step "hunt in area $area"
  click 551 "$hotspot_y"
  park
  expect_state 30 field
  step "  the hunting screen is up"
  pointed=0
  walk_on_field
  if [ "$area" = 1 ]; then
    step "  keys: ',' three times and '.' once set the aiming speed to $sensitivity"
    xdotool key comma comma comma period
  fi
  work_the_dog
  if [ "$area" = 1 ]; then desktop_keys; fi
  walk_to_covey
  shoot
  step "  Game Bag button opens the bag; a second click closes it"
  click 526 375
  park
  expect_state 10 bag
  click 526 375
  park
  expect_state 10 field
  step "  map view opens with the coveys; C hides them; the view button closes it"
  open_map_view
  screen rings --timeout "$(t 10)" >/dev/null || fail "the coveys did not show on the map view"
  xdotool key c
  coveys_shown=0
  screen no-rings --timeout "$(t 10)" || fail "C did not hide the coveys"
  click 519 444
  park
  expect_state 10 field
  step "  Exit leaves the hunt for the main menu"
  click 599 460
  park
  expect_picture if00.bmp 15
  hunts_pointed=$((hunts_pointed + pointed))
}

# The desktop's keys in the field: P pauses under a notice until a click, M
# mutes and unmutes with a notice, F12 saves the scene as a PNG in the
# pictures folder, Alt+Enter scales the scene to fill the screen and back.
desktop_keys() {
  local notice=200,8,240,40
  step "  P shows the Paused notice and the field stands still; a click goes on"
  screen key-changes p "$notice" --timeout "$(t 5)" || fail "P showed no notice"
  screen still 1 || fail "the field moved while the game was paused"
  click 320 300
  park
  expect_state 10 field
  step "  M shows that the sound is off; M again turns it back on"
  sleep "$(t 2)"
  screen key-changes m "$notice" --timeout "$(t 5)" || fail "M showed no notice"
  xdotool key m
  step "  F12 saves the scene as a 640x480 PNG in the pictures folder"
  xdotool key F12
  local shot="" waited=0
  while [ -z "$shot" ] && [ "$waited" -lt 50 ]; do
    shot=$(find "$game_run/pictures/Thistlebrook" -name '*.png' 2>/dev/null | head -1)
    sleep 0.1
    waited=$((waited + 1))
  done
  [ -n "$shot" ] || fail "F12 saved no PNG in the pictures folder"
  [ "$(screen png-size "$shot")" = 640x480 ] || fail "the screenshot $shot is not 640x480"
  step "  Alt+Enter scales the scene to fill the screen; Alt+Enter gives it back"
  xdotool key alt+Return
  poll_scaled 1 || fail "Alt+Enter did not scale the scene up"
  xdotool key alt+Return
  poll_scaled 0 || fail "Alt+Enter did not give the scene back its own size"
  park
  expect_state 10 field
}

# Whether the screen's left edge beside the scene is drawn (1: the scene
# fills the screen) or black (0), waiting up to 10 s for it.
poll_scaled() {
  local want=$1
  PYTHONPATH=$here "$python" - "$want" "$(t 10)" <<'PYTHON'
import sys, time
import screen
want, timeout = sys.argv[1] == "1", float(sys.argv[2])
deadline = time.monotonic() + timeout
while True:
    whole = screen.grab_screen()
    drawn = any(whole.pixel(x, whole.height // 2) != b"\x00\x00\x00" for x in range(0, 40, 4))
    if drawn == want:
        sys.exit(0)
    if time.monotonic() >= deadline:
        sys.exit(1)
    time.sleep(0.2)
PYTHON
}

# Waits until the game ends by itself and checks that it ended well.
expect_exit() {
  local status
  for _ in $(seq "$((150 * slow))"); do
    exited "$game_pid" && break
    sleep 0.2
  done
  exited "$game_pid" || fail "the game did not end after $1"
  status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" = 0 ] || fail "the game exited with status $status after $1"
  step "the game exited with status 0"
}

leave_game() {
  step "main menu Exit: the game ends by itself"
  click 52 444
  expect_exit "the main menu's Exit"
}

check_sanitizers() {
  if grep -E -n 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$game_run/game.err" >&2
  then
    fail "the sanitizers reported errors (above)"
  fi
}

# The first run's keys left full screen off and the sound on at full volume;
# the large-font run touches no setting.
check_reports() {
  local expected=${1:-}
  check_sanitizers
  if [ -z "$expected" ]; then
    [ ! -e "$game_run/config/thistlebrook/tbk.ini" ] ||
      fail "the settings file was written, though no setting was touched"
    return
  fi
  local written
  written=$(LC_ALL=C sort "$game_run/config/thistlebrook/tbk.ini" 2>/dev/null | tr '\n' ' ')
  [ "$written" = "$expected" ] || fail "the settings file holds '$written', not '$expected'"
}

check_kennel() {
  step "kennel.dat: dog $dog, gun $gun, invert-Y, aiming speed, 3 hunts for dog $dog"
  [ -f "$program_dir/kennel.dat" ] || fail "no kennel.dat in the program folder"
  "$python" "$here/kennel.py" "$program_dir/kennel.dat" --dog "$dog" --gun "$gun" --hunts 3 \
    --invert-y -1 --sensitivity "$sensitivity" --area 3 --min-coveys-found "$hunts_pointed" ||
    fail "kennel.dat is not as the play left it"
}

# Large fonts: start-up asks twice (across and down) to play in full-screen
# mode, first over the black window, then with the scene already scaled.
# The first question is answered with a click on Yes, the second with Y; the
# intro then shows scaled up, and the game is asked to close.
play_large_fonts() {
  start_game large-fonts 120
  park
  expect_box 2 stop 30 "the first large-font question"
  local yes=${box_buttons%% *}
  step "the first large-font question is up with a stop icon; a click on Yes at $yes"
  xdotool mousemove "${yes%,*}" "${yes#*,}" click 1
  park
  expect_box 2 stop 10 "the second large-font question" --moved-from "$yes"
  step "the second question is up, scaled with the scene (Yes at ${box_buttons%% *}); Y answers it"
  xdotool key y
  expect_no_box Y
  screen picture "$game_run/program/art/logo1.bmp" --scaled --timeout "$(t 10)" >/dev/null ||
    fail "expected the intro's first logo in full-screen mode"
  step "the intro shows in full-screen mode; the game is asked to close"
  kill -TERM "$game_pid"
  expect_exit "a request to close"
  check_sanitizers
}

main() {
  start_x_server
  start_game play 96
  mkfifo "$work/watchdog.fifo"
  watchdog &
  watchdog_pid=$!
  play_intro
  visit_kennel
  visit_guns
  visit_options
  coveys_shown=0
  hunts_pointed=0
  hunt 1 71
  hunt 2 199
  hunt 3 327
  leave_game
  check_reports "FullScreen=0 Muted=0 Volume=100 [Settings] "
  check_kennel
  play_large_fonts
  step "PASS: played through in $(elapsed) s"
}

main
