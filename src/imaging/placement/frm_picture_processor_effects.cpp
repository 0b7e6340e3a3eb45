// The picture editor's zoom, effect buttons, brightness and contrast, and its OK and Cancel.

#include "imaging/placement/frm_picture_processor.h"

#include "app/loaded_texts.h"
#include "app/startup_state.h"
#include "imaging/image_kit.h"
#include "imaging/placement/placement_rules.h"
#include "platform/errors.h"
#include "platform/strings.h"

#include <algorithm>

using placement::OkMode;
using platform::Guard;
using KeepView = platform::PictureDisplay::KeepView;

// Goes from the current level to the chosen one by scaling the display's zoom by the ratio of the
// two, so iZoom has to match what the display shows. Level 1 is the fitted view; leaving it needs
// a scale worked out from the control's size, and returning to it goes through SetFitMode.
void frmPictureProcessor::cmbZoom_Click() {
    // The entries name the zoom shown, not the level: the level is the entry's place.
    const int index = cmbZoom->ListIndex();
    // No entry selected (index -1) gives level 0, which the next line turns away.
    const int level = index >= 0 && index < int(std::size(placement::kZoomLevels)) ? placement::kZoomLevels[index] : 0;
    // iZoom is 0 until a view has been set up, and it is the divisor below.
    if (level == iZoom || iZoom == 0 || level == 0) return;
    // A closer look shows the file's own pixels.
    if (level > iZoom) readWhole();
    // From level 2 to 8 the factor is 4, from 8 to 2 it is 0.25.
    const double factor = double(level) / iZoom;
    if (level < iZoom) {
        if (level == 1) {
            IkDisp1->SetFitMode();
            if (!session.bEditFile) ShowRectangle();
            optSelection(0).SetEnabled(true);
            optSelection(1).SetEnabled(true);
        } else {
            IkDisp1->SetZoom(IkDisp1->Zoom() * factor);
            IkDisp1->SetZoomedView(true);
            IkDisp1->Refresh();
        }
    } else {
        if (iZoom == 1) {
            // The fitted view's scale along the picture's longer side.
            double zoom = IkDisp1->Zoom();
            // Example: a display 9000 twips wide at 15 twips per pixel is 600 pixels; for a 1200
            // pixel wide picture and level 2 this gives 9000 * 2 / 1200 / 15 = 1, one screen pixel
            // per picture pixel. With both sizes 0 the display's present zoom stays, which avoids
            // a division by zero.
            if (session.iPicWidth > session.iPicHeight && session.iPicWidth != 0)
                zoom = IkDisp1->WidthTwips() * factor / session.iPicWidth / modGlobal::iTwipsPerPixelX;
            else if (session.iPicWidth <= session.iPicHeight && session.iPicHeight != 0)
                zoom = IkDisp1->HeightTwips() * factor / session.iPicHeight / modGlobal::iTwipsPerPixelY;
            IkDisp1->SetZoom(zoom);
        } else {
            IkDisp1->SetZoom(IkDisp1->Zoom() * factor);
        }
        IkDisp1->SetZoomedView(true);
        IkDisp1->Refresh();
        // The shape cannot be changed while zoomed in; going back to level 1 enables both choices
        // again.
        optSelection(0).SetEnabled(false);
        optSelection(1).SetEnabled(false);
    }
    // Stored last, because the factor and the branches above compare with the level being left.
    iZoom = int16_t(level);
}

