#pragma once

#include <QString>

#include <pugixml.hpp>

namespace modGlobal {

// The look of a PICTURE or TEXT frame as its element states it, read once so that the builders and
// commands ask the document rather than a control: the border width as written ("0.0" is none;
// the width's first digit counts, "0.5" half a millimetre), the shape (a polygon wins over an
// ellipse), the rounding, the drop shadow and the fade. Missing or unreadable attributes read as
// off: ELLIPSE, ROUNDRECT and SHADOW only on "1", a polygon only with a numeric count above 0, a
// fade only when TRANSPARENCY is neither empty nor "0". The count is read where it is asked, so a
// count too large for an integer raises there (6), as the controls' path did.
struct FrameFacts {
    QString borderWidth;
    QString borderColour; // BORDERCOLOR as written
    bool ellipse = false;
    QString polygon; // POLYGON as written
    QString points;  // POINTS as written
    bool roundRect = false;
    bool shadow = false;
    QString fade; // TRANSPARENCY as written

    bool Bordered() const { return borderWidth != QStringLiteral("0.0"); }
    int PolygonCount() const;
    bool Polygon() const { return PolygonCount() > 0; }
    bool Faded() const { return !fade.isEmpty() && fade != QStringLiteral("0"); }
    // The clip shape of a frame showing a picture: "P<count>;<points>", "E" or none.
    QString ClipCode() const;
};
FrameFacts FrameFactsOf(const pugi::xml_node& frame);
// The facts a build of the frame reads: its element with the draw defaults filled in first, as the
// build fills them, on a copy, so the document is not written. An element not built since it was
// written (a panorama half's empty BORDERWIDTH) reads as its frame's controls were laid.
FrameFacts FrameFactsAsBuilt(const pugi::xml_node& frame);

} // namespace modGlobal
