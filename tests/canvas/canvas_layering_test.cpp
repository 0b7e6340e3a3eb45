// Loaded-slot tests, slot ranges, the regroup of a page's children by kind, the restack of its
// controls and the immediate repaints of page and cover.
#include "editor/main_window_fixture.h"

#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/view_state.h"
#include "canvas/canvas_layering.h"
#include "canvas/vendaro_extra.h"
#include "platform/xml.h"

#include <QApplication>
#include <QEvent>

#include <functional>
#include <map>
#include <sstream>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// The children of a part as name and N, in document order.
std::string Kinds(const pugi::xml_node& part) {
    // A child without N adds its bare name, since pugixml gives an empty value for a missing
    // attribute, and each entry ends in a blank: a TEXT with N "a" and a plain PICTURE give "TEXTa
    // PICTURE ".
    std::string out;
    for (pugi::xml_node c : part.children()) out += std::string(c.name()) + c.attribute("N").value() + ' ';
    return out;
}

// Prints the node with its whole subtree and without indentation or line breaks, so two results
// are equal just when markup, attribute order and text agree.
std::string Raw(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// Part p with n slots holds (p - 1) * n + 1 to p * n: part 2 with 93 slots runs from 94 to 186.
// Carried to part 0, the formula gives -31 to 0 for 32 slots, a range whose members are refused.
TEST(SlotRanges, PagesAndCoverPartsOfEveryKind) {
    const struct {
        int part, perPart, first, last;
    } cases[] = {
        {1, 32, 1, 32},    {2, 32, 33, 64},  {2, 93, 94, 186}, {3, 93, 187, 279}, {1, 37, 1, 37},
        {3, 37, 75, 111},  {1, 45, 1, 45},   {2, 45, 46, 90},  {4, 32, 97, 128},  {0, 32, -31, 0},
        {136, 45, 6076, 6120}, // beyond 16 bits once multiplied by a larger maximum
    };
    for (const auto& c : cases) {
        const layering::SlotRange r = layering::SlotRangeOf(c.part, c.perPart);
        EXPECT_EQ(r.first, c.first) << c.part << " x " << c.perPart;
        EXPECT_EQ(r.last, c.last) << c.part << " x " << c.perPart;
        // Part 0 is left out because its last slot is 0, which Holds refuses although it lies
        // inside the computed range.
        if (c.last > 0) { EXPECT_TRUE(r.Holds(c.last)); }
        EXPECT_FALSE(r.Holds(c.last + 1)) << "the next part's first slot";
    }
    EXPECT_TRUE(layering::SlotRangeOf(2, 93).Holds(94));
    EXPECT_FALSE(layering::SlotRangeOf(2, 93).Holds(187));
    EXPECT_FALSE(layering::SlotRangeOf(0, 32).Holds(0)) << "element 0 belongs to no part";
    EXPECT_FALSE(layering::SlotRangeOf(0, 32).Holds(-3));
    EXPECT_EQ(layering::SlotRangeOf(70000, 64).last, 4480000) << "no 16-bit wrap";
}

// Children are sorted by kind and keep their relative order within a kind. On a page the order is
// FIXED_PICTURE, PICTURE, CLIPART, MOVABLE_TEXT, FIXED_TEXT, TEXT; on a cover PICTURE, CLIPART and
// TEXT come first, so FIXED_TEXT ends up behind TEXT in the cover case.
TEST(RegroupByKind, XmlInXmlOut) {
    const struct {
        bool cover;
        const char* in;
        const char* out;
    } cases[] = {
        {false, "<PAGE NR=\"3\" BACKGROUND=\"b.jpg\"><TEXT N=\"a\">a</TEXT><PICTURE N=\"b\"/><CLIPART N=\"c\"/><PICTURE N=\"d\"/></PAGE>",
         "<PAGE NR=\"3\" BACKGROUND=\"b.jpg\"><PICTURE N=\"b\"/><PICTURE N=\"d\"/><CLIPART N=\"c\"/><TEXT N=\"a\">a</TEXT></PAGE>"},
        // Already grouped: nothing moves.
        {false, "<PAGE NR=\"1\"><PICTURE N=\"1\"/><PICTURE N=\"2\"/><CLIPART/><TEXT>x</TEXT><TEXT>y</TEXT></PAGE>",
         "<PAGE NR=\"1\"><PICTURE N=\"1\"/><PICTURE N=\"2\"/><CLIPART/><TEXT>x</TEXT><TEXT>y</TEXT></PAGE>"},
        // All six kinds; a text keeps its attributes and escaped markup.
        {false,
         "<PAGE NR=\"2\"><TEXT A=\"1\" B=\"2\">&lt;b&gt;t&lt;/b&gt;</TEXT><FIXED_TEXT>f</FIXED_TEXT><MOVABLE_TEXT>m</MOVABLE_TEXT>"
         "<CLIPART/><PICTURE FILE=\"p.jpg\" ROTATION=\"5.0\"/><FIXED_PICTURE/></PAGE>",
         "<PAGE NR=\"2\"><FIXED_PICTURE/><PICTURE FILE=\"p.jpg\" ROTATION=\"5.0\"/><CLIPART/><MOVABLE_TEXT>m</MOVABLE_TEXT>"
         "<FIXED_TEXT>f</FIXED_TEXT><TEXT A=\"1\" B=\"2\">&lt;b&gt;t&lt;/b&gt;</TEXT></PAGE>"},
        // Kinds the system does not know (names compared exactly) follow the known ones in their own
        // order, with their content; so does content under a picture.
        {false,
         "<PAGE NR=\"1\"><NOTE N=\"1\"/><TEXT>a</TEXT><text>lower</text><PICTURE><X/></PICTURE><NOTE N=\"2\">n</NOTE></PAGE>",
         "<PAGE NR=\"1\"><PICTURE><X/></PICTURE><TEXT>a</TEXT><NOTE N=\"1\"/><text>lower</text><NOTE N=\"2\">n</NOTE></PAGE>"},
        {true, "<PAGE NR=\"1\"><TEXT>t</TEXT><FIXED_TEXT>f</FIXED_TEXT><CLIPART/><PICTURE/></PAGE>",
         "<PAGE NR=\"1\"><PICTURE/><CLIPART/><TEXT>t</TEXT><FIXED_TEXT>f</FIXED_TEXT></PAGE>"},
        {false, "<PAGE NR=\"1\"/>", "<PAGE NR=\"1\"/>"},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.in));
        const pugi::xml_node part = doc.first_child();
        layering::RegroupByKind(part, c.cover ? layering::CoverKinds() : layering::PageKinds());
        EXPECT_EQ(Raw(doc.first_child()), c.out) << c.in;
        // A pugixml node is a handle and compares by identity, so this holds just when the
        // children were moved under the same element. The test of the current page below relies on
        // it, keeping its node across the call.
        EXPECT_EQ(doc.first_child(), part) << "the caller's node is still the page";
    }
}

