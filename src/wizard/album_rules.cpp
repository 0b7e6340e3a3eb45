#include "wizard/album_rules.h"

#include "catalogue/spine_classes.h"

namespace wizard::spread_size {

namespace {

// clang-format off
constexpr Row kTable[] = {
    // format    price   picture
    {"C6_2",    "C6",   "C6SP.jpg"},
    {"C5P_2",   "C5P",  "C5PSP.jpg"},
    {"C5_2",    "C5",   "C5SP.jpg"},
    {"LUX5_2",  "LUX5", "LUX5SP.jpg"},
    {"B4_2",    "B4",   "B4SP.jpg"},
    {"B4P_2",   "B4P",  "B4PSP.jpg"},
    {"LUX3_2",  "LUX3", "LUX3SP.jpg"},
    {"B3_2",    "B3",   "B3SP.jpg"},
};
// clang-format on

} // namespace

std::span<const Row> Table() { return kTable; }

} // namespace wizard::spread_size

namespace wizard::spread_pages {

namespace {

const QString kFixedCover = QStringLiteral("C6_2");
// What the catalogue gives a cover that has one size for every class.
constexpr int16_t kFixedCoverClass = 4;

QStringList Numbers(std::initializer_list<int> counts) {
    QStringList list;
    for (const int c : counts) list << QString::number(c);
    return list;
}

} // namespace

QStringList Counts(const QString& format) {
    if (format == kFixedCover) return Numbers({10, 15, 20, 25, 30, 35, 39});
    if (format == u"B3_2") return Numbers({13, 17, 21, 25, 29, 33, 37, 41, 45, 50});
    return Numbers({13, 17, 21, 25, 29, 33, 37, 41, 45, 50, 55, 60, 65});
}

bool LayoutChoice(const QString& format) { return format != kFixedCover; }

QString FormatFor(const QString& format, Layout layout) {
    if (layout != Layout::Page || !LayoutChoice(format) || !format.endsWith(u"_2")) return format;
    return format.left(format.size() - 2);
}

QString PageType(const QString& count, const QString& format) { return QString::number(count.toInt()) + format; }

int16_t SpineClass(const QString& format, int spreads) {
    if (format == kFixedCover) return kFixedCoverClass;
    return spine::SpineClassOf(format, spreads);
}

} // namespace wizard::spread_pages

namespace wizard::photo_series {

namespace {

// clang-format off
constexpr Row kTable[] = {
    // format   price  picture
    {"PSA5P",  "A5",  "PSA5P.jpg"},
    {"PSA4",   "A4",  "PSA4.jpg"},
    {"PSLUX",  "LUX", "PSLUX.jpg"},
};
// clang-format on

} // namespace

std::span<const Row> Table() { return kTable; }

bool IsPhotoSeries(const QString& format) { return format.startsWith(u"PS"); }

int IndexOf(const QString& format) {
    for (int i = 0; i < static_cast<int>(std::size(kTable)); ++i)
        if (format == QLatin1String(kTable[i].format)) return i;
    return -1;
}

} // namespace wizard::photo_series
