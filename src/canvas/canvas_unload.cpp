// Taking page and cover controls down before a rebuild, at four grains: everything (album closed,
// pages added or removed), one page or cover part, one kind on a part, one frame.
//
// Each pass walks the loaded elements of one array once, from the highest index down, and unloads
// those in the part's slot range: an element that refuses to go stays loaded and the pass still ends.
// Contents go before their containers, and the shared tools that visit a canvas (selection frame,
// guide lines, binding marks, the desk calendar's text block) are taken off it first, so that no
// control dies with a container it was only lent to. The canvases themselves survive all but
// UnloadEverything, so a part is rebuilt inside its canvas.
#include "canvas/canvas_unload.h"

#include "ui/control_routines.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "canvas/calendar_cells.h"
#include "canvas/guides/guide_overlay.h"
#include "canvas/view_state.h"
#include "canvas/canvas_layering.h"
#include "platform/errors.h"

#include <limits>

using namespace modGlobal;

namespace canvasunload {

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
    // The facts go with the controls that showed them.
    std::erase_if(s.pictureFacts, [&](const auto& entry) { return r.Holds(entry.first); });
    g.Step([&] { UnloadInRange(s.pic, r); });
    if (kept) g.Step([&] { UnloadInRange(*kept, r); });
    g.Step([&] { UnloadInRange(s.framePic, r); });
    g.Step([&] { UnloadInRange(s.shpPic, r); });
    g.Step([&] { UnloadInRange(s.frmPic, r); });
    g.Step([&] { UnloadInRange(s.picRot, r); });
    g.Step([&] { UnloadInRange(s.frmPicRot, r); });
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

} // namespace

// The frame's picture outlives its container, hidden on the shown part's canvas, for a rebuild that
// takes it back; the rest of the frame goes. A control that is not there is skipped silently.
void UnloadFrameButPicture(CanvasSide& s, int index) {
    if (index < 1) return;
    platform::Ignore([&] { s.pic(index).SetVisible(false); });
    platform::Ignore([&] { s.pic(index).SetContainer(&s.canvas(s.shown)); });
    // The picture keeps its fade; the rest of the frame's facts go with it.
    if (const auto kept = s.pictureFacts.find(index); kept != s.pictureFacts.end()) {
        CanvasSide::PictureFacts facts;
        facts.fade = kept->second.fade;
        kept->second = facts;
    }
    UnloadOne(s.shpPic, index);
    UnloadOne(s.framePic, index);
    UnloadOne(s.frmPic, index);
    UnloadOne(s.picRot, index);
    UnloadOne(s.frmPicRot, index);
}

void UnloadTextFrame(CanvasSide& s, int index) {
    s.textFacts.erase(index);
    UnloadOne(s.txt, index);
    UnloadOne(s.txtRot, index);
    UnloadOne(s.shpTxt, index);
    UnloadOne(s.frmTxt, index);
}

namespace {

// The window's tools, the desk calendar's block (pages) and the guide and mark layers off the canvas.
// Only what lies on this part's canvas is taken: another page emptied while a page is shown (rebuilt
// for the overview by a command on all pages or by an undo) leaves the page shown its guides and
// marks, which nothing would lay over it again.
void ToolsOff(CanvasSide& s, int part, const WindowTools& tools, platform::Guard& g) {
    const platform::Container* from = part >= 1 && s.canvas.Exists(part) ? &s.canvas(part) : nullptr;
    const auto liesThere = [from](const platform::Control& c) { return !from || c.Parent() == from; };
    if (tools.takeOff) tools.takeOff(g, from);
    // The text block leaves this page hidden; on another page it stays, as that page still shows it.
    // The block belongs to pages only and is left where it is by a cover part.
    if (!s.cover) g.Step([&] { calendar::ParkMovable(s, part); });
    g.Step([&] {
        if (liesThere(*s.guides->frmLines)) s.guides->frmLines->SetContainer(tools.home);
    });
    g.Step([&] {
        if (!liesThere(*s.guides->frmHoles)) return;
        s.guides->frmHoles->SetContainer(tools.home);
        if (!s.cover) s.guides->frmHoles->SetVisible(false);
    });
}

// Every control of a side's parts, contents before containers, the canvases last; between runs
// after the clip-art of the pages.
void UnloadAllOf(CanvasSide& s, platform::Guard& g, const std::function<void(platform::Guard&)>* between) {
    const auto all = [&](auto& array) { g.Step([&] { UnloadInRange(array, kEverySlot); }); };
    if (!s.cover) {
        all(s.imgInterface);
        all(s.imgOri);
        all(s.gifFG);
    }
    all(s.gif);
    if (between && *between) (*between)(g);
    s.textFacts.clear();
    all(s.txt);
    all(s.txtRot);
    all(s.shpTxt);
    all(s.frmTxt);
    if (!s.cover) all(s.ftxt);
    s.pictureFacts.clear();
    all(s.pic);
    all(s.framePic);
    all(s.shpPic);
    all(s.frmPic);
    all(s.picRot);
    all(s.frmPicRot);
    if (!s.cover) all(s.fpic);
    all(s.canvas);
}

} // namespace

