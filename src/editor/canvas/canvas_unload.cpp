// Taking page and cover controls down before a rebuild, at four grains: everything (album closed,
// pages added or removed), one page or cover part, one kind on a part, one frame.
//
// Each pass walks the loaded elements of one array once, from the highest index down, and unloads
// those in the part's slot range: an element that refuses to go stays loaded and the pass still ends.
// Contents go before their containers, and the shared tools that visit a canvas (selection frame,
// guide lines, binding marks, the desk calendar's text block) are taken off it first, so that no
// control dies with a container it was only lent to. The canvases themselves survive all but
// UnloadPages, so a part is rebuilt inside its canvas.
#include "editor/frm_vendaro.h"

#include "app/ui/control_routines.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "editor/pages/calendar_cells.h"
#include "editor/canvas/view_state.h"
#include "editor/canvas/canvas_layering.h"
#include "platform/errors.h"

#include <limits>

using namespace modGlobal;

namespace {

using layering::SlotRange;
using layering::SlotRangeOf;
using platform::ControlArray;

constexpr SlotRange kEverySlot{1, std::numeric_limits<int32_t>::max()};

template <class T>
void UnloadInRange(ControlArray<T>& array, SlotRange range) {
    const std::vector<int> loaded = array.Indices();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if (range.Holds(*it)) UnloadObject(array, *it);
}

template <class T>
void UnloadOne(ControlArray<T>& array, int index) {
    if (index > 0 && array.Exists(index)) UnloadObject(array, index);
}

// Picture frames and rotated frames of a part. Every picture of the range goes, also one that an
// UnloadPic left in the canvas without its frame; img_ori (themed pages) follows the picture slots.
void UnloadPictureFrames(CanvasSide& s, SlotRange r, platform::Guard& g, ControlArray<platform::Image>* kept) {
    g.Step([&] { UnloadInRange(s.pic, r); });
    if (kept) g.Step([&] { UnloadInRange(*kept, r); });
    g.Step([&] { UnloadInRange(s.framePic, r); });
    g.Step([&] { UnloadInRange(s.shpPic, r); });
    g.Step([&] { UnloadInRange(s.frmPic, r); });
    g.Step([&] { UnloadInRange(s.picRot, r); });
    g.Step([&] { UnloadInRange(s.frmPicRot, r); });
}

void UnloadTexts(CanvasSide& s, int part, const QString& location) {
    platform::Guard g(location);
    const SlotRange r = SlotRangeOf(part, iMaxTxt);
    g.Step([&] { UnloadInRange(s.txt, r); });
    g.Step([&] { UnloadInRange(s.txtRot, r); });
    g.Step([&] { UnloadInRange(s.shpTxt, r); });
    g.Step([&] { UnloadInRange(s.frmTxt, r); });
}

void UnloadClipart(CanvasSide& s, int part, const QString& location) {
    platform::Guard g(location);
    g.Step([&] { UnloadInRange(s.gif, SlotRangeOf(part, iMaxPic)); });
}

// The frames of one part, alike on pages and cover parts: pictures, clip-art, texts. The texts
// report as their own unload of the side.
void UnloadPartFrames(CanvasSide& s, int part, platform::Guard& g, ControlArray<platform::Image>* kept) {
    const SlotRange pictures = SlotRangeOf(part, iMaxPic);
    UnloadPictureFrames(s, pictures, g, kept);
    g.Step([&] { UnloadInRange(s.gif, pictures); });
    UnloadTexts(s, part, s.cover ? QStringLiteral("frmVendaro:UnloadTxtCover") : QStringLiteral("frmVendaro:UnloadTxtPage"));
}

void ClearCanvas(ControlArray<platform::PictureBox>& canvas, int part, platform::Guard& g) {
    if (part < 1) return; // the template canvas is no part's
    if (!canvas.Exists(part)) return; // a page the overview shows by its stored bitmap has none yet
    g.Step([&] {
        platform::PictureBox& c = canvas(part);
        c.SetPicture(QImage());
        c.Cls();
    });
}

// The frame's picture outlives its container, hidden on the shown part's canvas, for a rebuild that
// takes it back; the rest of the frame goes. A control that is not there is skipped silently.
void UnloadFrameButPicture(CanvasSide& s, int index) {
    if (index < 1) return;
    platform::Ignore([&] { s.pic(index).SetVisible(false); });
    platform::Ignore([&] { s.pic(index).SetContainer(&s.canvas(s.shown)); });
    UnloadOne(s.shpPic, index);
    UnloadOne(s.framePic, index);
    UnloadOne(s.frmPic, index);
    UnloadOne(s.picRot, index);
    UnloadOne(s.frmPicRot, index);
}

void UnloadTextFrame(CanvasSide& s, int index) {
    UnloadOne(s.txt, index);
    UnloadOne(s.txtRot, index);
    UnloadOne(s.shpTxt, index);
    UnloadOne(s.frmTxt, index);
}

} // namespace

