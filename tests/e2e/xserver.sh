# shellcheck shell=bash
# Sourced by the end-to-end scripts: starts a private Xvfb on a free display.
#
#   start_xvfb WORK_FOLDER     sets xvfb_pid and exports DISPLAY; on failure
#                              prints why and returns 1
#
# The server has a 1024x768 screen and only its built-in fonts (the game must
# need no X core fonts) and listens on no TCP port. It never resets: by
# default an X server resets when its last client leaves, and a client that
# connects meanwhile (the window manager started right after the game ended)
# is refused while the reset runs, which on a loaded machine takes a while.

start_xvfb() {
  local work=$1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -fp built-ins -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$work/display" ]; then
    echo "Xvfb gave no display number: $(tail -n 5 "$work/xvfb.log")" >&2
    return 1
  fi
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
}
