#include "catalogue/new_cover.h"

#include "catalogue/album_spec.h"
#include "catalogue/album_spec_fixture.h"
#include "document/album_state.h"
#include "platform/xml.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using platform::Attr;

// The cover sizes are set by hand here: the outer and inner parts of a worked example.
class CreateCMLTest : public AlbumSpecTest {
protected:
    void SetUp() override {
        AlbumSpecTest::SetUp();
        SetOuter(10000, 6000, 500, 300);
        SetInner(10000, 6000, 500, 300);
        sFormat = QStringLiteral("A4");
        sPageType = QStringLiteral("20A4");
    }
    void TearDown() override {
        domCover.Clear();
        AlbumSpecTest::TearDown();
    }
    static void SetOuter(int32_t w, int32_t h, int16_t wMM, int16_t hMM) {
        lOuterCoverWidth = w, lOuterCoverHeight = h, iOuterCoverWidthMM = wMM, iOuterCoverHeightMM = hMM;
    }
    static void SetInner(int32_t w, int32_t h, int16_t wMM, int16_t hMM) {
        lInnerCoverWidth = w, lInnerCoverHeight = h, iInnerCoverWidthMM = wMM, iInnerCoverHeightMM = hMM;
    }
    static pugi::xml_node Part(int nr) {
        return domCover.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData());
    }
    // "LEFT TOP WIDTH HEIGHT" of each child of a part, in child order, with the element name.
    static QStringList Frames(int nr) {
        QStringList out;
        for (const pugi::xml_node& f : Part(nr).children())
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(QString::fromUtf8(f.name()), Attr(f, "LEFT"), Attr(f, "TOP"), Attr(f, "WIDTH"),
                            Attr(f, "HEIGHT"));
        return out;
    }
};

