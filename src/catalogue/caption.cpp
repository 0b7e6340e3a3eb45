/*
 * Builds the main window's title from the brand name, the album's file name and a size label
 * looked up by format code. UpdateCaption tries the fixed table first and then the wall-art sizes,
 * and adds " PRO" in a second step for codes containing that text. It reads sFormat, so the album
 * specification has to be derived before it is called.
 */
#include "catalogue/caption.h"

#include "app/edition.h"
#include "catalogue/album_spec.h"
#include "app/main_window_link.h"
#include "platform/errors.h"
#include "platform/strings.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace modGlobal {

namespace {

// formats only refers to its array, which lives as long as the table because the rows are
// brace-initialised in place. A row built as a local and copied out would refer to an array that
// is gone.
struct SizeLabel {
    std::initializer_list<const char*> formats;
    const char* label;
};

// Photo books, calendar and agenda formats, cards, posters and the place mat. A format code stands
// in one row only.
const SizeLabel kSizeLabels[] = {
    {{"A3", "PLACE", "POSTER"}, " (A3: 420x297mm)"},
    {{"A3P", "POSTERP"}, " (A3: 297x420mm)"},
    {{"A4", "PSA4"}, " (A4: 297x210mm)"},
    {{"A4P"}, " (A4: 210x297mm)"},
    {{"A5"}, " (A5: 210x148.5mm)"},
    {{"A5P", "PSA5P"}, " (A5: 148.5x210mm)"},
    {{"A6P"}, " (A6: 105x148.5mm)"},
    {{"A7"}, " (A7: 105x74mm)"},
    {{"CRD1"}, " (210x100mm)"},
    {{"CRD1_"}, " (100x210mm)"},
    {{"CRD2"}, " (120x120mm)"},
    {{"CRD3"}, " (90x180mm)"},
    {{"CRD3_"}, " (180x90mm)"},
    {{"CRD4"}, " (150x100mm)"},
    {{"CRD5"}, " (210x100mm)"},
    {{"CRD6"}, " (120x120mm)"},
    {{"CRD7"}, " (300x100mm)"},
    {{"CRD8"}, " (420x100mm)"},
    {{"CRD9"}, " (240x120mm)"},
    {{"CRD11"}, " (200x150mm)"},
    {{"CRD12"}, " (85x55mm)"},
    {{"CRD13"}, " (150x100mm)"},
    {{"CRD13_"}, " (100x150mm)"},
    {{"LUX", "PSLUX"}, " (300x300mm)"},
    {{"LUX2"}, " (210x210mm)"},
    {{"LUX3", "LUX3_2"}, " (270x270mm)"},
    {{"LUX4", "LUX4_2"}, " (190x190mm)"},
    {{"LUX5", "LUX5_2"}, " (190x190mm)"},
    {{"LUX6", "LUX6_2"}, " (290x290mm)"},
    {{"LUX7", "LUX7_2"}, " (190x190mm)"},
    {{"B3", "B3_2"}, " (420x270mm)"},
    {{"B4", "B4_2"}, " (280x190mm)"},
    {{"B4P", "B4P_2"}, " (210x270mm)"},
    {{"B5P", "B5P_2"}, " (130x200mm)"},
    {{"B6", "B6_2"}, " (130x100mm)"},
    {{"C3", "C3_2"}, " (420x290mm)"},
    {{"C4", "C4_2"}, " (280x190mm)"},
    {{"C4P", "C4P_2"}, " (210x290mm)"},
    {{"C5", "C5_2"}, " (200x150mm)"},
    {{"C5P", "C5P_2"}, " (150x200mm)"},
    {{"C6_2"}, " (150x100mm)"},
};

// Wall art: every material has the same sizes, width "X" height in centimetres; the 4:3 and 3:2
// sizes also exist as a portrait variant, written with a trailing "_".
const char* const kWallArtMaterials[] = {"CV", "DB", "PX", "PT"};

struct WallArtSize {
    int width;
    int height;
    bool portraitVariant;
};

// Holds the same sizes as the table in album_spec.cpp, as numbers so that the label can swap them;
// change both together.
const WallArtSize kWallArtSizes[] = {
    {30, 30, false},  {40, 40, false},  {50, 50, false},   {60, 60, false},   {80, 80, false},   {100, 100, false},
    {40, 30, true},   {60, 45, true},   {80, 60, true},    {100, 75, true},   {120, 90, true},   {45, 30, true},
    {60, 40, true},   {75, 50, true},   {90, 60, true},    {120, 80, true},   {150, 100, true},  {100, 50, false},
    {150, 75, false}, {200, 100, false}, {90, 30, false},  {120, 40, false},  {150, 50, false},
};

// The leading space separates the label from the album name it is appended to.
QString CmLabel(int width, int height) { return QStringLiteral(" (%1x%2cm)").arg(width).arg(height); }

// The underscore swaps the sides: "CV40X30" gives " (40x30cm)" and "CV40X30_" gives " (30x40cm)".
// An underscore after a size without a portrait variant finds nothing.
std::optional<QString> WallArtLabel(const QString& format) {
    for (const char* material : kWallArtMaterials) {
        for (const WallArtSize& s : kWallArtSizes) {
            const QString code = QLatin1String(material) + QStringLiteral("%1X%2").arg(s.width).arg(s.height);
            if (format == code) return CmLabel(s.width, s.height);
            if (s.portraitVariant && format == code + u'_') return CmLabel(s.height, s.width);
        }
    }
    return std::nullopt;
}

// The lookup goes by format, not product code, so a CRD10 card, whose format is "A3", gets the A3
// label.
std::optional<QString> SizeLabelOf(const QString& format) {
    for (const SizeLabel& row : kSizeLabels)
        for (const char* f : row.formats)
            if (format == QLatin1String(f)) return QLatin1String(row.label);
    return WallArtLabel(format);
}

// The file name without its last four characters (the ".aml"); a shorter name is an invalid call.
QString AlbumNameOf(const QString& path) {
    // lastIndexOf gives -1 when a separator is missing, so a bare file name is kept whole. In
    // "C:\Albums\Trip.aml" the cut is at 9, leaving "Trip.aml" and then "Trip".
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    const QString fileName = path.mid(cut + 1);
    return platform::Left(fileName, platform::Len(fileName) - 4);
}

} // namespace

void UpdateCaption(const QString& path) {
    platform::Guard g(QStringLiteral("modGlobal:UpdateCaption"));
    MenusAndTitle* window = WindowMenus();

    g.Step([&] {
        const QString name = AlbumNameOf(path);
        // A format without a label leaves the title untouched. The name is taken before this test,
        // so a path that is too short raises in either case.
        if (const std::optional<QString> label = SizeLabelOf(sFormat); label && window)
            window->SetCaption(sBrandName + QStringLiteral(" - ") + name + *label);
    });

    // Reads the title back and extends it, so it has to follow the step above.
    if (sPageType.contains(QLatin1String("PRO")) && window)
        g.Step([&] { window->SetCaption(window->Caption() + QStringLiteral(" PRO")); });
}

} // namespace modGlobal
