/*
 * Builds the picture editor's window, reads one file into it and keeps the controls, the display
 * and the session in step while the picture is worked on. CreateControls makes and wires the
 * controls, Form_Load gives them their texts, and ShowPicture then loads the file between Busy and
 * NotBusy. The picture may be held at a reduced decoder scale: doc has those pixels, fToWhole is
 * the factor to the file's own, and readWhole changes over to the full picture, repeating the cut
 * noted in scaledCut. Both loading paths end in showDocument, which sets the display and the
 * sliders' base together. Icons, buttons and hover share one numbering: 1 to kButtons for the
 * effects, 15 to 17 for the info icon and the two shapes.
 */
#include "imaging/placement/frm_picture_processor.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/startup_state.h"
#include "ui/edition_icon.h"
#include "ui/tool_tip.h"
#include "app/ui_texts.h"
#include "imaging/image_kit.h"
#include "imaging/placement/picture_editor_icons.h"
#include "imaging/placement/placement_rules.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/twips.h"

#include <QWidget>

#include <algorithm>

using platform::Guard;
using pictureicons::Look;

namespace {
// At 15 twips a pixel; the icon boxes are 600 twips on buttons of 720, which leaves 60 on each
// side.
constexpr int kIconPixels = 40; // 600 twips
} // namespace

// Each suffix completes one key of the section, so {"1a", "1b"} reads lblInfo.Caption1a and
// lblInfo.Caption1b and gives two lines in that order. An empty text still takes up its line.
QString InfoText(std::initializer_list<const char*> suffixes) {
    QStringList lines;
    for (const char* s : suffixes)
        lines << modGlobal::GetFromINI(QStringLiteral("frmPictureProcessor"),
                                       QStringLiteral("lblInfo.Caption") + QLatin1String(s));
    return lines.join(QStringLiteral("\r\n"));
}

frmPictureProcessor::frmPictureProcessor() : FormOf(QStringLiteral("frmPictureProcessor")) {}
frmPictureProcessor::~frmPictureProcessor() = default;

void frmPictureProcessor::CreateControls() {
    SetClientSizeTwips(10815, 8295);
    SetStartUpPosition(platform::vbStartUpScreen);

    // The window's state starts afresh with every load.
    iBrightness = iContrast = 0;
    // 0 lasts until Form_Load sets 1, the fitted view. Form_Resize treats both alike, so a resize
    // during loading does not touch the view.
    iZoom = 0;
    bReloading = bRedEyeMode = bSliderSync = bHover = false;
    iHoverButton = 0;
    // File pixels per pixel held in doc; exactly 1 means the whole picture is held. The
    // comparisons with 1 elsewhere rely on this exact value, not on one close to it.
    fToWhole = 1;
    scaledCut = {};
    bScaledCutEllipse = false;
    iBaseBrightness = iBaseContrast = 0;

    // The window is made anew at every open; its sixty icons are drawn once.
    struct Icons {
        // One element more than there are buttons, so that the button number is the index; element
        // 0 stays a null image.
        std::array<QImage, kButtons + 1> n, h, d;
        std::array<QImage, 3> o;
        std::array<QImage, 8> selection;
        QImage zoom1, zoom2, info1, info2;
    };
    // A function's static is initialised at the first call only, so later windows skip the
    // drawing. The members assigned below share the pixels with it, as QImage copies do until one
    // is written to.
    static const Icons icons = [] {
        Icons i;
        for (int k = 1; k <= kButtons; ++k) {
            i.n[k] = pictureicons::EffectIcon(k, Look::Normal, kIconPixels);
            i.h[k] = pictureicons::EffectIcon(k, Look::Hover, kIconPixels);
            i.d[k] = pictureicons::EffectIcon(k, Look::Disabled, kIconPixels);
        }
        i.o[1] = pictureicons::RedEyeModeIcon(true, kIconPixels);
        i.o[2] = pictureicons::RedEyeModeIcon(false, kIconPixels);
        // 0 to 3 are the rectangle, 4 to 7 the ellipse. The users of the array fix the looks: 0
        // and 4 plain, 1 and 5 pointed at, 2 and 6 disabled, 3 and 7 chosen. The widths match the
        // image controls: 465 twips are 31 pixels, 480 are 32, and the height of 420 is 28.
        for (int k = 0; k < 8; ++k) i.selection[k] = pictureicons::ShapeIcon(k, k < 4 ? 31 : 32, 28);
        i.zoom1 = pictureicons::ZoomIcon(true, 17);
        i.zoom2 = pictureicons::ZoomIcon(false, 17);
        i.info1 = pictureicons::InfoIcon(false, 24);
        i.info2 = pictureicons::InfoIcon(true, 24);
        return i;
    }();
    iml_n = icons.n;
    iml_h = icons.h;
    iml_d = icons.d;
    iml_o = icons.o;
    imgSelection = icons.selection;
    imgZoom1 = icons.zoom1;
    imgZoom2 = icons.zoom2;
    imgInfo1 = icons.info1;
    imgInfo2 = icons.info2;

    // The display first, so that the zoom list and the icons lying on it stay above it.
    Create(IkDisp1, QStringLiteral("IkDisp1"));
    IkDisp1->Move(2640, 120, 8055, 8055);
    IkDisp1->SetMouseSelection(true);
    IkDisp1->MouseUp = [this](int, int, double, double) { IkDisp1_MouseUp(); };
    IkDisp1->MouseUpImage = [this](int, int, int, int) { IkDisp1_MouseUpImage(); };
    IkDisp1->MouseMove = [this](int, int, double, double) {
        // The info icon lies on the display, so a pointer leaving it arrives here and not on the
        // form, where Form_MouseMove ends the other hovers.
        if (bHover && iHoverButton == 15) {
            picInfo->SetPicture(imgInfo1);
            bHover = false;
        }
    };

    createEffectButtons();
    createTools();
    // Last, because it assigns handlers through m_buttons and through the shape and info controls,
    // which the two calls above create.
    wireHover();
}

