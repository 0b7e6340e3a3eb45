#pragma once
// The arithmetic of placing a picture, apart from the editor window: what a target prints at, the
// working resolution, how a picture is sized into its frame and the frame laid around it, the names
// and attributes a placed picture is stored under, and the shape a frame shows afterwards. Each rule
// takes what it reads as arguments (or the placement state and the album's sizes) and returns values;
// the window moves its controls and writes its files from them. Nothing here throws or reports.

#include "document/album_spec.h"
#include "imaging/placement/placement_session.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <iterator>
#include <functional>
#include <optional>
#include <vector>

namespace placement {

// The album's sizes and settings the rules read: the album specification (its page sizes, and its
// page type, whose code holding "PRO" means a 22 mm gutter per page), the cover part shown and the
// resolution setting.
struct AlbumFacts {
    modGlobal::AlbumSpec albumSpec;
    int32_t iCoverWidthMM = 0, iCoverHeightMM = 0; // the cover part shown
    int32_t lCoverWidth = 0, lCoverHeight = 0;     // layout units
    int16_t iDPI = 200; // the resolution setting (50 or 100 for wall art)
};

// Whether a page type's code is a PRO type (case-sensitive, as the codes are written).
bool IsProPageType(const QString& sPageType);

// ---- The editor's zoom list ----

// The levels of the zoom list, in its order: 1 the whole picture fitted into the display.
inline constexpr int kZoomLevels[] = {1, 2, 4, 8, 16, 32};
// The zoom each level shows, in whole per cent of the file's pixels: level 1 at `fitted` (display
// pixels per file pixel of the fitted view), level L at L times `longerSide` (the display's side over
// the picture's longer side, where the zoom starts from).
std::array<int, std::size(kZoomLevels)> ZoomPercents(double fitted, double longerSide);
// A list entry: five blanks for the magnifier lying over the list's left end, then the per cent.
QString ZoomEntry(int percent);

// ---- The target of an entry point ----

enum class EntryPoint { ProcessPicture, ProcessImage, ProcessPicture2, Panorama };

struct TargetRequest {
    EntryPoint entry = EntryPoint::ProcessPicture;
    int16_t lIndex = 0;                       // 0: the page or cover part itself (ProcessPicture)
    int32_t lWidthTwips = 0, lHeightTwips = 0; // layout units; on-screen twips for ProcessPicture2
    bool bCoverShown = false;                  // a cover tab is selected (never for the panorama)
    // ProcessPicture2: the on-screen size in pixels of the page or cover-part container.
    int32_t lContainerWidthPx = 0, lContainerHeightPx = 0;
    int32_t iTwipsPerPixelX = 15, iTwipsPerPixelY = 15;
};

struct Target {
    OkMode okMode = OkMode::PlaceInFrame;
    float fFrameRatio = 0;
    float fFrameWidthCM = 0, fFrameHeightCM = 0;
    // A divisor was 0: the values it would give and the proportion are 0; the target cannot be placed.
    bool bRefused = false;
};

Target TargetOf(const TargetRequest& request, const AlbumFacts& album);
// Sets all four target values, a refused target's too, so that nothing of an earlier picture stays.
void ApplyTarget(PlacementSession& session, const Target& target);

// ---- Working resolution ----

// The resolution a picture is processed at: the setting, raised to the picture's own resolution over
// its target less one, capped at 300 unless bNoCap (never uncapped for target 0, which measures the
// page). A target of no size keeps the session's previous value, capped.
int16_t SetLocalDPI(const PlacementSession& session, const AlbumFacts& album, bool bNoCap);

// The pixels c centimetres take at dpi, rounded down.
int32_t PixelsFor(int32_t dpi, float cm);

struct PixelSize {
    int32_t lWidth = 0, lHeight = 0;
    bool operator==(const PixelSize&) const = default;
};

// The pixels over the target's printed size that give a resolution of `aboveCapDPI`, just above the
// cap of the working resolution: a picture holding them comes out of SetLocalDPI (capped) and the
// fit as the whole file would. Nothing (0 x 0) where the resolution is not capped (a panorama), no
// target is placed (a browser file is written back) or the target has no size.
inline constexpr int32_t kScaledLoadDPI = 302; // the load's margin: the proposed cut may round a pixel off
inline constexpr int32_t kScaledCutDPI = 301;  // what a cut of the scaled picture must keep
PixelSize PixelsAboveCap(const PlacementSession& s, int32_t aboveCapDPI);

// The whole target at dpi: what the background, the batch cut and the panorama resample to (they may
// enlarge; fitting never does).
PixelSize FullTargetSize(int32_t dpi, float cmW, float cmH);

// The panorama's picture, resampled to the whole spread and cut at lSplitX into its two halves.
struct PanoramaCut {
    PixelSize size;
    int32_t lSplitX = 0;
};
PanoramaCut PanoramaCutOf(int32_t dpi, float cmW, float cmH);

struct RectD {
    double left = 0, top = 0, width = 0, height = 0;
};

struct RectTwips {
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const RectTwips&) const = default;
};

