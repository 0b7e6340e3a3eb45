/*
 * Holds the arithmetic and decisions for putting a picture into an album frame, page background,
 * cover or panorama, apart from the form that shows it. A target is measured first and copied into
 * the session; the working resolution comes from that size and the picture's pixels, and fitting
 * uses the resolution to choose a pixel size and a rectangle. That rectangle is turned into a
 * frame and border, converted to stored units and written to the picture's XML element. Most
 * functions only compute from their arguments; ApplyTarget changes the session and
 * WritePictureElement the document. Lengths occur in millimetres, centimetres, twips and pixels,
 * so check the unit before reusing a value.
 */
#include "imaging/placement/placement_rules.h"

#include "document/rotated_offsets.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace placement {

// The first entry is the fitted zoom itself, so the first value of kZoomLevels is not read. The
// others scale their level by the longer side. A fitted factor of 0.5 gives 50.
std::array<int, std::size(kZoomLevels)> ZoomPercents(double fitted, double longerSide) {
    std::array<int, std::size(kZoomLevels)> percents{};
    for (size_t k = 0; k < percents.size(); ++k)
        percents[k] = int(platform::RoundHalfEven(100 * (k == 0 ? fitted : kZoomLevels[k] * longerSide)));
    return percents;
}

QString ZoomEntry(int percent) { return QStringLiteral("     ") + QString::number(percent) + QLatin1Char('%'); }

namespace {

constexpr double kCmPerInch = 2.54;
constexpr int32_t kMaxDPI = 300;
constexpr int32_t kProGutterMM = 22;
// Products and quotients of the placement run in double from the stored single values.
double D(float v) { return static_cast<double>(v); }

int32_t Nearest(double v) { return platform::RoundEven(v); }

// Clamps instead of wrapping: a negative value becomes 0 and 40000 becomes 32767.
int16_t ToInt16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, 0, INT16_MAX)); }

} // namespace

bool IsProPageType(const QString& sPageType) { return sPageType.contains(QStringLiteral("PRO")); }

// ---- The target of an entry point ----

namespace {

// Measures the target in centimetres and as width over height. A panorama spans two pages, a
// background covers the whole page or cover part, and a frame gets its share of the container it
// lies in.
Target TargetOfRequest(const TargetRequest& rq, const AlbumFacts& album) {
    Target t;
    // Stores a quotient only when its divisor is not 0; else the target is refused and keeps 0.
    auto quotient = [&t](double num, double den) -> float {
        if (den == 0) {
            t.bRefused = true;
            return 0;
        }
        return static_cast<float>(num / den);
    };
    if (rq.entry == EntryPoint::Panorama) {
        const int32_t pageMM = album.albumSpec.iPageWidthMM;
        // On a PRO page the gutter strip is left out of both halves: a page 322 mm wide gives (322
        // - 22) * 2 = 600 mm, another type gives 644 mm.
        const int32_t spreadMM = IsProPageType(album.albumSpec.sPageType) ? (pageMM - kProGutterMM) * 2 : pageMM * 2;
        t.fFrameRatio = quotient(spreadMM, album.albumSpec.iPageHeightMM);
        t.fFrameWidthCM = static_cast<float>(spreadMM / 10.0);
        t.fFrameHeightCM = static_cast<float>(album.albumSpec.iPageHeightMM / 10.0);
        return t;
    }
    const double widthMM = rq.bCoverShown ? album.iCoverWidthMM : album.albumSpec.iPageWidthMM;
    const double heightMM = rq.bCoverShown ? album.iCoverHeightMM : album.albumSpec.iPageHeightMM;
    // Index 0 stands for the page's or cover's own background, so the OK mode changes as well and
    // no frame size is needed.
    if (rq.entry == EntryPoint::ProcessPicture && rq.lIndex == 0) {
        t.okMode = OkMode::Background;
        t.fFrameRatio = quotient(widthMM, heightMM);
        t.fFrameWidthCM = static_cast<float>(widthMM / 10);
        t.fFrameHeightCM = static_cast<float>(heightMM / 10);
        return t;
    }
    double unitsW = rq.bCoverShown ? album.lCoverWidth : album.albumSpec.lPageWidth;
    double unitsH = rq.bCoverShown ? album.lCoverHeight : album.albumSpec.lPageHeight;
    if (rq.entry == EntryPoint::ProcessPicture2) { // a turned frame measures on screen
        // Pixels become twips here because the frame's size below is in twips; the quotient only
        // makes sense with both in one unit.
        unitsW = double(rq.lContainerWidthPx) * rq.iTwipsPerPixelX;
        unitsH = double(rq.lContainerHeightPx) * rq.iTwipsPerPixelY;
    }
    t.fFrameRatio = quotient(rq.lWidthTwips, rq.lHeightTwips);
    // The frame's share of its container times the container's centimetres: 5670 of 11340 units on
    // a 200 mm page is 10 cm.
    t.fFrameWidthCM = quotient(rq.lWidthTwips * (widthMM / 10), unitsW);
    t.fFrameHeightCM = quotient(rq.lHeightTwips * (heightMM / 10), unitsH);
    return t;
}

} // namespace

