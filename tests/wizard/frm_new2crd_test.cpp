// The card road: the card type step and the orientation step on the real windows, from the first
// showing to the card created, with what each step keeps across Back, price-page visits and later
// runs.
#include "wizard/frm_new2crd.h"

#include "road_fixture.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3crd.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace modGlobal;
using wizardtest::Picture;
using wizardtest::Shown;

class CardRoadTest : public wizardtest::RoadTest {
protected:
    CardRoadTest() : RoadTest({&frmNew2CRD::Instance(), &frmNew3CRD::Instance(), &frmNew1::Instance()}) {}
    static frmNew2CRD& Type() { return frmNew2CRD::Get(); }
    static frmNew3CRD& Orientation() { return frmNew3CRD::Get(); }
    static int ChosenType() { return wizard::FirstSelected(Type().optNewFormat); }
    static int ChosenOrientation() { return wizard::FirstSelected(Orientation().optOrientation); }
    static QStringList Run(wizardtest::Actions actions) {
        return wizardtest::RunWizard(frmNew2CRD::Instance(), std::move(actions));
    }
};

// A window the user turns to while a step waits, such as the web browser with the price page.
class Elsewhere : public platform::FormOf<Elsewhere> {
public:
    Elsewhere() : FormOf(QStringLiteral("frmElsewhere")) {}
};

// Makes `form` the active window again after another one was, as when the user comes back to it.
void ComeBackTo(platform::Form& form) {
    Elsewhere& other = Elsewhere::Get();
    other.Show();
    other.widget()->activateWindow();
    QCoreApplication::processEvents();
    other.Hide();
    form.widget()->activateWindow();
    QCoreApplication::processEvents();
    other.Unload();
}

