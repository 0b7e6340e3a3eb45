// The agenda road: the size step and the cover step on the real windows, from the first showing to
// the agenda created, with what each keeps across Back and later runs.
#include "wizard/frm_new2ag.h"

#include "road_fixture.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3ag.h"

#include <QTemporaryDir>

namespace {

using namespace modGlobal;
using wizardtest::Picture;
using wizardtest::Shown;

// Plays the agenda's two steps by pressing their real buttons, then checks the shared modGlobal
// strings, the pictures on show and the album that results. A run is a list of actions under each
// window's name: the first runs at that window's first showing, the second at its second, and each
// presses a button or unloads the form so that the run can go on. Next on the size step writes
// sPageType, and Next on the cover step adds sCover and makes the album. The forms keep their
// choices while they stay loaded, so the order of clicks and runs within a test matters.
class AgendaRoadTest : public wizardtest::RoadTest {
protected:
    // frmNew1 belongs to the road because Back on the size step leads to it.
    AgendaRoadTest() : RoadTest({&frmNew2AG::Instance(), &frmNew3AG::Instance(), &frmNew1::Instance()}) {}
    // Get() loads the form when it is not loaded, so the first call after an Unload already runs
    // the load with its presets.
    static frmNew2AG& Size() { return frmNew2AG::Get(); }
    static frmNew3AG& Cover() { return frmNew3AG::Get(); }
    static int ChosenSize() { return wizard::FirstSelected(Size().optSize); }
    static int ChosenCover() { return wizard::FirstSelected(Cover().optChangeCover); }
    static QStringList Run(wizardtest::Actions actions) {
        return wizardtest::RunWizard(frmNew2AG::Instance(), std::move(actions));
    }
};

TEST_F(AgendaRoadTest, FirstShowingsPresetA6AndTheStandardCover) {
    frmNew2AG& size = Size();
    EXPECT_EQ(size.Caption(), sNew2AG_Me_Caption);
    EXPECT_EQ(size.frmSize->Caption(), sNew2AG_frmSize_Caption);
    EXPECT_EQ(size.optSize(0).Caption(), sNew2AG_optSize0_Caption);
    EXPECT_EQ(size.optSize(1).Caption(), sNew2AG_optSize1_Caption);
    EXPECT_DOUBLE_EQ(size.optSize(1).TopTwips(), 360);
    EXPECT_EQ(ChosenSize(), 0);
    EXPECT_EQ(Shown(*size.imgProduct), Picture("AGA6.jpg"));
    EXPECT_EQ(sPriceCode, QStringLiteral("AGA6"));
    EXPECT_TRUE(sPriceCover.isEmpty());
    EXPECT_DOUBLE_EQ(size.lblPrices->TopTwips(), 4560);
    EXPECT_DOUBLE_EQ(size.cmdNext->TopTwips(), 5040);
    EXPECT_TRUE(size.lblPrices->Font().bold() && size.lblPrices->Font().underline());
    EXPECT_EQ(size.widget()->windowType(), Qt::Tool) << "a step like the others, owned, without a task-bar button of its own";

    // The cover step is loaded second on purpose: sPriceCode already holds AGA6 from the size
    // step, so the check further down shows that this load leaves it alone.
    frmNew3AG& cover = Cover();
    EXPECT_EQ(cover.Caption(), sNew3AG_Me_Caption);
    EXPECT_EQ(cover.frmChangeCover->Caption(), sNew3AG_frmChangeCover_Caption);
    const QString* const captions[] = {&sNew3AG_optChangeCover0_Caption, &sNew3AG_optChangeCover1_Caption,
                                       &sNew3AG_optChangeCover2_Caption};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cover.optChangeCover(i).Caption(), *captions[i]) << i;
        // The options stand 360 twips apart, at 0, 360 and 720.
        EXPECT_DOUBLE_EQ(cover.optChangeCover(i).TopTwips(), 360.0 * i);
    }
    EXPECT_EQ(ChosenCover(), 0);
    EXPECT_EQ(Shown(*cover.imgProduct), Picture("AGW.jpg"));
    EXPECT_EQ(sPriceCode, QStringLiteral("AGA6")) << "the cover step sets no price code";
    EXPECT_DOUBLE_EQ(cover.imgProduct->TopTwips(), 1680);
    EXPECT_DOUBLE_EQ(cover.cmdNext->TopTwips(), 5400);
    EXPECT_TRUE(cover.widget()->windowFlags().testFlag(Qt::Tool)) << "no task-bar button";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Size and cover in, the agenda's product code and cover type out.
