/*
 * Builds the controls of album pages and cover parts from their XML elements and decides where a
 * new object may be inserted. BuildPage works up through the layers of one existing canvas: look,
 * pictures, clip-art, calendar cells, theme extras, then texts. BuildTabs clears the cover side
 * and makes its canvases anew; BuildCoverTexts puts the text frames of a part on that side. Pages
 * are found by NR through ChildWithNr, and text controls get their index from the page or part
 * number and the text's position. The documents and the current page, cover and slot limits are
 * shared globals, which must be set beforehand.
 */
#include "canvas/vendaro_extra.h"

#include "canvas/frame_clamps.h"

#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "app/edition.h"
#include "platform/dialogs.h"
#include "document/undo_stack.h"
#include "document/save_album.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/wall_art.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "canvas/text_frames.h"
#include "canvas/view_state.h"
#include "canvas/calendar_cells.h"
#include "canvas/canvas_side.h"
#include "canvas/guides/guide_overlay.h"
#include "canvas/clipart_frames.h"
#include "canvas/picture_placement.h"
#include "imaging/placement/frm_picture_processor.h"
#include "canvas/page_look.h"
#include "canvas/picture_frames.h"
#include "canvas/picture_lists.h"
#include "canvas/build_pictures.h"
#include "canvas/themed_pictures.h"
#include "layouts/frame_slots.h"
#include "layouts/layout_library.h"
#include "app/settings_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/twips.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_strip.h"
#include "platform/xml.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace modGlobal;

namespace modVendaroExtra {

// The first match in document order wins when two elements carry the same NR. The numeric test is
// separate from the comparison, so an element whose NR is not a number is passed over whatever
// NrOf makes of it.
pugi::xml_node ChildWithNr(const pugi::xml_node& root, int nr) {
    for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element && NrOf(child) == nr && platform::IsNumeric(platform::Attr(child, "NR")))
            return child;
    return {};
}

// With emptyFrames off, either attribute alone is enough: a frame with a fill colour but no file
// is still built.
bool PageBuildOptions::Builds(const pugi::xml_node& picture) const {
    return emptyFrames || !platform::Attr(picture, "FILE").isEmpty() || !platform::Attr(picture, "FILLCOLOR").isEmpty();
}

bool PageBuildOptions::BuildsText(const pugi::xml_node& text) const { return emptyTexts || !platform::NodeText(text).isEmpty(); }

void BuildPage(CanvasSide& side, const AlbumSpec& albumSpec, pugi::xml_node page, bool overview, const PageBuildOptions& options) {
    const PictureBuild build;
    const int n = NrOf(page);
    // The canvas must have been loaded under the page's NR before; otherwise nothing is drawn and
    // no error is raised.
    if (n < 1 || !side.canvas.Exists(n)) return;
    platform::PictureBox& canvas = side.canvas(n);
    DrawPageLook(side, canvas, page, overview);
    const QString location = QStringLiteral("modVendaroExtra:CreatePage");
    if (albumSpec.bTheme)
        theme::BuildThemedPictures(side, page, n, overview, location);
    else {
        // The plan is made from the page's slots before the first frame is built; the options play
        // no part in it, so it may cover frames that the callback below leaves out.
        PlanFramePictures(picframes::SlotPictures(page, overview, side.DecodeFit()));
        picframes::BuildSlots(page, n, location, [&](pugi::xml_node picture, int index) {
            // Returning here leaves the index unused. BuildSlots hands out the indices and is not
            // told of the skip, so later pictures keep theirs.
            if (!options.Builds(picture)) return;
            picframes::BuildPictureFrame(side, picture, index, overview, false, QStringLiteral("modVendaroExtra:CreatePic"));
        });
    }
    // At editing scale the zoom multiplies the side's own scale: 0.4 at zoom 1.5 gives 0.6. The
    // overview ignores both.
    const double scale = overview ? double(fScale) : double(side.Scale()) * side.zoom;
    clipart::BuildPartClipart(side, page, n, scale, location, overview);
    // Stays false when the cells are left out, so the frmMovable of the side is not raised further
    // down for a block this build did not make.
    bool block = false;
    if (options.calendarCells) {
        calendar::BuildFixedPictures(side, page, n, scale, location);
        // Must come before BuildFixedTexts, which takes the result to know whether the page has a
        // movable block.
        block = calendar::BuildMovableText(side, page, n, scale, overview, location);
        calendar::BuildFixedTexts(side, albumSpec, page, n, scale, block, location);
    }
    if (albumSpec.bTheme) theme::BuildThemeExtras(side, albumSpec, page, n, overview, location);
    // The desk calendar's block lies above everything else of the page.
    if (block && CalendarKindOf(albumSpec.sPageType).deskBlock) platform::Ignore([&] { side.frmMovable->ZOrder(0); });
    // BuildPageTexts looks the page up again in domAlbum by its number, so `page` has to be the
    // element of that document or the texts will not belong to the pictures.
    platform::Step(location, [&] { BuildPageTexts(side, int16_t(n), overview, options); });
}

