#include "document/album_documents.h"


#include "app/edition.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace modGlobal {

namespace {

bool NameIn(const char* name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (std::strcmp(name, n) == 0) return true;
    return false;
}

// The fourth column of the frame tables: what drawing a page writes for a missing attribute. The
// PICTURE rows are the whole element, in the order a new frame stores it: the frame writers take
// their attributes from here by group.
constexpr std::array kDrawDefaults{
    DrawDefault{xmlel::TEXT, "FONT", "Times New Roman", "Font"},
    DrawDefault{xmlel::TEXT, "SIZE", "12pt", "FontSize"},
    DrawDefault{xmlel::TEXT, "UNDERLINE", "0", nullptr},
    DrawDefault{xmlel::TEXT, "HALIGN", "CENTER", nullptr},
    DrawDefault{xmlel::TEXT, "ROTATION", "0", nullptr},
    DrawDefault{xmlel::TEXT, "BORDERWIDTH", "0.0", nullptr},
    DrawDefault{xmlel::TEXT, "BORDERCOLOR", "", nullptr},
    DrawDefault{xmlel::TEXT, "BACKGROUNDCOLOR", "", nullptr},
    DrawDefault{xmlel::PICTURE, "LEFT", nullptr, nullptr, false, PictureGroup::Place},
    DrawDefault{xmlel::PICTURE, "TOP", nullptr, nullptr, false, PictureGroup::Place},
    DrawDefault{xmlel::PICTURE, "WIDTH", nullptr, nullptr, false, PictureGroup::Place},
    DrawDefault{xmlel::PICTURE, "HEIGHT", nullptr, nullptr, false, PictureGroup::Place},
    DrawDefault{xmlel::PICTURE, "FILE", nullptr, nullptr, false, PictureGroup::Source},
    DrawDefault{xmlel::PICTURE, "SOURCE", nullptr, nullptr, false, PictureGroup::Source},
    DrawDefault{xmlel::PICTURE, "DPI", nullptr, nullptr, false, PictureGroup::Source},
    DrawDefault{xmlel::PICTURE, "JPG", nullptr, nullptr, false, PictureGroup::Source},
    DrawDefault{xmlel::PICTURE, "BORDERCOLOR", nullptr, nullptr, false, PictureGroup::Border},
    DrawDefault{xmlel::PICTURE, "BORDERWIDTH", "0.0", nullptr, true, PictureGroup::Border},
    DrawDefault{xmlel::PICTURE, "ROTATION", nullptr, nullptr, false, PictureGroup::Turn},
    DrawDefault{xmlel::PICTURE, "WIDTH2", nullptr, nullptr, false, PictureGroup::Turn},
    DrawDefault{xmlel::PICTURE, "HEIGHT2", nullptr, nullptr, false, PictureGroup::Turn},
    DrawDefault{xmlel::PICTURE, "TRANSLATION_X", nullptr, nullptr, false, PictureGroup::Turn},
    DrawDefault{xmlel::PICTURE, "TRANSLATION_Y", nullptr, nullptr, false, PictureGroup::Turn},
    DrawDefault{xmlel::PICTURE, "ELLIPSE", "0", nullptr, true, PictureGroup::Look},
    DrawDefault{xmlel::PICTURE, "ROUNDRECT", "0", nullptr, true, PictureGroup::Look},
    DrawDefault{xmlel::PICTURE, "FILLCOLOR", "", nullptr, false, PictureGroup::Look},
    DrawDefault{xmlel::PICTURE, "SHADOW", "", nullptr, false, PictureGroup::Look},
    DrawDefault{xmlel::PICTURE, "TRANSPARENCY", "", nullptr, false, PictureGroup::Look},
};

// What building a text frame completes, in the order it writes them. Unlike drawing, it fills empty
// values too, except the two colours, where the empty string means no colour.
constexpr std::array kTextFrameDefaults{
    DrawDefault{xmlel::TEXT, "FONT", "Times New Roman", "Font", true},
    DrawDefault{xmlel::TEXT, "SIZE", "12pt", "FontSize", true},
    DrawDefault{xmlel::TEXT, "HALIGN", "CENTER", nullptr, true},
    DrawDefault{xmlel::TEXT, "ROTATION", "0", nullptr, true},
    DrawDefault{xmlel::TEXT, "UNDERLINE", "0", nullptr, true},
    DrawDefault{xmlel::TEXT, "BORDERWIDTH", "0.0", nullptr, true},
    DrawDefault{xmlel::TEXT, "BORDERCOLOR", "", nullptr},
    DrawDefault{xmlel::TEXT, "BACKGROUNDCOLOR", "", nullptr},
};

// The rows of table for frame's element whose condition holds, each given valueOf(row); valueOf is
// asked only for the rows written.
template <class ValueOf>
void WriteDefaults(std::span<const DrawDefault> table, pugi::xml_node frame, ValueOf valueOf) {
    for (const DrawDefault& d : table) {
        if (!d.value || std::strcmp(frame.name(), d.element) != 0) continue;
        if (d.fillsEmpty ? !platform::Attr(frame, d.attribute).isEmpty() : platform::HasAttr(frame, d.attribute)) continue;
        platform::SetAttr(frame, d.attribute, valueOf(d));
    }
}

constexpr std::array kRootDefaults{
    RootDefault{"BACKGROUND", "", "White.jpg"},
    RootDefault{"PAPERCOLOR", "FFFFFF", ""},
    RootDefault{"BORDERCOLOR", "", ""},
    RootDefault{"BORDERWIDTH", "", ""},
};

} // namespace

