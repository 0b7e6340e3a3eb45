#include "document/undo_stack.h"

#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "app/settings_state.h"
#include "document/album_spec.h"
#include "document/album_io.h"
#include "document/album_state.h"
#include "document/busy.h"
#include "document/document_changes.h"
#include "document/catalogue_hooks.h"
#include "document/pages.h"
#include "document/save_album.h"
#include "platform/errors.h"
#include "platform/strings.h"

#include <cstring>

namespace modGlobal {

using namespace platform;

namespace {

View Shown() {
    const Canvases* canvases = WindowCanvases();
    return canvases ? canvases->ShownView() : View::Overview;
}

// The album document on the overview, the page view and the cover of "SP" albums; else the cover
// document.
bool EditsAlbumDocument(View view) { return view != View::CoverPart || sCover == u"SP"; }
XmlDocument& ShownDocument(View view) { return EditsAlbumDocument(view) ? domAlbum : domCover; }

std::unique_ptr<XmlDocument> CopyOf(const XmlDocument& doc) {
    auto copy = std::make_unique<XmlDocument>();
    copy->CopyFrom(doc);
    return copy;
}

int ChildCount(const XmlDocument& doc) {
    return ElementCount(doc.documentElement());
}

// Whether two nodes are the same to the last attribute and text, children included; a missing one
// differs from any. (A page whose only change is a frame's text is rebuilt as well.)
bool SameElement(const pugi::xml_node& a, const pugi::xml_node& b) {
    if (!a || !b) return false;
    if (a.type() != b.type() || std::strcmp(a.name(), b.name()) != 0 || std::strcmp(a.value(), b.value()) != 0)
        return false;
    pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
    for (; x && y; x = x.next_attribute(), y = y.next_attribute())
        if (std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0) return false;
    if (x || y) return false;
    pugi::xml_node c = a.first_child(), d = b.first_child();
    for (; c && d; c = c.next_sibling(), d = d.next_sibling())
        if (!SameElement(c, d)) return false;
    return !c && !d;
}

// The pages 1..count of both documents side by side: changed(i) for each that differs.
template <typename Changed>
void ForEachChangedPage(const XmlDocument& now, const XmlDocument& old, int count, Changed&& changed) {
    pugi::xml_node a = FirstElement(now.documentElement()), b = FirstElement(old.documentElement());
    for (int i = 1; i <= count; ++i) {
        if (!SameElement(a, b)) changed(i);
        a = NextElement(a);
        b = NextElement(b);
    }
}

void EnableUndo(MenusAndTitle* w, bool on) {
    if (!w) return;
    w->SetMenuEnabled(QStringLiteral("mnuUndo"), on);
    w->SetToolButtonEnabled(13, on);
}
void EnableRedo(MenusAndTitle* w, bool on) {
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
void RebuildOverview(Guard& g, Canvases* w, const XmlDocument& old, const QString& oldCover, bool oldRecto,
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
    ForEachChangedPage(now, old, iPages, [&](int i) { AnnouncePageChanged(g, i); });
}

void RebuildPageView(Guard& g, Canvases* w, const XmlDocument& old) {
    if (!w) return;
    ForEachChangedPage(domAlbum, old, iPages, [&](int i) {
        if (i == iCurPage) return;
        g.Step([&] { w->UnloadPage(static_cast<int16_t>(i)); });
        g.Step([&] { w->CreatePage(i, true); });
    });
    // The page shown is always built again.
    g.Step([&] { w->UnloadPage(static_cast<int16_t>(iCurPage)); });
    g.Step([&] { w->CreatePage(iCurPage, false); });
    g.Step([&] { w->DrawHolesAndLines(iCurPage); });
    if (bSnap2Grid) g.Step([&] { w->ClearPageDrawing(iCurPage); });
}

void RebuildCoverPart(Guard& g, Canvases* w, bool clearGrid) {
    if (!w) return;
    const int part = w->CurrentCoverPart();
    g.Step([&] { w->UnloadCover(part); });
    g.Step([&] { w->CreateCover(part); });
    g.Step([&] { w->DrawHolesAndLinesCvr(part); });
    if (clearGrid && bSnap2Grid) g.Step([&] { w->ClearCoverDrawing(part); });
}

// Exchanges the live document with slot iStack and rebuilds what differs.
void UndoRedo() {
    Guard g(QStringLiteral("frmVendaro:UndoRedo"));
    g.Step([] { Busy(); });
    Canvases* w = WindowCanvases();
    const View view = Shown();
    const bool album = EditsAlbumDocument(view);
    XmlDocument& live = ShownDocument(view);

    // The slot's document and the live one change places; the slot is held here while the view is
    // rebuilt and goes back afterwards, unless the rebuild has emptied the stack meanwhile.
    const int slot = iStack;
    std::unique_ptr<XmlDocument> outgoing;
    const bool exchanged = g.Step([&] {
        if (slot < 1 || slot > StackUpperBound() || !arrStack[slot]) Raise(errSubscript);
        outgoing = std::move(arrStack[slot]);
        live.Swap(*outgoing);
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
            if (view == View::Overview) {
                RebuildOverview(g, w, old, oldCover, oldRecto, shownPages);
            } else if (view == View::Page) {
                iPages = shownPages;
                RebuildPageView(g, w, old);
            } else {
                RebuildCoverPart(g, w, true);
            }
        }
    }
    if (outgoing && slot <= StackUpperBound() && !arrStack[slot]) arrStack[slot] = std::move(outgoing);
    outgoing.reset();
    DOMChanged();
    g.Step([] { NotBusy(); });
}

// The grid again, and page and cover repainted, after an undo or redo.
void AfterExchange(Guard& g, Canvases* w) {
    if (!w) return;
    const View view = w->ShownView();
    if (view == View::Page && bSnap2Grid)
        g.Step([&] { w->DrawGrid(static_cast<int16_t>(iGridSize)); });
    else if (view == View::CoverPart && bSnap2Grid)
        g.Step([&] { w->DrawGridCvr(static_cast<int16_t>(iGridSize)); });
    g.Step([&] { w->RefreshPage(); });
    g.Step([&] { w->RefreshCover(); });
}

} // namespace

void PushStack() {
    Guard g(QStringLiteral("frmVendaro:PushStack"));
    g.Step([] {
        arrStack.resize(static_cast<size_t>(iStack) + 1); // the redo states are gone
        arrStack.push_back(CopyOf(ShownDocument(Shown())));
        iStack = static_cast<int16_t>(StackUpperBound());
    });
    g.Step([] {
        EnableUndo(WindowMenus(), true);
        EnableRedo(WindowMenus(), false);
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
        MenusAndTitle* w = WindowMenus();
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
    Canvases* w = WindowCanvases();
    if (w) g.Step([&] { w->CommitPickUp(); });
    UndoRedo();
    iStack = static_cast<int16_t>(iStack - 1);
    if (iStack == 0) g.Step([&] { EnableUndo(WindowMenus(), false); });
    g.Step([&] { EnableRedo(WindowMenus(), true); });
    AfterExchange(g, w);
}

void mnuRedo_Click() {
    Guard g(QStringLiteral("frmVendaro:mnuRedo_Click"));
    if (iStack >= StackUpperBound()) return; // nothing to redo
    Canvases* w = WindowCanvases();
    if (w) g.Step([&] { w->CommitPickUp(); });
    iStack = static_cast<int16_t>(iStack + 1);
    UndoRedo();
    g.Step([&] { EnableUndo(WindowMenus(), true); });
    if (iStack == StackUpperBound()) g.Step([&] { EnableRedo(WindowMenus(), false); });
    AfterExchange(g, w);
}

} // namespace modGlobal