// One zero divisor is enough to refuse the target. The ratio is then cleared even if it could be
// computed, while the sizes that were computed stay.
Target TargetOf(const TargetRequest& request, const AlbumFacts& album) {
    Target t = TargetOfRequest(request, album);
    if (t.bRefused) t.fFrameRatio = 0; // a refused target proposes no proportion
    return t;
}

// Replaces these four fields and leaves the rest of the session as it is. SetLocalDPI,
// PixelsAboveCap and others read the sizes from the session, so this has to run before them.
void ApplyTarget(PlacementSession& session, const Target& target) {
    session.okMode = target.okMode;
    session.fFrameRatio = target.fFrameRatio;
    session.fFrameWidthCM = target.fFrameWidthCM;
    session.fFrameHeightCM = target.fFrameHeightCM;
}

// ---- Working resolution ----

int16_t SetLocalDPI(const PlacementSession& s, const AlbumFacts& album, bool bNoCap) {
    // An album already at the limit needs no measuring.
    if (album.iDPI == kMaxDPI) return kMaxDPI;
    // Target 0 measures the page or cover part it covers (its size is the target's): a cover part
    // is not rated against the page.
    const bool bPage = s.iTargetIndex == 0;
    const double cmW = D(s.fFrameWidthCM);
    const double cmH = D(s.fFrameHeightCM);
    // bNoCap has no effect for target 0, which is limited in every case.
    const bool bCap = bPage || !bNoCap;
    if (cmW == 0 || cmH == 0) // nothing to measure against: the last resolution, capped
        return bCap ? std::min<int16_t>(s.iLocalDPI, kMaxDPI) : s.iLocalDPI;
    // The resolution each side could deliver; the weaker side decides. 3000 x 2000 pixels on 20 x
    // 15 cm give 381 and 339, so 339.
    const int32_t rw = Nearest(s.iPicWidth * kCmPerInch / cmW);
    const int32_t rh = Nearest(s.iPicHeight * kCmPerInch / cmH);
    const int32_t r = std::min(rw, rh);
    // The result does not fall below the album's resolution here. Whether the picture has enough
    // pixels for it is decided later, in FitSize.
    if (r <= album.iDPI) return album.iDPI;
    // One less makes up for rounding upwards. In the example 338.67 became 339, which would ask
    // for 2001 pixels on the 15 cm side where there are 2000; 338 asks for 1996.
    const int32_t dpi = r - 1;
    return ToInt16(bCap ? std::min(dpi, kMaxDPI) : dpi);
}

int32_t PixelsFor(int32_t dpi, float cm) { return static_cast<int32_t>(std::floor(dpi * D(cm) / kCmPerInch)); }

// The pixels that cover the target at the given resolution, rounded up unlike PixelsFor: 10 cm at
// 300 dpi gives 1182. An edited file, a panorama or a target without size gives an empty size.
PixelSize PixelsAboveCap(const PlacementSession& s, int32_t aboveCapDPI) {
    if (s.bEditFile || s.bPanoramaPicture || s.fFrameWidthCM <= 0 || s.fFrameHeightCM <= 0) return {};
    const auto pixels = [&](float cm) { return static_cast<int32_t>(std::ceil(aboveCapDPI * D(cm) / kCmPerInch)); };
    return {pixels(s.fFrameWidthCM), pixels(s.fFrameHeightCM)};
}