TEST_F(AgendaRoadTest, EachSizeAndCoverMakesItsAgenda) {
    // A step that stays loaded keeps its choice from row to row, so the row with -1 has to come
    // first, while the cover is still at its preset. For the same reason the last row clicks cover
    // 0 explicitly, after cover 2 in the row before.
    const struct {
        int size;
        const char* sizePicture;
        int cover; // -1: the cover step as it opens
        const char* coverPicture;
        const char* pageType;
        const char* coverType;
    } cases[] = {
        {0, "AGA6.jpg", -1, "AGW.jpg", "AGA6", "W"},  {1, "AGA5.jpg", 1, "AGWP.jpg", "AGA5", "WP"},
        {1, "AGA5.jpg", 2, "AGP.jpg", "AGA5", "P"},   {0, "AGA6.jpg", 0, "AGW.jpg", "AGA6", "W"},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pageType) + " " + c.coverType);
        NewAlbum(QStringLiteral("Agenda%1").arg(++made));
        // Set to true beforehand, so that the false expected after the run shows that the road
        // itself cleared it.
        bTheme = true;
        const QStringList shown = Run({{"frmNew2AG", {[&] {
                                            frmNew2AG& f = Size();
                                            f.optSize(c.size).SetValue(true); // the click
                                            EXPECT_EQ(Shown(*f.imgProduct), Picture(c.sizePicture));
                                            EXPECT_EQ(sPriceCode, QString::fromLatin1(c.pageType));
                                            EXPECT_TRUE(sPriceCover.isEmpty());
                                            f.cmdNext->SetValue(true);
                                        }}},
                                       {"frmNew3AG", {[&] {
                                            frmNew3AG& f = Cover();
                                            // The page type is known before a cover is chosen: in
                                            // the second row, Next on the size step has already
                                            // turned AGA6 into AGA5 here.
                                            EXPECT_EQ(sPageType, QString::fromLatin1(c.pageType));
                                            if (c.cover >= 0) f.optChangeCover(c.cover).SetValue(true);
                                            EXPECT_EQ(Shown(*f.imgProduct), Picture(c.coverPicture));
                                            f.cmdNext->SetValue(true);
                                        }}}});
        EXPECT_EQ(shown, (QStringList{"frmNew2AG", "frmNew3AG"}));
        EXPECT_EQ(sPageType, QString::fromLatin1(c.pageType));
        EXPECT_EQ(sCover, QString::fromLatin1(c.coverType));
        // The cover has no part in the price code: AGA5 stays AGA5 with WP as with P.
        EXPECT_EQ(sPriceCode, QString::fromLatin1(c.pageType));
        EXPECT_TRUE(sPriceCover.isEmpty());
        EXPECT_FALSE(bTheme);
        const Made album = Album();
        ASSERT_TRUE(album.exists);
        EXPECT_EQ(album.pageType, QString::fromLatin1(c.pageType));
        EXPECT_EQ(album.cover, QString::fromLatin1(c.coverType));
        EXPECT_FALSE(Cover().Visible());
    }
    EXPECT_TRUE(StepErrors().isEmpty()) << StepErrors().join(u'\n').toStdString();
}

