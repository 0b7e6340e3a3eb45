#include "editor/side_follower.h"

#include "app/colour.h"
#include "app/settings_state.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "canvas/canvas_layering.h"
#include "canvas/page_decoration.h"
#include "canvas/pattern.h"
#include "canvas/picture_frames.h"
#include "canvas/picture_lists.h"
#include "canvas/vendaro_extra.h"
#include "canvas/canvas_side.h"
#include "editor/frm_vendaro.h"
#include "editor/stacking.h"
#include "imaging/gradient.h"
#include "platform/errors.h"
#include "platform/xml.h"

using namespace modGlobal;

SideFollower::SideFollower(frmVendaro& window, const CanvasSide& side) : m_window(window), m_side(side) {}

namespace {

// A calendar cell's text shows its element's colour; the rest of its label stays. A page holds
// fewer texts than cells as a rule: a cell without a label has nothing to show.
void ColourFixedText(platform::Guard& g, CanvasSide& side, int part, const pugi::xml_node& e, int rank) {
    if (rank < 1 || rank > kMaxFixedTxt) return;
    const int index = ControlIndex(part, rank, kMaxFixedTxt);
    if (side.ftxt.Exists(index)) g.Step([&] { side.ftxt(index).SetForeColor(RGB2VB(platform::Attr(e, "COLOR"))); });
}

} // namespace

bool SideFollower::FollowsPages() const { return !m_side.cover; }

void SideFollower::RebuildOverviewPage(platform::Guard& g, int page) {
    g.Step([&] { m_window.UnloadPage(static_cast<int16_t>(page)); });
    g.Step([&] { m_window.CreatePage(page, true); });
    g.Step([&] { m_window.SaveThumb(page); });
}

// The part edited is built again for editing; a page elsewhere as on the overview, with its
// bitmap; a cover part not shown is built from the document when it is.
void SideFollower::PartChanged(platform::Guard& g, const PartPlace& part) {
    if (part.cover != m_side.cover || !m_window.IsInstalledWindow()) return;
    if (EditedHere(part.number)) {
        RebuildEditedPart(g, part.number);
    } else if (FollowsPages()) {
        RebuildOverviewPage(g, part.number);
    }
}

bool SideFollower::EditedHere(int part) const {
    if (m_side.cover) return m_window.ShownView() == View::CoverPart && part == m_side.shown;
    return part == iCurPage && m_window.bPageShown;
}

void SideFollower::RebuildEditedPart(platform::Guard& g, int part) {
    if (m_side.cover) {
        RebuildEditedCoverPart(g, part);
        return;
    }
    const pugi::xml_node element = ChildAt(domAlbum.documentElement(), part - 1);
    const auto p = static_cast<int16_t>(part);
    g.Step([&] { modVendaroExtra::FillArrPic(element, false); });
    g.Step([&] { m_window.UnloadPage(p); });
    g.Step([&] { modVendaroExtra::CreatePage(element, false); });
    g.Step([&] { m_window.DrawHolesAndLines(p); });
    g.Step([] { modVendaroExtra::ReOrderPage(); });
    if (bSnap2Grid) g.Step([&] { m_window.DrawGrid(static_cast<int16_t>(iGridSize)); });
}

