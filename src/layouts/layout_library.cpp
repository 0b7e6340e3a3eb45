#include "layouts/layout_library.h"

#include "app/folders.h"
#include "document/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/frame_sizes.h"
#include "document/xml_access.h"
#include "app/ui_texts.h"
#include "platform/errors.h"
#include "platform/safe_file.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace modGlobal {

using namespace platform;

namespace {

const QString kGetStylesLocation = QStringLiteral("modGlobal:GetStyles");

QString StylesFile() { return sStylesFile.isEmpty() ? DataFolder() + QStringLiteral("Styles.xml") : sStylesFile; }
QString Styles2File() { return sStyles2File.isEmpty() ? DataFolder() + QStringLiteral("Styles2.xml") : sStyles2File; }

std::vector<pugi::xml_node> Elements(const pugi::xml_node& parent) {
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node e : parent.children())
        if (e.type() == pugi::node_element) children.push_back(e);
    return children;
}

// Two older type names are read as their current ones.
void ConvertLegacyType(pugi::xml_node entry) {
    if (Attr(entry, "TYPE") == u"A4") SetAttr(entry, "TYPE", QStringLiteral("A4B"));
    if (Attr(entry, "TYPE") == u"A5H") SetAttr(entry, "TYPE", QStringLiteral("A5W"));
}

// Keeps the entries of the open product's layout type (and those without a type), converted.
void KeepOwnType(Guard& g, const XmlDocument& doc) {
    for (pugi::xml_node e : Elements(doc.documentElement())) {
        g.Step([&] { ConvertLegacyType(e); });
        g.Step([&] {
            if (HasAttr(e, "TYPE") && Attr(e, "TYPE") != sStyleType) e.parent().remove_child(e);
        });
    }
}

// The source of each node of domStyles, while GetStyles collects them.
using SourceMap = std::map<pugi::xml_node, StyleSource>;

void RecordPositions(SourceMap& sources, const pugi::xml_node& root, StyleFile file) {
    int position = 0;
    for (pugi::xml_node e : Elements(root)) sources[e] = {file, position++};
}

// arrStyleSource from the entries that domStyles holds now; an entry of no known source is none's.
void FillStyleSources(const SourceMap& sources) {
    arrStyleSource.clear();
    for (pugi::xml_node e : Elements(domStyles.documentElement())) {
        const auto it = sources.find(e);
        arrStyleSource.push_back(it == sources.end() ? StyleSource{} : it->second);
    }
}

void ScaleAttribute(pugi::xml_node frame, const char* name) {
    const QString text = Attr(frame, name);
    const double scaled = platform::RoundHalfEven(double(CLng(text)) * ThemeLayoutScale(sPageType)); // halves to even
    SetAttr(frame, name, QString::number(static_cast<long long>(scaled)));
}

QString ThemeLayoutsFile() {
    const QString folder = sTheme.section(u'_', 0, 0);
    if (folder.isEmpty()) return {};
    return ConfinedPath(ProgramFile(QStringLiteral("Foregrounds")), folder + QStringLiteral("\\Layouts.xml"));
}

void LoadThemeLayouts(Guard& g, SourceMap& sources) {
    const QString folder = sTheme.section(u'_', 0, 0);
    const QString path = ThemeLayoutsFile();
    bool loaded = false;
    g.Step([&] { loaded = !folder.isEmpty() && !path.isEmpty() && DOMLoad(domStyles, path); });
    if (!loaded) {
        g.Step([&] { domStyles.Clear(); });
        iStyleCount = 0;
        return;
    }
    g.Step([&] { RecordPositions(sources, domStyles.documentElement(), StyleFile::Theme); });
    for (pugi::xml_node e : Elements(domStyles.documentElement()))
        g.Step([&] {
            if (HasAttr(e, "THEME") && Attr(e, "THEME") != sTheme) e.parent().remove_child(e);
        });
    g.Step([&] { iStyleCount = static_cast<int16_t>(Elements(domStyles.documentElement()).size()); });
    if (ThemeLayoutScale(sPageType) == 1) return;
    for (pugi::xml_node e : Elements(domStyles.documentElement()))
        for (pugi::xml_node frame : Elements(e)) {
            for (const char* name : {"LEFT", "TOP", "WIDTH", "HEIGHT"}) g.Step([&] { ScaleAttribute(frame, name); });
            const QString rotation = Attr(frame, "ROTATION");
            if (!HasAttr(frame, "ROTATION") || rotation.isEmpty() || rotation == u"0") continue;
            for (const char* name : {"WIDTH2", "HEIGHT2", "TRANSLATION_X", "TRANSLATION_Y"})
                g.Step([&] { ScaleAttribute(frame, name); });
        }
}

