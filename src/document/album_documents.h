#pragma once
// The stored form of an album: the album document (.aml) and, for "WP" and "BP" covers, the cover
// document (.cml) beside it in the album's own folder. There are no record types for albums, pages or
// frames; every area reads and writes these elements and attributes directly, so their names live
// here once.
//
// Control indices: the main window mirrors each kind of frame element in a control array. The k-th
// element of one name on page p (both 1-based) is the control with index (p - 1) x maximum + k, where
// the maximum is that kind's per-page slot count; elements of other names do not count.

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <pugixml.hpp>
#include <span>
#include <vector>

namespace modGlobal {

// Per-page slot counts of picture and text frames; the layout library sets both from the product
// when it builds its chooser.
inline int16_t iMaxPic = 0;
inline int16_t iMaxTxt = 0;
inline constexpr int16_t kMaxFixedPic = 37;
inline constexpr int16_t kMaxFixedTxt = 45;

// Element names.
namespace xmlel {
inline constexpr const char* ALBUM = "ALBUM";
inline constexpr const char* COVER = "COVER";
inline constexpr const char* PAGE = "PAGE";
inline constexpr const char* PICTURE = "PICTURE";
inline constexpr const char* CLIPART = "CLIPART";
inline constexpr const char* TEXT = "TEXT";
inline constexpr const char* FIXED_PICTURE = "FIXED_PICTURE";
inline constexpr const char* FIXED_TEXT = "FIXED_TEXT";
inline constexpr const char* MOVABLE_TEXT = "MOVABLE_TEXT";
} // namespace xmlel

// Picture kinds stand before text kinds on a saved page (each group keeps its order).
bool IsPictureKind(const char* elementName);
bool IsTextKind(const char* elementName);
// Puts each page's picture-kind children (PICTURE, CLIPART, FIXED_PICTURE) before its text-kind
// children (TEXT, FIXED_TEXT, MOVABLE_TEXT), each group in its order, the rest after them; whole
// elements are moved, nothing is copied or dropped, and every frame keeps its slot among those of
// its name. Returns whether anything moved.
bool OrderFramesAsSaved(pugi::xml_node root);

// The per-page maximum of a frame element's control array: iMaxPic for PICTURE, iMaxTxt for TEXT,
// 37 for FIXED_PICTURE, 45 for FIXED_TEXT; 0 for any other name.
int16_t PerPageMaximum(const QString& elementName);

// Where a control index points: the page or part (0-based position among the root's children) and
// the slot (0-based) among the elements of that name.
struct ControlSlot {
    int32_t position = 0;
    int32_t slot = 0;
};
// Both raise 5 for a maximum below 1 or an index below 1 (page and slot 1-based in ControlIndex).
ControlSlot SlotOfIndex(int32_t index, int16_t perPageMax);
int32_t ControlIndex(int32_t page, int32_t slot, int16_t perPageMax);

// The control indices of a kind on page or cover part p: those of its slots 1 to the maximum.
struct SlotRange {
    int32_t first = 0;
    int32_t last = 0;
    // Element 0 never belongs to a part, not even when the range of page number 0 ends at it.
    bool Holds(int32_t index) const { return index > 0 && index >= first && index <= last; }
};
// Raises nothing, so that unloading passes can ask for page 0 or before the maxima are set (the
// range then holds nothing); computed in 32 bits, as long albums with many slots need.
SlotRange SlotRangeOf(int32_t page, int32_t perPageMax);

// Numbers of attributes as geometry and page numbers take them. Layout units reach about 74 000; a
// value beyond kMaxAttributeNumber either way is held there, so that every scaling the views apply
// stays within the range of their integers.
inline constexpr double kMaxAttributeNumber = 1e6;
// The attribute's number; 0 when its text is not a number.
double AttrNumber(const pugi::xml_node& node, const char* name);
// The leading number of the attribute's text (as Val reads it, so 6 beyond a double), rounded half
// to even.
int32_t AttrLeadingWhole(const pugi::xml_node& node, const char* name);

// The element in the given 0-based slot among the children of parent named name; null when there are
// fewer.
pugi::xml_node NthChildNamed(const pugi::xml_node& parent, const char* name, int32_t slot);
// The child element at a 0-based position among parent's child elements (pages and cover parts are
// counted so); null when there are fewer or the position is negative.
pugi::xml_node ChildAt(const pugi::xml_node& parent, int32_t position);
// A page's or cover part's NR as a number; 0 when it has none or it is no number.
int32_t NrOf(const pugi::xml_node& node);

// The files of the album folder, by album name.
QString AlbumDocumentFile(const QString& albumName);   // name + ".aml"
QString CoverDocumentFile(const QString& albumName);   // name + ".cml"
QString BackupFile(const QString& documentFile);       // file + ".bak"
QString PageBitmapFile(int32_t page);                  // "3_.bmp": as last drawn
QString CommittedPageBitmapFile(int32_t page);         // "3.bmp": as committed by the last save
inline const QString kScratchPicture = QStringLiteral("dummy.bmp");

// The attributes of a PICTURE element in groups, as the writers of a new frame take them: its place,
// its picture's source, its border, its turn, and its look.
enum class PictureGroup { None, Place, Source, Border, Turn, Look };

// The value a missing attribute of a frame is given when its page is drawn (and, in a table of its
// own, when a text's frame is built). "Settings" means the settings store's value under key, with
// the fallback when it holds none. The PICTURE rows name every attribute of a picture frame, in the
// order a new frame stores them; drawing writes only the rows with a value.
struct DrawDefault {
    const char* element;
    const char* attribute;
    const char* value;        // written when the attribute is missing; nullptr: never written
    const char* settingsKey;  // nullptr, or the settings key that overrides value
    bool fillsEmpty = false;  // written over an empty value too
    PictureGroup group = PictureGroup::None;
};
std::span<const DrawDefault> DrawDefaults();

// The PICTURE attributes of the given groups, in the order a new frame stores them.
std::vector<const char*> PictureAttributeNames(std::initializer_list<PictureGroup> groups);

// Writes the draw defaults that frame (a TEXT or PICTURE element) lacks; present values stay, empty
// ones too unless their row fills empty ones. font and size are the settings' text defaults.
void WriteDrawDefaults(pugi::xml_node frame, const QString& font, const QString& size);

// Completes a TEXT element when its frame is built: FONT, SIZE, HALIGN, ROTATION, UNDERLINE and
// BORDERWIDTH when missing or empty (FONT and SIZE from the settings "Font" and "FontSize", read
// only when needed), BORDERCOLOR and BACKGROUNDCOLOR as empty when missing; then SIZE written with
// the user's decimal separator (decimalPoint: "." else ","). A complete element is left as it is;
// other elements are not touched. No change of the album is announced.
void CompleteTextDefaults(pugi::xml_node text, bool decimalPoint);

// What older documents lack, completed once as the window takes an album opened or made, before any
// view builds it (no change of the album: its next save keeps it): the look attributes of the album's root, pages and
// spread cover; every picture frame's drawing defaults (WriteDrawDefaults); every text's defaults (CompleteTextDefaults) and its COLOR, empty when missing; a calendar cell's FILLCOLOR and a
// movable block's BORDERWIDTH ("0.0" when empty) and BORDERCOLOR, empty when missing.
void CompleteOpenedDefaults(pugi::xml_node albumRoot, pugi::xml_node coverRoot, bool decimalPoint);

// A text as a thumbnail lays it out: the element itself when it has its UNDERLINE and COLOR, else a
// copy in `scratch` that takes "0" and "" for the one it lacks.
pugi::xml_node TextWithThumbnailDefaults(const pugi::xml_node& text, pugi::xml_document& scratch);

// The root attributes of a new album without theme: the album defaults ("KALP" and "KALA3P" start
// with a white background picture and no paper colour).
struct RootDefault {
    const char* attribute;
    const char* value;
    const char* calendarValue; // the "KALP" and "KALA3P" value
};
std::span<const RootDefault> NewAlbumRootDefaults();

// Flags: "1" on; "0", empty or missing off.
bool FlagOn(const pugi::xml_node& node, const char* attribute);

} // namespace modGlobal
