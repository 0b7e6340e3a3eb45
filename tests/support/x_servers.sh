# Virtual X servers for the tests, sourced by tools/test.sh and tests/support/wm_session.sh.
# start_xvfb SIZE: starts Xvfb on a free display; sets xvfb_display (":N") and xvfb_pid.
start_xvfb() {
  local fifo; fifo="$(mktemp -u)"; mkfifo "$fifo"
  # -displayfd picks a free display and writes its number once the server accepts connections.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local n
  if ! read -r -t 30 n <"$fifo"; then rm -f "$fifo"; echo "Xvfb did not start" >&2; return 1; fi
  rm -f "$fifo"
  xvfb_display=":$n"
}

# start_wm DISPLAY: starts openbox on DISPLAY and waits until it manages windows; sets wm_pid.
start_wm() {
  local home; home="$(mktemp -d)"
  # A configuration of its own, so that nothing of the user's desktop takes part.
  DISPLAY="$1" HOME="$home" XDG_CONFIG_HOME="$home" openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  local k
  for k in $(seq 100); do
    if DISPLAY="$1" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then return 0; fi
    sleep 0.1
  done
  echo "openbox did not start on $1" >&2; return 1
}
