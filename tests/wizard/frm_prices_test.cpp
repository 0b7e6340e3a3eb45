// The price page: every step's price link opens it in the browser with the codes the wizard set
// last, the language and, in other editions than the maker's, the partner; a browser that cannot be
// started is told to the user.
#include "wizard/frm_prices.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/web.h"
#include "support/modal_windows.h"
#include "support/mouse_drag.h"
#include "support/recording_dialogs.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new2ps.h"
#include "wizard/frm_new2s.h"
#include "wizard/frm_new3a.h"
#include "wizard/frm_new3s.h"
#include "wizard/frm_new4a.h"
#include "wizard/frm_new4a_n.h"
#include "wizard/wizard_state.h"
#include "wizard_runner.h"
#include "wizard_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using testsupport::Dialogs;

// Every test starts with a chosen edition, loaded texts and an empty dialog record. The shell
// opener is replaced by one that notes the address in opened and hands back answer, so no browser
// starts and a test can decide how the start turns out. Errors reach the list as number and place,
// and the tests that walk through steps expect that list to stay empty.
class PricesTest : public wizardtest::WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        sPartner = QStringLiteral("brenzo");
        sLanguage = QStringLiteral("nl");
        SelectEdition();
        LoadLateTexts();
        sNewFormat = QStringLiteral("B4_2");
        Dialogs().Reset();
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
        platform::SetShellOpener([this](const QString& target) {
            opened << target;
            return answer;
        });
    }
    static std::vector<wizard::Step*> Steps() {
        return {&frmNew1::Instance(), &frmNew2A::Instance(), &frmNew3A::Instance(),  &frmNew4A::Instance(),
                &frmNew4A_N::Instance(), &frmNew2S::Instance(), &frmNew3S::Instance(), &frmNew2PS::Instance()};
    }
    // A click on the step's price link while it is on screen.
    static void ClickPrices(wizard::Step& step) {
        // The drag begins and ends on the same label, which makes it a plain click. Cancel has to
        // follow, because the link leaves the step open and the modal run would not end otherwise.
        wizardtest::RunWizard(step, {{step.Name(), {[&] {
                                          dragtest::dragTo(*step.lblPrices, *step.lblPrices);
                                          step.cmdCancel->SetValue(true);
                                      }}}});
    }

    QStringList opened;
    // The opener reads this at the moment of the call, so a test sets it before the click.
    int answer = 42; // opened
    QStringList errors;
};

TEST_F(PricesTest, TheMakersEditionAsksForLanguageCodeAndCoverOnly) {
    frmNew1::Get(); // its first showing sets the codes of the B4 spread album
    ClickPrices(frmNew1::Instance());
    // The partner is still the "brenzo" of SetUp, so the address ends after the cover and has no
    // partner part.
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.vendaro.example/prijs.php?LANG=nl&code=B4&cover=SP")});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PricesTest, EveryStepsPriceLinkOpensThePageOfTheCodesSetLast) {
    // Set after SetUp has selected the edition, and still expected in the address: the link goes
    // by the partner held at the click.
    sPartner = QStringLiteral("Velmora");
    for (wizard::Step* step : Steps()) {
        SCOPED_TRACE(step->Name().toStdString());
        // Cleared for each step, so the comparison below proves exactly one address per click. The
        // errors are kept over all steps and checked once after the loop.
        opened.clear();
        wizardtest::RunWizard(*step, {{step->Name(), {[&] {
                                           // The codes a step before set, or the step itself.
                                           sPriceCode = QStringLiteral("KALP");
                                           // An empty cover does not drop its parameter; the
                                           // address keeps "cover=" with nothing behind it.
                                           sPriceCover.clear();
                                           dragtest::dragTo(*step->lblPrices, *step->lblPrices);
                                           EXPECT_TRUE(step->Visible()) << "the step stays";
                                           step->cmdCancel->SetValue(true);
                                       }}}});
        EXPECT_EQ(opened, QStringList{QStringLiteral(
                              "https://www.vendaro.example/prijs.php?LANG=nl&code=KALP&cover=&partner=Velmora")});
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PricesTest, TwoLooksFromOneStepShowTheCodesOfEachClick) {
    frmNew2S& f = frmNew2S::Get();
    wizardtest::RunWizard(f, {{"frmNew2S", {[&] {
                                   // Option 7 must give B3 and option 0 C6. The two addresses in
                                   // this order show that a click takes the codes of the current
                                   // choice and not those of the first look.
                                   f.optSize(7).SetValue(true);
                                   dragtest::dragTo(*f.lblPrices, *f.lblPrices);
                                   f.optSize(0).SetValue(true);
                                   dragtest::dragTo(*f.lblPrices, *f.lblPrices);
                                   EXPECT_EQ(wizard::FirstSelected(f.optSize), 0) << "the choice stays";
                                   f.cmdCancel->SetValue(true);
                               }}}});
    EXPECT_EQ(opened, (QStringList{"https://www.vendaro.example/prijs.php?LANG=nl&code=B3&cover=SP",
                                   "https://www.vendaro.example/prijs.php?LANG=nl&code=C6&cover=SP"}));
}

TEST_F(PricesTest, ABrowserThatCannotBeStartedIsToldToTheUser) {
    answer = 31; // nothing is associated with web addresses
    // Called directly with a code and a cover, without a step on screen. The address is still
    // handed to the opener, and only its answer leads to the message.
    frmPrices::GetPrices(QStringLiteral("A4"), QStringLiteral("h_ispiral"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.vendaro.example/prijs.php?LANG=nl&code=A4&cover=h_ispiral")});
    // Stops the test here if there is no message, since the next line reads the first entry.
    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_TRUE(Dialogs().shown[0].prompt.contains(QStringLiteral("prijs.php"))) << Dialogs().shown[0].prompt.toStdString();
}

} // namespace
