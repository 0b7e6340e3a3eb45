#pragma once
// The layouts of the open product: the entries of the layout files whose TYPE is the product's layout
// type, collected into domStyles.

#include "platform/xml.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace modGlobal {

inline platform::XmlDocument domStyles;
inline int16_t iStyleCount = 0;

// Where each entry of domStyles comes from: its file and its place among the elements of that file's
// root (from 0). The library drops entries of other types and adds installed ones, so a button's
// number alone does not say which entry of the user's file it shows; the commands that change the
// user's file go through this. Entry i of domStyles (from 1) is element i - 1; GetStyles fills it.
enum class StyleFile { None, User, Installed, Theme };
struct StyleSource {
    StyleFile file = StyleFile::None;
    int position = -1;
};
inline std::vector<StyleSource> arrStyleSource;
// The one numbering of layouts. Button i of a layout strip (from 1, in the main window and in the
// standard layout dialog) shows the i-th STYLE or LAYOUT entry of domStyles in document order; an
// entry of another kind (the calendars' template FIXED_STYLE) gets no button and no number. Every
// command that takes a button's number (a drop on a page, the standard layouts, delete, mirror,
// reorder) finds its entry through these, so that it acts on the layout that was clicked.
int StyleButtonCount();
// The entry of button `button`; null when there is none.
pugi::xml_node StyleOfButton(int button);
// The place of that entry among the root's elements, from 1: the entry number that arrStyleSource
// and UserStylePosition take. None when there is no such button.
std::optional<int> EntryOfButton(int button);

// The place in the user's file "Styles2.xml" of entry `entry` (from 1); none when it is not there.
std::optional<int> UserStylePosition(int entry);
// The same for the entry of layout button `button`.
std::optional<int> UserStylePositionOfButton(int button);
// The user's layout file of the data folder.
QString UserStylesFile();
// The file entry `entry` (from 1) of domStyles was read from; "" when none is known.
QString StyleFileOf(int entry);

// Whether something that is no file stands where the user's "Styles2.xml" belongs: a link that
// leads out of its folder to no file, or to nothing, a device, a folder. The layouts then come from
// the installed "Styles.xml" alone, and neither file is written.
bool UserLayoutsFileRefused();
// The words for that, naming what stands there (and where a link points), and that the installed
// layouts stand in; "" when the file is not refused.
QString UserLayoutsRefusedMessage();

// Builds domStyles from the theme's "Layouts.xml" (entries of its variant), or from the user's
// "Styles2.xml" of the data folder followed by the installed "Styles.xml" entries of the product's
// layout type that the user's file lacks; those move into "Styles2.xml" (and leave "Styles.xml"
// once they are saved there); from the installed file alone when the user's is refused. Sets
// iStyleCount.
void GetStyles();
// The factor by which GetStyles scales a theme's layouts for product `pageType`: the "LUX2" books
// take the square variant on their smaller page; 1 for every other product.
double ThemeLayoutScale(const QString& pageType);
// Two elements are equal when they, and each of their children, have the same names and the same
// attributes in the same order; texts and deeper levels do not count. Missing elements are unequal.
bool CompareElements(const pugi::xml_node& a, const pugi::xml_node& b);
// Replaces the frames of page `page` (from 1) of domAlbum by new, empty frames from the layout entry
// (with the month's cells on calendars); the pages the product prints itself are left alone. Unless
// newAlbum, the page's picture slots are emptied; the caller writes an open album's page within an
// edit of it (elementedits::Edit), which announces it. The rules: apply_layout.h.
void SetStyleOnPage(const pugi::xml_node& style, int16_t page, bool newAlbum);

} // namespace modGlobal
