/*
 * Tests SetTranslations, which writes the offset of a turned picture into its PICTURE element. A
 * case builds one element from an attribute string, passes it through turned() and reads the
 * result back as an "x,y" text. WIDTH2 and HEIGHT2 are the picture's own size, WIDTH and HEIGHT
 * those of the box around it once turned, and ROTATION the angle in degrees. The theme flag is
 * global and switches the rule, so TearDown resets it; errors reach the tests through a handler
 * that records them.
 */
#include "document/rotated_offsets.h"

#include "catalogue/album_spec.h"
#include "platform/errors.h"
#include "platform/xml.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace modGlobal;

struct Reported {
    int number;
    QString location;
    long line;
    // Lets a recorded error be compared whole, number, location and line together.
    bool operator==(const Reported&) const = default;
};

class SetTranslationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& location, long line) {
            errors.push_back({e.Number, location, line});
        });
    }
    void TearDown() override {
        // The handler captures the fixture and must not outlive it.
        platform::SetErrorHandler({});
        bTheme = false;
    }
    // A PICTURE element with the given attributes, turned through SetTranslations.
    pugi::xml_node turned(const QString& attributes) {
        // An EXPECT, because an ASSERT cannot stand in a function that returns a value. The
        // returned node lives in doc and is gone once the next call loads another element.
        EXPECT_TRUE(doc.LoadXML(QStringLiteral("<PICTURE ") + attributes + QStringLiteral("/>")));
        SetTranslations(doc.documentElement());
        return doc.documentElement();
    }
    static QString offset(const pugi::xml_node& p, const char* x = "TRANSLATION_X", const char* y = "TRANSLATION_Y") {
        return platform::Attr(p, x) + u',' + platform::Attr(p, y);
    }
    platform::XmlDocument doc;
    std::vector<Reported> errors;
};

// At 30 degrees a 4000 x 3000 picture gets X = 0 and Y = 4000 * sin 30 = 2000; at 135, X = 4000 *
// |cos 135| = 2828 and Y is the full box height, 4950. 390 degrees must give the same as 30.
TEST_F(SetTranslationsTest, TheOffsetFollowsTheAngleAndTheBox) {
    const struct {
        const char* attributes;
        const char* expected;
    } cases[] = {
        {"ROTATION=\"0\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"4000\" HEIGHT=\"3000\"", "0,0"},
        {"ROTATION=\"30\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"4964\" HEIGHT=\"4598\"", "0,2000"},
        {"ROTATION=\"390\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"4964\" HEIGHT=\"4598\"", "0,2000"},
        {"ROTATION=\"90\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"3000\" HEIGHT=\"4000\"", "0,4000"},
        {"ROTATION=\"135\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"4950\" HEIGHT=\"4950\"", "2828,4950"},
        {"ROTATION=\"180\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"4000\" HEIGHT=\"3000\"", "4000,3000"},
        {"ROTATION=\"200\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"4785\" HEIGHT=\"4187\"", "4785,2819"},
        {"ROTATION=\"270\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"3000\" HEIGHT=\"4000\"", "3000,0"},
        {"ROTATION=\"300\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"4598\" HEIGHT=\"4964\"", "2598,0"},
        // A wide flat picture whose turned box is narrower than itself: centring takes TX back to 0.
        {"ROTATION=\"20\" WIDTH2=\"4000\" HEIGHT2=\"500\" WIDTH=\"3930\" HEIGHT=\"1838\"", "0,1368"},
        // A negative angle gets no corner offset.
        {"ROTATION=\"-30\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"4964\" HEIGHT=\"4598\"", "0,0"},
        // A large format: offsets beyond the 16-bit range.
        {"ROTATION=\"180\" WIDTH2=\"40000\" HEIGHT2=\"30000\" WIDTH=\"40000\" HEIGHT=\"30000\"", "40000,30000"},
        {"ROTATION=\"30\" WIDTH2=\"70000\" HEIGHT2=\"50000\" WIDTH=\"85622\" HEIGHT=\"78301\"", "0,35000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(offset(turned(QLatin1String(c.attributes))), QLatin1String(c.expected)) << c.attributes;
    EXPECT_TRUE(errors.empty());
}

TEST_F(SetTranslationsTest, AThemedAlbumTakesHalfThePictureWhateverTheAngle) {
    bTheme = true;
    for (const char* angle : {"0", "30", "135", "270", "-30"}) {
        const pugi::xml_node p = turned(QStringLiteral("ROTATION=\"%1\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"4964\" HEIGHT=\"4598\"")
                                            .arg(QLatin1String(angle)));
        EXPECT_EQ(offset(p), QStringLiteral("2000,1500")) << angle;
    }
    // 4001 / 2 = 2000.5 goes down to 2000, and 3003 / 2 = 1501.5 goes up to 1502.
    EXPECT_EQ(offset(turned(QStringLiteral("ROTATION=\"0\" WIDTH2=\"4001\" HEIGHT2=\"3003\""))), QStringLiteral("2000,1502"))
        << "halves round to even";
}

TEST_F(SetTranslationsTest, PolygonFramesGetTheOffsetInTheirOwnCoordinates) {
    const QString box = QStringLiteral("ROTATION=\"30\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"4964\" HEIGHT=\"4598\" ");
    // The offset is scaled from the box to the polygon's own range: 2000 * 740 / 4598 = 321.9,
    // written as 322.
    const pugi::xml_node p = turned(box + QStringLiteral("POLYGON=\"5\" XMAX2=\"800\" YMAX2=\"740\""));
    EXPECT_EQ(offset(p, "TRANSLATION_X2", "TRANSLATION_Y2"), QStringLiteral("0,322"));

    // No polygon, whether absent, empty or 0: the 7 and 8 already there must stay.
    for (const char* polygon : {"", "POLYGON=\"\"", "POLYGON=\"0\""}) {
        const pugi::xml_node q = turned(box + QLatin1String(polygon) +
                                        QStringLiteral(" XMAX2=\"800\" YMAX2=\"740\" TRANSLATION_X2=\"7\" TRANSLATION_Y2=\"8\""));
        EXPECT_EQ(offset(q, "TRANSLATION_X2", "TRANSLATION_Y2"), QStringLiteral("7,8")) << "untouched: " << polygon;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SetTranslationsTest, AFailingStatementIsReportedAndTheRestIsStillWritten) {
    // No WIDTH2: W2 stays 0, the offsets are still written.
    const pugi::xml_node p = turned(QStringLiteral("ROTATION=\"0\" HEIGHT2=\"3000\" WIDTH=\"4000\" HEIGHT=\"3000\""));
    EXPECT_EQ(offset(p), QStringLiteral("0,0"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], (Reported{13, QStringLiteral("modGlobal:SetTranslations"), 2}));

    // A polygon frame with a box of height 0: the second offset fails alone.
    errors.clear();
    const pugi::xml_node q = turned(QStringLiteral(
        "ROTATION=\"30\" WIDTH2=\"4000\" HEIGHT2=\"3000\" WIDTH=\"4964\" HEIGHT=\"0\" POLYGON=\"5\" XMAX2=\"800\" YMAX2=\"740\""));
    EXPECT_EQ(offset(q), QStringLiteral("0,2000"));
    // Scaling Y would divide 2000 * 740 by the height 0, so that attribute is missing, while X2
    // depends on the width and is still written.
    EXPECT_EQ(platform::Attr(q, "TRANSLATION_X2"), QStringLiteral("0"));
    EXPECT_FALSE(platform::HasAttr(q, "TRANSLATION_Y2"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 11);
}

} // namespace
