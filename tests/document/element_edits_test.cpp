/*
 * Runs the elementedits operations on small album and cover documents and checks the markup they
 * leave, the undo steps they take, whether the album is marked changed and what document observers
 * are told. An edit that changes something puts a copy of the old document on the undo stack,
 * writes, clears bSaved, adds the changed mark to the window title and tells the observers; one
 * that changes nothing leaves all of these alone. The documents, the stack and settings such as
 * sCover and iPages are globals, so the fixture and the tests put back what they alter. Scoped
 * objects such as OneStep and ActionStep join several writes into one undo step.
 */
#include "document/element_edits.h"

#include "app/loaded_texts.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "platform/errors.h"
#include "platform/xml.h"
#include "support/recording_main_window.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace modGlobal;

// One page with a picture frame, a text and a clip-art; the edits run on the overview, whose undo
// copies are of the album document.
constexpr const char* kAlbum =
    R"(<ALBUM><PAGE NR="1">)"
    R"(<PICTURE LEFT="100" TOP="200" WIDTH="300" HEIGHT="400" FILE="_1.jpg" FILLCOLOR="FF0000"/>)"
    R"(<TEXT LEFT="10" TOP="20"><P>Hello</P></TEXT>)"
    R"(<CLIPART FILE="star.gif"/>)"
    R"(</PAGE></ALBUM>)";

// Owns the main window, the guard handed to the edits and the list of reported errors. Since the
// edits work on global state, SetUp and TearDown have to stay a matching pair; one test also calls
// them by hand between its cases.
class ElementEditsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(domAlbum.LoadXML(QString::fromLatin1(kAlbum)));
        // Taken from xml() and not from kAlbum, so later comparisons are between two texts written
        // by the same serialiser and can't differ in layout alone.
        before = domAlbum.xml();
        keptChanged = sChanged;
        // A fixed mark makes the expected title predictable: "Album" becomes "Album (changed)".
        sChanged = QStringLiteral("(changed)");
        window.window.title = QStringLiteral("Album");
        bSaved = true;
        // Collects each report as number and place, for example "91 test:Edit", so a test can
        // check both that an error was raised and whose guard it was raised in.
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
        // Empties the stack after the album is loaded, so that a test starts with iStack at 0 and
        // can read the count as the number of steps its own edits took.
        EmptyStack();
    }
    void TearDown() override {
        ResetStack();
        // The handler captures this fixture, so it has to be taken out before the fixture is
        // destroyed; a later error would otherwise call into a dead object.
        platform::SetErrorHandler({});
        domAlbum.Clear();
        sChanged = keptChanged;
        bSaved = true;
    }
    // Looks the page up anew on each call. Loading the album again makes node handles into the old
    // tree invalid, so a stored page would not survive a second SetUp.
    pugi::xml_node Page() const { return domAlbum.documentElement().child("PAGE"); }
    pugi::xml_node Picture() const { return Page().child("PICTURE"); }
    // The page as written, without the album around it.
    QString PageXml() const {
        // Cuts from the first page tag up to the album's end tag and strips line breaks and tabs,
        // so expected pages can be written on one line. With more than one page the result would
        // hold them all.
        const QString all = domAlbum.xml();
        const qsizetype from = all.indexOf(QStringLiteral("<PAGE")), to = all.indexOf(QStringLiteral("</ALBUM>"));
        return all.mid(from, to - from).remove(u'\n').remove(u'\r').remove(u'\t');
    }
    // Needs both signs of a change, the cleared bSaved and the marked title, so an edit that sets
    // just one of them fails the check.
    bool Announced() const { return !bSaved && window.window.title == QStringLiteral("Album (changed)"); }

    testsupport::ScopedMainWindow window;
    // Its name is the place that appears in the recorded errors, which is why the missing-element
    // test expects "test:Edit".
    platform::Guard g{QStringLiteral("test:Edit")};
    QStringList errors;
    QString before, keptChanged;
};

using Edit = std::function<bool(platform::Guard&, pugi::xml_node page)>;

// One row of the edit table. The callback gets the page as an argument because the tree is loaded
// again for each row, after the table has been built.
struct Case {
    const char* what;
    Edit edit;
    QString page; // the page after the edit; empty when nothing changes
};

