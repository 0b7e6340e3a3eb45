#pragma once
// The rules of the wizard's card and agenda roads, without windows: the card types with the step each
// leads to, the orientation a card type preselects, the album-format cards' formats, counts and
// product codes, and the agenda sizes and covers. The windows (frm_new2crd, frm_new3crd,
// frm_new2a_crd, frm_new3a_crd, frm_new2ag, frm_new3ag) apply them.

#include <QString>
#include <QStringList>

#include <span>

namespace wizard::cards {

// What follows the card type step's Next, or the orientation step's.
enum class Then { Orientation, Theme, AlbumCreated };

// A card type of the card type step; the product code is also its price code (with no cover code).
struct CardType {
    int top;             // of its option, in twips
    const char* code;    // sPageType
    const char* picture; // in the Images folder of the program folder
};
// By the index of optNewFormat, top to bottom.
std::span<const CardType> CardTypes();
inline constexpr int kPresetCardType = 2; // CRD13

// Where the card type step's Next leads for a product code in an edition (partner key compared
// without regard to case) with or without a theme installed.
Then AfterCardType(const QString& pageType, const QString& partner, bool themesInstalled);

// The orientation step's options: option 0 landscape "H", option 1 portrait "V".
inline constexpr const char* kOrientations[] = {"H", "V"};
inline constexpr int kOrientationTops[] = {0, 360};
// The option a card type opens with, or -1 to leave the selection as it is.
int PreselectedOrientation(const QString& pageType);
// Where the orientation step's Next leads: the theme step only for a card in its preselected
// orientation, never for CRD13.
Then AfterOrientation(const QString& pageType, const QString& orientation, const QString& partner,
                      bool themesInstalled);

} // namespace wizard::cards

namespace wizard::album_cards {

// A format of the album-format card step; its price code is the format followed by "R" and its price
// cover code "CRD".
struct Format {
    const char* code;    // sNewFormat
    const char* picture;
    const char* priceCode;
};
// By the index of optNewFormat, top to bottom.
std::span<const Format> Formats();
inline constexpr int kPresetFormat = 1; // A4
inline const QString kCover = QStringLiteral("CRD");

// The counts of cards offered, lowest first; every one has two digits, which the catalogue reads as
// the page count.
QStringList Counts();
inline const QString kPresetCount = QStringLiteral("20");

// Whether the card count step asks for the orientation: not for the LUX formats.
bool OrientationShown(const QString& format);
enum class Orientation { Landscape, Portrait, None };
// The product code: the count, the format and "R" (landscape, and always for LUX) or "PR" (portrait);
// with no orientation chosen for an A format, the previous code stays.
QString PageType(const QString& count, const QString& format, Orientation orientation, const QString& previous);

// Tops in twips of the controls below the orientation frame, and the client height, with and without
// that frame.
struct Placement {
    double prices, buttons, height;
};
inline constexpr Placement kWithOrientation = {3000, 3480, 3975};
inline constexpr Placement kWithoutOrientation = {1680, 2160, 2655};

} // namespace wizard::album_cards

namespace wizard::agendas {

// An agenda size: its product code is also its price code (with no cover code).
struct Size {
    const char* code; // sPageType
    const char* picture;
};
// By the index of optSize.
std::span<const Size> Sizes();

// An agenda cover; the same pictures serve both sizes.
struct Cover {
    int top;          // of its option, in twips
    const char* code; // sCover
    const char* picture;
};
// By the index of optChangeCover.
std::span<const Cover> Covers();

} // namespace wizard::agendas