bool IsPictureKind(const char* elementName) {
    return NameIn(elementName, {xmlel::PICTURE, xmlel::FIXED_PICTURE, xmlel::CLIPART});
}

bool IsTextKind(const char* elementName) {
    return NameIn(elementName, {xmlel::TEXT, xmlel::FIXED_TEXT, xmlel::MOVABLE_TEXT});
}

namespace {

bool OrderPageAsSaved(pugi::xml_node page) {
    std::vector<pugi::xml_node> pictures, texts, rest, before;
    for (pugi::xml_node child : page.children()) {
        before.push_back(child);
        const bool element = child.type() == pugi::node_element;
        if (element && IsPictureKind(child.name())) pictures.push_back(child);
        else if (element && IsTextKind(child.name())) texts.push_back(child);
        else rest.push_back(child);
    }
    std::vector<pugi::xml_node> after = pictures;
    after.insert(after.end(), texts.begin(), texts.end());
    after.insert(after.end(), rest.begin(), rest.end());
    if (after == before) return false;
    for (pugi::xml_node child : after) page.append_move(child);
    return true;
}

} // namespace

bool OrderFramesAsSaved(pugi::xml_node root) {
    bool moved = false;
    for (pugi::xml_node page : root.children(xmlel::PAGE)) moved = OrderPageAsSaved(page) || moved;
    return moved;
}

int16_t PerPageMaximum(const QString& elementName) {
    if (elementName == QLatin1String(xmlel::PICTURE)) return iMaxPic;
    if (elementName == QLatin1String(xmlel::FIXED_PICTURE)) return kMaxFixedPic;
    if (elementName == QLatin1String(xmlel::TEXT)) return iMaxTxt;
    if (elementName == QLatin1String(xmlel::FIXED_TEXT)) return kMaxFixedTxt;
    return 0;
}

namespace {
// The rule itself, unchecked.
int32_t IndexOf(int32_t page, int32_t slot, int32_t perPageMax) { return (page - 1) * perPageMax + slot; }
} // namespace

ControlSlot SlotOfIndex(int32_t index, int16_t perPageMax) {
    if (perPageMax < 1 || index < 1) platform::Raise(platform::errInvalidCall);
    const int32_t a = index - 1;
    return {a / perPageMax, a % perPageMax};
}

int32_t ControlIndex(int32_t page, int32_t slot, int16_t perPageMax) {
    if (perPageMax < 1 || page < 1 || slot < 1) platform::Raise(platform::errInvalidCall);
    return IndexOf(page, slot, perPageMax);
}

SlotRange SlotRangeOf(int32_t page, int32_t perPageMax) {
    return {IndexOf(page, 1, perPageMax), IndexOf(page, perPageMax, perPageMax)};
}

namespace {
double Held(double v) { return std::clamp(v, -kMaxAttributeNumber, kMaxAttributeNumber); }
} // namespace

double AttrNumber(const pugi::xml_node& node, const char* name) {
    const QString t = platform::Attr(node, name);
    return platform::IsNumeric(t) ? Held(platform::CDbl(t)) : 0.0;
}

int32_t AttrLeadingWhole(const pugi::xml_node& node, const char* name) {
    return platform::RoundEven(Held(platform::Val(platform::Attr(node, name))));
}

pugi::xml_node NthChildNamed(const pugi::xml_node& parent, const char* name, int32_t slot) {
    int32_t count = 0;
    for (pugi::xml_node child = parent.child(name); child; child = child.next_sibling(name))
        if (count++ == slot) return child;
    return {};
}

pugi::xml_node ChildAt(const pugi::xml_node& parent, int32_t position) {
    if (position < 0) return {};
    int32_t i = 0;
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element && i++ == position) return child;
    return {};
}

int32_t NrOf(const pugi::xml_node& node) { return platform::RoundEven(AttrNumber(node, "NR")); }

QString AlbumDocumentFile(const QString& albumName) { return albumName + QStringLiteral(".aml"); }
QString CoverDocumentFile(const QString& albumName) { return albumName + QStringLiteral(".cml"); }
QString BackupFile(const QString& documentFile) { return documentFile + QStringLiteral(".bak"); }
QString PageBitmapFile(int32_t page) { return QString::number(page) + QStringLiteral("_.bmp"); }
QString CommittedPageBitmapFile(int32_t page) { return QString::number(page) + QStringLiteral(".bmp"); }

