// The background dialog's rules: its layout by product and target, the scope box, the pane's grid,
// the look it preselects, the own backgrounds and their move, the picture size a background needs,
// which writer OK calls and the card's picture pairs.
#include "dialogs/background_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace backgroundrules;

// The arguments are the product, its page count, the page shown and whether the command is for all
// pages. The expected numbers are exact window coordinates, so moving one control in the layout
// fails here.
TEST(BackgroundRulesTest, TheWallCalendarsOfferANarrowWindowWithTheLibraryAlone) {
    const Layout wide = LayoutFor(QStringLiteral("24A4"), 24, 3, false);
    EXPECT_FALSE(wide.narrow);
    EXPECT_EQ(wide.width, 8745);
    EXPECT_EQ(wide.height, 6975);
    EXPECT_EQ(wide.scopeTop, 5880);
    EXPECT_EQ(wide.okTop, 6480);

    const Layout twelve = LayoutFor(QStringLiteral("KALP"), 12, 1, false);
    EXPECT_TRUE(twelve.narrow);
    EXPECT_EQ(twelve.width, 4425);
    EXPECT_EQ(twelve.height, 6555);
    EXPECT_EQ(twelve.pictureOptionWidth, 4095);
    EXPECT_EQ(twelve.scopeTop, 5160);
    EXPECT_EQ(twelve.okTop, 5640);
    EXPECT_EQ(twelve.cancelLeft, 2280);
    EXPECT_EQ(twelve.okWidth, 1935);

    // For all pages there is no scope box, so OK and Cancel move up into its place at 5160, and
    // the window loses the same 480 units: 6555 - 6075 for the height, 5640 - 5160 for OK.
    const Layout all = LayoutFor(QStringLiteral("KALP"), 12, 1, true);
    EXPECT_EQ(all.height, 6075);
    // A layout without a scope box has a scopeTop that tests as false, so the caller has to check
    // it before placing the box.
    EXPECT_FALSE(all.scopeTop);
    EXPECT_EQ(all.okTop, 5160);
    EXPECT_EQ(all.cancelTop, 5160);

    // The 13-page calendar: its first page has the wide window, the others the narrow one.
    EXPECT_FALSE(LayoutFor(QStringLiteral("KALA3P"), 13, 1, false).narrow);
    EXPECT_TRUE(LayoutFor(QStringLiteral("KALA3P"), 13, 2, false).narrow);
    // With all pages the page shown no longer counts: page 1, wide on its own two checks above, is
    // narrow here.
    EXPECT_TRUE(LayoutFor(QStringLiteral("KALA3P"), 13, 1, true).narrow);
    // Twelve pages do not make a window narrow by themselves; "KAL" and "KALP" have the same count
    // and get different windows.
    EXPECT_FALSE(LayoutFor(QStringLiteral("KAL"), 12, 2, false).narrow);
}

// The first flag stands for the all-pages command, the second for a page view as against a cover
// part. Either one alone can hide the box.
TEST(BackgroundRulesTest, TheScopeBoxShowsForOnePageOfThePageViewsWithItsCaption) {
    EXPECT_TRUE(ScopeShown(false, true, QStringLiteral("24A4"), 24, 1));
    EXPECT_FALSE(ScopeShown(true, true, QStringLiteral("24A4"), 24, 1)) << "all pages";
    EXPECT_FALSE(ScopeShown(false, false, QStringLiteral("24A4"), 24, 1)) << "a cover part";
    // Page 1 of the 13-page calendar stands apart from the rest, just as it has the wide window in
    // the layout above, so there is no scope to offer; page 2 has one.
    EXPECT_FALSE(ScopeShown(false, true, QStringLiteral("KALA3P"), 13, 1));
    EXPECT_TRUE(ScopeShown(false, true, QStringLiteral("KALA3P"), 13, 2));
    // With the first flag set, the page number picks the caption: odd 3 gives rectos, even 4 gives
    // versos. Without it the number is ignored, and page 4 gets the general caption.
    EXPECT_EQ(ScopeCaptionKey(true, 3), QStringLiteral("chkAllRectos.Caption"));
    EXPECT_EQ(ScopeCaptionKey(true, 4), QStringLiteral("chkAllVersos.Caption"));
    EXPECT_EQ(ScopeCaptionKey(false, 4), QStringLiteral("chkAll.Caption"));
}

