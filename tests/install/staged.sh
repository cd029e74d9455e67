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

source "$(dirname "$0")/runs.sh"

echo "== install into a staging folder"
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
expect_installed "$stage"
share=$stage/usr/share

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
