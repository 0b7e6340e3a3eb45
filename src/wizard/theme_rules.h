#pragma once
// The theme step's and the theme example's rules apart from their windows: which folders are
// themes, their order, a theme's caption, the variant a product takes, where Back leads, and the
// example's page box and page files.

#include <QSize>
#include <QString>
#include <QStringList>

namespace wizard::themes {

// The program folder's "Foregrounds\" folder, where each theme is a folder of its own.
QString ForegroundsFolder();

// The names of the sub-folders of `foregrounds` that hold a "Layouts.xml", sorted by character code
// (capital letters before small ones). A folder without that file is no theme.
QStringList InstalledThemes(const QString& foregrounds);

// The caption of a theme in the user's language: the attribute of the root of the theme's
// "Layouts.xml" named by `language` in capital letters. The file is read into a document of its
// own, never into the shared layout library. Raises 53 when the file cannot be read and 5 when the
// root has no attribute for the language.
QString ThemeCaption(const QString& foregrounds, const QString& theme, const QString& language);

// What is appended to a theme's folder name for the product: "_Poster", "_Place", "_" and the card
// code, "_KAL", "_Square" or "_A3".
QString VariantSuffix(const QString& pageType, const QString& newFormat);

// Whether the theme "Valentine" may be chosen: for place mats, posters, wall calendars and cards,
// not for photo books.
bool ValentineOffered(const QString& pageType);
inline constexpr char kValentine[] = "Valentine";

// Where the theme step's Back leads.
enum class Back { FirstStep, PosterStep, CardTypeStep, CalendarStep, PageCountStep };
Back BackTarget(const QString& pageType);

// The theme example's page box in pixels for the product; an empty size keeps the design size.
QSize PreviewBox(const QString& pageType, const QString& newFormat);

// The base name of example page `page` (from 1): the number with a leading "0" below 10.
QString PageBaseName(int page);

// The folder and the variant of a theme key, split at its first "_".
QString KeyFolder(const QString& themeKey);
QString KeyVariant(const QString& themeKey);

} // namespace wizard::themes
