#!/usr/bin/env bash
# Builds and starts the editor from the program folder that the build assembles in build/bin
# (data folder included).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/build.sh"
exec "$root/build/bin/vendaro" "$@"
