#!/usr/bin/env bash
# Measures the game's CPU use under Xvfb in three states: idle on the main
# menu, standing idle in a hunt, and the shooting scene with the mouse moving.
# Prints each as a percentage of one core, from the game's utime + stime in
# /proc/<pid>/stat over the wall time. A tool to run by hand, not a test.
#
#   scripts/cpu-use.sh [BUILD_DIR]     (default: build)
#
# Needs python3 and the Debian packages xvfb, xdotool, x11-apps (xwd) and
# x11-utils. The game runs from a private program folder (links into the
# build) with its own settings folder, as in tests/e2e/play.sh.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$repo/build}" 2>/dev/null && pwd) || { echo "cpu-use: no folder $1" >&2; exit 2; }
[ -x "$build/thistlebrook" ] || { echo "cpu-use: no built game in $build" >&2; exit 2; }
seconds=${CPU_USE_SECONDS:-10}
shooting_seconds=${CPU_USE_SHOOTING_SECONDS:-3}
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)

work=$(mktemp -d "${TMPDIR:-/tmp}/thistlebrook-cpu.XXXXXX")
program_dir=$work/program
mkdir -p "$program_dir" "$work/config"
export E2E_PROGRAM_DIR=$program_dir E2E_BUILD_DIR=$build
xvfb_pid=
game_pid=

stop_process() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 50); do
    [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo Z)" = Z ] && break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

cleanup() {
  local status=$?
  trap - EXIT INT TERM
  stop_process "$game_pid"
  stop_process "$xvfb_pid"
  if [ "$status" -ne 0 ]; then
    echo "work folder kept: $work" >&2
  else
    rm -rf "$work"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "cpu-use: $*" >&2
  exit 1
}

screen() {
  "$python" "$repo/tests/e2e/screen.py" "$@" >/dev/null
}

click() {
  xdotool mousemove "$((scene_left + $1))" "$((scene_top + $2))" click 1
}

park() {
  xdotool mousemove 1 1
}

# The game's CPU time so far, in clock ticks: utime + stime.
cpu_ticks() {
  # The fields after the command name, which ends in ") ".
  local stat
  stat=$(<"/proc/$game_pid/stat")
  stat=${stat##*) }
  read -r -a fields <<<"$stat"
  echo $((fields[11] + fields[12]))
}

now_micro() {
  echo "${EPOCHREALTIME/./}"
}

# Percent of one core between two (ticks, microseconds) readings.
percent() {
  "$python" -c 'import os, sys
ticks, micro = int(sys.argv[1]), int(sys.argv[2])
print("%.1f" % (100 * ticks / os.sysconf("SC_CLK_TCK") / (micro / 1e6)))' "$1" "$2"
}

# Runs "$@" (a command that keeps busy or sleeps) and prints the game's CPU
# use meanwhile.
measure() {
  local ticks micro
  ticks=$(cpu_ticks)
  micro=$(now_micro)
  "$@"
  percent "$(($(cpu_ticks) - ticks))" "$(($(now_micro) - micro))"
}

# Small circles of the pointer round the shooting scene's no-pan point.
move_mouse() {
  local end=$(($(now_micro) + shooting_seconds * 1000000)) step=0
  local -a dx=(0 20 28 20 0 -20 -28 -20) dy=(-28 -20 0 20 28 20 0 -20)
  while [ "$(now_micro)" -lt "$end" ]; do
    xdotool mousemove "$((scene_left + 320 + dx[step % 8]))" \
      "$((scene_top + 345 + dy[step % 8]))"
    step=$((step + 1))
    sleep 0.03
  done
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
display_number=$(head -n 1 "$work/display")
export DISPLAY=":$display_number"
read -r width height < <(xdotool getdisplaygeometry)
read -r scene_left scene_top < <("$python" -c \
  "import sys; w, h = map(int, sys.argv[1:]); print(round(w / 2 - 320), round(h / 2 - 240))" \
  "$width" "$height")

for part in art audio field1.map field2.map field3.map thistlebrook; do
  ln -s "$build/$part" "$program_dir/$part"
done
THISTLEBROOK_PROGRAM_DIR=$program_dir XDG_CONFIG_HOME=$work/config \
  "$program_dir/thistlebrook" --seed 7 --dpi 96 >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
park

screen state menu --timeout 60 || fail "the main menu did not come up"
sleep 1
menu=$(measure sleep "$seconds")

click 551 71
park
screen state field --timeout 30 || fail "the hunt did not start"
sleep 1
hunt=$(measure sleep "$seconds")

# A flush: the map view, the coveys shown with C, a walk to the nearest; a
# covey that walks off meanwhile is looked for again.
shooting=
coveys_shown=0
for _ in 1 2 3; do
  screen state field --timeout 60 || fail "the field did not come back"
  click 519 444
  park
  screen state map --timeout 10 || continue
  if [ "$coveys_shown" = 0 ]; then
    xdotool key c
    coveys_shown=1
  fi
  read -r x y _ < <("$python" "$repo/tests/e2e/screen.py" rings --timeout 15 | awk '$3 > 0') ||
    fail "no covey on the map view"
  click "$x" "$y"
  park
  if screen state shooting --timeout 90; then
    shooting=$(measure move_mouse)
    screen state shooting --timeout 0 ||
      shooting="$shooting (the scene ended within the $shooting_seconds s)"
    break
  fi
done
[ -n "$shooting" ] || fail "no covey flushed"

echo "CPU use of $build/thistlebrook, percent of one core:"
echo "  main menu, idle ($seconds s):           $menu"
echo "  hunt, standing idle ($seconds s):       $hunt"
echo "  shooting scene, mouse moving ($shooting_seconds s): $shooting"
