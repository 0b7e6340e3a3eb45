#pragma once
// The album specification as a value: the product choices of the open album (from its document, or
// set by the product wizard before a new album is made) and what the catalogue derives from them.
// The catalogue's DeriveAlbumSpec computes it as a pure function; SetAlbumSpecs assigns the result
// once per album to currentAlbumSpec. The process-wide names every area reads (sPageType, iPages,
// lPageWidth, ...) are references to the members of the current album specification, so writing a choice
// through its name writes the current album specification.

#include <QString>
#include <cstdint>
#include <vector>

namespace modGlobal {

// Every member has an initializer, so that a value may be written naming only the choices it sets.
struct AlbumSpec {
    // Product choices.
    QString sPageType{};   // product code, PAGETYPE
    QString sCover{};      // cover type, COVER; empty when none
    int16_t iSpineClass = 0;
    bool bTheme = false;
    QString sTheme{};
    QString sOrientation{};  // "H", "V" or empty
    int16_t iStartMonth = 0; // calendars
    int16_t iStartYear = 0;

    // Format, folders and page count.
    QString sFormat{};
    QString sBGFolder{};   // "Backgrounds\<folder>\", relative to the data folder
    QString sVersoFolder{};  // the month versos of the calendars that have them, else empty
    int16_t iPages = 0;
    bool bRectoOnly = false;

    // Page dimensions.
    int16_t iBleed = 0;
    int16_t iPageWidthMM = 0;
    int16_t iPageHeightMM = 0;
    int32_t lPageWidth = 0;
    int32_t lPageHeight = 0;
    int16_t iBindingMarginMM = 0;
    int32_t lBindingMargin = 0;

    // Cover dimensions.
    bool bCoverDoc = false;
    int16_t iOuterCoverWidthMM = 0;
    int16_t iOuterCoverHeightMM = 0;
    int32_t lOuterCoverWidth = 0;
    int32_t lOuterCoverHeight = 0;
    int16_t iInnerCoverWidthMM = 0;
    int16_t iInnerCoverHeightMM = 0;
    int32_t lInnerCoverWidth = 0;
    int32_t lInnerCoverHeight = 0;
    int16_t iCoverEdgeMM = 0; // a spread cover's margins, from each edge of a part; 0 for other covers

    // Feature flags and layout type.
    bool bFacingPages = false;
    bool bHoles = false;
    bool bChangePages = false;
    bool bAddBackground = false;
    bool bPanorama = false;
    QString sStyleType{};

    // What the product is, for the areas below the catalogue.
    bool bFourPanelCard = false;     // a card whose unit is four pages
    bool bCalendarTemplates = false; // a calendar whose layout library holds its template
    bool bCalendarTitlePage = false; // a wall calendar whose 13th page is a title page
    bool bMonthVersos = false;       // a calendar with a printed verso to every month
    bool bCard = false;              // a product of the cards table
    int16_t iCardCopyPages = 0;      // the pages a card's design is copied as onto the others; 0: no card
    bool bPagesAlwaysFilled = false; // calendars, posters, place mats, agendas: no page counts as empty
    // When not empty, the only pages the user designs ("11A7" and agendas); every other page carries
    // the product's printed design and takes no layout.
    std::vector<int16_t> arrOpenPages{};

    bool operator==(const AlbumSpec&) const = default;
};

inline AlbumSpec currentAlbumSpec;

inline QString& sPageType = currentAlbumSpec.sPageType;
inline QString& sCover = currentAlbumSpec.sCover;
inline int16_t& iSpineClass = currentAlbumSpec.iSpineClass;
inline bool& bTheme = currentAlbumSpec.bTheme;
inline QString& sTheme = currentAlbumSpec.sTheme;
inline QString& sOrientation = currentAlbumSpec.sOrientation;
inline int16_t& iStartMonth = currentAlbumSpec.iStartMonth;
inline int16_t& iStartYear = currentAlbumSpec.iStartYear;

inline QString& sFormat = currentAlbumSpec.sFormat;
inline QString& sBGFolder = currentAlbumSpec.sBGFolder;
inline QString& sVersoFolder = currentAlbumSpec.sVersoFolder;
inline int16_t& iPages = currentAlbumSpec.iPages;
inline bool& bRectoOnly = currentAlbumSpec.bRectoOnly;

inline int16_t& iBleed = currentAlbumSpec.iBleed;
inline int16_t& iPageWidthMM = currentAlbumSpec.iPageWidthMM;
inline int16_t& iPageHeightMM = currentAlbumSpec.iPageHeightMM;
inline int32_t& lPageWidth = currentAlbumSpec.lPageWidth;
inline int32_t& lPageHeight = currentAlbumSpec.lPageHeight;
inline int16_t& iBindingMarginMM = currentAlbumSpec.iBindingMarginMM;
inline int32_t& lBindingMargin = currentAlbumSpec.lBindingMargin;

inline bool& bCoverDoc = currentAlbumSpec.bCoverDoc;
inline int16_t& iOuterCoverWidthMM = currentAlbumSpec.iOuterCoverWidthMM;
inline int16_t& iOuterCoverHeightMM = currentAlbumSpec.iOuterCoverHeightMM;
inline int32_t& lOuterCoverWidth = currentAlbumSpec.lOuterCoverWidth;
inline int32_t& lOuterCoverHeight = currentAlbumSpec.lOuterCoverHeight;
inline int16_t& iInnerCoverWidthMM = currentAlbumSpec.iInnerCoverWidthMM;
inline int16_t& iInnerCoverHeightMM = currentAlbumSpec.iInnerCoverHeightMM;
inline int32_t& lInnerCoverWidth = currentAlbumSpec.lInnerCoverWidth;
inline int32_t& lInnerCoverHeight = currentAlbumSpec.lInnerCoverHeight;
inline int16_t& iCoverEdgeMM = currentAlbumSpec.iCoverEdgeMM;

inline bool& bFacingPages = currentAlbumSpec.bFacingPages;
inline bool& bHoles = currentAlbumSpec.bHoles;
inline bool& bChangePages = currentAlbumSpec.bChangePages;
inline bool& bAddBackground = currentAlbumSpec.bAddBackground;
inline bool& bPanorama = currentAlbumSpec.bPanorama;
inline QString& sStyleType = currentAlbumSpec.sStyleType;

inline bool& bFourPanelCard = currentAlbumSpec.bFourPanelCard;
inline bool& bCalendarTemplates = currentAlbumSpec.bCalendarTemplates;
inline bool& bCalendarTitlePage = currentAlbumSpec.bCalendarTitlePage;
inline bool& bMonthVersos = currentAlbumSpec.bMonthVersos;
inline bool& bCard = currentAlbumSpec.bCard;
inline int16_t& iCardCopyPages = currentAlbumSpec.iCardCopyPages;
inline bool& bPagesAlwaysFilled = currentAlbumSpec.bPagesAlwaysFilled;

} // namespace modGlobal
