// One layout applied to a share of the album's pages: which pages each share visits, and that only
// the pages without the user's pictures and texts take it, in one undo step.
#include "layouts/standard_layouts.h"

#include "app/edition.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/album_documents.h"
#include "document/pages.h"
#include "document/undo_stack.h"
#include "layouts/frame_slots.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/xml.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace modGlobal;

// The page count and verso folder are set on the derived spec, so the test's values hold whatever
// the derivation put in those two fields.
AlbumSpec Album(const char* code, int pages, const char* verso = "") {
    AlbumSpec choices;
    choices.sPageType = QString::fromLatin1(code);
    AlbumSpec a = DeriveAlbumSpec(choices).album;
    a.iPages = int16_t(pages);
    a.sVersoFolder = QString::fromLatin1(verso);
    return a;
}

// The last page is included when the steps land on it: Range(2, 4, 22) gives 2, 6, 10, 14, 18, 22.
// A first page beyond the last gives an empty list. The step must be positive or the loop doesn't
// move towards its end.
std::vector<int> Range(int first, int step, int last) {
    std::vector<int> out;
    for (int p = first; p <= last; p += step) out.push_back(p);
    return out;
}

// In a plain book Left and Right take every fourth page, from 2 and from 3, while Recto and Verso
// take every second. The codes CRD4 to CRD6 step by four for each share, so a share stands for one
// panel; CRD7 steps by two. With 7 pages Recto stops at 5, because its limit is one below the page
// count and page 7 lies beyond it.
TEST(StandardPagesTest, EachShareVisitsItsPagesOfTheProduct) {
    const struct {
        const char* what;
        AlbumSpec album;
        StandardShare share;
        std::vector<int> pages;
    } cases[] = {
        {"a book, all", Album("24A4", 24), StandardShare::Standard, Range(1, 1, 24)},
        {"a book, odd", Album("24A4", 24), StandardShare::Recto, Range(1, 2, 23)},
        {"a book, even", Album("24A4", 24), StandardShare::Verso, Range(2, 2, 24)},
        {"a book, left", Album("24A4", 24), StandardShare::Left, Range(2, 4, 22)},
        {"a book, right", Album("24A4", 24), StandardShare::Right, Range(3, 4, 23)},
        {"an odd count ends short", Album("24A4", 7), StandardShare::Recto, Range(1, 2, 5)},
        {"the calendar with versos: odd only", Album("KAL", 24, "KAL\\"), StandardShare::Standard, Range(1, 2, 23)},
        {"four-panel card, all", Album("CRD4", 80), StandardShare::Standard, Range(1, 4, 77)},
        {"four-panel card, first", Album("CRD4", 80), StandardShare::Recto, Range(1, 4, 77)},
        {"four-panel card, second", Album("CRD5", 80), StandardShare::Left, Range(2, 4, 78)},
        {"four-panel card, third", Album("CRD6", 80), StandardShare::Right, Range(3, 4, 79)},
        {"four-panel card, fourth", Album("CRD4", 80), StandardShare::Verso, Range(4, 4, 80)},
        {"folded card, outside", Album("CRD7", 40), StandardShare::Recto, Range(1, 2, 39)},
        {"folded card, inside", Album("CRD7", 40), StandardShare::Verso, Range(2, 2, 40)},
        {"one page, even", Album("24A4", 1), StandardShare::Verso, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(StandardPages(c.share, c.album), c.pages) << c.what;
}

// The commands under test work on modGlobal's shared state (the album, the layouts, the undo
// stack, the saved flag), so each test must start from known values and leave none behind for the
// next.
class StandardLayoutTest : public ::testing::Test {
protected:
    // The brand name comes first because it is the key under which the settings are deleted. The
    // handler turns each reported error into "number location", so a test can check both with one
    // string comparison.
    void SetUp() override {
        sBrandName = QStringLiteral("Standard Layout Test");
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        currentAlbumSpec = Album("24A4", 24);
        SetFrameMaxima();
        ResetStack();
        bSaved = true;
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
        });
    }
    // The handler captures this fixture, so it is taken off before the fixture goes away. The
    // settings are deleted while the brand name still holds their key; clearing the name first
    // would leave them behind.
    void TearDown() override {
        platform::SetErrorHandler({});
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        sBrandName.clear();
        ResetStack();
        bSaved = true;
        currentAlbumSpec = {};
        domAlbum.Clear();
        domStyles.Clear();
        arrPic.clear();
        iMaxPic = iMaxTxt = 0;
    }
    // 24 pages; the listed ones hold a picture, the others an empty frame and a calendar text.
    void Book(const std::vector<int>& filled) {
        // The first arg fills %1 with the page number and the second fills %2 with the picture. A
        // picture counts as the user's only when FILE is not empty, and the FIXED_TEXT on every
        // page must not make a page count as filled.
        QString xml = QStringLiteral("<ALBUM>");
        for (int p = 1; p <= 24; ++p) {
            const bool full = std::find(filled.begin(), filled.end(), p) != filled.end();
            xml += QStringLiteral("<PAGE NR=\"%1\">%2<FIXED_TEXT>5</FIXED_TEXT></PAGE>")
                       .arg(p)
                       .arg(full ? QStringLiteral("<PICTURE FILE=\"_1.jpg\"/>") : QStringLiteral("<PICTURE FILE=\"\"/>"));
        }
        ASSERT_TRUE(domAlbum.LoadXML(xml + QStringLiteral("</ALBUM>")));
        // Layout numbers start at 1, so 2 means "two", the only layout with a TEXT frame. That
        // frame is the mark LaidOut looks for.
        ASSERT_TRUE(domStyles.LoadXML(QStringLiteral(
            "<STYLES><STYLE NAME=\"one\"/><STYLE NAME=\"two\"><TEXT LEFT=\"9\" TOP=\"9\" WIDTH=\"9\" HEIGHT=\"9\"/></STYLE></STYLES>")));
    }
    // The pages that now hold the second layout's text frame.
    static std::vector<int> LaidOut() {
        // Page numbers start at 1 and child positions at 0, hence p - 1. The pages Book builds
        // have no TEXT child, only FIXED_TEXT, so a TEXT found here came from the layout.
        std::vector<int> out;
        for (int p = 1; p <= 24; ++p)
            if (ChildAt(domAlbum.documentElement(), p - 1).child("TEXT")) out.push_back(p);
        return out;
    }
    QStringList errors;
};

