// The calendar road on the real windows: the calendar type step and the start month and year step,
// with a set clock, from the first showing to the calendar created.
#include "wizard/frm_new2kal.h"

#include "road_fixture.h"
#include "wizard/calendar_rules.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3kal.h"
#include "wizard/frm_theme.h"
#include "platform/web.h"

#include <QCoreApplication>

namespace {

using namespace modGlobal;
using wizardtest::Picture;
using wizardtest::Shown;

// Plays the calendar road through the real options, lists and buttons, then reads the modGlobal
// variables and the album made. The type step sets the product code and then either asks for a
// start, makes the calendar at once or, where themes are on offer, goes on to the theme step. Next
// on the start step stores the chosen month and year in iStartMonth and iStartYear. The start
// lists come from the clock, so the date is fixed before each test and moved only between runs.
class CalendarRoadTest : public wizardtest::RoadTest {
protected:
    // frmTheme is on the list for the last test, where the road ends on it.
    CalendarRoadTest() : RoadTest({&frmNew2KAL::Instance(), &frmNew3KAL::Instance(), &frmTheme::Instance(), &frmNew1::Instance()}) {}
    void SetUp() override {
        RoadTest::SetUp();
        wizard::SetToday(QDate(2026, 3, 15));
        // The start values are globals that outlive a test; zeroing them keeps an earlier test's
        // month and year from satisfying a check here.
        iStartMonth = 0;
        iStartYear = 0;
    }
    static frmNew2KAL& Type() { return frmNew2KAL::Get(); }
    static frmNew3KAL& Start() { return frmNew3KAL::Get(); }
    static QStringList Run(wizardtest::Actions actions) {
        return wizardtest::RunWizard(frmNew2KAL::Instance(), std::move(actions));
    }
    // Reads the entries in list order, from 0 to ListCount() - 1; an empty list gives an empty
    // result.
    static QStringList Items(const platform::ComboBox& list) {
        QStringList items;
        for (int i = 0; i < list.ListCount(); ++i) items << list.List(i);
        return items;
    }
    static QStringList Months() {
        QStringList months;
        // The month table is read from 1, while the combo box counts from 0: month m stands at
        // ListIndex m - 1, so March, month 3, is at 2.
        for (int m = 1; m <= 12; ++m) months << arrMonth[2][m];
        return months;
    }
};

TEST_F(CalendarRoadTest, FirstShowingPresetsTheA4WallCalendar) {
    frmNew2KAL& f = Type();
    EXPECT_EQ(f.Caption(), sNew2KAL_Me_Caption);
    EXPECT_EQ(f.optNewFormat(1).Caption(), sNew2KAL_optNewFormat1_Caption);
    EXPECT_EQ(wizard::FirstSelected(f.optNewFormat), 2);
    EXPECT_EQ(Shown(*f.imgProduct), Picture("KALA4.jpg"));
    EXPECT_EQ(sPriceCode, QStringLiteral("KALP"));
    EXPECT_TRUE(sPriceCover.isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(CalendarRoadTest, EachCalendarShowsItsPictureAndNextAsksForTheStartOrMakesIt) {
    // Code and picture have separate columns because their names can differ: KAL shows KALA5.jpg
    // and KALP shows KALA4.jpg. Only index 1 goes without the start step.
    const struct {
        int index;
        const char* code;
        const char* picture;
        bool startMonth;
    } cases[] = {{0, "KALBUR", "KALBUR.jpg", true}, {1, "KAL", "KALA5.jpg", false},
                 {2, "KALP", "KALA4.jpg", true},    {3, "KALA3P", "KALA3.jpg", true}};
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        bThemes = false; // no theme installed: every calendar is made without one
        // A theme left from earlier is put in place, so that the empty sTheme and false bTheme
        // checked below prove that the road dropped it.
        bTheme = true;
        sTheme = QStringLiteral("Roses_KAL");
        NewAlbum(QStringLiteral("Calendar%1").arg(++made));
        const QStringList shown = Run({{"frmNew2KAL", {[&] {
                                            frmNew2KAL& f = Type();
                                            f.optNewFormat(c.index).SetValue(true);
                                            EXPECT_EQ(Shown(*f.imgProduct), Picture(c.picture));
                                            EXPECT_EQ(sPriceCode, QString::fromLatin1(c.code));
                                            f.cmdNext->SetValue(true);
                                        }}},
                                       {"frmNew3KAL", {[&] { Start().cmdNext->SetValue(true); }}}});
        EXPECT_EQ(sPageType, QString::fromLatin1(c.code));
        // For KAL the actions given for frmNew3KAL stay unused, as that step is not shown.
        EXPECT_EQ(shown, c.startMonth ? (QStringList{"frmNew2KAL", "frmNew3KAL"}) : QStringList{"frmNew2KAL"});
        const Made album = Album();
        ASSERT_TRUE(album.exists);
        EXPECT_EQ(album.pageType, QString::fromLatin1(c.code));
        EXPECT_FALSE(bTheme);
        EXPECT_TRUE(sTheme.isEmpty());
    }
    EXPECT_TRUE(StepErrors().isEmpty()) << StepErrors().join(u'\n').toStdString();
}

TEST_F(CalendarRoadTest, TheStartListsFollowTheClockAndAPastMonthMovesTheYear) {
    NewAlbum(QStringLiteral("Wall"));
    // Next without a click takes the preset, KALP, which is one of the types that ask for a start.
    Run({{"frmNew2KAL", {[&] { Type().cmdNext->SetValue(true); }}},
         {"frmNew3KAL", {[&] {
              frmNew3KAL& f = Start();
              EXPECT_EQ(Items(*f.cmbMonth), Months());
              EXPECT_EQ(f.cmbMonth->ListIndex(), 2) << "March";
              // Five years, beginning with the clock's own.
              EXPECT_EQ(Items(*f.cmbYear), (QStringList{"2026", "2027", "2028", "2029", "2030"}));
              EXPECT_EQ(f.cmbYear->Text(), QStringLiteral("2026"));
              f.cmbMonth->SetListIndex(5); // June: still this year
              EXPECT_EQ(f.cmbYear->Text(), QStringLiteral("2026"));
              // With the clock in March, index 2, January at index 0 is already past for 2026, so
              // the year moves to 2027. June, at index 5, was still to come and left it alone.
              f.cmbMonth->SetListIndex(0); // January: next year's
              EXPECT_EQ(f.cmbYear->Text(), QStringLiteral("2027"));
              f.cmbYear->SetText(QStringLiteral("2026")); // taken back by hand: accepted
              f.cmdNext->SetValue(true);
          }}}});
    EXPECT_EQ(iStartMonth, 1);
    // The year picked last wins, even though January 2026 lies before the set date: the step
    // corrects the year when the month changes, not on Next.
    EXPECT_EQ(iStartYear, 2026);
    EXPECT_TRUE(Album().exists);
    EXPECT_TRUE(StepErrors().isEmpty()) << StepErrors().join(u'\n').toStdString();
}

// The step stays loaded between runs: its lists are built again from the clock at the next showing,
// not left at the date of the first.
TEST_F(CalendarRoadTest, TheListsAreBuiltAgainFromTheClockAtEachShowing) {
    // This run only gets the step loaded and shown under the 2026 clock; Cancel then leaves it
    // loaded with those lists.
    Run({{"frmNew2KAL", {[&] { Type().cmdNext->SetValue(true); }}},
         {"frmNew3KAL", {[&] { Start().cmdCancel->SetValue(true); }}}});
    wizard::SetToday(QDate(2027, 1, 10));
    NewAlbum(QStringLiteral("NextYear"));
    Run({{"frmNew2KAL", {[&] { Type().cmdNext->SetValue(true); }}},
         {"frmNew3KAL", {[&] {
              frmNew3KAL& f = Start();
              // Lists kept from the first run would still begin with 2026 and stand on March.
              EXPECT_EQ(Items(*f.cmbYear), (QStringList{"2027", "2028", "2029", "2030", "2031"}));
              EXPECT_EQ(f.cmbMonth->ListIndex(), 0) << "January";
              f.cmdNext->SetValue(true);
          }}}});
    EXPECT_EQ(iStartMonth, 1);
    // January is the current month now, not a past one, so the year stays at 2027.
    EXPECT_EQ(iStartYear, 2027);
}

// A window the user turns to while the step waits, such as the web browser with the price page.
class Elsewhere : public platform::FormOf<Elsewhere> {
public:
    Elsewhere() : FormOf(QStringLiteral("frmElsewhere")) {}
};

TEST_F(CalendarRoadTest, ComingBackToTheStepKeepsThePick) {
    QStringList opened;
    // Stands in for the system's opener, so that the click on the price label records its target
    // and no browser starts.
    platform::SetShellOpener([&](const QString& target) {
        opened << target;
        return 42;
    });
    NewAlbum(QStringLiteral("Kept"));
    Run({{"frmNew2KAL", {[&] { Type().cmdNext->SetValue(true); }}},
         {"frmNew3KAL", {[&] {
              frmNew3KAL& f = Start();
              // The month is set before the year, because a change of month can move the year by
              // itself.
              f.cmbMonth->SetListIndex(7);
              f.cmbYear->SetText(QStringLiteral("2029"));
              f.lblPrices_Click(); // the price page, and back
              Elsewhere& other = Elsewhere::Get();
              other.Show();
              // Activation arrives as window events, so processEvents() has to run after each
              // change: once for the step to lose the focus and once for it to get it back.
              // Without that the return to the step would not be played.
              other.widget()->activateWindow();
              QCoreApplication::processEvents();
              other.Hide();
              f.widget()->activateWindow();
              QCoreApplication::processEvents();
              other.Unload();
              // Coming back is not a new showing: lists built again here would stand on March 2026
              // instead of August 2029.
              EXPECT_EQ(f.cmbMonth->ListIndex(), 7);
              EXPECT_EQ(f.cmbYear->Text(), QStringLiteral("2029"));
              f.cmdNext->SetValue(true);
          }}}});
    // The opener refers to the local list `opened`, so it is taken out before that list goes out
    // of scope.
    platform::SetShellOpener({});
    EXPECT_EQ(opened.size(), 1);
    // value(0) gives an empty string if nothing was opened, so the check fails without reading
    // past the end of the list. The cover part is there but empty for a calendar.
    EXPECT_TRUE(opened.value(0).contains(QStringLiteral("code=KALP&cover=")));
    // List index 7 plus 1: August.
    EXPECT_EQ(iStartMonth, 8);
    EXPECT_EQ(iStartYear, 2029);
}

// A calendar has one form: the portrait of an earlier wall picture is not recorded with it.
TEST_F(CalendarRoadTest, ACalendarCarriesNoOrientationOfAnEarlierAlbum) {
    // One type for each way a calendar is made: 1 at once from the type step, 2 through the start
    // step.
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type);
        // Set again in each pass, because the road clears it.
        sOrientation = QStringLiteral("V");
        NewAlbum(QStringLiteral("Plain%1").arg(type));
        Run({{"frmNew2KAL", {[&] {
                  Type().optNewFormat(type).SetValue(true);
                  Type().cmdNext->SetValue(true);
              }}},
             {"frmNew3KAL", {[&] { Start().cmdNext->SetValue(true); }}}});
        const Made album = Album();
        // Comes first, since an empty orientation means something only for an album that was made.
        ASSERT_TRUE(album.exists);
        EXPECT_TRUE(album.orientation.isEmpty());
    }
}

