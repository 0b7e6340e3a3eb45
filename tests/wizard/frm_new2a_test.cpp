// The photo book's format step: its first showing, the formats with their pictures and price codes,
// what Next hands on to the finish step, and what the step keeps across Back and later runs.
#include "wizard/frm_new2a.h"

#include "ui/control_routines.h"
#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/modal_windows.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3a.h"
#include "wizard/wizard_flow.h"
#include "wizard/wizard_state.h"
#include "wizard/wizard_step.h"
#include "wizard_runner.h"
#include "wizard_fixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

using namespace modGlobal;

using wizardtest::Picture;
using wizardtest::Shown;

// Sets up an edition with its texts for each test and collects the errors raised on the way. The
// tests drive the real format step and read what it leaves in the modGlobal variables.
class New2ATest : public wizardtest::WizardTest {
protected:
    // The base set-up runs first. The resource path, partner and language are in place before the
    // edition is selected and the late texts are loaded, and all of this comes before any test
    // loads the step, whose captions are compared with those texts.
    void SetUp() override {
        WizardTest::SetUp();
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        sPartner = QStringLiteral("Brenzo"); // the edition without an icon file
        sLanguage = QStringLiteral("en");
        SelectEdition();
        LoadLateTexts();
        // Marker values that no format uses, so a test can tell whether Next has written the
        // globals.
        sNewFormat = QStringLiteral("before");
        sNewFormatCaption = QStringLiteral("before");
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            // The number, a space and the place are joined before the stream operator applies, so
            // each error makes one entry in the list.
            errors << QString::number(e.Number) + u' ' + where;
        });
    }
    static frmNew2A& Step() { return frmNew2A::Get(); }
    // The index of the chosen option. Step() loads the window if needed, so asking for the choice
    // can itself run the presets.
    static int Chosen() { return wizard::FirstSelected(Step().optNewFormat); }
    // The wizard run from the format step.
    static QStringList RunWizard(wizardtest::Actions actions) {
        return wizardtest::RunWizard(frmNew2A::Instance(), std::move(actions));
    }

    // Filled by the handler set in SetUp. Tests that expect a clean run check that it is empty and
    // print its entries if not.
    QStringList errors;
};

