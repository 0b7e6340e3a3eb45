#include "canvas/handle_text.h"

#include "app/colour.h"
#include "app/main_window_link.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/text_markup.h"
#include "canvas/view_state.h"
#include "imaging/rotate_text.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/twips.h"
#include "platform/xml.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace modHandleText {

namespace {

using modGlobal::View;

// One millimetre in twips, held as the print size's constant is.
constexpr float kTwipsPerMM = 56.692913f;
constexpr double kMinPoints = 1.0;
constexpr double kMaxPoints = 1638.0;
constexpr int32_t kWhite = 0xFFFFFF;

// What stays from one layout to the next when an element does not say it: the print box's size and
// font size.
PrintLayout last;

double Round4(double v) { return std::round(v * 10000.0) / 10000.0; }
double HeldPoints(double v) { return std::clamp(Round4(v), kMinPoints, kMaxPoints); }

QString Required(const pugi::xml_node& node, const char* name) {
    if (!platform::HasAttr(node, name)) platform::Raise(platform::errInvalidUseOfNull);
    return platform::Attr(node, name);
}

// Digits with at most one decimal point between them, as nearly every stored size is: read straight
// from the element's bytes, since the general conversion costs a share of a whole layout. None for
// any other text (a sign, blanks, an exponent, a hex literal), which goes the general way.
std::optional<double> PlainDecimal(std::string_view s) {
    if (s.empty() || s.front() == '.' || s.back() == '.') return std::nullopt;
    bool point = false;
    for (const char c : s) {
        if (c == '.' && !point) point = true;
        else if (c < '0' || c > '9') return std::nullopt;
    }
    double v = 0;
    const char* end = s.data() + s.size();
    const auto [stop, fault] = std::from_chars(s.data(), end, v);
    if (fault != std::errc() || stop != end) return std::nullopt;
    return v;
}

// The number of an attribute as CDbl reads it; none when IsNumeric says it holds none.
std::optional<double> NumberOf(const pugi::xml_attribute& a) {
    if (const auto plain = PlainDecimal(a.value())) return plain;
    const QString value = QString::fromUtf8(a.value());
    if (!platform::IsNumeric(value)) return std::nullopt;
    return platform::CDbl(value);
}

struct Sizes {
    int widthMM, heightMM;
    int32_t widthUnits, heightUnits;
};

Sizes SizesOfShownSide() {
    using namespace modGlobal;
    const bool cover = sideInHand ? *sideInHand : ShownViewOfWindow() == View::CoverPart;
    if (cover) return {iCoverWidthMM, iCoverHeightMM, lCoverWidth, lCoverHeight};
    return {iPageWidthMM, iPageHeightMM, lPageWidth, lPageHeight};
}

// The printed size of the frame: from the element's WIDTH and HEIGHT, which every view shares, so
// that the overview, each zoom and the print agree; from the on-screen box only for an element that
// lacks them. A dimension that cannot be had keeps the previous layout's. A thumbnail's box is at the
// overview's scale, whichever view is shown: it stands for no print size.
void SizePrintBox(platform::Guard& g, const pugi::xml_node& oText, double boxWidthTwips, double boxHeightTwips, float zoom,
                  bool thumb = false) {
    const Sizes s = SizesOfShownSide();
    const View view = modGlobal::ShownViewOfWindow();
    const bool overview = thumb || (!modGlobal::sideInHand && (view == View::None || view == View::Overview));
    const auto one = [&](const char* name, int mm, int32_t units, double boxTwips, int32_t viewTwips, double& into) {
        g.Step([&] {
            const pugi::xml_attribute value = oText.attribute(name);
            if (overview && !value) platform::Raise(platform::errInvalidUseOfNull);
            std::optional<double> size;
            if (const auto length = NumberOf(value)) size = PrintSizeFromUnits(*length, mm, units);
            if (!size && !overview) size = PrintSizeFromBox(boxTwips, mm, viewTwips, zoom);
            if (size) into = *size;
        });
    };
    one("WIDTH", s.widthMM, s.widthUnits, boxWidthTwips, modGlobal::lViewWidth, last.widthTwips);
    one("HEIGHT", s.heightMM, s.heightUnits, boxHeightTwips, modGlobal::lViewHeight, last.heightTwips);
}

// The printed size that an on-screen box stands for, while its element still holds the old one.
void SizePrintBoxFromBox(double boxWidthTwips, double boxHeightTwips, float zoom) {
    const Sizes s = SizesOfShownSide();
    if (const auto w = PrintSizeFromBox(boxWidthTwips, s.widthMM, modGlobal::lViewWidth, zoom)) last.widthTwips = *w;
    if (const auto h = PrintSizeFromBox(boxHeightTwips, s.heightMM, modGlobal::lViewHeight, zoom)) last.heightTwips = *h;
}

// SIZE without its unit, with either decimal separator; shorter than two characters keeps the last.
void ReadPrintFontSize(platform::Guard& g, const pugi::xml_node& oText) {
    g.Step([&] {
        // "12pt" or "10,5pt" as it is stored, read without the general conversion.
        std::string_view stored = oText.attribute("SIZE").value();
        if (stored.size() >= 2 && std::all_of(stored.begin(), stored.end(), [](char c) { return c > 0 && c < 0x7F; })) {
            std::string points(stored.substr(0, stored.size() - 2));
            std::replace(points.begin(), points.end(), ',', '.');
            if (const auto plain = PlainDecimal(points)) {
                last.fontSize = HeldPoints(*plain);
                return;
            }
        }
        QString size = platform::Attr(oText, "SIZE");
        if (size.size() < 2) return;
        size.chop(2);
        size.replace(u',', u'.');
        bool ok = false;
        const double points = size.trimmed().toDouble(&ok);
        if (!ok) platform::Raise(platform::errTypeMismatch);
        last.fontSize = HeldPoints(points);
    });
}

struct Emphasis {
    bool bold, italic;
};
Emphasis EmphasisOf(const pugi::xml_node& oText) {
    const QString e = platform::Attr(oText, "EMPH");
    return {e == QLatin1String("BOLDITALIC") || e == QLatin1String("BOLD"),
            e == QLatin1String("BOLDITALIC") || e == QLatin1String("ITALIC")};
}

int AlignmentCode(const QString& halign) {
    if (halign == QLatin1String("LEFT")) return platform::pfaLeft;
    if (halign == QLatin1String("RIGHT")) return platform::pfaRight;
    if (halign == QLatin1String("CENTER")) return platform::pfaCenter;
    if (halign == QLatin1String("JUSTIFY")) return platform::pfaJustify;
    return 0;
}

// The element's font on a control: the face when it names one (a refusal is ignored), emphasis, and
// the underline ("reported" when the element lacks it; the control keeps its own).
QFont FrameFont(platform::Guard& g, const pugi::xml_node& oText, QFont font, double points) {
    const QString face = platform::Attr(oText, "FONT");
    if (!face.isEmpty()) font.setFamily(face);
    font.setPointSizeF(HeldPoints(points));
    const Emphasis e = EmphasisOf(oText);
    font.setBold(e.bold);
    font.setItalic(e.italic);
    g.Step([&] { font.setUnderline(Required(oText, "UNDERLINE") == QLatin1String("1")); });
    return font;
}

// The layout at print size, kept as the last one.
void LayOut(const QString& text, const QFont& font, int alignment) {
    last.fontName = font.family();
    last.bold = font.bold();
    last.italic = font.italic();
    last.underline = font.underline();
    platform::TextStyle style{last.fontName, last.fontSize, last.bold, last.italic, last.underline,
                              alignment == 0 ? platform::pfaLeft : alignment};
    auto layout = std::make_shared<const platform::TextLayout>(text, style, last.widthTwips);
    last.lineStarts.clear();
    last.softReturnPositions.clear();
    for (int start : layout->LineStarts()) {
        if (start < 2) continue;
        last.lineStarts.push_back(start);
        last.softReturnPositions += QString::number(start) + u',';
    }
    last.heightTwips = std::max(last.heightTwips, 0.0);
    last.layout = std::move(layout);
}

// The colour of COLOR, or the control's own when the element lacks it (reported).
template <class Keep>
int32_t TextColour(platform::Guard& g, const pugi::xml_node& oText, Keep keep) {
    if (!platform::HasAttr(oText, "COLOR")) {
        g.Step([&] { Required(oText, "COLOR"); });
        return g.Value(0, keep);
    }
    int32_t colour = 0;
    g.Step([&] { colour = modGlobal::RGB2VB(platform::Attr(oText, "COLOR")); });
    return colour;
}

bool HalfTurn(const QString& rotation) { return rotation == QLatin1String("180") || rotation == QLatin1String("-180"); }

double WidthTwipsOf(const platform::Control& c) { return c.widget() ? c.widget()->width() * platform::TwipsPerPixelX() : 0; }
double HeightTwipsOf(const platform::Control& c) { return c.widget() ? c.widget()->height() * platform::TwipsPerPixelY() : 0; }

} // namespace