class LayeringTest : public MainWindowTest {
protected:
    // An album of three pages (page 2 holding `page2`), with cover children for "SP" and "WP".
    frmVendaro& openAlbum(const QByteArray& page2, const char* cover = "W", const QByteArray& coverParts = {}) {
        // Writes the album and opens it. The cover type decides where coverParts go: "SP" puts
        // them in a COVER element inside the album, "WP" in page 1 of a separate .cml file with
        // four parts, and with the default "W" they are written nowhere.
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Layers");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QByteArray xml = "<ALBUM PAGETYPE=\"24A4\" COVER=\"" + QByteArray(cover) + "\" VERSION=\"3.7v\">";
        xml += "<PAGE NR=\"1\"><TEXT>one</TEXT><PICTURE/></PAGE><PAGE NR=\"2\">" + page2 + "</PAGE><PAGE NR=\"3\"/>";
        if (QByteArray(cover) == "SP") xml += "<COVER NR=\"1\">" + coverParts + "</COVER>";
        xml += "</ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        if (QByteArray(cover) == "WP")
            writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".cml")),
                      "<COVER><PAGE NR=\"1\">" + coverParts + "</PAGE><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/></COVER>");
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        bTheme = false;
        errors.clear();
        return main;
    }
    static void select(frmVendaro& main, const char* key) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(key)));
    }
    // Page nr built in the page view.
    void buildEdit(frmVendaro& main, int nr) {
        // Going through tab1 makes the selection of tab2 a real change even when tab2 was showing.
        // iCurPage has to be set in between, because it names the page that view shows.
        select(main, "tab1");
        iCurPage = int16_t(nr);
        select(main, "tab2");
        errors.clear();
    }
    // A loaded element of an array, shown in the container given.
    template <class T>
    static T& place(platform::ControlArray<T>& array, int index, platform::Container* in) {
        // An element that a page build has loaded is reused. Either way it ends in the given
        // container at the same spot and size, so placed controls overlap unless a test moves
        // them.
        if (!array.Exists(index)) array.Load(index);
        T& c = array(index);
        c.SetContainer(in);
        c.Move(0, 0, 300, 300);
        c.SetVisible(true);
        return c;
    }
    // Qt keeps a parent's child widgets in stacking order, and raising or lowering one reorders
    // that list, so a higher index lies nearer the top. Positions can be compared just between
    // controls with the same parent.
    static int stackPos(const platform::Control& c) { return int(c.widget()->parentWidget()->children().indexOf(c.widget())); }
    static QObject* topOf(const platform::Control& c) { return c.widget()->parentWidget()->children().back(); }
};

