// The orientation a product is saved with, on the real windows: a portrait card chosen on the way
// and left with Back never goes with the product the user makes after it.
#include "road_fixture.h"
#include "wizard/card_rules.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new2a_crd.h"
#include "wizard/frm_new2ag.h"
#include "wizard/frm_new2crd.h"
#include "wizard/frm_new2kal.h"
#include "wizard/frm_new2poster.h"
#include "wizard/frm_new2s.h"
#include "wizard/frm_new2wall.h"
#include "wizard/frm_new3a.h"
#include "wizard/frm_new3a_crd.h"
#include "wizard/frm_new3ag.h"
#include "wizard/frm_new3crd.h"
#include "wizard/frm_new3kal.h"
#include "wizard/frm_new3s.h"
#include "wizard/frm_new3wall.h"
#include "wizard/frm_new4a.h"
#include "wizard/frm_new4a_n.h"
#include "wizard/frm_theme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace modGlobal;

// Runs the wizard once for each row of a product table. The actions queued per window name first
// take a portrait card to the theme step and back to the first step, then choose the row's product
// and finish it. RunWizard answers each showing of a window with the oldest action still queued
// for it, so the order of the Then calls decides which showing gets which action. The album
// document written at the end is read back through Album() and compared with the row.
constexpr int kCanvas = 1; // by wizard::wall_art::kPrefixes

// Finds the position of a card code in CardTypes(), which the roads use as the index of the option
// button. The comparison is by characters, not by pointers. An unknown code records a failure and
// yields 0, so the run goes on with the first type but the test still fails.
int CardTypeIndex(const char* code) {
    const auto types = wizard::cards::CardTypes();
    for (int i = 0; i < int(types.size()); ++i)
        if (QLatin1String(types[i].code) == QLatin1String(code)) return i;
    ADD_FAILURE() << "no card type " << code;
    return 0;
}

