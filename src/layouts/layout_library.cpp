#include "layouts/layout_library.h"

#include "app/folders.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml.h"

#include <QString>
#include <vector>

namespace modGlobal {

using namespace platform;

namespace {

const QString kGetStylesLocation = QStringLiteral("modGlobal:GetStyles");

QString DataFolder() {
    if (!sDataFolder.isEmpty()) return sDataFolder;
    const QString app = AppPath();
    return app.endsWith(u'\\') || app.endsWith(u'/') ? app : app + u'\\';
}

// The layout type an entry serves; two older type names are read as their current ones.
QString EntryType(const pugi::xml_node& entry) {
    const QString type = Attr(entry, "TYPE");
    if (type == u"A4") return QStringLiteral("A4B");
    if (type == u"A5H") return QStringLiteral("A5W");
    return type;
}

// Entries of a library file that belong to the open product: by THEME in a theme's file, by TYPE in
// the data folder's files. An entry without that attribute belongs to every product. A file that is
// missing or cannot be read gives none.
std::vector<pugi::xml_node> Entries(const XmlDocument& file, bool theme) {
    std::vector<pugi::xml_node> entries;
    for (const pugi::xml_node& e : file.documentElement().children()) {
        if (e.type() != pugi::node_element) continue;
        const bool ours = theme ? (!HasAttr(e, "THEME") || Attr(e, "THEME") == sTheme)
                                : (!HasAttr(e, "TYPE") || EntryType(e) == sStyleType);
        if (ours) entries.push_back(e);
    }
    return entries;
}

// Two layouts are the same when they and their frames have the same names and the same attributes in
// the same order; deeper levels and texts do not count.
bool SameAttributes(const pugi::xml_node& a, const pugi::xml_node& b) {
    auto i = a.attributes_begin(), j = b.attributes_begin();
    for (; i != a.attributes_end() && j != b.attributes_end(); ++i, ++j)
        if (std::string_view(i->name()) != j->name() || std::string_view(i->value()) != j->value()) return false;
    return i == a.attributes_end() && j == b.attributes_end();
}

bool SameLayout(const pugi::xml_node& a, const pugi::xml_node& b) {
    if (std::string_view(a.name()) != b.name() || !SameAttributes(a, b)) return false;
    auto i = a.begin(), j = b.begin();
    for (; i != a.end() && j != b.end(); ++i, ++j)
        if (std::string_view(i->name()) != j->name() || !SameAttributes(*i, *j)) return false;
    return i == a.end() && j == b.end();
}

} // namespace

void GetStyles() {
    Guard g(kGetStylesLocation);
    pugi::xml_node root;
    g.Step([&] { root = domStyles.ResetWithRoot("STYLES"); });

    if (bTheme) {
        // The theme folder is the part of the theme before its first "_".
        XmlDocument file;
        g.Step([&] {
            const QString folder = sTheme.section(u'_', 0, 0);
            const QString path = ConfinedPath(ProgramFile(QStringLiteral("Foregrounds")),
                                              folder + QStringLiteral("\\Layouts.xml"));
            if (!folder.isEmpty() && !path.isEmpty() && FileExists(path)) file.Load(path);
        });
        for (const pugi::xml_node& e : Entries(file, true)) g.Step([&] { Require(root).append_copy(e); });
    } else {
        // The user's library first; the installed one adds the layouts the user's does not hold yet
        // (it starts as a copy of the installed one).
        XmlDocument own, installed;
        g.Step([&] {
            const QString path = DataFolder() + QStringLiteral("Styles2.xml");
            if (FileExists(path)) own.Load(path);
        });
        g.Step([&] {
            const QString path = DataFolder() + QStringLiteral("Styles.xml");
            if (FileExists(path)) installed.Load(path);
        });
        const std::vector<pugi::xml_node> ownEntries = Entries(own, false);
        for (const pugi::xml_node& e : ownEntries) g.Step([&] { Require(root).append_copy(e); });
        for (const pugi::xml_node& e : Entries(installed, false)) {
            bool held = false;
            for (const pugi::xml_node& o : ownEntries) held = held || SameLayout(e, o);
            if (!held) g.Step([&] { Require(root).append_copy(e); });
        }
    }

    g.Step([&] {
        int count = 0;
        for (const pugi::xml_node& e : root.children())
            if (e.type() == pugi::node_element) ++count;
        // The calendars' library also holds their calendar template, which no page takes as a layout.
        if (!bTheme && (sPageType == u"KALBUR" || sPageType == u"KALP" || sPageType == u"KALA3P")) --count;
        iStyleCount = static_cast<int16_t>(count);
    });
}

void SetStyleOnPage(const pugi::xml_node& style, int16_t page, bool newAlbum) {
    // The editor does not build page views from the document yet, so a page of a new album and one of an
    // open album change alike.
    (void)newAlbum;
    Guard g(QStringLiteral("modGlobal:SetStyleOnPage"));
    // Without a layout the page keeps what it has.
    if (!g.Step([&] { Require(style); })) return;
    pugi::xml_node pageNode;
    if (!g.Step([&] {
            pageNode = Require(domAlbum.documentElement());
            pugi::xml_node n = pageNode.first_child();
            for (int i = 1; i < page && n; ++i) n = n.next_sibling();
            if (page < 1) n = {};
            pageNode = Require(n);
        }))
        return;
    // The page's frames go; the page keeps its own attributes.
    g.Step([&] {
        while (pugi::xml_node child = pageNode.find_child([](const pugi::xml_node& n) {
                   return n.type() == pugi::node_element;
               }))
            pageNode.remove_child(child);
    });
    // The layout's frames come as new, empty frames: attributes only.
    for (const pugi::xml_node& frame : style.children()) {
        const std::string_view kind = frame.name();
        if (kind != "PICTURE" && kind != "TEXT") continue;
        g.Step([&] {
            pugi::xml_node copy = pageNode.append_child(frame.name());
            for (const pugi::xml_attribute& a : frame.attributes()) copy.append_copy(a);
        });
    }
}

} // namespace modGlobal