// The cases are tried in order: a spread cover with "_2" in its format wins over a wall-art
// material, and the page word is left for the rest.
QString PageTabCaption() {
    if (sCover == QStringLiteral("SP") && sFormat.contains(QStringLiteral("_2"))) return QStringLiteral("Spread");
    if (const WallArtMaterial* m = FindWallArtMaterial(sPageType)) return QLatin1String(m->caption);
    return sPage;
}

void BuildTabs(CanvasSide& cover, const AlbumSpec& albumSpec, platform::TabStrip* tabs, platform::Container* parent,
               const canvasunload::WindowTools& tools, const std::function<void()>& loadHoles) {
    platform::Guard g(QStringLiteral("modVendaroExtra:CreateTabs"));
    g.Step([&] { tabs->Tabs().Clear(); });
    for (int c : cover.canvas.Indices()) {
        // Index 0 is kept; the parts are numbered from 1.
        if (c <= 0) continue;
        // The part's contents go before the canvas that holds them.
        g.Step([&] { canvasunload::UnloadPart(cover, c, tools, QStringLiteral("frmVendaro:UnloadCover")); });
        g.Step([&] { cover.canvas.Unload(c); });
    }
    g.Step([&] { tabs->Tabs().Add(0, QStringLiteral("tab1"), sVendaro_TabStrip1_Tab1); });
    g.Step([&] { tabs->Tabs().Add(0, QStringLiteral("tab2"), PageTabCaption()); });
    const auto addCanvas = [&](int nr, const pugi::xml_node& part) {
        g.Step([&] {
            // This return leaves only the step: an existing canvas is kept, and FillarrPicCvr
            // below still runs for the part.
            if (nr < 1 || cover.canvas.Exists(nr)) return;
            cover.canvas.Load(nr);
            cover.canvas(nr).SetContainer(parent);
        });
        g.Step([&] { FillarrPicCvr(part, true); });
    };
    if (albumSpec.bCoverDoc) {
        std::vector<std::pair<const char*, const QString*>> shown;
        // A cover document of another cover kind leaves the list empty, and then neither further
        // tabs nor canvases are added.
        if (albumSpec.sCover == QStringLiteral("BP")) shown = {{"tab3", &sOutCover}, {"tab4", &sInCover}};
        else if (albumSpec.sCover == QStringLiteral("WP"))
            shown = {{"tab3", &sOutFirstCvr}, {"tab4", &sInFirstCvr}, {"tab5", &sInLastCvr}, {"tab6", &sOutLastCvr}};
        for (const auto& [key, caption] : shown)
            g.Step([&, key = key, caption = caption] { tabs->Tabs().Add(0, QString::fromLatin1(key), *caption); });
        if (!shown.empty() && domCover.documentElement())
            for (pugi::xml_node part : domCover.documentElement().children())
                if (part.type() == pugi::node_element) addCanvas(NrOf(part), part);
    } else if (albumSpec.sCover == QStringLiteral("SP")) {
        g.Step([&] { tabs->Tabs().Add(0, QStringLiteral("tab3"), sOutCover); });
        // The spread cover is the COVER element after the album's pages (found by name: the page
        // count is only known once the pages are built).
        addCanvas(1, domAlbum.documentElement().child(xmlel::COVER));
    }
    platform::ControlArray<platform::Shape>& holes = cover.guides->shpHole;
    // Hole 0 is the template and stays; the others must be gone before loadHoles puts in the marks
    // of the new product.
    for (int h : holes.Indices())
        if (h > 0) g.Step([&] { holes.Unload(h); });
    g.Step([&] { loadHoles(); });
}

