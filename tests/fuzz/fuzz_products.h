#pragma once
// The product the layout targets read their layouts for: an album of two pages with a plain cover.

#include "catalogue/album_spec.h"
#include "document/album_state.h"

#include <QString>

namespace fuzzsupport {

inline void UseProduct(const QString& pageType) {
    modGlobal::AlbumSpec choices;
    choices.sPageType = pageType;
    choices.sCover = QStringLiteral("W");
    modGlobal::currentAlbumSpec = modGlobal::DeriveAlbumSpec(choices).album;
    modGlobal::iPages = 2;
}

} // namespace fuzzsupport
