/*
 * Rewrites one part's block of slots in the shared picture lists from its PICTURE children. Both
 * entry points turn the part's number into a slot range and leave the writing to one helper.
 */
#include "canvas/picture_lists.h"

#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/pages.h"
#include "canvas/vendaro_extra.h"
#include "platform/strings.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace {

// Writes the slots of the part's range in list from the part's PICTURE children.
void Fill(QStringList& list, const pugi::xml_node& part, const SlotRange& range, bool bGrow) {
    if (!part || iMaxPic < 1 || range.first < 1) return;
    const auto put = [&](int slot, const QString& value) {
        if (slot >= list.size()) {
            if (!bGrow) return;
            while (list.size() <= slot) list.append(QString());
        }
        list[slot] = value;
    };
    int slot = range.first;
    for (pugi::xml_node picture : part.children(xmlel::PICTURE)) {
        // A PICTURE beyond the range would overwrite the first slot of the next part.
        if (slot > range.last) break;
        const QString file = platform::Attr(picture, "FILE"), source = platform::Attr(picture, "SOURCE");
        put(slot++, !file.isEmpty() && !source.isEmpty() ? file + u'|' + source : QString());
    }
    // Slots left without an element are emptied, so a removed picture leaves no old entry behind.
    for (; slot <= range.last; ++slot) put(slot, QString());
}

} // namespace

namespace modVendaroExtra {

void FillArrPic(const pugi::xml_node& page, bool bGrow) {
    const int nr = modGlobal::NrOf(page);
    if (nr < 1) return;
    Fill(arrPic, page, SlotRangeOf(nr, iMaxPic), bGrow);
}

void FillarrPicCvr(const pugi::xml_node& part, bool bGrow) {
    if (!part) return;
    // A spread cover is part 1 whatever number its element carries.
    const int nr = sCover == QStringLiteral("SP") ? 1 : modGlobal::NrOf(part);
    Fill(arrPicCvr, part, SlotRangeOf(nr, iMaxPic), bGrow);
}

} // namespace modVendaroExtra
