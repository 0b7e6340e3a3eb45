#include "catalogue/frame_fit.h"

#include "app/edition.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/frame_sizes.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/xml.h"

#include <pugixml.hpp>

#include <cstring>

namespace modGlobal {

namespace {

framesizes::Extent PartExtent(int part) {
    const std::optional<CoverPartSize> size = CoverPartSizeOf(currentAlbumSpec, part);
    return size ? framesizes::Extent{size->width, size->height} : framesizes::Extent{};
}

} // namespace

bool FitOpenedFrames() {
    constexpr framesizes::Overflow kPutRight = framesizes::Overflow::PutRight;
    int fitted = 0;
    const pugi::xml_node album = domAlbum.documentElement();
    for (pugi::xml_node child = album.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), xmlel::PAGE) == 0)
            fitted += framesizes::FitFramesOf(child, {lPageWidth, lPageHeight}, kPutRight);
        else if (std::strcmp(child.name(), xmlel::COVER) == 0) // a spread cover, shown as part 1
            fitted += framesizes::FitFramesOf(child, PartExtent(1), kPutRight);
    }
    if (bCoverDoc)
        for (pugi::xml_node part = domCover.documentElement().first_child(); part; part = part.next_sibling())
            if (part.type() == pugi::node_element) fitted += framesizes::FitFramesOf(part, PartExtent(NrOf(part)), kPutRight);
    if (fitted == 0) return false;
    // The file's fault, not the program's: the user is told once, in words, and no error report
    // follows. They have to look at the fitted frames before ordering.
    platform::MsgBox(GetFromINI(QStringLiteral("modGlobal"), QStringLiteral("sFramesFitted")).replace(QStringLiteral("%1"), QString::number(fitted)),
                     platform::vbExclamation, sBrandName);
    return true;
}

} // namespace modGlobal