TEST_F(New2ATest, FirstShowingPresetsA4WithItsPictureAndCodes) {
    frmNew2A& f = Step();
    EXPECT_EQ(f.Caption(), sNew2A_Me_Caption);
    EXPECT_EQ(f.frmNewFormat->Caption(), sNew2A_frmNewFormat_Caption);
    // Kept in option order, so that index i stands for the text and for its option alike.
    const QString* const captions[] = {&sNew2A_optNewFormat0_Caption, &sNew2A_optNewFormat1_Caption,
                                       &sNew2A_optNewFormat2_Caption, &sNew2A_optNewFormat3_Caption,
                                       &sNew2A_optNewFormat4_Caption, &sNew2A_optNewFormat5_Caption,
                                       &sNew2A_optNewFormat6_Caption, &sNew2A_optNewFormat7_Caption};
    ASSERT_EQ(f.optNewFormat.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(captions[i]->isEmpty()) << i;
        EXPECT_EQ(f.optNewFormat(i).Caption(), *captions[i]) << i;
        EXPECT_TRUE(f.optNewFormat(i).Enabled() && f.optNewFormat(i).Visible()) << i;
        // The options stand 480 twips apart, so the eighth is at 3360.
        EXPECT_DOUBLE_EQ(f.optNewFormat(i).TopTwips(), 480.0 * i);
    }
    // No option has been clicked, so the preset choice, its picture and its codes all come from
    // the load.
    EXPECT_EQ(Chosen(), 3);
    EXPECT_EQ(Shown(*f.imgProduct), Picture("A4W.jpg"));
    EXPECT_EQ(sPriceCode, QStringLiteral("A4"));
    EXPECT_EQ(sPriceCover, QStringLiteral("h_spiral"));
    EXPECT_EQ(f.lblPrices->Caption(), sNew2A_lblPrices_Caption);
    // The colour value keeps red in the lowest byte and blue in the third, so 255 * 65536 is pure
    // blue, as for a link.
    EXPECT_EQ(f.lblPrices->ForeColor(), 255 * 65536);
    EXPECT_TRUE(f.lblPrices->Font().bold() && f.lblPrices->Font().underline());
    EXPECT_EQ(f.cmdCancel->Caption(), sNew2A_cmdCancel_Caption);
    // The default button is the one that the Enter key presses.
    EXPECT_TRUE(f.cmdNext->Default());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(New2ATest, EachFormatShowsItsPictureAndCodesAndNextHandsItOn) {
    // The price code is not always the format's name: A5 and A5P share "A5", A4 and A4P share
    // "A4", and A7 is priced as "10A7". The format handed on by Next still tells the pairs apart.
    const struct {
        int index;
        const char* format;
        const char* picture;
        const char* code;
        const char* cover;
    } cases[] = {
        {0, "A7", "A7W.jpg", "10A7", "h_spiral"},  {1, "A5", "A5W.jpg", "A5", "h_spiral"},
        {2, "A5P", "A5SW.jpg", "A5", "h_spiral"},  {3, "A4", "A4W.jpg", "A4", "h_spiral"},
        {4, "A4P", "A4SW.jpg", "A4", "h_spiral"},  {5, "A3", "A3B.jpg", "A3", "h_bolts"},
        {6, "LUX2", "LUX2.jpg", "LUX2", "h_bolts"}, {7, "LUX", "LUX.jpg", "LUX", "h_ispiral"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const QStringList shown = RunWizard({{"frmNew2A", {[&] {
                                                  frmNew2A& f = Step();
                                                  // The step stays loaded between cases and keeps the
                                                  // last choice. Each row picks another option than
                                                  // the one before, starting with 0 against the preset
                                                  // 3, so every click is a real change.
                                                  f.optNewFormat(c.index).SetValue(true); // the click
                                                  EXPECT_EQ(Chosen(), c.index);
                                                  EXPECT_EQ(Shown(*f.imgProduct), Picture(c.picture));
                                                  EXPECT_EQ(sPriceCode, QString::fromLatin1(c.code));
                                                  EXPECT_EQ(sPriceCover, QString::fromLatin1(c.cover));
                                                  f.cmdNext->SetValue(true);
                                              }}}});
        // The finish step has no action here, so the run ends once it has been shown.
        EXPECT_EQ(shown, (QStringList{"frmNew2A", "frmNew3A"}));
        EXPECT_EQ(sNewFormat, QString::fromLatin1(c.format));
        // The caption handed on is the text on the option itself, which can still be read because
        // the step is hidden and not unloaded.
        EXPECT_EQ(sNewFormatCaption, Step().optNewFormat(c.index).Caption());
        EXPECT_FALSE(Step().Visible());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Needs a freshly loaded step: option 3 is the preset, so clearing it leaves nothing chosen when
// Next is pressed.
TEST_F(New2ATest, NextWithoutAChosenFormatKeepsTheGlobals) {
    RunWizard({{"frmNew2A", {[] {
                    Step().optNewFormat(3).SetValue(false);
                    Step().cmdNext->SetValue(true);
                }}}});
    EXPECT_EQ(sNewFormat, QStringLiteral("before"));
    EXPECT_EQ(sNewFormatCaption, QStringLiteral("before"));
}

// The click on option 7 changes the choice on the window, but the format global is written only by
// Next, so cancelling leaves the marker in place.
TEST_F(New2ATest, CancelEndsTheWizardAndLeavesTheFormatAsItWas) {
    const QStringList shown = RunWizard({{"frmNew2A", {[] {
                                              Step().optNewFormat(7).SetValue(true);
                                              Step().cmdCancel->SetValue(true);
                                          }}}});
    EXPECT_EQ(shown, QStringList{QStringLiteral("frmNew2A")});
    EXPECT_EQ(sNewFormat, QStringLiteral("before"));
}

// Goes from format to finish, back to format and then to the first step, where Cancel ends the
// run. A second run then starts with the step still loaded, to show that the choice and the codes
// outlast a whole run.
TEST_F(New2ATest, BackAndLaterRunsKeepTheChosenFormatAndTheCodesSetLast) {
    frmNew1::Get(); // loaded before, as when the wizard came here from it
    const QStringList shown = RunWizard({
        {"frmNew2A",
         {[] {
              Step().optNewFormat(6).SetValue(true);
              Step().cmdNext->SetValue(true);
          },
          [] {
              EXPECT_EQ(Chosen(), 6);
              EXPECT_EQ(Shown(*Step().imgProduct), Picture("LUX2.jpg"));
              // The load does not run again: the finish step's codes stay until a format is clicked.
              EXPECT_EQ(sPriceCode, QStringLiteral("A4PRO"));
              EXPECT_EQ(sPriceCover, QStringLiteral("h_bolts"));
              Step().cmdBack->SetValue(true);
          }}},
        {"frmNew3A",
         {[] {
             // A code that differs from the "LUX2" set by the click on option 6, so that a second
             // load or a repeated click would show up as a changed value.
             sPriceCode = QStringLiteral("A4PRO");
             sPriceCover = QStringLiteral("h_bolts");
             wizard::HandOver(frmNew2A::Instance()); // the finish step's Back
             frmNew3A::Instance().Hide();
         }}},
        {"frmNew1", {[] { frmNew1::Instance().cmdCancel->SetValue(true); }}},
    });
    EXPECT_EQ(shown, (QStringList{"frmNew2A", "frmNew3A", "frmNew2A", "frmNew1"}));

    // The step was only hidden by the first run, so option 6 is still chosen and the code is still
    // "A4PRO". The click on option 0 is what replaces it, with "10A7".
    RunWizard({{"frmNew2A", {[] {
                    EXPECT_EQ(Chosen(), 6);
                    EXPECT_EQ(sPriceCode, QStringLiteral("A4PRO"));
                    Step().optNewFormat(0).SetValue(true);
                    EXPECT_EQ(sPriceCode, QStringLiteral("10A7"));
                }}}});
}

TEST_F(New2ATest, TheCloseBoxUnloadsTheStepSoThatItStartsFromItsDesign) {
    RunWizard({{"frmNew2A", {[] {
                    Step().optNewFormat(0).SetValue(true);
                    // Unloading discards the window with its choice, unlike Back, Cancel and Next,
                    // which leave both in place.
                    Step().Unload(platform::vbFormControlMenu);
                }}}});
    // Has to come before Chosen(), which loads the step again: the load must then replace this
    // code with "A4" and bring the choice from option 0 back to 3.
    sPriceCode = QStringLiteral("A4PRO");
    EXPECT_EQ(Chosen(), 3);
    EXPECT_EQ(Shown(*Step().imgProduct), Picture("A4W.jpg"));
    EXPECT_EQ(sPriceCode, QStringLiteral("A4"));
}

} // namespace
