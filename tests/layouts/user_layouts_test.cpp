// A page saved as a layout (what it keeps of the frames, the binding shift) and a layout mirrored.
#include "layouts/user_layouts.h"

#include "platform/xml.h"

#include <QString>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using modGlobal::AlbumSpec;
using userlayouts::Mirror;

// Raw format adds no indents or line breaks, so the tests can compare whole elements as exact
// strings, attribute order included.
std::string Xml(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// An A4 photo book's page (7886 x 5620 units, binding margin 577).
AlbumSpec Book(const char* cover, bool facing, bool rectoOnly = false) {
    // The width and margin give the room the tests below reckon with: 7886 - 577 = 7309. The style
    // type is what a saved layout carries in its TYPE attribute.
    AlbumSpec a;
    a.sCover = QString::fromLatin1(cover);
    a.bFacingPages = facing;
    a.bRectoOnly = rectoOnly;
    a.lPageWidth = 7886;
    a.lPageHeight = 5620;
    a.lBindingMargin = 577;
    a.sStyleType = QStringLiteral("A4B");
    return a;
}

// The style is only a handle into doc, so the two are kept together: the node is valid no longer
// than its document. A test therefore owns a Saved and passes it by reference.
struct Saved {
    pugi::xml_document doc;
    pugi::xml_node style;
};
// The page (frames as XML) saved as a layout into a library root holding one entry already.
void Save(Saved& s, const char* frames, int page, const AlbumSpec& albumSpec) {
    // The page lives in a local document that is gone when Save returns, so the layout must stand
    // wholly in s.doc and keep no node of the page.
    pugi::xml_document pageDoc;
    ASSERT_TRUE(pageDoc.load_string((std::string("<PAGE NR=\"1\">") + frames + "</PAGE>").c_str()));
    ASSERT_TRUE(s.doc.load_string("<STYLES><STYLE TYPE=\"Other\"/></STYLES>"));
    s.style = userlayouts::TakePage(s.doc.document_element(), pageDoc.document_element(), page, albumSpec);
}

// The entry already in the library stays as it was and the new one goes after it. Its TYPE comes
// from the album, and a page without frames still gives a STYLE element.
TEST(SaveStyle, AnEmptyPageGivesAnEmptyLayoutOfTheTypeLastInTheFile) {
    Saved s;
    Save(s, "", 1, Book("B", true));
    EXPECT_EQ(Xml(s.doc), "<STYLES><STYLE TYPE=\"Other\"/><STYLE TYPE=\"A4B\"/></STYLES>");
}

// Only PICTURE and TEXT children reach the layout; fixed and movable texts, fixed pictures and
// cliparts are left out. From those kept go the file, border, colour and font attributes, the CROP
// child and the words of the text. The album has no facing pages, so LEFT is unchanged here.
TEST(SaveStyle, FramesKeepTheirPlaceAndTurnButNotTheirPictureOrLook) {
    Saved s;
    Save(s,
         "<FIXED_PICTURE LEFT=\"1\"/><PICTURE FILE=\"a.jpg\" SOURCE=\"C:\\a.jpg\" DPI=\"300\" JPG=\"1\" LEFT=\"100\" TOP=\"200\" "
         "WIDTH=\"300\" HEIGHT=\"400\" BORDERCOLOR=\"000000\" BORDERWIDTH=\"1.0\" ELLIPSE=\"0\" ROUNDRECT=\"0\" FILLCOLOR=\"FFFFFF\" "
         "SHADOW=\"0\" ROTATION=\"30\" WIDTH2=\"250\" HEIGHT2=\"350\" TRANSLATION_X=\"5\" TRANSLATION_Y=\"6\" TRANSPARENCY=\"20\" "
         "POLYGON=\"1\" POINTS=\"0,0;1,1\" XMAX=\"1\" YMAX=\"1\"><CROP/></PICTURE>"
         "<CLIPART FILE=\"c.gif\" LEFT=\"1\"/><MOVABLE_TEXT LEFT=\"1\"/><FIXED_TEXT LEFT=\"1\">1</FIXED_TEXT>"
         "<TEXT SIZE=\"12\" FONT=\"Arial\" COLOR=\"FF0000\" EMPH=\"B\" HALIGN=\"L\" UNDERLINE=\"0\" BORDERWIDTH=\"0.5\" "
         "BORDERCOLOR=\"000000\" BACKGROUNDCOLOR=\"FFFFFF\" ROTATION=\"90\" LEFT=\"50\" TOP=\"60\" WIDTH=\"70\" HEIGHT=\"80\">Hello</TEXT>",
         4, Book("", false));
    // The attributes that stay keep the order they had on the page, which is why ROTATION stands
    // before LEFT in the text but after HEIGHT in the picture.
    EXPECT_EQ(Xml(s.style), "<STYLE TYPE=\"A4B\"><PICTURE LEFT=\"100\" TOP=\"200\" WIDTH=\"300\" HEIGHT=\"400\" ROTATION=\"30\" "
                            "WIDTH2=\"250\" HEIGHT2=\"350\" TRANSLATION_X=\"5\" TRANSLATION_Y=\"6\" TRANSPARENCY=\"20\" POLYGON=\"1\" "
                            "POINTS=\"0,0;1,1\" XMAX=\"1\" YMAX=\"1\"/><TEXT ROTATION=\"90\" LEFT=\"50\" TOP=\"60\" WIDTH=\"70\" "
                            "HEIGHT=\"80\"/></STYLE>");
}

TEST(SaveStyle, TheFramesMoveIntoTheRoomBesideTheBindingMargin) {
    // 7886 - 577 = 7309: a frame ending there does not reach over the line, one ending at 7310 does.
    const char* inside = "<PICTURE LEFT=\"1000\" WIDTH=\"6309\"/><TEXT LEFT=\"100\" WIDTH=\"50\"/>";
    // One unit more than the frame above: 1000 + 6310 = 7310, just past the line at 7309. Only the
    // picture crosses it, but the text beside it has to move by the same amount.
    const char* over = "<PICTURE LEFT=\"1000\" WIDTH=\"6310\"/><TEXT LEFT=\"100\" WIDTH=\"50\"/>";
    struct Case {
        const char* what;
        AlbumSpec albumSpec;
        int page;
        const char* frames;
        int shift;
    };
    // With facing pages an odd page always moves left by the margin, and an even one only when a
    // frame crosses the line; recto only makes an even page act as an odd one. A spread cover
    // works the other way: an even page moves right by 577 unless a frame crosses the line, and an
    // odd page stays. With neither, nothing moves.
    const Case cases[] = {
        {"facing, odd page", Book("B", true), 3, inside, -577},
        {"facing, odd page over the line", Book("B", true), 3, over, -577},
        {"facing, even page", Book("B", true), 4, inside, 0},
        {"facing, even page over the line", Book("B", true), 4, over, -577},
        {"facing, recto only", Book("B", true, true), 4, inside, -577},
        {"spread, even page", Book("SP", true), 4, inside, 577},
        {"spread, even page over the line", Book("SP", true), 4, over, 0},
        {"spread, odd page", Book("SP", true), 3, inside, 0},
        {"spread, odd page reaching over", Book("SP", true), 3, over, 0},
        {"neither, odd page", Book("W", false), 3, inside, 0},
        {"neither, even page over the line", Book("W", false), 4, over, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved s;
        Save(s, c.frames, c.page, c.albumSpec);
        const pugi::xml_node picture = s.style.child("PICTURE"), text = s.style.child("TEXT");
        // For "facing, odd page" this expects 1000 - 577 = 423, for "spread, even page" 1000 + 577
        // = 1577.
        EXPECT_EQ(picture.attribute("LEFT").as_int(), 1000 + c.shift);
        EXPECT_EQ(text.attribute("LEFT").as_int(), 100 + c.shift);
        // Widths stay.
        EXPECT_EQ(text.attribute("WIDTH").as_int(), 50);
    }
    // A value that goes below 0 is stored so.
    Saved s;
    // An odd facing page moves by the whole margin even when there is less room than that on the
    // left: 200 - 577 = -377.
    Save(s, "<PICTURE LEFT=\"200\" WIDTH=\"10\"/>", 1, Book("B", true));
    EXPECT_STREQ(s.style.child("PICTURE").attribute("LEFT").value(), "-377");
}

// A layout of a turned picture, a plain picture, a turned text and one other child.
const char* kLayout = "<STYLE TYPE=\"A4B\"><PICTURE LEFT=\"1000\" TOP=\"2000\" WIDTH=\"500\" HEIGHT=\"600\" ROTATION=\"30\" "
                      "WIDTH2=\"400\" HEIGHT2=\"300\"/><PICTURE LEFT=\"10\" TOP=\"20\" WIDTH=\"30\" HEIGHT=\"40\" ROTATION=\"0\"/>"
                      "<TEXT LEFT=\"50\" TOP=\"60\" WIDTH=\"70\" HEIGHT=\"80\" ROTATION=\"90\"/><NOTE LEFT=\"1\" TOP=\"1\"/></STYLE>";

// Gives each child as its initial, then LEFT, TOP and ROTATION. A missing attribute reads as an
// empty string, so the NOTE, which has no ROTATION, comes out as "N 1,1,;".
QString Frames(const pugi::xml_node& style) {
    QString out;
    for (const pugi::xml_node& f : style.children())
        out += QString::fromUtf8(f.name()).left(1) + u' ' + QString::fromUtf8(f.attribute("LEFT").value()) + u',' +
               QString::fromUtf8(f.attribute("TOP").value()) + u',' + QString::fromUtf8(f.attribute("ROTATION").value()) + u';';
    return out;
}

// The new LEFT is the room less the old LEFT less WIDTH: 7309 - 1000 - 500 = 5809 for the first
// picture and 7309 - 50 - 70 = 7189 for the text. TOP stays, and the NOTE is not moved, since only
// pictures and texts are mirrored.
TEST(MirrorStyle, LeftToRightMirrorsWithinTheRoomBesideTheBindingMarginAndTwiceRestores) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kLayout));
    const pugi::xml_node style = doc.document_element();
    const QString before = Frames(style);
    const std::string offsets = Xml(style.child("PICTURE"));
    // 7886 - 577 = 7309 wide.
    userlayouts::MirrorLayout(style, Mirror::LeftToRight, Book("B", true));
    EXPECT_EQ(Frames(style), "P 5809,2000,330;P 7269,20,0;T 7189,60,-90;N 1,1,;");
    // The turned picture's offsets follow its new turn.
    EXPECT_NE(Xml(style.child("PICTURE")), offsets);
    // The same rule applied again gives 7309 - 5809 - 500 = 1000, so the second mirror brings back
    // each place and turn. This holds only while the same width is used both times.
    userlayouts::MirrorLayout(style, Mirror::LeftToRight, Book("B", true));
    EXPECT_EQ(Frames(style), before);
    // Without facing pages the whole width.
    userlayouts::MirrorLayout(style, Mirror::LeftToRight, Book("B", false));
    // Now the margin is not taken off: 7886 - 1000 - 500 = 6386.
    EXPECT_EQ(Frames(style), "P 6386,2000,330;P 7846,20,0;T 7766,60,-90;N 1,1,;");
}

