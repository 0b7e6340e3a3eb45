#pragma once
// The look of a page canvas: its background picture (faded, mirrored on left pages), paper colour,
// gradient or pattern, with the album's own look as the fallback.
//
// The page builder draws the look first and the frames on top. A page's own look comes first; the
// album default (the ALBUM root's BACKGROUND or PAPERCOLOR) shows where a page has none. Background
// files come from the album folder (the user's own pictures, named by digits) or from the format's
// backgrounds folder; a file found in neither is shown as missing, a plain white page, and the
// document keeps its name. The prepared copies are plain images held here (BackgroundCopies); the
// album default is prepared once and again only when what it depends on changes.

#include <pugixml.hpp>

#include <QImage>
#include <QString>

class CanvasSide;
namespace platform {
class Guard;
class PictureBox;
} // namespace platform

namespace modGlobal {

enum class View;

// The folder, ending in "\", of the library backgrounds of page (or cover part) `number`, for the
// view `shown` (a cover part's folder is the cover's); without it, for the view the editor shows.
QString GetBGPath(int number, View shown);
QString GetBGPath(int number);

} // namespace modGlobal

namespace modVendaroExtra {

// What a PAGE (or the ALBUM root) shows: the first kind that is set.
enum class PageLookKind { None, Background, PaperColor, Gradient, Pattern };
PageLookKind LookKindOf(const pugi::xml_node& element);

// A background that is the user's own picture: the name less its last four characters is digits.
bool IsOwnBackground(const QString& name);

// Left pages show a library background mirrored; these say when.
bool MirrorPageBackground(int nr, const QString& name);
bool MirrorAlbumDefaultEdit(int nr, const QString& rootBackground);
bool MirrorAlbumDefaultOverview(int nr, const QString& rootBackground);

// The file a page's (or cover part's) background is read from, "" when it is in none of the folders
// looked in (or its name would leave them). Overview looks in the album folder, then the page's
// backgrounds folder; edit mode looks for a library background in the backgrounds folder only.
// `shown` is the view the background is drawn for (see GetBGPath).
QString PageBackgroundFile(const QString& name, int nr, bool overview, modGlobal::View shown);
QString PageBackgroundFile(const QString& name, int nr, bool overview);


// Draws the look of a PAGE element onto a canvas of the page side: at thumbnail size (the side's
// template canvas) in overview mode, at the editing view's size (lViewWidth by lViewHeight) times
// the side's zoom in edit mode. Never moves or sizes it. `atNewSize`: the shown page drawn again
// after its view changed size; a picture background (the page's or the album's) then lies on the
// grey back colour, as in the overview.
void DrawPageLook(CanvasSide& side, platform::PictureBox& canvas, pugi::xml_node page, bool overview, bool atNewSize = false);

// Forgets the prepared album default, so that the next page build loads it again (after the
// album-wide background changed its file but not its name, or a new album was opened).
void ForgetAlbumLook();

// The prepared copies of a background picture: as loaded, at the size it is shown, and that copy
// mirrored (for left pages; empty when not needed).
struct BackgroundCopies {
    QImage loaded, shown, mirrored;
};
// The album's default background, prepared once at thumbnail size for the pages that follow (and
// prepared again when its name, file or the thumbnail size changes); the page's own background as
// the last page build or look setter showed it.
const BackgroundCopies& AlbumDefaultCopies();
BackgroundCopies& PageBackgroundCopies();

// The pieces of a look that pages and cover parts share.

// No picture, nothing drawn, white paper: how a canvas whose background is missing shows.
void ShowPlain(platform::PictureBox& canvas);

// Shows background `file` on `canvas`: loaded, stretched to the editing view's size times `zoom` (to
// the thumbnail size of `side`'s template canvas with `thumbnail`), faded toward white by `transparency` percent unless it is "" or
// "0", mirrored with `mirrored`; the copies are the page's (PageBackgroundCopies).
// `underColour` ("" for none) becomes the back colour. A file that cannot be read is reported
// through `g` and the canvas shows plain, never the picture of an earlier build.
void ShowBackgroundPicture(platform::Guard& g, const CanvasSide& side, platform::PictureBox& canvas, const QString& file,
                           const QString& transparency, bool thumbnail, const QString& underColour, bool mirrored, double zoom = 1.0);

// The element's gradient (GRADIENT "H" left to right, "V" top to bottom, from GRADIENT1 to
// GRADIENT2) over the canvas; any other direction draws nothing.
void DrawLookGradient(platform::Guard& g, platform::PictureBox& canvas, const pugi::xml_node& element);

// The element's PATTERN tiled over the canvas at its printed size: for the view the side's window
// gives it when the side is of its own, else for the editor's view (the overview's with `overview`).
void DrawLookPattern(const CanvasSide& side, platform::PictureBox& canvas, const pugi::xml_node& element, bool overview);

} // namespace modVendaroExtra
