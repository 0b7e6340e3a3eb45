#!/usr/bin/env bash
# Checks the layering of src/, builds and runs every test, headless, and prints ctest's summary.
# Besides ctest's one test per process, each test program also runs whole with its tests shuffled, so
# state one test leaves for the next is found. The seed is new each run and printed; SEED=N repeats one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/check_layers.sh"
"$root/tools/build.sh"
export QT_QPA_PLATFORM=offscreen

seed="${SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}"
echo "Shuffled runs of each test program with seed $seed (SEED=$seed tools/test.sh repeats them)"
logs="$(mktemp -d)"
shuffled() {
  local program="$1" log="$2/$(basename "$1").log"
  if "$program" --gtest_shuffle --gtest_random_seed="$3" >"$log" 2>&1; then
    echo "  $(basename "$program"): passed"
  else
    echo "  $(basename "$program"): FAILED (seed $3)"; grep -E '^\[  FAILED  \]' "$log" | sort -u
    # What each failed check said, so that a failure seen once can be read afterwards.
    grep -E -A6 '(Failure|error:|Segmentation|Aborted)' "$log" | head -80; return 1
  fi
}
export -f shuffled
failed=0
find "$root/build/tests" -maxdepth 1 -type f -name '*_tests' -perm -u+x | sort |
  xargs -P "$(nproc)" -I{} bash -c 'shuffled "$@"' _ {} "$logs" "$seed" || failed=1
rm -rf "$logs"

ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)" --timeout 300
[ "$failed" -eq 0 ] || { echo "A shuffled run failed (seed $seed)"; exit 1; }