// The new TOP is the page height less the old TOP less HEIGHT: 5620 - 2000 - 600 = 3020. The
// binding margin plays no part in this direction, although the album has facing pages, and LEFT
// stays.
TEST(MirrorStyle, TopToBottomMirrorsWithinThePageHeight) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kLayout));
    const pugi::xml_node style = doc.document_element();
    userlayouts::MirrorLayout(style, Mirror::TopToBottom, Book("B", true));
    // 5620 high; a text on its side stays so.
    EXPECT_EQ(Frames(style), "P 1000,3020,330;P 10,5560,0;T 50,5480,90;N 1,1,;");
    userlayouts::MirrorLayout(style, Mirror::TopToBottom, Book("B", true));
    EXPECT_EQ(Frames(style), "P 1000,2000,30;P 10,20,0;T 50,60,90;N 1,1,;");
}

TEST(MirrorStyle, Turns) {
    // A picture's mirrored turn is 360 less the old one, brought into 0 to 359: 30 gives 330, -30
    // gives 30 and 0 stays 0. The function takes no direction, so both mirrors turn a picture
    // alike.
    const int pictures[][2] = {{0, 0}, {30, 330}, {330, 30}, {-30, 30}, {90, 270}, {180, 180}, {359, 1}};
    for (const auto& c : pictures) EXPECT_EQ(userlayouts::MirroredPictureRotation(c[0]), c[1]) << c[0];
    struct Text {
        const char* rotation;
        const char* leftToRight;
        const char* topToBottom;
    };
    // Texts follow their own rule. Left to right changes the sign of a quarter turn and keeps its
    // number, so 270 becomes -270 and not 90; top to bottom leaves it alone but sets a half turn
    // to 0. Other turns, such as 45, pass through unchanged.
    const Text texts[] = {
        {"90", "-90", "90"},   {"-90", "90", "-90"}, {"270", "-270", "270"}, {"-270", "270", "-270"},
        {"180", "180", "0"},   {"-180", "-180", "0"}, {"0", "0", "0"},        {"45", "45", "45"},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.rotation);
        EXPECT_EQ(userlayouts::MirroredTextRotation(QString::fromLatin1(t.rotation), Mirror::LeftToRight), QLatin1String(t.leftToRight));
        EXPECT_EQ(userlayouts::MirroredTextRotation(QString::fromLatin1(t.rotation), Mirror::TopToBottom), QLatin1String(t.topToBottom));
    }
    // A text stood upright stays so under a second mirror.
    EXPECT_EQ(userlayouts::MirroredTextRotation(
                  userlayouts::MirroredTextRotation(QStringLiteral("180"), Mirror::TopToBottom), Mirror::TopToBottom),
              QStringLiteral("0"));
}

} // namespace
