// Every product of the catalogue, in each of its cover types and orientations, gets its folder and
// documents: the album document holds one page per page of the product, and the cover document is
// there exactly when the cover lives in one.
#include "new_album_fixture.h"

#include "platform/xml.h"

#include <deque>
#include <string>

namespace {

using namespace modGlobal;

std::vector<ProductChoice> Catalogue() {
    static std::deque<std::string> codes; // the choices point into these
    const auto keep = [&](const std::string& code) { return codes.emplace_back(code).c_str(); };
    std::vector<ProductChoice> all;
    const auto add = [&](const char* code, const char* cover, const char* orientation = "", int16_t spine = 0) {
        ProductChoice c;
        c.pageType = code;
        c.cover = cover;
        c.orientation = orientation;
        c.spineClass = spine;
        all.push_back(c);
    };
    // Books of the A series with their bindings and photo covers.
    for (const char* code : {"15A4", "20A4R", "15A4P", "15A5", "15A5P", "120A3", "20A3RPRO", "10A4PRO"})
        for (const char* cover : {"W", "B", "WP", "BP"}) add(code, cover);
    add("15A5", "H");
    add("15A4", "P");
    add("15PSA4", "");
    add("15PSA5P", "");
    add("15PSLUX", "");
    add("15LUX", "B");
    add("15LUX", "BP");
    add("4LUX2", "N");
    add("16LUX", "N");
    // Spread books with the photo cover, each family at its first spine class.
    for (const char* code : {"15B6_2", "15B5P_2", "15C5_2", "15C4_2", "15C4P_2", "15B4_2", "15B4P_2", "15C3_2",
                             "15B3_2", "15C5P_2", "15C6_2", "15LUX3_2", "15LUX4_2", "15LUX5_2", "15LUX6_2", "15LUX7_2"})
        add(code, "SP", "", 1);
    add("15B6", "B");
    add("15C5", "W");
    // Album cards and cards.
    for (const char* code : {"10A4R", "10A4PR", "10A5R", "10A3PR", "10LUXR", "10LUX2R"}) add(code, "CRD");
    for (int n = 1; n <= 13; ++n)
        for (const char* orientation : {"H", "V"}) add(keep("CRD" + std::to_string(n)), "", orientation);
    // Mini books, agendas, calendars, posters, place mat, sample.
    for (const char* code : {"11A7", "10A7", "20A7R"}) add(code, "W");
    for (const char* code : {"AGA5", "AGA6", "AGA4_", "AGA5_"}) add(code, "W");
    for (const char* code : {"KAL", "KALBUR", "KALP", "KALA3P", "PLACE", "POSTER", "POSTERP"}) add(code, "");
    add("SAMPLE", "B");
    // Wall art: every family, one size of each shape, both orientations.
    for (const char* family : {"CV", "DB", "PX", "PT"})
        for (const char* size : {"30X30", "40X30", "60X40", "100X50", "90X30"})
            for (const char* orientation : {"H", "V"})
                add(keep(std::string(family) + size), "", orientation);
    return all;
}

TEST_F(NewAlbumTest, EveryProductGetsItsFolderAndDocuments) {
    int n = 0;
    for (const ProductChoice& product : Catalogue()) {
        const QString name = QStringLiteral("Album%1").arg(++n);
        const std::string label = std::string(product.pageType) + " / " + product.cover + " / " + product.orientation;
        Create(product, name);
        platform::XmlDocument album;
        ASSERT_TRUE(album.Load(AlbumFile(name, ".aml"))) << label;
        int pages = 0;
        for (pugi::xml_node page = album.documentElement().child("PAGE"); page; page = page.next_sibling("PAGE")) ++pages;
        EXPECT_GT(pages, 0) << label;
        EXPECT_EQ(pages, iPages) << label;
        EXPECT_EQ(platform::Attr(album.documentElement(), "PAGETYPE"), QString::fromLatin1(product.pageType)) << label;
        EXPECT_EQ(QFile::exists(AlbumFile(name, ".cml")), bCoverDoc) << label;
        if (bCoverDoc) {
            platform::XmlDocument cover;
            EXPECT_TRUE(cover.Load(AlbumFile(name, ".cml"))) << label;
        }
        EXPECT_FALSE(sFormat.isEmpty()) << label;
        EXPECT_GT(lPageWidth, 0) << label;
        EXPECT_GT(lPageHeight, 0) << label;
    }
}

} // namespace