TEST(BackgroundRulesTest, ThePanesGridFollowsThePagesShape) {
    // The longer side gets three cells and the other two; equal sides get two each. Grid's first
    // member goes with the second argument: 210 by 297 gives {3, 2}.
    EXPECT_EQ(BackgroundGrid(210, 210), (Grid{2, 2}));
    EXPECT_EQ(BackgroundGrid(297, 210), (Grid{2, 3}));
    EXPECT_EQ(BackgroundGrid(210, 297), (Grid{3, 2}));
    // The position counts in tens of percent, so 7 reads as 70%.
    EXPECT_EQ(TransparencyCaption(QStringLiteral("Transparency"), 7), QStringLiteral("Transparency (70%)"));
    EXPECT_EQ(TransparencyCaption(QStringLiteral("Transparency"), 0), QStringLiteral("Transparency (0%)"));
}

TEST(BackgroundRulesTest, AStoredPositionIsKeptWhereTheWholeWindowShows) {
    const QRectF screen(0, 0, 24000, 15000);
    // With nothing stored, the centre is worked out from 8655 by 6975 and not from the 4425 by
    // 6555 passed in: left (24000 - 8655) / 2 = 7672.5 and top (15000 - 6975) / 2 = 4012.5.
    EXPECT_EQ(WindowPosition(std::nullopt, std::nullopt, 4425, 6555, screen), (Position{(24000 - 8655) / 2.0, (15000 - 6975) / 2.0}))
        << "centred for the design size";
    EXPECT_EQ(WindowPosition(3000, 2000, 8745, 6975, screen), (Position{3000, 2000}));
    // Each axis is clamped by itself so that the whole window stays on the screen: 40000 is pulled
    // back to 24000 - 8745 = 15255, and -500 is raised to 0.
    EXPECT_EQ(WindowPosition(40000, -500, 8745, 6975, screen), (Position{24000 - 8745, 0})) << "from a larger screen";
    EXPECT_EQ(WindowPosition(-90000, 90000, 8745, 6975, screen), (Position{0, 15000 - 6975}));
}

TEST(BackgroundRulesTest, TheFirstLookThatTheElementHoldsIsPreselected) {
    Look picture;
    picture.background = QStringLiteral("White.jpg");
    picture.transparency = QStringLiteral("30");
    // The paper colour is filled in as well, which shows that a picture wins over it.
    picture.paperColour = QStringLiteral("FF0000");
    Preselection p = PreselectionOf(picture);
    EXPECT_EQ(p.mode, Mode::Picture);
    EXPECT_EQ(p.background, QStringLiteral("White.jpg"));
    EXPECT_EQ(p.transparency, 3);

    // The stored text is a percentage and the position is a tenth of it. A half goes to the even
    // neighbour: 25 is 2.5 and gives 2, 35 is 3.5 and gives 4. Empty and "0" give no position
    // without being faulty; text that is no number, or a value outside 0 to 100, gives none and is
    // marked faulty.
    const struct {
        const char* stored;
        std::optional<int> position;
        bool faulty;
    } transparencies[] = {{"", {}, false}, {"0", {}, false}, {"100", 10, false}, {"25", 2, false},
                          {"35", 4, false}, {"x", {}, true},  {"110", {}, true},  {"-20", {}, true}};
    for (const auto& t : transparencies) {
        picture.transparency = QString::fromLatin1(t.stored);
        p = PreselectionOf(picture);
        EXPECT_EQ(p.transparency, t.position) << t.stored;
        EXPECT_EQ(p.transparencyFaulty, t.faulty) << t.stored;
        // A faulty transparency does not cost the picture its preselection; the mode stays the
        // same for every row.
        EXPECT_EQ(p.mode, Mode::Picture) << t.stored;
    }

    Look paper;
    paper.paperColour = QStringLiteral("FFEEDD");
    paper.gradient1 = QStringLiteral("000000");
    paper.gradient2 = QStringLiteral("FFFFFF");
    paper.gradient = QStringLiteral("H");
    EXPECT_EQ(PreselectionOf(paper).mode, Mode::PaperColour) << "the paper colour before a gradient";
    // The gradient fields were set all along; clearing the paper colour is enough to let them
    // through.
    paper.paperColour.clear();
    p = PreselectionOf(paper);
    EXPECT_EQ(p.mode, Mode::Gradient);
    EXPECT_EQ(p.horizontal, true);
    paper.gradient = QStringLiteral("x");
    EXPECT_FALSE(PreselectionOf(paper).horizontal) << "another direction keeps the orientation";

    // Both colours without a direction do not count as a gradient, so the search goes on to the
    // pattern.
    Look incomplete;
    incomplete.gradient1 = QStringLiteral("000000");
    incomplete.gradient2 = QStringLiteral("FFFFFF");
    incomplete.pattern = QStringLiteral("Dots.jpg");
    p = PreselectionOf(incomplete);
    EXPECT_EQ(p.mode, Mode::Pattern) << "a gradient needs its direction";
    EXPECT_EQ(p.pattern, QStringLiteral("Dots.jpg"));
    EXPECT_FALSE(PreselectionOf(Look{}).any);
}