// Loads element 500 in one array at a time and asks the other listed test functions about it as
// well. A function that looked into the wrong array, such as the cover twin of its own, would give
// itself away there.
TEST_F(LayeringTest, LoadedSlotTestsAnswerForTheirOwnArrayAlone) {
    frmVendaro& main = openAlbum({}, "WP");
    using Test = bool (*)(int);
    struct Case {
        const char* name;
        Test test;
        std::function<bool(bool)> toggle; // loads (true) or unloads (false) element 500
    };
    // The inner lambda keeps a reference to the array, which is a member of `main` and outlives
    // the cases.
    const auto of = [](auto& array) {
        return [&array](bool load) {
            if (load) array.Load(500);
            else array.Unload(500);
            return true;
        };
    };
    const Case cases[] = {
        {"FrmPag", IndexInArrayFrmPag, of(main.frmPage)},
        {"FrmCvr", IndexInArrayFrmCvr, of(main.frmCvr)},
        {"Gif", IndexInArrayGif, of(main.gifClipart)},
        {"GifCvr", IndexInArrayGifCvr, of(main.gifClipartCvr)},
        {"GifFG", IndexInArrayGifFG, of(main.gifFG)},
        {"FrmPic", IndexInArrayFrmPic, of(main.frmPicPage)},
        {"FrmPicCvr", IndexInArrayFrmPicCvr, of(main.frmPicCvr)},
        {"PicPag", IndexInArrayPicPag, of(main.picPage)},
        {"PicCvr", IndexInArrayPicCvr, of(main.picCvr)},
        {"FramePicPag", IndexInArrayFramePicPag, of(main.framePicPage)},
        {"FramePicCvr", IndexInArrayFramePicCvr, of(main.framePicCvr)},
        {"PicRot", IndexInArrayPicRot, of(main.picPageRot)},
        {"PicRotCvr", IndexInArrayPicRotCvr, of(main.picCvrRot)},
        {"FrmTxt", IndexInArrayFrmTxt, of(main.frmTxtPage)},
        {"FrmTxtCvr", IndexInArrayFrmTxtCvr, of(main.frmTxtCvr)},
        {"Txt", IndexInArrayTxt, of(main.txtPage)},
        {"TxtRot", IndexInArrayTxtRot, of(main.txtPageRot)},
        {"TxtCvr", IndexInArrayTxtCvr, of(main.txtCvr)},
        {"TxtCvrRot", IndexInArrayTxtCvrRot, of(main.txtCvrRot)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.test(0)) << c.name << ": the template is always there";
        EXPECT_FALSE(c.test(-1)) << c.name;
        EXPECT_FALSE(c.test(500)) << c.name;
        c.toggle(true);
        EXPECT_TRUE(c.test(500)) << c.name;
        // No other array answers for this one's element, its twin included.
        for (const Case& other : cases)
            if (&other != &c) { EXPECT_FALSE(other.test(500)) << c.name << " seen by " << other.name; }
        c.toggle(false);
        EXPECT_FALSE(c.test(500)) << c.name << " after the unload";
        c.toggle(true);
        EXPECT_TRUE(c.test(500)) << c.name << " loaded again";
        // Element 500 has to be gone before the next case, where this array's test is among the
        // others that must answer false.
        c.toggle(false);
    }
    // Page surfaces follow the album's three pages and cover surfaces the four parts in the cover
    // document, so the first index past either is absent.
    EXPECT_TRUE(IndexInArrayFrmPag(3));
    EXPECT_FALSE(IndexInArrayFrmPag(4));
    EXPECT_TRUE(IndexInArrayFrmCvr(4));
    EXPECT_FALSE(IndexInArrayFrmCvr(5));
}

