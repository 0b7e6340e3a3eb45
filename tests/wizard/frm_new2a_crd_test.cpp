// The album-format card road: the format step and the count and orientation step on the real windows,
// from the first showing to the cards created, with what each keeps across Back, price-page visits
// and later runs.
#include "wizard/frm_new2a_crd.h"

#include "road_fixture.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3a_crd.h"

#include <QCoreApplication>

namespace {

using namespace modGlobal;
using wizardtest::Picture;
using wizardtest::Shown;

// Hands the windows of the road to RoadTest: the format step, the count step and the step that
// Back leads to. The tests press the real buttons and read the results from the modGlobal
// variables and from Album().
class AlbumCardRoadTest : public wizardtest::RoadTest {
protected:
    AlbumCardRoadTest() : RoadTest({&frmNew2A_CRD::Instance(), &frmNew3A_CRD::Instance(), &frmNew1::Instance()}) {}
    // Goes through Get(), which loads the window again if it was unloaded. So a plain read through
    // Format() can run the load and its presets, and the close-box test depends on that.
    static frmNew2A_CRD& Format() { return frmNew2A_CRD::Get(); }
    static frmNew3A_CRD& Count() { return frmNew3A_CRD::Get(); }
    static int ChosenFormat() { return wizard::FirstSelected(Format().optNewFormat); }
    // Starts at the format step and returns the names of the windows in the order they were shown.
    // Each window name carries a list of actions, one per showing, so a window visited twice needs
    // two entries.
    static QStringList Run(wizardtest::Actions actions) {
        return wizardtest::RunWizard(frmNew2A_CRD::Instance(), std::move(actions));
    }
    // Reads the drop-down in list order, so a comparison with it checks the order and the number
    // of entries as well as their texts.
    static QStringList Counts() {
        QStringList list;
        for (int i = 0; i < Count().cmbPages->ListCount(); ++i) list << Count().cmbPages->List(i);
        return list;
    }
};

// A bare window without controls, used only to take the activation away from the form under test.
class Elsewhere : public platform::FormOf<Elsewhere> {
public:
    Elsewhere() : FormOf(QStringLiteral("frmElsewhere")) {}
};

// Makes `form` the active window again after another one was, as when the user comes back to it.
void ComeBackTo(platform::Form& form) {
    Elsewhere& other = Elsewhere::Get();
    other.Show();
    other.widget()->activateWindow();
    // The events are processed after each activation, so that the window really loses the
    // activation before it gets it back. Without this the two changes could collapse and the form
    // would see no return.
    QCoreApplication::processEvents();
    other.Hide();
    form.widget()->activateWindow();
    QCoreApplication::processEvents();
    // Unloaded at the end, so that no extra window stays behind for the rest of the run.
    other.Unload();
}

TEST_F(AlbumCardRoadTest, FirstShowingPresetsA4WithItsPictureAndCodes) {
    frmNew2A_CRD& f = Format();
    EXPECT_EQ(f.Caption(), sNew2A_CRD_Me_Caption);
    EXPECT_EQ(f.frmNewFormat->Caption(), sNew2A_CRD_frmNewFormat_Caption);
    // Pointers to the global texts, so the loop can check each text and the option showing it
    // under the same index.
    const QString* const captions[] = {&sNew2A_CRD_optNewFormat0_Caption, &sNew2A_CRD_optNewFormat1_Caption,
                                       &sNew2A_CRD_optNewFormat2_Caption, &sNew2A_CRD_optNewFormat3_Caption,
                                       &sNew2A_CRD_optNewFormat4_Caption};
    ASSERT_EQ(f.optNewFormat.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        // Checked apart from the comparison below, because an empty text and an empty caption
        // would also be equal.
        EXPECT_FALSE(captions[i]->isEmpty()) << i;
        EXPECT_EQ(f.optNewFormat(i).Caption(), *captions[i]) << i;
        // The options stand 360 twips apart, from 0 for the first to 1440 for the fifth.
        EXPECT_DOUBLE_EQ(f.optNewFormat(i).TopTwips(), 360.0 * i);
    }
    // Nothing has been clicked yet, so the choice, the picture and both price codes below come
    // from the load alone.
    EXPECT_EQ(ChosenFormat(), 1);
    EXPECT_EQ(Shown(*f.imgProduct), Picture("CRD_A4.jpg"));
    EXPECT_EQ(sPriceCode, QStringLiteral("A4R"));
    EXPECT_EQ(sPriceCover, QStringLiteral("CRD"));
    EXPECT_DOUBLE_EQ(f.lblPrices->LeftTwips(), 120);
    EXPECT_DOUBLE_EQ(f.lblPrices->TopTwips(), 2520);
    EXPECT_DOUBLE_EQ(f.imgProduct->LeftTwips(), 3480);
    EXPECT_DOUBLE_EQ(f.cmdBack->LeftTwips(), 120);
    EXPECT_DOUBLE_EQ(f.cmdNext->TopTwips(), 3000);
    EXPECT_TRUE(f.lblPrices->Font().bold() && f.lblPrices->Font().underline());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The format, the count and the orientation in, the cards' product code and cover type out; the LUX
// formats ask no orientation and are always "R", whatever was chosen before.
TEST_F(AlbumCardRoadTest, EachFormatCountAndOrientationMakesItsCards) {
    // The page type is the count, the format, a P for orientation 1 and then R: count 45, A5 and
    // orientation 1 give "45A5PR", while orientation 0 with 10 and A3 gives "10A3R". Both LUX rows
    // choose orientation 1 on purpose, to show that no P gets in.
    const struct {
        int format;
        const char* picture;
        const char* priceCode;
        const char* count; // empty: the list as it opens
        int orientation;
        const char* pageType;
        int pages;
    } cases[] = {
        {1, "CRD_A4.jpg", "A4R", "", 1, "20A4PR", 20},     {1, "CRD_A4.jpg", "A4R", "", 0, "20A4R", 20},
        {0, "CRD_A5.jpg", "A5R", "45", 1, "45A5PR", 45},   {2, "CRD_A3.jpg", "A3R", "10", 0, "10A3R", 10},
        {3, "CRD_LUX2.jpg", "LUX2R", "35", 1, "35LUX2R", 35}, {4, "CRD_LUX.jpg", "LUXR", "50", 1, "50LUXR", 50},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageType);
        // A new name for each case, Cards1 to Cards6, so that Album() cannot find the cards of an
        // earlier case.
        NewAlbum(QStringLiteral("Cards%1").arg(++made));
        // The theme globals start out filled, so that finding them cleared after the run shows
        // that the road itself resets them.
        bTheme = true;
        sTheme = QStringLiteral("Roses_A3");
        // The options at index 3 and 4 are LUX2 and LUX, the two formats without an orientation.
        const bool lux = c.format >= 3;
        const QStringList shown = Run({{"frmNew2A_CRD", {[&] {
                                            frmNew2A_CRD& f = Format();
                                            f.optNewFormat(c.format).SetValue(true); // the click
                                            EXPECT_EQ(Shown(*f.imgProduct), Picture(c.picture));
                                            EXPECT_EQ(sPriceCode, QString::fromLatin1(c.priceCode));
                                            EXPECT_EQ(sPriceCover, QStringLiteral("CRD"));
                                            f.cmdNext->SetValue(true);
                                        }}},
                                       {"frmNew3A_CRD", {[&] {
                                            frmNew3A_CRD& f = Count();
                                            // The windows stay loaded between cases, so this also
                                            // shows that a count chosen in the case before, such
                                            // as 45, does not carry over.
                                            EXPECT_EQ(f.cmbPages->Text(), QStringLiteral("20"));
                                            EXPECT_EQ(f.frmNewOrientation->Visible(), !lux);
                                            // Without the orientation frame everything below it
                                            // moves up by the same 1320 twips: the height from
                                            // 3975 to 2655, the price link from 3000 to 1680 and
                                            // the buttons from 3480 to 2160.
                                            EXPECT_DOUBLE_EQ(f.ClientHeightTwips(), lux ? 2655 : 3975);
                                            EXPECT_DOUBLE_EQ(f.lblPrices->TopTwips(), lux ? 1680 : 3000);
                                            EXPECT_DOUBLE_EQ(f.cmdNext->TopTwips(), lux ? 2160 : 3480);
                                            EXPECT_EQ(sPriceCode, QString::fromLatin1(c.priceCode)) << "the format step's codes";
                                            // Set for the LUX formats too, although the frame is
                                            // hidden there, so that an orientation is on record
                                            // that the page type has to ignore.
                                            f.optNewOrientation(c.orientation).SetValue(true);
                                            if (*c.count) f.cmbPages->SetText(QString::fromLatin1(c.count));
                                            f.cmdNext->SetValue(true);
                                        }}}});
        EXPECT_EQ(shown, (QStringList{"frmNew2A_CRD", "frmNew3A_CRD"}));
        EXPECT_EQ(sPageType, QString::fromLatin1(c.pageType));
        EXPECT_EQ(sCover, QStringLiteral("CRD"));
        EXPECT_EQ(sPriceCode, QString::fromLatin1(c.priceCode)) << "count and orientation leave the codes";
        EXPECT_FALSE(bTheme);
        EXPECT_TRUE(sTheme.isEmpty());
        // Read once after the run. The check that the album exists is an ASSERT, since the fields
        // compared after it mean nothing without an album.
        const Made album = Album();
        ASSERT_TRUE(album.exists);
        EXPECT_EQ(album.pageType, QString::fromLatin1(c.pageType));
        EXPECT_EQ(album.cover, QStringLiteral("CRD"));
        EXPECT_EQ(album.pages, c.pages) << "one card a page";
        EXPECT_FALSE(Count().Visible());
    }
    EXPECT_TRUE(StepErrors().isEmpty()) << StepErrors().join(u'\n').toStdString();
}

// Goes from format to count, back to format and on to count again. The first count showing picks
// 45 and portrait, loses the count when the window is activated again and goes Back; the second
// comes with LUX2 and finishes with the preset 20.
TEST_F(AlbumCardRoadTest, EveryShowingOffersTheNineCountsFrom20AndKeepsTheOrientation) {
    NewAlbum(QStringLiteral("Thanks"));
    // Counts the actions that really ran, because the checks inside an action would be skipped
    // without a failure if its window never appeared.
    int showings = 0;
    const QStringList shown = Run({
        {"frmNew2A_CRD",
         {[] { Format().cmdNext->SetValue(true); },
          [] {
              EXPECT_EQ(ChosenFormat(), 1) << "the format chosen before";
              EXPECT_EQ(Shown(*Format().imgProduct), Picture("CRD_A4.jpg"));
              Format().optNewFormat(3).SetValue(true); // LUX2: laid out anew
              Format().cmdNext->SetValue(true);
          }}},
        {"frmNew3A_CRD",
         {[&] {
              ++showings;
              frmNew3A_CRD& f = Count();
              f.optNewOrientation(1).SetValue(true);
              // A value other than the preset, so that the return to 20 below can be seen.
              f.cmbPages->SetText(QStringLiteral("45"));
              ComeBackTo(f); // from the price page
              EXPECT_EQ(f.cmbPages->Text(), QStringLiteral("20"));
              EXPECT_TRUE(f.optNewOrientation(1).Value()) << "the orientation stays";
              f.cmdBack->SetValue(true);
          },
          [&] {
              ++showings;
              frmNew3A_CRD& f = Count();
              EXPECT_FALSE(f.frmNewOrientation->Visible());
              EXPECT_EQ(Counts(), (QStringList{"10", "15", "20", "25", "30", "35", "40", "45", "50"}));
              EXPECT_EQ(f.cmbPages->Text(), QStringLiteral("20"));
              f.cmdNext->SetValue(true);
          }}},
    });
    EXPECT_EQ(shown, (QStringList{"frmNew2A_CRD", "frmNew3A_CRD", "frmNew2A_CRD", "frmNew3A_CRD"}));
    EXPECT_EQ(showings, 2);
    EXPECT_EQ(Album().pageType, QStringLiteral("20LUX2R")) << "portrait is still chosen, but LUX is always R";
}

// The parts build on each other: the format chosen in one run is still chosen in the next, because
// Back, Cancel and Next hide the step and do not unload it. Changing their order changes the
// expected values.
TEST_F(AlbumCardRoadTest, BackCancelAndTheCloseBox) {
    frmNew1::Get(); // loaded before, as when the wizard came here from it
    // Marker values: a step that handed on its format or cover would overwrite them.
    sNewFormat = QStringLiteral("before");
    sCover = QStringLiteral("");
    const QStringList shown = Run({{"frmNew2A_CRD",
                                    {[] {
                                         Format().optNewFormat(4).SetValue(true);
                                         Format().cmdBack->SetValue(true);
                                     }}},
                                   {"frmNew1", {[] { frmNew1::Instance().cmdCancel->SetValue(true); }}}});
    EXPECT_EQ(shown, (QStringList{"frmNew2A_CRD", "frmNew1"}));
    EXPECT_EQ(sNewFormat, QStringLiteral("before")) << "Back hands nothing on";
    EXPECT_TRUE(sCover.isEmpty());

    // Next without a format chosen does nothing: the step stays.
    QStringList leftOpen;
    const QStringList stays = wizardtest::RunWizard(frmNew2A_CRD::Instance(),
                                                    {{"frmNew2A_CRD", {[] {
                                                          // Option 4 is still chosen from the run before, so
                                                          // clearing it leaves no option chosen at all.
                                                          Format().optNewFormat(4).SetValue(false);
                                                          Format().cmdNext->SetValue(true);
                                                      }}}},
                                                    &leftOpen);
    EXPECT_EQ(stays, QStringList{QStringLiteral("frmNew2A_CRD")});
    EXPECT_EQ(leftOpen, QStringList{QStringLiteral("frmNew2A_CRD")});
    EXPECT_EQ(sNewFormat, QStringLiteral("before"));
    // Puts the choice back, since the second pass of the loop below expects Next to hand on "LUX".
    Format().optNewFormat(4).SetValue(true);

    NewAlbum(QStringLiteral("Never"));
    // Cancelling on the format step has to come first: the second pass goes through Next, which
    // replaces "before" with "LUX" even though the count step is then cancelled. No album exists
    // after either pass.
    for (const char* cancelOn : {"frmNew2A_CRD", "frmNew3A_CRD"}) {
        SCOPED_TRACE(cancelOn);
        // Compared as a std::string, because two char pointers would be compared by address and
        // not by text.
        const bool onFormat = cancelOn == std::string("frmNew2A_CRD");
        Run({{"frmNew2A_CRD", {[&] { (onFormat ? Format().cmdCancel : Format().cmdNext)->SetValue(true); }}},
             {"frmNew3A_CRD", {[] { Count().cmdCancel->SetValue(true); }}}});
        EXPECT_EQ(sNewFormat, QString::fromLatin1(onFormat ? "before" : "LUX"));
        EXPECT_FALSE(Album().exists);
    }

    Run({{"frmNew2A_CRD", {[] {
              Format().optNewFormat(0).SetValue(true);
              Format().Unload(platform::vbFormControlMenu);
          }}}});
    // Set between the unload and the next use of Format(), which loads the step anew. The "A4R"
    // found at the end can therefore come only from that load, as can the choice going from option
    // 0 back to 1.
    sPriceCode = QStringLiteral("A5R");
    EXPECT_EQ(ChosenFormat(), 1);
    EXPECT_EQ(Shown(*Format().imgProduct), Picture("CRD_A4.jpg"));
    EXPECT_EQ(sPriceCode, QStringLiteral("A4R"));
}

} // namespace