PixelSize FullTargetSize(int32_t dpi, float cmW, float cmH) { return {PixelsFor(dpi, cmW), PixelsFor(dpi, cmH)}; }

// Size of the whole spread and the column where it is divided: 60 cm at 300 dpi is 7086 pixels
// wide, cut at 3543.
PanoramaCut PanoramaCutOf(int32_t dpi, float cmW, float cmH) {
    const PixelSize size = FullTargetSize(dpi, cmW, cmH);
    return {size, Nearest(size.lWidth / 2.0)};
}

// Where one half of a panorama lies on its page. With a 22 mm gutter on a 220 mm page, a page
// width of 10000 gives both halves a width of 9000; the right one starts at 1000, the left one at
// 0 and so ends before the gutter.
RectTwips PanoramaHalfRect(bool bRightHalf, double pageW, double pageH, const AlbumFacts& album) {
    // A page width of 0 also takes this way out, which keeps the division below from failing.
    if (!IsProPageType(album.albumSpec.sPageType) || album.albumSpec.iPageWidthMM == 0)
        return {0, 0, Nearest(pageW), Nearest(pageH)};
    const double gutter = double(kProGutterMM) / album.albumSpec.iPageWidthMM;
    return {bRightHalf ? Nearest(pageW * gutter) : 0, 0, Nearest((1 - gutter) * pageW), Nearest(pageH)};
}

// ---- Fitting ----

bool RatioMatches(float fPicRatio, float fFrameRatio) { return std::abs(D(fPicRatio) - D(fFrameRatio)) <= 0.01; }


// Letter A means matching proportions, B a picture narrower than or equal to the frame, C a wider
// one. Number 1 has enough pixels and gets a size to resample to; number 2 has too few, gets no
// resample size, and its rectangle shrinks about the same centre so that it is not enlarged.
FitSizing FitSize(const FitInput& in) {
    FitSizing out;
    out.picture = in.picture;
    out.fPicRatio = in.rP;
    const double L = in.picture.left, T = in.picture.top, W = in.picture.width, H = in.picture.height;
    const int32_t nW = PixelsFor(in.dpi, in.cmW), nH = PixelsFor(in.dpi, in.cmH);
    // A picture too small keeps its pixels: shown at its own size at dpi around the old centre.
    auto shrinkToHeight = [&](double ratio) {
        if (nH == 0) return;
        // A frame 3000 twips high that needs 1000 pixels but gets 500 shows the picture 1500 twips
        // high.
        const double h = H * in.pxH / nH;
        out.picture = {L + W / 2 - h * ratio / 2, T + H / 2 - h / 2, h * ratio, h};
    };
    if (in.bRatioOK) {
        // Both sides must have enough pixels; one short side is enough to make the picture too
        // small.
        if (nW <= in.pxW && nH <= in.pxH) {
            out.fitCase = FitCase::A1;
            out.resample = PixelSize{nW, nH};
        } else {
            out.fitCase = FitCase::A2;
            out.bTooSmall = true;
            shrinkToHeight(D(in.rF));
        }
        return out;
    }
    // From here on the ratio comes from the actual pixels and is also handed back. The ratio
    // passed in serves only when the pixel height is 0.
    if (in.pxH != 0) out.fPicRatio = static_cast<float>(double(in.pxW) / in.pxH);
    const double rP = D(out.fPicRatio), rF = D(in.rF);
    if (rP <= rF) { // narrower than the frame: the frame's height
        // The width follows from the frame's height: 10 cm at ratio 0.75 and 300 dpi needs 885 x
        // 1181 pixels.
        const int32_t w = static_cast<int32_t>(std::floor(D(in.cmH) * rP * in.dpi / kCmPerInch));
        if (w <= in.pxW && nH <= in.pxH) {
            out.fitCase = FitCase::B1;
            out.resample = PixelSize{w, nH};
            // Only the horizontal values change. In a 4000 x 3000 frame a ratio of 0.75 gives
            // width 2250, moved 875 to the right.
            out.picture.left = L + W / 2 - H * rP / 2;
            out.picture.width = H * rP;
        } else {
            out.fitCase = FitCase::B2;
            out.bTooSmall = true;
            shrinkToHeight(rP);
        }
        return out;
    }
    // wider than the frame: the frame's width
    const int32_t h = static_cast<int32_t>(std::floor(D(in.cmW) / rP * in.dpi / kCmPerInch));
    if (nW <= in.pxW && h <= in.pxH) {
        out.fitCase = FitCase::C1;
        out.resample = PixelSize{nW, h};
        // The vertical counterpart: at ratio 2 the same 4000 x 3000 frame gives height 2000, moved
        // 500 down.
        out.picture.top = T + H / 2 - (W / rP) / 2;
        out.picture.height = W / rP;
    } else {
        out.fitCase = FitCase::C2;
        out.bTooSmall = true;
        // Without a needed width there is nothing to scale by, and the rectangle stays the
        // frame's.
        if (nW != 0) {
            const double w = W * in.pxW / nW;
            out.picture = {L + W / 2 - w / 2, T + H / 2 - w / rP / 2, w, w / rP};
        }
    }
    return out;
}

