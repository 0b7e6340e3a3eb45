#include "data_folder.h"

#include "calendar.h"
#include "layouts.h"
#include "pictures.h"
#include "products.h"
#include "themes.h"

#include "platform/errors.h"
#include "platform/xml.h"

#include <QDir>
#include <QFile>

#include <map>
#include <set>
#include <stdexcept>

namespace datagen {

namespace {

void AppendLayout(pugi::xml_node root, const QString& type, const Layout& layout) {
    pugi::xml_node style = root.append_child("STYLE");
    platform::SetAttr(style, "TYPE", type);
    for (const Frame& f : layout) {
        pugi::xml_node n = style.append_child(f.text ? "TEXT" : "PICTURE");
        platform::SetAttr(n, "LEFT", QString::number(f.box.left));
        platform::SetAttr(n, "TOP", QString::number(f.box.top));
        platform::SetAttr(n, "WIDTH", QString::number(f.box.width));
        platform::SetAttr(n, "HEIGHT", QString::number(f.box.height));
        if (f.text) platform::SetAttr(n, "ROTATION", QStringLiteral("0"));
    }
}

std::vector<ProductSpec> AllSpecs() {
    // The catalogue reports a rule that leaves the binding margin unset (the card "CRD10") and then
    // uses 0, which is what we want: such reports are not shown.
    platform::SetErrorHandler([](const platform::ErrObject&, const QString&, long) {});
    std::vector<ProductSpec> specs;
    for (const Product& p : Products()) {
        ProductSpec s = DeriveSpec(p);
        if (s.width <= 0 || s.height <= 0 || s.widthMM <= 0 || s.heightMM <= 0 || s.bgFolder.isEmpty() ||
            s.styleType.isEmpty())
            throw std::runtime_error("the catalogue gives no page for " + p.code + " / " + p.cover);
        specs.push_back(std::move(s));
    }
    platform::SetErrorHandler(nullptr);
    return specs;
}

} // namespace

void WriteDataFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create " + folder.toStdString());
    const std::vector<ProductSpec> specs = AllSpecs();

    platform::XmlDocument doc;
    pugi::xml_node root = doc.ResetWithRoot("STYLES");
    for (const LayoutType& t : LayoutTypes(specs)) {
        const bool calendar = HasCalendarTemplate(t.type);
        const Box area = calendar ? CalendarPhotoArea(t) : SafeArea(t);
        for (const Layout& l : LayoutsFor(area, std::min(t.width, t.height))) AppendLayout(root, t.type, l);
        // After the layouts: the library counts one entry less for these products.
        if (calendar) AppendCalendarTemplate(root, t);
    }
    if (platform::Try([&] { doc.Save(folder + QStringLiteral("/Styles.xml")); }))
        throw std::runtime_error("cannot write Styles.xml in " + folder.toStdString());

    // One backgrounds folder per folder name; the first product of a folder gives its page shape.
    std::map<QString, const ProductSpec*> folders;
    std::vector<const ProductSpec*> order;
    for (const ProductSpec& s : specs)
        if (folders.emplace(s.bgFolder, &s).second) order.push_back(&s);
    for (const ProductSpec* s : order)
        WriteBackgrounds(folder + QStringLiteral("/Backgrounds/") + s->bgFolder, s->width, s->height);

    // The printed pages of the agendas, in their backgrounds folders.
    std::map<QString, std::set<int16_t>> printed;
    for (const ProductSpec& s : specs) printed[s.bgFolder].insert(s.printedPages.begin(), s.printedPages.end());
    for (const ProductSpec* s : order) {
        const std::set<int16_t>& pages = printed[s->bgFolder];
        WriteAgendaPages(folder + QStringLiteral("/Backgrounds/") + s->bgFolder, s->width, s->height,
                         {pages.begin(), pages.end()});
    }

    // The verso folder of the calendar: its months, and the plain backgrounds, which a verso page
    // whose picture has gone missing falls back to.
    std::set<QString> versos;
    for (const ProductSpec& s : specs) {
        if (s.versoFolder.isEmpty() || !versos.insert(s.versoFolder).second) continue;
        WriteBackgrounds(folder + u'/' + s.versoFolder, s.width, s.height);
        WriteMonthVersos(folder + u'/' + s.versoFolder, s.width, s.height);
    }

    WritePatterns(folder + QStringLiteral("/Patterns"));
    WriteCliparts(folder + QStringLiteral("/Cliparts"));
    // The program's themes; the program folder is assembled from this folder.
    WriteThemes(folder + QStringLiteral("/Foregrounds"));
}

} // namespace datagen