TEST_F(LayeringTest, PageRegroupTouchesTheCurrentPageAlone) {
    openAlbum("<TEXT N=\"a\">a</TEXT><PICTURE N=\"b\"/><CLIPART N=\"c\"/><PICTURE N=\"d\"/>", "WP", "<TEXT/><PICTURE/>");
    const std::string one = Raw(modGlobal::ChildAt(domAlbum.documentElement(), 0));
    const std::string cover = Raw(domCover.documentElement());
    // `two` is a live handle: reading it after the call shows the regrouped page, while the
    // strings taken around it hold the earlier state. ChildAt counts from 0, so index 1 is page 2.
    const pugi::xml_node two = modGlobal::ChildAt(domAlbum.documentElement(), 1);
    std::string attributes;
    for (pugi::xml_attribute a : two.attributes()) attributes += std::string(a.name()) + '=' + a.value() + ' ';
    // As the overview left it, with the defaults its build completed.
    const std::string text = Raw(two.child("TEXT"));
    EXPECT_TRUE(text.starts_with("<TEXT N=\"a\" ") && text.ends_with(">a</TEXT>")) << text;
    iCurPage = 2;
    modVendaroExtra::ReOrderPageXML();
    // From a, b, c, d the page comes to b, d, c, a: the two pictures move ahead but keep their own
    // order.
    EXPECT_EQ(Kinds(two), "PICTUREb PICTUREd CLIPARTc TEXTa ");
    std::string after;
    for (pugi::xml_attribute a : two.attributes()) after += std::string(a.name()) + '=' + a.value() + ' ';
    EXPECT_EQ(after, attributes);
    EXPECT_EQ(Raw(two.child("TEXT")), text);
    EXPECT_EQ(Raw(modGlobal::ChildAt(domAlbum.documentElement(), 0)), one);
    EXPECT_EQ(Raw(domCover.documentElement()), cover);
    EXPECT_TRUE(errors.empty());

    // A page that is not there: reported, the document as it was.
    const std::string album = Raw(domAlbum.documentElement());
    iCurPage = 9;
    modVendaroExtra::ReOrderPageXML();
    EXPECT_EQ(Raw(domAlbum.documentElement()), album);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].location, QStringLiteral("modVendaroExtra:ReOrderPageXML"));
}

TEST_F(LayeringTest, CoverRegroupFindsThePartByCoverType) {
    // A folded cover: the part of iCurCover in the cover document.
    openAlbum({}, "WP", "<TEXT>t</TEXT><CLIPART/><PICTURE/>");
    iCurCover = 1;
    modVendaroExtra::ReOrderCoverXML();
    EXPECT_EQ(Kinds(modGlobal::ChildAt(domCover.documentElement(), 0)), "PICTURE CLIPART TEXT ");
    EXPECT_TRUE(errors.empty());

    // A spread cover: the COVER element after the last page; the cover document stays as it is.
    openAlbum("<TEXT>p</TEXT><PICTURE/>", "SP", "<TEXT>t</TEXT><PICTURE/>");
    // These parts are out of order too, so a regroup that reached the cover document instead of
    // the album's COVER element would show in the comparison below.
    domCover.LoadXML(QStringLiteral("<COVER><PAGE NR=\"1\"><TEXT/><PICTURE/></PAGE></COVER>"));
    iCurCover = 1;
    modVendaroExtra::ReOrderCoverXML();
    EXPECT_EQ(Kinds(domAlbum.documentElement().child("COVER")), "PICTURE TEXT ");
    EXPECT_EQ(Raw(domCover.documentElement()), "<COVER><PAGE NR=\"1\"><TEXT/><PICTURE/></PAGE></COVER>");
    EXPECT_EQ(Kinds(modGlobal::ChildAt(domAlbum.documentElement(), 1)), "TEXT PICTURE ") << "the pages stay as they are";
    EXPECT_TRUE(errors.empty());
}

