#include "layouts/frame_slots.h"

#include "app/startup_state.h"
#include "document/album_spec.h"
#include "document/album_documents.h"
#include "platform/errors.h"

namespace modGlobal {

FrameMaxima FrameMaximaFor(const AlbumSpec& album) {
    FrameMaxima m;
    m.pictures = 32;
    for (const char* large : {"A3", "B3", "POSTER", "PLACE", "CV", "DB", "PX", "PT"})
        if (album.sFormat.contains(QLatin1String(large))) m.pictures = 64;
    if (album.bCalendarTitlePage) m.pictures = 45;
    m.texts = album.bMonthVersos ? int16_t(93) : m.pictures;
    return m;
}

void SetFrameMaxima() {
    const FrameMaxima m = FrameMaximaFor(currentAlbumSpec);
    iMaxPic = m.pictures;
    iMaxTxt = m.texts;
}

void SetLayoutScale(int thumbnailWidthPixels) {
    platform::Step(QStringLiteral("modGlobal:CreateStyleThumbs"), [&] {
        if (lPageWidth == 0) return;
        fScale = float(double(thumbnailWidthPixels) * iTwipsPerPixelX / double(lPageWidth));
    });
}

} // namespace modGlobal