// The shipped texts and pictures in a program folder with one theme, in the edition that offers
// themes: the portrait card of CRD3 goes on to the theme step, whose Back leads to the first step.
class OrientationRoadTest : public wizardtest::RoadTest {
protected:
    OrientationRoadTest() : RoadTest({}) {}
    // The base SetUp must come first: it empties the globals and sets the resources folder,
    // English and the albums root. The lines below then replace the folder and the language before
    // LoadLateTexts runs again.
    void SetUp() override {
        RoadTest::SetUp();
        ASSERT_TRUE(m_program.isValid());
        const QString program = m_program.path();
        ASSERT_TRUE(QFile::copy(QStringLiteral(RESOURCES_DIR "/Text.ini"), program + QStringLiteral("/Text.ini")));
        QDir().mkpath(program + QStringLiteral("/Images"));
        for (const QString& picture : QDir(QStringLiteral(RESOURCES_DIR "/Images")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(RESOURCES_DIR "/Images/") + picture, program + QStringLiteral("/Images/") + picture);
        QDir().mkpath(program + QStringLiteral("/Foregrounds/Autumn"));
        QFile layouts(program + QStringLiteral("/Foregrounds/Autumn/Layouts.xml"));
        ASSERT_TRUE(layouts.open(QIODevice::WriteOnly));
        layouts.write(R"(<LAYOUTS EN="Autumn" NL="Herfst"/>)");
        layouts.close();
        platform::SetAppPath(program);
        sLanguage = QStringLiteral("nl"); // the agenda is offered in Dutch only
        LoadLateTexts();
        bThemes = true;
    }

    // Lives as long as the fixture, so the folder is removed only after TearDown has reset the
    // program path.
    QTemporaryDir m_program;
};

// Appends a showing's action to the queue of a window.
void Then(wizardtest::Actions& actions, const char* window, std::function<void()> action) {
    actions[QString::fromLatin1(window)].push_back(std::move(action));
}
void Next(wizard::Step& step) { step.cmdNext->SetValue(true); }

TEST_F(OrientationRoadTest, APortraitCardLeftWithBackLeavesNoOrientationToTheNextProduct) {
    // `steps` queues only what follows the second showing of frmNew1. `pageType` and `orientation`
    // are the attributes expected in the album document, with an empty string where no orientation
    // may be stored.
    struct Road {
        const char* product;
        int type; // on the first step
        std::function<void(wizardtest::Actions&)> steps;
        const char* pageType;
        const char* orientation;
    };
    // The first frmTheme action in each run is the card's Back, so this Next answers the second
    // showing.
    const auto themeStepNext = [](wizardtest::Actions& a) { Then(a, "frmTheme", [] { Next(frmTheme::Get()); }); };
    // The numbers are captured by copy because the returned function runs after photoBook has
    // returned. An action for a window that a road does not show just stays in its queue, as
    // RunWizard does not check for leftovers.
    const auto photoBook = [&](int format, int finish) {
        return [=](wizardtest::Actions& a) {
            Then(a, "frmNew2A", [=] {
                frmNew2A::Get().optNewFormat(format).SetValue(true);
                Next(frmNew2A::Get());
            });
            Then(a, "frmNew3A", [=] {
                frmNew3A::Get().optNewFinish(finish).SetValue(true);
                Next(frmNew3A::Get());
            });
            Then(a, "frmNew4A", [] { Next(frmNew4A::Get()); });
            Then(a, "frmNew4A_N", [] { Next(frmNew4A_N::Get()); });
            themeStepNext(a);
        };
    };
    const auto canvas43 = [](int orientation) {
        return [=](wizardtest::Actions& a) {
            Then(a, "frmNew2CV", [] {
                frmNew2WallArt& f = frmNew2WallArt::Get(kCanvas);
                f.optNewFormat(1).SetValue(true); // 4 : 3
                Next(f);
            });
            Then(a, "frmNew3CV", [=] {
                frmNew3WallArt& f = frmNew3WallArt::For(kCanvas);
                f.optOrientation(orientation).SetValue(true);
                Next(f);
            });
        };
    };
    // In a card road frmNew2CRD has three actions: Next with CRD3, Back, and then this one, so
    // `code` is chosen on the third showing.
    const auto card = [&](const char* code, int orientation) {
        return [=](wizardtest::Actions& a) {
            Then(a, "frmNew2CRD", [=] {
                frmNew2CRD::Get().optNewFormat(CardTypeIndex(code)).SetValue(true);
                Next(frmNew2CRD::Get());
            });
            Then(a, "frmNew3CRD", [=] {
                frmNew3CRD::Get().optOrientation(orientation).SetValue(true);
                Next(frmNew3CRD::Get());
            });
            themeStepNext(a);
        };
    };
    const auto calendar = [&](int type) {
        return [=](wizardtest::Actions& a) {
            Then(a, "frmNew2KAL", [=] {
                frmNew2KAL::Get().optNewFormat(type).SetValue(true);
                Next(frmNew2KAL::Get());
            });
            Then(a, "frmNew3KAL", [] { Next(frmNew3KAL::Get()); });
            themeStepNext(a);
        };
    };
    // A leftover V shows in the H rows as a wrong value and in the empty rows as an unexpected
    // one. The portrait canvas guards the other side: dropping the card's choice must not lose a V
    // that belongs to the product itself.
    const Road roads[] = {
        {"spread album", 0, [](wizardtest::Actions& a) {
             Then(a, "frmNew2S", [] { Next(frmNew2S::Get()); });
             Then(a, "frmNew3S", [] { Next(frmNew3S::Get()); });
         }, "25B4_2", ""},
        {"photo book", 1, photoBook(3, 0), "20A4", ""},
        {"mini book", 1, photoBook(0, 0), "10A7", ""},
        {"booklet", 1, photoBook(6, 1), "5LUX2", ""},
        {"poster", 2, [&](wizardtest::Actions& a) {
             Then(a, "frmNew2POSTER", [] { Next(frmNew2POSTER::Get()); });
             themeStepNext(a);
         }, "POSTER", ""},
        {"square poster print", 3, [](wizardtest::Actions& a) {
             Then(a, "frmNew2PT", [] { Next(frmNew2WallArt::Get(0)); });
         }, "PT30X30", ""},
        {"landscape canvas", 4, canvas43(0), "CV40X30", "H"},
        {"portrait canvas", 4, canvas43(1), "CV40X30", "V"},
        {"card of one form", 7, card("CRD7", 0), "CRD7", ""},
        {"landscape card", 7, card("CRD1", 0), "CRD1", "H"},
        {"album-format cards", 8, [](wizardtest::Actions& a) {
             Then(a, "frmNew2A_CRD", [] { Next(frmNew2A_CRD::Get()); });
             Then(a, "frmNew3A_CRD", [] { Next(frmNew3A_CRD::Get()); });
         }, "20A4R", ""},
        {"calendar with a start month", 9, calendar(2), "KALP", ""},
        {"calendar without one", 9, calendar(1), "KAL", ""},
        {"agenda", 10, [](wizardtest::Actions& a) {
             Then(a, "frmNew2AG", [] { Next(frmNew2AG::Get()); });
             Then(a, "frmNew3AG", [] { Next(frmNew3AG::Get()); });
         }, "AGA6", ""},
    };
    int made = 0;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.product);
        const QString name = QStringLiteral("Album%1").arg(++made);
        wizardtest::Actions actions;
        // A portrait CRD3 card up to the theme step, then Back to the first step ...
        Then(actions, "frmNew1", [&] {
            frmNew1::Get().txtName->SetText(name);
            frmNew1::Get().optNewType(7).SetValue(true);
            Next(frmNew1::Get());
        });
        Then(actions, "frmNew2CRD", [] {
            frmNew2CRD::Get().optNewFormat(CardTypeIndex("CRD3")).SetValue(true);
            Next(frmNew2CRD::Get());
        });
        Then(actions, "frmNew3CRD", [] {
            frmNew3CRD::Get().optOrientation(1).SetValue(true); // portrait
            Next(frmNew3CRD::Get());
        });
        Then(actions, "frmTheme", [] {
            // Without this check the test could pass on a card whose portrait was never stored.
            // EXPECT lets the action go on to press Back even when it fails.
            EXPECT_EQ(sOrientation, QStringLiteral("V")) << "the card's Next stored its portrait";
            frmTheme::Get().cmdBack->SetValue(true);
        });
        Then(actions, "frmNew2CRD", [] { frmNew2CRD::Get().cmdBack->SetValue(true); });
        // ... and another product made from there.
        Then(actions, "frmNew1", [&] {
            frmNew1::Get().optNewType(road.type).SetValue(true);
            Next(frmNew1::Get());
        });
        road.steps(actions);

        // Collects windows still visible after their turn, such as one whose Next was refused or
        // one shown more often than it has actions. RunWizard hides them, so the test fails below
        // instead of waiting.
        QStringList leftOpen;
        const QStringList shown = wizardtest::RunWizard(frmNew1::Instance(), actions, &leftOpen);
        EXPECT_TRUE(leftOpen.isEmpty()) << shown.join(u',').toStdString();
        EXPECT_EQ(sNewAlbumName, name);
        const Made album = Album();
        // Without a document the fields compared below would only be the defaults of Made.
        ASSERT_TRUE(album.exists) << shown.join(u',').toStdString();
        EXPECT_EQ(album.pageType, QString::fromLatin1(road.pageType));
        EXPECT_EQ(album.orientation, QString::fromLatin1(road.orientation));
        // Only the windows go; the globals are not reset here, so the next road starts with what
        // this one left in them.
        wizardtest::CloseAllWindows(); // each road from the steps' design
    }
    // Covers the errors of all roads, since nothing clears the list inside the loop.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