void CountLibraryLayouts(Guard& g) {
    g.Step([&] {
        int count = int(Elements(domStyles.documentElement()).size());
        // The calendars' library also holds their calendar template, which no page takes as a layout.
        if (bCalendarTemplates) --count;
        iStyleCount = static_cast<int16_t>(count);
    });
}

// domStyles from the entries of this type in one library file; false (none) when it does not load.
bool LoadLayoutsOf(Guard& g, SourceMap& sources, const QString& file, StyleFile which) {
    if (!g.Value(false, [&] { return DOMLoad(domStyles, file); })) {
        g.Step([] { domStyles.Clear(); });
        iStyleCount = 0;
        return false;
    }
    g.Step([&] { RecordPositions(sources, domStyles.documentElement(), which); });
    KeepOwnType(g, domStyles);
    return true;
}

void LoadLibraryLayouts(Guard& g, SourceMap& sources) {
    // The user's file refused (told at start-up): the installed layouts of this type, nothing written.
    if (g.Value(false, [] { return UserLayoutsFileRefused(); })) {
        if (LoadLayoutsOf(g, sources, StylesFile(), StyleFile::Installed)) CountLibraryLayouts(g);
        return;
    }
    // The user's library of this type.
    if (!LoadLayoutsOf(g, sources, Styles2File(), StyleFile::User)) return;

    // The installed layouts of this type that the user's library does not hold yet join it.
    XmlDocument installed;
    if (g.Value(false, [&] { return DOMLoad(installed, StylesFile()); })) {
        SourceMap installedAt;
        g.Step([&] { RecordPositions(installedAt, installed.documentElement(), StyleFile::Installed); });
        KeepOwnType(g, installed);
        XmlDocument added;
        pugi::xml_node addedRoot;
        g.Step([&] { addedRoot = added.ResetWithRoot("STYLES"); });
        const std::vector<pugi::xml_node> own = Elements(domStyles.documentElement());
        std::vector<StyleSource> addedFrom;
        for (pugi::xml_node e : Elements(installed.documentElement()))
            g.Step([&] {
                const bool held = std::any_of(own.begin(), own.end(), [&](const pugi::xml_node& o) { return CompareElements(e, o); });
                if (held) return;
                addedRoot.append_copy(e);
                const auto it = installedAt.find(e);
                addedFrom.push_back(it == installedAt.end() ? StyleSource{} : it->second);
            });
        std::vector<pugi::xml_node> addedEntries;
        size_t k = 0;
        for (pugi::xml_node e : Elements(addedRoot)) {
            g.Step([&] {
                pugi::xml_node copy = Require(domStyles.documentElement()).append_copy(e);
                // Always written: a copy may take the memory of an entry dropped above.
                if (copy) sources[copy] = k < addedFrom.size() ? addedFrom[k] : StyleSource{};
                addedEntries.push_back(copy);
            });
            ++k;
        }

        // Both files are written back; the installed file gives up this type's layouts only once the
        // user's file holds them, so a failed save loses no layout.
        bool kept = false;
        int userCount = 0;
        g.Step([&] {
            XmlDocument user;
            if (!DOMLoad(user, Styles2File())) return;
            pugi::xml_node root = Require(user.documentElement());
            userCount = int(Elements(root).size());
            for (pugi::xml_node e : Elements(addedRoot)) root.append_copy(e);
            kept = DOMSave(user, Styles2File());
        });
        // Once saved, the added entries are the last ones of the user's file.
        if (kept)
            for (size_t j = 0; j < addedEntries.size(); ++j)
                if (addedEntries[j]) sources[addedEntries[j]] = {StyleFile::User, userCount + int(j)};
        if (kept)
            g.Step([&] {
                XmlDocument rest;
                if (!DOMLoad(rest, StylesFile())) return;
                for (pugi::xml_node e : Elements(Require(rest.documentElement()))) {
                    ConvertLegacyType(e);
                    if (Attr(e, "TYPE") == sStyleType) e.parent().remove_child(e);
                }
                DOMSave(rest, StylesFile());
            });
    }
    CountLibraryLayouts(g);
}

} // namespace

bool UserLayoutsFileRefused() {
    const QString file = Styles2File();
    const QFileInfo at(NativePath(file));
    return !FileExists(file) && (at.exists() || at.isSymLink());
}

