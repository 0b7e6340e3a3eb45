#!/usr/bin/env bash
# The layering check on small trees made here: an include that reaches up fails with its file and
# line, in quotes or angle brackets, one listed as an exception passes, an exception that no longer occurs fails, and a folder
# outside the known areas fails.
set -uo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tools/check_layers.sh"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
failures=0

put() { mkdir -p "$(dirname "$tmp/src/$1")"; printf '%b' "$2" >"$tmp/src/$1"; }
expect() { # name, expected exit status, expected line (or ""), exceptions
    local name="$1" want_rc="$2" want_line="$3" out rc
    printf '%b' "$4" >"$tmp/exceptions"
    out="$("$check" "$tmp/src" "$tmp/exceptions" 2>&1)"; rc=$?
    if [[ $rc -ne $want_rc ]] || { [[ -n "$want_line" ]] && ! grep -qxF -- "$want_line" <<<"$out"; }; then
        echo "FAIL $name (exit $rc, expected $want_rc${want_line:+ and: $want_line})"; echo "$out"; failures=1
    else
        echo "ok   $name"
    fi
}

put platform/strings.h '#pragma once\n#include <QString>\n#include "pugixml.hpp"\n'
put app/colour.cpp '#include "app/colour.h"\n#include "platform/strings.h"\n'
put app/colour.h '#pragma once\n'
put editor/frm_main.h '#pragma once\n#include "canvas/page.h"\n'
put canvas/page.h '#pragma once\n'
put canvas/page.cpp '#include "canvas/page.h"\n  #  include "app/colour.h"\n'
expect "downward and own-area includes pass" 0 "Layering: passed" ""

put canvas/page.cpp '#include "canvas/page.h"\n\n#include "editor/frm_main.h"\n'
expect "an include of a higher area fails with its line" 1 \
    "layering: canvas/page.cpp:3: canvas includes editor/frm_main.h of the higher area editor" ""
expect "a listed exception passes" 0 "Layering: passed" \
    "# a comment\ncanvas/page.cpp  editor/frm_main.h  the page reaches into the window\n"
expect "an exception that no longer occurs fails" 1 \
    "layering: the exception 'app/colour.cpp editor/frm_main.h' no longer occurs: remove its line from tools/check_layers.sh" \
    "canvas/page.cpp editor/frm_main.h reason\napp/colour.cpp editor/frm_main.h stale\n"

# The include forms the compiler takes: angle brackets under src/, a quoted name beside the file.
put dialogs/frm_pages.cpp '#include <QDialog>\n#include <editor/frm_main.h>\n'
expect "an angle-bracket include of a higher area fails" 1 \
    "layering: dialogs/frm_pages.cpp:2: dialogs includes editor/frm_main.h of the higher area editor" \
    "canvas/page.cpp editor/frm_main.h reason\n"
put dialogs/frm_pages.cpp '#include "../editor/frm_main.h"\n'
expect "a quoted include by a path beside the file fails" 1 \
    "layering: dialogs/frm_pages.cpp:1: dialogs includes editor/frm_main.h of the higher area editor" \
    "canvas/page.cpp editor/frm_main.h reason\n"
put dialogs/frm_pages.cpp '#include "frm_pages.h"\n#include <app/colour.h>\n'
put dialogs/frm_pages.h '#pragma once\n'
expect "own-folder and angle-bracket includes of lower areas pass" 0 "Layering: passed" \
    "canvas/page.cpp editor/frm_main.h reason\n"

put browser/tree.cpp '#include "app/colour.h"\n'
expect "a file outside the known areas fails" 1 \
    "layering: browser/tree.cpp lies in no area of the list in tools/check_layers.sh" \
    "canvas/page.cpp editor/frm_main.h reason\n"
exit $failures
