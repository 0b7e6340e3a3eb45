#!/usr/bin/env python3
"""The measures of tools/structure_measures.sh that read calls: on the window's roles, announcements,
control Tags and writes of the documents. Each is counted however it is spelled: with space before a
bracket, through a member pointer, through a pointer or reference alias of the window or a role, and
through a forwarder, a function of another area that makes the call for the caller.

    structure_measures.py [source folder]   prints one "key value" line per measure
"""
import os
import re
import sys

src = sys.argv[1] if len(sys.argv) > 1 else 'src'
LINK = ('app/main_window_link.h', 'app/main_window_link.cpp')

TOKENS = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def code_of(text):
    """The text without comments, strings kept, line breaks kept."""
    return TOKENS.sub(lambda m: m.group(0) if m.group(0)[0] in '"\'' else re.sub(r'[^\n]', ' ', m.group(0)), text)


files = {}
for folder, _, names in os.walk(src):
    for name in names:
        if name.endswith(('.cpp', '.h')):
            path = os.path.relpath(os.path.join(folder, name), src)
            with open(os.path.join(folder, name), encoding='utf-8', errors='replace') as f:
                files[path] = code_of(f.read())


def under(*areas):
    return sorted(p for p in files if any(p.startswith(a + '/') for a in areas))


def outside(*areas):
    return sorted(p for p in files if not any(p.startswith(a + '/') for a in areas))


def class_body(text, name):
    a = re.search(r'\bclass\s+%s\b[^;{]*\{' % name, text)
    return text[a.end():text.index('\n};', a.end())]


def methods(role):
    """(name, is a command) of a role: a command returns nothing or hands out a canvas to draw on."""
    out = []
    for statement in re.split(r'[;{}]', class_body(files[LINK[0]], role)):
        statement = re.sub(r'^\s*(public|protected|private)\s*:', '', statement.strip())
        m = re.match(r'\s*((?:[\w:<>,*&]+\s+|[*&]\s*)*?)(~?\w+)\s*\(([^()]*)\)\s*(const)?', statement)
        if not m:
            continue
        ret, name, const = re.sub(r'\b(virtual|static|inline|explicit)\b', '', m.group(1)).strip(), m.group(2), m.group(4)
        if name in (role, 'operator') or name.startswith('~') or not ret:
            continue
        out.append((name, ret == 'void' or ('DrawingSurface' in ret and not const)))
    return out


ROLES = ('MenusAndTitle', 'Canvases', 'ThumbnailPane', 'FollowUpDialogs')
role_methods = {r: methods(r) for r in ROLES}
every_method = {n for r in ROLES for n, _ in role_methods[r]}
canvas_commands = [n for n, c in role_methods['Canvases'] if c]
# SetThumbnailMaker hands a dialog's own pane the maker of thumbnails: it commands no view of the window.
view_commands = set(canvas_commands + [n for n, c in role_methods['ThumbnailPane'] if c and n != 'SetThumbnailMaker'])

NAMES_LINK = re.compile(r'\b(MainWindowLink|%s|MainWindow|Window(Menus|Canvases|Thumbnails|Dialogs))\b' % '|'.join(ROLES))


def calls_in(text, names, named=True):
    """Calls of the role methods named: on an object or pointer (any alias), qualified, or taken by address;
    in a text that names the window or a role (unless it is known to, as the body of a function of such
    a file)."""
    if named and not NAMES_LINK.search(text):
        return []
    return [m for m in re.finditer(r'(->|\.|::)\s*(\w+)\b', text) if m.group(2) in names]


FUNCTION = re.compile(r'^(?!#|namespace\b|class\b|struct\b|enum\b|union\b|using\b|typedef\b|template\b|extern\b|static_assert\b)'
                      r'[^\s;{}()][^;{}()]*?(\w+)\s*\(', re.M)


def functions_calling(path, names):
    """Names of the functions defined at the top level of a file that call one of the role methods named."""
    text, found = files[path], set()
    if not NAMES_LINK.search(text):
        return found
    for m in FUNCTION.finditer(text):
        end = text.find('\n}', m.end())
        if end < 0:
            continue
        body = text[m.end():end]
        if '{' in body and calls_in(body, names, named=False):
            found.add(m.group(1))
    return found


def forwarders(names, areas):
    """{function: header} for functions outside the areas, the window and the link, declared in the header
    beside their file, that call a role method named: a caller in the areas reaches the window through them."""
    out = {}
    for path in outside('editor', *areas):
        if path in LINK or not path.endswith('.cpp'):
            continue
        header = path[:-4] + '.h'
        for f in functions_calling(path, names):
            if header in files and re.search(r'\b%s\s*\(' % f, files[header]):
                out[f] = header
    return out


def includes_header(path, header):
    """Whether the file includes the header, by its path under the source folder or beside the file."""
    for name in re.findall(r'^\s*#\s*include\s*[<"]([^">]*)[">]', files[path], re.M):
        if os.path.normpath(name) == header or os.path.normpath(os.path.join(os.path.dirname(path), name)) == header:
            return True
    return False