std::span<const DrawDefault> DrawDefaults() { return kDrawDefaults; }

std::vector<const char*> PictureAttributeNames(std::initializer_list<PictureGroup> groups) {
    std::vector<const char*> names;
    for (const DrawDefault& d : kDrawDefaults)
        if (std::strcmp(d.element, xmlel::PICTURE) == 0 && std::find(groups.begin(), groups.end(), d.group) != groups.end())
            names.push_back(d.attribute);
    return names;
}
std::span<const RootDefault> NewAlbumRootDefaults() { return kRootDefaults; }

void WriteDrawDefaults(pugi::xml_node frame, const QString& font, const QString& size) {
    WriteDefaults(kDrawDefaults, frame, [&](const DrawDefault& d) {
        if (d.settingsKey && std::strcmp(d.settingsKey, "Font") == 0 && !font.isEmpty()) return font;
        if (d.settingsKey && std::strcmp(d.settingsKey, "FontSize") == 0 && !size.isEmpty()) return size;
        return QString::fromLatin1(d.value);
    });
}

void CompleteTextDefaults(pugi::xml_node text, bool decimalPoint) {
    if (std::strcmp(text.name(), xmlel::TEXT) != 0) return;
    WriteDefaults(kTextFrameDefaults, text, [](const DrawDefault& d) {
        const QString value = QString::fromLatin1(d.value);
        if (!d.settingsKey) return value;
        return platform::GetSetting(sBrandName, QStringLiteral("Settings"), QString::fromLatin1(d.settingsKey), value);
    });
    // The size is laid out with the user's number format, so it is stored with its separator.
    const QString size = platform::Attr(text, "SIZE");
    const QChar foreign = decimalPoint ? u',' : u'.';
    if (size.contains(foreign)) platform::SetAttr(text, "SIZE", QString(size).replace(foreign, decimalPoint ? u'.' : u','));
}

bool FlagOn(const pugi::xml_node& node, const char* attribute) {
    return platform::Attr(node, attribute) == QLatin1String("1");
}

namespace {

// The seven look attributes, written empty where the element lacks them.
void AddPageLookAttributes(pugi::xml_node element) {
    if (!element) return;
    for (const char* name : {"BACKGROUND", "TRANSPARENCY", "PAPERCOLOR", "GRADIENT1", "GRADIENT2", "GRADIENT", "PATTERN"})
        if (!element.attribute(name)) element.append_attribute(name) = "";
}

void CompletePartDefaults(pugi::xml_node part, bool decimalPoint) {
    for (pugi::xml_node picture : part.children(xmlel::PICTURE)) WriteDrawDefaults(picture, {}, {});
    for (pugi::xml_node text : part.children(xmlel::TEXT)) {
        CompleteTextDefaults(text, decimalPoint);
        // Drawing a text reads its colour and reports its absence; empty is the default black.
        if (!platform::HasAttr(text, "COLOR")) platform::SetAttr(text, "COLOR", QString());
    }
    for (pugi::xml_node cell : part.children(xmlel::FIXED_PICTURE))
        if (!platform::HasAttr(cell, "FILLCOLOR")) platform::SetAttr(cell, "FILLCOLOR", QString());
    for (pugi::xml_node block : part.children(xmlel::MOVABLE_TEXT)) {
        if (platform::Attr(block, "BORDERWIDTH").isEmpty()) platform::SetAttr(block, "BORDERWIDTH", QStringLiteral("0.0"));
        if (!platform::HasAttr(block, "BORDERCOLOR")) platform::SetAttr(block, "BORDERCOLOR", QString());
    }
}

} // namespace

void CompleteOpenedDefaults(pugi::xml_node albumRoot, pugi::xml_node coverRoot, bool decimalPoint) {
    AddPageLookAttributes(albumRoot);
    for (pugi::xml_node part : albumRoot.children()) {
        if (part.type() != pugi::node_element) continue;
        AddPageLookAttributes(part);
        CompletePartDefaults(part, decimalPoint);
    }
    for (pugi::xml_node part : coverRoot.children())
        if (part.type() == pugi::node_element) CompletePartDefaults(part, decimalPoint);
}

pugi::xml_node TextWithThumbnailDefaults(const pugi::xml_node& text, pugi::xml_document& scratch) {
    if (platform::HasAttr(text, "UNDERLINE") && platform::HasAttr(text, "COLOR")) return text;
    pugi::xml_node copy = scratch.append_copy(text);
    if (!platform::HasAttr(copy, "UNDERLINE")) copy.append_attribute("UNDERLINE").set_value("0");
    if (!platform::HasAttr(copy, "COLOR")) copy.append_attribute("COLOR").set_value("");
    return copy;
}

} // namespace modGlobal