TEST_F(LayeringTest, RestackPutsKindsInOrderBottomToTop) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\"/>"
                                 "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"100\">a</TEXT>"
                                 "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"0\" TOP=\"200\" WIDTH=\"500\" HEIGHT=\"100\">b</TEXT>");
    buildEdit(main, 2);
    platform::PictureBox& canvas = main.frmPage(2);
    // With p picture slots and t text slots to a page, p + 1 and t + 1 are page 2's first slots
    // and 2 * p + 1 is page 3's. `other` sits on page 2's canvas all the same, which tells a
    // restack by slot range from one by container.
    const int p = iMaxPic, t = iMaxTxt;
    platform::PictureBox& pic = main.frmPicPage(p + 1);
    platform::PictureBox& clip1 = place(main.gifClipart, p + 1, &canvas);
    platform::PictureBox& clip2 = place(main.gifClipart, p + 2, &canvas);
    platform::PictureBox& other = place(main.gifClipart, 2 * p + 1, &canvas); // page 3's slot
    platform::PictureBox& rot = place(main.txtPageRot, t + 3, &canvas);
    platform::RichTextBox& txt1 = main.txtPage(t + 1);
    platform::RichTextBox& txt2 = main.txtPage(t + 2);
    // Disturb the order: the picture on top, the later clip-art and text below the earlier ones.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&txt2, &rot, &txt1, &clip2, &clip1, &pic}) c->ZOrder(1);
    // ZOrder(1) sends a control to the bottom, so the loop leaves the last of its list lowest and
    // puts txt1 under rot. ZOrder(0) brings one to the top, so pic and then `other` end above the
    // rest.
    pic.ZOrder(0);
    other.ZOrder(0);
    modVendaroExtra::ReOrderPage();
    // Turned texts lie above frame containers, the upright texts' boxes above both.
    const std::vector<platform::Control*> expected{&clip1, &clip2, &rot, &txt1, &txt2};
    for (size_t i = 1; i < expected.size(); ++i)
        EXPECT_GT(stackPos(*expected[i]), stackPos(*expected[i - 1])) << i;
    // pic and `other` were topmost before the call. The restack leaves both alone and raises the
    // page's clip-art and texts past them, so the two now lie lower but in their old order.
    EXPECT_LT(stackPos(other), stackPos(clip1)) << "another page's clip-art is not raised";
    EXPECT_LT(stackPos(pic), stackPos(clip1)) << "picture frames keep their place";
    EXPECT_LT(stackPos(pic), stackPos(other)) << "nor below what lay above them";
    // The overlays end on top of their container, the guide lines above the binding marks.
    EXPECT_EQ(topOf(*main.frmLines), main.frmLines->widget());
    EXPECT_EQ(stackPos(*main.frmHoles) + 1, stackPos(*main.frmLines));
    EXPECT_TRUE(errors.empty());

    // With the page surface hidden nothing moves.
    clip2.ZOrder(1);
    main.frmHoles->ZOrder(0);
    const int before = stackPos(clip2);
    // A restack would undo both changes above, raising clip2 again and putting frmHoles under
    // frmLines, so an unchanged order shows that the call did nothing.
    main.picSlidePage->SetVisible(false);
    modVendaroExtra::ReOrderPage();
    main.picSlidePage->SetVisible(true);
    EXPECT_EQ(stackPos(clip2), before);
    EXPECT_EQ(topOf(*main.frmHoles), main.frmHoles->widget());
}

