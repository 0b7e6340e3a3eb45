// The spine class of spread albums by spread count, and the update after a page-count change.
#include "catalogue/spine_classes.h"

#include <gtest/gtest.h>

namespace {

TEST(SpineClassTest, ClassesByTheTablesAndTheirTops) {
    struct Case {
        const char* format;
        int spreads;
        int cls;
    } cases[] = {
        {"C5_2", 15, 1}, {"C5_2", 16, 2}, {"C5", 64, 10}, {"B4", 25, 5}, {"LUX5_2", 55, 15}, {"LUX5_2", 54, 14},
        {"C4", 25, 3}, {"C4_2", 26, 4}, {"B3", 50, 12}, {"B4P", 65, 17}, {"LUX4", 14, 2}, {"B5P_2", 12, 0},
        {"C6_2", 20, 0}, {"B6", 20, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(spine::SpineClassOf(QString::fromLatin1(c.format), c.spreads), c.cls) << c.format << ' ' << c.spreads;
}

TEST(SpineClassTest, UpdateAfterAPageCountChange) {
    struct Case {
        const char* format;
        int before, after;
        bool message;
        int cls, mm, units; // mm 0: the width stays
    } cases[] = {
        {"C5_2", 15, 16, true, 2, 438, 16126},
        {"C5_2", 16, 17, false, 0, 0, 0},
        {"C5_2", 17, 16, false, 0, 0, 0},
        {"C5", 32, 42, true, 2, 438, 16126},
        {"B4", 40, 50, true, 5, 602, 22188},
        {"C5P_2", 23, 24, false, 0, 0, 0},
        {"C5P_2", 24, 25, true, 5, 347, 12791},
        {"LUX5_2", 54, 55, true, 15, 427, 15742},
        {"LUX5_2", 53, 52, false, 0, 0, 0},
        {"B5P", 20, 28, true, 2, 276, 10189},
        {"LUX4_2", 14, 10, true, 1, 386, 14243},
        {"B4P", 120, 130, true, 17, 473, 17441},
        {"C6_2", 20, 25, false, 0, 0, 0},
        // The outer width of these formats follows their class at once.
        {"C4", 40, 50, true, 3, 617, 22737},
        {"C4P_2", 20, 25, true, 3, 481, 17725},
        {"C3", 40, 50, true, 3, 913, 33644},
        {"LUX6_2", 16, 17, true, 2, 641, 23621},
        {"LUX7", 32, 34, true, 2, 435, 16030},
        // An album stored beyond the sized classes: its class follows the table, its width stays that of
        // the last sized class.
        {"C4", 92, 90, true, 10, 628, 23142},
        {"C4", 90, 88, false, 0, 0, 0},
        {"LUX6_2", 45, 40, true, 8, 654, 24100},
    };
    for (const Case& c : cases) {
        const spine::Update u = spine::SpineUpdate(QString::fromLatin1(c.format), c.before, c.after);
        EXPECT_EQ(u.message, c.message) << c.format << ' ' << c.before << "->" << c.after;
        EXPECT_EQ(u.writeClass, c.message);
        EXPECT_EQ(u.spineClass, c.cls) << c.format;
        EXPECT_EQ(u.width, c.mm != 0) << c.format;
        if (c.mm) {
            EXPECT_EQ(u.widthMM, c.mm) << c.format;
            EXPECT_EQ(u.widthUnits, c.units) << c.format;
        }
    }
    const spine::Update four = spine::SpineUpdate(QStringLiteral("LUX4"), 20, 24);
    EXPECT_TRUE(four.message) << "every change of a four-spread format";
    EXPECT_EQ(four.spineClass, 0) << "12 spreads: the class stays";
    EXPECT_FALSE(four.width);
}

// How far a format's page count may grow: the top of the last class the catalogue sizes.
TEST(SpineClassTest, SizedSpreadsStopAtTheLastSizedClass) {
    const struct {
        const char* format;
        int spreads; // 0: every class is sized
    } cases[] = {
        {"C4", 40},  {"C4_2", 40}, {"C4P", 40}, {"C4P_2", 40}, {"C3", 40}, {"C3_2", 40}, {"LUX6", 40},
        {"LUX6_2", 40}, {"LUX7", 40}, {"LUX7_2", 40}, {"B3", 51}, {"B3_2", 51}, {"B4P", 0}, {"LUX3_2", 0},
        {"C5", 0}, {"B4", 0}, {"LUX4", 0}, {"C6_2", 0}, {"B6", 0}, {"A4", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(spine::SizedSpreadsOf(QString::fromLatin1(c.format)), c.spreads) << c.format;
}

} // namespace
