#include "library/album_join.h"

#include "app/edition.h"
#include "app/settings_state.h"
#include "app/small_routines.h"
#include "app/ui_texts.h"
#include "catalogue/album_folder.h"
#include "document/xml_access.h"
#include "library/frm_wizard.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <memory>
#include <vector>

using namespace modGlobal;

namespace albumjoin {

namespace {

QString WizardText(const char* key) { return GetFromINI(QStringLiteral("frmWizard"), QString::fromLatin1(key)); }

// The sheet limits, in the order they are tried.
struct LimitRow {
    bool (*applies)(const QString& tail, const QString& lastCover);
    SheetLimit limit;
};
const LimitRow kLimits[] = {
    {[](const QString& t, const QString&) { return t.contains(u"PRO") && t.contains(u"A4"); }, {80, " 80."}},
    {[](const QString& t, const QString&) { return t.contains(u"PRO"); }, {150, " 150."}},
    {[](const QString& t, const QString& c) {
         return t.contains(u"LUX") || t.contains(u"A3") || (c != u"P" && t.contains(u"A4"));
     }, {50, " 50."}},
    {[](const QString&, const QString&) { return true; }, {40, " 40."}},
};

bool IsPhotoCover(const QString& cover) { return cover == u"WP" || cover == u"BP"; }

} // namespace

ProductCode SplitCode(const QString& pageType) {
    const int digits = IsDigit(pageType.left(1)) && IsDigit(pageType.mid(1, 1)) && IsDigit(pageType.mid(2, 1)) ? 3 : 2;
    ProductCode c;
    c.sheets = pageType.left(digits).toInt();
    c.tail = pageType.mid(digits);
    return c;
}

SheetLimit LimitFor(const QString& tail, const QString& lastCover) {
    for (const LimitRow& r : kLimits)
        if (r.applies(tail, lastCover)) return r.limit;
    return kLimits[std::size(kLimits) - 1].limit;
}

QString JoinedName(const QStringList& names) { return names.join(QStringLiteral(" + ")).left(95); }

bool IsAlbumFolderName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':');
}

namespace {

// One run of the join: the new folder, its counters and what was copied.
struct Join {
    QString target; // the new album folder, with "\"
    int backgrounds = 0;
    int pictures = 0;
    int copied = 0;
    QStringList made{}; // the files copied, removed again when the join fails

    // Copies an album-folder file under a new name; empty when it could not be copied (the element
    // then names no file, rather than one the new folder lacks).
    QString copy(platform::Guard& g, const QString& fromFolder, const QString& file, const QString& newName) {
        if (!IsAlbumFolderName(file)) return {};
        if (!g.Step([&] { platform::FileCopy(fromFolder + file, target + newName); })) return {};
        ++copied;
        made << target + newName;
        return newName;
    }
    void background(platform::Guard& g, pugi::xml_node e, const QString& fromFolder) {
        const QString file = platform::Attr(e, "BACKGROUND");
        if (file.isEmpty() || !file.startsWith(u'0') || !IsAlbumFolderName(file)) return;
        ++backgrounds;
        platform::SetAttr(e, "BACKGROUND", copy(g, fromFolder, file, u'0' + QString::number(backgrounds) + QStringLiteral(".jpg")));
    }
    // Pictures, fixed pictures and clip-art copies of the album folder, each under the next number.
    void frames(platform::Guard& g, pugi::xml_node page, const QString& fromFolder) {
        for (pugi::xml_node frame = page.first_child(); frame; frame = frame.next_sibling()) {
            const char* kind = frame.name();
            const bool picture = !std::strcmp(kind, "PICTURE");
            if (!picture && std::strcmp(kind, "FIXED_PICTURE") && std::strcmp(kind, "CLIPART")) continue;
            const QString file = platform::Attr(frame, "FILE");
            if (file.isEmpty()) continue;
            // Clip-art and fixed pictures of the library name their sub-folder: they stay as they are.
            if (!picture && (!IsAlbumFolderName(file) || !platform::FileExists(fromFolder + file))) continue;
            ++pictures;
            const QString ext = picture ? QStringLiteral(".jpg") : file.mid(file.lastIndexOf(u'.')).toLower();
            platform::SetAttr(frame, "FILE", copy(g, fromFolder, file, u'_' + QString::number(pictures) + ext));
        }
    }
    void page(platform::Guard& g, pugi::xml_node page, const QString& fromFolder) {
        background(g, page, fromFolder);
        frames(g, page, fromFolder);
    }
};

QString DocumentOf(const QString& name) { return sAlbumsRoot + name + u'\\' + name + QStringLiteral(".aml"); }

bool IsSpreadAlbum(const pugi::xml_node root) {
    return platform::Attr(root, "COVER") == u"SP" || root.child("COVER");
}

bool IsPhotoBook(const pugi::xml_node root) {
    if (QString::fromUtf8(root.name()) != u"ALBUM") return false;
    const QString type = platform::Attr(root, "PAGETYPE");
    const bool book = type.contains(u"A3") || type.contains(u"A4") || type.contains(u"A5") || type.contains(u"LUX");
    return book && type != u"KALA3P";
}

// What every album must pass, in the order the reasons are told.
struct JoinCheck {
    bool (*passes)(pugi::xml_node root, const QString& baseTail);
    const char* message; // [frmWizard]
};
const JoinCheck kChecks[] = {
    {[](pugi::xml_node r, const QString&) { return IsPhotoBook(r); }, "CheckType"},
    {[](pugi::xml_node r, const QString& tail) { return SplitCode(platform::Attr(r, "PAGETYPE")).tail == tail; }, "CheckComp"},
    // A photo cover lives in a cover document of its own, which the join cannot merge.
    {[](pugi::xml_node r, const QString&) { return !IsPhotoCover(platform::Attr(r, "COVER")); }, "CheckPhotoCover"},
    // A spread cover is a COVER element among the pages: joined, its pages would interleave.
    {[](pugi::xml_node r, const QString&) { return !IsSpreadAlbum(r); }, "CheckSpread"},
};

} // namespace

