#include "canvas/frame_clamps.h"

#include "document/album_state.h"
#include "canvas/view_state.h"
#include "platform/strings.h"

#include <algorithm>

namespace frameclamps {

namespace {

using platform::RoundEven;

template <class R, class T>
void keepInside(R& r, T width, T height) {
    if (r.left < 0) r.left = 0;
    if (r.top < 0) r.top = 0;
    if (r.left + r.width > width) r.left = width - r.width;
    if (r.top + r.height > height) r.top = height - r.height;
}

// A frame larger than its canvas would still hang over an edge after every rule: it is scaled down
// into it, proportions kept.
void fitInside(Rect& r, double width, double height) {
    if (width <= 0 || height <= 0 || (r.width <= width && r.height <= height)) return;
    if (width / r.width <= height / r.height) {
        r.height *= width / r.width;
        r.width = width;
    } else {
        r.width *= height / r.height;
        r.height = height;
    }
}

void textRules(Rect& r, const FrameMeasures& m) {
    const double XR = m.ow - 2 * (m.ow - m.sw + m.bx[1]);
    const double YB = m.oh - 2 * (m.oh - m.sh + m.by[1]);
    // An open left edge gives the text the width of the bleed it may run into.
    const double widest = m.openLeft ? m.sw - m.bx[2] : m.sw - m.bx[4];
    if (r.width > widest) r.width = widest;
    if (r.height > m.sh - m.by[4]) r.height = m.sh - m.by[4];
    if (!m.openLeft && r.left < m.bx[2]) r.left = m.bx[2];
    if (r.top < m.by[2]) r.top = m.by[2];
    if (!m.openRight && r.left + r.width > XR) r.left = XR - r.width;
    if (r.top + r.height > YB) r.top = YB - r.height;
}

// One axis's size steps: near the full size it becomes the size less one or two margins.
void sizeStep(double& size, double full, const double* b) {
    if (size >= full - b[3] && size < full - b[1]) size = full - b[2];
    else if (size >= full - b[4] && size < full - b[3]) size = full - b[4];
}

void pictureRules(Rect& r, bool rotated, const FrameMeasures& m) {
    const double XR = m.ow - 2 * (m.ow - m.sw + m.bx[1]);
    const double YB = m.oh - 2 * (m.oh - m.sh + m.by[1]);
    const double *bx = m.bx, *by = m.by;
    if (!rotated && r.width >= m.sw - bx[1]) r.width = m.sw;
    if (!rotated && r.height >= m.sh - by[1]) r.height = m.sh;
    if (!m.openLeft && r.left <= bx[1]) r.left = 0;
    if (!m.openLeft && r.left > bx[1] && r.left < bx[2]) r.left = bx[2];
    if (r.top <= by[1]) r.top = 0;
    if (r.top > by[1] && r.top < by[2]) r.top = by[2];
    if (!m.openRight && r.left + r.width >= m.sw - bx[1]) r.left = m.ow - r.width;
    if (!m.openRight && r.left + r.width > XR && r.left + r.width < m.sw - bx[1]) r.left = XR - r.width;
    if (r.top + r.height >= m.sh - by[1]) r.top = m.oh - r.height;
    if (r.top + r.height > YB && r.top + r.height < m.sh - by[1]) r.top = YB - r.height;
    if (rotated) return;
    sizeStep(r.width, m.sw, bx);
    sizeStep(r.height, m.sh, by);
}

} // namespace

Margins PageMargins(const modGlobal::AlbumSpec& album, int page) {
    Margins m{.apply = !album.bFourPanelCard,
              .edgeMM = album.iBleed,
              .widthMM = album.iPageWidthMM,
              .heightMM = album.iPageHeightMM};
    if (album.sCover == u"SP" && !album.sFormat.contains(QLatin1String("_2"))) {
        m.openLeft = page % 2 == 0;
        m.openRight = !m.openLeft;
    }
    return m;
}

Margins CoverMargins(const modGlobal::AlbumSpec& album, int16_t widthMM, int16_t heightMM) {
    return {.apply = album.sCover == u"SP", .edgeMM = album.iCoverEdgeMM, .widthMM = widthMM, .heightMM = heightMM};
}

FrameMeasures MeasuresOf(double sw, double sh, double ow, double oh, const Margins& m) {
    FrameMeasures f{.sw = sw, .sh = sh, .ow = ow, .oh = oh};
    // A product without a size in millimetres has no margins to measure.
    f.margins = m.apply && m.widthMM > 0 && m.heightMM > 0;
    if (!f.margins) return f;
    f.openLeft = m.openLeft;
    f.openRight = m.openRight;
    for (int k = 1; k <= 4; ++k) {
        f.bx[k] = double(k * m.edgeMM) / m.widthMM * sw;
        f.by[k] = double(k * m.edgeMM) / m.heightMM * sh;
    }
    return f;
}

Rect ClampFrame(Rect r, FrameKind kind, const FrameMeasures& m) {
    keepInside(r, m.ow, m.oh);
    if (m.margins) {
        if (kind == FrameKind::Text) textRules(r, m);
        else pictureRules(r, kind == FrameKind::RotatedPicture, m);
    }
    // The pull to one edge and the size steps can leave a frame over the other edge.
    fitInside(r, m.ow, m.oh);
    keepInside(r, m.ow, m.oh);
    return r;
}

ElementMeasures ElementMeasuresOf(int32_t width, int32_t height, const Margins& m) {
    ElementMeasures e{.width = width, .height = height};
    e.margins = m.apply && m.widthMM > 0 && m.heightMM > 0;
    if (!e.margins) return e;
    e.openLeft = m.openLeft;
    e.openRight = m.openRight;
    for (int k = 1; k <= 2; ++k) {
        e.bw[k] = double(int32_t(k * m.edgeMM) * width) / m.widthMM;
        e.bh[k] = double(int32_t(k * m.edgeMM) * height) / m.heightMM;
    }
    return e;
}

ElementRect ClampElement(ElementRect r, bool text, const ElementMeasures& m) {
    const int32_t W = m.width, H = m.height;
    if (W > 0 && r.width > W) {
        const float ratio = float(double(r.width) / W);
        r.width = W;
        r.height = RoundEven(r.height / double(ratio));
    }
    if (H > 0 && r.height > H) {
        const float ratio = float(double(r.height) / H);
        r.height = H;
        r.width = RoundEven(r.width / double(ratio));
    }
    keepInside(r, W, H);
    if (!m.margins) return r;
    const double *bw = m.bw, *bh = m.bh;
    if (text) {
        if (!m.openLeft && r.left < bw[2]) r.left = RoundEven(bw[2]);
        if (r.top < bh[2]) r.top = RoundEven(bh[2]);
        if (!m.openRight && r.left + r.width > W - bw[2]) r.left = RoundEven(W - bw[2] - r.width);
        if (r.top + r.height > H - bh[2]) r.top = RoundEven(H - bh[2] - r.height);
    } else {
        if (!m.openLeft && r.left <= bw[1]) r.left = 0;
        if (!m.openLeft && r.left > bw[1] && r.left < bw[2]) r.left = RoundEven(bw[2]);
        if (r.top <= bh[1]) r.top = 0;
        if (r.top > bh[1] && r.top < bh[2]) r.top = RoundEven(bh[2]);
        const int32_t right = r.left + r.width, bottom = r.top + r.height;
        if (!m.openRight && right >= W - bw[1]) r.left = W - r.width;
        else if (!m.openRight && right > W - bw[2]) r.left = RoundEven(W - bw[2] - r.width);
        if (bottom >= H - bh[1]) r.top = H - r.height;
        else if (bottom > H - bh[2]) r.top = RoundEven(H - bh[2] - r.height);
    }
    // A text as wide as the page is pushed past its left edge by the right-hand rule.
    keepInside(r, W, H);
    return r;
}

ElementRect ClampElementAsRead(const ElementReading& in, bool text, const ElementMeasures& m) {
    const int32_t W = m.width, H = m.height;
    // The scale-down of each size: a ratio that cannot be taken keeps the one before it, and a
    // division by no ratio leaves the other size alone.
    float ratio = 0;
    std::optional<int32_t> width = in.width, height = in.height;
    if (!width || (W > 0 && *width > W)) {
        if (width) ratio = float(double(*width) / W);
        width = W;
        if (height && ratio != 0) height = RoundEven(*height / double(ratio));
    }
    if (!height || (H > 0 && *height > H)) {
        if (height) ratio = float(double(*height) / H);
        height = H;
        if (ratio != 0) width = RoundEven(*width / double(ratio));
    }
    // Both sizes now fit, so the rules above start at the page box.
    return ClampElement(ElementRect{in.left.value_or(0), in.top.value_or(0), *width, *height}, text, m);
}

FrameMeasures CurrentPageMeasures(double twipsPerUnit) {
    const double w = modGlobal::lPageWidth * twipsPerUnit, h = modGlobal::lPageHeight * twipsPerUnit;
    return MeasuresOf(w, h, w, h, PageMargins(modGlobal::currentAlbumSpec, modGlobal::iCurPage));
}

FrameMeasures CurrentCoverMeasures(double twipsPerUnit) {
    const double w = modGlobal::lCoverWidth * twipsPerUnit, h = modGlobal::lCoverHeight * twipsPerUnit;
    return MeasuresOf(w, h, w, h, CoverMargins(modGlobal::currentAlbumSpec, modGlobal::iCoverWidthMM, modGlobal::iCoverHeightMM));
}

} // namespace frameclamps