// Shrinks the frame to the fitted picture plus its border. The incoming picture rectangle is
// relative to the old frame, the returned one to the new frame.
FramePlacement PlaceFrame(const FrameInput& in) {
    const RectD& f = in.frame;
    const RectD& p = in.picture;
    FramePlacement out;
    const int32_t pw = Nearest(p.width), ph = Nearest(p.height);
    // The tag 0.0 marks a frame without border space: frame and picture coincide. A batch run
    // takes this path as well but gets no border rectangle.
    if (in.bBatch || in.sBorderTag == QStringLiteral("0.0")) {
        out.frame = {Nearest(f.left + p.left), Nearest(f.top + p.top), pw, ph};
        out.picture = {0, 0, pw, ph};
        if (!in.bBatch) out.border = RectTwips{0, 0, out.frame.width, out.frame.height};
        return out;
    }
    const int32_t b = in.iBorderWidth, tx = in.iTwipsPerPixelX, ty = in.iTwipsPerPixelY;
    // The frame grows outwards and the picture keeps its place on the page. A border of 2 pixels
    // at 15 twips moves the frame 30 twips left, widens it by 60 and puts the picture at 30 inside
    // it.
    out.frame = {Nearest(f.left + p.left - b * tx), Nearest(f.top + p.top - b * ty), Nearest(p.width + b * 2 * tx),
                 Nearest(p.height + b * 2 * ty)};
    // The border shape draws inside its bounds: over the whole frame, its line is the ring.
    out.border = RectTwips{0, 0, out.frame.width, out.frame.height};
    out.picture = {b * tx, b * ty, pw, ph};
    return out;
}

// Turns screen twips into stored units by undoing both display scales. The inset is taken off
// twice, as the opposite side has the same one: width 4060 with inset 30 at scale 0.5 and zoom 1
// stores 8000. A scale of 0 yields no rectangle.
std::optional<RectTwips> StoredRect(const RectD& outer, const RectD& inset, double fResz, double fZoom) {
    if (fResz == 0 || fZoom == 0) return std::nullopt;
    auto units = [&](double twips) { return Nearest(twips / fResz / fZoom); };
    return RectTwips{units(outer.left + inset.left), units(outer.top + inset.top),
                     units(outer.width - 2 * inset.left), units(outer.height - 2 * inset.top)};
}

namespace {

// In the order fitting tells its targets apart.
constexpr FitPathRule kFitPaths[] = {
    {FitPath::FixedPicture, false, StoredFrom::PictureByZoom, FitWarning::Always},
    {FitPath::Cover, true, StoredFrom::FrameLessPicture, FitWarning::UnlessQuiet},
    {FitPath::PageBatch, true, StoredFrom::FrameByScale, FitWarning::Never},
    {FitPath::PageTheme, false, StoredFrom::PictureByZoom, FitWarning::Always},
    {FitPath::Page, true, StoredFrom::FrameLessPicture, FitWarning::UnlessQuiet},
};

const FitPathRule& FitPathRuleOf(FitPath path) {
    for (const FitPathRule& rule : kFitPaths)
        if (rule.path == path) return rule;
    // A path without a row of its own is treated like the last row, the plain page.
    return kFitPaths[std::size(kFitPaths) - 1];
}

} // namespace

