#include "editor/side_follower.h"

#include "app/settings_state.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "editor/canvas/canvas_layering.h"
#include "editor/canvas/picture_lists.h"
#include "editor/canvas/vendaro_extra.h"
#include "editor/canvas/canvas_side.h"
#include "editor/frm_vendaro.h"
#include "platform/errors.h"
#include "platform/xml.h"

using namespace modGlobal;

SideFollower::SideFollower(frmVendaro& window, const CanvasSide& side) : m_window(window), m_side(side) {}

bool SideFollower::FollowsPages() const { return !m_side.cover; }

void SideFollower::RebuildOverviewPage(platform::Guard& g, int page) {
    g.Step([&] { m_window.UnloadPage(static_cast<int16_t>(page)); });
    g.Step([&] { m_window.CreatePage(page, true); });
    g.Step([&] { m_window.SaveThumb(page); });
}

// A page with new content: its overview canvas and its bitmap again.
void SideFollower::PageChanged(platform::Guard& g, int page) {
    if (FollowsPages()) RebuildOverviewPage(g, page);
}

// Another page is built as on the overview; the page shown is built for editing, with its binding
// marks and guides, on a wiped layer when the grid is drawn.
void SideFollower::PageExchanged(platform::Guard& g, int page) {
    if (!FollowsPages() || !m_window.IsInstalledWindow()) return;
    g.Step([&] { m_window.UnloadPage(static_cast<int16_t>(page)); });
    if (page != iCurPage) {
        g.Step([&] { m_window.CreatePage(page, true); });
        return;
    }
    g.Step([&] { m_window.CreatePage(page, false); });
    g.Step([&] { m_window.DrawHolesAndLines(page); });
    if (bSnap2Grid) g.Step([&] { m_window.ClearPageDrawing(page); });
}

// The page the page view shows is built for editing, its frames stacked and the grid drawn again;
// a page the overview shows, or the other page of a panorama beside the page shown, as on the
// overview.
void SideFollower::PageCleared(platform::Guard& g, int page) {
    if (!FollowsPages()) return;
    if (m_window.ShownView() != View::Page || page != iCurPage) {
        RebuildOverviewPage(g, page);
        return;
    }
    const pugi::xml_node element = ChildAt(domAlbum.documentElement(), page - 1);
    const auto p = static_cast<int16_t>(page);
    g.Step([&] { modVendaroExtra::FillArrPic(element, false); });
    g.Step([&] { m_window.UnloadPage(p); });
    g.Step([&] { modVendaroExtra::CreatePage(element, false); });
    g.Step([&] { m_window.DrawHolesAndLines(p); });
    g.Step([] { modVendaroExtra::ReOrderPage(); });
    if (bSnap2Grid) g.Step([&] { m_window.DrawGrid(static_cast<int16_t>(iGridSize)); });
}

// Every page again, from the document (a booklet renumbered); the rebuild pairs its own busy state.
void SideFollower::PagesRebuilt(platform::Guard& g) {
    if (!FollowsPages()) return;
    g.Step([&] { m_window.UnloadPages(); });
    g.Step([&] { m_window.CreatePageThumbs(); });
}

// The spread cover (album document) is drawn on a wiped layer when the grid is drawn; the cover
// document's parts on the layer as it is.
void SideFollower::CoverPartExchanged(platform::Guard& g, int part, bool inAlbumDocument) {
    if (FollowsPages() || !m_window.IsInstalledWindow()) return;
    g.Step([&] { m_window.UnloadCover(part); });
    g.Step([&] { m_window.CreateCover(part); });
    g.Step([&] { m_window.DrawHolesAndLinesCvr(part); });
    if (inAlbumDocument && bSnap2Grid) g.Step([&] { m_window.ClearCoverDrawing(part); });
}

void SideFollower::CoverPartCleared(platform::Guard& g, int part) {
    if (FollowsPages()) return;
    const pugi::xml_node element = sCover == QStringLiteral("SP") ? ChildAt(domAlbum.documentElement(), iPages)
                                                                  : ChildAt(domCover.documentElement(), part - 1);
    g.Step([&] { modVendaroExtra::FillarrPicCvr(element, false); });
    g.Step([&] { m_window.UnloadCover(part); });
    g.Step([&] { modVendaroExtra::CreateCover(element); });
    g.Step([&] { m_window.DrawHolesAndLinesCvr(part); });
    g.Step([] { modVendaroExtra::ReOrderCover(); });
    if (bSnap2Grid) g.Step([&] { m_window.DrawGridCvr(static_cast<int16_t>(iGridSize)); });
}
