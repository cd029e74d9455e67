#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang, AddressSanitizer and UBSan,
# then runs each for a while on a working copy of its seed corpus. Prints the
# executions done per target and any crash; exits non-zero on a crash.
#
# usage: scripts/fuzz.sh [--build DIR] [--content DIR] [--targets "kennel map ..."] [SECONDS]
#   SECONDS    run time per target (default: $FUZZ_SECONDS, else 45)
#   --build    build folder (default build-fuzz, relative to the repository)
#   --content  the normal build folder (made by `make build`) whose built-in
#              pictures, maps and art the fuzz build takes (default build)
#   --targets  which of kennel, map, settings, picture, journal to run (default all)
# Environment: JOBS (parallel build jobs, default 2).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="build-fuzz"
content=""
targets="kennel map settings picture journal"
seconds="${FUZZ_SECONDS:-45}"
jobs="${JOBS:-2}"

while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --content) content="$2"; shift 2 ;;
    --targets) targets="$2"; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) seconds="$1"; shift ;;
  esac
done

case "$seconds" in
  ''|*[!0-9]*) echo "fuzz.sh: seconds must be a whole number, not '$seconds'" >&2; exit 2 ;;
esac
case "$build" in
  /*) ;;
  *) build="$root/$build" ;;
esac

configure=(-S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHISTLEBROOK_FUZZ=ON)
if [ -n "$content" ]; then
  configure+=("-DTHISTLEBROOK_CONTENT_FROM=$(cd "$content" && pwd)")
fi
CC=clang CXX=clang++ cmake "${configure[@]}" >/dev/null
build_targets=(fuzz_seeds)
for target in $targets; do build_targets+=("fuzz_$target"); done
cmake --build "$build" -j "$jobs" --target "${build_targets[@]}"

# The targets write their files into a private folder below TMPDIR; a memory
# file system keeps the game's fsync calls from slowing every run.
scratch="${TMPDIR:-/tmp}"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch=/dev/shm; fi
work="$(mktemp -d "$scratch/thistlebrook-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT

findings="$build/fuzz/findings"
mkdir -p "$findings"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The final stats line `stat::<name>: <value>` from a libFuzzer log.
stat() {
  sed -n "s/^stat::$1: *//p" "$2" | tail -n 1
}

crashed=0
for target in $targets; do
  corpus="$work/$target/corpus"
  mkdir -p "$corpus" "$work/$target/tmp" "$findings/$target"
  cp -R "$build/fuzz/seeds/$target/." "$corpus/"
  log="$findings/$target/fuzz.log"
  status=0
  TMPDIR="$work/$target/tmp" "$build/fuzz/fuzz_$target" \
    -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/$target/" "$corpus" >"$log" 2>&1 || status=$?
  runs="$(stat number_of_executed_units "$log")"
  rate="$(stat average_exec_per_sec "$log")"
  if [ "$status" -eq 0 ]; then
    result="no crash"
  else
    crashed=1
    found="$(grep -o "Test unit written to .*" "$log" | tail -n 1 | sed 's/Test unit written to //')"
    result="CRASH (exit $status): ${found:-see log}"
  fi
  printf '%-9s %10s executions in %ss (%s/s), %s; log %s\n' \
    "$target" "${runs:-?}" "$seconds" "${rate:-?}" "$result" "$log"
done

exit "$crashed"
