#!/usr/bin/env bash
# End-to-end test: the game's window as the desktop sees it, in a real X
# server (Xvfb), first bare and then under a window manager (openbox).
#
#   bare:     the window covers the display (borderless, at its bounds), is
#             in the task bar (no _NET_WM_STATE_SKIP_TASKBAR), has the X class
#             "thistlebrook" and a 64x64 icon. With --window it is 640x480
#             (the largest whole multiple of the scene that fits 1024x768);
#             resized to 1000x600 it shows the scene scaled to 800x600 between
#             black bars, a click on a scaled button opens its screen, and F11
#             puts it over the whole display and back.
#   openbox:  the covering window is in the desktop's full-screen state; with
#             --window the window is framed, and Alt+Enter puts it in the
#             full-screen state and back.
#
#   tests/e2e/window.sh BUILD_DIR        e.g. build or build-sanitize
#
# Needs python3 and the Debian packages xvfb, xdotool, x11-apps (xwd),
# x11-utils (xprop, xwininfo) and openbox.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" 2>/dev/null && pwd) || { echo "FAIL: no folder $1" >&2; exit 2; }
for tool in Xvfb xdotool xwd xprop xwininfo openbox; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 2; }
done
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)
slow=1
if grep -q __asan_init "$build/thistlebrook"; then slow=4; fi

work=$(mktemp -d "${TMPDIR:-/tmp}/thistlebrook-window.XXXXXX")
program_dir=$work/program
mkdir -p "$program_dir" "$work/config"
for part in art audio field1.map field2.map field3.map thistlebrook; do
  ln -s "$build/$part" "$program_dir/$part"
done
{ cat "$here/../lsan.supp"; echo "leak:libdbus-1.so"; } >"$work/lsan.supp"
settings=$work/config/thistlebrook/tbk.ini

xvfb_pid=
openbox_pid=
game_pid=

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cleanup() {
  local status=$?
  set +e
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  [ -n "$openbox_pid" ] && kill -TERM "$openbox_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  if [ "$status" -ne 0 ]; then
    echo "--- the game's error output:" >&2
    grep -v '^ALSA lib' "$work/game.err" 2>/dev/null | tail -n 20 >&2
    echo "work folder kept: $work" >&2
  else
    rm -rf "$work"
  fi
  exit "$status"
}
trap cleanup EXIT

# shellcheck source=xserver.sh
source "$here/xserver.sh"
start_xvfb "$work" || fail "no X server"