void BuildPageTexts(CanvasSide& side, int16_t iPage, bool bOverview, const PageBuildOptions& options) {
    const pugi::xml_node page = ChildWithNr(domAlbum.documentElement(), iPage);
    if (iMaxTxt < 1) return;
    int k = 0;
    // k counts the left-out texts too, so each text's index depends on its place among the TEXT
    // elements alone.
    for (pugi::xml_node text : page.children(xmlel::TEXT)) {
        // More texts than slots would take the next page's indices.
        if (++k > iMaxTxt) {
            // With iMaxTxt at 20 the 21st text ends the build here; the 20 before it have already
            // been handled and stay.
            platform::Raise(platform::errSubscript, QStringLiteral("More than %1 texts on page %2").arg(iMaxTxt).arg(iPage));
        }
        if (options.BuildsText(text))
            textframes::BuildTextFrame(side, text, ControlIndex(iPage, k, iMaxTxt), bOverview, QStringLiteral("modVendaroExtra:CreateTxt"));
    }
}

void BuildCoverTexts(CanvasSide& side, const AlbumSpec& albumSpec, int16_t iPart, const PageBuildOptions& options) {
    if (iMaxTxt < 1 || iPart < 1) return;
    // A spread cover has a single COVER element, whatever iPart is. Otherwise the part is taken by
    // position counted from 0, not by NR: part 3 is the child at index 2.
    const pugi::xml_node part = albumSpec.sCover == QStringLiteral("SP") ? domAlbum.documentElement().child(xmlel::COVER)
                                                                     : ChildAt(domCover.documentElement(), iPart - 1);
    int k = 0;
    for (pugi::xml_node text : part.children(xmlel::TEXT)) {
        if (++k > iMaxTxt) {
            platform::Raise(platform::errSubscript, QStringLiteral("More than %1 texts on cover part %2").arg(iMaxTxt).arg(iPart));
        }
        if (options.BuildsText(text))
            textframes::BuildTextFrame(side, text, ControlIndex(iPart, k, iMaxTxt), false, QStringLiteral("modVendaroExtra:CreateTxtCvr"));
    }
}

// An empty result means the caller must insert nothing; a node returned has room for at least one
// more element of `kind`.
std::optional<pugi::xml_node> InsertionTarget(platform::Guard& g, const char* kind) {
    const View shown = ShownViewOfWindow();
    const bool page = shown == View::Page;
    const bool cover = shown == View::CoverPart;
    if (!page && !cover) return std::nullopt;
    if (iCurPage == 0) return std::nullopt;
    pugi::xml_node container;
    // A missing document or element ends this step with `container` null, which the test after it
    // turns into an empty result.
    g.Step([&] {
        if (page) container = ChildWithNr(platform::Require(domAlbum.documentElement()), iCurPage);
        else if (sCover == QStringLiteral("SP")) container = ChildAt(platform::Require(domAlbum.documentElement()), iPages);
        else container = ChildWithNr(platform::Require(domCover.documentElement()), iCurCover);
        platform::Require(container);
    });
    if (!container) return std::nullopt;
    const auto taken = container.children(kind);
    // The picture limit applies whatever `kind` is. With iMaxPic at 30, a container holding 29
    // accepts one more and one holding 30 brings the warning.
    if (std::distance(taken.begin(), taken.end()) >= iMaxPic) {
        g.Step([] {
            platform::MsgBox(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("MaxPic1")) + QString::number(iMaxPic) +
                                 GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("MaxPic2")),
                             platform::vbExclamation, sBrandName);
        });
        return std::nullopt;
    }
    return container;
}

} // namespace modVendaroExtra
