// The page operations on documents: element copy (mirror, shift, look, files into another album),
// the copy commands' targets and count, content and margin tests, clearing and the page move.
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/page_copy.h"
#include "platform/xml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using pagecopy::Command;

// A parse error is reported but does not stop the test. The parser drops white space between
// elements, so the line breaks in the literals do not count as children.
pugi::xml_document Doc(const char* xml) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_string(xml));
    return d;
}

// n is the position among the children of the root, counted from 1, and not the NR attribute: in
// the first test page 2 is the one with NR 5.
pugi::xml_node Page(pugi::xml_document& d, int n) { return modGlobal::ChildAt(d.document_element(), n - 1); }

// Qt treats a null and an empty string as equal in comparisons, so tests that need an attribute to
// be absent ask the node itself.
QString A(const pugi::xml_node& e, const char* name) { return platform::Attr(e, name); }

// The page width of 10000 and the margin of 500 are the figures behind the positions expected in
// the copy tests.
pagecopy::Product Themed() {
    pagecopy::Product p;
    p.pageType = QStringLiteral("40A4");
    p.pageWidth = 10000;
    p.bindingMargin = 500;
    p.theme = true;
    p.facingPages = true;
    return p;
}

// Writes the file's own name into it, so that after a copy the content tells which file it came
// from.
void Touch(const QString& folder, const QString& name) {
    QFile f(QDir(folder).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(name.toUtf8());
}

// Gives empty bytes for a missing file. That cannot pass for a copy, because Touch never leaves a
// file empty when given a name.
QByteArray Read(const QString& folder, const QString& name) {
    QFile f(QDir(folder).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Going from page 4 to page 5 changes the parity, so a themed album mirrors: LEFT becomes 10000 -
// LEFT - WIDTH. Rotations turn the other way, 30 to 330 and 90 to -90, while 180 stays.
TEST(ElemCopyTest, BetweenParitiesOfAThemedAlbumFramesAreMirrored) {
    auto d = Doc(R"(<ALBUM><PAGE NR="4" FOREGROUND="fg.gif">
        <PICTURE LEFT="100" WIDTH="300" ROTATION="30" FILE="_1.jpg"/>
        <TEXT LEFT="0" WIDTH="1000" ROTATION="90">a</TEXT><TEXT LEFT="0" WIDTH="10" ROTATION="180">b</TEXT>
        <PICTURE LEFT="0" WIDTH="10" ROTATION="330"/><CLIPART LEFT="50" WIDTH="50" ROTATION="30"/>
        <FIXED_PICTURE FILE="f.jpg"/></PAGE>
        <PAGE NR="5" BACKGROUND="b.jpg" TRANSPARENCY="" PAPERCOLOR="" GRADIENT1="" GRADIENT2="" GRADIENT="" PATTERN="">
        <FIXED_TEXT/><PICTURE FILE="_9.jpg"/></PAGE></ALBUM>)");
    // The empty last argument means a copy within one album, where file names are kept. The shift
    // of 1 does not show in the result, as mirroring takes its place.
    pagecopy::ElemCopy(Page(d, 1), Page(d, 2), 1, Themed(), {});
    const pugi::xml_node dst = Page(d, 2);
    // The first picture found must be the copied one, so the target's own _9.jpg must not stand
    // before it.
    const pugi::xml_node pic = dst.child("PICTURE");
    EXPECT_EQ(A(pic, "LEFT"), QStringLiteral("9600")) << "lPageWidth - 400";
    EXPECT_EQ(A(pic, "ROTATION"), QStringLiteral("330"));
    EXPECT_EQ(A(pic.next_sibling("PICTURE"), "ROTATION"), QStringLiteral("30"));
    EXPECT_EQ(A(dst.child("TEXT"), "ROTATION"), QStringLiteral("-90"));
    EXPECT_EQ(A(dst.child("TEXT").next_sibling("TEXT"), "ROTATION"), QStringLiteral("180"));
    EXPECT_EQ(A(dst.child("CLIPART"), "ROTATION"), QStringLiteral("30")) << "clip-art: LEFT only";
    // 10000 - 50 - 50 = 9900; the clip-art changes its place but not its angle.
    EXPECT_EQ(A(dst.child("CLIPART"), "LEFT"), QStringLiteral("9900"));
    EXPECT_TRUE(dst.child("FIXED_TEXT")) << "calendar cells stay";
    EXPECT_FALSE(dst.child("FIXED_PICTURE")) << "the source's are not copied";
    EXPECT_EQ(A(dst, "FOREGROUND"), QStringLiteral("fg.gif"));
    // The target carried all seven attributes beforehand, so their absence shows that the copy
    // took them away.
    for (const char* a : {"BACKGROUND", "TRANSPARENCY", "PAPERCOLOR", "GRADIENT1", "GRADIENT2", "GRADIENT", "PATTERN"})
        EXPECT_FALSE(dst.attribute(a)) << a << " removed, not emptied";
    EXPECT_EQ(A(dst, "NR"), QStringLiteral("5"));
    EXPECT_EQ(A(Page(d, 1).child("PICTURE"), "LEFT"), QStringLiteral("100")) << "the source is not changed";

    // Back: a page without a foreground takes the seven look values and loses the foreground.
    auto e = Doc(R"(<ALBUM><PAGE NR="1" BACKGROUND="7.jpg" PAPERCOLOR="FF"><PICTURE LEFT="100" WIDTH="300"/></PAGE>
        <PAGE NR="3" FOREGROUND="fg.gif"/></ALBUM>)");
    pagecopy::Product cards = Themed();
    cards.pageType = QStringLiteral("CRD7");
    // From page 1 to page 3 the parity is the same, so nothing is mirrored and a shift of 1 adds
    // one binding margin: 100 + 500 = 600.
    const pagecopy::CopyResult r = pagecopy::ElemCopy(Page(e, 1), Page(e, 2), 1, Themed(), {});
    EXPECT_FALSE(Page(e, 2).attribute("FOREGROUND"));
    EXPECT_EQ(A(Page(e, 2), "BACKGROUND"), QStringLiteral("7.jpg"));
    EXPECT_EQ(A(Page(e, 2), "PATTERN"), QString());
    EXPECT_EQ(A(Page(e, 2).child("PICTURE"), "LEFT"), QStringLiteral("600")) << "same parity: the shift moves";
    EXPECT_EQ(r.stockBackground, QStringLiteral("7.jpg")) << "a stock background is drawn by the caller";
}

// Pages 2 and 3 differ in parity and the product is themed, so an ordinary album would give LEFT
// 9600 and rotation 330. Either exception leaves the angle alone and applies the shift instead:
// 100 - 500 = -400, which is not cut off at zero.
TEST(ElemCopyTest, CardsAndRectoOnlyAlbumsAreNeverMirrored) {
    for (const bool card : {true, false}) {
        auto d = Doc(R"(<ALBUM><PAGE NR="2"><PICTURE LEFT="100" WIDTH="300" ROTATION="30"/></PAGE><PAGE NR="3"/></ALBUM>)");
        pagecopy::Product p = Themed();
        if (card) p.pageType = QStringLiteral("CRD7");
        else p.rectoOnly = true;
        pagecopy::ElemCopy(Page(d, 1), Page(d, 2), -1, p, {});
        EXPECT_EQ(A(Page(d, 2).child("PICTURE"), "LEFT"), QStringLiteral("-400")) << card;
        EXPECT_EQ(A(Page(d, 2).child("PICTURE"), "ROTATION"), QStringLiteral("30"));
    }
}

TEST(ElemCopyTest, IntoAnotherAlbumFilesGoUnderFreeNames) {
    QTemporaryDir src, dst;
    // The names overlap on purpose. In the target _5 and _6 are taken, so _5 has to become _7,
    // while _8 and _3 are free and keep their names.
    for (const char* f : {"_5.jpg", "_8.jpg", "_40000.jpg", "_3.gif", "012.jpg"}) Touch(src.path(), QString::fromLatin1(f));
    for (const char* f : {"_5.jpg", "_6.jpg", "_40000.jpg", "012.jpg"}) Touch(dst.path(), QString::fromLatin1(f));
    auto d = Doc(R"(<ALBUM><PAGE NR="1" BACKGROUND="012.jpg">
        <PICTURE FILE="_5.jpg" SOURCE="a"/><PICTURE FILE="_8.jpg"/><PICTURE FILE="_40000.jpg"/><PICTURE FILE=""/>
        <CLIPART FILE="_3.gif"/><CLIPART FILE="Animals\cat.gif"/>
        <PICTURE FILE="_77.jpg"/><PICTURE FILE="..\..\secret.jpg"/></PAGE></ALBUM>)");
    auto o = Doc(R"(<ALBUM><PAGE NR="1"/></ALBUM>)");
    const pagecopy::CopyResult r = pagecopy::ElemCopy(Page(d, 1), Page(o, 1), 0, Themed(), {src.path(), dst.path()});
    const pugi::xml_node page = Page(o, 1);
    QStringList files;
    for (const pugi::xml_node c : page.children()) files << A(c, "FILE");
    // One entry per frame in page order. The frame that was empty stays empty and is not reported;
    // the last two lose their names because no file of the album folder stands behind them.
    EXPECT_EQ(files, (QStringList{"_7.jpg", "_8.jpg", "_40001.jpg", "", "_3.gif", "Animals\\cat.gif", "", ""}));
    EXPECT_EQ(Read(dst.path(), "_7.jpg"), QByteArray("_5.jpg")) << "the copy of _5";
    EXPECT_EQ(Read(dst.path(), "_40001.jpg"), QByteArray("_40000.jpg")) << "numbers beyond 16 bits";
    // The background counts upward too and keeps its leading zero: 012 is taken, so 013.
    EXPECT_EQ(A(page, "BACKGROUND"), QStringLiteral("013.jpg"));
    EXPECT_EQ(Read(dst.path(), "013.jpg"), QByteArray("012.jpg"));
    EXPECT_FALSE(QFile::exists(QDir(dst.path()).filePath("cat.gif"))) << "stock clip-art stays a name";
    EXPECT_EQ(r.missing, (QStringList{"_77.jpg", "..\\..\\secret.jpg"})) << "no dangling names, each reported";
    // This background was a file of the source album and has been copied, so nothing remains for
    // the caller to draw.
    EXPECT_TRUE(r.stockBackground.isEmpty());
}

// The lists are compared in order, because the sequence of copies is part of the result. For all
// pages the targets run backward from the current page to the first, then forward from the current
// page to the last.
TEST(PageCopyRulesTest, TargetsOfTheCopyCommands) {
    // The count matters for the typed command; next and all give targets with a count of 0. With
    // step 4 the next page after 2 is 6, while 77 + 4 = 81 lies beyond 80 pages and gives none.
    struct Case {
        Command c;
        int current, pages, step, count;
        std::vector<int> targets;
    } cases[] = {
        {Command::Several, 18, 20, 1, 3, {19, 20}},
        {Command::Several, 18, 20, 1, 0, {}},
        {Command::Several, 18, 20, 1, 1 << 30, {19, 20}},
        {Command::Next, 20, 20, 1, 0, {}},
        {Command::Ten, 2, 40, 1, 10, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {Command::All, 5, 10, 1, 0, {4, 3, 2, 1, 6, 7, 8, 9, 10}},
        {Command::All, 10, 10, 1, 0, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {Command::Next, 2, 80, 4, 0, {6}},
        {Command::Next, 77, 80, 4, 0, {}},
        {Command::Next, 3, 13, 2, 0, {5}},
        {Command::All, 3, 9, 2, 0, {1, 5, 7, 9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pagecopy::CopyTargets(c.c, c.current, c.pages, c.step, c.count), c.targets) << int(c.c) << ' ' << c.current;
    // From page 2 in steps of 4, all pages means 6, 10, 14 and so on up to 78. Nothing comes
    // before, as 2 - 4 is below the first page.
    std::vector<int> crd4;
    for (int p = 6; p <= 78; p += 4) crd4.push_back(p);
    EXPECT_EQ(pagecopy::CopyTargets(Command::All, 2, 80, 4), crd4);
}

TEST(PageCopyRulesTest, TheTypedCountAndTheStep) {
    EXPECT_EQ(pagecopy::ParseCount(QStringLiteral("3")), 3);
    EXPECT_EQ(pagecopy::ParseCount(QStringLiteral("0")), 0);
    // A number too large for an int is capped at 1 << 30 instead of being refused or wrapping
    // round; CopyTargets then stops at the last page.
    EXPECT_EQ(pagecopy::ParseCount(QStringLiteral("99999999999")), 1 << 30);
    // -1 marks text that is not made of digits alone, even for a leading blank, and so stays
    // distinct from a valid count of 0.
    for (const char* bad : {"", " 5", "3a", "-1"}) EXPECT_EQ(pagecopy::ParseCount(QString::fromLatin1(bad)), -1) << bad;
    pagecopy::Product p;
    // The step follows from the page type, except that the KAL row also has a verso folder. Both
    // fields are set in every row, so that folder does not carry over to the next.
    for (const auto& [type, verso, step] : std::vector<std::tuple<const char*, const char*, int>>{
             {"KAL", "Versos", 2}, {"CRD4", "", 4}, {"CRD6", "", 4}, {"CRD13", "", 2}, {"CRD10", "", 1}, {"40A4", "", 1}}) {
        p.pageType = QString::fromLatin1(type);
        p.versoFolder = QString::fromLatin1(verso);
        EXPECT_EQ(pagecopy::CopyStep(p), step) << type;
    }
    p.pageType = QStringLiteral("11A7");
    // Accepts every page, so the refusal of page 22 can come only from the rule for this page
    // type. For AGA5 below it is the callback that refuses page 4.
    const auto always = [](int) { return true; };
    EXPECT_FALSE(pagecopy::CopyAllowed(p, 22, always));
    EXPECT_TRUE(pagecopy::CopyAllowed(p, 21, always));
    p.pageType = QStringLiteral("AGA5");
    EXPECT_FALSE(pagecopy::CopyAllowed(p, 4, [](int n) { return n != 4; }));
}

// The shift is the binding margin times the scale, 500 * 1.5 = 750: positive from an even to an
// odd page, negative the other way, and zero between pages of equal parity.
TEST(PageCopyRulesTest, ShiftFromParitiesAndTheSourceMargin) {
    pagecopy::Product p;
    p.facingPages = true;
    p.bindingMargin = 500;
    p.scale = 1.5;
    EXPECT_EQ(pagecopy::ShiftFor(2, 3, p, false), 750);
    EXPECT_EQ(pagecopy::ShiftFor(3, 2, p, false), -750);
    EXPECT_EQ(pagecopy::ShiftFor(2, 4, p, false), 0);
    EXPECT_EQ(pagecopy::ShiftFor(2, 3, p, true), 0) << "the source uses its margin";
    p.rectoOnly = true;
    // With printing on one side only, every page has its margin on the same edge, so a change of
    // parity shifts nothing.
    EXPECT_EQ(pagecopy::ShiftFor(2, 3, p, false), 0);
}

TEST(PageContentTest, ContentAndMarginsAtTheirBoundaries) {
    auto d = Doc(R"(<ALBUM><PAGE NR="1" BACKGROUND="1.jpg"><PICTURE FILE=""/><TEXT></TEXT><PICTURE/></PAGE>
        <PAGE NR="2"><FIXED_PICTURE FILE="f.jpg"/></PAGE><PAGE NR="3"><CLIPART FILE="c.gif"/></PAGE>
        <PAGE NR="4"><TEXT><B>x</B></TEXT></PAGE></ALBUM>)");
    // An element alone is not content: the picture needs a file name and the text needs words. On
    // page 4 the words sit inside a nested element and still count.
    EXPECT_FALSE(pagecopy::HasContent(Page(d, 1), false)) << "empty frames and a background are no content";
    EXPECT_TRUE(pagecopy::HasContent(Page(d, 2), false));
    EXPECT_FALSE(pagecopy::HasContent(Page(d, 2), true)) << "covers do not look at fixed pictures";
    EXPECT_TRUE(pagecopy::HasContent(Page(d, 3), true));
    EXPECT_TRUE(pagecopy::HasContent(Page(d, 4), false));

    pagecopy::Product p;
    p.pageWidth = 10000;
    p.bindingMargin = 500;
    // The page gets no NR attribute; the number is passed separately and its parity picks the edge
    // to test. LEFT is given as text so that a value that is no number can be tried.
    const auto in = [&](const char* left, const char* width, int nr) {
        pugi::xml_document e;
        pugi::xml_node page = e.append_child("PAGE");
        pugi::xml_node c = page.append_child("PICTURE");
        c.append_attribute("LEFT") = left;
        c.append_attribute("WIDTH") = width;
        return pagecopy::InMargin(page, nr, p);
    };
    // Odd pages have the margin on the left, and a frame starting exactly at 500 is just outside
    // it.
    EXPECT_FALSE(in("500", "10", 1));
    EXPECT_TRUE(in("499", "10", 1));
    EXPECT_TRUE(in("-20", "10", 1));
    // 9000 + 500 = 9500 just touches the limit of 10000 - 500; one unit more lies in the margin.
    EXPECT_FALSE(in("9000", "500", 2)) << "ends at lPageWidth - lBindingMargin";
    EXPECT_TRUE(in("9001", "500", 2));
    EXPECT_TRUE(in("x", "500", 1)) << "a LEFT that is no number counts as in the margin";
    EXPECT_FALSE(in("0", "10", 2)) << "even pages: the right edge";
    p.rectoOnly = true;
    EXPECT_FALSE(in("0", "10", 1));
    pugi::xml_document e;
    pugi::xml_node page = e.append_child("PAGE");
    page.append_child("TEXT").append_attribute("LEFT") = "10";
    // rectoOnly is still set from above, where it made InMargin answer false; this test of the
    // left edge does not depend on it.
    EXPECT_TRUE(pagecopy::InRectoMargin(page, p)) << "whatever the printing mode";
}

TEST(PageContentTest, ClearingKeepsTheLookAndTheCalendarCells) {
    auto d = Doc(R"(<ALBUM><PAGE NR="1" BACKGROUND="1.jpg"><PICTURE/><FIXED_PICTURE FILE="f"/><TEXT>t</TEXT>
        <CLIPART/><MOVABLE_TEXT/><FIXED_TEXT/></PAGE></ALBUM>)");
    // The three removed are the picture, the text and the clip-art. The order of those left is
    // checked below as well.
    EXPECT_EQ(pagecopy::ClearFrames(Page(d, 1)), 3);
    std::vector<std::string> left;
    for (const pugi::xml_node c : Page(d, 1).children()) left.push_back(c.name());
    EXPECT_EQ(left, (std::vector<std::string>{"FIXED_PICTURE", "MOVABLE_TEXT", "FIXED_TEXT"}));
    EXPECT_EQ(A(Page(d, 1), "BACKGROUND"), QStringLiteral("1.jpg"));
}

// Ten pages, each holding one text that names it.
pugi::xml_document TenPages(bool spread) {
    pugi::xml_document d;
    pugi::xml_node root = d.append_child("ALBUM");
    for (int p = 1; p <= 10; ++p) {
        pugi::xml_node page = root.append_child("PAGE");
        page.append_attribute("NR") = p;
        // NR and text agree at the start. After a move the text shows where the content went,
        // while NR shows the place it stands in.
        page.append_child("TEXT").text() = std::to_string(p).c_str();
    }
    // The cover becomes the eleventh child, exactly where the temporary page has to go, so that
    // page must be put in before it and not simply appended.
    if (spread) root.append_child("COVER").append_attribute("NR") = 3;
    return d;
}

// Page 11 is a temporary page that holds the moved content while the pages between close the gap.
// For 2 to 5: save 2 in 11, then 3 to 2, 4 to 3, 5 to 4, and last 11 to 5. Moving back runs
// through the pages in the opposite direction; copying the other way round would overwrite pages
// not yet read.
TEST(PageMoveTest, ContentMovesInAnOrderThatReadsEveryPageBeforeItIsOverwritten) {
    struct Case {
        int from, to;
        std::vector<std::pair<int, int>> copies;
        std::vector<std::string> after;
    } cases[] = {
        {2, 5, {{2, 11}, {3, 2}, {4, 3}, {5, 4}, {11, 5}}, {"1", "3", "4", "5", "2", "6", "7", "8", "9", "10"}},
        {5, 2, {{5, 11}, {4, 5}, {3, 4}, {2, 3}, {11, 2}}, {"1", "5", "2", "3", "4", "6", "7", "8", "9", "10"}},
        {2, 3, {{2, 11}, {3, 2}, {11, 3}}, {"1", "3", "2", "4", "5", "6", "7", "8", "9", "10"}},
    };
    pagecopy::Product p;
    for (const bool spread : {false, true}) {
        p.cover = spread ? QStringLiteral("SP") : QString();
        for (const Case& c : cases) {
            auto d = TenPages(spread);
            pugi::xml_node root = d.document_element();
            std::vector<std::pair<int, int>> copies;
            // MovePage leaves each copy to this callback, which notes the pair, checks that the
            // temporary page is in place and then really copies. The page numbers count from 1,
            // the child positions from 0.
            const auto copy = [&](int a, int b) {
                copies.emplace_back(a, b);
                const pugi::xml_node temp = modGlobal::ChildAt(root, 10);
                EXPECT_STREQ(temp.name(), "PAGE") << "the temporary page stands after the last page";
                if (spread) { EXPECT_STREQ(root.last_child().name(), "COVER"); }
                pagecopy::ElemCopy(modGlobal::ChildAt(root, a - 1), modGlobal::ChildAt(root, b - 1), 0, p, {});
            };
            const std::vector<int> changed = pagecopy::MovePage(root, 10, c.from, c.to, p, copy);
            EXPECT_EQ(copies, c.copies);
            std::vector<std::string> after;
            int nr = 0;
            // Comparing the whole list also shows that the temporary page is gone again, as it
            // would add an eleventh entry.
            for (const pugi::xml_node page : root.children("PAGE")) {
                after.push_back(page.child("TEXT").text().get());
                EXPECT_EQ(platform::Attr(page, "NR"), QString::number(++nr)) << "NR stays";
            }
            EXPECT_EQ(after, c.after) << c.from << "->" << c.to;
            // Both ends and all pages between change: 2 to 5 touches four pages. The temporary
            // page is not counted.
            EXPECT_EQ(int(changed.size()), std::abs(c.to - c.from) + 1);
            if (spread) { EXPECT_STREQ(root.last_child().name(), "COVER"); }
        }
    }
}

} // namespace