TEST_F(CreateCMLTest, RootAndPartsOfEachCoverType) {
    struct Case {
        const char* cover;
        int parts;
    };
    for (const Case c : {Case{"WP", 4}, Case{"BP", 2}, Case{"SP", 0}, Case{"W", 0}, Case{"", 0}}) {
        sCover = QString::fromLatin1(c.cover);
        CreateCML();
        const pugi::xml_node root = domCover.documentElement();
        EXPECT_STREQ(root.name(), "COVER") << c.cover;
        std::string attrs;
        for (const pugi::xml_attribute& a : root.attributes()) attrs += std::string(a.name()) + "=" + a.value() + ";";
        EXPECT_EQ(attrs, "PAPERCOLOR=FFFFFF;BORDERCOLOR=;BORDERWIDTH=;PICCOUNT=;") << c.cover;
        int n = 0;
        for (const pugi::xml_node& part : root.children()) {
            ++n;
            EXPECT_STREQ(part.name(), "PAGE");
            EXPECT_EQ(Attr(part, "NR"), QString::number(n));
            EXPECT_EQ(Attr(part, "PAPERCOLOR"), QStringLiteral("FFFFFF"));
            EXPECT_EQ(std::distance(part.attributes_begin(), part.attributes_end()), 2);
        }
        EXPECT_EQ(n, c.parts) << c.cover;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CreateCMLTest, FourPartsKeepTheMarginAndTenMillimetresMoreOnTheBoundSide) {
    sCover = QStringLiteral("WP");
    SetInner(9000, 5000, 450, 250); // inner parts use their own sizes
    CreateCML();
    // Outer part 1: LEFT 40 mm = 800, TOP 30 mm = 600, WIDTH 10000 - 800 - 600; HEIGHT 6000 - 1200.
    EXPECT_EQ(Frames(1), QStringList{QStringLiteral("PICTURE 800 600 8600 4800")});
    // Inner parts: 30 mm = 600 across and down, 40 mm = 800.
    EXPECT_EQ(Frames(2), QStringList{QStringLiteral("PICTURE 600 600 7600 3800")});
    EXPECT_EQ(Frames(3), QStringList{QStringLiteral("PICTURE 800 600 7600 3800")});
    EXPECT_EQ(Frames(4), QStringList{QStringLiteral("PICTURE 600 600 8600 4800")});

    // On an A6 format the margin is 20 mm (30 mm on the bound side).
    sFormat = QStringLiteral("A6P");
    CreateCML();
    EXPECT_EQ(Frames(1), QStringList{QStringLiteral("PICTURE 600 400 9000 5200")});
    EXPECT_EQ(Frames(4), QStringList{QStringLiteral("PICTURE 400 400 9000 5200")});
    EXPECT_EQ(Frames(2), QStringList{QStringLiteral("PICTURE 400 400 8000 4200")});
    EXPECT_TRUE(errors.empty());
}

TEST_F(CreateCMLTest, EmptyPictureFramesCarryTheirAttributesInOrder) {
    sCover = QStringLiteral("WP");
    CreateCML();
    std::string names;
    for (const pugi::xml_attribute& a : Part(1).first_child().attributes())
        names += std::string(a.name()) + (a.value()[0] ? "*" : "") + " ";
    EXPECT_EQ(names, "LEFT* TOP* WIDTH* HEIGHT* FILE SOURCE DPI JPG BORDERCOLOR BORDERWIDTH ROTATION WIDTH2 HEIGHT2 "
                     "TRANSLATION_X TRANSLATION_Y ");
}

TEST_F(CreateCMLTest, TwoPartsHaveAFrameOnEachHalfAndASpineText) {
    sCover = QStringLiteral("BP");
    SetInner(9000, 5000, 450, 250);
    CreateCML();
    EXPECT_EQ(Frames(1), (QStringList{QStringLiteral("PICTURE 5800 600 3600 4800"),
                                      QStringLiteral("PICTURE 600 600 3600 4800"),
                                      QStringLiteral("TEXT 4900 1500 200 3000")}));
    // Inner: W / 2 + 40 mm = 4500 + 800; W / 2 - 70 mm = 4500 - 1400.
    EXPECT_EQ(Frames(2), (QStringList{QStringLiteral("PICTURE 5300 600 3100 3800"),
                                      QStringLiteral("PICTURE 600 600 3100 3800")}));
    const pugi::xml_node text = Part(1).child("TEXT");
    std::string attrs;
    for (const pugi::xml_attribute& a : text.attributes()) attrs += std::string(a.name()) + "=" + a.value() + ";";
    EXPECT_EQ(attrs, "LEFT=4900;TOP=1500;WIDTH=200;HEIGHT=3000;ROTATION=270;");
    EXPECT_FALSE(text.first_child());
}

TEST_F(CreateCMLTest, ProCoversLeaveMoreRoomAtTheSpine) {
    sCover = QStringLiteral("BP");
    struct Case {
        const char* pageType;
        const char* right; // the right-hand frame of part 1
        const char* left;
    };
    const Case cases[] = {
        {"20A4", "PICTURE 5800 600 3600 4800", "PICTURE 600 600 3600 4800"},
        // o = 8: 48 mm from the centre line, WIDTH W / 2 - 78 mm.
        {"20A4PRO", "PICTURE 5960 600 3440 4800", "PICTURE 600 600 3440 4800"},
        {"20A4RPRO", "PICTURE 5960 600 3440 4800", "PICTURE 600 600 3440 4800"},
        // o = 17: 57 mm and 87 mm.
        {"20A3PRO", "PICTURE 6140 600 3260 4800", "PICTURE 600 600 3260 4800"},
        {"20LUXPRO", "PICTURE 6140 600 3260 4800", "PICTURE 600 600 3260 4800"},
        // "A4" without "PRO" gives nothing.
        {"20A4P", "PICTURE 5800 600 3600 4800", "PICTURE 600 600 3600 4800"},
    };
    for (const Case& c : cases) {
        sPageType = QString::fromLatin1(c.pageType);
        CreateCML();
        const QStringList frames = Frames(1);
        ASSERT_EQ(frames.size(), 3) << c.pageType;
        EXPECT_EQ(frames[0], QString::fromLatin1(c.right)) << c.pageType;
        EXPECT_EQ(frames[1], QString::fromLatin1(c.left)) << c.pageType;
    }
}

TEST_F(CreateCMLTest, HalvesGoToTheEvenNeighbour) {
    sCover = QStringLiteral("WP");
    // 40 mm of 320 mm is an eighth: 8004 / 8 = 1000.5 gives 1000; 30 mm of 240 mm: 8012 / 8 = 1001.5
    // gives 1002. WIDTH = 8004 - 1000 - 750.375, HEIGHT from the rounded TOP.
    SetOuter(8004, 8012, 320, 240);
    CreateCML();
    EXPECT_EQ(Frames(1), QStringList{QStringLiteral("PICTURE 1000 1002 6254 6008")});
    // The spine text: H / 4 and H / 2 of 8010 are 2002.5 and 4005; W / 2 - 5 mm of 8004 is 3877.
    sCover = QStringLiteral("BP");
    SetOuter(8004, 8010, 320, 240);
    CreateCML();
    EXPECT_EQ(Frames(1).last(), QStringLiteral("TEXT 3877 2002 250 4005"));
}

TEST_F(CreateCMLTest, AFailingValueIsLeftOutAndTheRestIsWritten) {
    sCover = QStringLiteral("WP");
    SetInner(9000, 5000, 0, 250); // no width in mm: the across values of the inner parts fail
    CreateCML();
    EXPECT_EQ(Frames(1), QStringList{QStringLiteral("PICTURE 800 600 8600 4800")});
    const pugi::xml_node inner = Part(2).child("PICTURE");
    EXPECT_FALSE(platform::HasAttr(inner, "LEFT"));
    EXPECT_FALSE(platform::HasAttr(inner, "WIDTH"));
    EXPECT_EQ(Attr(inner, "TOP"), QStringLiteral("600"));
    EXPECT_EQ(Attr(inner, "HEIGHT"), QStringLiteral("3800"));
    EXPECT_TRUE(platform::HasAttr(inner, "TRANSLATION_Y"));
    EXPECT_EQ(Frames(4), QStringList{QStringLiteral("PICTURE 600 600 8600 4800")});
    // LEFT and WIDTH of parts 2 and 3: the division, then the WIDTH that has no LEFT to start from.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].number, platform::errDivisionByZero);
    for (const SpecError& e : errors) EXPECT_EQ(e.location, QStringLiteral("modGlobal:CreateCML"));
}

TEST_F(CreateCMLTest, ReplacesTheWholeCoverDesign) {
    sCover = QStringLiteral("BP");
    CreateCML();
    platform::SetAttr(Part(1).child("PICTURE"), "FILE", QStringLiteral("_1.jpg"));
    sCover = QStringLiteral("WP");
    CreateCML();
    EXPECT_EQ(domCover.xml().count(QStringLiteral("<PAGE ")), 4);
    EXPECT_FALSE(domCover.xml().contains(QStringLiteral("_1.jpg")));
    EXPECT_FALSE(domCover.xml().contains(QStringLiteral("<TEXT")));
}

} // namespace