TEST_F(LayeringTest, FixedTextsRiseOnCalendarMonthPagesAlone) {
    frmVendaro& main = openAlbum({});
    // Type and page count are overwritten without reloading the album, so a case changes just what
    // the restack reads. Both globals are put back at the end of the test.
    const QString pageType = sPageType;
    const int16_t pages = iPages;
    // By these cases the texts rise in calendars of 12 and of 13 pages; with 13, page 1 is not a
    // month, so it stays as it is while page 2 is raised. 14 pages, another page type or the type
    // in lower case leave the texts down.
    const struct {
        const char* type;
        int pages, page;
        bool raised;
    } cases[] = {
        {"KALP", 13, 1, false}, {"KALP", 13, 2, true},  {"KALP", 12, 1, true},   {"KALBUR", 12, 3, true},
        {"KALA3P", 13, 3, true}, {"KALP", 14, 2, false}, {"24A4", 12, 1, false}, {"kalp", 12, 1, false},
    };
    for (const auto& c : cases) {
        sPageType = QString::fromLatin1(c.type);
        iPages = int16_t(c.pages);
        iCurPage = c.page;
        platform::PictureBox& canvas = main.frmPage(c.page);
        // Page 3, for example, starts after 2 * kMaxFixedTxt slots. Loading the first and the last
        // slot of the page checks both ends of the range, with unloaded slots in between.
        const int base = (c.page - 1) * kMaxFixedTxt;
        platform::Label& first = place(main.ftxtPage, base + 1, &canvas);
        platform::Label& last = place(main.ftxtPage, base + kMaxFixedTxt, &canvas);
        platform::Image& fixedPic = place(main.fpicPage, (c.page - 1) * kMaxFixedPic + 1, &canvas);
        platform::PictureBox& clip = place(main.gifClipart, (c.page - 1) * iMaxPic + 1, &canvas);
        // `first` is sent down after `last` and so ends below it, and fixedPic goes to the top.
        // Finding `first` above fixedPic can then come from the restack alone.
        last.ZOrder(1);
        first.ZOrder(1);
        fixedPic.ZOrder(0);
        errors.clear();
        modVendaroExtra::ReOrderPage();
        EXPECT_EQ(stackPos(first) > stackPos(fixedPic), c.raised) << c.type << " " << c.pages << " p" << c.page;
        if (c.raised) { EXPECT_GT(stackPos(last), stackPos(first)) << "ascending"; }
        // Lightweight controls stay below every window control.
        EXPECT_LT(stackPos(first), stackPos(clip)) << c.type;
        EXPECT_TRUE(errors.empty()) << c.type << ": cells the page lacks are passed over";
        main.ftxtPage.Unload(base + 1);
        main.ftxtPage.Unload(base + kMaxFixedTxt);
    }
    // The desk calendar's block rises above its fixed texts and below the texts.
    sPageType = QStringLiteral("KALBUR");
    iPages = 12;
    iCurPage = 2;
    platform::PictureBox& canvas = main.frmPage(2);
    main.frmMovable->SetContainer(&canvas);
    main.frmMovable->SetVisible(true);
    platform::PictureBox& text = place(main.frmTxtPage, iMaxTxt + 1, &canvas);
    text.ZOrder(1);
    main.frmMovable->ZOrder(0);
    platform::PictureBox& clip = place(main.gifClipart, iMaxPic + 1, &canvas);
    modVendaroExtra::ReOrderPage();
    EXPECT_GT(stackPos(*main.frmMovable), stackPos(clip));
    EXPECT_GT(stackPos(text), stackPos(*main.frmMovable));
    sPageType = pageType;
    iPages = pages;
}

TEST_F(LayeringTest, CoverRestackRunsInAnyViewAndRaisesTheMarksByCoverType) {
    frmVendaro& main = openAlbum({}, "WP");
    // tab2 shows a page, yet the cover part is restacked: unlike RefreshCover, ReOrderCover does
    // not depend on a cover tab being selected.
    select(main, "tab2");
    iCurCover = 2;
    platform::PictureBox& canvas = main.frmCvr(2);
    platform::PictureBox& clip1 = place(main.gifClipartCvr, iMaxPic + 1, &canvas);
    platform::PictureBox& clip2 = place(main.gifClipartCvr, iMaxPic + 2, &canvas);
    platform::PictureBox& text = place(main.frmTxtCvr, iMaxTxt + 1, &canvas);
    platform::RichTextBox& box = place(main.txtCvr, iMaxTxt + 1, &canvas);
    platform::PictureBox& rot = place(main.txtCvrRot, iMaxTxt + 2, &canvas);
    // Sent down in turn, clip1 ends lowest and box ends under rot, so the restack has to lift the
    // box above the turned text to reach the expected order.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&rot, &box, &text, &clip2, &clip1}) c->ZOrder(1);
    for (const bool holes : {false, true}) {
        bHoles = holes;
        // Sinking the marks before the lines leaves the lines lowest with the marks right above
        // them. Finding the marks directly below the lines afterwards therefore means that both
        // were raised, the lines last.
        main.frmHoles->ZOrder(1);
        main.frmLines->ZOrder(1);
        errors.clear();
        modVendaroExtra::ReOrderCover();
        const std::vector<platform::Control*> expected{&clip1, &clip2, &text, &rot, &box};
        for (size_t i = 1; i < expected.size(); ++i) EXPECT_GT(stackPos(*expected[i]), stackPos(*expected[i - 1])) << i;
        EXPECT_EQ(topOf(*main.frmLines), main.frmLines->widget());
        EXPECT_EQ(stackPos(*main.frmHoles) + 1 == stackPos(*main.frmLines), holes) << "marks raised only with holes";
        EXPECT_TRUE(errors.empty());
    }
    bHoles = false;
}

