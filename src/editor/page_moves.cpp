#include "editor/page_moves.h"

#include "app/edition.h"
#include "catalogue/agenda_pages.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/document_changes.h"
#include "document/page_copy.h"
#include "document/pages.h"
#include "document/undo_stack.h"
#include "dialogs/look_writers.h"
#include "document/element_edits.h"
#include "canvas/page_look.h"
#include "canvas/picture_lists.h"
#include "canvas/build_pictures.h"
#include "canvas/vendaro_extra.h"
#include "editor/frm_vendaro.h"
#include "editor/pages/page_margins.h"
#include "platform/errors.h"
#include "platform/xml.h"

#include <QHash>

using namespace modGlobal;

namespace modVendaroExtra {

namespace {

pugi::xml_node PageNode(int page) { return ChildAt(domAlbum.documentElement(), page - 1); }

// The agendas' printed pages stay out; a page beyond the last (the move's temporary page) is
// always let through, so that the 116-page agendas move their pages as the others do.
bool Allowed(const pagecopy::Product& product, int page) {
    if (page > iPages) return true;
    return pagecopy::CopyAllowed(product, page, [](int p) { return AgendaEditablePage(int16_t(p)); });
}

// The document part of one copy within the open album.
void CopyInDocument(platform::Guard& g, int from, int to, const pagecopy::Product& product) {
    const pugi::xml_node src = PageNode(from);
    const pugi::xml_node dst = PageNode(to);
    if (!src || !dst) {
        g.Step([] { platform::Raise(platform::errElementNotFound, QStringLiteral("No such page")); });
        return;
    }
    // The move's temporary page is read as it stands; the album's pages through the reporting test.
    const bool inMargin = from <= iPages ? InMargin(int16_t(from)) : pagecopy::InMargin(src, from, product);
    const int16_t shift = pagecopy::ShiftFor(from, to, product, inMargin);
    pagecopy::CopyResult r;
    g.Step([&] { r = pagecopy::ElemCopy(src, dst, shift, product, {}); });
    if (!r.stockBackground.isEmpty() && to <= iPages)
        g.Step([&] {
            // Within the copy's own undo step.
            const elementedits::OneStep step(true);
            const int16_t page = int16_t(NrOf(dst));
            SetBackground(r.stockBackground, page, r.transparency, GetBGPath(page));
        });
}

// The build of a page adds a foreground the page now has; one it no longer has goes here.
void UnloadLostForeground(platform::Guard& g, frmVendaro& w, int page) {
    const pugi::xml_node node = PageNode(page);
    if (!node.attribute("FOREGROUND") && w.gifFG.Exists(page)) g.Step([&] { w.gifFG.Unload(page); });
}

// A page with new content, announced: the views build it again.
void AnnounceCopiedPage(platform::Guard& g, frmVendaro& w, int page) {
    UnloadLostForeground(g, w, page);
    AnnouncePartChanged(g, PartPlace{false, page});
}

} // namespace

void PageCopy(int16_t from, int16_t to) {
    platform::Guard g(QStringLiteral("modVendaroExtra:PageCopy"));
    const pagecopy::Product product = pagecopy::Product::Open();
    if (!Allowed(product, from) || !Allowed(product, to)) return;
    frmVendaro& w = frmVendaro::Instance();
    if (w.frmPage.Exists(from) && w.frmPage.Exists(to)) {
        g.Step([&] {
            platform::PictureBox &s = w.frmPage(from), &d = w.frmPage(to);
            d.SetVisible(s.Visible());
            d.SetEnabled(s.Enabled());
            d.SetToolTipText(s.ToolTipText());
            d.SetBackColor(s.BackColor());
        });
    }
    if (w.optPage.Exists(from) && w.optPage.Exists(to)) {
        g.Step([&] {
            platform::OptionButton &s = w.optPage(from), &d = w.optPage(to);
            d.SetVisible(s.Visible());
            d.SetEnabled(s.Enabled());
            d.SetToolTipText(s.ToolTipText());
        });
    }
    CopyInDocument(g, from, to, product);
    const PictureBuild build;
    AnnounceCopiedPage(g, w, to);
}

void PageDragDrop(int16_t from, int16_t to) {
    if (from == to || from < 1 || to < 1 || from > iPages || to > iPages) return;
    frmVendaro& w = frmVendaro::Instance();
    platform::Guard g(QStringLiteral("modVendaroExtra:PageDragDrop"));
    const pagecopy::Product product = pagecopy::Product::Open();

    g.Step([&] { w.Busy(); });
    // The move is one undo step, its copies' backgrounds within it.
    const elementedits::OneStep step;
    // The strip's tips travel with the content they describe.
    QHash<int, QString> tips;
    for (int p = std::min(from, to); p <= std::max(from, to); ++p)
        if (w.optPage.Exists(p)) tips[p] = w.optPage(p).ToolTipText();
    const auto copy = [&](int a, int b) {
        if (!Allowed(product, a) || !Allowed(product, b)) return;
        CopyInDocument(g, a, b, product);
        tips[b] = tips.value(a);
    };
    std::vector<int> changed;
    {
        // The edit of the root announces every page the move left with other content.
        const PictureBuild build;
        elementedits::Edit(g, domAlbum.documentElement(), [&](platform::Guard& g, pugi::xml_node root) {
            g.Step([&] { changed = pagecopy::MovePage(root, iPages, from, to, product, copy); });
        });
    }
    for (const int p : changed) {
        UnloadLostForeground(g, w, p);
        if (w.optPage.Exists(p)) g.Step([&] { w.optPage(p).SetToolTipText(tips.value(p)); });
    }
    g.Step([&] { w.NotBusy(); });
}

} // namespace modVendaroExtra