TEST_F(StandardLayoutTest, OnlyThePagesWithoutContentTakeTheLayoutInOneUndoStep) {
    Book({3, 10});
    SetStandardStyle(2);
    std::vector<int> expected;
    for (int p = 1; p <= 24; ++p)
        if (p != 3 && p != 10) expected.push_back(p);
    EXPECT_EQ(LaidOut(), expected);
    // 22 pages changed, yet the stack grew by one: the step belongs to the command, not to the
    // page.
    EXPECT_EQ(iStack, 1);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();

    // This command runs over pages that already took layout 2. Their TEXT frame has no words in
    // it, so it does not count as the user's content.
    SetStandardVStyle(2);
    EXPECT_EQ(iStack, 2) << "a page laid out before and still empty is laid out again";
}

TEST_F(StandardLayoutTest, WhenEveryPageHasContentTheCommandStillCountsAsAnEdit) {
    std::vector<int> all;
    for (int p = 1; p <= 24; ++p) all.push_back(p);
    Book(all);
    const QString before = domAlbum.xml();
    // Each page this command visits is skipped, so the XML stays the same, but the undo step is
    // still pushed and the album is still marked unsaved.
    SetStandardRStyle(2);
    EXPECT_EQ(domAlbum.xml(), before);
    EXPECT_EQ(iStack, 1);
    EXPECT_FALSE(bSaved);
}

TEST_F(StandardLayoutTest, ALayoutNumberOutsideTheLibraryIsReported) {
    Book({});
    const QString before = domAlbum.xml();
    // The library holds two layouts, so 5 finds none. The list must match exactly: one report for
    // the whole command, not one per page, with the album untouched.
    SetStandardLeftStyle(5);
    EXPECT_EQ(domAlbum.xml(), before);
    EXPECT_EQ(errors, QStringList{"91 modGlobal:SetStandardLeftStyle"});
}

} // namespace
