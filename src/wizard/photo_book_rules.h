#pragma once
// The rules of the photo book's last wizard steps, without windows: which finishes a format offers and
// what each one sets (finish step), which sheet counts a format and cover allow and how the product
// code is composed from them (page-count step), and the booklet's page counts (page-count step for
// covers of kind N). The windows (frm_new3a, frm_new4a, frm_new4a_n) apply them.

#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace wizard::finish {

// What follows the finish step's Next.
enum class Then { PageCount, PageCountN, AlbumCreated };

struct Row {
    const char* format;     // the plain format code of the format step
    int index;              // the option of optNewFinish
    const char* heading;    // the heading above the option, null for formats without headings
    const char* newFormat;  // what Next puts into sNewFormat, null to keep the format step's code
    const char* cover;      // sCover
    const char* pageType;   // sPageType, only where the step sets the whole product code
    Then then;
    const char* picture;    // in the Images folder of the program folder
    const char* priceCode;
    const char* priceCover;
};

// Every finish, by format and option index.
std::span<const Row> Table();
// The row of a format's option, or null.
const Row* Find(const QString& format, int index);

inline constexpr int kOptions = 5;

// The format code the step works with: a PRO variant set by an earlier Next goes back to its plain
// format, and so does a presentation variant.
QString PlainFormat(QString format);
// The key of an option's caption in the UI text file: "optNewFinishA4(3).Caption".
QString CaptionKey(const QString& format, int index);
// An option is offered when the UI text file gives it a caption and the table knows what it does.
bool Offered(const QString& format, int index, const QString& caption);
// The window title: the format caption put before each colon of the title text.
QString Title(const QString& captionText, const QString& formatCaption);
// The option selected after the options were shown or hidden: the first selected one when it is
// offered, option 0 when it is not, -1 when none is selected.
int SelectionAfterActivation(const std::array<bool, kOptions>& selected, const std::array<bool, kOptions>& offered);

// Tops in twips inside the frame's box; -1 hides a heading or leaves an option where it stands.
struct Layout {
    int classic, pro, booklet, presentation;
    std::array<int, kOptions> options;
};
Layout LayoutFor(const QString& format);

} // namespace wizard::finish

namespace wizard::pages {

enum class PrintMode { BothSides, FrontOnly, None };

// The cover choice (standard or photo cover) is asked only for the covers W and B.
bool CoverFrameShown(const QString& cover);
// The sheet counts offered, lowest first.
QStringList Counts(const QString& format, const QString& cover);
inline const QString kPresetCount = QStringLiteral("20");

struct CoverTexts {
    QString black, lux, other, printed;
};
// The caption of the standard-cover option.
QString StandardCoverCaption(const QString& cover, const QString& format, const CoverTexts& texts);

// The product code; with no print mode chosen, the previous code stays.
QString PageType(const QString& count, const QString& format, PrintMode mode, const QString& previous);
// The cover after Next: a photo cover turns W into WP and B into BP; every other cover stays.
QString CoverAfterNext(const QString& cover, bool photoCover);
// Whether the theme step would follow the page-count step.
bool ThemeStepFollows(const QString& format, const QString& partner, bool themesInstalled);

} // namespace wizard::pages

namespace wizard::pages_n {

// The page counts of the booklet, lowest first.
QStringList Counts();
inline const QString kPresetCount = QStringLiteral("20");
// The product code: a quarter of the page count, then the format ("2LUX2" for 8 pages).
QString PageType(const QString& count, const QString& format);

} // namespace wizard::pages_n
