// The bare pictures of a themed album's pages under the pointer: the hover shows the picture's tip and
// the twelve adjustment icons over it, a left drag pans the picture under the theme's foreground and
// the release writes it back; the right button opens the picture pop-up with what a bare picture
// allows. The icons nudge, turn and zoom the picture the pointer was over last, each click written
// back at once as one undo step. The rules are themedadjust's.
#include "app/picture_header.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/frm_about.h"
#include "app/ui_texts.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "canvas/themed_pictures.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/interaction_state.h"
#include "editor/interaction/themed_adjust.h"
#include "imaging/rotate_image.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"

using namespace modGlobal;

namespace {

// The picture pop-up of a bare picture. Moving, copying, deleting and turning the picture are the
// theme's layout's; a bare picture draws no fade and keeps the layout's stacking. The cut rows
// follow the cut buffer.
struct MenuRow {
    const char* name;
    bool visible;
};
constexpr MenuRow kBarePictureMenu[] = {
    {"mnuMoveFigure", false},       {"mnuPopupFigureSep0", false}, {"mnuEdtFigure", true},
    {"mnuDelFigure", true},         {"mnuDelPicturebox", false},   {"mnuCopyPictureBox", false},
    {"mnuPopupFigureSep1", true},   {"mnuRotFig", false},          {"mnuMirFigHor", true},
    {"mnuMirFigVer", true},         {"mnuPopupFigureSep2", true},  {"mnuFig2Front", false},
    {"mnuFig2Back", false},         {"mnuPopupFigureSep3", true},  {"mnuChooseFillColor", false},
    {"mnuChangeBorder", false},     {"mnuChangeTransparency", false},
};

QString PictureEntry(int index) { return index >= 0 && index < arrPic.size() ? arrPic[index] : QString(); }

themedadjust::Box BoxOf(const platform::Control& c) {
    return {c.LeftTwips(), c.TopTwips(), c.WidthTwips(), c.HeightTwips()};
}

void MoveTo(platform::Control& c, const themedadjust::Box& b) { c.MoveTwips(b.left, b.top, b.width, b.height); }

QString TipOf(frmVendaro& w, int index, const platform::Image& pic) {
    const QString entry = PictureEntry(index);
    if (entry.isEmpty()) {
        if (!w.frmPage.Exists(iCurPage)) return {};
        const platform::PictureBox& canvas = w.frmPage(iCurPage);
        return themedadjust::EmptyPictureTip(iPageWidthMM, iPageHeightMM, pic.WidthTwips(), pic.HeightTwips(),
                                             canvas.WidthTwips(), canvas.HeightTwips(), iDPI, sVendaro_DelFigure1, sPixels);
    }
    const int bar = int(entry.indexOf(u'|'));
    const QString file = bar < 0 ? entry : entry.left(bar);
    const QString source = bar < 0 ? QString() : entry.mid(bar + 1);
    const QString path = platform::ConfinedPath(sAlbumsRoot + sAlbumName + u'\\', file);
    if (path.isEmpty()) oResolution = clsResolution();
    else oResolution.ReadImageInfo(path);
    const double mmW = lViewWidth && fZoom ? iPageWidthMM * pic.WidthTwips() / fZoom / lViewWidth : 0;
    const double mmH = lViewHeight && fZoom ? iPageHeightMM * pic.HeightTwips() / fZoom / lViewHeight : 0;
    return themedadjust::PictureTip(file, source, oResolution.Width(), oResolution.Height(), mmW, mmH, sSource, sPixels);
}

// The twelve icons, loaded together, move and show as one: none shows out of place.
void PlaceIcons(frmVendaro& w, const platform::Image& pic) {
    const platform::Image& cell = w.imgInterface(0);
    const auto at = themedadjust::IconPlaces(BoxOf(pic), cell.WidthTwips(), cell.HeightTwips());
    for (int i = 1; i <= 12; ++i)
        w.imgInterface(i).MoveTwips(at[size_t(i - 1)].x(), at[size_t(i - 1)].y(), cell.WidthTwips(), cell.HeightTwips());
    for (int i = 1; i <= 12; ++i) {
        w.imgInterface(i).SetVisible(true);
        w.imgInterface(i).ZOrder(0);
    }
}

// The tip of the picture under the pointer, made once per entry into a picture or after a drop
// changed it; the page's own tip gives way to it.
void ShowPictureTip(frmVendaro& w, int16_t index, platform::Image& pic, platform::Guard& g) {
    w.iTipPic = index;
    w.iTipFixedPic = w.iTipPicRot = 0;
    w.bTipChanged = false;
    g.Step([&] {
        if (!w.oToolTip) w.oToolTip = std::make_unique<clsToolTip>();
        if (w.frmPage.Exists(iCurPage) && w.oToolTip->HasToolTip(w.frmPage(iCurPage))) w.oToolTip->RemoveTool(w.frmPage(iCurPage));
    });
    g.Step([&] { pic.SetToolTipText(TipOf(w, index, pic)); });
}

// The adjustment icons around the picture under the pointer, which becomes the one they adjust.
void ShowAdjustmentIcons(frmVendaro& w, int16_t index, const platform::Image& pic, platform::Guard& g) {
    g.Step([&] {
        for (int i = 1; i <= 12; ++i) w.imgInterface(i).SetVisible(false);
    });
    g.Step([] { platform::SetScreenMousePointer(platform::vbSizeAll); });
    iInterfacePic = index;
    g.Step([&] { w.LoadInterface_n(); });
    g.Step([&] { PlaceIcons(w, pic); });
}

} // namespace

