#!/usr/bin/env bash
# End-to-end test: the game in a real X server (Xvfb) is closed from outside
# in the middle of a hunt, in each way a desktop can do it: its window
# destroyed by another client (xdotool windowclose), its X connection cut
# (xdotool windowkill, as xkill does, here while paused) and SIGTERM. Each
# time the game must end by itself with status 0 and kennel.dat must hold the
# hunt. Last, started with no display at all, it must say so in one line and
# exit with status 1.
#
#   tests/e2e/close.sh BUILD_DIR        e.g. build or build-sanitize
#
# Needs python3 and the Debian packages xvfb, xdotool, x11-apps (xwd) and
# x11-utils.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" 2>/dev/null && pwd) || { echo "FAIL: no folder $1" >&2; exit 2; }
for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 2; }
done
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)
slow=1
if grep -q __asan_init "$build/thistlebrook"; then slow=4; fi

work=$(mktemp -d "${TMPDIR:-/tmp}/thistlebrook-close.XXXXXX")
program_dir=$work/program
mkdir -p "$program_dir" "$work/config" "$work/shots"
export E2E_PROGRAM_DIR=$program_dir E2E_BUILD_DIR=$build E2E_SHOTS=$work/shots
for part in art audio field1.map field2.map field3.map thistlebrook; do
  ln -s "$build/$part" "$program_dir/$part"
done
{ cat "$repo/tests/lsan.supp"; echo "leak:libdbus-1.so"; } >"$work/lsan.supp"

xvfb_pid=
game_pid=
status_file=$work/status

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cleanup() {
  local status=$?
  set +e
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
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
scene_left=192
scene_top=144

start_game() {
  rm -f "$status_file" "$work/pid"
  ( THISTLEBROOK_PROGRAM_DIR=$program_dir XDG_CONFIG_HOME=$work/config \
      ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$work/lsan.supp \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$program_dir/thistlebrook" --seed 7 --dpi 96 >>"$work/game.out" 2>>"$work/game.err" &
    echo $! >"$work/pid"
    status=0
    wait $! || status=$?
    echo "$status" >"$status_file" ) &
  game_pid=$!
}

# Waits for the game to end by itself; prints its exit status.
ended_with() {
  for _ in $(seq "$((100 * slow))"); do
    [ -s "$status_file" ] && break
    sleep 0.2
  done
  [ -s "$status_file" ] || fail "the game did not end after $1"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
  cat "$status_file"
}

screen() {
  "$python" "$here/screen.py" "$@" >/dev/null
}

hunts_of_dog_two() {
  "$python" - "$program_dir/kennel.dat" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
print(struct.unpack_from("<i", data, 64 + 62 + 58)[0] if len(data) == 312 else -1)
PY
}

echo "first start: the main menu, closed by its window's destruction, makes the kennel"
start_game
screen picture "$program_dir/art/if00.bmp" --timeout "$((30 * slow))" ||
  fail "the main menu did not show"
xdotool windowclose "$(xdotool search --name '^TBK$' | head -n 1)"
[ "$(ended_with 'its window was destroyed')" = 0 ] || fail "exit status not 0"
[ -f "$program_dir/kennel.dat" ] || fail "no kennel.dat"
# Dog 2 and gun 3 chosen, as a player would in the kennel and gun screens.
"$python" - "$program_dir/kennel.dat" <<'PY'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
struct.pack_into("<hh", data, 54, 3, 2)
open(path, "wb").write(data)
PY

expected=0
for how in windowclose windowkill sigterm; do
  echo "a hunt in area 1, then $how"
  start_game
  screen picture "$program_dir/art/if00.bmp" --timeout "$((30 * slow))" ||
    fail "the main menu did not show"
  xdotool mousemove $((scene_left + 551)) $((scene_top + 71)) click 1 mousemove 1 1
  screen state field --timeout "$((30 * slow))" || fail "the hunting screen did not show"
  sleep 1
  window=$(xdotool search --name '^TBK$' | head -n 1)
  if [ "$how" = windowkill ]; then
    # Paused first: the "Paused" notice has opened a font that must still be
    # closed when the connection is gone.
    xdotool key --window "$window" p
    sleep "$slow"
  fi
  case $how in
    windowclose | windowkill) xdotool "$how" "$window" ;;
    sigterm) kill -TERM "$(cat "$work/pid")" ;;
  esac
  [ "$(ended_with "$how")" = 0 ] || fail "exit status not 0 after $how"
  expected=$((expected + 1))
  [ "$(hunts_of_dog_two)" = "$expected" ] ||
    fail "kennel.dat holds $(hunts_of_dog_two) hunts for dog 2 after $how, not $expected"
done
if grep -E -n 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$work/game.err" >&2; then
  fail "the sanitizers reported errors (above)"
fi

echo "no display: one line on stderr, status 1, the kennel untouched"
before=$(md5sum <"$program_dir/kennel.dat")
status=0
env -u DISPLAY -u WAYLAND_DISPLAY THISTLEBROOK_PROGRAM_DIR="$program_dir" \
  XDG_CONFIG_HOME="$work/config" "$program_dir/thistlebrook" >"$work/nodisplay.out" \
  2>"$work/nodisplay.err" || status=$?
[ "$status" = 1 ] || fail "with no display the game exited with status $status, not 1"
[ "$(grep -vc '^ALSA lib' "$work/nodisplay.err")" = 1 ] ||
  fail "with no display stderr held: $(cat "$work/nodisplay.err")"
grep -q "no display" "$work/nodisplay.err" || fail "the message does not say there is no display"
[ "$(md5sum <"$program_dir/kennel.dat")" = "$before" ] || fail "kennel.dat changed"
echo "PASS"
