#!/usr/bin/env bash
# The game installed as `make install` with DESTDIR would install it, the
# staged tree made read-only, and the installed program started from another
# folder: it finds its data beside itself in share/thistlebrook and keeps the
# player's kennel in the player's data folder, writing nothing into the
# installed tree. Then the same program copied into a folder of its own with
# its data (as the build folder or an unpacked copy) keeps the kennel beside
# itself, and a program with no data anywhere stops with the folders it tried.
#
# Usage: staged.sh BUILD_FOLDER
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/thistlebrook-install-XXXXXX")
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The dog a run chooses in the kennel: not the new kennel's dog 1, so the
# saved file shows the choice was stored.
dog=2
cat >"$work/choose.script" <<SCRIPT
at 2 key v
at 8 click 89 199
at 9 click 237 386
at 10 click 55 441
at 11 close
SCRIPT

# Runs a program headless with the script, from an empty folder of its own,
# with the player's folders given as NAME=VALUE arguments.
play() {
  local program=$1
  shift
  local here
  here=$(mktemp -d "$work/cwd-XXXXXX")
  (cd "$here" && env -u THISTLEBROOK_PROGRAM_DIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$@" \
    "$program" --headless --seed 7 --script "$work/choose.script" >/dev/null) ||
    fail "$program ended with status $?"
  [ -z "$(ls -A "$here")" ] || fail "the run wrote into the folder it was started from: $(ls -A "$here")"
}

# Whether FILE is a whole kennel holding the chosen dog.
expect_kennel() {
  local file=$1
  [ -f "$file" ] || fail "no kennel at $file"
  [ "$(stat -c %s "$file")" -eq 312 ] || fail "$file is not one kennel record"
  local chosen
  chosen=$(od -An -tu2 -j56 -N2 "$file" | tr -d ' ')
  [ "$chosen" = "$dog" ] || fail "$file holds dog $chosen, not dog $dog"
}

echo "== install into a staging folder"
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
share=$stage/usr/share
for file in games/thistlebrook share/thistlebrook/art/logo1.bmp share/thistlebrook/audio/db1.wav \
  share/thistlebrook/field1.map share/thistlebrook/field2.map share/thistlebrook/field3.map \
  share/man/man6/thistlebrook.6 share/applications/io.github.thistlebrook.Thistlebrook.desktop \
  share/metainfo/io.github.thistlebrook.Thistlebrook.metainfo.xml \
  share/icons/hicolor/scalable/apps/io.github.thistlebrook.Thistlebrook.svg; do
  [ -f "$stage/usr/$file" ] || fail "not installed: /usr/$file"
done
for size in 16 32 48 64 128 256; do
  [ -f "$share/icons/hicolor/${size}x${size}/apps/io.github.thistlebrook.Thistlebrook.png" ] ||
    fail "no ${size}px icon installed"
done
[ -x "$stage/usr/games/thistlebrook" ] || fail "the installed program cannot be run"

echo "== the installed program, its tree read-only, keeps the kennel in the player's data folder"
chmod -R a-w "$stage"
# Permissions do not stop root, so the tree is also compared before and after.
listing() { find "$stage" -printf '%P %s %T@\n' | sort; }
before=$(listing)
play "$stage/usr/games/thistlebrook" HOME="$work/home" XDG_DATA_HOME="$work/data" \
  XDG_CONFIG_HOME="$work/config"
expect_kennel "$work/data/thistlebrook/kennel.dat"
[ "$(stat -c %a "$work/data/thistlebrook")" = 700 ] || fail "the player's data folder is not private"
[ "$(listing)" = "$before" ] || fail "the run changed the installed tree"
[ ! -e "$work/home" ] || fail "the run wrote under HOME although XDG_DATA_HOME was set"

echo "== without XDG_DATA_HOME the kennel goes to ~/.local/share/thistlebrook"
play "$stage/usr/games/thistlebrook" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
expect_kennel "$work/home/.local/share/thistlebrook/kennel.dat"
[ "$(listing)" = "$before" ] || fail "the run changed the installed tree"

echo "== a program in a folder of its own with its data keeps the kennel beside itself"
copy=$work/copy
mkdir "$copy"
cp "$stage/usr/games/thistlebrook" "$copy/"
for entry in art audio field1.map field2.map field3.map; do
  ln -s "$share/thistlebrook/$entry" "$copy/$entry"
done
play "$copy/thistlebrook" HOME="$work/home2" XDG_DATA_HOME="$work/data2" \
  XDG_CONFIG_HOME="$work/config"
expect_kennel "$copy/kennel.dat"
[ ! -e "$work/data2" ] && [ ! -e "$work/home2" ] || fail "the run wrote into the player's folders"

echo "== with no data anywhere the program stops and names every folder it tried"
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")/share/thistlebrook
if [ -e "$configured/art/logo1.bmp" ]; then
  echo "the game is installed in $configured on this machine: that program finds its data there"
  echo "all install checks passed"
  exit 0
fi
mkdir -p "$work/bare/games"
cp "$stage/usr/games/thistlebrook" "$work/bare/games/"
status=0
output=$(cd "$work" && env -u THISTLEBROOK_PROGRAM_DIR SDL_VIDEODRIVER=dummy \
  SDL_AUDIODRIVER=dummy "$work/bare/games/thistlebrook" --headless 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "a program without data ended with status $status"
for folder in "$work/bare/games" "$work/bare/share/thistlebrook" "$configured"; do
  grep -qxF "  $folder" <<<"$output" || fail "the message does not name $folder: $output"
done
echo "all install checks passed"
