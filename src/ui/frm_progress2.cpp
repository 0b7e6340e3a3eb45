/*
 * Lays out a label, a progress bar and a Cancel button and loads their texts; a click on Cancel is
 * passed to the callback StopRequested holds at that moment, and the window itself neither stops
 * the work nor hides.
 */
#include "ui/frm_progress2.h"

#include "app/loaded_texts.h"
#include "ui/frm_progress.h"
#include "ui/edition_icon.h"
#include "platform/errors.h"

void frmProgress2::CreateControls() {
    SetProgressWindowStyle(*this);
    SetClientSizeTwips(3015, 1455);

    Create(lblProgress, QStringLiteral("lblProgress"));
    lblProgress->Move(120, 120, 2775, 255);
    lblProgress->SetAlignment(platform::vbRightJustify);

    Create(PB1, QStringLiteral("PB1"));
    PB1->Move(120, 440, 2775, 255);

    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->Move(1897, 840, 1000, 375);
    cmdCancel->SetDefault(true);
    cmdCancel->Click = [this] {
        platform::Guard g(QStringLiteral("frmProgress2:cmdCancel_Click"));
        g.Step([&] {
            // Tested at the click, not when the button is made, so the callback can be set or
            // cleared between builds; with none set the click does nothing.
            if (StopRequested) StopRequested();
        });
    };
}

void frmProgress2::Form_Load() {
    platform::Guard g(QStringLiteral("frmProgress2:Form_Load"));
    g.Step([&] { modGlobal::ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(modGlobal::sProgress2_Me_Caption); });
    g.Step([&] { lblProgress->SetCaption(modGlobal::sProgress2_lblProgress_Caption); });
    g.Step([&] { cmdCancel->SetCaption(modGlobal::sProgress2_cmdCancel_Caption); });
}