// Runs effect k on the document and then brings the polygon points, the caption, the zoom list and
// the selection back in line with the result. k must be 3 to 14: entries 0 to 2 of ops are null,
// as reload and red eye have handlers of their own.
void frmPictureProcessor::EffectClick(int k) {
    static const char* const names[] = {"", "", "", "cmdRotate1_Click", "cmdRotate2_Click", "cmdMirror1_Click",
                                        "cmdMirror2_Click", "cmdGray_Click", "cmdSepia_Click", "cmdInverse_Click",
                                        "cmdBlur_Click", "cmdMotionBlur_Click", "cmdWaves_Click", "cmdRipple_Click",
                                        "cmdCanvas_Click"};
    Guard g(QStringLiteral("frmPictureProcessor:") + QLatin1String(names[k]));
    readWhole(); // effects work on the file's own pixels
    Busy();
    g.Step([&] {
        const platform::PictureSelection sel = IkDisp1->Selection();
        doc.Sel = {sel.Left, sel.Top, sel.Right, sel.Bottom};
        // Taken before the operation: a quarter turn swaps width and height, and the point
        // formulas below need the old ones.
        const int w = doc.Width(), h = doc.Height();
        // The key of a QImage changes when its pixels are replaced or modified, so comparing it
        // tells whether the operation did anything. Points moved for an unchanged picture would no
        // longer lie on it.
        const qint64 before = doc.Image.cacheKey();
        using Op = void (*)(modImageKit::PictureDocument&);
        static const Op ops[] = {nullptr,
                                 nullptr,
                                 nullptr,
                                 modImageKit::Rotate1,
                                 modImageKit::Rotate2,
                                 modImageKit::Mirror1,
                                 modImageKit::Mirror2,
                                 modImageKit::Gray,
                                 modImageKit::Sepia,
                                 modImageKit::Inverse,
                                 modImageKit::Blur,
                                 modImageKit::MotionBlur,
                                 modImageKit::Waves,
                                 modImageKit::Ripple,
                                 modImageKit::Canvas};
        ops[k](doc);
        const bool changed = doc.Image.cacheKey() != before;
        // The polygon cut's points follow the picture they were set on.
        if (changed && k >= 3 && k <= 6) {
            placement::PlacementSession& s = session;
            for (size_t i = 0; i < s.arrPointsX.size() && i < s.arrPointsY.size(); ++i) {
                // Copies, since a turn writes X before it computes Y from the old X.
                const int32_t x = s.arrPointsX[i], y = s.arrPointsY[i];
                switch (k) {
                // On a 1200x800 picture the point (100, 50) goes to (750, 100) here, to (50, 1100)
                // for 4, (1100, 50) for 5 and (100, 750) for 6.
                case 3: s.arrPointsX[i] = h - y, s.arrPointsY[i] = x; break;
                case 4: s.arrPointsX[i] = y, s.arrPointsY[i] = w - x; break;
                case 5: s.arrPointsX[i] = w - x; break;
                case 6: s.arrPointsY[i] = h - y; break;
                }
            }
        }
        showDocument(k == 8 ? KeepView::No : KeepView::Yes);
    });
    if (k == 3 || k == 4)
        g.Step([&] {
            session.iPicWidth = doc.Width();
            session.iPicHeight = doc.Height();
            WriteCaption();
        });
    NotBusy();
    // Sepia shows the whole picture again; the zoom list follows the view.
    if (k == 8 && iZoom > 1)
        g.Step([&] {
            // Set ahead of the list's text: should that change reach cmbZoom_Click, it finds the
            // level equal to iZoom and returns.
            iZoom = 1;
            cmbZoom->SetText(cmbZoom->List(0));
        });
    // After a cut the remaining picture is the chosen part, so no new selection is proposed on it.
    if (!session.bEditFile && !session.bCropped) ShowRectangle();
}

// Makes the picture as it stands the new zero of both sliders. bReloading keeps SliderChange from
// treating these settings as moves by the user and recomputing the picture.
void frmPictureProcessor::resetSliders() {
    bReloading = true;
    sldBrightness->SetValue(0);
    txtBrightness->SetText(QStringLiteral("0"));
    sldContrast->SetValue(0);
    txtContrast->SetText(QStringLiteral("0"));
    iBrightness = iContrast = 0;
    iBaseBrightness = iBaseContrast = 0;
    bReloading = false;
}

