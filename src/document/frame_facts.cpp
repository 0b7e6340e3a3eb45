/*
 * Reads a frame element's attributes into a plain FrameFacts value, either directly or from a
 * temporary copy that has had the draw defaults written into it.
 */
#include "document/frame_facts.h"

#include "document/album_documents.h"

#include "platform/strings.h"
#include "platform/xml.h"

namespace modGlobal {

FrameFacts FrameFactsOf(const pugi::xml_node& frame) {
    FrameFacts f;
    f.borderWidth = platform::Attr(frame, "BORDERWIDTH");
    f.borderColour = platform::Attr(frame, "BORDERCOLOR");
    f.ellipse = platform::Attr(frame, "ELLIPSE") == QStringLiteral("1");
    f.polygon = platform::Attr(frame, "POLYGON");
    f.points = platform::Attr(frame, "POINTS");
    f.roundRect = platform::Attr(frame, "ROUNDRECT") == QStringLiteral("1");
    f.shadow = platform::Attr(frame, "SHADOW") == QStringLiteral("1");
    f.fade = platform::Attr(frame, "TRANSPARENCY");
    return f;
}

FrameFacts FrameFactsAsBuilt(const pugi::xml_node& frame) {
    // A null frame has no element to copy, so it goes straight to the plain reading.
    if (!frame) return FrameFactsOf(frame);
    pugi::xml_document copy;
    const pugi::xml_node built = copy.append_copy(frame);
    WriteDrawDefaults(built, {}, {});
    return FrameFactsOf(built);
}

int FrameFacts::PolygonCount() const { return platform::IsNumeric(polygon) ? platform::CInt(polygon) : 0; }

QString FrameFacts::ClipCode() const {
    // A polygon count of 4 gives "P4;" followed by the points as written; text that is no number,
    // zero or a negative count falls through to the ellipse.
    if (const int count = PolygonCount(); count > 0) return QStringLiteral("P%1;").arg(count) + points;
    return ellipse ? QStringLiteral("E") : QString();
}

} // namespace modGlobal