// The order of the tests is the precedence: a fixed picture wins over the cover, the cover over a
// batch, and a batch over a theme.
FitPathRule FitPathOf(bool bFixedPic, bool bCoverShown, bool bBatch, bool bTheme) {
    if (bFixedPic) return FitPathRuleOf(FitPath::FixedPicture);
    if (bCoverShown) return FitPathRuleOf(FitPath::Cover);
    if (bBatch) return FitPathRuleOf(FitPath::PageBatch);
    if (bTheme) return FitPathRuleOf(FitPath::PageTheme);
    return FitPathRuleOf(FitPath::Page);
}

// The quiet setting silences only the rules marked UnlessQuiet; a fixed picture or a themed page
// still warns.
bool FitWarns(const FitPathRule& rule, bool bTooSmall, bool bQuietFit) {
    if (!bTooSmall) return false;
    switch (rule.warning) {
    case FitWarning::Never: return false;
    case FitWarning::Always: return true;
    case FitWarning::UnlessQuiet: return !bQuietFit;
    }
    return false;
}

QString FitWarningText(const std::function<QString(const char* key)>& text, int32_t dpi, float cmW, float cmH,
                       int32_t pxW, int32_t pxH) {
    QLocale locale = QLocale::system();
    // Without this a large number could carry group separators and read like a decimal fraction in
    // the formula.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString w = locale.toString(D(cmW), 'f', 1), h = locale.toString(D(cmH), 'f', 1);
    const QString d = QString::number(dpi);
    // PixelsFor rounds down, so one more pixel is named: for 1181.1 the text asks for 1182.
    const QString nW = QString::number(PixelsFor(dpi, cmW) + 1), nH = QString::number(PixelsFor(dpi, cmH) + 1);
    const QString sp = QStringLiteral(" ");
    return text("Fit1a") + sp + d + sp + text("Fit1b") + platform::vbCrLf + text("Fit2a") + sp + w + sp +
           text("Fit2b") + sp + h + sp + text("Fit2c") + sp + text("Fit3a") + sp + d + sp + text("Fit3b") + sp +
           nW + u'x' + nH + sp + text("Fit3c") + QStringLiteral(" (") + w + u'x' + d + QStringLiteral("/2,54 = ") +
           nW + sp + text("Fit3d") + sp + h + u'x' + d + QStringLiteral("/2,54 = ") + nH +
           QStringLiteral("; 1 inch = 2,54 cm), ") + text("Fit3e") + sp + QString::number(pxW) + u'x' +
           QString::number(pxH) + sp + text("Fit3f") + sp + text("Fit4");
}

// ---- Storing ----

QString NumberedFileName(const QString& prefix, int32_t n) {
    return prefix + QString::number(n) + QStringLiteral(".jpg");
}

// Looks for the lowest number unused in all the folders together, filling gaps: with 1, 2 and 4
// taken it returns 3. Names are compared in lower case, so 1.JPG blocks 1.jpg too.
int32_t FirstFreeNumber(const QString& prefix, const std::vector<QStringList>& folders) {
    QSet<QString> taken;
    for (const QStringList& folder : folders)
        for (const QString& name : folder) taken.insert(name.toLower());
    // One number more than there are files is always free, so the search ends.
    int32_t n = 1;
    while (taken.contains(NumberedFileName(prefix, n).toLower())) ++n;
    return n;
}

// The number must be free in the target folder under the name to be written. With bVersoFolder it
// must also be unused as a page background in the two other folders, even when the target is a
// cover. With 01.jpg in the target and 02.jpg in the verso folder, a page gets 3.
int32_t FirstFreeBackgroundNumber(bool bCoverShown, bool bVersoFolder, const QStringList& bgFolder,
                                  const QStringList& versoFolder, const QStringList& targetFolder) {
    const auto lower = [](const QStringList& folder) {
        QSet<QString> names;
        for (const QString& name : folder) names.insert(name.toLower());
        return names;
    };
    const QSet<QString> target = lower(targetFolder);
    QSet<QString> pages;
    // Without the flag the set stays empty and the second loop condition never holds a number
    // back.
    if (bVersoFolder) pages = lower(bgFolder) | lower(versoFolder);
    // Each number passed over is a name taken, so the search ends.
    int32_t n = 1;
    while (target.contains(BackgroundFileName(bCoverShown, n).toLower()) ||
           pages.contains(NumberedFileName(QStringLiteral("0"), n).toLower()))
        ++n;
    return n;
}