def link_calls(areas, names):
    """Calls of the role methods named from files of the areas, directly or through a forwarder elsewhere."""
    count = 0
    fwd = forwarders(names, areas)
    for path in under(*areas):
        text = files[path]
        count += len(calls_in(text, names))
        for f, header in fwd.items():
            if includes_header(path, header):
                count += len(re.findall(r'\b%s\s*\(|&\s*(?:\w+\s*::\s*)*%s\b' % (f, f), text))
    return count


def instance_calls(areas):
    return sum(len(re.findall(r'\bfrmVendaro\s*::\s*Instance\b', files[p])) for p in under(*areas))


def wanted():
    """Announcements of the store whose name ends in Wanted, whatever they return."""
    return len(re.findall(r'\b\w*Wanted\s*\(', files['document/document_changes.h']))


# Tags that only name a control for the platform's sake: reads of the held object's identity, and these
# writes, word for word in their file: the held object's identity, a strip button's page number, the
# text editor's own flag that the bar was laid out.
HELD_READ = re.compile(r'(^|\W)((w|frame)\.)?(picDyn|selectionFrame)->$|^HeldObjectOf\(frame\.$')
IDENTITY_WRITES = {
    ('editor/frm_vendaro_object_pickup.cpp', 'picDyn->SetTag(tag)'),
    ('editor/frm_vendaro_selection_commit.cpp', 'picDyn->SetTag({})'),
    ('editor/album_build.cpp', 'w.optPage(nr).SetTag(QString::number(nr))'),
    ('editor/album_build.cpp', 'w.frmPage(nr).SetTag(QString::number(nr))'),
    ('dialogs/frm_text_processor.cpp', 'HScroll1->SetTag(QStringLiteral("True"))'),
}


def squeezed(s):
    return re.sub(r'\s*(->|\.|::|\(|\)|\{|\}|,)\s*', r'\1', s).strip()


def balanced(text, i):
    """The end of the bracket that opens at i."""
    depth = 0
    for j in range(i, len(text)):
        depth += {'(': 1, ')': -1}.get(text[j], 0)
        if depth == 0:
            return j + 1
    return len(text)


def chain_start(text, i):
    """Where the object expression that ends at i begins (names, calls, member access)."""
    while i > 0 and re.match(r'[\w>.()\-\s]', text[i - 1]):
        i -= 1
    return i


def tag_uses():
    """Reads and writes of any control's Tag (a call, a member pointer, the public Tag field of a tab or
    tool button), but the identities above."""
    count = 0
    for path in outside('platform'):
        text = files[path]
        for m in re.finditer(r'\b(Set)?Tag\b', text):
            called = re.match(r'\s*\(', text[m.end():])
            member = re.search(r'(->|\.|::)\s*$', text[max(0, m.start() - 8):m.start()])
            if m.group(1) and called:
                statement = squeezed(text[chain_start(text, m.start()):balanced(text, m.end() + called.end() - 1)])
                if (path, re.sub(r'^return\b', '', statement)) in IDENTITY_WRITES:
                    continue
            elif called and re.match(r'\s*\(\s*\)', text[m.end():]):
                if HELD_READ.search(squeezed(text[chain_start(text, m.start()):m.start()])):
                    continue
            elif not m.group(1) and not member:
                continue  # the word, not a control's Tag
            count += 1
    return count


ENTRY_SKIPPED = re.compile(r'\b(PushStack|PushStackWithCover|DOMChanged)\b')
NODE_WRITES = re.compile(
    r'\b(SetAttr|SetNodeText|append_child|prepend_child|insert_child_before|insert_child_after|append_copy|prepend_copy|'
    r'insert_copy_before|insert_copy_after|append_move|prepend_move|insert_move_before|insert_move_after|remove_child|'
    r'remove_children|append_attribute|prepend_attribute|insert_attribute_before|insert_attribute_after|remove_attribute|'
    r'remove_attributes|set_value|set_name|append_buffer)\b'
    r'|\b(attribute|text)\s*\([^()]*\)\s*=(?!=)|\btext\s*\(\s*\)\s*\.\s*set\b')


def entry_skipped():
    """Undo steps and changed marks taken outside the document store, and node writes in the view builds."""
    marks = sum(len(ENTRY_SKIPPED.findall(files[p])) for p in outside('document'))
    writes = sum(len(NODE_WRITES.findall(files[p])) for p in under('canvas', 'preview'))
    return marks + writes


results = {
    'canvasInstance': instance_calls(['canvas']),
    'canvasUplinks': link_calls(['canvas'], every_method),
    'storeCommands': link_calls(['document'], every_method),
    'wanted': wanted(),
    'canvasCommands': len(canvas_commands),
    'viewCalls': link_calls(['dialogs', 'wizard', 'library', 'preview', 'ui'], view_commands),
    'tagUses': tag_uses(),
    'entrySkipped': entry_skipped(),
}
for k, v in results.items():
    print(k, v)
