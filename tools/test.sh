#!/usr/bin/env bash
# Checks the layering of src/, builds and runs every test, headless, and prints ctest's summary.
# Besides ctest's one test per process, each test program also runs whole with its tests shuffled, so
# state one test leaves for the next is found. The seed is new each run and printed; SEED=N repeats one.
# The program folder (build/bin) must be as the build left it when the tests are done.
# The eyedropper's tests read the screen: they run on a virtual X server (Xvfb) that this script starts
# on a free display and stops at the end; the tests of suites named *UnderWindowManager run on a second
# one with a window manager (openbox); everything else runs offscreen. The tests run in a network
# namespace with only loopback up.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -z "${VENDARO_TESTS_OFFLINE:-}" ]; then
  "$root/tools/check_layers.sh"
  "$root/tools/build.sh"
  # The tests run in a network namespace of their own with only loopback up: a test that would reach
  # past the machine fails instead of sending.
  if [ "$(id -u)" -eq 0 ]; then netns=(unshare --net); else netns=(unshare --net --map-root-user); fi
  if "${netns[@]}" true 2>/dev/null; then
    exec "${netns[@]}" env VENDARO_TESTS_OFFLINE=1 bash "$0" "$@"
  fi
  echo "No network namespace can be made here: the tests run on the machine's network" >&2
else
  ip link set lo up
fi
export QT_QPA_PLATFORM=offscreen

source "$root/tests/support/x_servers.sh"
start_xvfb 1280x1024x24
x11_pid=$xvfb_pid
# The ctest entry of the X11 tests takes this display instead of starting a server of its own.
export VENDARO_X11_DISPLAY="$xvfb_display"
x11_tests='EyedropperOnX11.*'
# A second one, of a common laptop's size, with a window manager: owners, stacking, activation and
# title bars are the manager's.
start_xvfb 1600x1000x24
wm_xvfb_pid=$xvfb_pid
trap 'kill "${wm_pid:-}" "$wm_xvfb_pid" "$x11_pid" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
start_wm "$xvfb_display"
export VENDARO_WM_DISPLAY="$xvfb_display"
wm_tests='*UnderWindowManager.*'

seed="${SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}"
echo "Shuffled runs of each test program with seed $seed (SEED=$seed tools/test.sh repeats them)"
logs="$(mktemp -d)"
# shuffled PROGRAM LOGS SEED [LABEL ARGS...]: one whole run with its tests shuffled.
shuffled() {
  local program="$1" logs="$2" seed="$3" name
  name="$(basename "$program")${4:-}"
  shift 3; [ $# -gt 0 ] && shift
  local log="$logs/${name// /_}.log"
  if "$program" --gtest_shuffle --gtest_random_seed="$seed" "$@" >"$log" 2>&1; then
    echo "  $name: passed"
  else
    echo "  $name: FAILED (seed $seed)"; grep -E '^\[  FAILED  \]' "$log" | sort -u
    # What each failed check said, so that a failure seen once can be read afterwards.
    grep -E -A6 '(Failure|error:|Segmentation|Aborted)' "$log" | head -80; return 1
  fi
}
export -f shuffled
failed=0
# The program folder is never written: what the tests leave in it is compared at the end.
program_folder() { (cd "$root/build/bin" && find . -printf '%p %s %T@\n' | sort); }
program_before="$(program_folder)"
find "$root/build/tests" -maxdepth 1 -type f -name '*_tests' -perm -u+x | sort |
  xargs -P "$(nproc)" -I{} bash -c 'shuffled "$@"' _ {} "$logs" "$seed" || failed=1
DISPLAY="$VENDARO_X11_DISPLAY" QT_QPA_PLATFORM=xcb VENDARO_TEST_DISPLAY=x11 \
  shuffled "$root/build/tests/dialogs_tests" "$logs" "$seed" " (X11)" --gtest_filter="$x11_tests" || failed=1
# One program at a time on the window manager's display.
for program in $(find "$root/build/tests" -maxdepth 1 -type f -name '*_tests' -perm -u+x | sort); do
  case "$(basename "$program")" in document_tests|layouts_tests|catalogue_tests) continue ;; esac
  DISPLAY="$VENDARO_WM_DISPLAY" QT_QPA_PLATFORM=xcb VENDARO_TEST_DISPLAY=wm \
    shuffled "$program" "$logs" "$seed" " (window manager)" --gtest_filter="$wm_tests" || failed=1
done
rm -rf "$logs"

ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)" --timeout 300
[ "$failed" -eq 0 ] || { echo "A shuffled run failed (seed $seed)"; exit 1; }
if [ "$(program_folder)" != "$program_before" ]; then
  echo "The tests wrote into the program folder build/bin:"
  diff <(echo "$program_before") <(program_folder) | head -20
  exit 1
fi