QString BackgroundFileName(bool bCoverShown, int32_t n) {
    return NumberedFileName(bCoverShown ? QStringLiteral("00") : QStringLiteral("0"), n);
}

// One positive value is enough. A rectangle of zeros means that no geometry was supplied, and the
// element then keeps what it has.
bool WritesGeometry(int32_t left, int32_t top, int32_t width, int32_t height) {
    return left > 0 || top > 0 || width > 0 || height > 0;
}

// Reduces one side so that the frame takes the picture's proportion: 4000 x 3000 with a square
// picture becomes 3000 x 3000. Neither side is meant to grow. Sizes of 0 or less come back
// unchanged, which also avoids dividing by zero.
FrameSize EllipseFrameSize(int32_t width, int32_t height, int32_t iPicWidth, int32_t iPicHeight) {
    if (width <= 0 || height <= 0 || iPicWidth <= 0 || iPicHeight <= 0) return {width, height};
    const double frame = double(width) / height, picture = double(iPicWidth) / iPicHeight;
    if (std::abs(picture - frame) <= 0.01) return {width, height};
    // 64-bit products: a layout size times a picture side passes 2^31.
    if (frame > picture) return {Nearest(double(int64_t(iPicWidth) * height) / iPicHeight), height};
    return {width, Nearest(double(int64_t(iPicHeight) * width) / iPicWidth)};
}

bool IsRotated(const QString& sRotation) { return !sRotation.isEmpty() && sRotation != QStringLiteral("0"); }

// The upright box around a frame turned by whole degrees. A quarter turn gives a square of the
// longer side, 300 x 300 for 300 x 200, so the turned frame fits whichever way it lies.
FrameSize RotatedBox(int32_t rotation, int32_t width, int32_t height) {
    // A turn and its opposite have one box, and whole turns add nothing: 360 is 0, 450 is 90.
    const int32_t turn = int32_t(std::abs(int64_t(rotation)) % 360);
    if (turn == 90 || turn == 270) {
        const int32_t side = std::max(width, height);
        return {side, side};
    }
    constexpr double kPi = 3.14159265358979;
    // The angle is reduced to its quadrant, so sine and cosine are not negative. In the second and
    // fourth quadrants the sides swap roles: 300 x 200 at 30 degrees gives 360 x 323, at 120
    // degrees 323 x 360.
    const double a = (turn % 90) * kPi / 180;
    const double s = std::sin(a), c = std::cos(a);
    if (turn < 90 || (turn >= 180 && turn < 270))
        return {Nearest(height * s + width * c), Nearest(height * c + width * s)};
    return {Nearest(width * s + height * c), Nearest(width * c + height * s)};
}

QString PolygonPoints(const std::vector<int32_t>& xs, const std::vector<int32_t>& ys, int32_t count) {
    // The shortest of the three limits counts, so a point count beyond the arrays does not read
    // past their end; a negative one gives an empty text.
    const qsizetype n = std::min<qsizetype>({count, qsizetype(xs.size()), qsizetype(ys.size())});
    QString points;
    for (qsizetype j = 0; j < n; ++j)
        points += QString::number(xs[j]) + u',' + QString::number(ys[j]) + u' ';
    return points;
}

// Converts a one-based frame number into a page and a slot, both counted from 0. With 10 pictures
// per page, number 23 is page 2, slot 2. Target 0, the background, has no such element and gives
// no place.
std::optional<ElementPlace> ElementPlaceOf(FrameSide side, const QString& sCover, int16_t iTargetIndex,
                                           int32_t iMaxPic, int32_t iPages) {
    constexpr int32_t kFixedPerPage = 37;
    const int32_t perPage = side == FrameSide::FixedPicture ? kFixedPerPage : iMaxPic;
    if (perPage <= 0 || iTargetIndex < 1) return std::nullopt;
    const int32_t i = iTargetIndex - 1;
    ElementPlace place{false, i / perPage, i % perPage};
    if (side == FrameSide::Cover) {
        // An SP cover sits in the album document behind the pages, so its position is the page
        // count; other covers are looked up in a document of their own.
        if (sCover == QStringLiteral("SP")) place.rootChild = iPages; // the COVER after the last page
        else place.bCoverDocument = true;
    }
    return place;
}

