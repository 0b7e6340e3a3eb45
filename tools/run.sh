#!/usr/bin/env bash
# Builds and starts the editor with the bundled resources/ as program folder and data folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/build.sh"
export VENDARO_HOME="$root/resources"
exec "$root/build/bin/vendaro" "$@"
