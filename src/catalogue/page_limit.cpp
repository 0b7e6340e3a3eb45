/*
 * Counts the page elements directly under the root of domAlbum and, above the bound, names the
 * file in an error box and returns false.
 */
#include "catalogue/page_limit.h"

#include "app/edition.h"
#include "app/ui_texts.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace modGlobal {

// The path only serves the message; the count comes from whatever domAlbum holds at the time.
bool PagesWithinProduct(const QString& path) {
    int pages = 0;
    for (pugi::xml_node page = domAlbum.documentElement().child(xmlel::PAGE); page; page = page.next_sibling(xmlel::PAGE)) ++pages;
    // The bound is inclusive: 300 pages pass, 301 do not. A root without pages counts 0 and passes
    // too.
    if (pages <= kMostPagesOfAnyProduct) return true;
    const auto text = [](const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key)); };
    platform::MsgBox(text("TooManyPages1") + platform::vbCrLf + platform::ShownPath(path) + platform::vbCrLf + platform::vbCrLf +
                         text("TooManyPages2").replace(QStringLiteral("%1"), QString::number(pages)).replace(QStringLiteral("%2"), QString::number(kMostPagesOfAnyProduct)) +
                         platform::vbCrLf + platform::vbCrLf + text("TooManyPages3"),
                     platform::vbCritical, sBrandName);
    return false;
}

} // namespace modGlobal