// The slot of the element built again where its part is edited; a page the overview shows (or the
// page strip beside the page view) again as on the overview; a cover part not shown is built from
// the document when it is.
void SideFollower::ElementChanged(platform::Guard& g, const ElementPlace& place) {
    if (place.part.cover != m_side.cover || place.drawnByCaller || !m_window.IsInstalledWindow()) return;
    const int part = place.part.number;
    if (!EditedHere(part)) {
        if (FollowsPages()) RebuildOverviewPage(g, part);
        return;
    }
    const QString name = QString::fromUtf8(place.element.name());
    const bool cover = m_side.cover;
    CanvasSide& side = m_window.SideOf(cover);
    if (name == QLatin1String(xmlel::PICTURE) && place.rank <= iMaxPic && !(!cover && bTheme)) {
        const int index = ControlIndex(part, place.rank, iMaxPic);
        g.Step([&] { cover ? m_window.UnloadPicCvr(index) : m_window.UnloadPic(index); });
        g.Step([&] { picframes::BuildPictureFrame(side, place.element, index, false, true,
                                                  cover ? QStringLiteral("modVendaroExtra:CreatePicCvr") : QStringLiteral("modVendaroExtra:CreatePic")); });
        g.Step([cover] { cover ? modVendaroExtra::ReOrderCover() : modVendaroExtra::ReOrderPage(); });
    } else if (name == QLatin1String(xmlel::FIXED_TEXT) && !cover) {
        ColourFixedText(g, side, part, place.element, place.rank);
    } else if (name == QLatin1String(xmlel::TEXT) && place.rank <= iMaxTxt) {
        const int index = ControlIndex(part, place.rank, iMaxTxt);
        g.Step([&] { cover ? m_window.UnloadTxtCvr(index) : m_window.UnloadTxt(index); });
        g.Step([&] { cover ? modVendaroExtra::CreateTxtCvr(place.element, index) : modVendaroExtra::CreateTxt(place.element, index, false); });
        g.Step([cover] { cover ? modVendaroExtra::ReOrderCover() : modVendaroExtra::ReOrderPage(); });
    } else {
        RebuildEditedPart(g, part);
    }
}

// A look or the borders of every frame of a kind: where the part is edited, its look is drawn in
// place (the grid over it again) or the frames of that kind built again; elsewhere the page again as
// on the overview.
void SideFollower::PartLookChanged(platform::Guard& g, const PartPlace& at, PartLook look) {
    if (at.cover != m_side.cover || !m_window.IsInstalledWindow()) return;
    const int part = at.number;
    if (!EditedHere(part)) {
        if (FollowsPages()) RebuildOverviewPage(g, part);
        return;
    }
    const bool cover = m_side.cover;
    CanvasSide& side = m_window.SideOf(cover);
    const pugi::xml_node element = side.Element(part);
    switch (look) {
    case PartLook::Background:
        if (bSnap2Grid) g.Step([&] { cover ? m_window.ClearCoverDrawing(part) : m_window.ClearPageDrawing(part); });
        ShowLookInPlace(g, side, currentAlbumSpec, element, part);
        if (bSnap2Grid) g.Step([&] { cover ? m_window.DrawGridCvr(static_cast<int16_t>(iGridSize)) : m_window.DrawGrid(static_cast<int16_t>(iGridSize)); });
        break;
    case PartLook::PictureBorders: {
        if (!cover && bTheme) {
            RebuildEditedPart(g, part);
            break;
        }
        int rank = 1;
        for (pugi::xml_node p = element.child(xmlel::PICTURE); p && rank <= iMaxPic; p = p.next_sibling(xmlel::PICTURE), ++rank)
            ElementChanged(g, ElementPlace{at, p, rank, false});
        break;
    }
    case PartLook::TextBorders:
    case PartLook::TextFormat:
        g.Step([&] { cover ? m_window.UnloadTxtCover(static_cast<int16_t>(part)) : m_window.UnloadTxtPage(static_cast<int16_t>(part)); });
        g.Step([&] { cover ? modVendaroExtra::CreateTxtCover(static_cast<int16_t>(part)) : modVendaroExtra::CreateTxtPage(static_cast<int16_t>(part), false); });
        g.Step([cover] { cover ? modVendaroExtra::ReOrderCover() : modVendaroExtra::ReOrderPage(); });
        break;
    case PartLook::FixedTextColours: {
        if (cover) break;
        int rank = 1;
        for (pugi::xml_node t = element.child(xmlel::FIXED_TEXT); t; t = t.next_sibling(xmlel::FIXED_TEXT), ++rank)
            ColourFixedText(g, side, part, t, rank);
        break;
    }
    }
}