// Counts element children of whatever name up to the wanted page, then only children with the
// picture's name up to the slot. An empty node comes back if either is missing.
pugi::xml_node FindFrameElement(pugi::xml_node root, const ElementPlace& place, bool bFixed) {
    const char* name = bFixed ? "FIXED_PICTURE" : "PICTURE";
    int32_t child = 0;
    pugi::xml_node container;
    // The type test comes first, so comments and text between pages do not advance the count.
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && child++ == place.rootChild) {
            container = n;
            break;
        }
    int32_t slot = 0;
    // If no page was found the container is an empty node, whose child is empty too, and the loop
    // does not start.
    for (pugi::xml_node n = container.child(name); n; n = n.next_sibling(name))
        if (slot++ == place.slot) return n;
    return {};
}

PictureValues PictureValuesOf(const PlacementSession& s, const QString& sFile, int32_t iJPG,
                              const RectTwips& rect, bool bFixedPicture, bool bEllipse) {
    PictureValues v;
    v.sFile = sFile;
    v.sSourceFile = s.sSourceFile;
    v.iLocalDPI = s.iLocalDPI;
    v.iJPG = iJPG;
    v.left = rect.left;
    v.top = rect.top;
    v.width = rect.width;
    v.height = rect.height;
    v.bFixedPicture = bFixedPicture;
    v.bEllipse = bEllipse;
    v.bPolygonCut = s.bPolygonCut;
    v.lPointCount = s.lPointCount;
    v.sPoints = PolygonPoints(s.arrPointsX, s.arrPointsY, s.lPointCount);
    v.iPicWidth = s.iPicWidth;
    v.iPicHeight = s.iPicHeight;
    return v;
}

// Writes one stored picture into its element. The order matters: plain sizes come first, then the
// ellipse or rotation may replace them. An empty node is ignored.
void WritePictureElement(pugi::xml_node e, const PictureValues& v) {
    if (!e) return;
    auto set = [&e](const char* name, const QString& value) { platform::SetAttr(e, name, value); };
    auto setNumber = [&set](const char* name, int32_t value) { set(name, QString::number(value)); };
    const QString zero = QStringLiteral("0");
    set("SOURCE", v.sSourceFile);
    setNumber("DPI", v.iLocalDPI);
    setNumber("JPG", v.iJPG);
    if (v.bFixedPicture) set("FILLCOLOR", QString());
    set("FILE", v.sFile);
    const bool bGeometry = WritesGeometry(v.left, v.top, v.width, v.height);
    if (bGeometry) {
        setNumber("LEFT", v.left);
        setNumber("TOP", v.top);
        setNumber("WIDTH", v.width);
        setNumber("HEIGHT", v.height);
    }
    // A fixed picture ends here and keeps its shape and rotation attributes untouched.
    if (v.bFixedPicture) return;
    if (v.bEllipse) {
        set("ELLIPSE", QStringLiteral("1"));
        // Clearing ROTATION here makes the check further down return early, so an ellipse wins
        // over a turn the frame had before.
        for (const char* name : {"ROTATION", "ROUNDRECT", "SHADOW"}) set(name, zero);
        const FrameSize size = EllipseFrameSize(v.width, v.height, v.iPicWidth, v.iPicHeight);
        // Replaces the size written above only where fitting the ellipse changed it. Without
        // geometry the sizes come back unchanged and nothing is written.
        if (size.width != v.width) setNumber("WIDTH", size.width);
        if (size.height != v.height) setNumber("HEIGHT", size.height);
    } else {
        set("ELLIPSE", zero);
    }
    if (v.bPolygonCut) {
        setNumber("POLYGON", v.lPointCount);
        set("POINTS", v.sPoints);
        // The points are in picture pixels, so the picture's size is stored with them as their
        // scale.
        setNumber("XMAX", v.iPicWidth);
        setNumber("YMAX", v.iPicHeight);
    }
    // Read back from the element because the ellipse branch may just have set it to 0.
    const QString sRotation = platform::Attr(e, "ROTATION");
    if (!IsRotated(sRotation)) return;
    for (const char* name : {"ELLIPSE", "ROUNDRECT", "SHADOW"}) set(name, zero);
    // Without geometry the turned frame keeps its own sizes rather than a box of nothing.
    if (bGeometry) {
        // The unturned size moves to WIDTH2 and HEIGHT2, and the box around the turned frame
        // replaces WIDTH and HEIGHT.
        setNumber("WIDTH2", v.width);
        setNumber("HEIGHT2", v.height);
        const FrameSize box = RotatedBox(platform::RoundEven(platform::Val(sRotation)), v.width, v.height);
        setNumber("WIDTH", box.width);
        setNumber("HEIGHT", box.height);
    }
    // Comes last, when rotation and sizes have their final values; an unturned picture does not
    // get this far.
    modGlobal::SetTranslations(e);
}

