/*
 * Answers the theme step's questions from its arguments and the theme folders on disk, keeping no
 * state between calls. InstalledThemes and ThemeCaption both rely on a theme folder holding a
 * Layouts.xml. VariantSuffix, BackTarget and PreviewBox each run down a chain of page-type tests
 * and treat whatever no test catches as a photo book, so a new product code needs a branch in each
 * of them.
 */
#include "wizard/theme_rules.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml.h"

#include <algorithm>

namespace wizard::themes {

QString ForegroundsFolder() { return platform::ProgramFile(QStringLiteral("Foregrounds")); }

QStringList InstalledThemes(const QString& foregrounds) {
    QStringList themes;
    if (!platform::FolderExists(foregrounds)) return themes;
    for (const QString& folder : platform::ListFolders(foregrounds)) {
        // An empty path from ConfinedPath drops the folder from the list, just as a missing
        // Layouts.xml does.
        const QString file = platform::ConfinedPath(foregrounds, folder + QStringLiteral("\\Layouts.xml"));
        if (!file.isEmpty() && platform::FileExists(file)) themes << folder;
    }
    // QString compares UTF-16 code units: capital letters sort before small ones.
    std::sort(themes.begin(), themes.end());
    return themes;
}

QString ThemeCaption(const QString& foregrounds, const QString& theme, const QString& language) {
    const QString file = platform::ConfinedPath(foregrounds, theme + QStringLiteral("\\Layouts.xml"));
    platform::XmlDocument doc;
    // The empty path is tested first, so Load is never tried with one; both cases raise the same
    // error.
    if (file.isEmpty() || !doc.Load(file)) platform::Raise(platform::errFileNotFound, QStringLiteral("File not found: ") + file);
    // XML attribute names are case-sensitive, so "de" has to become "DE" to match.
    const QByteArray name = language.toUpper().toUtf8();
    const pugi::xml_attribute caption = doc.documentElement().attribute(name.constData());
    // pugixml returns a null handle for a missing attribute, and that tests false. An attribute
    // that is present but empty passes and gives an empty caption.
    if (!caption) platform::Raise(platform::errInvalidCall, QStringLiteral("No caption for language ") + language + QStringLiteral(" in ") + file);
    return QString::fromUtf8(caption.value());
}

QString VariantSuffix(const QString& pageType, const QString& newFormat) {
    if (pageType == u"POSTERP") return QStringLiteral("_Poster");
    if (pageType == u"PLACE" || pageType == u"POSTER") return QStringLiteral("_Place");
    if (pageType.contains(u"CRD")) return u'_' + pageType;
    if (pageType == u"KAL") return u'_' + pageType;
    // The format counts only once every page-type test has failed: page type "KAL" with a format
    // containing "LUX" still gives "_KAL".
    if (newFormat.contains(u"LUX")) return QStringLiteral("_Square");
    return QStringLiteral("_A3");
}

bool ValentineOffered(const QString& pageType) {
    return pageType == u"PLACE" || pageType.contains(u"POSTER") || pageType == u"KAL" || pageType.contains(u"CRD");
}

Back BackTarget(const QString& pageType) {
    if (pageType == u"PLACE") return Back::FirstStep;
    // Matches "POSTER" and "POSTERP" alike, unlike the exact comparisons in VariantSuffix and
    // PreviewBox that tell the two apart.
    if (pageType.contains(u"POSTER")) return Back::PosterStep;
    if (pageType.contains(u"CRD")) return Back::CardTypeStep;
    if (pageType == u"KAL") return Back::CalendarStep;
    return Back::PageCountStep;
}

QSize PreviewBox(const QString& pageType, const QString& newFormat) {
    if (pageType == u"POSTERP") return {301, 424};
    if (pageType == u"PLACE" || pageType == u"POSTER") return {424, 301};
    if (pageType.contains(u"CRD")) {
        // The last character of the card code picks the size, so a code ending in 8 gives 848 x
        // 208. back() needs a non-empty string, which the test for "CRD" ensures.
        switch (pageType.back().unicode()) {
        case '1': return {428, 208};
        case '2': return {248, 248};
        case '3': return {188, 368};
        case '7': return {608, 208};
        case '8': return {848, 208};
        case '9': return {488, 248};
        default: return {};
        }
    }
    if (pageType == u"KAL") return {428, 304};
    if (newFormat.contains(u"LUX")) return {304, 304};
    return {424, 301};
}

// Page 7 gives "07", page 12 gives "12" and page 100 gives "100".
QString PageBaseName(int page) { return (page < 10 ? QStringLiteral("0") : QString()) + QString::number(page); }

QString KeyFolder(const QString& themeKey) { return themeKey.section(u'_', 0, 0); }
QString KeyVariant(const QString& themeKey) {
    const int cut = themeKey.indexOf(u'_');
    // Only the first "_" splits: "A_B_C" gives folder "A" and variant "B_C". Without the test for
    // a missing "_", mid(0) would return the whole key as the variant.
    return cut < 0 ? QString() : themeKey.mid(cut + 1);
}

} // namespace wizard::themes
