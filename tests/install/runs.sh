# What the install checks share: a run of an installed or copied program,
# headless from a folder of its own, that chooses a dog in the kennel and
# leaves, and the check of the kennel it saved. Sourced with $work set.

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


# Whether the tree under ROOT (a staged install or an unpacked package) holds
# the program, its data, the manual page, the menu entry, the icons and the
# AppStream description.
expect_installed() {
  local usr=$1/usr
  local file size
  for file in share/thistlebrook/art/logo1.bmp share/thistlebrook/audio/db1.wav \
    share/thistlebrook/field1.map share/thistlebrook/field2.map share/thistlebrook/field3.map \
    share/man/man6/thistlebrook.6 share/applications/io.github.thistlebrook.Thistlebrook.desktop \
    share/metainfo/io.github.thistlebrook.Thistlebrook.metainfo.xml \
    share/icons/hicolor/scalable/apps/io.github.thistlebrook.Thistlebrook.svg; do
    [ -f "$usr/$file" ] || fail "not installed: /usr/$file"
  done
  for size in 16 32 48 64 128 256; do
    [ -f "$usr/share/icons/hicolor/${size}x${size}/apps/io.github.thistlebrook.Thistlebrook.png" ] ||
      fail "no ${size}px icon installed"
  done
  [ -f "$usr/games/thistlebrook" ] && [ -x "$usr/games/thistlebrook" ] ||
    fail "no program to run in /usr/games"
}
