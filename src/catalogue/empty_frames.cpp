/*
 * Scales lengths by a side's ratio of units to millimetres, and blanks the attributes of a new
 * picture frame.
 */
#include "catalogue/empty_frames.h"

#include "document/album_documents.h"
#include "platform/errors.h"
#include "platform/xml.h"

namespace modGlobal::newalbum {

double MmToUnits(double x, int32_t size, int16_t sizeMM) {
    // The division below is in double, so a zero side would yield infinity or NaN instead of an
    // error.
    if (sizeMM == 0) platform::Raise(platform::errDivisionByZero);
    return x / sizeMM * size;
}

void AppendEmptyPictureAttributes(pugi::xml_node picture, const char* location) {
    platform::Step(QString::fromLatin1(location), [&] {
        for (const char* name : PictureAttributeNames({PictureGroup::Source, PictureGroup::Border, PictureGroup::Turn}))
            platform::SetAttr(picture, name, QString());
    });
}

} // namespace modGlobal::newalbum
