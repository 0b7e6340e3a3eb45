// The run of the wizard's windows: each shown on its own, in the order the steps hand over.
#include "wizard/wizard_flow.h"

#include "platform/ui/form.h"
#include "support/modal_windows.h"
#include "wizard_fixture.h"

#include <gtest/gtest.h>

namespace {

class StepA : public platform::FormOf<StepA> {
public:
    StepA() : FormOf(QStringLiteral("frmStepA")) {}
};
class StepB : public platform::FormOf<StepB> {
public:
    StepB() : FormOf(QStringLiteral("frmStepB")) {}
};

// The two windows and the modal answers are put back even when an expectation fails.
class WizardFlow : public wizardtest::WizardTest {};

TEST_F(WizardFlow, EachStepShowsAfterThePreviousOneHidAndARunEndsWithoutAFollower) {
    QStringList shown;
    int backs = 0;
    testsupport::AnswerModal([&](platform::Form& f) {
        shown << f.Name();
        EXPECT_TRUE(wizard::Running());
        if (&f == &StepA::Instance()) {
            wizard::HandOver(StepB::Instance());
            EXPECT_EQ(shown.count(QStringLiteral("frmStepB")), backs) << "nothing is shown from inside a step";
        } else if (backs++ == 0) {
            wizard::HandOver(StepA::Instance()); // Back
        }
        f.Hide();
    });
    wizard::Run(StepA::Instance());
    testsupport::AnswerModal({});
    EXPECT_EQ(shown, (QStringList{"frmStepA", "frmStepB", "frmStepA", "frmStepB"}));
    EXPECT_FALSE(wizard::Running());

    // Inside a run, a run only hands over.
    shown.clear();
    testsupport::AnswerModal([&](platform::Form& f) {
        shown << f.Name();
        if (&f == &StepA::Instance()) wizard::Run(StepB::Instance());
        f.Hide();
    });
    wizard::Run(StepA::Instance());
    testsupport::AnswerModal({});
    EXPECT_EQ(shown, (QStringList{"frmStepA", "frmStepB"}));
}

} // namespace
