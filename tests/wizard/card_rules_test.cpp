// The card and agenda roads' rules without windows: where each card type leads in each edition, the
// orientation a card opens with, the album-format cards' product codes and counts, and the pictures
// the steps name.
#include "wizard/card_rules.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <map>

namespace {

namespace cards = wizard::cards;
namespace album_cards = wizard::album_cards;
namespace agendas = wizard::agendas;
using cards::Then;

// CRD1, CRD3 and CRD13 go to the orientation step whatever the edition. CRD12, CRD11 and CRD10
// create the album at once. The rest go to the theme step, but only in the edition with themes and
// with a theme installed; otherwise they create the album too.
TEST(CardRules, EachCardTypeLeadsToItsStepByEditionAndThemes) {
    const struct {
        const char* code;
        Then themed; // in the edition with themes, with a theme installed
    } cases[] = {
        {"CRD12", Then::AlbumCreated}, {"CRD1", Then::Orientation}, {"CRD13", Then::Orientation},
        {"CRD2", Then::Theme},         {"CRD3", Then::Orientation}, {"CRD11", Then::AlbumCreated},
        {"CRD7", Then::Theme},         {"CRD8", Then::Theme},       {"CRD9", Then::Theme},
        {"CRD10", Then::AlbumCreated}, {"crd1", Then::Theme}, // codes compare exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        // Derives what happens without themes: the orientation step does not depend on them and
        // stays, and anything else ends in the created album.
        const Then plain = c.themed == Then::Orientation ? Then::Orientation : Then::AlbumCreated;
        // Card codes compare exactly while the partner ignores case. "crd1" is therefore not CRD1
        // and is treated like a card without a special rule, which here means the theme step.
        EXPECT_EQ(cards::AfterCardType(code, QStringLiteral("brenzo"), true), c.themed);
        EXPECT_EQ(cards::AfterCardType(code, QStringLiteral("Brenzo"), true), c.themed) << "the partner key ignores case";
        EXPECT_EQ(cards::AfterCardType(code, QStringLiteral("brenzo"), false), plain) << "no theme installed";
        EXPECT_EQ(cards::AfterCardType(code, QStringLiteral("Orlanza"), true), plain);
        // An empty partner counts as an edition without themes.
        EXPECT_EQ(cards::AfterCardType(code, QString(), true), plain);
    }
}

TEST(CardRules, TheCardTypesAreTheTenOfTheStepInTheirGroups) {
    const auto types = cards::CardTypes();
    // The checks below index the list, so a wrong size has to stop the test here.
    ASSERT_EQ(types.size(), 10u);
    QStringList codes;
    for (const auto& t : types) codes << QString::fromLatin1(t.code);
    EXPECT_EQ(codes, (QStringList{"CRD12", "CRD1", "CRD13", "CRD2", "CRD3", "CRD11", "CRD7", "CRD8", "CRD9", "CRD10"}));
    // The preset is an index, so inserting a card type before it would silently choose another
    // card.
    EXPECT_EQ(codes[cards::kPresetCardType], QStringLiteral("CRD13"));
    // Four groups: a wider gap before options 1, 5 and 9.
    for (size_t i = 1; i < types.size(); ++i)
        EXPECT_EQ(types[i].top - types[i - 1].top, (i == 1 || i == 5 || i == 9) ? 480 : 360) << i;
}

TEST(CardRules, TheOrientationOpensOnTheCardsOwnAndTheThemeStepFollowsOnlyThere) {
    // The answer is the index of the option to select; -1 means that the card has no orientation
    // of its own and the present selection is left alone.
    EXPECT_EQ(cards::PreselectedOrientation(QStringLiteral("CRD1")), 0);
    EXPECT_EQ(cards::PreselectedOrientation(QStringLiteral("CRD13")), 0);
    EXPECT_EQ(cards::PreselectedOrientation(QStringLiteral("CRD3")), 1);
    EXPECT_EQ(cards::PreselectedOrientation(QStringLiteral("CRD2")), -1) << "the selection stays";

    // Themes follow only the orientation that the card opens with: CRD1 with H and CRD3 with V.
    // Turning either card creates the album at once, and CRD13 does so both ways.
    const struct {
        const char* code;
        const char* orientation;
        Then themed;
    } cases[] = {
        {"CRD1", "H", Then::Theme},         {"CRD1", "V", Then::AlbumCreated},
        {"CRD3", "V", Then::Theme},         {"CRD3", "H", Then::AlbumCreated},
        {"CRD13", "H", Then::AlbumCreated}, {"CRD13", "V", Then::AlbumCreated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.orientation);
        const QString code = QString::fromLatin1(c.code), orientation = QString::fromLatin1(c.orientation);
        // The partner in capitals repeats the check that its case does not matter, this time for
        // the step after the orientation.
        EXPECT_EQ(cards::AfterOrientation(code, orientation, QStringLiteral("BRENZO"), true), c.themed);
        EXPECT_EQ(cards::AfterOrientation(code, orientation, QStringLiteral("brenzo"), false), Then::AlbumCreated);
        EXPECT_EQ(cards::AfterOrientation(code, orientation, QStringLiteral("Orlanza"), true), Then::AlbumCreated);
    }
}

// The code is the count, the format, a P for portrait and a final R: 20, A4 and portrait give
// 20A4PR, landscape gives 20A4R. The LUX formats ignore the orientation, so they get a code even
// when none is chosen. For the others a missing orientation gives back the code passed in as the
// last argument.
TEST(CardRules, AnAlbumFormatCardsCodeIsCountFormatAndOrientation) {
    using O = album_cards::Orientation;
    const struct {
        const char* count;
        const char* format;
        O orientation;
        const char* code;
    } cases[] = {
        {"20", "A4", O::Landscape, "20A4R"}, {"20", "A4", O::Portrait, "20A4PR"}, {"10", "A5", O::Portrait, "10A5PR"},
        {"50", "A3", O::Landscape, "50A3R"}, {"35", "LUX2", O::Landscape, "35LUX2R"},
        {"35", "LUX2", O::Portrait, "35LUX2R"}, // LUX cards have no orientation: always "R"
        {"45", "LUX", O::Portrait, "45LUXR"},   {"20", "LUX", O::None, "20LUXR"},
        {"20", "A4", O::None, "before"}, // nothing chosen: the code stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + c.format);
        EXPECT_EQ(album_cards::PageType(QString::fromLatin1(c.count), QString::fromLatin1(c.format), c.orientation,
                                        QStringLiteral("before")),
                  QString::fromLatin1(c.code));
    }
    // The choice is shown for just those formats whose code depends on it.
    for (const char* format : {"A5", "A4", "A3"}) EXPECT_TRUE(album_cards::OrientationShown(QString::fromLatin1(format)));
    for (const char* format : {"LUX", "LUX2"}) EXPECT_FALSE(album_cards::OrientationShown(QString::fromLatin1(format)));

    // Nine counts of two digits each: the catalogue reads the page count from the first two.
    EXPECT_EQ(album_cards::Counts(), (QStringList{"10", "15", "20", "25", "30", "35", "40", "45", "50"}));
}

TEST(CardRules, TheFormatsSizesAndCoversOfTheCardAndAgendaSteps) {
    QStringList formats, prices;
    for (const auto& f : album_cards::Formats()) {
        formats << QString::fromLatin1(f.code);
        prices << QString::fromLatin1(f.priceCode);
    }
    EXPECT_EQ(formats, (QStringList{"A5", "A4", "A3", "LUX2", "LUX"}));
    // A price code is the format with an R, the landscape form; portrait has no price code of its
    // own.
    EXPECT_EQ(prices, (QStringList{"A5R", "A4R", "A3R", "LUX2R", "LUXR"}));
    EXPECT_EQ(formats[album_cards::kPresetFormat], QStringLiteral("A4"));

    // Sizes are read by index below, so the count must hold first.
    ASSERT_EQ(agendas::Sizes().size(), 2u);
    // The codes are C strings, and EXPECT_EQ would compare their addresses instead of their
    // characters.
    EXPECT_STREQ(agendas::Sizes()[0].code, "AGA6");
    EXPECT_STREQ(agendas::Sizes()[1].code, "AGA5");
    QStringList covers;
    for (const auto& c : agendas::Covers()) covers << QString::fromLatin1(c.code);
    EXPECT_EQ(covers, (QStringList{"W", "WP", "P"}));
}

// Every picture the card and agenda steps name ships with the program, and shows its own product:
// none looks like another picture of the Images folder.
TEST(CardRules, EveryPictureTheStepsNameShipsAndIsDistinct) {
    // Collects the pictures of all four lists, so a new entry in one of them is checked without a
    // change here.
    QStringList named;
    for (const auto& t : cards::CardTypes()) named << QString::fromLatin1(t.picture);
    for (const auto& f : album_cards::Formats()) named << QString::fromLatin1(f.picture);
    for (const auto& s : agendas::Sizes()) named << QString::fromLatin1(s.picture);
    for (const auto& c : agendas::Covers()) named << QString::fromLatin1(c.picture);

    const QDir images(QStringLiteral(RESOURCES_DIR "/Images"));
    std::map<QString, QImage> shipped;
    // All pictures are brought to one pixel format, since images in different formats do not
    // compare as equal even when they look the same. A file that cannot be read becomes a null
    // image.
    for (const QString& file : images.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        shipped[file] = QImage(images.filePath(file)).convertToFormat(QImage::Format_RGB32);
    for (const QString& file : named) {
        SCOPED_TRACE(file.toStdString());
        // Must come before the access by key, which would add an empty image for a missing file.
        // The key compares exactly, so a name that differs only in case counts as missing.
        ASSERT_TRUE(shipped.count(file)) << "missing from the Images folder";
        const QImage& picture = shipped[file];
        ASSERT_FALSE(picture.isNull());
        // Compares with every shipped picture, also those that no step names. Two entries that
        // name the same file are not compared with each other.
        for (const auto& [other, image] : shipped)
            if (other != file) { EXPECT_NE(picture, image) << "looks like " << other.toStdString(); }
    }
}

} // namespace
