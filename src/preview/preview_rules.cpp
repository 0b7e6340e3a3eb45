/*
 * Derives the preview's colours, measures and mask regions from album facts and the box size in
 * twips. Millimetres are scaled by the box's width over the page's or cover's width, then divided
 * by twips per pixel. TrimKindOf picks the shape, TrimArea builds the part of the page left
 * uncovered, and BleedMask is the box minus that part.
 */
#include "preview/preview_rules.h"

#include "catalogue/album_spec.h"
#include "canvas/frame_shapes.h"
#include "platform/strings.h"

#include <array>
#include <cmath>

namespace previewrules {

using platform::RoundEven;

namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kFoldBandMM = 6;

// The products whose pages stand on a plain card frame, in the order the surround test names them.
constexpr std::array<const char*, 3> kFramedCards = {"CRD4", "CRD5", "CRD6"};

// The pixels of left,top .. right,bottom (right and bottom left out) with corners of an ellipse
// `corner` across, as the frames' rounded regions.
QRegion RoundedRect(int left, int top, int right, int bottom, double corner) {
    const int e = RoundEven(corner);
    return frameshapes::RoundRectRegion(right - left, bottom - top, e, e).translated(left, top);
}

} // namespace

// Takes three equal pairs with a leading 0: "0A0A0A" passes, "0A0B0A" does not. Characters are
// compared as they stand, so low digits of mixed case fail.
bool IsNearBlack(const QString& c) {
    if (c.size() < 6) return false;
    return c[0] == u'0' && c[2] == u'0' && c[4] == u'0' && c[1] == c[3] && c[3] == c[5];
}

SurroundColours SurroundOf(const QString& pageType, const QString& paperColor) {
    if (HasCardFrame(pageType)) return {kBlack, kBlack, kWhite};
    if (IsNearBlack(paperColor)) return {kWhite, kWhite, kWhite};
    return {kBlack, kBlack, kBlack};
}

bool HasCardFrame(const QString& pageType) {
    for (const char* code : kFramedCards)
        if (pageType == QLatin1String(code)) return true;
    return false;
}

int32_t CardFrameTwips(double boxWidthTwips, int pageWidthMM) {
    if (pageWidthMM <= 0) return 0;
    return RoundEven(boxWidthTwips * 5 / pageWidthMM);
}

int32_t BleedPixels(double boxWidthTwips, int bleedMM, int pageWidthMM, int twipsPerPixelX) {
    if (pageWidthMM <= 0 || twipsPerPixelX <= 0) return 0;
    // A box of 10500 twips for a 105 mm page with 3 mm bleed gives 300 twips, or 20 pixels of 15
    // twips.
    return RoundEven(boxWidthTwips * bleedMM / pageWidthMM / twipsPerPixelX);
}

TrimKind TrimKindOf(const modGlobal::AlbumSpec& a) {
    if (a.sPageType == QStringLiteral("10A7") || a.sPageType == QStringLiteral("20A7R")) return TrimKind::RoundedA7;
    if (a.sCover == QStringLiteral("P")) return TrimKind::RoundedCover;
    if (a.sCover == QStringLiteral("SP") && !a.sFormat.contains(QStringLiteral("_2"))) return TrimKind::OpenSpread;
    return TrimKind::Rectangle;
}

QRegion TrimArea(const modGlobal::AlbumSpec& a, double W, double H, int page, int tx, int ty) {
    const int b = BleedPixels(W, a.iBleed, a.iPageWidthMM, tx);
    const double Wp = W / tx, Hp = H / ty;
    // These are edges, while QRegion takes a width and height, hence right - b and bottom - b
    // below. The band b comes from the width and serves both axes.
    const int right = RoundEven(Wp - b), bottom = RoundEven(Hp - b), full = RoundEven(Wp);
    const bool odd = page % 2 != 0;
    switch (TrimKindOf(a)) {
    case TrimKind::RoundedA7: return RoundedRect(b, b, right, bottom, Wp / 8.72);
    case TrimKind::RoundedCover: {
        const double ratio = a.sFormat == QStringLiteral("A5") ? 17.12 : 24.08;
        const QRegion rounded = RoundedRect(b, b, right, bottom, Wp / ratio);
        // The square half: the inner side of the page, where the binding lies.
        const int half = RoundEven(Wp / 2);
        // The union undoes the rounding on one half: with b 10 and a box 400 pixels wide, an odd
        // page is square from 10 to 200, an even one from 200 to 390. Recto-only pages take the
        // left half whatever their number.
        const QRegion square = odd || a.bRectoOnly ? QRegion(b, b, half - b, bottom - b) : QRegion(half, b, right - half, bottom - b);
        return rounded.united(square);
    }
    case TrimKind::OpenSpread:
        // No bleed is taken off where the two pages meet: an odd page runs to the box's right
        // edge, an even one starts at 0.
        return odd ? QRegion(b, b, full - b, bottom - b) : QRegion(0, b, right, bottom - b);
    case TrimKind::Rectangle: break;
    }
    return QRegion(b, b, right - b, bottom - b);
}

QRegion BleedMask(const modGlobal::AlbumSpec& a, double W, double H, int page, int tx, int ty) {
    const QRegion whole(0, 0, RoundEven(W / tx), RoundEven(H / ty));
    return whole.subtracted(TrimArea(a, W, H, page, tx, ty));
}

int FoldBandMM(const modGlobal::AlbumSpec& a) { return modGlobal::HasBleedEdgeCover(a.sFormat) ? a.iBleed : kFoldBandMM; }

std::optional<int32_t> FoldBandPixels(const modGlobal::AlbumSpec& a, double W, int tx) {
    if (a.iOuterCoverWidthMM <= 0 || tx <= 0) return std::nullopt;
    return RoundEven(W * FoldBandMM(a) / a.iOuterCoverWidthMM / tx);
}

QRegion FoldMask(double W, double H, int32_t b, int tx, int ty) {
    const QRegion whole(0, 0, RoundEven(W / tx), RoundEven(H / ty));
    // Right and bottom edges left out, as the region calls take them.
    const QRect inner(QPoint(b, b), QPoint(RoundEven(W / tx - b) - 1, RoundEven(H / ty - b) - 1));
    return inner.isValid() ? whole.subtracted(QRegion(inner)) : whole;
}

} // namespace previewrules