// An empty page text stands for "no change expected" and sends the loop below down its other
// branch, where the whole album is compared instead of the page.
const QString kUnchanged;

TEST_F(ElementEditsTest, AChangeIsOneUndoStepAndAnnouncedTheSameValueNone) {
    using elementedits::Values;
    // Finds the picture inside the page it is given, so each case works on the tree loaded for it.
    const auto picture = [](pugi::xml_node page) { return page.child("PICTURE"); };
    // Colours come in as window values with red in the lowest byte and are stored as red, green,
    // blue in hex: 0xFF0000 is written as "0000FF", while 255 is the "FF0000" the picture already
    // has. In that second case FILE, listed to be emptied, keeps its value too. A picture without
    // ROTATION counts as angle 0, so turning it to 0 ignores the WIDTH passed along.
    const Case cases[] = {
        {"a place that differs writes every value given",
         [&](platform::Guard& g, pugi::xml_node p) { return elementedits::SetAttributes(g, picture(p), elementedits::Numbers{{"LEFT", 100}, {"TOP", 250}}); },
         R"(<PAGE NR="1"><PICTURE LEFT="100" TOP="250" WIDTH="300" HEIGHT="400" FILE="_1.jpg" FILLCOLOR="FF0000"/>)"
         R"(<TEXT LEFT="10" TOP="20"><P>Hello</P></TEXT><CLIPART FILE="star.gif"/></PAGE>)"},
        {"the place it has",
         [&](platform::Guard& g, pugi::xml_node p) { return elementedits::SetAttributes(g, picture(p), elementedits::Numbers{{"LEFT", 100}, {"TOP", 200}}); },
         kUnchanged},
        {"an attribute it lacks, with a value, is added at the end",
         [&](platform::Guard& g, pugi::xml_node p) { return elementedits::SetAttributes(g, picture(p), Values{{"ROTATION", QStringLiteral("0")}}); },
         R"(<PAGE NR="1"><PICTURE LEFT="100" TOP="200" WIDTH="300" HEIGHT="400" FILE="_1.jpg" FILLCOLOR="FF0000" ROTATION="0"/>)"
         R"(<TEXT LEFT="10" TOP="20"><P>Hello</P></TEXT><CLIPART FILE="star.gif"/></PAGE>)"},
        {"an empty value for an attribute it lacks is no change",
         [&](platform::Guard& g, pugi::xml_node p) { return elementedits::SetAttributes(g, picture(p), Values{{"ROTATION", QString()}}); },
         kUnchanged},
        {"written attributes take their step even with the values the element has",
         [&](platform::Guard& g, pugi::xml_node p) {
             // FILE already has this value and SOURCE is missing with an empty one; SetAttributes
             // would see no change in that. WriteAttributes writes regardless, so SOURCE=""
             // appears and a step is taken.
             return elementedits::WriteAttributes(g, picture(p), Values{{"FILE", QStringLiteral("_1.jpg")}, {"SOURCE", QString()}});
         },
         R"(<PAGE NR="1"><PICTURE LEFT="100" TOP="200" WIDTH="300" HEIGHT="400" FILE="_1.jpg" FILLCOLOR="FF0000" SOURCE=""/>)"
         R"(<TEXT LEFT="10" TOP="20"><P>Hello</P></TEXT><CLIPART FILE="star.gif"/></PAGE>)"},
        {"another fill colour, the picture named no more",
         [&](platform::Guard& g, pugi::xml_node p) { return elementedits::SetFillColour(g, picture(p), 0xFF0000, {"FILE"}); },
         R"(<PAGE NR="1"><PICTURE LEFT="100" TOP="200" WIDTH="300" HEIGHT="400" FILE="" FILLCOLOR="0000FF"/>)"
         R"(<TEXT LEFT="10" TOP="20"><P>Hello</P></TEXT><CLIPART FILE="star.gif"/></PAGE>)"},
        {"the fill colour it has (red is 255 to a window)",
         [&](platform::Guard& g, pugi::xml_node p) { return elementedits::SetFillColour(g, picture(p), 255, {"FILE"}); },
         kUnchanged},
        {"a text emptied keeps its attributes",
         [&](platform::Guard& g, pugi::xml_node p) { return elementedits::ClearContent(g, p.child("TEXT")); },
         R"(<PAGE NR="1"><PICTURE LEFT="100" TOP="200" WIDTH="300" HEIGHT="400" FILE="_1.jpg" FILLCOLOR="FF0000"/>)"
         R"(<TEXT LEFT="10" TOP="20"/><CLIPART FILE="star.gif"/></PAGE>)"},
        {"a page emptied of its frames",
         [&](platform::Guard& g, pugi::xml_node p) { return elementedits::ClearFrames(g, p); },
         R"(<PAGE NR="1"/>)"},
        {"a clip-art deleted",
         [&](platform::Guard& g, pugi::xml_node p) { return elementedits::Remove(g, p.child("CLIPART")); },
         R"(<PAGE NR="1"><PICTURE LEFT="100" TOP="200" WIDTH="300" HEIGHT="400" FILE="_1.jpg" FILLCOLOR="FF0000"/>)"
         R"(<TEXT LEFT="10" TOP="20"><P>Hello</P></TEXT></PAGE>)"},
        {"a text duplicated last in its page",
         [&](platform::Guard& g, pugi::xml_node p) {
             // The source is picked before Append runs, so the copy is made from the existing text
             // and placed after the clip-art.
             const pugi::xml_node text = p.child("TEXT");
             // Append returns the node it made; the conversion to bool is true for a real node and
             // false for an empty handle.
             return bool(elementedits::Append(g, p, [&](pugi::xml_node into) { return into.append_copy(text); }));
         },
         R"(<PAGE NR="1"><PICTURE LEFT="100" TOP="200" WIDTH="300" HEIGHT="400" FILE="_1.jpg" FILLCOLOR="FF0000"/>)"
         R"(<TEXT LEFT="10" TOP="20"><P>Hello</P></TEXT><CLIPART FILE="star.gif"/><TEXT LEFT="10" TOP="20"><P>Hello</P></TEXT></PAGE>)"},
        {"the clip-art sent behind the frame",
         [&](platform::Guard& g, pugi::xml_node p) {
             return elementedits::Restack(g, p, "CLIPART", [&](const std::function<void()>& beforeChange) {
                 // Has to come before the move: it lets Restack take its undo copy while the old
                 // order still stands. Called afterwards, it would leave undo with the new order.
                 beforeChange();
                 p.prepend_move(p.child("CLIPART"));
                 // The slots count within the restacked kind. The page's one clip-art is slot 1,
                 // so the range runs from 1 to 1 although its place among all the children
                 // changed.
                 return stacking::Moved{1, 1};
             });
         },
         R"(<PAGE NR="1"><CLIPART FILE="star.gif"/><PICTURE LEFT="100" TOP="200" WIDTH="300" HEIGHT="400" FILE="_1.jpg" FILLCOLOR="FF0000"/>)"
         R"(<TEXT LEFT="10" TOP="20"><P>Hello</P></TEXT></PAGE>)"},
        {"a restack that moves nothing",
         [&](platform::Guard& g, pugi::xml_node p) { return elementedits::Restack(g, p, "PICTURE", [](const std::function<void()>&) { return stacking::Moved{}; }); },
         kUnchanged},
        {"the angle it has",
         [&](platform::Guard& g, pugi::xml_node p) { return elementedits::Turn(g, picture(p), 0, Values{{"WIDTH", QStringLiteral("1")}}); },
         kUnchanged},
        {"a mirrored polygon's picture and points",
         [&](platform::Guard& g, pugi::xml_node p) { return elementedits::Mirror(g, picture(p), QStringLiteral("_2.jpg"), QStringLiteral("0,0;5,9")); },
         R"(<PAGE NR="1"><PICTURE LEFT="100" TOP="200" WIDTH="300" HEIGHT="400" FILE="_2.jpg" FILLCOLOR="FF0000" POINTS="0,0;5,9"/>)"
         R"(<TEXT LEFT="10" TOP="20"><P>Hello</P></TEXT><CLIPART FILE="star.gif"/></PAGE>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so the pass first takes that down. Without
        // this, SetUp would save "(changed)" into keptChanged and the original text of sChanged
        // would be lost.
        TearDown();
        SetUp();
        const bool changed = c.edit(g, Page());
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
        // Here undo is not tried, as there must be no step to take back; the album is compared
        // with its starting text directly.
        if (c.page.isEmpty()) {
            EXPECT_FALSE(changed);
            EXPECT_EQ(iStack, 0) << "no undo step";
            EXPECT_TRUE(bSaved) << "not marked changed";
            EXPECT_EQ(window.window.title, QStringLiteral("Album"));
            EXPECT_EQ(domAlbum.xml(), before);
            continue;
        }
        EXPECT_TRUE(changed);
        EXPECT_EQ(PageXml(), c.page);
        EXPECT_EQ(iStack, 1) << "one undo step";
        EXPECT_TRUE(Announced());
        // The step holds the album as it was before the edit.
        mnuUndo_Click();
        // Compares the whole album, not just the page, so a stray write outside the page would
        // show as well.
        EXPECT_EQ(domAlbum.xml(), before);
    }
}

// A turn writes its box, then the angle, then what follows it; back upright it takes the picture's
// own size again and drops what only a turned frame has.
TEST_F(ElementEditsTest, ATurnWritesItsBoxTheAngleAndTheTranslations) {
    using elementedits::Values;
    // The first list is written before ROTATION and the second after it. The picture is 300 by
    // 400, so a quarter turn gives a box of 400 by 300, and the upright size is kept in WIDTH2 and
    // HEIGHT2.
    ASSERT_TRUE(elementedits::Turn(g, Picture(), 90,
                                   Values{{"WIDTH", QStringLiteral("400")}, {"HEIGHT", QStringLiteral("300")},
                                          {"WIDTH2", QStringLiteral("300")}, {"HEIGHT2", QStringLiteral("400")}},
                                   Values{{"XMAX2", QStringLiteral("7")}}));
    EXPECT_EQ(iStack, 1);
    EXPECT_TRUE(Announced());
    QStringList names;
    for (const pugi::xml_attribute a : Picture().attributes()) names << QString::fromLatin1(a.name());
    // Attributes that exist keep their position and new ones go to the end, so the order of names
    // shows the order of writing. WIDTH and HEIGHT stay third and fourth, then WIDTH2, HEIGHT2,
    // ROTATION and XMAX2 follow. The check stops at ten names because the translations are written
    // too.
    EXPECT_EQ(names.mid(0, 10), (QStringList{"LEFT", "TOP", "WIDTH", "HEIGHT", "FILE", "FILLCOLOR", "WIDTH2", "HEIGHT2", "ROTATION", "XMAX2"}));
    EXPECT_EQ(platform::Attr(Picture(), "WIDTH"), QStringLiteral("400"));
    EXPECT_EQ(platform::Attr(Picture(), "ROTATION"), QStringLiteral("90"));
    EXPECT_TRUE(platform::HasAttr(Picture(), "TRANSLATION_X")) << "a turned frame's offsets for the print service";

    // The angle decides whether there is a change, so a different WIDTH alone neither writes nor
    // takes a step.
    EXPECT_FALSE(elementedits::Turn(g, Picture(), 90, Values{{"WIDTH", QStringLiteral("1")}})) << "the angle it has now";
    EXPECT_EQ(iStack, 1);

    // Empty values clear what the turned frame had. The angle itself is not in the list; Turn
    // writes it from its own argument.
    ASSERT_TRUE(elementedits::Turn(g, Picture(), 0,
                                   Values{{"WIDTH", QStringLiteral("300")}, {"HEIGHT", QStringLiteral("400")}, {"WIDTH2", QString()},
                                          {"HEIGHT2", QString()}, {"TRANSLATION_X", QString()}, {"TRANSLATION_Y", QString()}}));
    EXPECT_EQ(iStack, 2);
    EXPECT_EQ(platform::Attr(Picture(), "ROTATION"), QStringLiteral("0"));
    // An empty and a null QString compare equal, so this asks for no offset text and doesn't tell
    // an emptied attribute from a removed one.
    EXPECT_EQ(platform::Attr(Picture(), "TRANSLATION_X"), QString()) << "upright: no offsets written again";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// Every entry point reports a missing element in the caller's guard and takes no step.
TEST_F(ElementEditsTest, AMissingElementIsReportedAndChangesNothing) {
    using elementedits::Values;
    // A default node is a null handle, which is also what child() returns when it finds nothing,
    // so this is how a missing element reaches the edits.
    const pugi::xml_node none;
    // Append gives back a node and is converted to bool to fit the table. The Restack callback
    // claims to have moved slot 1, so a false result shows that the missing parent decides and not
    // the callback.
    const std::pair<const char*, std::function<bool()>> edits[] = {
        {"Edit", [&] { return elementedits::Edit(g, none, {}); }},
        {"SetAttributes", [&] { return elementedits::SetAttributes(g, none, Values{{"LEFT", QStringLiteral("1")}}); }},
        {"WriteAttributes", [&] { return elementedits::WriteAttributes(g, none, Values{{"LEFT", QStringLiteral("1")}}); }},
        {"SetFillColour", [&] { return elementedits::SetFillColour(g, none, 1); }},
        {"ClearFrames", [&] { return elementedits::ClearFrames(g, none); }},
        {"ClearContent", [&] { return elementedits::ClearContent(g, none); }},
        {"Remove", [&] { return elementedits::Remove(g, none); }},
        {"Append", [&] { return bool(elementedits::Append(g, none, [](pugi::xml_node p) { return p.append_child("TEXT"); })); }},
        {"Restack", [&] { return elementedits::Restack(g, none, "PICTURE", [](const std::function<void()>& b) { b(); return stacking::Moved{1, 1}; }); }},
        {"Turn", [&] { return elementedits::Turn(g, none, 90, {}); }},
        {"Mirror", [&] { return elementedits::Mirror(g, none, QStringLiteral("_2.jpg"), std::nullopt); }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        // The handler appends, so the list is emptied for each entry; the comparison below then
        // demands exactly one report per call.
        errors.clear();
        EXPECT_FALSE(edit());
        EXPECT_EQ(errors, QStringList{QStringLiteral("91 test:Edit")});
        EXPECT_EQ(iStack, 0);
        EXPECT_TRUE(bSaved);
        EXPECT_EQ(domAlbum.xml(), before);
    }
}

// A restack that ends a bigger edit takes no step of its own, and still marks the album changed.
TEST_F(ElementEditsTest, ARestackWithinAnEditTakesNoStepOfItsOwn) {
    // Plays the part of the bigger edit, which has taken its undo copy before the restack starts.
    PushStack();
    // The false at the end tells Restack to take no step. The callback still calls beforeChange as
    // usual, so the same callback serves with and without a step.
    const bool moved = elementedits::Restack(
        g, Page(), "PICTURE",
        [&](const std::function<void()>& beforeChange) {
            beforeChange();
            Page().append_move(Picture());
            return stacking::Moved{1, 1};
        },
        false);
    EXPECT_TRUE(moved);
    EXPECT_EQ(iStack, 1);
    EXPECT_TRUE(Announced());
}

// What the entry point tells the views: each element written, with its part and slot; the looks.
struct Told : DocumentObserver {
    // Kept in the order the calls arrive, so comparing the list checks order and repeats as well
    // as content.
    QStringList said;
    // Registers for the object's lifetime. The observer must not be copied, as just the address of
    // this object is registered and later removed.
    Told() { AddDocumentObserver(this); }
    ~Told() override { RemoveDocumentObserver(this); }
    // The rank counts elements of the same name within their part: in a page holding PICTURE,
    // TEXT, PICTURE the last one reads "page 2 PICTURE #2", not #3.
    void ElementChanged(platform::Guard&, const ElementPlace& p) override {
        said << QStringLiteral("%1 %2 %3 #%4%5")
                    .arg(p.part.cover ? QStringLiteral("cover") : QStringLiteral("page"))
                    .arg(p.part.number)
                    .arg(QString::fromUtf8(p.element.name()))
                    .arg(p.rank)
                    .arg(p.drawnByCaller ? QStringLiteral(" drawn") : QString());
    }
    // The look is recorded as its enum number, so the expected texts depend on the enum's order;
    // Background reads as 0.
    void PartLookChanged(platform::Guard&, const PartPlace& p, PartLook look) override {
        said << QStringLiteral("%1 look %2").arg(Name(p)).arg(int(look));
    }
    void PartChanged(platform::Guard&, const PartPlace& p) override { said << Name(p) + QStringLiteral(" changed"); }
    void AlbumAttributesChanged(platform::Guard&) override { said << QStringLiteral("album attributes"); }
    void FramesRestacked(platform::Guard&, const PartPlace& p, const char* kind, int first, int last) override {
        said << QStringLiteral("%1 %2 restacked %3-%4").arg(Name(p), QString::fromLatin1(kind)).arg(first).arg(last);
    }
    static QString Name(const PartPlace& p) { return (p.cover ? QStringLiteral("cover ") : QStringLiteral("page ")) + QString::number(p.number); }
};

TEST_F(ElementEditsTest, EveryWriteIsAnnouncedWithItsPartAndSlotAndOneActionIsOneStep) {
    // The last PAGE follows the album's two pages. With sCover set to "SP" and iPages to 2 it is
    // told as cover 1, while part 2 of the cover document is told as cover 2.
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
        R"(<ALBUM><PAGE NR="1"><TEXT/></PAGE><PAGE NR="2"><PICTURE/><TEXT/><PICTURE FILE="b"/></PAGE><PAGE NR="0"><PICTURE/></PAGE></ALBUM>)")));
    ASSERT_TRUE(domCover.LoadXML(QStringLiteral(R"(<COVER><PART NR="1"/><PART NR="2"><TEXT/><TEXT/></PART></COVER>)")));
    const QString keptCover = sCover;
    const int16_t keptPages = iPages;
    sCover = QStringLiteral("SP");
    iPages = 2;
    Told told;
    const pugi::xml_node root = domAlbum.documentElement();
    // ChildAt counts from 0, so index 1 is the second page and index 2 the spread after the pages.
    const pugi::xml_node page2 = ChildAt(root, 1), spread = ChildAt(root, 2);
    {
        // Joins the writes up to the end of this block into one undo step, although they touch
        // both the album and the cover.
        elementedits::OneStep step;
        elementedits::SetAttributes(g, page2.last_child(), elementedits::Values{{"LEFT", QStringLiteral("5")}});
        elementedits::SetAttributes(g, spread.child("PICTURE"), elementedits::Values{{"LEFT", QStringLiteral("5")}});
        {
            // Marks just the writes made while it lives, so of the expected messages the TEXT in
            // cover 2 alone ends in "drawn".
            const elementedits::DrawnByCaller drawn;
            elementedits::SetAttributes(g, ChildAt(domCover.documentElement(), 1).last_child(), elementedits::Values{{"TOP", QStringLiteral("1")}});
        }
        // The callback is empty, yet the look is announced: the caller names what changed, and the
        // content isn't compared.
        elementedits::EditLook(g, root.first_child(), PartLook::Background, {});
        // The album's defaults are its attributes; a part written is told as a whole.
        elementedits::SetAttributes(g, root, elementedits::Values{{"BORDERWIDTH", QStringLiteral("1")}});
        elementedits::ClearFrames(g, ChildAt(domCover.documentElement(), 1));
        // The page already has one TEXT, so the new one is announced as TEXT #2.
        const pugi::xml_node made = elementedits::Append(g, page2, [](pugi::xml_node p) { return p.append_child("TEXT"); });
        EXPECT_TRUE(made);
    }
    // Put back before the checks. The ASSERTs stand before the globals are changed, so none of
    // them can leave the test with the settings altered.
    sCover = keptCover;
    iPages = keptPages;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    EXPECT_EQ(told.said, (QStringList{QStringLiteral("page 2 PICTURE #2"), QStringLiteral("cover 1 PICTURE #1"),
                                      QStringLiteral("cover 2 TEXT #2 drawn"), QStringLiteral("page 1 look 0"),
                                      QStringLiteral("album attributes"), QStringLiteral("cover 2 changed"),
                                      QStringLiteral("page 2 TEXT #2")}));
    EXPECT_EQ(iStack, 1) << "one undo step for the whole action";
    EXPECT_TRUE(Announced());
    // A step the caller took already is not taken again.
    {
        // With true the object counts a step as already taken, so the write below adds none and
        // iStack stays at 1.
        elementedits::OneStep step(true);
        elementedits::SetAttributes(g, page2.first_child(), elementedits::Values{{"LEFT", QStringLiteral("9")}});
    }
    EXPECT_EQ(iStack, 1);
    // TearDown clears domAlbum but not domCover, so a test that loads a cover empties it itself.
    domCover.Clear();
}

