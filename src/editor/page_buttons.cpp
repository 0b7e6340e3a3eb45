/*
 * Makes nine page buttons, a picture for each and the Autosnap box, and leaves them all hidden at
 * a starting size.
 */
#include "editor/page_buttons.h"

#include "platform/ui/form.h"

void PageButtons::Create(platform::Form& form, platform::Container* parent) {
    form.Create(cmdPage, QStringLiteral("cmdPage"), parent);
    // Element 0 comes from the Create call, so adding 1 to 8 gives the nine that the loops below
    // run through.
    for (int i = 1; i <= 8; ++i) form.CreateElement(cmdPage, i);
    form.Create(picButtons, QStringLiteral("picButtons"), parent);
    for (int i = 1; i <= 8; ++i) form.CreateElement(picButtons, i);
    form.Create(chkAutoSnap, QStringLiteral("chkAutoSnap"), parent);
    for (int i = 0; i <= 8; ++i) {
        picButtons(i).SetEnabled(false); // the clicks go to the button beneath
        picButtons(i).SetVisible(false);
        picButtons(i).SetBorderStyle(0);
        cmdPage(i).Move(0, 0, 32, 32);
        picButtons(i).Move(0, 0, 24, 24);
    }
    chkAutoSnap->SetVisible(false);
    for (int i = 0; i <= 8; ++i) cmdPage(i).SetVisible(false);
}
