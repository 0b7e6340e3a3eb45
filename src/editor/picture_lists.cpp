/*
 * Copies picture entries from a page's or cover part's XML element into flat lists, one block of
 * iMaxPic slots per part. The entry points find the block's start, and a shared routine fills it
 * and blanks the rest.
 */
#include "editor/picture_lists.h"

#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/pages.h"
#include "editor/vendaro_extra.h"
#include "platform/strings.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace {

// Writes the slots first + 1 .. first + iMaxPic of list from the part's PICTURE children.
void Fill(QStringList& list, const pugi::xml_node& part, int first, bool bGrow, bool cover) {
    if (!part || iMaxPic < 1 || first < 0) return;
    const auto put = [&](int slot, const QString& value) {
        if (slot >= list.size()) {
            // Without bGrow, slots past the end are dropped and the list keeps its size.
            if (!bGrow) return;
            while (list.size() <= slot) list.append(QString());
        }
        list[slot] = value;
    };
    int k = 0;
    for (pugi::xml_node picture : part.children(xmlel::PICTURE)) {
        if (++k > iMaxPic) break;
        const QString file = platform::Attr(picture, "FILE"), source = platform::Attr(picture, "SOURCE");
        // With only FILE set, a cover slot holds "a.jpg|" but a page slot stays empty.
        const bool set = cover ? !(file.isEmpty() && source.isEmpty()) : !file.isEmpty() && !source.isEmpty();
        put(first + k, set ? file + u'|' + source : QString());
    }
    // After two pictures, blanking starts at first + 3; after the break, k is iMaxPic + 1 and
    // nothing is blanked.
    for (int slot = first + k + 1; slot <= first + iMaxPic; ++slot) put(slot, QString());
}

} // namespace

namespace modVendaroExtra {

void FillArrPic(const pugi::xml_node& page, bool bGrow) {
    const int nr = modVendaroExtra::NrOf(page);
    if (nr < 1) return;
    Fill(arrPic, page, (nr - 1) * iMaxPic, bGrow, false);
}

void FillarrPicCvr(const pugi::xml_node& part, bool bGrow) {
    if (!part) return;
    // A number below 1 makes the start negative, which Fill rejects.
    const int p = sCover == QStringLiteral("SP") ? 0 : modVendaroExtra::NrOf(part) - 1;
    Fill(arrPicCvr, part, p * iMaxPic, bGrow, true);
}

} // namespace modVendaroExtra
