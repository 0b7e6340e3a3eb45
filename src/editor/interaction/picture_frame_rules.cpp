/*
 * Decides what a picture frame shows and where it lies, from plain values alone. MenuCaseOf turns
 * a frame's state into a case, and FigureMenu uses that case as a column number in its table of
 * items. The tips take a size already freed of its border, as InnerSizeOf gives it, and turn twips
 * into millimetres or pixels through the page's shown size. LayoutOf turns a released container
 * back into layout units.
 */
#include "editor/interaction/picture_frame_rules.h"

#include "platform/strings.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>

namespace pictureframes {

MenuCase MenuCaseOf(bool rotated, bool holdsPicture, const QString& tag) {
    // Turned frames are settled first, so their tag has no influence.
    if (rotated) return holdsPicture ? MenuCase::RotatedPicture : MenuCase::RotatedEmpty;
    const bool roundedOrShadowed = tag == u"R" || tag == u"S";
    // An empty ellipse or polygon has no case of its own and falls under EmptyOther.
    if (!holdsPicture) return roundedOrShadowed ? MenuCase::EmptyRoundedOrShadowed : MenuCase::EmptyOther;
    if (tag == u"E") return MenuCase::PictureEllipse;
    if (roundedOrShadowed) return MenuCase::PictureRoundedOrShadowed;
    // A polygon's tag carries its points after the P, so only the first letter is compared.
    if (tag.startsWith(u'P')) return MenuCase::PicturePolygon;
    return MenuCase::PictureOther;
}

std::array<std::pair<const char*, bool>, kFigureMenuItems> FigureMenu(MenuCase c, bool cutBufferEmpty) {
    // One column per case, in the order of MenuCase; 'y' shows the item.
    struct Row {
        const char* item;
        const char* shown;
    };
    // Each string needs one letter per MenuCase value, and a new or moved case must change every
    // row. For example, PictureRoundedOrShadowed is column 3, where mnuEdtFigure has its first y.
    // The row count must stay at kFigureMenuItems less two, since a missing row would leave null
    // pointers for the loop to read.
    static constexpr Row rows[kFigureMenuItems - 2] = {
        {"mnuMoveFigure", "yyyyyyyy"},      {"mnuPopupFigureSep0", "yyyyyyyy"}, {"mnuEdtFigure", "nnnynyny"},
        {"mnuDelFigure", "nnyyyyny"},       {"mnuDelPicturebox", "yyyyyyyy"},   {"mnuCopyPictureBox", "yyyyyyyy"},
        {"mnuPopupFigureSep1", "yyyyyyyy"}, {"mnuRotFig", "nynnyyyy"},          {"mnuMirFigHor", "nnyyyyny"},
        {"mnuMirFigVer", "nnyyyyny"},       {"mnuPopupFigureSep2", "nyyyyyyy"}, {"mnuFig2Front", "yyyyyyyy"},
        {"mnuFig2Back", "yyyyyyyy"},        {"mnuPopupFigureSep3", "yyyynyyy"}, {"mnuChooseFillColor", "yynnnnyn"},
        {"mnuChangeBorder", "yyyynyyy"},    {"mnuChangeTransparency", "nnyyyyny"},
    };
    std::array<std::pair<const char*, bool>, kFigureMenuItems> out{};
    const int column = int(c);
    for (int i = 0; i < kFigureMenuItems - 2; ++i) out[i] = {rows[i].item, rows[i].shown[column] == 'y'};
    out[kFigureMenuItems - 2] = {"mnuPopupFigureSep4", cutBufferEmpty};
    out[kFigureMenuItems - 1] = {"mnuCutFigure", cutBufferEmpty};
    return out;
}

InnerSize InnerSizeOf(double frameWidth, double frameHeight, const QString& borderTag, int borderWidthPx, int twipsPerPixelX,
                      int twipsPerPixelY) {
    // Only the exact text 0.0 drops the border. Otherwise a 3000 twip frame with 2 pixels of
    // border at 15 twips each keeps 3000 - 60 = 2940.
    if (borderTag == u"0.0") return {frameWidth, frameHeight};
    return {frameWidth - 2.0 * borderWidthPx * twipsPerPixelX, frameHeight - 2.0 * borderWidthPx * twipsPerPixelY};
}

QString FileOfEntry(const QString& entry) {
    const qsizetype bar = entry.indexOf(u'|');
    return bar < 0 ? entry : entry.left(bar);
}

QString PictureTip(const PictureTipInput& in, const TipTexts& texts) {
    const qsizetype bar = in.entry.indexOf(u'|');
    // The split is at the first bar, so later bars stay in the source; with no bar the source is
    // empty.
    const QString source = bar < 0 ? QString() : in.entry.mid(bar + 1);
    QString tip = FileOfEntry(in.entry) + QStringLiteral("  (") + texts.source + QStringLiteral(" = ") + platform::ShownPath(source) + u')';
    // Dividing by zoom undoes the view's scale: 3000 twips on a 200 mm page shown 12000 twips
    // wide, at zoom 0.5, give 100 mm. A zero zoom or view size ends as infinity or NaN, which the
    // test below catches.
    const double widthMM = in.inner.width * in.pageWidthMM / in.zoom / in.viewWidth;
    const double heightMM = in.inner.height * in.pageHeightMM / in.zoom / in.viewHeight;
    // A frame that is all border has no size to tell and no resolution.
    if (std::isfinite(widthMM) && std::isfinite(heightMM) && widthMM > 0 && heightMM > 0) {
        // 1200 pixels over 101.6 mm make 300 dpi; the lower of the two directions is told.
        const int32_t across = platform::RoundEven(in.pixelWidth / widthMM * 25.4);
        const int32_t down = platform::RoundEven(in.pixelHeight / heightMM * 25.4);
        tip += platform::vbCrLf + QStringLiteral("%1x%2 %3, %4x%5 mm (%6 dpi)")
                                      .arg(in.pixelWidth)
                                      .arg(in.pixelHeight)
                                      .arg(texts.pixels)
                                      .arg(platform::RoundEven(widthMM))
                                      .arg(platform::RoundEven(heightMM))
                                      .arg(std::min(across, down));
    }
    return tip + platform::vbCrLf + texts.pictureHint;
}

std::optional<QString> EmptyFrameTip(const EmptyTipInput& in, const TipTexts& texts) {
    if (in.canvasWidthPx == 0 || in.canvasHeightPx == 0) return std::nullopt;
    const double widthCM = in.pageWidthMM / 10.0 * in.inner.width / (double(in.canvasWidthPx) * in.twipsPerPixelX);
    const double heightCM = in.pageHeightMM / 10.0 * in.inner.height / (double(in.canvasHeightPx) * in.twipsPerPixelY);
    // Cut down to whole pixels: 10 cm at 300 dpi is 1181.1, told as 1181.
    const auto needed = [&](double cm) { return QString::number(int64_t(std::floor(cm / 2.54 * in.dpi))); };
    return texts.neededBefore + u' ' + needed(widthCM) + u'x' + needed(heightCM) + u' ' + texts.neededAfter;
}

LayoutRect LayoutOf(const ReleasedFrame& f) {
    const auto units = [&](double twips) { return platform::RoundEven(twips / double(f.resz) / double(f.zoom)); };
    if (f.rotated) return {units(f.left + f.innerLeft), units(f.top + f.innerTop), 0, 0};
    const bool bordered = f.borderTag != u"0.0";
    const double bx = bordered ? double(f.borderWidthPx * f.twipsPerPixelX) : 0.0;
    const double by = bordered ? double(f.borderWidthPx * f.twipsPerPixelY) : 0.0;
    // Position and size are rounded separately. With left 300, width 1000, a 30 twip border, resz
    // 1 and zoom 0.5, left becomes 660 and width 1880.
    return {units(f.left + bx), units(f.top + by), units(f.width - 2 * bx), units(f.height - 2 * by)};
}

} // namespace pictureframes
