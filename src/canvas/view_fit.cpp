#include "canvas/view_fit.h"

#include "ui/control_routines.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "canvas/view_state.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/controls.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace viewfit {

namespace {

// Halves go to the even neighbour (the default rounding mode); out-of-range values are held at the ends.
int32_t Round(double x) {
    if (!(x == x)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return platform::RoundEven(std::clamp(x, lo, hi));
}

} // namespace

std::optional<FitResult> Fit(const FitInput& in) {
    if (in.width < 1 || in.height < 1) return std::nullopt;
    FitResult r;
    const double bw = in.button[3].width(), bh = in.button[3].height();
    const double tx = in.twipsPerPixelX, ty = in.twipsPerPixelY;

    // The band for the button row is added in the caller's units, unscaled: after a re-layout, which
    // passes twips, the band is one button high whatever it was before.
    const double band = bh * ty;
    // The canvas lies within the page area's border and its holder's: the width those take is not
    // the page's, or the page runs past the window's edge.
    const double byWidth = (in.clientWidth - (in.pagesFrameX + in.sheetFrame.width()) * tx) / double(in.width);
    double byHeight = in.clientHeight / (double(in.height) + band);
    // That band is scaled with the page: below a page shown smaller than its units (a large canvas)
    // or after a re-layout it is too low for the row, 4 pixels below the page and one button high
    // within the page area's border, so the page shrinks until the row shows whole.
    byHeight = std::min(byHeight, (in.clientHeight - (bh + 4 + in.pagesFrame + in.sheetFrame.height()) * ty) / double(in.height));
    // A tab area squeezed below nothing shows nothing, never a mirrored page.
    r.fResz = float(std::max(0.0, byWidth <= byHeight ? byWidth : byHeight));
    r.viewWidth = Round(in.width * double(r.fResz));
    r.viewHeight = Round(in.height * double(r.fResz));

    r.pagesLeft = Round(in.clientLeft);
    r.pagesTop = Round(in.clientTop);
    r.pagesWidth = Round(in.clientWidth + double(int16_t(3 * in.twipsPerPixelX)));
    r.pagesHeight = Round(in.clientHeight);

    // Four groups half a button apart, 4 pixels between the buttons of a group: 1 0 2 | 3 4 5 6 | 7 8 | Autosnap.
    auto& L = r.button;
    const int top = Round(r.viewHeight / ty + in.sheetFrame.height() + 4);
    L[3] = {Round(r.viewWidth / tx / 2 - 2 * bw - 8), top};
    L[4] = {Round(L[3].x() + bw + 4), top};
    L[5] = {Round(L[4].x() + bw + 4), top};
    L[6] = {Round(L[5].x() + bw + 4), top};
    L[1] = {Round(L[3].x() - 3.5 * bw - 8), top};
    L[0] = {Round(in.themedPageTab ? L[3].x() - 1.5 * bw : L[3].x() - 2.5 * bw - 4), top};
    L[2] = {Round(L[3].x() - 1.5 * bw), top};
    L[7] = {Round(L[6].x() + 1.5 * bw), top};
    L[8] = {Round(L[7].x() + bw + 4), top};
    r.autoSnap = {Round(L[8].x() + 1.5 * bw), Round(L[8].y() + in.button[8].height() / 2.0 - in.autoSnapHeight / 2.0)};

    // A row wider than the area starts at its left edge; the page stays where it is.
    if (const int shift = L[1].x(); shift < 0) {
        r.autoSnap.rx() -= shift;
        for (int i : {8, 7, 2, 0, 3, 4, 5, 6}) L[i].rx() -= shift;
        L[1].setX(0);
    }

    for (int i = 0; i < kButtons; ++i)
        r.picture[i] = {Round(L[i].x() + (in.button[i].width() - in.picture[i].width()) / 2.0),
                        Round(L[i].y() + (in.button[i].height() - in.picture[i].height()) / 2.0)};

    r.slidePage = {Round(r.viewWidth / tx) + in.sheetFrame.width(), Round(r.viewHeight / ty) + in.sheetFrame.height()};
    return r;
}

} // namespace viewfit

using namespace modGlobal;

namespace viewfit {

void FitView(const FitControls& c, const modGlobal::AlbumSpec& albumSpec, int32_t lWidth, int32_t lHeight, const QString& location) {
    if (lWidth < 1 || lHeight < 1) return;
    platform::Guard g(location);
    FitInput in;
    in.width = lWidth;
    in.height = lHeight;
    in.twipsPerPixelX = iTwipsPerPixelX;
    in.twipsPerPixelY = iTwipsPerPixelY;
    g.Step([&] {
        const QRect area = c.clientArea();
        in.clientLeft = float(area.left());
        in.clientTop = float(area.top());
        in.clientWidth = float(area.width());
        in.clientHeight = float(area.height());
    });
    const auto pixels = [](const platform::Control& control) {
        return QSize(int(std::lround(control.Width())), int(std::lround(control.Height())));
    };
    for (int i = 0; i < kButtons; ++i) {
        g.Step([&] { in.button[i] = pixels((*c.buttons)(i)); });
        g.Step([&] { in.picture[i] = pixels((*c.pictures)(i)); });
    }
    g.Step([&] { in.autoSnapHeight = int(std::lround(c.autoSnap->Height())); });
    g.Step([&] { in.pagesFrame = std::max(0, int(std::lround(c.pages->HeightTwips() / in.twipsPerPixelY - c.pages->ScaleHeight()))); });
    g.Step([&] { in.pagesFrameX = std::max(0, int(std::lround(c.pages->WidthTwips() / in.twipsPerPixelX - c.pages->ScaleWidth()))); });
    g.Step([&] {
        in.sheetFrame = QSize(std::max(0, int(std::lround(c.sheet->Width() - c.sheet->ScaleWidth()))),
                              std::max(0, int(std::lround(c.sheet->Height() - c.sheet->ScaleHeight()))));
    });
    g.Step([&] { in.themedPageTab = albumSpec.bTheme && c.shownView() == View::Page; });

    const std::optional<FitResult> fit = Fit(in);
    if (!fit) return;
    fResz = fit->fResz;
    lViewWidth = fit->viewWidth;
    lViewHeight = fit->viewHeight;

    g.Step([&] { MoveControl(*c.pages, fit->pagesLeft, fit->pagesTop, fit->pagesWidth, fit->pagesHeight); });
    for (int i : {3, 4, 5, 6, 1, 0, 2, 7, 8})
        g.Step([&] { MoveControl((*c.buttons)(i), fit->button[i].x(), fit->button[i].y(), 0, 0); });
    g.Step([&] { MoveControl(*c.autoSnap, fit->autoSnap.x(), fit->autoSnap.y(), 0, 0); });
    for (int i = 0; i < kButtons; ++i)
        g.Step([&] { MoveControl((*c.pictures)(i), fit->picture[i].x(), fit->picture[i].y(), 0, 0); });
    g.Step([&] { MoveControl(*c.sheet, 0, 0, fit->slidePage.width(), fit->slidePage.height()); });
}

} // namespace viewfit