// The frame of one panorama half in twips. The page shown measures lViewWidth x lViewHeight twips;
// off screen the page container's pixels times the twips per pixel are passed instead.
RectTwips PanoramaHalfRect(bool bRightHalf, double pageWidthTwips, double pageHeightTwips,
                           const AlbumFacts& album);

// ---- Fitting ----

// The picture has its target's proportions: the ratios differ by at most 0.01.
bool RatioMatches(float fPicRatio, float fFrameRatio);


struct FitInput {
    int32_t dpi = 0;
    float cmW = 0, cmH = 0;
    int32_t pxW = 0, pxH = 0;
    float rP = 0, rF = 0;
    bool bRatioOK = false;
    RectD picture; // the picture control's L, T, W, H in twips
};

enum class FitCase { A1, A2, B1, B2, C1, C2 };

struct FitSizing {
    FitCase fitCase = FitCase::A1;
    std::optional<PixelSize> resample; // none: the picture keeps its pixels
    RectD picture;                     // the picture control afterwards
    bool bTooSmall = false;
    float fPicRatio = 0;               // recomputed from the pixels in the B and C cases
};

// Sizes the picture into its frame at dpi without ever enlarging it: a picture with too few pixels
// keeps them and is shown at its own size around the old centre.
FitSizing FitSize(const FitInput& in);

struct FrameInput {
    bool bBatch = false;
    RectD frame, picture; // twips; the picture relative to the frame
    QString sBorderTag;   // the border's Tag: its width as text, "0.0" none
    int32_t iBorderWidth = 0; // pixels
    int32_t iTwipsPerPixelX = 15, iTwipsPerPixelY = 15;
};

struct FramePlacement {
    RectTwips frame;
    RectTwips picture;               // its position in the frame; the size it keeps
    std::optional<RectTwips> border; // none: the border is not moved
};

// The frame laid onto the picture's rectangle, grown by its border on every side.
FramePlacement PlaceFrame(const FrameInput& in);

// The rectangle in layout units stored for a frame: the frame's outer rectangle less the picture's
// inset, divided by the view's scale; none when a scale is 0.
std::optional<RectTwips> StoredRect(const RectD& frame, const RectD& picture, double fResz, double fZoom);

// Which controls fitting moves, what it stores and whether it warns, per target and path.
enum class FitPath { PageBatch, PageTheme, Page, Cover, FixedPicture };
enum class StoredFrom {
    FrameByScale,       // the frame's new rectangle over fScale
    PictureByZoom,      // the picture control's own rectangle over fResz and the zoom
    FrameLessPicture,   // the frame less the picture's inset, over fResz and the zoom
};
enum class FitWarning { Never, Always, UnlessQuiet };
struct FitPathRule {
    FitPath path;
    bool bMovesControls; // the frame is laid around the picture
    StoredFrom stored;
    FitWarning warning;
};
FitPathRule FitPathOf(bool bFixedPic, bool bCoverShown, bool bBatch, bool bTheme);
bool FitWarns(const FitPathRule& rule, bool bTooSmall, bool bQuietFit);

// The too-small warning, joined from the texts of the keys Fit1a to Fit4 and this picture's numbers.
QString FitWarningText(const std::function<QString(const char* key)>& text, int32_t dpi, float cmW, float cmH,
                       int32_t pxW, int32_t pxH);

// ---- Storing ----

// The smallest n from 1 for which prefix & n & ".jpg" is in none of the folders' listings (names
// compared without letter case). Album pictures use "_", backgrounds "0" and "00".
int32_t FirstFreeNumber(const QString& prefix, const std::vector<QStringList>& folders);
QString NumberedFileName(const QString& prefix, int32_t n);

// The background's number: free under its name in the folder the file goes to ("00" n on a cover
// tab, "0" n on a page), which is not always the product's own folder (a calendar's title page, a
// cover); with a verso folder "0" n is also free in both the background and the verso folder, since
// even pages save into the verso folder.
int32_t FirstFreeBackgroundNumber(bool bCoverShown, bool bVersoFolder, const QStringList& bgFolder,
                                  const QStringList& versoFolder, const QStringList& targetFolder);
