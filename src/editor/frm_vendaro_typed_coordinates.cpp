// The selection frame's coordinate boxes on the window: the read-out and the handlers of typed
// values; the arithmetic is typedcoords' (interaction/typed_coordinates.*).
#include "editor/coordinate_read_out.h"

#include "editor/interaction/typed_coordinates.h"

#include "app/startup_state.h"
#include "document/album_spec.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/frame_geometry.h"
#include "editor/interaction/help_lines.h"
#include "editor/interaction/interaction_state.h"
#include "platform/errors.h"
#include "platform/strings.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace selectionframe {

// An optional that holds false still tests true: it means the page is shown, while an empty one
// means neither side is. Callers therefore test the optional first and read its value afterwards.
std::optional<bool> CoverShown() {
    switch (frmVendaro::Instance().ShownView()) {
    case modGlobal::View::Page: return false;
    case modGlobal::View::CoverPart: return true;
    default: return std::nullopt;
    }
}

} // namespace selectionframe

namespace {

using namespace modGlobal;

// The axes of the side shown: widths with lViewWidth, heights with lViewHeight.
std::pair<typedcoords::Axis, typedcoords::Axis> AxesOf(bool cover) {
    // Both axes of a side share one zoom, but each pairs its own millimetre size with its own view
    // extent, so a value must be converted with the axis it lies on.
    const double zoom = cover ? fZoomCvr : fZoom;
    return {{double(cover ? iCoverWidthMM : iPageWidthMM), zoom, double(lViewWidth)},
            {double(cover ? iCoverHeightMM : iPageHeightMM), zoom, double(lViewHeight)}};
}

// A whole number of twips that fits a 32-bit integer; none otherwise.
std::optional<double> WholeTwips(double twips) {
    const double t = platform::RoundHalfEven(twips);
    // NaN compares false against both limits, so only the isfinite test stops it. The limits
    // themselves still pass.
    if (!std::isfinite(t) || t > std::numeric_limits<int32_t>::max() || t < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return t;
}

// A picture frame that holds a picture keeps the ratio last shown: the other dimension follows the
// typed one, in its box and on the frame. Raises when the ratio box cannot be read.
void KeepPictureRatio(frmVendaro& w, const framegeometry::HeldObject& held, bool cover, bool typedWidth,
                      const typedcoords::Axis& x, const typedcoords::Axis& y) {
    if (held.kind != u"PI" && held.kind != u"RP") return;
    const QStringList& pictures = w.SideOf(cover).pictureFiles;
    // The range test must stand before the lookup. An index outside the list, or an empty entry,
    // means there is no picture whose ratio could be kept.
    if (held.index < 0 || held.index >= pictures.size() || pictures[held.index].isEmpty()) return;
    const std::optional<double> ratio = typedcoords::NumberOf(w.txtRatio->Text(), bDecimalPoint);
    // Zero is refused only where it would be the divisor, that is after a typed width. The raise
    // ends the handling in ApplyTypedCoordinate, and the typed dimension, already set on the
    // frame, stays.
    if (!ratio || (typedWidth && *ratio == 0)) platform::Raise(platform::errTypeMismatch, QStringLiteral("No ratio to keep"));
    platform::TextBox& partner = w.txtDyn(typedWidth ? 1 : 0);
    // The typed dimension is read back from the frame, not from its box, because it may have been
    // clamped on the way. The ratio is width over height: at 1.5 a width of 90 mm gives a height
    // of 60, and a height of 60 gives a width of 90.
    if (const auto now = typedcoords::MMOfTwips(typedWidth ? w.picDyn->Width() : w.picDyn->Height(), typedWidth ? x : y)) {
        // While this flag is on, txtDyn_Change returns at once, so filling the partner box is not
        // taken for a second typed value that would in turn change the first.
        w.bSyncingRatio = true;
        partner.SetText(typedcoords::FormatMM(typedWidth ? *now / *ratio : *now * *ratio, bDecimalPoint));
        w.bSyncingRatio = false;
    }
    // The partner's size is taken from its box, so the frame gets the figure that is displayed. If
    // nothing could be worked out above, the text already there is used.
    const std::optional<double> partnerMM = typedcoords::NumberOf(partner.Text(), bDecimalPoint);
    if (!partnerMM) platform::Raise(platform::errTypeMismatch, QStringLiteral("No partner size"));
    // The axes are swapped against the read above, since the partner lies on the other one.
    const std::optional<double> twips = typedcoords::TwipsOfMM(*partnerMM, typedWidth ? y : x);
    if (!twips) return;
    typedWidth ? w.picDyn->SetHeight(*twips) : w.picDyn->SetWidth(*twips);
}

} // namespace

namespace modVendaroExtra {

// Carries the frame's place and size to the boxes; ApplyTypedCoordinate goes the other way. Two
// flags keep them apart: bTypingSize stops this read-out while a typed value is being applied, and
// bSettingSize keeps txtDyn_Change from applying the texts written here.
void GetWidthHeight() {
    if (bTypingSize) return;
    // Every path must reach the reset at the end, so an early return must not be added in between:
    // with the flag left on, txtDyn_Change would drop what the user types.
    bSettingSize = true;
    platform::Guard g(QStringLiteral("frmVendaro:GetWidthHeight"));
    frmVendaro& w = frmVendaro::Instance();
    const std::optional<bool> side = g.Value(std::optional<bool>(), [] { return selectionframe::CoverShown(); });
    if (side)
        g.Step([&] {
            const bool cover = *side;
            const platform::PictureBox& canvas = w.SideOf(cover).canvas(w.SideOf(cover).shown);
            const platform::PictureBox& frame = *w.picDyn;
            const auto [x, y] = AxesOf(cover);
            // The canvas size is multiplied by the twips per pixel to bring it to the unit of the
            // frame's own measures.
            const typedcoords::ReadOut r =
                typedcoords::ReadOutOf(frame.Left(), frame.Top(), frame.Width(), frame.Height(),
                                       canvas.Width() * iTwipsPerPixelX, canvas.Height() * iTwipsPerPixelY, x, y);
            // This numbering is shared with ApplyTypedCoordinate, where 0, 2 and 3 are the
            // horizontal values. The entries point into r, which must outlive the loop.
            const std::pair<platform::TextBox*, const std::optional<double>*> boxes[] = {
                {&w.txtDyn(0), &r.width}, {&w.txtDyn(1), &r.height}, {&w.txtDyn(2), &r.left},
                {&w.txtDyn(3), &r.right}, {&w.txtDyn(4), &r.top},    {&w.txtDyn(5), &r.bottom},
            };
            // A value that could not be worked out leaves its box's text alone. The names are
            // captured by copy because C++17 lambdas cannot capture structured bindings directly.
            for (const auto& [box, value] : boxes)
                if (*value) g.Step([&, box = box, value = value] { box->SetText(typedcoords::FormatMM(**value, bDecimalPoint)); });
            if (r.ratio) g.Step([&] { w.txtRatio->SetText(typedcoords::FormatRatio(*r.ratio, bDecimalPoint)); });
        });
    g.Step([&] { w.PlaceCoordinateBoxes(); });
    bSettingSize = false;
}

} // namespace modVendaroExtra

void frmVendaro::txtDyn_Change(int16_t Index) {
    // Texts the editor writes itself, the partner size and the corrected separator, stop here.
    // Text from GetWidthHeight goes on to the separator check and stops only before it would be
    // applied.
    if (bSyncingRatio || bWritingCoordinate) return;
    if (Index < 0 || Index > 5) return;
    platform::TextBox& box = txtDyn(Index);
    // The separator is put right without a change of its own: the value is applied once, below.
    if (const auto turned = typedcoords::WithUserSeparator(box.Text(), bDecimalPoint)) {
        // Setting the text runs this handler again; the flag makes that inner call return, and
        // this outer call goes on to apply the value.
        bWritingCoordinate = true;
        // A failure is swallowed here so that the flag is cleared in any case.
        platform::Ignore([&] {
            box.SetText(*turned);
            box.SetSelStart(int(turned->size()));
        });
        bWritingCoordinate = false;
    }
    if (modVendaroExtra::bSettingSize) return;
    ApplyTypedCoordinate(Index);
}

// Turns one box's text into twips on its axis, clamps it to the canvas and sets the frame: boxes 0
// and 1 resize it, the others move it. Text that does not read as a number leaves the frame as it
// is.
void frmVendaro::ApplyTypedCoordinate(int16_t Index) {
    if (Index < 0 || Index > 5) return;
    modVendaroExtra::bTypingSize = true;
    // Any failure ends the handling silently; what was changed before it stays.
    platform::Ignore([&] {
        const std::optional<bool> side = selectionframe::CoverShown();
        // This return, like those below, leaves only the lambda, so the flags are still cleared
        // after it.
        if (!side) return;
        const bool cover = *side;
        const bool horizontal = Index == 0 || Index == 2 || Index == 3;
        const auto [x, y] = AxesOf(cover);
        const typedcoords::Axis& axis = horizontal ? x : y;
        const std::optional<double> mm = typedcoords::NumberOf(txtDyn(Index).Text(), bDecimalPoint);
        if (!mm) return;
        const std::optional<double> typed = typedcoords::TwipsOfMM(*mm, axis);
        if (!typed) return;
        CanvasSide& s = SideOf(cover);
        const platform::PictureBox& canvas = s.canvas(s.shown);
        platform::PictureBox& frame = *picDyn;
        const double farEdge = horizontal ? canvas.Width() * iTwipsPerPixelX : canvas.Height() * iTwipsPerPixelY;
        const double extent = horizontal ? frame.Width() : frame.Height();
        const framegeometry::HeldObject held = framegeometry::HeldObjectOf(frame.Tag());
        // Only a held object of kind TE gets a margin; for the others the clamps work with zero.
        const double margin = held.kind == u"TE" ? typedcoords::TextMarginTwips(cover, iBleed, axis.mm,
                                                                                 horizontal ? canvas.ScaleWidth() : canvas.ScaleHeight())
                                                 : 0.0;
        if (Index == 0 || Index == 1) {
            const std::optional<double> whole = WholeTwips(*typed);
            if (!whole || *whole < 0) return; // a negative size is refused
            const double start = horizontal ? frame.Left() : frame.Top();
            const double size = typedcoords::ClampExtent(*whole, start, farEdge, margin);
            // The old place must be stored before the size is set, because setting it runs the
            // resize handling.
            lLastLeft = platform::CLng(frame.Left());
            lLastTop = platform::CLng(frame.Top());
            bool& typedFlag = horizontal ? bTypedWidth : bTypedHeight;
            typedFlag = true;
            horizontal ? frame.SetWidth(size) : frame.SetHeight(size); // runs the frame's resize handling
            // The flag covers this one assignment only. It is off again before KeepPictureRatio
            // sets the other dimension, which nobody typed.
            typedFlag = false;
            KeepPictureRatio(*this, held, cover, horizontal, x, y);
            return;
        }
        // Left and top are the start itself; right and bottom count back from the far edge. With
        // the edge at 12000 twips, 1500 typed and an extent of 3000, the start is 7500.
        const double start = Index == 2 || Index == 4 ? *typed : farEdge - *typed - extent;
        const std::optional<double> whole = WholeTwips(start);
        if (!whole) return;
        // Unlike a negative size, a negative start is not turned away: it goes on to the clamp.
        const double placed = typedcoords::ClampStart(*whole, extent, farEdge, margin);
        horizontal ? frame.SetLeft(placed) : frame.SetTop(placed);
        modVendaroExtra::HelpLinesMove(frame);
    });
    modVendaroExtra::bTypingSize = false;
    // A failure above can skip the places where these are cleared, so they are cleared again here.
    // One left on would block later changes or pass for a typed size.
    bSyncingRatio = bTypedWidth = bTypedHeight = false;
    PlaceCoordinateBoxes(); // the typed value may have made the frame too small for them, or large enough
}

namespace {

// Over the boxes the frame's size-all pointer gives way to the arrow, for good.
void ResetSelectionFramePointer(frmVendaro& w) {
    platform::Guard g(QStringLiteral("frmVendaro:txtDyn_MouseMove"));
    g.Step([&] {
        // Mouse moves come in quick succession, so the pointer is set only when it differs.
        if (w.picDyn->MousePointer() != platform::vbDefault) w.picDyn->SetMousePointer(platform::vbDefault);
    });
}

} // namespace

void frmVendaro::txtDyn_MouseMove(int16_t, int, int, float, float) { ResetSelectionFramePointer(*this); }
void frmVendaro::txtRatio_MouseMove(int, int, float, float) { ResetSelectionFramePointer(*this); }