TEST(BackgroundRulesTest, OwnBackgroundsAreZeroAndDigitsAndTheOldOnesMoveByFormatAndCover) {
    // An own background starts with a zero, has nothing but digits before the extension, and ends
    // in ".jpg" in either case. So "12.jpg" fails for want of the zero, "0A.jpg" for the letter
    // and "0.jpeg" for the extension. Each name is checked by itself, so the map's order does not
    // matter.
    const std::map<const char*, bool> names = {{"012.jpg", true}, {"015.JPG", true}, {"0.jpg", true},    {"0A.jpg", false},
                                               {"12.jpg", false}, {".jpg", false},   {"0.jpeg", false}, {"0012.Jpg", true}};
    for (const auto& [name, own] : names) EXPECT_EQ(IsOwnBackground(QString::fromLatin1(name)), own) << name;

    const auto a4 = OwnBackgroundMove(QStringLiteral("A4"), QStringLiteral("B"));
    ASSERT_TRUE(a4);
    EXPECT_EQ(a4->source, QStringLiteral("Backgrounds\\A4"));
    // The target ends in a backslash and the source does not; code that joins file names to them
    // has to allow for that.
    EXPECT_EQ(a4->target, QStringLiteral("Backgrounds\\A4B\\"));
    EXPECT_TRUE(OwnBackgroundMove(QStringLiteral("A4"), QStringLiteral("P")));
    EXPECT_FALSE(OwnBackgroundMove(QStringLiteral("A4"), QStringLiteral("W")));
    const auto a5 = OwnBackgroundMove(QStringLiteral("A5"), QStringLiteral("H"));
    ASSERT_TRUE(a5);
    // The cover letter is not simply appended: for A5 the letter H leads to the folder ending in
    // W. The letters that move differ by format too, as B moves for A4 and not for A5.
    EXPECT_EQ(a5->target, QStringLiteral("Backgrounds\\A5W\\"));
    EXPECT_FALSE(OwnBackgroundMove(QStringLiteral("A5"), QStringLiteral("B")));
}

TEST(BackgroundRulesTest, ABackgroundMustCoverThePageAtTheWorkingResolution) {
    // An A4 page at 200 dpi: 21.0 x 29.7 cm need 1653.5 x 2338.6 pixels.
    EXPECT_TRUE(LargeEnough(1654, 2339, 210, 297, 200));
    // One pixel short on one side is enough to refuse the picture, whichever side it is.
    EXPECT_FALSE(LargeEnough(1653, 2339, 210, 297, 200));
    EXPECT_FALSE(LargeEnough(1654, 2338, 210, 297, 200));
    EXPECT_FALSE(LargeEnough(0, 0, 210, 297, 200)) << "an unreadable header";
    // 25.4 cm at 100 dpi are exactly 1000 pixels.
    EXPECT_TRUE(LargeEnough(1000, 1000, 254, 254, 100)) << "equality passes";
    EXPECT_FALSE(LargeEnough(999, 1000, 254, 254, 100));
    EXPECT_EQ(NeededPixels(210, 200), 1654);
    // The figure is the whole part plus one: 210 x 200 / 25.4 = 1653.5 gives 1654, and an exact
    // 1000 gives 1001. LargeEnough above compares without that extra pixel and accepts 1000.
    EXPECT_EQ(NeededPixels(254, 100), 1001) << "one more also when the division comes out even";

    // Handing back the key as its own text makes the message show which text lands where,
    // independent of any language.
    const auto key = [](const char* k) { return QString::fromLatin1(k); };
    const QString message = TooSmallMessage(key, 210, 297, 200, 800, 600, false);
    const QStringList lines = message.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Res1a 200 Res1b"));
    EXPECT_EQ(lines[1], QStringLiteral("Res2aBG 21,0 Res2b 29,7 Res2c Res3a 200 Res3b 1654x2339 Res3c (21,0x200/2,54 = 1654 Res3d "
                                       "29,7x200/2,54 = 2339; 1 inch = 2,54 cm), Res3e 800x600 Res3f"));
    EXPECT_EQ(lines[2], QStringLiteral("Res4"));
    // The last argument switches the page size in the calculation to a decimal point; the 2,54
    // beside it keeps its comma.
    EXPECT_TRUE(TooSmallMessage(key, 210, 297, 200, 800, 600, true).contains(QStringLiteral("21.0x200/2,54")));
}

