#pragma once
// What the picture editor holds while it places one picture: the target, its printed size and
// proportion, the picture's size, the working resolution, the OK button's mode and the polygon
// cut. One object lives for the whole run (the window's members outlive its controls); each entry
// point sets everything its mode uses. The rules on it are pure and tested without a window.

#include <QString>

#include <cstdint>
#include <vector>

namespace placement {

// What OK does; the button's caption follows from it, never the other way round.
enum class OkMode {
    PlaceInFrame, // a picture frame, a fixed picture or a panorama ("cmdOK.Caption1a")
    SaveFile,     // a picture file of the browser edited and written back ("cmdOK.Caption1b")
    Background,   // the whole page or cover part: a new background ("cmdOK.Caption1c")
    Cut,          // cut the picture to the selection first ("cmdOK.Caption2")
};

struct PlacementSession {
    // The target.
    int16_t iTargetIndex = 0; // control index of the frame; 0 the page or cover part itself
    int16_t iPanoramaIndex1 = 0, iPanoramaIndex2 = 0;
    bool bPanoramaPicture = false;
    bool bEditFile = false; // a browser file is edited, no target
    QString sSourceFile;    // the picture file loaded; the placed picture's SOURCE
    bool bFixedTarget = false; // the target is a calendar cell: bFixedPic as it was at the hand-over
    // The page or cover part that was shown with the target when the editor opened; 0 when none was
    // (a placement without the editor, a panorama). The editor is not modal: the user may go elsewhere.
    int16_t iTargetPart = 0;
    bool bCoverTarget = false;
    // The target frame's element, every attribute, as it was then and as the main window's edits of
    // that frame (an undo that gave it another picture too) made it since: a frame deleted or added
    // before it meanwhile moves it to another slot, where the place finds it again by them.
    QString sTargetAttributes;

    // Printed size and proportion of the target; 0 ratio: free.
    float fFrameWidthCM = 0, fFrameHeightCM = 0;
    float fFrameRatio = 0;

    // The working picture.
    int32_t iPicWidth = 0, iPicHeight = 0; // 32-bit: panoramas and scans pass 32767
    float fPicRatio = 0;
    bool bRatioOK = false; // the picture has the target's proportion (within 0.01)
    bool bCropped = false; // cut to the selection by OK's cut step
    int16_t iLocalDPI = 0;
    bool bBatchFit = false;

    // The polygon cut, in pixels of the working picture.
    bool bPolygonCut = false;
    int32_t lPointCount = 0;
    std::vector<int32_t> arrPointsX, arrPointsY;

    // OK's mode with its caption and tool tip, and the information tip.
    OkMode okMode = OkMode::PlaceInFrame;
    QString sOKCaption, sOKToolTip;
    QString sInfoText;
};

} // namespace placement

namespace modGlobal {
// Set by the callers of the picture editor's entry points: the target is a fixed calendar picture;
// pictures are placed without showing the editor; fitting gives no too-small warning.
inline bool bFixedPic = false;
inline bool bBatchMode = false;
inline bool bQuietFit = false;
} // namespace modGlobal