const PrintLayout& LastPrintLayout() { return last; }

const PrintLayout& PrintLayoutOf(const pugi::xml_node& oText) {
    platform::Guard g(QStringLiteral("modHandleText:PrintLayoutOf"));
    const QString text = g.Value(QString(), [&] { return DisplayText(oText); });
    g.Step([&] { SizePrintBox(g, oText, 0, 0, 0.0f); });
    ReadPrintFontSize(g, oText);
    QFont font;
    font.setFamily(last.fontName);
    font = FrameFont(g, oText, font, last.fontSize);
    const int code = AlignmentCode(platform::Attr(oText, "HALIGN"));
    const bool quarter = !HalfTurn(platform::Attr(oText, "ROTATION")) && platform::Attr(oText, "ROTATION") != QLatin1String("0");
    if (quarter) std::swap(last.widthTwips, last.heightTwips);
    g.Step([&] { LayOut(text, font, code); });
    return last;
}

QString DisplayText(const pugi::xml_node& oText) {
    // Every markup tag begins with '<': a text without one is shown as it is stored.
    QString stored = platform::NodeText(oText);
    if (!stored.contains(u'<')) return stored;
    return modGlobal::GetSoftReturnTags(modGlobal::XMLToString(stored));
}

void ReadShownText(CanvasSide::TextFacts& shown, const pugi::xml_node& oText, const QString& displayText) {
    shown.halign = platform::Attr(oText, "HALIGN");
    shown.rotation = platform::Attr(oText, "ROTATION");
    shown.text = displayText;
}