TEST_F(CardRoadTest, FirstShowingPresetsCRD13WithItsPictureAndCodes) {
    frmNew2CRD& f = Type();
    EXPECT_EQ(f.Caption(), sNew2CRD_Me_Caption);
    EXPECT_EQ(f.frmNewFormat->Caption(), sNew2CRD_frmNewFormat_Caption);
    const QString* const captions[] = {
        &sNew2CRD_optNewFormat0_Caption, &sNew2CRD_optNewFormat1_Caption, &sNew2CRD_optNewFormat2_Caption,
        &sNew2CRD_optNewFormat3_Caption, &sNew2CRD_optNewFormat4_Caption, &sNew2CRD_optNewFormat5_Caption,
        &sNew2CRD_optNewFormat6_Caption, &sNew2CRD_optNewFormat7_Caption, &sNew2CRD_optNewFormat8_Caption,
        &sNew2CRD_optNewFormat9_Caption,
    };
    const double tops[] = {120, 600, 960, 1320, 1680, 2160, 2520, 2880, 3240, 3720};
    ASSERT_EQ(f.optNewFormat.Count(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(captions[i]->isEmpty()) << i;
        EXPECT_EQ(f.optNewFormat(i).Caption(), *captions[i]) << i;
        EXPECT_DOUBLE_EQ(f.optNewFormat(i).TopTwips(), tops[i]) << i;
    }
    EXPECT_EQ(ChosenType(), 2);
    EXPECT_EQ(Shown(*f.imgProduct), Picture("CRD13.jpg"));
    EXPECT_EQ(sPriceCode, QStringLiteral("CRD13"));
    EXPECT_EQ(sPriceCover, QString());
    EXPECT_EQ(f.lblPrices->Caption(), sNew2CRD_lblPrices_Caption);
    EXPECT_EQ(f.lblPrices->ForeColor(), 255 * 65536);
    EXPECT_TRUE(f.lblPrices->Font().bold() && f.lblPrices->Font().underline());
    EXPECT_DOUBLE_EQ(f.imgProduct->LeftTwips(), 3480);
    EXPECT_DOUBLE_EQ(f.lblPrices->TopTwips(), 3600);
    EXPECT_DOUBLE_EQ(f.cmdNext->TopTwips(), 4080);
    EXPECT_DOUBLE_EQ(f.cmdNext->LeftTwips(), 5640);
    EXPECT_TRUE(f.cmdNext->Default());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// "Flat card (15 x 10 cm)" shows a flat card: the column down the middle of the card, where a folded
// card's fold line runs, is the card's own colour from its top edge to its bottom edge.
TEST_F(CardRoadTest, TheFlatCard15x10ShowsNoFoldLine) {
    frmNew2CRD& f = Type();
    f.optNewFormat(6).SetValue(true); // a folded card first, then back to the flat one
    f.optNewFormat(2).SetValue(true);
    ASSERT_EQ(ChosenType(), 2);
    const QImage shown = Shown(*f.imgProduct);
    ASSERT_EQ(shown.size(), QSize(300, 300));
    // The card lies at (30, 34)-(270, 194) in the 300 x 300 picture, filled in RGB 232, 220, 240.
    int inked = 0;
    for (int y = 40; y <= 188; ++y)
        for (const int x : {148, 149, 150, 151, 152}) {
            const QRgb px = shown.pixel(x, y);
            if (std::abs(qRed(px) - 232) > 12 || std::abs(qGreen(px) - 220) > 12 || std::abs(qBlue(px) - 240) > 12) ++inked;
        }
    EXPECT_EQ(inked, 0) << "pixels of a fold line down the card's middle";
    // Its outline is there, so the card is where the test looks.
    EXPECT_LT(qGray(shown.pixel(30, 114)), 100);
    EXPECT_LT(qGray(shown.pixel(150, 34)), 100);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Each card type: its picture and codes on a click, then where Next leads. The theme step is not
// built yet, so the cards that would go there are made at once, without a theme.
TEST_F(CardRoadTest, EachCardTypeShowsItsPictureAndNextGoesToTheOrientationOrMakesTheCard) {
    const struct {
        int index;
        const char* code;
        bool orientation;
    } cases[] = {
        {0, "CRD12", false}, {1, "CRD1", true},  {2, "CRD13", true}, {3, "CRD2", false}, {4, "CRD3", true},
        {5, "CRD11", false}, {6, "CRD7", false}, {7, "CRD8", false}, {8, "CRD9", false}, {9, "CRD10", false},
    };
    int made = 0;
    for (const char* partner : {"Brenzo", "Orlanza"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(partner) + " " + c.code);
            sPartner = QString::fromLatin1(partner);
            bThemes = false; // no theme installed; the roads through the theme step: frm_theme_test.cpp
            bTheme = true;
            sTheme = QStringLiteral("Roses_A3");
            NewAlbum(QStringLiteral("Card%1").arg(++made));
            const QStringList shown = Run({{"frmNew2CRD", {[&] {
                                                frmNew2CRD& f = Type();
                                                f.optNewFormat(c.index).SetValue(true); // the click
                                                EXPECT_EQ(ChosenType(), c.index);
                                                EXPECT_EQ(Shown(*f.imgProduct), Picture((std::string(c.code) + ".jpg").c_str()));
                                                EXPECT_EQ(sPriceCode, QString::fromLatin1(c.code));
                                                EXPECT_TRUE(sPriceCover.isEmpty());
                                                f.cmdNext->SetValue(true);
                                            }}}});
            EXPECT_EQ(sPageType, QString::fromLatin1(c.code));
            EXPECT_TRUE(sCover.isEmpty());
            if (c.orientation) {
                EXPECT_EQ(shown, (QStringList{"frmNew2CRD", "frmNew3CRD"}));
                EXPECT_FALSE(Album().exists) << "the orientation step makes the card";
            } else {
                EXPECT_EQ(shown, QStringList{QStringLiteral("frmNew2CRD")});
                const Made album = Album();
                ASSERT_TRUE(album.exists);
                EXPECT_EQ(album.pageType, QString::fromLatin1(c.code));
                EXPECT_FALSE(bTheme);
                EXPECT_TRUE(sTheme.isEmpty());
            }
            EXPECT_FALSE(Type().Visible());
        }
    }
    EXPECT_TRUE(StepErrors().isEmpty()) << StepErrors().join(u'\n').toStdString();
}

TEST_F(CardRoadTest, TheOrientationStepOpensOnTheCardsOwnOrientationAndNextMakesTheCard) {
    const struct {
        int type;
        const char* code;
        int preset;       // the orientation the step opens with
        int chosen;       // the one the user takes
        const char* made; // the card's orientation
    } cases[] = {
        {1, "CRD1", 0, 0, "H"}, {1, "CRD1", 0, 1, "V"},  {2, "CRD13", 0, 1, "V"},
        {4, "CRD3", 1, 1, "V"}, {4, "CRD3", 1, 0, "H"},  {2, "CRD13", 0, 0, "H"},
    };
    sPartner = QStringLiteral("brenzo");
    bThemes = false; // no theme installed; the roads through the theme step: frm_theme_test.cpp
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.made);
        NewAlbum(QStringLiteral("Card%1").arg(++made));
        bTheme = true;
        const QStringList shown = Run({{"frmNew2CRD", {[&] {
                                            Type().optNewFormat(c.type).SetValue(true);
                                            Type().cmdNext->SetValue(true);
                                        }}},
                                       {"frmNew3CRD", {[&] {
                                            frmNew3CRD& f = Orientation();
                                            EXPECT_EQ(ChosenOrientation(), c.preset);
                                            EXPECT_EQ(sPriceCode, QString::fromLatin1(c.code)) << "the type step's codes";
                                            f.optOrientation(c.chosen).SetValue(true);
                                            EXPECT_EQ(ChosenOrientation(), c.chosen);
                                            f.cmdNext->SetValue(true);
                                        }}}});
        EXPECT_EQ(shown, (QStringList{"frmNew2CRD", "frmNew3CRD"}));
        EXPECT_EQ(sOrientation, QString::fromLatin1(c.made));
        const Made album = Album();
        ASSERT_TRUE(album.exists);
        EXPECT_EQ(album.pageType, QString::fromLatin1(c.code));
        EXPECT_EQ(album.orientation, QString::fromLatin1(c.made));
        EXPECT_FALSE(bTheme);
        EXPECT_FALSE(Orientation().Visible());
    }
    EXPECT_TRUE(StepErrors().isEmpty()) << StepErrors().join(u'\n').toStdString();
}

