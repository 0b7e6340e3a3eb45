/*
 * Answers questions about the open album from domAlbum and domCover: what a frame's attribute
 * holds, whether a picture file is in use, and which named files the folder lacks. It also loads
 * and saves single documents, with a message when a save fails. The searches over the whole album
 * visit the album document first and the cover document only when bCoverDoc is set, so that flag
 * must fit the album before they run.
 */
#include "document/xml_access.h"

#include "app/edition.h"
#include "app/main_window_link.h"
#include "document/album_spec.h" // sCover, iPages, bCoverDoc: read only
#include "document/album_documents.h"
#include "document/album_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/files.h"

#include <cstring>

namespace modGlobal {

using namespace platform;

namespace {

// The position-th child element of a document's root; raises 91 when there is none.
pugi::xml_node RootChildAt(const XmlDocument& doc, int32_t position) {
    return Require(ChildAt(Require(doc.documentElement()), position));
}

// Only the attribute's value is lowered, so fileName must arrive in lower case; "A.jpg" would
// match nothing. A missing attribute does not match even an empty name.
bool Matches(const pugi::xml_node& node, const char* attribute, const QString& fileName) {
    const pugi::xml_attribute a = node.attribute(attribute);
    return a && LCase(QString::fromUtf8(a.value())) == fileName;
}

// A copy of a clip-art or fixed picture in the album folder: "_", digits, an extension.
bool IsAlbumCopy(const QString& file) {
    // "_12.jpg" passes: the last dot is at 3 and places 1 and 2 are digits. "_.jpg" fails because
    // its dot is at 1, and a name without a dot gives -1.
    const qsizetype dot = file.lastIndexOf(u'.');
    if (!file.startsWith(u'_') || dot < 2) return false;
    for (qsizetype i = 1; i < dot; ++i)
        if (!file[i].isDigit()) return false;
    return true;
}

// A file used by several frames is listed once, in its first spelling. Names with a separator or
// colon, and "." and "..", count as missing without a look at the disk, since they do not name a
// file directly in the folder. The folder must end with its separator, as the name is simply
// appended.
void AddMissing(QStringList& missing, const QString& file, const QString& folder) {
    if (file.isEmpty() || missing.contains(file, Qt::CaseInsensitive)) return;
    const bool inFolder = file != u"." && file != u".." && !file.contains(u'\\') && !file.contains(u'/') && !file.contains(u':');
    if (!inFolder || !FileExists(folder + file)) missing << file;
}

void AddMissingOf(QStringList& missing, const pugi::xml_node& part, const QString& folder) {
    const QString background = Attr(part, "BACKGROUND");
    // Other BACKGROUND values are passed over and so are not reported as missing.
    if (background.startsWith(u'0')) AddMissing(missing, background, folder);
    for (const pugi::xml_node& frame : part.children()) {
        // Text and comment nodes have an empty name in pugixml, so they match no kind and need no
        // type test.
        const char* kind = frame.name();
        const QString file = Attr(frame, "FILE");
        if (!std::strcmp(kind, xmlel::PICTURE) ||
            ((!std::strcmp(kind, xmlel::CLIPART) || !std::strcmp(kind, xmlel::FIXED_PICTURE)) && IsAlbumCopy(file)))
            AddMissing(missing, file, folder);
    }
}

} // namespace

QStringList MissingAlbumPictures(const pugi::xml_node& part, const QString& folder) {
    QStringList missing;
    if (part) AddMissingOf(missing, part, folder);
    return missing;
}

QStringList MissingAlbumPictures(const QString& folder) {
    QStringList missing;
    for (const XmlDocument* doc : {&domAlbum, &domCover}) {
        const pugi::xml_node root = doc->documentElement();
        // The cover document only where the product has one, as for the pictures in use.
        if (!root || (doc == &domCover && !bCoverDoc)) continue;
        // The album's root can have a BACKGROUND of its own, so it is checked like a part.
        if (doc == &domAlbum) AddMissingOf(missing, root, folder);
        for (const pugi::xml_node& part : root.children())
            if (part.type() == pugi::node_element) AddMissingOf(missing, part, folder);
    }
    return missing;
}

QString ShownPictures(const QString& folder, const QStringList& names) {
    QStringList shown;
    for (const QString& name : names) shown << ShownPath(folder + name);
    return shown.join(vbCrLf);
}

bool DOMLoad(XmlDocument& doc, const QString& path) {
    return LoadWithMessage(QStringLiteral("modGlobal:DOMLoad"), doc, [&] { return doc.Load(path); });
}

QString DOMSaveErrorMessage(const QString& path) { return QStringLiteral("Error saving DOM to '") + ShownPath(path) + QStringLiteral("'."); }

bool DOMSave(const XmlDocument& doc, const QString& path) {
    if (Step(QStringLiteral("modGlobal:DOMSave"), [&] { doc.Save(path); })) return true;
    Ignore([&] { MsgBox(DOMSaveErrorMessage(path), vbCritical, sBrandName); });
    return false;
}

QString GetXML(int32_t index, const QString& elementName, const QString& attributeName) {
    Guard g(QStringLiteral("frmVendaro:GetXML"));
    return g.Value(QString(), [&] {
        const int16_t n = PerPageMaximum(elementName);
        const ControlSlot at = SlotOfIndex(index, n); // 5 for a name without control array
        pugi::xml_node list;
        // The cover of an "SP" album lies in domAlbum behind the pages, at position iPages,
        // whatever position the index gives. Other covers and the pages take their part from the
        // index.
        if (ShownViewOfWindow() == View::CoverPart) {
            list = sCover == QLatin1String("SP") ? RootChildAt(domAlbum, iPages) : RootChildAt(domCover, at.position);
        } else {
            list = RootChildAt(domAlbum, at.position);
        }
        const QByteArray name = elementName.toUtf8();
        const pugi::xml_node frame = NthChildNamed(list, name.constData(), at.slot);
        // A slot without a frame gives an empty string, while a frame that lacks the attribute
        // raises an error.
        if (!frame) return QString();
        const pugi::xml_attribute a = frame.attribute(attributeName.toUtf8().constData());
        if (!a) Raise(errInvalidUseOfNull);
        return QString::fromUtf8(a.value());
    });
}

bool FigInDOM(const QString& fileName) {
    Guard g(QStringLiteral("modGlobal:FigInDOM"));
    bool found = false;
    // The returns below leave only this lambda, so the result travels out through found.
    g.Step([&] {
        const pugi::xml_node album = Require(domAlbum.documentElement());
        if (Matches(album, "BACKGROUND", fileName)) { found = true; return; }
        for (pugi::xml_node part = album.first_child(); part; part = part.next_sibling())
            if (part.type() == pugi::node_element && Matches(part, "BACKGROUND", fileName)) { found = true; return; }
        for (pugi::xml_node part = album.first_child(); part; part = part.next_sibling())
            for (pugi::xml_node frame = part.first_child(); frame; frame = frame.next_sibling()) {
                const char* kind = frame.name();
                if ((!std::strcmp(kind, xmlel::PICTURE) || !std::strcmp(kind, xmlel::FIXED_PICTURE) ||
                     !std::strcmp(kind, xmlel::CLIPART)) && Matches(frame, "FILE", fileName)) { found = true; return; }
            }
        // Without a cover document the search must end here, before Require asks for that
        // document's root.
        if (!bCoverDoc) return;
        const pugi::xml_node cover = Require(domCover.documentElement());
        // Only PAGE children are searched here, and FIXED_PICTURE is not compared, as it is not
        // among the cover kinds.
        for (pugi::xml_node part = cover.child(xmlel::PAGE); part; part = part.next_sibling(xmlel::PAGE)) {
            if (Matches(part, "BACKGROUND", fileName)) { found = true; return; }
            for (pugi::xml_node frame = part.first_child(); frame; frame = frame.next_sibling()) {
                const char* kind = frame.name();
                if ((!std::strcmp(kind, xmlel::PICTURE) || !std::strcmp(kind, xmlel::CLIPART)) &&
                    Matches(frame, "FILE", fileName)) { found = true; return; }
            }
        }
    });
    return found;
}

} // namespace modGlobal