// The kinds of one part alone, before that kind is built again in the document's order (after a
// stacking change or a deletion).
void frmVendaro::UnloadClpPage(int16_t p) { UnloadClipart(pageSide, p, QStringLiteral("frmVendaro:UnloadClpPage")); }
void frmVendaro::UnloadClpCover(int16_t c) { UnloadClipart(coverSide, c, QStringLiteral("frmVendaro:UnloadClpCover")); }
void frmVendaro::UnloadTxtPage(int16_t iPg) { UnloadTexts(pageSide, iPg, QStringLiteral("frmVendaro:UnloadTxtPage")); }
void frmVendaro::UnloadTxtCover(int16_t c) { UnloadTexts(coverSide, c, QStringLiteral("frmVendaro:UnloadTxtCover")); }

void frmVendaro::ToolsBackToPages() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{picDyn, frmLines, frmHoles})
        platform::Ignore([&] { c->SetContainer(picPages); });
    platform::Ignore([&] { CoordinateBoxesIntoFrame(); });
}

void frmVendaro::UnloadPages() {
    platform::Guard g(QStringLiteral("frmVendaro:UnloadPages"));
    g.Step([&] { picDyn->SetContainer(picPages); });
    g.Step([&] { CoordinateBoxesIntoFrame(); }); // those beside a small frame lie on the canvas
    // The desk calendar's text block waits, hidden, in the template canvas, which never goes.
    g.Step([] { calendar::ParkMovable(0); });
    g.Step([&] { frmLines->SetContainer(picPages); });
    g.Step([&] { frmHoles->SetContainer(picPages); });
    arrPic = QStringList{QString()};
    arrPicCvr = QStringList{QString()};
    themedAngles.clear();

    // Contents before containers, page frames before the page canvases, the cover canvases last.
    const auto all = [&](auto& array) { g.Step([&] { UnloadInRange(array, kEverySlot); }); };
    all(shpHole);
    all(imgInterface);
    all(img_ori);
    all(gifFG);
    all(gifClipart);
    all(optPage);
    all(txtPage);
    all(txtPageRot);
    all(shpTxtPage);
    all(frmTxtPage);
    all(ftxtPage);
    all(picPage);
    all(framePicPage);
    all(shpPicPage);
    all(frmPicPage);
    all(picPageRot);
    all(frmPicPageRot);
    all(fpicPage);
    all(frmPage);
    all(gifClipartCvr);
    all(txtCvr);
    all(txtCvrRot);
    all(shpTxtCvr);
    all(frmTxtCvr);
    all(picCvr);
    all(framePicCvr);
    all(shpPicCvr);
    all(frmPicCvr);
    all(picCvrRot);
    all(frmPicCvrRot);
    all(frmCvr);
}

void frmVendaro::UnloadPage(int16_t iPg) {
    platform::Guard g(QStringLiteral("frmVendaro:UnloadPage"));
    g.Step([&] { picDyn->SetContainer(picPages); });
    g.Step([&] { CoordinateBoxesIntoFrame(); }); // those beside a small frame lie on the canvas
    // The text block leaves this page hidden; on another page it stays, as that page still shows it.
    g.Step([&] { calendar::ParkMovable(iPg); });
    g.Step([&] { frmLines->SetContainer(picPages); });
    g.Step([&] {
        frmHoles->SetContainer(picPages);
        frmHoles->SetVisible(false);
    });
    if (iPg < 1) return;
    ClearCanvas(frmPage, iPg, g);

    // The adjustment icons are not divided by page: they go with the page that holds them, so that
    // flattening another page into its bitmap leaves the edited page its icons.
    if (bTheme)
        g.Step([&] {
            if (imgInterface.Exists(1) && frmPage.Exists(iPg) && imgInterface(1).Parent() == &frmPage(iPg))
                UnloadInRange(imgInterface, kEverySlot);
        });
    UnloadPartFrames(pageSide, iPg, g, &img_ori);
    g.Step([&] { UnloadInRange(ftxtPage, SlotRangeOf(iPg, kMaxFixedTxt)); });
    g.Step([&] { UnloadInRange(fpicPage, SlotRangeOf(iPg, kMaxFixedPic)); });
}

void frmVendaro::UnloadPageControls(int16_t page) {
    if (page < 1) return;
    if (frmPage.Exists(page)) UnloadPage(page);
    // The foreground stays with its page until the page itself goes.
    UnloadOne(gifFG, page);
    UnloadOne(frmPage, page);
    UnloadOne(optPage, page);
}

void frmVendaro::UnloadCover(int iCvr) {
    platform::Guard g(QStringLiteral("frmVendaro:UnloadCover"));
    // The text block belongs to pages only and is left where it is.
    g.Step([&] { picDyn->SetContainer(picPages); });
    g.Step([&] { CoordinateBoxesIntoFrame(); }); // those beside a small frame lie on the canvas
    g.Step([&] { frmLines->SetContainer(picPages); });
    g.Step([&] { frmHoles->SetContainer(picPages); });
    if (iCvr < 1) return;
    ClearCanvas(frmCvr, iCvr, g);
    UnloadPartFrames(coverSide, iCvr, g, nullptr);
}

void frmVendaro::UnloadPic(int iIndex) { UnloadFrameButPicture(pageSide, iIndex); }
void frmVendaro::UnloadPicCvr(int iIndex) { UnloadFrameButPicture(coverSide, iIndex); }
void frmVendaro::UnloadTxt(int iIndex) { UnloadTextFrame(pageSide, iIndex); }
void frmVendaro::UnloadTxtCvr(int iIndex) { UnloadTextFrame(coverSide, iIndex); }
