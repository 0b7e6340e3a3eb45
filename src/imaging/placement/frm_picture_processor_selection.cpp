// The picture editor's selection: the proposed rectangle, its usability for the target's working
// resolution, the ellipse outline and the display's mouse releases.

#include "imaging/placement/frm_picture_processor.h"

#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "platform/errors.h"
#include "platform/strings.h"

using placement::OkMode;
using platform::Guard;

// Proposes the part of the picture to cut for the target. A picture whose proportion already
// matches is offered whole and the display's selection is left alone; otherwise the largest
// centred rectangle with the frame's proportion is selected. The proposal then goes through
// CheckSelection like a selection made by hand.
void frmPictureProcessor::ShowRectangle() {
    Guard g(QStringLiteral("frmPictureProcessor:ShowRectangle"));
    placement::PlacementSession& s = session;
    const bool frame = TargetMode() != OkMode::Background;
    g.Step([&] {
        // With a height of 0 the ratio from an earlier picture stays in the session rather than a
        // division by zero.
        if (s.iPicHeight != 0) s.fPicRatio = float(s.iPicWidth) / float(s.iPicHeight);
    });
    if (std::abs(s.fPicRatio - s.fFrameRatio) <= 0.01f) {
        s.bRatioOK = true;
        g.Step([&] { setInfoText(InfoText({"1a", "1b", "1c", "1d", "1e"})); });
        g.Step([&] { SetOkMode(frame ? OkMode::PlaceInFrame : OkMode::Background); });
    } else {
        s.bRatioOK = false;
        g.Step([&] {
            const double w = s.iPicWidth, h = s.iPicHeight;
            int32_t left = 0, top = 0, right = 0, bottom = 0;
            // Wider than the frame: full height, sides trimmed. A 4000 x 3000 picture for a frame
            // ratio of 1.0 gives left 500 and right 3500. In the other branch the width stays
            // full: for 1.5, top is 167 and bottom 2833.
            if (s.fPicRatio > s.fFrameRatio) {
                bottom = s.iPicHeight;
                right = platform::RoundEven(w / 2 + h * s.fFrameRatio / 2);
                left = platform::RoundEven(w / 2 - h * s.fFrameRatio / 2);
            } else {
                right = s.iPicWidth;
                if (s.fFrameRatio != 0) {
                    bottom = platform::RoundEven(h / 2 + w / s.fFrameRatio / 2);
                    top = platform::RoundEven(h / 2 - w / s.fFrameRatio / 2);
                }
            }
            IkDisp1->SetSelection(left, top, right, bottom);
        });
        g.Step([&] { SetOkMode(OkMode::Cut); });
        g.Step([&] { setInfoText(frame ? InfoText({"2a", "2b", "2c"}) : InfoText({"4a", "4b", "4c"})); });
    }
    bool unusable = false;
    g.Step([&] { unusable = CheckSelection(); });
    // Runs after the texts above, so the information text of Deselect replaces the one for
    // cutting.
    if (unusable) Deselect();
}

// Sets the OK mode to suit the current selection and returns true when that selection cannot be
// cut. It does not remove the selection itself: ShowRectangle reacts to true with Deselect, while
// the mouse handler ignores the result and leaves the rectangle on the display.
bool frmPictureProcessor::CheckSelection() {
    Guard g(QStringLiteral("frmPictureProcessor:CheckSelection"));
    const placement::PlacementSession& s = session;
    const platform::PictureSelection sel = IkDisp1->Selection();
    if (sel.IsNone() || bRedEyeMode) return false;
    // An edited file has no frame to fill, so a selection of whatever size may be cut.
    if (s.bEditFile) {
        g.Step([&] { SetOkMode(OkMode::Cut); });
        return false;
    }
    // Both sides in single precision: a selection with exactly the pixels needed is usable. The
    // pixels are the file's own, also while the picture is worked on at a decoder scale.
    const auto tooFew = [this](float cm, int32_t pixels) {
        // With fToWhole at 1, 10 cm at 300 dpi compares 3000 with pixels times 2.54: 1181 pixels
        // give 2999.74 and are too few, 1182 give 3002.28 and suffice.
        return float(double(modGlobal::iDPI) * cm) > float(platform::RoundEven(pixels * fToWhole) * 2.54);
    };
    const bool outside = sel.Bottom > s.iPicHeight || sel.Right > s.iPicWidth || sel.Left < 0 || sel.Top < 0;
    // Selecting the entire picture leaves nothing to cut off, so it counts as unusable and the
    // picture is offered whole.
    const bool whole = sel.Bottom == s.iPicHeight && sel.Right == s.iPicWidth && sel.Left == 0 && sel.Top == 0;
    const bool unusable = outside || whole || tooFew(s.fFrameWidthCM, sel.Right - sel.Left) ||
                          tooFew(s.fFrameHeightCM, sel.Bottom - sel.Top);
    if (unusable) {
        g.Step([&] {
            if (TargetMode() == OkMode::Background) {
                SetOkMode(OkMode::Background);
                // A background has to match the page's proportion, so OK depends on bRatioOK here;
                // a frame takes the whole picture in either case.
                cmdOK->SetEnabled(s.bRatioOK);
            } else {
                SetOkMode(OkMode::PlaceInFrame);
            }
        });
        return true;
    }
    g.Step([&] {
        SetOkMode(OkMode::Cut);
        cmdOK->SetEnabled(true);
    });
    return false;
}