void frmPictureProcessor::cmdReload_Click() {
    Guard g(QStringLiteral("frmPictureProcessor:cmdReload_Click"));
    g.Step([&] { resetSliders(); });
    // resetSliders drops the flag on its last line; left set after a failure there, it would make
    // SliderChange ignore later moves.
    bReloading = false;
    Busy();
    // The reload undoes the cut, so readWhole must not find one to repeat.
    scaledCut = {};
    g.Step([&] {
        modImageKit::ReloadImage(doc);
        // The old coordinates belong to the picture being replaced.
        IkDisp1->SetSelection(0, 0, 0, 0);
        showDocument(KeepView::No);
    });
    g.Step([&] {
        session.iPicWidth = doc.Width();
        session.iPicHeight = doc.Height();
    });
    g.Step([&] { SetOkMode(TargetMode()); });
    g.Step([&] { WriteCaption(); });
    g.Step([&] {
        session.arrPointsX.clear();
        session.arrPointsY.clear();
        session.lPointCount = 0;
        session.bPolygonCut = false;
    });
    bRedEyeMode = false;
    g.Step([&] { setIcon(2, iml_n[2]); });
    g.Step([&] { cmdRedEye->SetToolTipText(modGlobal::sPictureProcessor_cmdRedEye_ToolTipText1); });
    g.Step([&] { IkDisp1->SetSelectionColors(0x00FFFF, 0x0000FF); });
    g.Step([&] {
        // The display takes the inverse of the frame's ratio: 1.25 becomes 0.8. A ratio of 0 is
        // skipped, as it cannot be inverted.
        if (!session.bEditFile && session.fFrameRatio != 0) IkDisp1->SetSelectionRatio(1.0 / session.fFrameRatio);
    });
    NotBusy();
    if (!session.bEditFile) ShowRectangle();
    session.bCropped = false;
    g.Step([&] { IkDisp1->SetZoomedView(false); });
    iZoom = 1;
    g.Step([&] { cmbZoom->SetText(cmbZoom->List(0)); });
    g.Step([&] { optSelection(0).SetValue(true); });
}

// Works in two presses. The first enters the mode and puts a small box on the picture for the user
// to move over an eye; the second corrects what the box covers and leaves the mode.
void frmPictureProcessor::cmdRedEye_Click() {
    Guard g(QStringLiteral("frmPictureProcessor:cmdRedEye_Click"));
    readWhole();
    if (!bRedEyeMode) {
        g.Step([&] {
            if (!session.bEditFile) IkDisp1->SetSelectionRatio(0);
        });
        g.Step([&] { IkDisp1->SetMouseSelection(true); });
        g.Step([&] {
            // The box is centred and takes a twenty-fifth of each side: on 1200x800 it runs from
            // 576 to 624 across and from 384 to 416 down.
            const double w = session.iPicWidth, h = session.iPicHeight;
            IkDisp1->SetSelection(platform::RoundEven(w / 2 - w / 50), platform::RoundEven(h / 2 - h / 50),
                                  platform::RoundEven(w / 2 + w / 50), platform::RoundEven(h / 2 + h / 50));
        });
        g.Step([&] { IkDisp1->SetSelectionColors(0xFFFFFF, 0); });
        bRedEyeMode = true;
        g.Step([&] { setIcon(2, iml_o[1]); });
        g.Step([&] { cmdRedEye->SetToolTipText(modGlobal::sPictureProcessor_cmdRedEye_ToolTipText2); });
        PartlyBusy();
        return;
    }
    Busy();
    g.Step([&] {
        const platform::PictureSelection sel = IkDisp1->Selection();
        doc.Sel = {sel.Left, sel.Top, sel.Right, sel.Bottom};
        modImageKit::RedEye(doc);
        showDocument(KeepView::Yes);
    });
    NotBusy();
    g.Step([&] { IkDisp1->SetSelection(0, 0, 0, 0); });
    endRedEyeMode();
}

// Applies the new value of one slider together with the present value of the other. Returns early
// when nothing changed or when the code itself is setting the controls.
void frmPictureProcessor::SliderChange(bool brightness) {
    platform::Slider* slider = brightness ? sldBrightness : sldContrast;
    const int16_t applied = brightness ? iBrightness : iContrast;
    const int16_t v = int16_t(slider->Value());
    if (v == applied || bSliderSync || bReloading) return;
    Guard g(brightness ? QStringLiteral("frmPictureProcessor:sldBrightness_Change")
                       : QStringLiteral("frmPictureProcessor:sldContrast_Change"));
    readWhole();
    Busy();
    g.Step([&] {
        // Keeps textChanged from sending the number just written back to the slider.
        bSliderSync = true;
        (brightness ? txtBrightness : txtContrast)->SetText(QString::number(v));
        bSliderSync = false;
    });
    g.Step([&] {
        // Both adjustments from the picture without them, so that no rounding piles up.
        const int16_t b = brightness ? v : iBrightness, c = brightness ? iContrast : v;
        doc.Image = sliderBase;
        // Works on the difference from what the base already carries: base 10 and slider 14 give
        // (14 - 10) * 5 = 20. Brightness comes before contrast whichever slider moved, so the same
        // two values give the same picture.
        if (b != iBaseBrightness) modImageKit::SetBrightness(doc, int16_t((b - iBaseBrightness) * 5));
        if (c != iBaseContrast) modImageKit::SetContrast(doc, int16_t((c - iBaseContrast) * 5));
        // Not showDocument, which would make the adjusted picture the new base and add the next
        // move on top of it.
        IkDisp1->SetPicture(doc.Image, KeepView::Yes);
    });
    (brightness ? iBrightness : iContrast) = v;
    NotBusy();
    if (!session.bEditFile && !session.bCropped) ShowRectangle();
}