void UnloadClipart(CanvasSide& s, int part, const QString& location) {
    platform::Guard g(location);
    g.Step([&] { UnloadInRange(s.gif, SlotRangeOf(part, iMaxPic)); });
}

void UnloadTexts(CanvasSide& s, int part, const QString& location) {
    platform::Guard g(location);
    const SlotRange r = SlotRangeOf(part, iMaxTxt);
    std::erase_if(s.textFacts, [&](const auto& entry) { return r.Holds(entry.first); });
    g.Step([&] { UnloadInRange(s.txt, r); });
    g.Step([&] { UnloadInRange(s.txtRot, r); });
    g.Step([&] { UnloadInRange(s.shpTxt, r); });
    g.Step([&] { UnloadInRange(s.frmTxt, r); });
}

void UnloadEverything(CanvasSide& page, CanvasSide& cover, const WindowTools& tools,
                      const std::function<void(platform::Guard&)>& windowControls, const QString& location) {
    platform::Guard g(location);
    if (tools.takeOff) tools.takeOff(g, nullptr);
    // The desk calendar's text block waits, hidden, in the template canvas, which never goes.
    g.Step([&] { calendar::ParkMovable(page, 0); });
    g.Step([&] { page.guides->frmLines->SetContainer(tools.home); });
    g.Step([&] { page.guides->frmHoles->SetContainer(tools.home); });
    page.pictureFiles = QStringList{QString()};
    cover.pictureFiles = QStringList{QString()};
    page.themedAngles.clear();

    // Contents before containers, page frames before the page canvases, the cover canvases last.
    g.Step([&] { UnloadInRange(page.guides->shpHole, kEverySlot); });
    UnloadAllOf(page, g, &windowControls);
    UnloadAllOf(cover, g, nullptr);
}

void UnloadPart(CanvasSide& s, int part, const WindowTools& tools, const QString& location) {
    platform::Guard g(location);
    ToolsOff(s, part, tools, g);
    if (part < 1) return;
    ClearCanvas(s.canvas, part, g);
    if (s.cover) {
        UnloadPartFrames(s, part, g, nullptr);
        return;
    }
    // The adjustment icons are not divided by page: they go with the page that holds them, so that
    // flattening another page into its bitmap leaves the edited page its icons.
    if (bTheme)
        g.Step([&] {
            if (s.imgInterface.Exists(1) && s.canvas.Exists(part) && s.imgInterface(1).Parent() == &s.canvas(part))
                UnloadInRange(s.imgInterface, kEverySlot);
        });
    UnloadPartFrames(s, part, g, &s.imgOri);
    g.Step([&] { UnloadInRange(s.ftxt, SlotRangeOf(part, kMaxFixedTxt)); });
    g.Step([&] { UnloadInRange(s.fpic, SlotRangeOf(part, kMaxFixedPic)); });
}

void UnloadPageAndCanvas(CanvasSide& s, int part, const WindowTools& tools, const QString& location) {
    if (part < 1) return;
    if (s.canvas.Exists(part)) UnloadPart(s, part, tools, location);
    // The foreground stays with its page until the page itself goes.
    UnloadOne(s.gifFG, part);
    UnloadOne(s.canvas, part);
}

} // namespace canvasunload