TEST_F(CardRoadTest, ComingBackToTheOrientationStepPutsTheCardsOwnOrientationBack) {
    NewAlbum(QStringLiteral("Invitation"));
    Run({{"frmNew2CRD", {[] {
              Type().optNewFormat(1).SetValue(true); // CRD1, landscape
              Type().cmdNext->SetValue(true);
          }}},
         {"frmNew3CRD", {[] {
              frmNew3CRD& f = Orientation();
              f.optOrientation(1).SetValue(true);
              ComeBackTo(f); // from the price page
              EXPECT_EQ(ChosenOrientation(), 0);
              f.cmdNext->SetValue(true);
          }}}});
    EXPECT_EQ(Album().orientation, QStringLiteral("H"));
}

TEST_F(CardRoadTest, BackAndLaterRunsFindTheStepsAsTheyWereLeft) {
    frmNew1::Get(); // loaded before, as when the wizard came here from it
    const QStringList shown = Run({
        {"frmNew2CRD",
         {[] {
              Type().optNewFormat(4).SetValue(true); // CRD3
              Type().cmdNext->SetValue(true);
          },
          [] {
              EXPECT_EQ(ChosenType(), 4);
              EXPECT_EQ(Shown(*Type().imgProduct), Picture("CRD3.jpg"));
              // Another type with an orientation: the step follows it.
              Type().optNewFormat(2).SetValue(true);
              Type().cmdNext->SetValue(true);
          },
          [] {
              sPriceCode = QStringLiteral("set later");
              Type().cmdBack->SetValue(true);
          }}},
        {"frmNew3CRD",
         {[] {
              EXPECT_EQ(ChosenOrientation(), 1);
              Orientation().cmdBack->SetValue(true);
          },
          [] {
              EXPECT_EQ(ChosenOrientation(), 0);
              Orientation().cmdBack->SetValue(true);
          }}},
        {"frmNew1", {[] { frmNew1::Instance().cmdCancel->SetValue(true); }}},
    });
    EXPECT_EQ(shown, (QStringList{"frmNew2CRD", "frmNew3CRD", "frmNew2CRD", "frmNew3CRD", "frmNew2CRD", "frmNew1"}));

    // A later run shows the last choice, and the load does not run again.
    Run({{"frmNew2CRD", {[] {
              EXPECT_EQ(ChosenType(), 2);
              EXPECT_EQ(sPriceCode, QStringLiteral("set later"));
              Type().cmdCancel->SetValue(true);
          }}}});
    EXPECT_TRUE(Album().pageType.isEmpty());
}

TEST_F(CardRoadTest, CancelMakesNothingAndTheCloseBoxStartsTheStepFromItsDesign) {
    NewAlbum(QStringLiteral("Never"));
    for (const char* cancelOn : {"frmNew2CRD", "frmNew3CRD"}) {
        SCOPED_TRACE(cancelOn);
        const QStringList shown = Run({{"frmNew2CRD", {[&] {
                                            Type().optNewFormat(1).SetValue(true);
                                            (cancelOn == std::string("frmNew2CRD") ? Type().cmdCancel : Type().cmdNext)->SetValue(true);
                                        }}},
                                       {"frmNew3CRD", {[] { Orientation().cmdCancel->SetValue(true); }}}});
        EXPECT_EQ(shown.last(), QString::fromLatin1(cancelOn));
        EXPECT_FALSE(Album().exists);
    }

    Run({{"frmNew2CRD", {[] {
              Type().optNewFormat(9).SetValue(true);
              Type().Unload(platform::vbFormControlMenu);
          }}}});
    sPriceCode = QStringLiteral("CRD10");
    EXPECT_EQ(ChosenType(), 2);
    EXPECT_EQ(Shown(*Type().imgProduct), Picture("CRD13.jpg"));
    EXPECT_EQ(sPriceCode, QStringLiteral("CRD13"));
    EXPECT_FALSE(Album().exists);
}

TEST_F(CardRoadTest, APictureThatCannotBeLoadedKeepsThePreviousOneButTheCodesFollow) {
    frmNew2CRD& f = Type();
    const QImage before = Shown(*f.imgProduct);
    QTemporaryDir bare; // a program folder without pictures
    platform::SetAppPath(bare.path());
    f.optNewFormat(6).SetValue(true);
    EXPECT_EQ(sPriceCode, QStringLiteral("CRD7"));
    EXPECT_EQ(Shown(*f.imgProduct), before);
    EXPECT_EQ(errors, QStringList{QStringLiteral("53 frmNew2CRD:optNewFormat_Click")});

    // A load without its picture is reported and sets the preset's codes all the same.
    wizardtest::UnloadAll({&f});
    errors.clear();
    sPriceCode.clear();
    Type();
    EXPECT_EQ(sPriceCode, QStringLiteral("CRD13"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("53 frmNew2CRD:Form_Load")});
}

} // namespace
