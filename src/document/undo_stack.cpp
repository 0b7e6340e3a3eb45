#include "document/undo_stack.h"

#include "app/main_window_link.h"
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

#include <climits>
#include <cstring>
#include <optional>
#include <vector>

namespace modGlobal {

using namespace platform;

namespace {

// What the window shows; the overview while there is none.
View Shown() { return MainWindow() ? ShownViewOfWindow() : View::Overview; }
// The cover part shown, whose element an undo on a cover part exchanges; 0 while there is no window.
int ShownPart() { return WindowCanvases() ? WindowCanvases()->CurrentCoverPart() : 0; }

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

// The parts 1..count below both roots side by side: changed(i) for each that differs. Past the
// parts of both documents there is no part to change (a count the product type gives may exceed
// the pages the album holds).
template <typename Changed>
void ForEachChangedPart(pugi::xml_node now, pugi::xml_node old, int count, Changed&& changed) {
    pugi::xml_node a = FirstElement(now), b = FirstElement(old);
    for (int i = 1; i <= count && (a || b); ++i) {
        if (!SameNode(a, b)) changed(i); // a part whose only change is a frame's text too
        a = NextElement(a);
        b = NextElement(b);
    }
}

// Whether two elements carry the same attributes, in the same order.
bool SameAttributes(const pugi::xml_node& a, const pugi::xml_node& b) {
    pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
    for (; x && y; x = x.next_attribute(), y = y.next_attribute())
        if (std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0) return false;
    return !x && !y;
}

// The parts that differ between the restored documents and the ones they replaced, in the words an
// edit uses: the album's own attributes when the root's differ, then each page or cover part with
// new content as a whole. The part the view edits is built
// again in any case, and last, so that it is drawn over anything a view holds of the old state.
// oldAlbum, oldCover: what the exchange took out of the album and the cover document (null for a
// document it left alone).
void AnnounceChangedParts(Guard& g, View view, const XmlDocument* oldAlbum, const XmlDocument* oldCover) {
    std::vector<PartPlace> parts;
    if (oldAlbum) {
        const pugi::xml_node now = domAlbum.documentElement(), old = oldAlbum->documentElement();
        if (!SameAttributes(now, old)) AnnounceAlbumAttributesChanged(g);
        ForEachChangedPart(now, old, iPages, [&](int i) { parts.push_back({false, i}); });
        // The spread cover follows the pages in the album document.
        if (sCover == u"SP" && !SameNode(LastElement(now), LastElement(old))) parts.push_back({true, 1});
    }
    if (oldCover)
        ForEachChangedPart(domCover.documentElement(), oldCover->documentElement(), INT_MAX,
                           [&](int i) { parts.push_back({true, i}); });
    std::optional<PartPlace> shown;
    if (view == View::Page) shown = PartPlace{false, iCurPage};
    else if (view == View::CoverPart) shown = PartPlace{true, ShownPart()};
    for (const PartPlace& part : parts)
        if (part != shown) AnnouncePartChanged(g, part);
    if (shown) AnnouncePartChanged(g, *shown);
}

// The oldest copy dropped, the others moved down one slot.
void PopStack() {
    Guard g(QStringLiteral("frmVendaro:PopStack"));
    g.Step([] {
        if (arrStack.size() < 2) return;
        arrStack.erase(arrStack.begin() + 1);
        if (arrCoverStack.size() > 1) arrCoverStack.erase(arrCoverStack.begin() + 1);
        iStack = static_cast<int16_t>(StackUpperBound());
    });
}

// The overview after an exchange of domAlbum: the layouts and tabs of a new cover type, the page
// strip's captions or its count.
void RebuildOverview(Guard& g, const XmlDocument& old, const QString& oldCover, bool oldRecto, int16_t shownPages,
                     bool coverExchanged) {
    const XmlDocument& now = domAlbum;
    const int oldCount = ChildCount(old), newCount = ChildCount(now);
    if (coverExchanged ||
        (oldCover != u"SP" && Attr(old.documentElement(), "COVER") != Attr(now.documentElement(), "COVER"))) {
        AnnounceCoverTypeChanged(g, true);
    } else if (oldCover != u"SP" && oldRecto != bRectoOnly) {
        AnnouncePageNumberingChanged(g);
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
}

// Exchanges the live document with slot iStack and rebuilds what differs.
void UndoRedo() {
    Guard g(QStringLiteral("frmVendaro:UndoRedo"));
    g.Step([] { Busy(); });
    const View view = Shown();
    const bool album = EditsAlbumDocument(view);
    XmlDocument& live = ShownDocument(view);

    // The slot's document and the live one change places; the slot is held here while the view is
    // rebuilt and goes back afterwards, unless the rebuild has emptied the stack meanwhile.
    const int slot = iStack;
    std::unique_ptr<XmlDocument> outgoing, outgoingCover;
    const bool exchanged = g.Step([&] {
        if (slot < 1 || slot > StackUpperBound() || !arrStack[slot]) Raise(errSubscript);
        outgoing = std::move(arrStack[slot]);
        live.Swap(*outgoing);
        // A step of both documents gives the cover document back with the album's.
        if (album && slot < int(arrCoverStack.size()) && arrCoverStack[slot]) {
            outgoingCover = std::move(arrCoverStack[slot]);
            domCover.Swap(*outgoingCover);
        }
    });
    if (exchanged) {
        const XmlDocument& old = *outgoing;
        if (!album) {
            AnnounceChangedParts(g, view, nullptr, &old);
        } else {
            // The product globals follow the restored root before anything is rebuilt from them.
            const QString oldCover = sCover;
            const bool oldRecto = bRectoOnly;
            const int16_t shownPages = iPages;
            g.Step([] { CallGetAlbumInitialVars(); });
            g.Step([] { CallSetAlbumSpecs(); });
            if (view == View::Overview) RebuildOverview(g, old, oldCover, oldRecto, shownPages, outgoingCover != nullptr);
            else iPages = shownPages;
            AnnounceChangedParts(g, view, &old, outgoingCover.get());
        }
    }
    if (outgoing && slot <= StackUpperBound() && !arrStack[slot]) {
        arrStack[slot] = std::move(outgoing);
        if (outgoingCover && slot < int(arrCoverStack.size())) arrCoverStack[slot] = std::move(outgoingCover);
    }
    outgoing.reset();
    outgoingCover.reset();
    DOMChanged();
    g.Step([] { NotBusy(); });
}

void Push(Guard& g, bool withCover) {
    g.Step([&] {
        arrStack.resize(static_cast<size_t>(iStack) + 1); // the redo states are gone
        arrCoverStack.resize(static_cast<size_t>(iStack) + 1);
        arrStack.push_back(CopyOf(withCover ? domAlbum : ShownDocument(Shown())));
        arrCoverStack.push_back(withCover ? CopyOf(domCover) : nullptr);
        iStack = static_cast<int16_t>(StackUpperBound());
    });
    AnnounceUndoAvailable(g, true);
    AnnounceRedoAvailable(g, false);
    if (StackUpperBound() > kUndoLimit) PopStack();
}

} // namespace

void PushStack() {
    Guard g(QStringLiteral("frmVendaro:PushStack"));
    Push(g, false);
}

void PushStackWithCover() {
    Guard g(QStringLiteral("frmVendaro:PushStack"));
    Push(g, true);
}

void EmptyStack() {
    Guard g(QStringLiteral("frmVendaro:EmptyStack"));
    iStack = 0;
    g.Step([] {
        arrStack.clear();
        arrStack.resize(1);
        arrCoverStack.clear();
        arrCoverStack.resize(1);
    });
    AnnounceUndoAvailable(g, false);
    AnnounceRedoAvailable(g, false);
}

void ResetStack() {
    arrStack.clear();
    arrStack.resize(1);
    arrCoverStack.clear();
    arrCoverStack.resize(1);
    iStack = 0;
}

void mnuUndo_Click() {
    Guard g(QStringLiteral("frmVendaro:mnuUndo_Click"));
    if (iStack < 1) return; // nothing to undo
    AnnounceUndoRedoStarting(g);
    UndoRedo();
    iStack = static_cast<int16_t>(iStack - 1);
    if (iStack == 0) AnnounceUndoAvailable(g, false);
    AnnounceRedoAvailable(g, true);
    AnnounceUndoRedoFinished(g);
}

void mnuRedo_Click() {
    Guard g(QStringLiteral("frmVendaro:mnuRedo_Click"));
    if (iStack >= StackUpperBound()) return; // nothing to redo
    AnnounceUndoRedoStarting(g);
    iStack = static_cast<int16_t>(iStack + 1);
    UndoRedo();
    AnnounceUndoAvailable(g, true);
    if (iStack == StackUpperBound()) AnnounceRedoAvailable(g, false);
    AnnounceUndoRedoFinished(g);
}

} // namespace modGlobal