void frmVendaro::picPage_MouseDown(int16_t Index, int Button, int, float, float) {
    platform::Guard g(QStringLiteral("frmVendaro:picPage_MouseDown"));
    iSelPic = Index;
    g.Step([&] {
        if (!picSlidePage) platform::Raise(platform::errObjectNotSet);
        picSlidePage->SetFocus();
    });
    if (Button != platform::vbRightButton || g.Value(true, [&] { return PictureEntry(Index).isEmpty(); })) return;
    for (const MenuRow& row : kBarePictureMenu) g.Step([&] { Menu(QString::fromLatin1(row.name))->SetVisible(row.visible); });
    const bool cutEmpty = oCutObject.Empty();
    g.Step([&] { Menu(QStringLiteral("mnuPopupFigureSep4"))->SetVisible(cutEmpty); });
    g.Step([&] { Menu(QStringLiteral("mnuCutFigure"))->SetVisible(cutEmpty); });
    g.Step([&] { platform::ShowPopupMenu(*Menu(QStringLiteral("mnuPopupFigure"))); });
}

void frmVendaro::picPage_MouseMove(int16_t Index, int Button, int, float X, float Y) {
    platform::Guard g(QStringLiteral("frmVendaro:picPage_MouseMove"));
    platform::Image& pic = picPage(Index);
    if (Index != iTipPic || bTipChanged) ShowPictureTip(*this, Index, pic, g);
    // Only a placed picture of a themed album has the icons and the pan.
    if (!bTheme || g.Value(true, [&] { return PictureEntry(Index).isEmpty(); })) return;
    ShowAdjustmentIcons(*this, Index, pic, g);
    // The pan: the picture follows the pointer, the point grabbed staying under it.
    if (Button != platform::vbLeftButton) return;
    if (const auto by = themedPan.Move(X, Y))
        g.Step([&] { pic.MoveTwips(pic.LeftTwips() + by->x(), pic.TopTwips() + by->y(), pic.WidthTwips(), pic.HeightTwips()); });
}

void frmVendaro::picPage_MouseUp(int16_t, int Button, int, float, float) {
    platform::Guard g(QStringLiteral("frmVendaro:picPage_MouseUp"));
    if (Button != platform::vbLeftButton || !bTheme) return;
    // A click that moved nothing leaves the album as it was: no undo step, no change.
    const bool moved = themedPan.moved;
    themedPan = {};
    if (moved) g.Step([] { modVendaroExtra::UpdateXML(); });
}

void frmVendaro::WireInterfaceIcon(platform::Image& icon, int index) {
    const auto i = int16_t(index);
    // The page canvas below would take the icons' moves for its own and hide them.
    icon.SetKeepsMouse(true);
    icon.Click = [this, i] { imgInterface_Click(i); };
    icon.MouseMove = [this, i](int b, int s, double x, double y) { imgInterface_MouseMove(i, b, s, float(x), float(y)); };
}

void frmVendaro::imgInterface_Click(int16_t Index) {
    platform::Guard g(QStringLiteral("frmVendaro:imgInterface_Click"));
    const int i = iInterfacePic;
    platform::Image* pic = g.Value<platform::Image*>(nullptr, [&] { return &picPage(i); });
    if (!pic) return;
    const double px = iTwipsPerPixelX, py = iTwipsPerPixelY;
    g.Step([&] { pic->SetVisible(false); });
    if (Index >= 1 && Index <= 8) g.Step([&] { MoveTo(*pic, themedadjust::Nudged(BoxOf(*pic), Index, px, py)); });
    if (Index == 9 || Index == 10)
        g.Step([&] {
            const auto angle = themedadjust::TurnedAngle(theme::InFrameAngle(i), Index);
            if (angle) theme::SetInFrameAngle(i, *angle);
            frmAbout& about = frmAbout::Get();
            modRotateImage::RotateImage(this, *pic, img_ori(i), *about.Picture1, *about.Picture2, theme::InFrameAngle(i));
            if (!angle) platform::Raise(platform::errOverflow);
        });
    if (Index == 11 || Index == 12)
        g.Step([&] { MoveTo(*pic, themedadjust::ZoomStep(BoxOf(*pic), Index == 11 ? -1 : 1, px, py)); });
    g.Step([&] { pic->SetVisible(true); });
    g.Step([] { modVendaroExtra::UpdateXML(); });
}

void frmVendaro::imgInterface_MouseMove(int16_t Index, int, int, float, float) {
    platform::Guard g(QStringLiteral("frmVendaro:imgInterface_MouseMove"));
    g.Step([&] { LoadInterface_n(); });
    g.Step([&] { imgInterface(Index).SetPicture(frmAbout::Get().iml_h->ListImages()(Index).Picture().toImage()); });
    g.Step([] { platform::SetScreenMousePointer(platform::vbDefault); });
}