std::optional<double> PrintSizeFromBox(double boxTwips, int mm, int32_t viewTwips, float zoom) {
    if (zoom == 0.0f || viewTwips == 0) return std::nullopt;
    const float mmTwips = float(mm) * kTwipsPerMM;
    return double(float(boxTwips * double(mmTwips) / double(viewTwips) / double(zoom)));
}

std::optional<double> PrintSizeFromUnits(double length, int mm, int32_t units) {
    if (units == 0) return std::nullopt;
    const float mmTwips = float(mm) * kTwipsPerMM;
    return double(float(length * double(mmTwips) / double(units)));
}

namespace {

// What a thumbnail lays out: the page view reports an element that lacks its underline or colour
// and keeps the control's own (not underlined, black); the overview, built again at every open,
// takes the same without a word, and shows nothing of a text without its printed size.
bool ThumbnailElement(const pugi::xml_node& oText, pugi::xml_document& copy, pugi::xml_node& into) {
    if (!platform::HasAttr(oText, "WIDTH") || !platform::HasAttr(oText, "HEIGHT")) return false;
    into = modGlobal::TextWithThumbnailDefaults(oText, copy);
    return true;
}

} // namespace

void HandleText(platform::RichTextBox& ctlText, const pugi::xml_node& element, bool bThumb, float zoom, CanvasSide::TextFacts& shown) {
    pugi::xml_document copy;
    pugi::xml_node oText = element;
    if (bThumb && !ThumbnailElement(element, copy, oText)) return;
    platform::Guard g(QStringLiteral("modHandleText:HandleText"));
    const QString text = g.Value(QString(), [&] { return DisplayText(oText); });
    g.Step([&] { SizePrintBox(g, oText, WidthTwipsOf(ctlText), HeightTwipsOf(ctlText), zoom, bThumb); });
    ReadPrintFontSize(g, oText);
    g.Step([&] { ReadShownText(shown, oText, text); });

    // The screen font in proportion to the box: what the scaled layout shows.
    const double boxTwips = WidthTwipsOf(ctlText);
    const double screenPoints = last.widthTwips > 0 ? boxTwips * last.fontSize / last.widthTwips : last.fontSize;
    const QFont font = FrameFont(g, oText, ctlText.Font(), screenPoints);
    const int code = AlignmentCode(platform::Attr(oText, "HALIGN"));
    const int32_t colour = TextColour(g, oText, [&] { return ctlText.SelColor(); });
    // Text, font, colour and alignment in one change: the box lays its text out once.
    g.Step([&] { ctlText.SetContent(text, font, colour, code); });
    g.Step([&] { LayOut(text, font, code != 0 ? code : ctlText.ParagraphAlignment()); });
    g.Step([&] {
        const int32_t back = colour == kWhite ? 0 : kWhite;
        if (ctlText.BackColor() != back) ctlText.SetBackColor(back);
    });
    g.Step([&] { ctlText.ShowLayout(last.layout, platform::ToQColor(colour)); });
    g.Step([&] { ctlText.SetVisible(true); });
    g.Step([&] { ctlText.ZOrder(0); });
}

