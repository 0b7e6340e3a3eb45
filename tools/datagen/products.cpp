#include "products.h"

#include "catalogue/agenda_pages.h"
#include "catalogue/album_spec.h"
#include "platform/errors.h"

namespace datagen {

namespace {

// Sheet counts do not change a layout, so every book uses one; the one-sided "R" variants are listed
// because they move layouts by the binding margin on every page.
std::vector<Product> BuildProducts() {
    std::vector<Product> list;
    auto add = [&](const std::string& code, const std::string& cover, const std::string& orientation = "") {
        list.push_back({code, cover, orientation});
    };
    auto book = [&](const char* twoSided, const char* oneSided, std::initializer_list<const char*> covers) {
        for (const char* c : covers) {
            add(twoSided, c);
            add(oneSided, c);
        }
    };

    // A-series and LUX books: the finishes of the album wizard, with their photo covers.
    book("20A3", "20A3R", {"W", "WP", "B", "BP"});
    book("20A3PRO", "20A3RPRO", {"B", "BP"});
    book("20A4", "20A4R", {"W", "WP", "B", "BP", "P"});
    book("20A4PRO", "20A4RPRO", {"B", "BP"});
    book("20PSA4", "20PSA4R", {"H"});
    book("20A4P", "20A4PR", {"W", "WP", "H"});
    book("20A5", "20A5R", {"W", "WP", "B", "BP", "P", "H"});
    book("20A5P", "20A5PR", {"W", "WP"});
    book("20PSA5P", "20PSA5PR", {"H"});
    book("20LUX", "20LUXR", {"H", "B", "BP"});
    book("20LUXPRO", "20LUXRPRO", {"B", "BP"});
    book("20PSLUX", "20PSLUXR", {"H"});
    book("20LUX2", "20LUX2R", {"B", "BP"});
    add("4LUX2", "N");

    // Mini books.
    add("10A7", "W");
    add("11A7", "W");
    add("20A7R", "B");

    // Spread albums (photo cover): every B, C and LUX3 to LUX7 format, spreads and single pages.
    for (const char* code : {"20C6_2", "20C4P_2", "20C4P", "20C4_2", "20C4", "20C3_2", "20C3", "20B6_2", "20B6",
                             "20B5P_2", "20B5P", "20C5P_2", "20C5_2", "20C5P", "20C5", "20B4P_2", "20B4P", "20B4_2",
                             "20B4", "20B3_2", "20B3", "20LUX3_2", "20LUX3", "20LUX4_2", "20LUX4", "20LUX5_2",
                             "20LUX5", "20LUX6_2", "20LUX6", "20LUX7_2", "20LUX7"})
        add(code, "SP");

    // Cards in the album formats.
    for (const char* code : {"20A5R", "20A5PR", "20A4R", "20A4PR", "20A3R", "20A3PR", "20LUX2R", "20LUXR"})
        add(code, "CRD");

    // Cards; three of them come in two orientations. CRD4 to CRD6 are catalogue codes the wizard
    // does not offer.
    add("CRD1", "", "H");
    add("CRD1", "", "V");
    add("CRD2", "");
    add("CRD3", "", "H");
    add("CRD3", "", "V");
    for (const char* code : {"CRD4", "CRD5", "CRD6", "CRD7", "CRD8", "CRD9", "CRD10", "CRD11", "CRD12"})
        add(code, "");
    add("CRD13", "", "H");
    add("CRD13", "", "V");

    // Agendas, with the covers of the agenda cover step.
    for (const char* code : {"AGA5", "AGA6", "AGA4_", "AGA5_"})
        for (const char* cover : {"W", "WP", "P"}) add(code, cover);

    // Calendars, posters and the place mat have no cover type.
    for (const char* code : {"KAL", "KALBUR", "KALP", "KALA3P", "POSTER", "POSTERP", "PLACE"}) add(code, "");

    // Wall art: the 4:3 and 3:2 sizes also stand upright.
    struct Size {
        const char* text;
        bool upright;
    };
    static const Size sizes[] = {
        {"30X30", false},  {"40X40", false},  {"50X50", false},   {"60X60", false},   {"80X80", false},
        {"100X100", false}, {"40X30", true},  {"60X45", true},    {"80X60", true},    {"100X75", true},
        {"120X90", true},  {"45X30", true},   {"60X40", true},    {"75X50", true},    {"90X60", true},
        {"120X80", true},  {"150X100", true}, {"100X50", false},  {"150X75", false},  {"200X100", false},
        {"90X30", false},  {"120X40", false}, {"150X50", false},
    };
    for (const char* family : {"CV", "DB", "PX", "PT"}) {
        for (const Size& s : sizes) {
            const std::string code = std::string(family) + s.text;
            add(code, "", "H");
            if (s.upright) add(code, "", "V");
        }
    }
    return list;
}

} // namespace

const std::vector<Product>& Products() {
    static const std::vector<Product> list = BuildProducts();
    return list;
}

ProductSpec DeriveSpec(const Product& p) {
    using namespace modGlobal;
    sPageType = QString::fromStdString(p.code);
    sCover = QString::fromStdString(p.cover);
    sOrientation = QString::fromStdString(p.orientation);
    bTheme = false;
    sTheme.clear();
    iSpineClass = 0;
    // Values a rule leaves unset would otherwise come from the product before.
    lBindingMargin = 0;
    iBindingMarginMM = 0;
    SetAlbumSpecs();

    ProductSpec s;
    s.code = sPageType;
    s.cover = sCover;
    s.orientation = sOrientation;
    s.format = sFormat;
    s.bgFolder = sBGFolder;
    s.bgFolder.remove(QStringLiteral("Backgrounds\\"));
    s.bgFolder.remove(u'\\');
    s.styleType = sStyleType;
    s.width = lPageWidth;
    s.height = lPageHeight;
    s.bindingMargin = lBindingMargin;
    s.bleedMM = iBleed;
    s.widthMM = iPageWidthMM;
    s.heightMM = iPageHeightMM;
    s.facingPages = bFacingPages;
    s.rectoOnly = bRectoOnly;
    s.spreadCover = sCover == u"SP";
    s.versoFolder = sVersoFolder;
    s.versoFolder.replace(u'\\', u'/');
    while (s.versoFolder.endsWith(u'/')) s.versoFolder.chop(1);
    s.pages = iPages;
    // The test that a new album applies before it names an agenda page picture.
    if (sPageType.contains(QLatin1String("AGA")))
        for (int16_t page = 1; page <= iPages; ++page)
            if (!AgendaEditablePage(page)) s.printedPages.push_back(page);
    return s;
}

} // namespace datagen
