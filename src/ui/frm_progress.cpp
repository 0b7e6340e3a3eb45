/*
 * Lays out a label over a progress bar in a small fixed window and, on load, gives it the
 * edition's icon and its caption; the label's text and the bar's range are left to the caller.
 */
#include "ui/frm_progress.h"

#include "app/edition.h"
#include "ui/edition_icon.h"
#include "app/loaded_texts.h"
#include "platform/errors.h"

void SetProgressWindowStyle(platform::Form& window) {
    window.SetBorderStyle(platform::vbFixedSingle);
    window.SetMinButton(false);
    window.SetMaxButton(false);
    window.SetShowInTaskbar(false);
    window.SetStartUpPosition(platform::vbStartUpScreen);
}

void frmProgress::CreateControls() {
    SetProgressWindowStyle(*this);
    SetAutoRedraw(true);
    // The width leaves equal side margins: 120 + 2775 + 120 = 3015, with 2775 the width of both
    // controls below.
    SetClientSizeTwips(3015, 870);

    Create(lblProgress, QStringLiteral("lblProgress"));
    lblProgress->Move(120, 120, 2775, 255);
    lblProgress->SetAlignment(platform::vbRightJustify);

    Create(PB1, QStringLiteral("PB1"));
    PB1->Move(120, 480, 2775, 255);
}

void frmProgress::Form_Load() {
    platform::Guard g(QStringLiteral("frmProgress:Form_Load"));
    g.Step([&] { modGlobal::ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(modGlobal::sProgress_Me_Caption); });
}