namespace {

// Lays a turned text out at print size and draws it into its box, cut to its glyphs. The print size
// is the element's, or with sizeFromBox the one the box's present size stands for.
void DrawRotatedText(platform::Guard& g, platform::PictureBox& ctlText, const pugi::xml_node& oText, float zoom, bool sizeFromBox,
                     CanvasSide::TextFacts& shown, bool thumb = false) {
    const QString text = g.Value(QString(), [&] { return DisplayText(oText); });
    const QString rotation = platform::Attr(oText, "ROTATION");
    const bool half = HalfTurn(rotation);

    // The print box lies along the lines: a quarter turn exchanges width and height.
    const double boxW = WidthTwipsOf(ctlText), boxH = HeightTwipsOf(ctlText);
    g.Step([&] {
        if (sizeFromBox) SizePrintBoxFromBox(boxW, boxH, zoom);
        else SizePrintBox(g, oText, boxW, boxH, zoom, thumb);
        if (!half) std::swap(last.widthTwips, last.heightTwips);
    });
    ReadPrintFontSize(g, oText);

    const double alongTwips = half ? boxW : boxH;
    const double screenPoints = last.widthTwips > 0 ? alongTwips * last.fontSize / last.widthTwips : last.fontSize;
    const QFont font = FrameFont(g, oText, ctlText.Font(), screenPoints);
    const QString halign = platform::Attr(oText, "HALIGN");
    const int code = AlignmentCode(halign);
    g.Step([&] { LayOut(text, font, code); });

    g.Step([&] { ReadShownText(shown, oText, text); });
    g.Step([&] { ctlText.SetFont(font); });
    const int32_t colour = TextColour(g, oText, [&] { return ctlText.ForeColor(); });
    g.Step([&] { ctlText.SetForeColor(colour); });
    g.Step([&] { ctlText.SetBackColor(colour == kWhite ? 0 : kWhite); }); // clears the last drawing

    g.Step([&] {
        ctlText.SetScaleMode(platform::vbPixels);
        const double w = ctlText.ScaleWidth(), h = ctlText.ScaleHeight();
        const double along = half ? w : h;
        if (text.isEmpty() || last.widthTwips <= 0 || along <= 0) {
            ctlText.SetWindowRegion(std::nullopt);
            return;
        }
        const int angle = ((platform::CInt(rotation) % 360) + 360) % 360;
        QImage& layer = ctlText.Layer();
        {
            QPainter painter(&layer);
            painter.translate(-QPointF(ctlText.LayerOrigin()));
            // The layout's origin at the corner where its first line begins, its lines turned by the
            // angle (counter-clockwise, as a font's escapement turns).
            switch (angle) {
            case 90: painter.translate(0, h); break;
            case 180: painter.translate(w, h); break;
            case 270: painter.translate(w, 0); break;
            default: break;
            }
            painter.rotate(-angle);
            last.layout->Draw(painter, along / last.widthTwips, platform::ToQColor(colour));
        }
        if (QWidget* surface = ctlText.SurfaceWidget()) surface->update();
        modRotateText::iTextLeft = 0;
        modRotateText::iTextTop = 0;
        modRotateText::iTextRight = int16_t(std::lround(w));
        modRotateText::iTextBottom = int16_t(std::lround(h));
        ctlText.SetBorderStyle(0);
        ctlText.SetWindowRegion(modRotateText::GetTextRegion(ctlText));
    });
}

} // namespace

void HandleRotatedText(platform::PictureBox& ctlText, const pugi::xml_node& element, bool bThumb, float zoom, CanvasSide::TextFacts& shown) {
    pugi::xml_document copy;
    pugi::xml_node oText = element;
    if (bThumb && !ThumbnailElement(element, copy, oText)) return;
    platform::Guard g(QStringLiteral("modHandleText:HandleRotatedText"));
    DrawRotatedText(g, ctlText, oText, zoom, false, shown, bThumb);
    g.Step([&] { ctlText.SetVisible(true); });
    g.Step([&] { ctlText.ZOrder(0); });
}

void RedrawResizedRotatedText(platform::PictureBox& ctlText, const pugi::xml_node& oText, float zoom, CanvasSide::TextFacts& shown) {
    platform::Guard g(QStringLiteral("modHandleText:RedrawResizedRotatedText"));
    DrawRotatedText(g, ctlText, oText, zoom, true, shown);
}

} // namespace modHandleText