void mnuJoinAlbums_Click(frmWizard& w) {
    platform::Guard g(QStringLiteral("frmWizard:mnuJoinAlbums_Click"));
    g.Step([&] { w.Busy(); });
    const auto end = [&] { g.Step([&] { w.NotBusy(); }); };
    const auto refuse = [&](const QString& message) {
        g.Step([&] { platform::MsgBox(message, platform::vbExclamation, sBrandName); });
        end();
    };

    QStringList names;
    g.Step([&] {
        platform::ListItemCollection& rows = w.LV1->ListItems();
        for (int i = 1; i <= rows.Count(); ++i)
            if (rows(i).Selected()) names << rows(i).Text();
    });
    if (names.size() < 2) return end();
    if (sAlbumsRoot.isEmpty() || !platform::FolderExists(sAlbumsRoot)) return end();

    // Every document once, in list order; the checks read these. A missing or unreadable one has
    // been named by the loader.
    std::vector<std::unique_ptr<platform::XmlDocument>> docs;
    for (const QString& name : names) {
        auto doc = std::make_unique<platform::XmlDocument>();
        if (!g.Value(false, [&] { return DOMLoad(*doc, DocumentOf(name)); })) return end();
        docs.push_back(std::move(doc));
    }
    const ProductCode base = SplitCode(platform::Attr(docs[0]->documentElement(), "PAGETYPE"));
    // Each check over every album before the next, so that the reason told does not depend on the
    // order of the list.
    for (const JoinCheck& check : kChecks)
        for (const auto& doc : docs)
            if (!check.passes(doc->documentElement(), base.tail)) return refuse(WizardText(check.message));
    int total = 0;
    for (const auto& doc : docs) total += SplitCode(platform::Attr(doc->documentElement(), "PAGETYPE")).sheets;
    const SheetLimit limit = LimitFor(base.tail, platform::Attr(docs.back()->documentElement(), "COVER"));
    if (total % 5 != 0 || total > limit.maximum) return refuse(WizardText("CheckPages") + QString::fromLatin1(limit.suffix));

    const QString name = JoinedName(names);
    const QString folder = sAlbumsRoot + name;
    const bool existed = platform::FolderExists(folder);
    if (!g.Value(false, [&] { return CreateAlbumFolder(name); })) return end();

    Join join{folder + u'\\'};
    platform::XmlDocument& joined = *docs[0];
    pugi::xml_node root = joined.documentElement();
    join.background(g, root, sAlbumsRoot + names[0] + u'\\');
    int pages = 0;
    for (pugi::xml_node page = root.first_child(); page; page = page.next_sibling()) {
        if (page.type() != pugi::node_element) continue;
        ++pages;
        join.page(g, page, sAlbumsRoot + names[0] + u'\\');
    }
    for (size_t i = 1; i < docs.size(); ++i) {
        const QString from = sAlbumsRoot + names[int(i)] + u'\\';
        for (pugi::xml_node page = docs[i]->documentElement().first_child(); page; page = page.next_sibling()) {
            if (page.type() != pugi::node_element) continue;
            ++pages;
            platform::SetAttr(page, "NR", QString::number(pages));
            join.page(g, page, from);
            root.append_copy(page);
        }
    }
    platform::SetAttr(root, "ORDER", QString());
    platform::SetAttr(root, "PICCOUNT", QString::number(join.copied));
    platform::SetAttr(root, "PAGETYPE", QString::number(total) + base.tail);

    if (g.Value(false, [&] { return DOMSave(joined, folder + u'\\' + name + QStringLiteral(".aml")); })) {
        g.Step([&] { w.RefreshList(); });
    } else {
        // Nothing half made stays behind to be taken for an album later: the folder when the join
        // made it, else the files it put there.
        if (!existed) QDir(platform::NativePath(folder)).removeRecursively();
        else for (const QString& f : join.made) QFile::remove(platform::NativePath(f));
    }
    end();
}

} // namespace albumjoin