TEST_F(CalendarRoadTest, BackReturnsToTheTypeStepWithTheProductKept) {
    NewAlbum(QStringLiteral("Back"));
    const QStringList shown = Run({{"frmNew2KAL",
                                    {[&] {
                                         Type().optNewFormat(3).SetValue(true);
                                         Type().cmdNext->SetValue(true);
                                     },
                                     [&] {
                                         EXPECT_EQ(wizard::FirstSelected(Type().optNewFormat), 3);
                                         EXPECT_EQ(Shown(*Type().imgProduct), Picture("KALA3.jpg"));
                                         Type().cmdBack->SetValue(true);
                                     }}},
                                   {"frmNew3KAL", {[&] { Start().cmdBack->SetValue(true); }}}});
    // Back at the second showing of the type step leaves for frmNew1, which has no actions here
    // but is still recorded as the last window shown.
    EXPECT_EQ(shown, (QStringList{"frmNew2KAL", "frmNew3KAL", "frmNew2KAL", "frmNew1"}));
    EXPECT_FALSE(Album().exists);
}

// With a theme installed in the edition that offers themes, the calendar without a start month
// goes on to the theme step; the others still ask for their start first.
TEST_F(CalendarRoadTest, TheCalendarWithoutAStartGoesOnToTheThemeStepWhereThemesAreOffered) {
    bThemes = true;
    sOrientation = QStringLiteral("V");
    NewAlbum(QStringLiteral("Themed calendar"));
    const QStringList shown = Run({{"frmNew2KAL", {[&] {
                                        Type().optNewFormat(1).SetValue(true); // KAL
                                        Type().cmdNext->SetValue(true);
                                    }}}});
    EXPECT_EQ(shown, (QStringList{"frmNew2KAL", "frmTheme"}));
    // The type step has to clear this itself on Next, since no album has been made yet when the
    // theme step opens.
    EXPECT_TRUE(sOrientation.isEmpty()) << "no earlier portrait goes on to the theme step either";
}

} // namespace
