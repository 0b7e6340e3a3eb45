#include "canvas/text_fit.h"

#include "app/startup_state.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"

#include <QFont>
#include <QRegion>

#include <optional>

namespace modHandleText {

namespace {

using platform::Guard;
using platform::PictureBox;
using platform::RichTextBox;
using platform::TextStyle;

// The first character as the box selects it: a surrogate pair is one.
QString FirstCharacter(const QString& text) {
    const int n = text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
    return text.left(n);
}

double PixelsX(double twips) {
    if (modGlobal::iTwipsPerPixelX == 0) platform::Raise(platform::errDivisionByZero);
    return twips / modGlobal::iTwipsPerPixelX;
}
double PixelsY(double twips) {
    if (modGlobal::iTwipsPerPixelY == 0) platform::Raise(platform::errDivisionByZero);
    return twips / modGlobal::iTwipsPerPixelY;
}

TextFitMeasure MeasureLayout(std::shared_ptr<const platform::TextLayout> layout, double scale) {
    TextFitMeasure m;
    m.lines = layout->GetLineFromChar(int(layout->Text().size())) + 1;
    const double lineHeightTwips = layout->LineCount() > 0 ? layout->HeightTwips() / layout->LineCount() : 0;
    m.lineHeight = float(PixelsY(lineHeightTwips * scale));
    m.charWidth = float(PixelsX(layout->TextWidthTwips(FirstCharacter(layout->Text())) * scale));
    m.layout = std::move(layout);
    return m;
}

// The selection frame's inner size, divided as the comparisons take it.
struct Available {
    float height = 0;
    float width = 0;
};
Available AvailableOf(double lineTwips, double textHeightTwips) {
    return {float(PixelsY(textHeightTwips)), float(PixelsX(lineTwips))};
}

bool Fits(const TextFitMeasure& m, const Available& a) { return a.height >= m.NeededHeight() && a.width >= m.charWidth; }

// The whole box shows, in its pixels.
void GiveWholeRegion(platform::Control& box) {
    const int right = platform::RoundEven(PixelsX(box.Width()));
    const int bottom = platform::RoundEven(PixelsY(box.Height()));
    box.SetWindowRegion(QRegion(0, 0, right, bottom));
}

// The new size of the text's box: the inner size itself, or with a frame box the box changed by the
// frame box's difference, each dimension only while it stays above 0.
void TakeNewSize(Guard& g, platform::Control& box, const PictureBox* frame, double innerWidth, double innerHeight) {
    if (!frame) {
        g.Step([&] { box.SetWidth(innerWidth); });
        g.Step([&] { box.SetHeight(innerHeight); });
        return;
    }
    double width = 0, height = 0;
    if (g.Cond([&] { return (width = box.Width() + innerWidth - frame->Width()) > 0; })) g.Step([&] { box.SetWidth(width); });
    if (g.Cond([&] { return (height = box.Height() + innerHeight - frame->Height()) > 0; })) g.Step([&] { box.SetHeight(height); });
}

bool Growing(const platform::Control& box, const PictureBox* frame, double innerWidth, double innerHeight) {
    const platform::Control& against = frame ? *frame : box;
    return innerWidth > against.Width() || innerHeight > against.Height();
}

// A frame box cut to its border ring shows whole while it is resized.
void ShowRingWhole(Guard& g, PictureBox* frame, bool ring) {
    if (!frame) return;
    if (ring) g.Step([&] { frame->SetWindowRegion(std::nullopt); });
}

// What an upright box measures with: the style it prints in and the box twips per print twip, from
// the layout it shows; a box without one, from its own screen font.
struct UprightSource {
    QString text;
    TextStyle style;
    double scale = 1;
    bool shown = false;
};
UprightSource SourceOf(const RichTextBox& box) {
    const auto& layout = box.ShownLayout();
    if (layout && layout->WidthTwips() > 0 && box.WidthTwips() > 0)
        return {layout->Text(), layout->Style(), box.WidthTwips() / layout->WidthTwips(), true};
    const QFont f = box.Font();
    return {box.Text(), TextStyle{f.family(), f.pointSizeF(), f.bold(), f.italic(), f.underline(), platform::pfaLeft}, 1.0, false};
}

bool ResizedText(const QString& location, RichTextBox& box, PictureBox* frame, bool ring, InnerSize inner) {
    const double innerWidth = inner.width, innerHeight = inner.height;
    Guard g(location);
    bool result = false;
    UprightSource source;
    g.Step([&] { source = SourceOf(box); });
    const auto measure = [&] { return MeasureTextFit(source.text, source.style, box.WidthTwips(), source.scale); };
    // At its present size the box shows the lines it holds.
    const auto measureShown = [&] { return source.shown ? MeasureLayout(box.ShownLayout(), source.scale) : measure(); };
    Available available;
    bool growing = false;
    if (g.Cond([&] { return Growing(box, frame, innerWidth, innerHeight); })) growing = true;

    // Against the lines the box holds now.
    if (g.Cond([&] {
            available = AvailableOf(innerWidth, innerHeight);
            return Fits(measureShown(), available) || growing;
        })) {
        int32_t oldWidth = 0, oldHeight = 0;
        g.Step([&] { oldWidth = platform::CLng(box.Width()); });
        g.Step([&] { oldHeight = platform::CLng(box.Height()); });
        TakeNewSize(g, box, frame, innerWidth, innerHeight);

        // The new line length may break into more lines; the first character was measured already.
        TextFitMeasure now;
        if (!g.Cond([&] {
                now = measure();
                return available.height >= now.NeededHeight() || growing;
            })) {
            g.Step([&] { box.SetWidth(oldWidth); });
            g.Step([&] { box.SetHeight(oldHeight); });
        } else {
            g.Step([&] { GiveWholeRegion(box); });
            ShowRingWhole(g, frame, ring);
            // The box breaks where the print at its new size will, in glyphs of the same size.
            g.Step([&] {
                if (source.shown && now.layout) box.ShowLayout(now.layout, box.ShownLayoutColor());
            });
            result = true;
        }
    }
    g.Step([&] { box.SetSelStart(0); });
    g.Step([&] { box.SetSelLength(0); });
    g.Step([&] { box.SetVisible(true); });
    return result;
}

int AlignmentOf(const QString& halign) {
    if (halign == QLatin1String("RIGHT")) return platform::pfaRight;
    if (halign == QLatin1String("CENTER")) return platform::pfaCenter;
    if (halign == QLatin1String("JUSTIFY")) return platform::pfaJustify;
    return platform::pfaLeft;
}

bool ResizedRotatedText(const QString& location, PictureBox& box, PictureBox* frame, const TextShown& shown, InnerSize inner) {
    const double innerWidth = inner.width, innerHeight = inner.height;
    Guard g(location);
    bool half = false;
    if (g.Cond([&] {
            const QString& rotation = shown.rotation;
            return rotation == QLatin1String("180") || rotation == QLatin1String("-180");
        }))
        half = true;
    // The text's own direction: a quarter turn runs its lines along the box's height.
    const auto alongLines = [&] { return half ? box.WidthTwips() : box.HeightTwips(); };
    int32_t lineTwips = 0, textHeightTwips = 0;
    g.Step([&] { lineTwips = platform::CLng(half ? innerWidth : innerHeight); });
    g.Step([&] { textHeightTwips = platform::CLng(half ? innerHeight : innerWidth); });
    QString text;
    text = shown.text;
    TextStyle style;
    g.Step([&] {
        const QFont f = box.Font();
        style = TextStyle{f.family(), f.pointSizeF(), f.bold(), f.italic(), f.underline(), AlignmentOf(shown.halign)};
    });
    // The box's font is the print font at the view's scale: its layout breaks as the print does.
    const auto measure = [&] { return MeasureTextFit(text, style, alongLines(), 1.0); };
    bool growing = false;
    if (g.Cond([&] { return Growing(box, frame, innerWidth, innerHeight); })) growing = true;

    Available available;
    if (!g.Cond([&] {
            available = AvailableOf(lineTwips, textHeightTwips);
            return Fits(measure(), available) || growing;
        }))
        return false;
    int32_t oldWidth = 0, oldHeight = 0;
    g.Step([&] { oldWidth = platform::CLng(box.Width()); });
    g.Step([&] { oldHeight = platform::CLng(box.Height()); });
    TakeNewSize(g, box, frame, innerWidth, innerHeight);
    if (!g.Cond([&] { return available.height >= measure().NeededHeight() || growing; })) {
        g.Step([&] { box.SetWidth(oldWidth); });
        g.Step([&] { box.SetHeight(oldHeight); });
        return false;
    }
    g.Step([&] { GiveWholeRegion(box); });
    ShowRingWhole(g, frame, shown.ring);
    return true;
}

} // namespace



TextFitMeasure MeasureTextFit(const QString& text, const TextStyle& style, double lineTwips, double boxTwipsPerLayoutTwip) {
    if (!(boxTwipsPerLayoutTwip > 0)) platform::Raise(platform::errDivisionByZero);
    return MeasureLayout(std::make_shared<const platform::TextLayout>(text, style, lineTwips / boxTwipsPerLayoutTwip),
                         boxTwipsPerLayoutTwip);
}

bool HandleResizedText(RichTextBox& box, InnerSize inner) {
    return ResizedText(QStringLiteral("modHandleText:HandleResizedText"), box, nullptr, false, inner);
}

bool HandleResizedTextFrame(RichTextBox& box, PictureBox& frame, bool ring, InnerSize inner) {
    return ResizedText(QStringLiteral("modHandleText:HandleResizedTextFrame"), box, &frame, ring, inner);
}

bool HandleResizedRotatedText(PictureBox& box, const TextShown& shown, InnerSize inner) {
    return ResizedRotatedText(QStringLiteral("modHandleText:HandleResizedRotatedText"), box, nullptr, shown, inner);
}

bool HandleResizedRotatedTextFrame(PictureBox& box, PictureBox& frame, const TextShown& shown, InnerSize inner) {
    return ResizedRotatedText(QStringLiteral("modHandleText:HandleResizedRotatedTextFrame"), box, &frame, shown, inner);
}

} // namespace modHandleText
