#!/usr/bin/env bash
# Runs a test program on a virtual X server with a window manager: the one tools/test.sh started
# (VENDARO_WM_DISPLAY), or one of its own for this run.
set -euo pipefail
export QT_QPA_PLATFORM=xcb VENDARO_TEST_DISPLAY=wm
if [ -n "${VENDARO_WM_DISPLAY:-}" ]; then DISPLAY="$VENDARO_WM_DISPLAY" exec "$@"; fi
source "$(dirname "${BASH_SOURCE[0]}")/x_servers.sh"
start_xvfb 1600x1000x24
trap 'kill "${wm_pid:-}" "$xvfb_pid" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
start_wm "$xvfb_display"
DISPLAY="$xvfb_display" "$@"