void frmPictureProcessor::textChanged(bool brightness) {
    try {
        const QString t = (brightness ? txtBrightness : txtContrast)->Text();
        const bool digits = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        // Empty text, a minus sign or other characters leave the slider alone, so half-typed input
        // does no harm.
        if (!digits || bSliderSync) return;
        // A number above the slider's end is taken as its end.
        (brightness ? sldBrightness : sldContrast)->SetValue(std::min(t.left(4).toInt(), 50));
    } catch (...) {
    }
}

void frmPictureProcessor::cmdCancel_Click() {
    iBrightness = iContrast = 0;
    bRedEyeMode = false;
    try {
        Unload();
    } catch (...) {
    }
    // Kept apart from the unloading, so that the main window is told even if that throws.
    try {
        if (OnCancelled) OnCancelled();
    } catch (...) {
    }
}

// In Cut mode OK cuts the selection and leaves the window open, with the mode set anew for the
// next press. The other modes run their hook and, if it succeeds, close the window.
void frmPictureProcessor::cmdOK_Click() {
    Guard g(QStringLiteral("frmPictureProcessor:cmdOK_Click"));
    Busy();
    // A mode whose flow is not installed does nothing, and the window stays open.
    const OkMode mode = session.okMode;
    const auto finish = [&](const std::function<bool()>& step) {
        // A missing hook or a false answer ends here, with the points, the sliders and the window
        // as they were.
        if (!step || !g.Value(false, [&] { return step(); })) {
            NotBusy();
            return;
        }
        // The arrays keep one zero entry while the count is 0, so their size does not tell the
        // number of points.
        session.lPointCount = 0;
        session.arrPointsX.assign(1, 0);
        session.arrPointsY.assign(1, 0);
        NotBusy();
        iBrightness = iContrast = 0;
        g.Step([&] { Unload(); });
        if (OnConfirmed) g.Step([&] { OnConfirmed(mode); });
    };
    switch (session.okMode) {
    case OkMode::PlaceInFrame: finish(OnPlace); return;
    case OkMode::SaveFile: finish(OnSaveFile); return;
    case OkMode::Background: finish(OnBackground); return;
    case OkMode::Cut: break;
    }
    platform::PictureSelection sel = IkDisp1->Selection();
    if (sel.IsNone()) {
        NotBusy();
        return;
    }
    // A cut the scaled picture cannot serve, or a second one, is made on the file's own pixels.
    if (!scaledCut.IsNone() || !scaledCutIsEnough(sel)) {
        readWhole();
        // Read again because readWhole carries the selection over to the file's pixels: with
        // fToWhole at 4, an edge at 100 moves to 400.
        sel = IkDisp1->Selection();
    }
    g.Step([&] {
        doc.Sel = {sel.Left, sel.Top, sel.Right, sel.Bottom};
        // The picture is still the scaled one, so the cut and its shape are noted for readWhole to
        // repeat later.
        if (fToWhole != 1) {
            scaledCut = doc.Sel;
            bScaledCutEllipse = optSelection(1).Value();
        }
        if (optSelection(1).Value()) modImageKit::Ellipse(doc);
        else modImageKit::Crop(doc);
        doc.Sel = {};
        IkDisp1->SetSelection(0, 0, 0, 0);
        // The cut picture starts with the sliders at rest: a later move applies its full value.
        resetSliders();
        showDocument(KeepView::Yes);
        session.iPicWidth = doc.Width();
        session.iPicHeight = doc.Height();
    });
    g.Step([&] { WriteCaption(); });
    session.bCropped = true;
    NotBusy();
    // Comes after the selection is cleared, so OK now stands for the target's own step instead of
    // another cut.
    g.Step([&] { SetOkMode(TargetMode()); });
    if (!session.bEditFile) {
        g.Step([&] { setInfoText(InfoText({"1a", "1b", "1c", "1d", "1e"})); });
        session.bRatioOK = true;
    }
}