# Polls `check` (a command) until it succeeds or `seconds` (scaled) pass.
eventually() {
  local seconds=$1
  shift
  for _ in $(seq "$((5 * seconds * slow))"); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# Starts the game with the given options; sets `window` to its X window.
start_game() {
  THISTLEBROOK_PROGRAM_DIR=$program_dir XDG_CONFIG_HOME=$work/config \
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$work/lsan.supp \
    "$program_dir/thistlebrook" --seed 7 --dpi 96 "$@" >>"$work/game.out" 2>>"$work/game.err" &
  game_pid=$!
  window=
  found() { window=$(xdotool search --onlyvisible --name '^TBK$' 2>/dev/null | head -n 1); }
  eventually 20 found || fail "no window appeared for thistlebrook $*"
}

stop_game() {
  kill -TERM "$game_pid"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" = 0 ] || fail "the game ended with status $status on SIGTERM"
}

# "WIDTHxHEIGHT+X+Y" of the window's inside.
geometry() {
  xwininfo -id "$window" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { printf "%sx%s+%s+%s\n", w, h, x, y }'
}
geometry_is() { [ "$(geometry)" = "$1" ]; }

# Read whole before they are searched: grep -q stopping early would cut
# xprop off, which pipefail counts as a failure.
window_state() { xprop -id "$window" _NET_WM_STATE; }
in_full_screen() { [[ $(window_state) == *_NET_WM_STATE_FULLSCREEN* ]]; }
not_in_full_screen() { ! in_full_screen; }

check_desktop_hints() {
  local class icon
  class=$(xprop -id "$window" WM_CLASS)
  [ "$class" = 'WM_CLASS(STRING) = "thistlebrook", "thistlebrook"' ] || fail "WM_CLASS is $class"
  icon=$(xprop -id "$window" _NET_WM_ICON)
  [[ $icon == *"Icon (64 x 64)"* ]] || fail "no 64x64 _NET_WM_ICON: ${icon:0:200}"
  [[ $(window_state) != *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
    fail "the window keeps out of the task bar: $(window_state)"
}

# Whether the window shows art/PICTURE.bmp scaled by SCALE from (LEFT, TOP)
# of the window, with black bars beside it. Prints the mean difference on
# failure. Arguments: PICTURE SCALE LEFT TOP.
shows_scaled() {
  "$python" - "$here" "$program_dir/art/$1.bmp" "$(geometry)" "${@:2}" <<'PY'
import re, sys
sys.path.insert(0, sys.argv[1])
import screen
expected = screen.read_bmp(sys.argv[2])
width, height, x, y = map(int, re.match(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)", sys.argv[3]).groups())
scale, left, top = float(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6])
shot = screen.grab_screen().crop(x, y, width, height)
rows = []
for row in range(screen.SCENE_HEIGHT):
    line = shot.rows[top + int((row + 0.5) * scale)]
    rows.append(b"".join(line[3 * (left + int((col + 0.5) * scale)):][:3]
                         for col in range(screen.SCENE_WIDTH)))
scene = screen.Picture(screen.SCENE_WIDTH, screen.SCENE_HEIGHT, rows)
difference = screen.mean_difference(scene, expected)
bars = [shot.pixel(px, py) for px in (0, left - 1, width - 1) for py in (0, height // 2)
        if px < left or px >= width - left]
if difference > 6 or any(pixel != b"\0\0\0" for pixel in bars):
    print(f"difference {difference:.1f}, bars {bars}", file=sys.stderr)
    sys.exit(1)
PY
}

echo "bare X: the covering window"
start_game
check_desktop_hints
eventually 5 geometry_is 1024x768+0+0 || fail "the window is $(geometry), not the display"
stop_game

echo "bare X: --window, resized, clicked and switched to full screen"
start_game --window
check_desktop_hints
eventually 5 geometry_is 640x480+192+144 || fail "the window is $(geometry), not 640x480"
# Moved so that all of it stays on the 1024x768 screen.
xdotool windowmove "$window" 12 84 windowsize "$window" 1000 600
eventually 5 geometry_is 1000x600+12+84 || fail "the window was not resized: $(geometry)"
# The intro takes six seconds; then the menu shows scaled by 1.25 from x 100.
quietly_shows() { shows_scaled "$@" 2>/dev/null; }
eventually 20 quietly_shows if00 1.25 100 0 || shows_scaled if00 1.25 100 0 ||
  fail "the scaled menu did not show"
# The kennel button (28,154 123x91 in scene pixels) clicked at its middle
# (89,199), where the window shows it: 100 + 89 x 1.25, 199 x 1.25. The
# kennel shows the first dog's page with its skill bars over it.
xdotool mousemove $((12 + 100 + 111)) $((84 + 249)) click 1
eventually 5 quietly_shows ifd01 1.25 100 0 || shows_scaled ifd01 1.25 100 0 ||
  fail "the click on the scaled kennel button did not open the kennel"
xdotool key F11
eventually 5 geometry_is 1024x768+0+0 || fail "F11 did not cover the display: $(geometry)"
grep -x 'FullScreen=1' "$settings" >/dev/null || fail "tbk.ini does not keep full screen"
xdotool key F11
eventually 5 geometry_is 1000x600+12+84 || fail "F11 did not give the window back: $(geometry)"
grep -x 'FullScreen=0' "$settings" >/dev/null || fail "tbk.ini still keeps full screen"
stop_game

echo "openbox: the desktop's full-screen state"
wm_running() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]; }
# Started again if it gives up at once: on a loaded machine the server may
# still be busy with the game that just left when openbox first connects.
for _ in 1 2 3; do
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  eventually 10 wm_running && break
  kill -0 "$openbox_pid" 2>/dev/null && break
  openbox_pid=
done
wm_running || fail "openbox did not start: $(tail -n 3 "$work/openbox.log")"
start_game
check_desktop_hints
eventually 5 in_full_screen || fail "the window is not in full screen: $(window_state)"
eventually 5 geometry_is 1024x768+0+0 || fail "the window is $(geometry), not the display"
stop_game

echo "openbox: --window framed, Alt+Enter to full screen and back"
start_game --window
check_desktop_hints
not_in_full_screen || fail "the window started in full screen"
frame=$(xprop -id "$window" _NET_FRAME_EXTENTS)
[[ $frame =~ CARDINAL\)\ =\ .*[1-9] ]] || fail "the window has no frame: $frame"
xdotool windowactivate --sync "$window" key alt+Return
eventually 5 in_full_screen || fail "Alt+Enter did not reach full screen: $(window_state)"
eventually 5 geometry_is 1024x768+0+0 || fail "in full screen the window is $(geometry)"
xdotool key alt+Return
eventually 5 not_in_full_screen || fail "Alt+Enter did not leave full screen: $(window_state)"
stop_game

if grep -E -n 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$work/game.err" >&2; then
  fail "the sanitizers reported errors (above)"
fi
echo "PASS"