TEST_F(AgendaRoadTest, BackAndLaterRunsFindTheChoicesAsTheyWereLeft) {
    frmNew1::Get(); // loaded before, as when the wizard came here from it
    const QStringList shown = Run({
        {"frmNew2AG",
         {[] {
              Size().optSize(1).SetValue(true);
              Size().cmdNext->SetValue(true);
          },
          [] {
              // Second showing, reached by Back from the cover step: A5 is still chosen. The click
              // on A6 that follows must reach the cover step as AGA6 at its own second showing.
              EXPECT_EQ(ChosenSize(), 1);
              EXPECT_EQ(Shown(*Size().imgProduct), Picture("AGA5.jpg"));
              Size().optSize(0).SetValue(true);
              Size().cmdNext->SetValue(true);
          },
          [] { Size().cmdBack->SetValue(true); }}},
        {"frmNew3AG",
         {[] {
              Cover().optChangeCover(2).SetValue(true);
              Cover().cmdBack->SetValue(true);
          },
          [] {
              EXPECT_EQ(sPageType, QStringLiteral("AGA6"));
              EXPECT_EQ(ChosenCover(), 2) << "the cover chosen before";
              EXPECT_EQ(Shown(*Cover().imgProduct), Picture("AGP.jpg"));
              Cover().cmdBack->SetValue(true);
          }}},
        {"frmNew1", {[] { frmNew1::Instance().cmdCancel->SetValue(true); }}},
    });
    // Size, cover, Back to size, cover again, then Back twice, which ends on frmNew1, where Cancel
    // closes the run.
    EXPECT_EQ(shown, (QStringList{"frmNew2AG", "frmNew3AG", "frmNew2AG", "frmNew3AG", "frmNew2AG", "frmNew1"}));

    // Cancel on either step makes nothing and leaves the choices.
    NewAlbum(QStringLiteral("Never"));
    for (const char* cancelOn : {"frmNew2AG", "frmNew3AG"}) {
        SCOPED_TRACE(cancelOn);
        // A marker that no step writes. Cancel on the size step must leave it, while Next replaces
        // it with AGA6, because size 0 is the choice left by the run above.
        sPageType = QStringLiteral("before");
        sCover.clear();
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        const bool onSize = cancelOn == std::string("frmNew2AG");
        Run({{"frmNew2AG", {[&] { (onSize ? Size().cmdCancel : Size().cmdNext)->SetValue(true); }}},
             {"frmNew3AG", {[] { Cover().cmdCancel->SetValue(true); }}}});
        EXPECT_EQ(sPageType, QString::fromLatin1(onSize ? "before" : "AGA6"));
        EXPECT_TRUE(sCover.isEmpty());
        EXPECT_FALSE(Album().exists);
    }
}

TEST_F(AgendaRoadTest, TheCloseBoxStartsTheStepsFromTheirDesign) {
    Run({{"frmNew2AG", {[] {
              Size().optSize(1).SetValue(true);
              Size().cmdNext->SetValue(true);
          }}},
         {"frmNew3AG", {[] {
              Cover().optChangeCover(1).SetValue(true);
              // The close box unloads the form instead of hiding it, so the Cover() call after the
              // run loads it afresh with cover 0, not the 1 just clicked.
              Cover().Unload(platform::vbFormControlMenu);
          }}}});
    EXPECT_EQ(ChosenCover(), 0);
    EXPECT_EQ(Shown(*Cover().imgProduct), Picture("AGW.jpg"));
    // Next only hid the size step, so it is still loaded with its A5 choice.
    EXPECT_EQ(ChosenSize(), 1) << "only the closed step starts again";
    Size().Unload(platform::vbFormControlMenu);
    EXPECT_EQ(ChosenSize(), 0);
    // This depends on the Size() call inside ChosenSize() just above: that load sets the code back
    // to AGA6 from the AGA5 left by the click in the run.
    EXPECT_EQ(sPriceCode, QStringLiteral("AGA6"));
}

TEST_F(AgendaRoadTest, ACoverPictureThatCannotBeLoadedIsReportedAndTheChoiceHolds) {
    frmNew3AG& f = Cover();
    // Taken while the program folder still has its pictures, as the image that must survive the
    // failed load.
    const QImage before = Shown(*f.imgProduct);
    QTemporaryDir bare; // a program folder without pictures
    platform::SetAppPath(bare.path());
    f.optChangeCover(1).SetValue(true);
    EXPECT_EQ(ChosenCover(), 1);
    EXPECT_EQ(Shown(*f.imgProduct), before);
    // One failed click gives exactly one report, naming the form and the procedure, and the
    // handler does not undo the new selection.
    EXPECT_EQ(errors, QStringList{QStringLiteral("53 frmNew3AG:optChangeCover_Click")});
}

} // namespace
