// The product wizard's steps as the window manager sees them: every step is owned as the others are
// (WM_TRANSIENT_FOR names the program's group leader) and is a utility window, so that it stays
// with the program's windows, read from the X server for each step shown as the wizard shows it.
#include "support/window_manager.h"
#include "wizard_fixture.h"

#include "wizard/frm_new1.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new2a_crd.h"
#include "wizard/frm_new2ag.h"
#include "wizard/frm_new2crd.h"
#include "wizard/frm_new2kal.h"
#include "wizard/frm_new2poster.h"
#include "wizard/frm_new2ps.h"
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
#include "wizard/wizard_flow.h"

#include <QWidget>

namespace {

namespace wm = testsupport::wm;

// Shows each wizard step through wizard::Run and reads its window properties from inside the modal
// handler, while it is on screen, then compares them after the run. These small templates give
// every step the same function type, so one table can hold them all and a window is fetched only
// when its turn in the loop comes.
template <class Step>
platform::Form& One() { return Step::Instance(); }
// One class serves several materials here, so the material is fixed as a template argument to fit
// the table; 1 stands for frmNew2CV, for example.
template <int material>
platform::Form& SizeStep() { return frmNew2WallArt::For(material); }
template <int material>
platform::Form& OrientationStep() { return frmNew3WallArt::For(material); }

class WizardStepsUnderWindowManager : public wizardtest::WizardTest {};

TEST_F(WizardStepsUnderWindowManager, EveryStepIsOwnedAndAUtilityWindow) {
    VENDARO_NEEDS_WINDOW_MANAGER();
    const std::pair<const char*, platform::Form& (*)()> steps[] = {
        {"frmNew1", &One<frmNew1>},
        {"frmNew2A", &One<frmNew2A>},
        {"frmNew2A_CRD", &One<frmNew2A_CRD>},
        {"frmNew2AG", &One<frmNew2AG>},
        {"frmNew2CRD", &One<frmNew2CRD>},
        {"frmNew2KAL", &One<frmNew2KAL>},
        {"frmNew2POSTER", &One<frmNew2POSTER>},
        {"frmNew2PS", &One<frmNew2PS>},
        {"frmNew2S", &One<frmNew2S>},
        {"frmNew2PT", &SizeStep<0>},
        {"frmNew2CV", &SizeStep<1>},
        {"frmNew2DB", &SizeStep<2>},
        {"frmNew2PX", &SizeStep<3>},
        {"frmNew3A", &One<frmNew3A>},
        {"frmNew3A_CRD", &One<frmNew3A_CRD>},
        {"frmNew3AG", &One<frmNew3AG>},
        {"frmNew3CRD", &One<frmNew3CRD>},
        {"frmNew3KAL", &One<frmNew3KAL>},
        {"frmNew3S", &One<frmNew3S>},
        {"frmNew3PT", &OrientationStep<0>},
        {"frmNew3CV", &OrientationStep<1>},
        {"frmNew3DB", &OrientationStep<2>},
        {"frmNew3PX", &OrientationStep<3>},
        {"frmNew4A", &One<frmNew4A>},
        {"frmNew4A_N", &One<frmNew4A_N>},
        {"frmTheme", &One<frmTheme>},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        platform::Form& window = step();
        uint32_t owner = 0, leader = 0;
        QStringList types;
        bool shown = false;
        // The handler hides whatever form is shown, so that the run can end, but records only the
        // step under test.
        testsupport::AnswerModal([&](platform::Form& f) {
            if (&f == &window) {
                shown = true;
                // Mapping and managing a window are asynchronous under X11, so this comes before
                // the reads.
                wm::Settle();
                owner = wm::TransientFor(f.widget());
                types = wm::WindowTypes(f.widget());
                leader = wm::ClientLeader(f.widget());
            }
            f.Hide();
        });
        wizard::Run(window);
        // The handler refers to locals of this iteration, so it is removed before they go out of
        // scope.
        testsupport::AnswerModal({});
        ASSERT_TRUE(shown);
        // Owner and leader both start at 0, so without this check two missing values would compare
        // equal.
        EXPECT_NE(leader, 0u);
        EXPECT_EQ(owner, leader) << "owned by the program's group, as every step";
        // A window lists its types in order of preference, so the first one counts; value(0) gives
        // an empty string when the list is empty.
        EXPECT_EQ(types.value(0), QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY")) << types.join(u' ').toStdString();
    }
}

} // namespace
