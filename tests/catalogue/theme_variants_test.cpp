// The theme variant an album takes as the catalogue derives it from the album's root: the variant
// its file names when that one is drawn for its page, else the one drawn for its page, else none.
#include "catalogue/album_spec.h"

#include <gtest/gtest.h>

using namespace modGlobal;

namespace {

struct ThemeCase {
    const char* pageType;
    const char* cover;
    const char* orientation;
    const char* theme; // the file's THEME
    const char* takes; // sTheme after the derivation
    bool themed;       // bTheme after it
};

void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.pageType << " " << c.orientation << " " << c.theme; }

class ThemeVariantTest : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(ThemeVariantTest, TheAlbumTakesTheVariantDrawnForItsPage) {
    const ThemeCase& c = GetParam();
    AlbumSpec a;
    a.sPageType = QString::fromLatin1(c.pageType);
    a.sCover = QString::fromLatin1(c.cover);
    a.sOrientation = QString::fromLatin1(c.orientation);
    a.bTheme = true;
    a.sTheme = QString::fromLatin1(c.theme);
    const AlbumSpec d = DeriveAlbumSpec(a).album;
    EXPECT_EQ(d.sTheme, QString::fromLatin1(c.takes));
    EXPECT_EQ(d.bTheme, c.themed);
}

INSTANTIATE_TEST_SUITE_P(
    Albums, ThemeVariantTest,
    ::testing::Values(
        // Drawn for the page: kept, also where another variant shares the page.
        ThemeCase{"20A4", "B", "", "Sea_A3", "Sea_A3", true}, ThemeCase{"POSTER", "", "", "Sea_A3", "Sea_A3", true},
        ThemeCase{"20A5", "H", "", "Sea_Place", "Sea_Place", true}, ThemeCase{"20LUX2", "B", "", "Sea_Square", "Sea_Square", true},
        ThemeCase{"CRD3", "", "V", "Sea_CRD3", "Sea_CRD3", true},
        // Drawn for another page: the portrait pages take the portrait variant, and so on.
        ThemeCase{"20A4P", "W", "", "Sea_A3", "Sea_Poster", true}, ThemeCase{"KALP", "", "", "Sea_KAL", "Sea_Poster", true},
        ThemeCase{"KALA3P", "", "", "Sea_A3", "Sea_Poster", true}, ThemeCase{"20A4", "B", "", "Sea_Poster", "Sea_A3", true},
        ThemeCase{"20LUX", "B", "", "Sea_A3", "Sea_Square", true}, ThemeCase{"20LUX2", "B", "", "Sea_CRD2", "Sea_Square", true},
        ThemeCase{"CRD1", "", "H", "Sea_CRD7", "Sea_CRD1", true}, ThemeCase{"CRD2", "", "", "Sea_Square", "Sea_CRD2", true},
        // No variant is drawn for the page: the album goes without its theme.
        ThemeCase{"20B5P", "B", "", "Sea_A3", "", false}, ThemeCase{"CRD1", "", "V", "Sea_CRD1", "", false},
        ThemeCase{"CRD13", "", "H", "Sea_CRD1", "", false}, ThemeCase{"CV60X40", "", "", "Sea_Poster", "", false},
        // A variant the catalogue does not know, or no variant: left as the file has it.
        ThemeCase{"20A4P", "W", "", "Sea_Autumn", "Sea_Autumn", true}, ThemeCase{"20A4P", "W", "", "Sea", "Sea", true},
        ThemeCase{"20A4P", "W", "", "", "", true}));

// An album without its theme keeps no variant, nor gets one: whatever name is left over from an
// earlier album, on a page a variant is drawn for, for another one or for none.
TEST(ThemeVariantTest, AnAlbumWithoutThemeStaysWithout) {
    const struct {
        const char* pageType;
        const char* cover;
        const char* theme;
    } cases[] = {{"20A4P", "W", ""}, {"20A4P", "W", "Sea_A3"}, {"20A4", "B", "Sea_Poster"}, {"20B5P", "B", "Sea_A3"}};
    for (const auto& c : cases) {
        AlbumSpec a;
        a.sPageType = QString::fromLatin1(c.pageType);
        a.sCover = QString::fromLatin1(c.cover);
        a.bTheme = false;
        a.sTheme = QString::fromLatin1(c.theme);
        const AlbumSpec d = DeriveAlbumSpec(a).album;
        EXPECT_FALSE(d.bTheme) << c.pageType << " " << c.theme;
        EXPECT_EQ(d.sTheme, QString::fromLatin1(c.theme)) << c.pageType << ": no variant is looked up for an album without theme";
    }
}

} // namespace
