// The rules of a text frame apart from the window: the pop-up items, what the editor is handed, a
// quarter turn and a duplicate in the element, and where a released text lies in layout units.
#include "editor/interaction/picture_frame_rules.h"
#include "editor/interaction/text_frame_rules.h"

#include "platform/errors.h"
#include "platform/xml.h"

#include <gtest/gtest.h>

namespace {

using namespace textframerules;

// Attributes are compared as text, not as numbers, so an expected value also fixes the spelling:
// "360" would not pass for "0", nor "1000.0" for "1000".
QString attr(const pugi::xml_node& n, const char* name) { return platform::Attr(n, name); }

// Owns the parsed tree together with a handle to the first TEXT under the root. The handle points
// into doc, so it is usable only while this object lives; with no TEXT child it would be a null
// node.
struct TextDoc {
    pugi::xml_document doc;
    pugi::xml_node text;
    explicit TextDoc(const char* xml) {
        doc.load_string(xml);
        text = doc.document_element().child("TEXT");
    }
};

TEST(TextFrameRules, ThePopupFollowsTheTextAndTheCutBuffer) {
    // Collecting the items in a map drops their order but keeps the set exact: a missing item or
    // an extra one fails the comparison as surely as a wrong flag.
    const auto shown = [](bool hasText, bool empty) {
        std::map<std::string, bool> m;
        for (const auto& [item, on] : TextMenu(hasText, empty)) m[item] = on;
        return m;
    };
    EXPECT_EQ(shown(true, true), (std::map<std::string, bool>{{"mnuDeleteText", true}, {"mnuPopupTextSep4", true}, {"mnuCutText", true}}));
    EXPECT_EQ(shown(false, false),
              (std::map<std::string, bool>{{"mnuDeleteText", false}, {"mnuPopupTextSep4", false}, {"mnuCutText", false}}));
}

TEST(TextFrameRules, TheEditorGetsTheControlOfTheTextAndItsSizeAtZoomOne) {
    EXPECT_EQ(MeasuredFor(false, 0), Measured::Text);
    EXPECT_EQ(MeasuredFor(false, -90), Measured::Turned);
    EXPECT_EQ(MeasuredFor(true, 0), Measured::Frame) << "an empty text has no text control, whatever its angle";
    EXPECT_EQ(MeasuredFor(true, 180), Measured::Frame);
    // 3000 / 1.5 = 2000. The next two are exact ties, as 1.5 has no rounding error in a float:
    // rounding halves up would give 1001 for the first, cutting the fraction off would give 1001
    // for the second.
    EXPECT_EQ(AtZoomOne(3000, 1.5f), 2000);
    EXPECT_EQ(AtZoomOne(1500.75, 1.5f), 1000) << "1000.5 to the even neighbour";
    EXPECT_EQ(AtZoomOne(1502.25, 1.5f), 1002) << "1001.5 to the even neighbour";
    // A missing ROTATION and an empty one both read as 0; text that is no number throws instead of
    // passing for 0.
    TextDoc none("<PAGE><TEXT/></PAGE>"), empty("<PAGE><TEXT ROTATION=\"\"/></PAGE>"), turned("<PAGE><TEXT ROTATION=\"-90\"/></PAGE>");
    EXPECT_EQ(AngleOf(none.text), 0);
    EXPECT_EQ(AngleOf(empty.text), 0);
    EXPECT_EQ(AngleOf(turned.text), -90);
    TextDoc bad("<PAGE><TEXT ROTATION=\"x\"/></PAGE>");
    EXPECT_THROW(AngleOf(bad.text), platform::RuntimeError);
}

// One row: the box before, the step, and what must come out. There are no columns for the new
// size, because it is the old one swapped in each row.
struct Turn {
    const char* rotation; // nullptr: no attribute
    int step;
    const char *left, *top, *width, *height;
    const char *newRotation, *newLeft, *newTop;
};

TEST(TextFrameRules, AQuarterTurnTurnsTheBoxAboutItsFixedPoint) {
    // Worked from the first rows: 0 by -90 gives left 1000 - 500 = 500 and top 2000 + 500 = 2500;
    // 0 by 90 gives the same left but top 2000 - 3000 = -1000. A full circle is written as 0 from
    // either side, while other angles keep their sign: -180 by 90 is -90, not 270.
    const Turn cases[] = {
        {"0", -90, "1000", "2000", "3000", "500", "-90", "500", "2500"},
        {"0", 90, "1000", "2000", "3000", "500", "90", "500", "-1000"},
        {nullptr, -90, "1000", "2000", "3000", "500", "-90", "500", "2500"},
        {"-270", -90, "0", "0", "500", "3000", "0", "500", "3000"},
        {"270", 90, "0", "0", "500", "3000", "0", "500", "-500"},
        {"180", -90, "100", "100", "10", "20", "90", "110", "90"},
        {"-180", 90, "100", "100", "10", "20", "-90", "110", "120"},
        {"45", 90, "100", "100", "10", "20", "135", "100", "100"}, // no quarter: the box stays
    };
    for (const Turn& t : cases) {
        pugi::xml_document doc;
        pugi::xml_node e = doc.append_child("TEXT");
        // Without the attribute the turn starts from 0 and has to create ROTATION itself.
        if (t.rotation) e.append_attribute("ROTATION") = t.rotation;
        // The first pair is spelled out because the bare braces after it take their type from it.
        for (auto [name, value] : {std::pair{"LEFT", t.left}, {"TOP", t.top}, {"WIDTH", t.width}, {"HEIGHT", t.height}})
            e.append_attribute(name) = value;
        TurnQuarter(e, t.step);
        const std::string what = std::string(t.rotation ? t.rotation : "none") + " by " + std::to_string(t.step);
        EXPECT_EQ(attr(e, "ROTATION"), QLatin1String(t.newRotation)) << what;
        EXPECT_EQ(attr(e, "LEFT"), QLatin1String(t.newLeft)) << what;
        EXPECT_EQ(attr(e, "TOP"), QLatin1String(t.newTop)) << what;
        // The sides swap even in the 45 degree row, where left and top stay.
        EXPECT_EQ(attr(e, "WIDTH"), QLatin1String(t.height)) << what;
        EXPECT_EQ(attr(e, "HEIGHT"), QLatin1String(t.width)) << what;
    }
}

TEST(TextFrameRules, FourTurnsOrOneEachWayGiveTheStartBack) {
    for (int step : {-90, 90}) {
        TextDoc d("<PAGE><TEXT ROTATION=\"0\" LEFT=\"1000\" TOP=\"2000\" WIDTH=\"3000\" HEIGHT=\"500\"/></PAGE>");
        // By -90 the angle runs 0, -90, -180, -270, 0, so the four moves must cancel out to the
        // exact starting text.
        for (int i = 0; i < 4; ++i) TurnQuarter(d.text, step);
        EXPECT_EQ(attr(d.text, "ROTATION"), QStringLiteral("0"));
        EXPECT_EQ(attr(d.text, "LEFT"), QStringLiteral("1000")) << step;
        EXPECT_EQ(attr(d.text, "TOP"), QStringLiteral("2000")) << step;
        EXPECT_EQ(attr(d.text, "WIDTH"), QStringLiteral("3000"));
        EXPECT_EQ(attr(d.text, "HEIGHT"), QStringLiteral("500"));
    }
    TextDoc d("<PAGE><TEXT ROTATION=\"0\" LEFT=\"1000\" TOP=\"2000\" WIDTH=\"3000\" HEIGHT=\"500\"/></PAGE>");
    // The first turn leaves the box at 500, 2500 with size 500 by 3000; the way back must add 500
    // to left and take 500 from top.
    TurnQuarter(d.text, -90);
    TurnQuarter(d.text, 90);
    EXPECT_EQ(attr(d.text, "LEFT"), QStringLiteral("1000"));
    EXPECT_EQ(attr(d.text, "TOP"), QStringLiteral("2000"));
    EXPECT_EQ(attr(d.text, "ROTATION"), QStringLiteral("0"));
}

TEST(TextFrameRules, AFractionalSizeMovesAsAWholeNumberAndSwapsAsText) {
    TextDoc d("<PAGE><TEXT ROTATION=\"0\" LEFT=\"1000\" TOP=\"2000\" WIDTH=\"2999.6\" HEIGHT=\"500\"/></PAGE>");
    TurnQuarter(d.text, 90);
    EXPECT_EQ(attr(d.text, "HEIGHT"), QStringLiteral("2999.6"));
    // 2000 - 3000 = -1000; with the fraction kept it would be -999.6. The swapped size is not
    // rounded, so turning on does not wear it down.
    EXPECT_EQ(attr(d.text, "TOP"), QStringLiteral("-1000")) << "the move takes 3000";
    // ROTATION is absent here, which is allowed, so the throw comes from the LEFT that is no
    // number.
    TextDoc bad("<PAGE><TEXT LEFT=\"left\" TOP=\"0\" WIDTH=\"1\" HEIGHT=\"1\"/></PAGE>");
    EXPECT_THROW(TurnQuarter(bad.text, 90), platform::RuntimeError);
}

TEST(TextFrameRules, ADuplicateIsADeepCopyFiftyUnitsOnLastInItsPage) {
    // The PICTURE after the text tells the end of the page from the place right behind the source.
    // The 20.5 shows that the shift keeps a fraction, unlike the move of a turn.
    TextDoc d("<PAGE><TEXT LEFT=\"1000\" TOP=\"20.5\" FONT=\"Arial\">Hi<SOFT_RETURN/>there</TEXT><PICTURE/></PAGE>");
    const pugi::xml_node copy = AppendDuplicate(d.doc.document_element(), d.text);
    // Node equality means the same node in the tree, not equal content.
    EXPECT_EQ(copy, d.doc.document_element().last_child());
    EXPECT_EQ(attr(copy, "LEFT"), QStringLiteral("1050"));
    EXPECT_EQ(attr(copy, "TOP"), QStringLiteral("70.5"));
    EXPECT_EQ(attr(copy, "FONT"), QStringLiteral("Arial"));
    EXPECT_EQ(platform::NodeText(copy), platform::NodeText(d.text));
    EXPECT_EQ(attr(d.text, "LEFT"), QStringLiteral("1000")) << "the source stays";
}

// The release of a text: its frame reaches past the text by the border; a turned text has none.
TEST(TextFrameRules, AReleasedTextIsWrittenInLayoutUnits) {
    struct Row {
        double left;
        const char* borderTag;
        int borderPx;
        float resz, zoom;
        int32_t expected;
    };
    // The position is divided by both factors: 1500 / 2 / 1.5 = 500. With the border the same
    // frame lands 10 units further in. The last three rows are ties that go to the even neighbour,
    // down for 1536.5 and 1234.5, up for 1235.5.
    const Row rows[] = {
        {1500, "0.0", 0, 2, 1.5f, 500},
        {1500, "2.0", 2, 2, 1.5f, 510},
        {3073, "0.0", 0, 2, 1, 1536}, // 1536.5
        {2469, "0.0", 0, 2, 1, 1234}, // 1234.5, a turned text
        {2471, "0.0", 0, 2, 1, 1236}, // 1235.5
    };
    for (const Row& r : rows) {
        pictureframes::ReleasedFrame f;
        f.left = r.left;
        // Top gets the same input as left, so one expected value checks that both axes take the
        // border and the rounding alike.
        f.top = r.left;
        f.width = f.height = 3000;
        f.borderTag = QLatin1String(r.borderTag);
        f.borderWidthPx = r.borderPx;
        f.resz = r.resz;
        f.zoom = r.zoom;
        const pictureframes::LayoutRect out = pictureframes::LayoutOf(f);
        EXPECT_EQ(out.left, r.expected) << r.left << " " << r.borderTag;
        EXPECT_EQ(out.top, r.expected);
    }
}

} // namespace
