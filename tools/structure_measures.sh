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
including=$(git grep -lE '#include [<"](editor/)?frm_vendaro\.h[">]' -- src | wc -l)
canvasIncluding=$( (git grep -lE '#include [<"](editor/)?frm_vendaro\.h[">]' -- src/canvas || true) | wc -l)
canvasInstance=$( (git grep -o 'frmVendaro::Instance()' -- src/canvas || true) | wc -l)
canvasUplinks=$( (git grep -nE 'Window(Canvases|Menus|Thumbnails|Dialogs)\(\)|MainWindow\(\)' -- src/canvas || true) | wc -l)
storeCommands=$( (git grep -nE 'Window(Canvases|Menus|Thumbnails|Dialogs)\(\)' -- src/document || true) | wc -l)
# What a file command wants next is the window's to open, not an announcement.
wanted=$(grep -cE 'virtual void [A-Za-z_0-9]*Wanted\(' src/document/document_changes.h || true)
# The window's roles (src/app/main_window_link.h): a method that returns nothing, or hands out a
# canvas to draw on, commands a view; one that answers a value is a query. FollowUpDialogs opens
# windows, the window's own commands, and SetThumbnailMaker hands a dialog's own pane the maker of
# thumbnails: neither commands a view of the window.
read -r canvasCommands viewCalls < <(python3 - <<'PY2'
import re, subprocess
s = open('src/app/main_window_link.h').read()
def methods(role):
    a = s.index('class %s {' % role)
    body = s[a:s.index('\n};', a)]
    out = []
    for m in re.finditer(r'^\s+(?:virtual\s+)?([A-Za-z_:<>*&0-9 ]+?)\s*\b([A-Z][A-Za-z0-9_]*)\(([^;{]*)\)\s*(const)?', body, re.M):
        ret, name, const = m.group(1).strip(), m.group(2), m.group(4)
        if name == role or ret.startswith('~'): continue
        command = ret == 'void' or ('DrawingSurface' in ret and not const)
        out.append((name, command))
    return out
canvas = [n for n, c in methods('Canvases') if c]
pane = [n for n, c in methods('ThumbnailPane') if c and n != 'SetThumbnailMaker']
names = set(canvas + pane)
files = subprocess.run(['git', 'grep', '-lE', r'Window(Canvases|Thumbnails)\(\)|Canvases[&*]|ThumbnailPane[&*]', '--',
                        'src/dialogs', 'src/wizard', 'src/library', 'src/preview'], capture_output=True, text=True).stdout.split()
calls = 0
for f in files:
    for m in re.finditer(r'(?:->|\.)([A-Z][A-Za-z0-9_]*)\(', open(f).read()):
        calls += m.group(1) in names
print(len(canvas), calls)
PY2
)
# Control Tags that carry a fact of the model. Every Tag read or write under src outside the platform
# counts, less those that only name a control for the platform's sake:
#   picDyn / selectionFrame (and the selection frame as `frame` where the held object is read):
#     the held object's kind and index;
#   optPage / frmPage: a strip button's page number;
#   HScroll1 in the text editor: its own flag that the bar was laid out.
tagUses=$( (git grep -hoE '[A-Za-z0-9_>.()-]*[A-Za-z0-9_>.)-](Tag\(\)|SetTag\()' -- src ':!src/platform' || true) |
          grep -vE '(picDyn->|selectionFrame->)(Tag\(\)|SetTag\()$' |
          grep -vE '^HeldObjectOf\(frame\.Tag\(\)$' |
          grep -vE '^w\.(optPage|frmPage)\(nr\)\.SetTag\($' |
          grep -cvE '^HScroll1->SetTag\($' || true)
exceptions=$(bash tools/check_layers.sh | grep -oE '[0-9]+ exceptions' | grep -oE '[0-9]+')

printf '%-72s %s\n' \
    "public control arrays and pointers frmVendaro declares itself" "$owned" \
    "member functions frmVendaro declares" "$members" \
    ".cpp files under src defining frmVendaro members" "$defining" \
    "files under src including frm_vendaro.h" "$including" \
    "files under src/canvas including frm_vendaro.h" "$canvasIncluding" \
    "frmVendaro::Instance() calls under src/canvas" "$canvasInstance" \
    "calls from src/canvas up through the window link" "$canvasUplinks" \
    "calls through the window's roles from src/document" "$storeCommands" \
    "...Wanted announcements of the store" "$wanted" \
    "commands of the Canvases role" "$canvasCommands" \
    "calls from dialogs, wizard, library, preview on role commands of a view" "$viewCalls" \
    "exceptions in the layering check" "$exceptions" \
    "Tag reads and writes that carry a model fact" "$tagUses"