QString BackgroundFileName(bool bCoverShown, int32_t n);

// LEFT, TOP, WIDTH, HEIGHT are written all four or none: none when no value is above 0.
bool WritesGeometry(int32_t left, int32_t top, int32_t width, int32_t height);

// The elliptic frame takes the picture's proportions, keeping the side that fits.
struct FrameSize {
    int32_t width = 0, height = 0;
    bool operator==(const FrameSize&) const = default;
};
FrameSize EllipseFrameSize(int32_t width, int32_t height, int32_t iPicWidth, int32_t iPicHeight);

// A frame is turned when its ROTATION is neither empty nor "0".
bool IsRotated(const QString& sRotation);
// The box of a frame of width x height turned by rotation degrees.
FrameSize RotatedBox(int32_t rotation, int32_t width, int32_t height);

// "x,y " per vertex, the text always ending in a blank.
QString PolygonPoints(const std::vector<int32_t>& xs, const std::vector<int32_t>& ys, int32_t count);

// Where a frame's element lives: child rootChild of the album (or of the cover document) holds it,
// as its slot-th PICTURE (FIXED_PICTURE) child counted from 0.
enum class FrameSide { Page, Cover, FixedPicture };
struct ElementPlace {
    bool bCoverDocument = false;
    int32_t rootChild = 0, slot = 0;
    bool operator==(const ElementPlace&) const = default;
};
std::optional<ElementPlace> ElementPlaceOf(FrameSide side, const QString& sCover, int16_t iTargetIndex,
                                           int32_t iMaxPic, int32_t iPages);
// The element at that place; null when there is none.
pugi::xml_node FindFrameElement(pugi::xml_node root, const ElementPlace& place, bool bFixed);

struct PictureValues {
    QString sFile, sSourceFile;
    int32_t iLocalDPI = 0, iJPG = 75;
    int32_t left = 0, top = 0, width = 0, height = 0; // layout units; all 0 or less: keep
    bool bFixedPicture = false;
    bool bEllipse = false; // the elliptic selection is chosen
    bool bPolygonCut = false;
    QString sPoints;       // PolygonPoints of the cut
    int32_t lPointCount = 0, iPicWidth = 0, iPicHeight = 0;
};

// The values a placement stores, from the session.
PictureValues PictureValuesOf(const PlacementSession& session, const QString& sFile, int32_t iJPG,
                              const RectTwips& layoutRect, bool bFixedPicture, bool bEllipse);

// Sets the attributes of a placed picture on its PICTURE or FIXED_PICTURE element, in the order
// peers read them, and recomputes a turned frame's translations. A null element is left to the caller
// to report (FindFrameElement found none).
void WritePictureElement(pugi::xml_node element, const PictureValues& values);

// ---- Pasting ----

enum class PasteTarget { ThemedPage, Cover, Batch, FixedPicture, Page };
PasteTarget PasteTargetOf(int tabDigit, bool bTheme, bool bBatchFit, bool bFixedPic);

// The frame's shape code after pasting ("S" a shadowed frame): "E" for the ellipse, cleared from
// "E" by the rectangle, "P" n ";" POINTS for a polygon cut; "R" and "S" stay under the rectangle.
QString PastedFrameTag(const QString& sTag, bool bFileLoaded, bool bEllipse, bool bPolygonCut,
                       int32_t lPointCount, const QString& sPoints);
// A shadow frame draws its shadow only under the rectangle.
bool DrawsShadow(const QString& sTag, bool bEllipse);

// The oval border of an ellipse: one pixel wider in line, the extra pixel outside the frame, so
// that the ring keeps its inner edge.
struct EllipseBorder {
    RectTwips rect;
    int32_t iBorderWidth = 0;
};
EllipseBorder EllipseBorderOf(const RectD& border, int32_t iBorderWidth, int32_t iTwipsPerPixelX,
                              int32_t iTwipsPerPixelY);

// The polygon's vertices in screen pixels of the frame container; empty for a picture of no size.
std::vector<QPoint> PolygonRegionPoints(const PlacementSession& session, double frameWidthTwips,
                                        double frameHeightTwips, int32_t iTwipsPerPixelX,
                                        int32_t iTwipsPerPixelY);

// LEFT and TOP of a turned frame in layout units; none when a scale is 0.
std::optional<QPoint> RotatedFrameOrigin(double frameLeft, double frameTop, double pictureLeft,
                                         double pictureTop, double fResz, double fZoom);

} // namespace placement