// ---- Pasting ----

PasteTarget PasteTargetOf(int tabDigit, bool bTheme, bool bBatchFit, bool bFixedPic) {
    // A theme counts only on tab 2, and there it goes before the batch. Tabs above 2 are the cover
    // whatever the flags say.
    if (tabDigit == 2 && bTheme) return PasteTarget::ThemedPage;
    if (tabDigit > 2) return PasteTarget::Cover;
    if (bBatchFit) return PasteTarget::Batch;
    if (bFixedPic) return PasteTarget::FixedPicture;
    return PasteTarget::Page;
}

// A loaded file decides whether the tag is E; other tags survive unless it is an ellipse. Without
// a loaded file the old shape stays. A polygon cut is applied last and replaces even E, for
// example with P3; followed by the points.
QString PastedFrameTag(const QString& sTag, bool bFileLoaded, bool bEllipse, bool bPolygonCut,
                       int32_t lPointCount, const QString& sPoints) {
    QString tag = sTag;
    if (bFileLoaded) {
        if (bEllipse) tag = QStringLiteral("E");
        else if (tag == QStringLiteral("E")) tag.clear();
    }
    if (bPolygonCut) tag = u'P' + QString::number(lPointCount) + u';' + sPoints;
    return tag;
}

bool DrawsShadow(const QString& sTag, bool bEllipse) { return sTag == QStringLiteral("S") && !bEllipse; }

// Grows the border by one pixel on each side and makes its line one wider.
EllipseBorder EllipseBorderOf(const RectD& border, int32_t iBorderWidth, int32_t tx, int32_t ty) {
    return {{Nearest(border.left - tx), Nearest(border.top - ty), Nearest(border.width + 2 * tx), Nearest(border.height + 2 * ty)},
            iBorderWidth + 1};
}

// Scales the cut's points from picture pixels to the frame's screen pixels: x 1000 in a picture
// 4000 wide, on a frame of 6000 twips at 15 twips per pixel, becomes 100. A zero divisor gives no
// points.
std::vector<QPoint> PolygonRegionPoints(const PlacementSession& s, double frameW, double frameH, int32_t tx,
                                        int32_t ty) {
    std::vector<QPoint> points;
    if (s.iPicWidth == 0 || s.iPicHeight == 0 || tx == 0 || ty == 0) return points;
    const qsizetype n =
        std::min<qsizetype>({s.lPointCount, qsizetype(s.arrPointsX.size()), qsizetype(s.arrPointsY.size())});
    for (qsizetype j = 0; j < n; ++j)
        points.emplace_back(Nearest(double(s.arrPointsX[j]) / s.iPicWidth * frameW / tx),
                            Nearest(double(s.arrPointsY[j]) / s.iPicHeight * frameH / ty));
    return points;
}

// Top left corner of the picture in stored units, converted as in StoredRect but without a size. A
// scale of 0 gives no point.
std::optional<QPoint> RotatedFrameOrigin(double frameLeft, double frameTop, double pictureLeft, double pictureTop,
                                         double fResz, double fZoom) {
    if (fResz == 0 || fZoom == 0) return std::nullopt;
    return QPoint(Nearest((frameLeft + pictureLeft) / fResz / fZoom), Nearest((frameTop + pictureTop) / fResz / fZoom));
}

} // namespace placement