// Counts the paint events of widgets and everything inside them.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    // Walks from each painted widget up through its parents and adds its count when `c` is met, so
    // the sum covers `c` and what lies inside it. The walk follows stored pointers and must run
    // while the painted widgets still exist.
    int of(const platform::Control& c) const {
        int n = 0;
        for (const auto& [w, k] : counts)
            for (const QObject* o = w; o; o = o->parent())
                if (o == c.widget()) n += k;
        return n;
    }
    void clear() { counts.clear(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++counts[o];
        // False lets the event go on to its widget; true would swallow the paint.
        return false;
    }

private:
    std::map<QObject*, int> counts;
};

TEST_F(LayeringTest, PageRepaintFollowsThePageSurfaceAndItsSlotRanges) {
    frmVendaro& main = openAlbum("<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"100\">a</TEXT>");
    buildEdit(main, 2);
    // Qt sends paint events to shown widgets alone. Without this the counts would stay 0, and the
    // check with the hidden surface would pass for the wrong reason.
    main.Show();
    platform::PictureBox& canvas = main.frmPage(2);
    platform::PictureBox& mine = place(main.frmTxtPage, iMaxTxt + 2, &canvas);
    platform::PictureBox& next = place(main.frmTxtPage, 2 * iMaxTxt + 1, &canvas); // page 3's first slot
    next.Move(1000, 1000, 300, 300);
    PaintCounter paints;
    main.picSlidePage->SetVisible(false);
    modVendaroExtra::RefreshPage();
    modVendaroExtra::RefreshPg(2);
    EXPECT_EQ(paints.of(canvas), 0) << "nothing while the page surface is hidden";
    main.picSlidePage->SetVisible(true);
    paints.clear();
    modVendaroExtra::RefreshPage();
    ASSERT_GT(paints.of(canvas), 0) << "the canvas is painted";
    // The canvas paints all it holds once; a control of the page is painted once more by itself.
    EXPECT_GT(paints.of(mine), paints.of(next));
    EXPECT_EQ(errors.size(), 0u);
    // Another page's repaint goes by that page's slots and leaves this page's controls alone.
    paints.clear();
    modVendaroExtra::RefreshPg(3);
    EXPECT_EQ(paints.of(mine), 0);
    EXPECT_GT(paints.of(next), 0);
    // The cover twin does nothing outside a cover tab, the overlays included.
    main.frmLines->ZOrder(1);
    paints.clear();
    modVendaroExtra::RefreshCover();
    // The lines were sunk just before the call, and a cover repaint that ran would have raised
    // them again.
    EXPECT_NE(topOf(*main.frmLines), main.frmLines->widget());
    EXPECT_EQ(paints.of(canvas), 0);
}

TEST_F(LayeringTest, CoverRepaintRaisesGuideLinesAndMarksOfSpreadCovers) {
    // A spread cover has its marks raised without holes too, a folded one just when bHoles is set.
    // The guide lines end on top in all three cases.
    const struct {
        const char* cover;
        bool holes, marksOnTop;
    } cases[] = {{"SP", false, true}, {"WP", false, false}, {"WP", true, true}};
    for (const auto& c : cases) {
        frmVendaro& main = openAlbum({}, c.cover);
        bHoles = c.holes;
        select(main, "tab3");
        iCurCover = 1;
        // Something of the part's own between the sunk overlays and the top.
        place(main.gifClipartCvr, iMaxPic + 1, &main.frmCvr(1));
        // The clip-art placed above lies between the sunk overlays and the top, so marks left at
        // the bottom are not neighbours of the raised lines and the index check cannot succeed by
        // accident.
        main.frmHoles->ZOrder(1);
        main.frmLines->ZOrder(1);
        errors.clear();
        modVendaroExtra::RefreshCover();
        EXPECT_EQ(topOf(*main.frmLines), main.frmLines->widget()) << c.cover;
        EXPECT_EQ(stackPos(*main.frmHoles) + 1 == stackPos(*main.frmLines), c.marksOnTop) << c.cover << c.holes;
        EXPECT_TRUE(errors.empty()) << c.cover;
        bHoles = false;
        modGlobal::bSaved = true;
        main.Unload();
    }
}

} // namespace