QString UserLayoutsRefusedMessage() {
    if (!UserLayoutsFileRefused()) return {};
    const auto text = [](const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key)); };
    const QString file = Styles2File(), to = LinkTarget(file);
    QString message = text(to.isEmpty() ? "LayoutsNotFile1" : "LayoutsLink1") + vbCrLf + ShownPath(file);
    if (!to.isEmpty()) message += vbCrLf + vbCrLf + text("SaveBackupLink2") + vbCrLf + to;
    return message + vbCrLf + vbCrLf + text("LayoutsInstalled");
}

double ThemeLayoutScale(const QString& pageType) {
    // The smaller page of "LUX2" products.
    constexpr float kLux2Scale = 0.70394737f;
    return pageType.contains(QStringLiteral("LUX2")) ? double(kLux2Scale) : 1;
}

bool CompareElements(const pugi::xml_node& a, const pugi::xml_node& b) {
    bool equal = false;
    Step(QStringLiteral("modGlobal:CompareElements"), [&] {
        if (!a || !b) return;
        const auto sameAttributes = [](const pugi::xml_node& x, const pugi::xml_node& y) {
            auto i = x.attributes_begin(), j = y.attributes_begin();
            for (; i != x.attributes_end() && j != y.attributes_end(); ++i, ++j)
                if (std::string_view(i->name()) != j->name() || std::string_view(i->value()) != j->value()) return false;
            return i == x.attributes_end() && j == y.attributes_end();
        };
        if (std::string_view(a.name()) != b.name()) return;
        const std::vector<pugi::xml_node> ca = Elements(a), cb = Elements(b);
        if (ca.size() != cb.size() || !sameAttributes(a, b)) return;
        for (size_t k = 0; k < ca.size(); ++k)
            if (std::string_view(ca[k].name()) != cb[k].name() || !sameAttributes(ca[k], cb[k])) return;
        equal = true;
    });
    return equal;
}

void GetStyles() {
    Guard g(kGetStylesLocation);
    SourceMap sources;
    if (bTheme) LoadThemeLayouts(g, sources);
    else LoadLibraryLayouts(g, sources);
    // Frames no page holds are fitted as they are read; a number too large for a double is the
    // readers' to report.
    for (pugi::xml_node e : Elements(domStyles.documentElement()))
        g.Step([&] { framesizes::FitFramesOf(e, {lPageWidth, lPageHeight}, framesizes::Overflow::LeftToReader); });
    g.Step([&] { FillStyleSources(sources); });
}

std::optional<int> UserStylePosition(int entry) {
    if (entry < 1 || entry > int(arrStyleSource.size())) return std::nullopt;
    const StyleSource& s = arrStyleSource[size_t(entry - 1)];
    if (s.file != StyleFile::User || s.position < 0) return std::nullopt;
    return s.position;
}

std::optional<int> UserStylePositionOfButton(int button) {
    const std::optional<int> entry = EntryOfButton(button);
    return entry ? UserStylePosition(*entry) : std::nullopt;
}

QString UserStylesFile() { return Styles2File(); }

QString StyleFileOf(int entry) {
    if (entry < 1 || entry > int(arrStyleSource.size())) return {};
    switch (arrStyleSource[size_t(entry - 1)].file) {
    case StyleFile::User: return Styles2File();
    case StyleFile::Installed: return StylesFile();
    case StyleFile::Theme: return ThemeLayoutsFile();
    case StyleFile::None: break;
    }
    return {};
}

namespace {

bool IsLayoutEntry(const pugi::xml_node& e) {
    return e.type() == pugi::node_element && (!std::strcmp(e.name(), "STYLE") || !std::strcmp(e.name(), "LAYOUT"));
}

} // namespace

int StyleButtonCount() {
    int n = 0;
    for (const pugi::xml_node& e : domStyles.documentElement().children()) n += IsLayoutEntry(e) ? 1 : 0;
    return n;
}

std::optional<int> EntryOfButton(int button) {
    if (button < 1) return std::nullopt;
    int entry = 0, number = 0;
    for (const pugi::xml_node& e : domStyles.documentElement().children()) {
        if (e.type() != pugi::node_element) continue;
        ++entry;
        if (IsLayoutEntry(e) && ++number == button) return entry;
    }
    return std::nullopt;
}

pugi::xml_node StyleOfButton(int button) {
    const std::optional<int> entry = EntryOfButton(button);
    return entry ? ChildAt(domStyles.documentElement(), *entry - 1) : pugi::xml_node();
}

} // namespace modGlobal