TEST(BackgroundRulesTest, OkCallsTheWriterOfTheScopeWithItsPage) {
    // The first four flags are the all-pages command, separate rectos and versos, the ticked scope
    // box and a cover part. The all-pages rows hand on page 0 instead of the 5 shown. A ticked box
    // keeps the page, whose parity picks the side: 3 gives rectos, 4 gives versos. A cover part
    // hands on its own number, 2, and not page 4.
    const struct {
        bool all, verso, checked, cover;
        int page, coverPart;
        Write write;
    } cases[] = {
        {true, false, false, false, 5, 0, {Scope::All, 0}},
        {true, true, true, false, 5, 0, {Scope::AllRectos, 0}},
        {false, false, true, false, 5, 0, {Scope::All, 5}},
        {false, true, true, false, 3, 0, {Scope::AllRectos, 3}},
        {false, true, true, false, 4, 0, {Scope::AllVersos, 4}},
        {false, true, false, false, 4, 0, {Scope::One, 4}},
        {false, false, false, true, 4, 2, {Scope::One, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteFor(c.all, c.verso, c.checked, c.cover, c.page, c.coverPart), c.write)
            << c.all << c.verso << c.checked << c.cover << ' ' << c.page;
}

TEST(BackgroundRulesTest, TheCardsSidesTakeAPictureAndItsPartner) {
    using Pairs = std::vector<std::pair<int, QString>>;
    // The list is captured by value, so the returned predicate outlives the temporary it was made
    // from.
    const auto library = [](QStringList names) { return [names](const QString& n) { return names.contains(n); }; };
    // A name with the underscore brings in its partner without asking the library, which is empty
    // here. The plain name below needs "12_.jpg" to be listed and otherwise goes on the page shown
    // alone.
    EXPECT_EQ(CardPairs(QStringLiteral("12_.jpg"), library({}), 2), (Pairs{{1, "12.jpg"}, {2, "12_.jpg"}}));
    EXPECT_EQ(CardPairs(QStringLiteral("12.jpg"), library({"12.jpg", "12_.jpg"}), 2), (Pairs{{1, "12.jpg"}, {2, "12_.jpg"}}));
    EXPECT_EQ(CardPairs(QStringLiteral("12.jpg"), library({"12.jpg"}), 2), (Pairs{{2, "12.jpg"}}));
    // Matched with their case: the name stays as it is, and is no partner of its own.
    EXPECT_EQ(CardPairs(QStringLiteral("12.JPG"), library({"12.JPG", "12_.jpg", "12_.JPG"}), 1), (Pairs{{1, "12.JPG"}}));
    EXPECT_EQ(CardPairs(QStringLiteral("12_.JPG"), library({"12_.JPG", "12.JPG"}), 2), (Pairs{{2, "12_.JPG"}}));
    EXPECT_EQ(PartnerOf(QStringLiteral("12.jpg")), QStringLiteral("12_.jpg"));
    // An empty name means that there is no partner; the extension has to be lower case for one to
    // be formed.
    EXPECT_EQ(PartnerOf(QStringLiteral("12.JPG")), QString());
}

} // namespace