// A dialog's OK leaves its one step even when it writes nothing; a change of the cover keeps both
// documents in it; the album's own attributes are announced as such, and a fact the service gave
// takes no step.
TEST_F(ElementEditsTest, AnActionTakesItsStepAsItStartsAndTheAlbumsAttributesAreTold) {
    // Counts attribute messages and lists changed parts. It ignores ElementChanged, so the LEFT
    // written on the picture below leaves no trace in it.
    struct AttributesTold : DocumentObserver {
        int times = 0;
        QStringList parts;
        AttributesTold() { AddDocumentObserver(this); }
        ~AttributesTold() override { RemoveDocumentObserver(this); }
        void AlbumAttributesChanged(platform::Guard&) override { ++times; }
        void PartChanged(platform::Guard&, const PartPlace& p) override {
            parts << QStringLiteral("%1 %2").arg(p.cover ? QStringLiteral("cover") : QStringLiteral("page")).arg(p.number);
        }
    } told;
    ASSERT_TRUE(domCover.LoadXML(QStringLiteral(R"(<COVER><PART NR="1"/></COVER>)")));
    { const elementedits::ActionStep step(g); }
    EXPECT_EQ(iStack, 1) << "a step though nothing was written";
    EXPECT_FALSE(Announced()) << "nothing written, nothing changed";
    {
        // With true the step keeps the cover document beside the album. The nested ActionStep and
        // the attribute write fall inside this one's lifetime and so add no step.
        const elementedits::ActionStep step(g, true);
        elementedits::SetAttributes(g, Picture(), elementedits::Values{{"LEFT", QStringLiteral("7")}});
        { const elementedits::ActionStep inner(g); }
        elementedits::WriteAlbumAttributes(g, {{"COVER", QStringLiteral("WP")}, {"ORDER", QString()}});
    }
    EXPECT_EQ(iStack, 2) << "one step for the whole action";
    // The newest step is stored at index iStack, here 2. This has to be an ASSERT because the next
    // line dereferences the entry.
    ASSERT_TRUE(arrCoverStack[2]) << "the cover document is in the action's step";
    EXPECT_EQ(arrCoverStack[2]->xml(), domCover.xml());
    EXPECT_FALSE(arrStack[2]->documentElement().attribute("COVER")) << "the album as it was before";
    EXPECT_TRUE(Announced());
    EXPECT_EQ(told.times, 1);
    // Set back so that Announced can hold again only if the next write clears the flag itself.
    bSaved = true;
    // The false leaves out the undo step, while the changed mark and the message to observers
    // still follow.
    elementedits::WriteAlbumAttributes(g, {{"ORDER", QStringLiteral("A-1")}}, false);
    EXPECT_EQ(iStack, 2) << "no step for the order number";
    EXPECT_TRUE(Announced());
    EXPECT_EQ(told.times, 2);
    EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "COVER"), QStringLiteral("WP"));
    EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "ORDER"), QStringLiteral("A-1"));
    EXPECT_TRUE(told.parts.isEmpty());

    // A new cover document: both documents in its step, each of its parts new content.
    bSaved = true;
    // An ASSERT is allowed here because the lambda returns nothing; on failure it leaves just the
    // lambda, not the test.
    elementedits::ReplaceCover(g, [] { ASSERT_TRUE(domCover.LoadXML(QStringLiteral(R"(<COVER><PAGE NR="1"/><PAGE NR="2"/></COVER>)"))); });
    EXPECT_EQ(iStack, 3);
    ASSERT_TRUE(arrCoverStack[3]);
    // The old cover has one PART and the new one has PAGE elements, so a count of 1 can come just
    // from the replaced document.
    EXPECT_EQ(arrCoverStack[3]->documentElement().select_nodes("PART").size(), 1u) << "the cover it replaced";
    EXPECT_TRUE(Announced());
    EXPECT_EQ(told.parts, (QStringList{QStringLiteral("cover 1"), QStringLiteral("cover 2")}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    domCover.Clear();
}

// A write of a document's root tells the album's attributes (album document only), then each page
// or cover part left with other content than it had, by its place: pages moved, pages written in
// place; a page whose place an equal one took has nothing new to show.
TEST_F(ElementEditsTest, ARootWriteTellsThePartsItLeftWithOtherContent) {
    // Positions count from 1, and the node goes in front of the one now at the second position.
    // With three pages and a COVER after them, moving 1 before 4 makes the first page the last
    // page.
    const auto move = [](pugi::xml_node root, int from, int before) {
        root.insert_move_before(ChildAt(root, from - 1), ChildAt(root, before - 1));
    };
    // Call the pages A, A, B. Moving the last one first gives B, A, A, so places 1 and 3 differ
    // and 2 doesn't. Moving the first one last gives A, B, A, so 2 and 3 differ. The cover case
    // lacks "album attributes" because another document's root is written.
    const struct {
        const char* what;
        bool cover;
        std::function<void(pugi::xml_node root)> write;
        QStringList said;
    } cases[] = {
        {"an attribute", false, [](pugi::xml_node root) { root.append_attribute("MONTH") = "3"; }, {"album attributes"}},
        {"the last page first", false, [&](pugi::xml_node root) { move(root, 3, 1); },
         {"album attributes", "page 1 changed", "page 3 changed"}},
        {"the first page last, the equal one in its place", false, [&](pugi::xml_node root) { move(root, 1, 4); },
         {"album attributes", "page 2 changed", "page 3 changed"}},
        {"a page's text written in place", false, [](pugi::xml_node root) { ChildAt(root, 2).child("TEXT").text() = "new"; },
         {"album attributes", "page 3 changed"}},
        {"the cover's parts swapped", true, [&](pugi::xml_node root) { move(root, 2, 1); }, {"cover 1 changed", "cover 2 changed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Pages 1 and 2 alike, page 3 other; the spread cover after them stays as it is.
        ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(R"(<ALBUM><PAGE NR="1"><PICTURE/></PAGE><PAGE NR="1"><PICTURE/></PAGE>)"
                                                    R"(<PAGE NR="3"><TEXT>old</TEXT></PAGE><COVER><TEXT/></COVER></ALBUM>)")));
        ASSERT_TRUE(domCover.LoadXML(QStringLiteral(R"(<COVER><PART NR="1"/><PART NR="2"><TEXT/></PART></COVER>)")));
        const QString keptCover = sCover;
        const int16_t keptPages = iPages;
        sCover = QStringLiteral("SP");
        iPages = 3;
        // Each pass loads its documents anew and starts from an empty stack, so the count of 1
        // below belongs to this case alone.
        EmptyStack();
        // Created within the pass, so its list starts empty and it is unregistered before the next
        // case.
        Told told;
        // Fetched after both loads, since loading replaces the tree the root belongs to.
        const pugi::xml_node root = c.cover ? domCover.documentElement() : domAlbum.documentElement();
        EXPECT_TRUE(elementedits::Edit(g, root, [&](platform::Guard&, pugi::xml_node r) { c.write(r); }));
        sCover = keptCover;
        iPages = keptPages;
        EXPECT_EQ(told.said, c.said);
        EXPECT_EQ(iStack, 1);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
        domCover.Clear();
    }
}

// A restack tells the slots of its kind that changed places, once; one that moves nothing tells
// nothing.
TEST_F(ElementEditsTest, ARestackTellsTheSlotsItMoved) {
    Told told;
    // Follows the callback's contract: with nothing to move it returns before calling
    // beforeChange, so no undo copy is made and the tree stays untouched.
    const auto restack = [&](stacking::Moved moved) {
        return elementedits::Restack(g, Page(), "PICTURE", [&](const std::function<void()>& beforeChange) {
            if (!moved) return moved;
            beforeChange();
            Page().append_move(Picture());
            return moved;
        });
    };
    EXPECT_FALSE(restack(stacking::Moved{}));
    EXPECT_TRUE(told.said.isEmpty());
    EXPECT_EQ(iStack, 0);
    // The page has a single picture, yet slots 1 to 2 are told: the range comes from the returned
    // Moved and not from comparing the page before and after.
    EXPECT_TRUE(restack(stacking::Moved{1, 2}));
    EXPECT_EQ(told.said, QStringList{QStringLiteral("page 1 PICTURE restacked 1-2")});
    EXPECT_EQ(iStack, 1);
}

} // namespace
