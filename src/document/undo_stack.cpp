#include "document/undo_stack.h"

#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "document/album_io.h"
#include "document/album_state.h"
#include "document/busy.h"
#include "document/catalogue_hooks.h"
#include "document/pages.h"
#include "document/save_album.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/surface.h"

namespace modGlobal {

using namespace platform;

namespace {

QString ShownTabKey() {
    const MainWindowLink* window = MainWindow();
    return window ? window->SelectedTabKey() : QStringLiteral("tab1");
}

// The last character of the tab key as a number; 0 when it is none.
int TabNumber(const QString& key) { return key.isEmpty() ? 0 : key.right(1).toInt(); }

// The album document on the overview, the page view and the cover of "SP" albums; else the cover
// document.
bool EditsAlbumDocument(const QString& key) { return TabNumber(key) < 3 || sCover == u"SP"; }
XmlDocument& ShownDocument(const QString& key) { return EditsAlbumDocument(key) ? domAlbum : domCover; }

std::unique_ptr<XmlDocument> CopyOf(const XmlDocument& doc) {
    auto copy = std::make_unique<XmlDocument>();
    copy->CopyFrom(doc);
    return copy;
}

// Child i (0-based) of the root, or a null node.
pugi::xml_node ChildAt(const XmlDocument& doc, int i) {
    pugi::xml_node child = doc.documentElement().first_child();
    for (; child && i > 0; --i) child = child.next_sibling();
    return child;
}

int ChildCount(const XmlDocument& doc) {
    int n = 0;
    for (pugi::xml_node c = doc.documentElement().first_child(); c; c = c.next_sibling()) ++n;
    return n;
}

// Whether two pages are the same to the last attribute and text; a missing one differs from any.
// (The whole subtree is compared: a page whose only change is a frame's text is rebuilt as well.)
bool SameElement(const pugi::xml_node& a, const pugi::xml_node& b) {
    if (!a || !b) return false;
    XmlDocument x, y;
    x.doc().append_copy(a);
    y.doc().append_copy(b);
    return DocumentBytes(x) == DocumentBytes(y);
}

void EnableUndo(MainWindowLink* w, bool on) {
    if (!w) return;
    w->SetMenuEnabled(QStringLiteral("mnuUndo"), on);
    w->SetToolButtonEnabled(13, on);
}
void EnableRedo(MainWindowLink* w, bool on) {
    if (!w) return;
    w->SetMenuEnabled(QStringLiteral("mnuRedo"), on);
    w->SetToolButtonEnabled(14, on);
}

// The oldest copy dropped, the others moved down one slot.
void PopStack() {
    Guard g(QStringLiteral("frmVendaro:PopStack"));
    g.Step([] {
        if (arrStack.size() < 2) return;
        arrStack.erase(arrStack.begin() + 1);
        iStack = static_cast<int16_t>(StackUpperBound());
    });
}

// The overview after an exchange of domAlbum: layouts and tabs, page strip and every changed page.
void RebuildOverview(Guard& g, MainWindowLink* w, const XmlDocument& old, const QString& oldCover, bool oldRecto,
                     int16_t shownPages) {
    const XmlDocument& now = domAlbum;
    const int oldCount = ChildCount(old), newCount = ChildCount(now);
    if (oldCover != u"SP" && Attr(old.documentElement(), "COVER") != Attr(now.documentElement(), "COVER")) {
        if (w) g.Step([&] { w->RebuildStylesAndTabs(); });
    } else if (oldCover != u"SP" && oldRecto != bRectoOnly) {
        for (int i = 1; i <= iPages; ++i)
            if (w) g.Step([&] { w->SetPageButtonCaption(i, sPage + u' ' + CStr(bRectoOnly ? 2 * i - 1 : i)); });
    } else if (newCount < oldCount) {
        g.Step([&] {
            iPages = shownPages;
            DeletePages(static_cast<int16_t>(oldCount - newCount), true);
        });
    } else if (newCount > oldCount) {
        g.Step([&] {
            iPages = shownPages;
            AddPages(static_cast<int16_t>(newCount - oldCount), true);
        });
    }
    for (int i = 1; i <= iPages; ++i) {
        if (SameElement(ChildAt(now, i - 1), ChildAt(old, i - 1))) continue;
        if (!w) continue;
        g.Step([&] { w->UnloadPage(static_cast<int16_t>(i)); });
        g.Step([&] { w->CreatePage(i, true); });
        g.Step([&] { w->SaveThumb(i); });
    }
}

void RebuildPageView(Guard& g, MainWindowLink* w, const XmlDocument& old) {
    if (!w) return;
    for (int i = 1; i <= iPages; ++i) {
        if (i == iCurPage || SameElement(ChildAt(domAlbum, i - 1), ChildAt(old, i - 1))) continue;
        g.Step([&] { w->UnloadPage(static_cast<int16_t>(i)); });
        g.Step([&] { w->CreatePage(i, true); });
    }
    // The page shown is always built again.
    g.Step([&] { w->UnloadPage(static_cast<int16_t>(iCurPage)); });
    g.Step([&] { w->CreatePage(iCurPage, false); });
    g.Step([&] { w->DrawHolesAndLines(iCurPage); });
    if (bSnap2Grid) g.Step([&] {
        if (DrawingSurface* canvas = w->PageCanvas(iCurPage)) canvas->Cls();
    });
}

void RebuildCoverPart(Guard& g, MainWindowLink* w, bool clearGrid) {
    if (!w) return;
    const int part = w->CurrentCoverPart();
    g.Step([&] { w->UnloadCover(part); });
    g.Step([&] { w->CreateCover(part); });
    g.Step([&] { w->DrawHolesAndLinesCvr(part); });
    if (clearGrid && bSnap2Grid) g.Step([&] {
        if (DrawingSurface* canvas = w->CoverCanvas(part)) canvas->Cls();
    });
}

// Exchanges the live document with slot iStack and rebuilds what differs.
void UndoRedo() {
    Guard g(QStringLiteral("frmVendaro:UndoRedo"));
    g.Step([] { Busy(); });
    MainWindowLink* w = MainWindow();
    const QString key = ShownTabKey();
    const bool album = EditsAlbumDocument(key);
    XmlDocument& live = ShownDocument(key);

    std::unique_ptr<XmlDocument> outgoing;
    const bool exchanged = g.Step([&] {
        if (iStack < 1 || iStack > StackUpperBound() || !arrStack[iStack]) Raise(errSubscript);
        outgoing = CopyOf(live);
        live.CopyFrom(*arrStack[iStack]);
        arrStack[iStack] = CopyOf(*outgoing);
    });
    if (exchanged) {
        const XmlDocument& old = *outgoing;
        if (!album) {
            RebuildCoverPart(g, w, false);
        } else {
            // The product globals follow the restored root before anything is rebuilt from them.
            const QString oldCover = sCover;
            const bool oldRecto = bRectoOnly;
            const int16_t shownPages = iPages;
            g.Step([] { CallGetAlbumInitialVars(); });
            g.Step([] { CallSetAlbumSpecs(); });
            if (key == u"tab1") {
                RebuildOverview(g, w, old, oldCover, oldRecto, shownPages);
            } else if (key == u"tab2") {
                iPages = shownPages;
                RebuildPageView(g, w, old);
            } else {
                RebuildCoverPart(g, w, true);
            }
        }
    }
    outgoing.reset();
    DOMChanged();
    g.Step([] { NotBusy(); });
}

// The grid again, and page and cover repainted, after an undo or redo.
void AfterExchange(Guard& g, MainWindowLink* w) {
    if (!w) return;
    const QString key = w->SelectedTabKey();
    if (key == u"tab2" && bSnap2Grid)
        g.Step([&] { w->DrawGrid(static_cast<int16_t>(iGridSize)); });
    else if (TabNumber(key) >= 3 && bSnap2Grid)
        g.Step([&] { w->DrawGridCvr(static_cast<int16_t>(iGridSize)); });
    g.Step([&] { w->RefreshPage(); });
    g.Step([&] { w->RefreshCover(); });
}

} // namespace

void PushStack() {
    Guard g(QStringLiteral("frmVendaro:PushStack"));
    g.Step([] {
        arrStack.resize(static_cast<size_t>(iStack) + 1); // the redo states are gone
        arrStack.push_back(CopyOf(ShownDocument(ShownTabKey())));
        iStack = static_cast<int16_t>(StackUpperBound());
    });
    g.Step([] {
        EnableUndo(MainWindow(), true);
        EnableRedo(MainWindow(), false);
    });
    if (StackUpperBound() > kUndoLimit) PopStack();
}

void EmptyStack() {
    Guard g(QStringLiteral("frmVendaro:EmptyStack"));
    iStack = 0;
    g.Step([] {
        arrStack.clear();
        arrStack.resize(1);
    });
    g.Step([] {
        MainWindowLink* w = MainWindow();
        if (!w) return;
        w->SetMenuEnabled(QStringLiteral("mnuUndo"), false);
        w->SetToolButtonEnabled(13, false);
        w->SetMenuEnabled(QStringLiteral("mnuRedo"), false);
        w->SetToolButtonEnabled(14, false);
    });
}

void ResetStack() {
    arrStack.clear();
    arrStack.resize(1);
    iStack = 0;
}

void mnuUndo_Click() {
    Guard g(QStringLiteral("frmVendaro:mnuUndo_Click"));
    if (iStack < 1) return; // nothing to undo
    MainWindowLink* w = MainWindow();
    if (w) g.Step([&] { w->CommitPickUp(); });
    UndoRedo();
    iStack = static_cast<int16_t>(iStack - 1);
    if (iStack == 0) g.Step([&] { EnableUndo(w, false); });
    g.Step([&] { EnableRedo(w, true); });
    AfterExchange(g, w);
}

void mnuRedo_Click() {
    Guard g(QStringLiteral("frmVendaro:mnuRedo_Click"));
    if (iStack >= StackUpperBound()) return; // nothing to redo
    MainWindowLink* w = MainWindow();
    if (w) g.Step([&] { w->CommitPickUp(); });
    iStack = static_cast<int16_t>(iStack + 1);
    UndoRedo();
    g.Step([&] { EnableUndo(w, true); });
    if (iStack == StackUpperBound()) g.Step([&] { EnableRedo(w, false); });
    AfterExchange(g, w);
}

} // namespace modGlobal