void frmPictureProcessor::createEffectButtons() {
    struct Place {
        // A reference to the member pointer itself, so that Create fills in cmdReload and the
        // others through the table.
        platform::CommandButton*& button;
        const char* name;
        int left, top;
    };
    // The row's position is the button's number: row 1 is Reload, row 14 Canvas. That number also
    // picks the icon in CreateControls and the effect passed to EffectClick, so moving a row
    // without changing those gives a button another button's picture and action.
    const Place places[kButtons] = {
        {cmdReload, "Reload", 120, 120},       {cmdRedEye, "RedEye", 960, 120},
        {cmdRotate1, "Rotate1", 120, 1200},    {cmdRotate2, "Rotate2", 960, 1200},
        {cmdMirror1, "Mirror1", 120, 2040},    {cmdMirror2, "Mirror2", 960, 2040},
        {cmdGray, "Gray", 120, 3120},          {cmdSepia, "Sepia", 960, 3120},
        {cmdInverse, "Inverse", 1800, 3120},   {cmdBlur, "Blur", 120, 4200},
        {cmdMotionBlur, "MotionBlur", 960, 4200}, {cmdWaves, "Waves", 120, 5040},
        {cmdRipple, "Ripple", 960, 5040},      {cmdCanvas, "Canvas", 1800, 5040},
    };
    for (int k = 1; k <= kButtons; ++k) {
        const Place& pl = places[k - 1];
        Create(pl.button, QStringLiteral("cmd") + QLatin1String(pl.name));
        pl.button->Move(pl.left, pl.top, 720, 720);
        m_buttons[k] = pl.button;
        // Buttons 1 to 9 get theirs in Form_Load from the loaded texts.
        if (k >= 10) pl.button->SetToolTipText(QLatin1String(pl.name)); // fixed English tips
        // Reload and red-eye have handlers of their own; the other buttons share EffectClick, each
        // lambda keeping its own copy of k.
        if (k == 1) pl.button->Click = [this] { cmdReload_Click(); };
        else if (k == 2) pl.button->Click = [this] { cmdRedEye_Click(); };
        else pl.button->Click = [this, k] { EffectClick(k); };

        platform::PictureBox*& icon = picIcon[k];
        Create(icon, QStringLiteral("pic") + QLatin1String(pl.name));
        icon->SetBorderStyle(0);
        icon->SetAutoSize(true);
        icon->Move(pl.left + 60, pl.top + 60, 600, 600);
        icon->SetPicture(iml_n[k]);
        icon->SetEnabled(false);
        // Pointing at or clicking the icon reaches its button.
        icon->widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void frmPictureProcessor::createTools() {
    // The headings end where their buttons and the display begin.
    auto heading = [this](platform::Label*& l, const char* name, int top, int width) {
        Create(l, QLatin1String(name));
        l->SetBackStyle(0);
        l->Move(120, top, width, 240);
    };
    heading(lblTransforms, "lblTransforms", 960, 2520);
    heading(lblColors, "lblColors", 2880, 2520);
    heading(lblFilters, "lblFilters", 3960, 2520);
    heading(lblBrightness, "lblBrightness", 5880, 2055);
    heading(lblContrast, "lblContrast", 6480, 2055);

    auto valueBox = [this](platform::TextBox*& t, const char* name, int top, bool brightness) {
        Create(t, QLatin1String(name));
        t->SetBorderStyle(0);
        t->Move(2250, top, 285, 195);
        t->SetText(QStringLiteral("0"));
        // Wired after the starting "0" is set, so that this first text does not count as a change
        // by the user.
        t->Change = [this, brightness] { textChanged(brightness); };
    };
    valueBox(txtBrightness, "txtBrightness", 5880, true);
    valueBox(txtContrast, "txtContrast", 6480, false);

    auto slider = [this](platform::Slider*& s, const char* name, int top, bool brightness) {
        Create(s, QLatin1String(name));
        s->Move(0, top, 2640, 315);
        s->SetMin(-50);
        s->SetMax(50);
        // Wired after the range is set, for the same reason as the text boxes. Both handlers take
        // a flag, true for brightness and false for contrast, so one pair of methods serves both
        // sliders.
        s->Change = [this, brightness] { SliderChange(brightness); };
        s->Scroll = [this, brightness, s] {
            // Up only around this write, it marks the box's change as coming from the slider and
            // not from typing; without it the two controls would answer each other.
            bSliderSync = true;
            (brightness ? txtBrightness : txtContrast)->SetText(QString::number(s->Value()));
            bSliderSync = false;
        };
    };
    slider(sldBrightness, "sldBrightness", 6120, true);
    slider(sldContrast, "sldContrast", 6720, false);

    Create(optSelection, QStringLiteral("optSelection"));
    // Create made element 0, the rectangle; this adds element 1, the ellipse.
    CreateElement(optSelection, 1);
    optSelection(0).Move(120, 7200, 255, 315);
    optSelection(1).Move(915, 7200, 255, 315);
    optSelection(0).SetValue(true);
    Create(imgRect, QStringLiteral("imgRect"));
    imgRect->Move(375, 7140, 465, 420);
    imgRect->SetPicture(imgSelection[3]);
    Create(imgEllipse, QStringLiteral("imgEllipse"));
    imgEllipse->Move(1170, 7140, 480, 420);
    imgEllipse->SetPicture(imgSelection[4]);
    // Wired once the rectangle is chosen, so that the design setting runs no handler.
    for (int i = 0; i < 2; ++i) optSelection(i).Click = [this, i] { optSelection_Click(i); };
    // A click on the picture acts as one on its option button: setting the value runs the Click
    // handler wired just above.
    imgRect->Click = [this] { optSelection(0).SetValue(true); };
    imgEllipse->Click = [this] { optSelection(1).SetValue(true); };

    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 7800, 1140, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(1380, 7800, 1140, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };

    Create(cmbZoom, QStringLiteral("cmbZoom"));
    cmbZoom->SetStyle(platform::vbComboDropdownList);
    cmbZoom->Move(2640, 120, 1095, 315);
    cmbZoom->SetToolTipText(QStringLiteral("Zoom"));
    cmbZoom->Click = [this] { cmbZoom_Click(); };
    Create(picZoom, QStringLiteral("picZoom"));
    picZoom->SetBorderStyle(0);
    picZoom->SetAutoSize(true);
    picZoom->Move(2670, 150, 255, 255);
    picZoom->SetPicture(imgZoom1);
    picZoom->SetToolTipText(QStringLiteral("Zoom"));
    // The magnifier lies on the list's blanks; a click there opens the list.
    picZoom->widget()->setAttribute(Qt::WA_TransparentForMouseEvents);

    Create(picInfo, QStringLiteral("picInfo"));
    picInfo->SetBorderStyle(0);
    picInfo->SetAutoSize(true);
    picInfo->Move(10335, 120, 360, 360);
    picInfo->SetPicture(imgInfo1);
    // Registered anew, so that the info text shows again; nothing here is worth a report.
    picInfo->Click = [this] {
        if (!oToolTip) oToolTip = std::make_unique<clsToolTip>();
        try {
            if (oToolTip->HasToolTip(*picInfo)) oToolTip->RemoveTool(*picInfo);
            oToolTip->AddTool(*picInfo);
            oToolTip->SetToolText(*picInfo, session.sInfoText);
        } catch (...) {
        }
    };

    Create(ProgressBar1, QStringLiteral("ProgressBar1"));
    // The middle of the display at its design size: 2640 + (8055 - 3015) / 2 = 5160 and 120 +
    // (8055 - 255) / 2 = 4020. Form_Resize works out the same for other sizes.
    ProgressBar1->Move(5160, 4020, 3015, 255);
    ProgressBar1->SetVisible(false);
}

void frmPictureProcessor::wireHover() {
    // Only one control is hovered at a time. The first move over it raises bHover and notes its
    // number; further moves return at once, so the picture is not set again at every step of the
    // pointer. The form's or the display's own mouse move lowers the flag.
    for (int k = 1; k <= kButtons; ++k)
        m_buttons[k]->MouseMove = [this, k](int, int, double, double) {
            // In red-eye mode button 2 shows a mode icon, which the hover picture must not
            // replace.
            if (bHover || (k == 2 && bRedEyeMode)) return;
            bHover = true;
            iHoverButton = int16_t(k);
            picIcon[k]->SetPicture(iml_h[k]);
        };
    auto hover = [this](int number, platform::Control& c, std::function<void()> show) {
        // The handler outlives this call, so number and show are captured by value; references to
        // the parameters would dangle by the first mouse move.
        c.MouseMove = [this, number, show](int, int, double, double) {
            if (bHover) return;
            bHover = true;
            iHoverButton = int16_t(number);
            show();
        };
    };
    auto rectHover = [this] { imgRect->SetPicture(imgSelection[1]); };
    auto ellipseHover = [this] { imgEllipse->SetPicture(imgSelection[5]); };
    hover(16, *imgRect, rectHover);
    hover(16, optSelection(0), rectHover);
    hover(17, *imgEllipse, ellipseHover);
    hover(17, optSelection(1), ellipseHover);
    hover(15, *picInfo, [this] { picInfo->SetPicture(imgInfo2); });
}

void frmPictureProcessor::Form_Load() {
    Guard g(QStringLiteral("frmPictureProcessor:Form_Load"));
    g.Step([&] { modGlobal::ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(modGlobal::sPictureProcessor_Me_Caption); });
    g.Step([&] { lblTransforms->SetCaption(modGlobal::sPictureProcessor_lblTransforms_Caption); });
    g.Step([&] { lblColors->SetCaption(modGlobal::sPictureProcessor_lblColors_Caption); });
    g.Step([&] { lblFilters->SetCaption(modGlobal::sPictureProcessor_lblFilters_Caption); });
    g.Step([&] { cmdReload->SetToolTipText(modGlobal::sPictureProcessor_cmdReload_ToolTipText); });
    g.Step([&] { cmdRedEye->SetToolTipText(modGlobal::sPictureProcessor_cmdRedEye_ToolTipText1); });
    g.Step([&] { cmdInverse->SetToolTipText(modGlobal::sPictureProcessor_cmdInverse_ToolTipText); });
    g.Step([&] { cmdRotate1->SetToolTipText(modGlobal::sPictureProcessor_cmdRotate1_ToolTipText); });
    g.Step([&] { cmdRotate2->SetToolTipText(modGlobal::sPictureProcessor_cmdRotate2_ToolTipText); });
    g.Step([&] { cmdMirror1->SetToolTipText(modGlobal::sPictureProcessor_cmdMirror1_ToolTipText); });
    g.Step([&] { cmdMirror2->SetToolTipText(modGlobal::sPictureProcessor_cmdMirror2_ToolTipText); });
    g.Step([&] { lblBrightness->SetCaption(modGlobal::sPictureProcessor_lblBrightness_Caption); });
    g.Step([&] { lblContrast->SetCaption(modGlobal::sPictureProcessor_lblContrast_Caption); });
    g.Step([&] { cmdSepia->SetToolTipText(modGlobal::sPictureProcessor_cmdSepia_ToolTipText); });
    g.Step([&] { cmdGray->SetToolTipText(modGlobal::sPictureProcessor_cmdGray_ToolTipText); });
    g.Step([&] { cmdCancel->SetCaption(modGlobal::sPictureProcessor_cmdCancel_Caption); });
    g.Step([&] {
        optSelection(0).SetToolTipText(modGlobal::sPictureProcessor_optSelection0_ToolTipText);
        imgRect->SetToolTipText(modGlobal::sPictureProcessor_optSelection0_ToolTipText);
    });
    g.Step([&] {
        optSelection(1).SetToolTipText(modGlobal::sPictureProcessor_optSelection1_ToolTipText);
        imgEllipse->SetToolTipText(modGlobal::sPictureProcessor_optSelection1_ToolTipText);
    });
    g.Step([&] {
        if (!oToolTip) oToolTip = std::make_unique<clsToolTip>();
        oToolTip->Create(*this);
        oToolTip->SetMaxTipWidth(240);
        oToolTip->SetDelayTime(3, 10);
        oToolTip->SetDelayTime(2, 100000);
        oToolTip->SetToolTipHeaderShow(false);
        // Added without a text; setInfoText supplies it once the picture is loaded.
        oToolTip->AddTool(*picInfo);
    });
    g.Step([&] {
        cmbZoom->Clear();
        // Their per cents are set once a picture shows (ShowZoomLevels).
        for (const int level : placement::kZoomLevels) cmbZoom->AddItem(placement::ZoomEntry(100 * level));
        // The first entry is the fitted view, the one Form_Resize also goes back to.
        cmbZoom->SetText(cmbZoom->List(0));
    });
    iZoom = 1;
    // The icons centred on their buttons, whatever their size.
    for (int k = 1; k <= kButtons; ++k)
        g.Step([&] {
            const platform::CommandButton& b = *m_buttons[k];
            platform::PictureBox& icon = *picIcon[k];
            // A button at 120, 720 wide, with an icon of 600 gives 60 + 120 = 180, the place it
            // already has. An icon of 585 gives 187.5, which is rounded to the even 188.
            icon.Move(platform::RoundHalfEven((b.WidthTwips() - icon.WidthTwips()) / 2 + b.LeftTwips()),
                      platform::RoundHalfEven((b.HeightTwips() - icon.HeightTwips()) / 2 + b.TopTwips()));
        });
}

// The display is sized first, since the progress bar, the info icon and the per cents are all
// worked out from its new size.
void frmPictureProcessor::Form_Resize() {
    Guard g(QStringLiteral("frmPictureProcessor:Form_Resize"));
    const double dl = IkDisp1->LeftTwips(), dt = IkDisp1->TopTwips();
    g.Step([&] {
        // The right margin equals the top one: a client width of 10815 gives 10815 - 2640 - 120 =
        // 8055. In a window too narrow for that the old width stays, so no width of zero or less
        // is ever set.
        if (dl + dt < ScaleWidth()) IkDisp1->Move(dl, dt, ScaleWidth() - dl - dt);
    });
    g.Step([&] {
        // The same margin above and below, 8295 - 240 = 8055 at the design size. kKeep holds on to
        // the width set in the step before.
        if (2 * dt < ScaleHeight()) IkDisp1->Move(dl, dt, platform::Control::kKeep, ScaleHeight() - 2 * dt);
    });
    g.Step([&] {
        ProgressBar1->Move((IkDisp1->WidthTwips() - ProgressBar1->WidthTwips()) / 2 + dl,
                           (IkDisp1->HeightTwips() - ProgressBar1->HeightTwips()) / 2 + dt);
    });
    // Keeps the icon in the display's top right corner: 2640 + 8055 - 360 = 10335 at the design
    // size.
    g.Step([&] { picInfo->Move(dl + IkDisp1->WidthTwips() - picInfo->WidthTwips(), picInfo->TopTwips()); });
    if (iZoom < 2) {
        // The view stays fitted, but the per cent it stands for changes with the display's size.
        g.Step([&] { ShowZoomLevels(); });
        return;
    }
    // Any other zoom is given up on a resize: the view, the selection rectangle, the shape choice
    // and the zoom list all go back to the fitted state together.
    g.Step([&] { IkDisp1->SetFitMode(); });
    g.Step([&] {
        // When a file is edited for itself there is no frame whose shape the rectangle would show.
        if (!session.bEditFile) ShowRectangle();
    });
    g.Step([&] {
        optSelection(0).SetEnabled(true);
        optSelection(1).SetEnabled(true);
    });
    iZoom = 1;
    g.Step([&] { cmbZoom->SetText(cmbZoom->List(0)); });
    g.Step([&] { ShowZoomLevels(); });
}

void frmPictureProcessor::Form_Unload(int&) {
    Guard g(QStringLiteral("frmPictureProcessor:Form_Unload"));
    // doc and sliderBase may share one block of pixels, which is freed only when the last image
    // using it lets go, so both are emptied.
    g.Step([&] { doc = {}; });
    g.Step([&] { sliderBase = {}; });
    oToolTip.reset();
}

void frmPictureProcessor::Form_MouseMove(int, int, double, double) {
    // A failing rule still ends the hover.
    try {
        const int k = iHoverButton;
        // A disabled button keeps its disabled icon, and button 2 its red-eye mode icon. In these
        // cases no branch applies and the return leaves bHover as it is; otherwise the plain or
        // chosen picture comes back and the hover ends below.
        if (bHover && k >= 1 && k <= kButtons && m_buttons[k]->Enabled() && !(k == 2 && bRedEyeMode))
            picIcon[k]->SetPicture(iml_n[k]);
        else if (bHover && k == 15)
            picInfo->SetPicture(imgInfo1);
        else if (bHover && k == 16)
            imgRect->SetPicture(imgSelection[optSelection(0).Value() ? 3 : 0]);
        else if (bHover && k == 17)
            imgEllipse->SetPicture(imgSelection[optSelection(0).Value() ? 4 : 7]);
        else
            return;
    } catch (...) {
    }
    bHover = false;
}

void frmPictureProcessor::setIcon(int k, const QImage& picture) {
    picIcon[k]->SetPicture(picture);
    // Paints at once; without it the new picture would wait for the next paint, which does not
    // come while work holds the message loop.
    picIcon[k]->Refresh();
}

// The shape choice with its pictures, plain or disabled.
void frmPictureProcessor::setShapeChoice(platform::Guard& g, bool on) {
    const std::pair<platform::Image*, int> pictures[] = {{imgRect, on ? 0 : 2}, {imgEllipse, on ? 4 : 6}};
    for (int i = 0; i < 2; ++i)
        g.Step([&] {
            optSelection(i).SetEnabled(on);
            pictures[i].first->SetPicture(imgSelection[pictures[i].second]);
            pictures[i].first->SetEnabled(on);
        });
}

// The brightness and contrast sliders with their boxes.
void frmPictureProcessor::setAdjusters(platform::Guard& g, bool on) {
    // The casts to the common base give the list a single element type, which the braces need.
    for (platform::Control* c : {static_cast<platform::Control*>(sldBrightness), static_cast<platform::Control*>(txtBrightness),
                                 static_cast<platform::Control*>(sldContrast), static_cast<platform::Control*>(txtContrast)})
        g.Step([&] { c->SetEnabled(on); });
}

// The busy look is on the screen before the work that follows holds the message loop: the window is
// repainted once, in one pass, when all its controls have changed (each control repainted on its own
// took a pass over the window and its flush to the screen, some twenty-five of them).
void frmPictureProcessor::Busy() {
    Guard g(QStringLiteral("frmPictureProcessor:Busy"));
    g.Step([&] { ProgressBar1->SetVisible(true); });
    g.Step([&] { platform::SetScreenMousePointer(platform::vbHourglass); });
    // Does the shapes, buttons 3 and up, OK and the sliders. The lines below add what stays usable
    // when PartlyBusy runs alone: Reload, red-eye, the zoom list and Cancel.
    PartlyBusy();
    g.Step([&] { cmdReload->SetEnabled(false); });
    g.Step([&] { cmdRedEye->SetEnabled(false); });
    g.Step([&] { picIcon[1]->SetPicture(iml_d[1]); });
    g.Step([&] { picIcon[2]->SetPicture(bRedEyeMode ? iml_o[2] : iml_d[2]); });
    g.Step([&] {
        picZoom->SetEnabled(false);
        picZoom->SetPicture(imgZoom2);
    });
    g.Step([&] { cmbZoom->SetEnabled(false); });
    g.Step([&] { cmdCancel->SetEnabled(false); });
    // ShowPicture calls this before the window is shown, when there is nothing to repaint.
    g.Step([&] {
        if (Visible()) Refresh();
    });
}

// Shown at the next paint: in red-eye mode the message loop runs on at once.
void frmPictureProcessor::PartlyBusy() {
    Guard g(QStringLiteral("frmPictureProcessor:PartlyBusy"));
    setShapeChoice(g, false);
    // From 3, so that Reload and red-eye itself can still be clicked.
    for (int k = 3; k <= kButtons; ++k) g.Step([&] { m_buttons[k]->SetEnabled(false); });
    for (int k = 3; k <= kButtons; ++k) g.Step([&] { picIcon[k]->SetPicture(iml_d[k]); });
    g.Step([&] { cmdOK->SetEnabled(false); });
    setAdjusters(g, false);
}

void frmPictureProcessor::ShowZoomLevels() {
    // SetList rewrites entries that must already be there, so nothing happens until Form_Load has
    // filled the list, nor without a picture, whose sides are divided by below.
    if (!IkDisp1->HasPicture() || cmbZoom->ListCount() != int(std::size(placement::kZoomLevels))) return;
    const QImage& shown = IkDisp1->Picture();
    const double areaX = IkDisp1->WidthTwips() / platform::TwipsPerPixelX(), areaY = IkDisp1->HeightTwips() / platform::TwipsPerPixelY();
    // The display may hold a reduced copy: per cents count the file's own pixels.
    const double wholeX = shown.width() * fToWhole, wholeY = shown.height() * fToWhole;
    // The fit counts pixels of the copy shown; dividing by fToWhole turns it into a scale of the
    // file's pixels. A copy at a quarter of the size (fToWhole 4) fitting at 0.5 is shown at 0.125
    // of the file.
    const double fitted = platform::FitPicture(float(areaX), float(areaY), shown.width(), shown.height()).Scale / fToWhole;
    // The scale at which the longer side just fills the display: a file 4000 wide and 3000 high in
    // a display of 8055 twips gives 8055 / 4000 / 15 = 0.134. Equal sides are measured by the
    // height.
    const double longerSide = wholeX > wholeY ? IkDisp1->WidthTwips() / wholeX / modGlobal::iTwipsPerPixelX
                                              : IkDisp1->HeightTwips() / wholeY / modGlobal::iTwipsPerPixelY;
    const auto percents = placement::ZoomPercents(fitted, longerSide);
    for (size_t k = 0; k < percents.size(); ++k) cmbZoom->SetList(int(k), placement::ZoomEntry(percents[k]));
}

// The controls come back at the next paint: repainted one by one now, each would be drawn and sent
// to the screen on its own, and the window is often unloaded right after.
void frmPictureProcessor::NotBusy() {
    // Undoes Busy and PartlyBusy alike, so one call ends either state. The per cents are worked
    // out anew here because the work may have changed the picture's size.
    Guard g(QStringLiteral("frmPictureProcessor:NotBusy"));
    g.Step([&] { ShowZoomLevels(); });
    g.Step([&] { ProgressBar1->SetVisible(false); });
    g.Step([&] { platform::SetScreenMousePointer(platform::vbDefault); });
    setShapeChoice(g, true);
    for (int k = 1; k <= kButtons; ++k) g.Step([&] { m_buttons[k]->SetEnabled(true); });
    for (int k = 1; k <= kButtons; ++k) g.Step([&] { picIcon[k]->SetPicture(iml_n[k]); });
    g.Step([&] {
        picZoom->SetEnabled(true);
        picZoom->SetPicture(imgZoom1);
    });
    g.Step([&] { cmbZoom->SetEnabled(true); });
    g.Step([&] { cmdOK->SetEnabled(true); });
    g.Step([&] { cmdCancel->SetEnabled(true); });
    setAdjusters(g, true);
}

// The order decides: editing a file comes before any frame, and index 0 means the background only
// when no panorama picture is being placed. Cut is never returned; it is a passing state of the OK
// button, not a target.
placement::OkMode frmPictureProcessor::TargetMode() const {
    if (session.bEditFile) return placement::OkMode::SaveFile;
    if (session.iTargetIndex != 0 || session.bPanoramaPicture) return placement::OkMode::PlaceInFrame;
    return placement::OkMode::Background;
}

void frmPictureProcessor::SetOkMode(placement::OkMode mode) {
    using placement::OkMode;
    // Stored together with the caption and the tip, so that what the button says and what the
    // session records do not part; change the mode through this method only.
    session.okMode = mode;
    switch (mode) {
    case OkMode::PlaceInFrame:
        cmdOK->SetCaption(modGlobal::sPictureProcessor_cmdOK_Caption1a);
        cmdOK->SetToolTipText(modGlobal::sPictureProcessor_cmdOK_ToolTipText1a);
        break;
    case OkMode::SaveFile:
        cmdOK->SetCaption(modGlobal::sPictureProcessor_cmdOK_Caption1b);
        cmdOK->SetToolTipText(modGlobal::sPictureProcessor_cmdOK_ToolTipText1b);
        break;
    case OkMode::Background:
        cmdOK->SetCaption(modGlobal::sPictureProcessor_cmdOK_Caption1c);
        cmdOK->SetToolTipText(modGlobal::sPictureProcessor_cmdOK_ToolTipText1c);
        break;
    case OkMode::Cut:
        cmdOK->SetCaption(modGlobal::sPictureProcessor_cmdOK_Caption2);
        cmdOK->SetToolTipText(modGlobal::sPictureProcessor_cmdOK_ToolTipText2);
        break;
    }
}

void frmPictureProcessor::WriteCaption() {
    // The picture's own pixels, also while it is worked on at a decoder scale.
    const auto own = [this](int32_t pixels) { return QString::number(platform::RoundEven(pixels * fToWhole)); };
    // A picture held at 1000 x 750 with fToWhole 4 is captioned 4000x3000. Both the session's
    // sizes and fToWhole must be up to date before the call.
    SetCaption(modGlobal::sPictureProcessor_Me_Caption + QStringLiteral(" (") + own(session.iPicWidth) + QLatin1Char('x') +
               own(session.iPicHeight) + QLatin1Char(' ') + modGlobal::sPixels + QLatin1Char(')'));
}

// Replaces the reduced picture by the file's full one. Reloading discards all processing, and only
// the cut is repeated, so this has to come before an effect is applied to the reduced picture, not
// after.
void frmPictureProcessor::readWhole() {
    if (fToWhole == 1) return;
    Guard g(QStringLiteral("frmPictureProcessor:ReadWhole"));
    // A copy, because fToWhole is set to 1 before the coordinates are converted.
    const double k = fToWhole;
    const auto whole = [k](int32_t v) { return int32_t(platform::RoundEven(v * k)); };
    // Taken before the new picture is shown, while its coordinates still belong to the reduced
    // one.
    const platform::PictureSelection sel = IkDisp1->Selection();
    // An invalid size asks for the whole picture; with the old one ReloadImage would read the
    // reduced picture again.
    doc.AtLeast = QSize();
    fToWhole = 1;
    g.Step([&] {
        modImageKit::ReloadImage(doc);
        if (!scaledCut.IsNone()) {
            // The cut was noted in pixels of the reduced picture: with k = 4, a left of 100 and a
            // right of 350 become 400 and 1400.
            doc.Sel = {whole(scaledCut.Left), whole(scaledCut.Top), whole(scaledCut.Right), whole(scaledCut.Bottom)};
            if (bScaledCutEllipse) modImageKit::Ellipse(doc);
            else modImageKit::Crop(doc);
            // The filters work inside doc.Sel when it is set, so a cut's rectangle left here would
            // confine later ones to it.
            doc.Sel = {};
        }
        scaledCut = {};
        showDocument(platform::PictureDisplay::KeepView::No);
        // The selection is relative to the picture as already cut, so scaling alone is enough and
        // the cut's offset is not added.
        IkDisp1->SetSelection(whole(sel.Left), whole(sel.Top), whole(sel.Right), whole(sel.Bottom));
        session.iPicWidth = doc.Width();
        session.iPicHeight = doc.Height();
    });
}

// Tells whether a cut from the reduced picture still has the pixels the placement needs, or the
// whole file has to be read first. Both sides must reach the need: for 600 x 400, a selection of
// 700 x 390 is not enough. A need of 0 means none is known and gives false.
bool frmPictureProcessor::scaledCutIsEnough(const platform::PictureSelection& sel) const {
    if (fToWhole == 1) return true;
    const placement::PixelSize need = placement::PixelsAboveCap(session, placement::kScaledCutDPI);
    return need.lWidth > 0 && sel.Right - sel.Left >= need.lWidth && sel.Bottom - sel.Top >= need.lHeight;
}

void frmPictureProcessor::setInfoText(const QString& text) {
    // Kept in the session too, because a click on the info icon registers the tip anew and sets
    // its text from there.
    session.sInfoText = text;
    if (oToolTip) oToolTip->SetToolText(*picInfo, text);
}

// Returns true when a picture is ready for work, false when the editor has closed itself through
// cmdCancel_Click. With show false the window is loaded and used without being seen.
bool frmPictureProcessor::ShowPicture(const QString& file, platform::Form* owner, bool show) {
    Guard g(QStringLiteral("frmPictureProcessor:ShowPicture"));
    // Comes first: it creates the controls that Busy changes and resets the state left from
    // before.
    Load();
    Busy();
    g.Step([&] {
        session.sSourceFile = file;
        session.bCropped = false;
        switch (TargetMode()) {
        case placement::OkMode::SaveFile:
            session.sOKCaption = modGlobal::sPictureProcessor_cmdOK_Caption1b;
            session.sOKToolTip = modGlobal::sPictureProcessor_cmdOK_ToolTipText1b;
            break;
        case placement::OkMode::Background:
            session.sOKCaption = modGlobal::sPictureProcessor_cmdOK_Caption1c;
            session.sOKToolTip = modGlobal::sPictureProcessor_cmdOK_ToolTipText1c;
            break;
        default:
            session.sOKCaption = modGlobal::sPictureProcessor_cmdOK_Caption1a;
            session.sOKToolTip = modGlobal::sPictureProcessor_cmdOK_ToolTipText1a;
        }
    });
    // Shown before the file is read, so that the busy look is there during a long load; modeless,
    // so that the call returns and the load can follow.
    if (show) platform::Ignore([&] { Show(platform::vbModeless, owner); });
    g.Step([&] {
        // What the placement and the fitted view need, read by the decoder's own scaling.
        const placement::PixelSize need = placement::PixelsAboveCap(session, placement::kScaledLoadDPI);
        const int view = std::min(IkDisp1->widget()->width(), IkDisp1->widget()->height());
        // Each side must cover both the placement and the display's shorter side: a need of 800 x
        // 300 with a display of 537 pixels asks for 800 x 537. Without a known need the whole
        // picture is read.
        doc.AtLeast = need.lWidth > 0 ? QSize(std::max(need.lWidth, view), std::max(need.lHeight, view)) : QSize();
        doc.DecoderScaleOnly = true;
        modImageKit::LoadFile(file, doc);
        // Taken from the widths, so 4000 in the file and 1000 decoded give 4. Without a picture it
        // stays 1, which also avoids dividing by a width of 0.
        fToWhole = doc.HasPicture() && doc.WholeSize.width() > doc.Width() ? double(doc.WholeSize.width()) / doc.Width() : 1;
        // The whole picture was read, so a later reload asks for the whole one as well.
        if (fToWhole == 1) doc.AtLeast = QSize();
        scaledCut = {};
        IkDisp1->SetSelection(0, 0, 0, 0);
        showDocument(platform::PictureDisplay::KeepView::No);
        session.iPicWidth = doc.Width();
        session.iPicHeight = doc.Height();
    });
    g.Step([&] { SetOkMode(TargetMode()); });
    g.Step([&] { WriteCaption(); });
    // Before the checks below, so that a message or the closing of the window does not meet the
    // hourglass and disabled controls.
    NotBusy();
    // A file that could not be read (its message shown) leaves nothing to edit: the editor goes as
    // by Cancel. One read only in part is worked on with a warning where the user sees it; pictures
    // placed without the editor pass it over.
    if (!doc.HasPicture()) {
        cmdCancel_Click();
        return false;
    }
    if (doc.Partial) {
        g.Step([&] {
            platform::MsgBox(modGlobal::GetFromINI(QStringLiteral("frmPictureProcessor"), QStringLiteral("PartlyRead")) +
                                 QStringLiteral(" '") + platform::ShownPath(file) + QStringLiteral("'"),
                             platform::vbExclamation, modGlobal::sBrandName);
        });
        if (!show) {
            cmdCancel_Click();
            return false;
        }
    }
    // A file edited for itself has no frame, so the ratio and the rectangle below are left out.
    if (session.bEditFile) {
        g.Step([&] { setInfoText(InfoText({"1a", "1b", "1c", "1d"})); });
        return true;
    }
    g.Step([&] {
        if (session.iPicHeight != 0) session.fPicRatio = float(session.iPicWidth) / float(session.iPicHeight);
        // A frame ratio of 0 means none, and the selection stays free. The display takes the
        // reciprocal: 1.25 is passed as 0.8.
        if (session.fFrameRatio != 0) IkDisp1->SetSelectionRatio(1.0 / session.fFrameRatio);
    });
    ShowRectangle();
    return true;
}

// sliderBase is the picture the sliders start from, and the two base values are the positions they
// had when it was taken. The three belong together: a new picture with old base values would have
// its brightness or contrast reckoned from the wrong position. The image copies share their pixels
// until one is changed.
void frmPictureProcessor::showDocument(platform::PictureDisplay::KeepView keep) {
    IkDisp1->SetPicture(doc.Image, keep);
    sliderBase = doc.Image;
    iBaseBrightness = iBrightness;
    iBaseContrast = iContrast;
}
