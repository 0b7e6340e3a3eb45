#pragma once
// The rules of the spread album's and the photo series' wizard steps, without windows: the sizes of
// the spread album and what each sets (size step), the spread counts a size offers, the layout per
// spread or per page, the product code and the spine class (cover and pages step), and the photo
// series' formats (format step). The windows (frm_new2s, frm_new3s, frm_new2ps) apply them.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

namespace wizard::spread_size {

struct Row {
    const char* format;    // sNewFormat on Next: every size is laid out in double-width spreads
    const char* priceCode; // the price cover is "SP" for every size
    const char* picture;   // in the Images folder of the program folder
};

// By the index of optSize, top to bottom.
std::span<const Row> Table();
inline constexpr int kPresetSize = 4; // B4
inline const QString kPriceCover = QStringLiteral("SP");

} // namespace wizard::spread_size

namespace wizard::spread_pages {

// The spread counts a size offers, lowest first; the step selects kPresetCount.
QStringList Counts(const QString& format);
inline const QString kPresetCount = QStringLiteral("25");

// The entries of the layout list, by their index (the texts are translated: the index decides).
enum class Layout { Spread = 0, Page = 1 };
// A size whose pages are spreads only: the layout list is disabled on the spread layout.
bool LayoutChoice(const QString& format);
// The format code after the layout is chosen: a layout per page drops the "_2" of double-width
// spreads ("B4_2" becomes "B4").
QString FormatFor(const QString& format, Layout layout);
// The product code: the spread count in plain decimal, then the format ("25B4_2").
QString PageType(const QString& count, const QString& format);
// The spine class the new album stores, by the catalogue's class tables. "C6_2" has one cover for
// every class, and stores class 4 whatever its spread count.
int16_t SpineClass(const QString& format, int spreads);

} // namespace wizard::spread_pages

namespace wizard::photo_series {

struct Row {
    const char* format; // sNewFormat on Next, with the cover "H"
    const char* priceCode;
    const char* picture;
};

// By the index of optNewFormat, top to bottom.
std::span<const Row> Table();
inline constexpr int kPresetFormat = 1; // PSA4
inline const QString kCover = QStringLiteral("H");
inline const QString kPriceCover = QStringLiteral("h_ispiral");

// Whether a format code is a photo series' (the page-count step's Back then leads to its format step).
bool IsPhotoSeries(const QString& format);
// The option that shows the format the user chose before (in the finish step or here), or -1 when
// the format is none of the photo series'.
int IndexOf(const QString& format);

} // namespace wizard::photo_series
