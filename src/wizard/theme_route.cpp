#include "wizard/theme_route.h"

#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "wizard/frm_theme.h"
#include "wizard/wizard_step.h"

namespace wizard {

bool GoToThemeStep(Step& from) {
    // The edition with themes, its partner key compared without regard to case.
    if (!modGlobal::bThemes || modGlobal::sPartner.compare(u"brenzo", Qt::CaseInsensitive) != 0) return false;
    ThemeStepOrAlbum(from, true);
    return true;
}

} // namespace wizard