// The moved slots built again where the part is edited, as the window's own stacking commands build
// them; elsewhere the page again as on the overview.
void SideFollower::FramesRestacked(platform::Guard& g, const PartPlace& at, const char* kind, int first, int last) {
    if (at.cover != m_side.cover || !m_window.IsInstalledWindow()) return;
    if (!EditedHere(at.number)) {
        if (FollowsPages()) RebuildOverviewPage(g, at.number);
        return;
    }
    const pugi::xml_node element = m_window.SideOf(m_side.cover).Element(at.number);
    stacking::ShowRestacked(g, m_window, m_side.cover, at.number, element, kind, stacking::Moved{first, last});
}

// Every page again, from the document (a booklet renumbered); the rebuild pairs its own busy state.
void SideFollower::PagesRebuilt(platform::Guard& g) {
    if (!FollowsPages()) return;
    g.Step([&] { m_window.UnloadPages(); });
    g.Step([&] { m_window.CreatePageThumbs(); });
}

void SideFollower::RebuildEditedCoverPart(platform::Guard& g, int part) {
    const pugi::xml_node element = sCover == QStringLiteral("SP") ? ChildAt(domAlbum.documentElement(), iPages)
                                                                  : ChildAt(domCover.documentElement(), part - 1);
    g.Step([&] { modVendaroExtra::FillarrPicCvr(element, false); });
    g.Step([&] { m_window.UnloadCover(part); });
    g.Step([&] { modVendaroExtra::CreateCover(element); });
    g.Step([&] { m_window.DrawHolesAndLinesCvr(part); });
    g.Step([] { modVendaroExtra::ReOrderCover(); });
    if (bSnap2Grid) g.Step([&] { m_window.DrawGridCvr(static_cast<int16_t>(iGridSize)); });
}

// The page shown: its drawn layer wiped, the gradient or pattern drawn into it again, and the grid
// when it is on; a cover part shown only with the grid on; on the overview the current page's layer
// wiped.
void SideFollower::ViewSettingsChanged(platform::Guard& g) {
    if (!m_window.IsInstalledWindow()) return;
    const View view = g.Value(View::None, [&] { return m_window.ShownView(); });
    if (m_side.cover) {
        if (view != View::CoverPart || !bSnap2Grid) return;
        g.Step([&] { m_window.ClearCoverDrawing(m_window.CurrentCoverPart()); });
        g.Step([&] { m_window.DrawGridCvr(static_cast<int16_t>(iGridSize)); });
        return;
    }
    if (view == View::Overview) {
        g.Step([&] { m_window.ClearPageDrawing(iCurPage); });
        return;
    }
    if (view != View::Page || sAlbumName.isEmpty()) return;
    g.Step([&] { m_window.ClearPageDrawing(iCurPage); });
    pugi::xml_node page;
    g.Step([&] { page = platform::Require(modVendaroExtra::ChildWithNr(platform::Require(domAlbum.documentElement()), iCurPage)); });
    if (page) {
        const QString gradient = platform::Attr(page, "GRADIENT");
        const QString from = platform::Attr(page, "GRADIENT1"), to = platform::Attr(page, "GRADIENT2");
        const QString pattern = platform::Attr(page, "PATTERN");
        if (!gradient.isEmpty() && !from.isEmpty() && !to.isEmpty()) {
            // A page without a canvas raises (340), so that the step is reported.
            g.Step([&] { m_window.frmPage(iCurPage).SetPicture(QImage()); });
            if (gradient == QLatin1String("H") || gradient == QLatin1String("V"))
                g.Step([&] {
                    const int32_t c1 = RGB2VB(from), c2 = RGB2VB(to);
                    (gradient == QLatin1String("H") ? modGradient::DrawGradientH : modGradient::DrawGradientV)(
                        m_window.frmPage(iCurPage), ExtractR(c1), ExtractG(c1), ExtractB(c1), ExtractR(c2), ExtractG(c2), ExtractB(c2));
                });
        } else if (!pattern.isEmpty()) {
            g.Step([&] { DrawPattern(m_window.frmPage(iCurPage), pattern, nullptr); });
        }
    }
    if (bSnap2Grid) g.Step([&] { m_window.DrawGrid(static_cast<int16_t>(iGridSize)); });
}