void frmPictureProcessor::Deselect() {
    Guard g(QStringLiteral("frmPictureProcessor:Deselect"));
    g.Step([&] { IkDisp1->SetSelection(0, 0, 0, 0); });
    g.Step([&] {
        if (TargetMode() == OkMode::Background) {
            session.sInfoText = InfoText({"3b", "3c", "3d"});
            SetOkMode(OkMode::Background);
        } else {
            session.sInfoText = InfoText({"3a", "3b", "3c", "3d"});
            SetOkMode(OkMode::PlaceInFrame);
        }
    });
    g.Step([&] { setInfoText(session.sInfoText); });
}

void frmPictureProcessor::DrawSelection() {
    Guard g(QStringLiteral("frmPictureProcessor:DrawSelection"));
    if (bRedEyeMode || !optSelection(1).Value() || !IkDisp1->HasPicture()) return;
    // The display maps the selection to its view itself, zoomed or not.
    g.Step([&] { IkDisp1->SetEllipseOutline(true); });
}

void frmPictureProcessor::IkDisp1_MouseUp() {
    try {
        CheckSelection();
        if (!optSelection(0).Value()) DrawSelection();
    } catch (...) {
    }
}

void frmPictureProcessor::IkDisp1_MouseUpImage() {
    Guard g(QStringLiteral("frmPictureProcessor:IkDisp1_MouseUpImage"));
    if (!IkDisp1->Selection().IsNone()) return;
    if (!bRedEyeMode) {
        g.Step([&] {
            SetOkMode(TargetMode());
            if (TargetMode() == OkMode::Background) cmdOK->SetEnabled(session.bRatioOK);
        });
        return;
    }
    NotBusy();
    endRedEyeMode();
}

// What the end of red-eye mode leaves, with or without the correction.
void frmPictureProcessor::endRedEyeMode() {
    Guard g(QStringLiteral("frmPictureProcessor:endRedEyeMode"));
    // Must be cleared before ShowRectangle below: CheckSelection and DrawSelection return at once
    // while the flag is set, and the new proposal would go unrated.
    bRedEyeMode = false;
    g.Step([&] { setIcon(2, iml_n[2]); });
    g.Step([&] { cmdRedEye->SetToolTipText(modGlobal::sPictureProcessor_cmdRedEye_ToolTipText1); });
    g.Step([&] { IkDisp1->SetSelectionColors(0x00FFFF, 0x0000FF); });
    if (session.bEditFile) return;
    g.Step([&] {
        // fFrameRatio is width over height and the display is given the reciprocal: 1.5 becomes
        // about 0.667. Without a ratio the display keeps its present one.
        if (session.fFrameRatio != 0) IkDisp1->SetSelectionRatio(1.0 / session.fFrameRatio);
    });
    // Once the picture has been cropped no new rectangle is proposed.
    if (!session.bCropped) ShowRectangle();
}

void frmPictureProcessor::optSelection_Click(int Index) {
    // Has its own try block so that a failure to take the focus does not keep the shape from
    // changing.
    try {
        cmdOK->SetFocus();
    } catch (...) {
    }
    try {
        if (Index == 0) {
            IkDisp1->SetFitMode();
            IkDisp1->SetEllipseOutline(false);
            // Proposes afresh, so where the proportions differ a rectangle drawn by hand is
            // replaced. The other choice only adds the outline to the selection already there.
            ShowRectangle();
        } else {
            DrawSelection();
        }
    } catch (...) {
    }
}
