#!/usr/bin/env bash
# Prints the measures of the editor's structure that docs/ARCHITECTURE.md records, on the working
# tree: how much the main window declares itself, and how far the lower areas reach into it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
header=src/editor/frm_vendaro.h

# Public control arrays and control pointers the window declares itself; references into its parts
# (the canvas sides, the guide overlay, the selection frame, ...) do not count.
owned=$(python3 - "$header" <<'PY'
import re, sys
s = open(sys.argv[1]).read()
a = s.index('class frmVendaro ')
body = s[a:s.index('\n};', a)].split('\n')[1:]
access, names = 'private', []
for line in body:
    m = re.match(r'^(public|private|protected):', line)
    if m:
        access = m.group(1)
        continue
    m = re.match(r'^    platform::(ControlArray<[A-Za-z:]+>|[A-Za-z]+\s*\*)\s+([A-Za-z_0-9, =*]+);', line)
    if access == 'public' and m and '&' not in line.split('=')[0]:
        names += [p.strip().split('=')[0].strip().lstrip('*') for p in m.group(2).split(',') if p.strip()]
print(len(names))
PY
)
members=$(awk '/^class frmVendaro /{c=1; next} c&&/^};/{c=0} c' "$header" | grep -vE '^    std::function<' |
          grep -cE '^    (static |virtual |explicit )*([A-Za-z_:][A-Za-z_:<>,*& 0-9]* )?~?[A-Za-z_][A-Za-z_0-9]*\(')
defining=$(git grep -lE '^([A-Za-z_][A-Za-z_0-9:<>,*& ]* )?frmVendaro::~?[A-Za-z_][A-Za-z_0-9]*\(' -- 'src/*.cpp' | wc -l)
# An include in quotes or angle brackets, by any path that ends in the header.
includes='^\s*#\s*include\s*[<"]([^">]*/)?frm_vendaro\.h[">]'
including=$(git grep -lE "$includes" -- src | wc -l)
canvasIncluding=$( (git grep -lE "$includes" -- src/canvas || true) | wc -l)
# The calls on the window's roles, the store's announcements, the control Tags and the writes of the
# documents, counted in any spelling (tools/structure_measures.py says how).
declare -A calls=()
while read -r key value; do calls[$key]=$value; done < <(python3 tools/structure_measures.py src)
exceptions=$(bash tools/check_layers.sh | grep -oE '[0-9]+ exceptions' | grep -oE '[0-9]+')

printf '%-76s %s\n' \
    "public control arrays and pointers frmVendaro declares itself" "$owned" \
    "member functions frmVendaro declares" "$members" \
    ".cpp files under src defining frmVendaro members" "$defining" \
    "files under src including frm_vendaro.h" "$including" \
    "files under src/canvas including frm_vendaro.h" "$canvasIncluding" \
    "frmVendaro::Instance() calls under src/canvas" "${calls[canvasInstance]}" \
    "calls from src/canvas up through the window link" "${calls[canvasUplinks]}" \
    "calls through the window's roles from src/document" "${calls[storeCommands]}" \
    "...Wanted announcements of the store" "${calls[wanted]}" \
    "commands of the Canvases role" "${calls[canvasCommands]}" \
    "calls from dialogs, wizard, library, preview, ui on role commands of a view" "${calls[viewCalls]}" \
    "exceptions in the layering check" "$exceptions" \
    "Tag reads and writes that carry a model fact" "${calls[tagUses]}" \
    "writes of the documents outside src/document that skip the entry point" "${calls[entrySkipped]}"
