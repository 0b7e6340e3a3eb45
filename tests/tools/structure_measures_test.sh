#!/usr/bin/env bash
# The structure measures that read calls, on small trees made here: each variant of a call, Tag or
# write is counted as the plain one is, so a measure cannot be passed by spelling it otherwise.
set -uo pipefail
measure="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tools/structure_measures.py"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
failures=0

put() { mkdir -p "$(dirname "$tmp/src/$1")"; printf '%b' "$2" >"$tmp/src/$1"; }
fixture() { # the window link's four roles and the store's announcements, as small as they go
    rm -rf "$tmp/src"
    put app/main_window_link.h 'namespace modGlobal {
class MenusAndTitle {
public:
    virtual void SetBusy(bool busy) = 0;
    virtual QString Caption() const = 0;
};
class Canvases {
public:
    virtual int CurrentCoverPart() const = 0;
    // a comment (with brackets)
    virtual void Repaint () = 0;
};
class ThumbnailPane {
public:
    virtual int16_t ThumbCols() const = 0;
    virtual void RefreshThumbnails() = 0;
    virtual void SetThumbnailMaker(platform::ThumbnailView& pane) = 0;
    virtual void mnuRefresh_Click() = 0;
};
class FollowUpDialogs {
public:
    virtual void ShowOrder(int index) = 0;
};
Canvases* WindowCanvases();
ThumbnailPane* WindowThumbnails();
}\n'
    put document/document_changes.h 'class DocumentObserver {\npublic:\n    virtual void PageChanged(int page) {}\n};\n'
}
# name | measure | expected | file | content [| file | content ...]
expect() {
    local name="$1" key="$2" want="$3" got; shift 3
    fixture
    while [[ $# -ge 2 ]]; do put "$1" "$2"; shift 2; done
    got="$(python3 "$measure" "$tmp/src" | awk -v k="$key" '$1 == k { print $2 }')"
    if [[ "$got" != "$want" ]]; then echo "FAIL $name ($key $got, expected $want)"; failures=1; else echo "ok   $name"; fi
}

expect "canvas: a call with a space before its bracket" canvasUplinks 1 \
    canvas/a.cpp 'int P() { return WindowCanvases ()->CurrentCoverPart (); }\n'
expect "canvas: calls through a reference alias of a role" canvasUplinks 2 \
    canvas/a.cpp 'void P() {\n    modGlobal::Canvases &c = *WindowCanvases();\n    c.CurrentCoverPart();\n    c.Repaint();\n}\n'
expect "canvas: calls through a pointer alias of the window" canvasUplinks 2 \
    canvas/a.cpp 'void P() {\n    auto* w = modGlobal::MainWindow();\n    w -> SetBusy(true);\n    w->ShowOrder(1);\n}\n'
expect "canvas: a role method taken by address" canvasUplinks 1 \
    canvas/a.cpp 'auto part = &modGlobal::Canvases::CurrentCoverPart;\n'
expect "canvas: calls through a forwarder in another area" canvasUplinks 2 \
    dialogs/shown.h 'int ShownPart();\n' \
    dialogs/shown.cpp 'int ShownPart() {\n    return WindowCanvases()->CurrentCoverPart();\n}\n' \
    canvas/a.cpp '#include <dialogs/shown.h>\nint P() { return ShownPart () + ShownPart(); }\n'
expect "canvas: a forwarder's header not included counts nothing" canvasUplinks 0 \
    dialogs/shown.h 'int ShownPart();\n' \
    dialogs/shown.cpp 'int ShownPart() {\n    return WindowCanvases()->CurrentCoverPart();\n}\n' \
    canvas/a.cpp 'int ShownPart() { return 1; }\n'
expect "canvas: the window's own files and comments count nothing" canvasUplinks 0 \
    editor/frm.cpp 'void F() { WindowCanvases()->Repaint(); }\n' \
    canvas/a.cpp '// WindowCanvases()->Repaint();\n/* MainWindow()->SetBusy(true); */\n'
expect "store: a call through an alias of the window" storeCommands 1 \
    document/u.cpp 'void U() {\n    auto* w = MainWindow();\n    if (w) w->SetBusy(true);\n}\n'
expect "canvas: frmVendaro::Instance spaced and taken by address" canvasInstance 2 \
    canvas/a.cpp 'void A() { frmVendaro :: Instance (); auto i = &frmVendaro::Instance; }\n'

expect "view commands: spaced, by member pointer, lower-case name; not the maker nor a query" viewCalls 3 \
    ui/settings.cpp 'void S(modGlobal::ThumbnailPane* window) {\n    window->RefreshThumbnails ();\n    auto set = &ThumbnailPane::RefreshThumbnails;\n    window->mnuRefresh_Click();\n    window->SetThumbnailMaker(pane);\n    window->ThumbCols();\n}\n'
expect "view commands: through a forwarder in another area" viewCalls 1 \
    app/pane.h 'void Refill();\n' \
    app/pane.cpp 'void Refill() {\n    WindowThumbnails()->RefreshThumbnails();\n}\n' \
    dialogs/d.cpp '#include "app/pane.h"\nvoid D() { Refill(); }\n'
expect "view commands: a query through the role is no command" viewCalls 0 \
    library/l.cpp 'int L() { return WindowThumbnails()->ThumbCols(); }\n'

expect "announcements: a ...Wanted of any return type" wanted 2 \
    document/document_changes.h 'class DocumentObserver {\npublic:\n    virtual bool PageWanted (int page) { return false; }\n    virtual QString OrderWanted() { return {}; }\n    // NothingWanted() in a comment\n};\n'

expect "Tags: a fade written into any control's Tag, spaced, by pointer, into a field" tagUses 4 \
    editor/x.cpp 'void X() {\n    btn.SetTag (QString::number(fade));\n    picDyn->SetTag(QString::number(fade));\n    tabs.Tabs(1).Tag = fade;\n    auto set = &platform::Control::SetTag;\n}\n'
expect "Tags: the held object's identity and a page button's number" tagUses 0 \
    editor/frm_vendaro_object_pickup.cpp 'void P() { g.Step([&] { picDyn->SetTag(tag); }); }\n' \
    editor/album_build.cpp 'void B() {\n    w.optPage(nr).SetTag( QString::number(nr) );\n}\n' \
    editor/y.cpp 'bool Y() { return !picDyn->Tag().isEmpty() && w.picDyn -> Tag () == t; }\n'
expect "Tags: a read of another control's Tag" tagUses 1 \
    editor/y.cpp 'int Y() { return txtFade->Tag ().toInt(); }\n'

expect "entry point: undo steps and changed marks in any spelling outside the store" entrySkipped 3 \
    editor/x.cpp 'void X() {\n    modGlobal::PushStack ();\n    auto mark = &DOMChanged;\n    g.Step([] { PushStackWithCover(); });\n    // PushStack() in a comment\n}\n' \
    document/element_edits.cpp 'void E() { PushStack(); DOMChanged(); }\n'
expect "entry point: node writes in the view builds, not elsewhere" entrySkipped 5 \
    canvas/a.cpp 'void A(pugi::xml_node n) {\n    platform::SetAttr(n, "A", v);\n    n.attribute("B") = 2;\n    n.append_attribute ("C").set_value("0");\n}\n' \
    preview/p.cpp 'void P(pugi::xml_node n) { if (n.attribute("A") == v) n.text(); }\n' \
    canvas/b.cpp 'void B(pugi::xml_node n) { n.remove_child(n.first_child()); }\n' \
    editor/e.cpp 'void E(pugi::xml_node n) { platform::SetAttr(n, "A", v); }\n'
exit $failures
