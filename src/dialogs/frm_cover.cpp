/*
 * Runs the cover type dialog as a thin shell around the coverbinding rules. Loading asks
 * CoverDialogFor which caption, visibility and preselection suit the album's current globals; OK
 * hands the same globals and the chosen option to CoverOk, and ConfirmAndApply carries out the
 * resulting change. No handler here writes the album's values itself, so Cancel only has to
 * unload.
 */
#include "dialogs/frm_cover.h"

#include "app/loaded_texts.h"
#include "ui/edition_icon.h"
#include "app/ui_texts.h"
#include "dialogs/cover_change.h"
#include "document/album_spec.h"
#include "platform/errors.h"

using namespace modGlobal;
using coverbinding::CoverChoice;

void frmCover::CreateControls() {
    // Form_Load dereferences these pointers, which start out null, so the controls must exist
    // before it runs.
    coverbinding::CreateChoiceControls(*this, {frmChangeCover, Picture1, optChangeCover, cmdOK, cmdCancel},
                                       QStringLiteral("frmChangeCover"), QStringLiteral("optChangeCover"),
                                       [this](int i) { optChangeCover_Click(i); }, [this] { cmdOK_Click(); },
                                       [this] { cmdCancel_Click(); });
}

void frmCover::Form_Load() {
    platform::Guard g(QStringLiteral("frmCover:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(sCover_Me_Caption); });
    g.Step([&] { frmChangeCover->SetCaption(sCover_frmChangeCover_Caption); });
    const coverbinding::CoverDialog d = coverbinding::CoverDialogFor(sPageType, sFormat, sCover, bCoverDoc);
    g.Step([&] {
        // The first option's own text is a start-up text; the screw-post variants are read now.
        const QString key = d.plainCaptionKey;
        optChangeCover(0).SetCaption(key == u"optChangeCover(0).Caption" ? sCover_optChangeCover0_Caption
                                                                         : GetFromINI(QStringLiteral("frmCover"), key));
    });
    g.Step([&] { optChangeCover(1).SetCaption(sCover_optChangeCover1_Caption); });
    g.Step([&] { optChangeCover(2).SetCaption(sCover_optChangeCover2_Caption); });
    g.Step([&] { cmdOK->SetCaption(sCover_cmdOK_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sCover_cmdCancel_Caption); });
    g.Step([&] { optChangeCover(2).SetVisible(d.coverPShown); });
    // An option's index is its CoverChoice value, cast here one way and in cmdOK_Click the other,
    // so the buttons and the enumeration must keep the same order.
    g.Step([&] { optChangeCover(int(d.preselected)).SetValue(true); });
}

void frmCover::optChangeCover_Click(int index) {
    platform::Guard g(QStringLiteral("frmCover:optChangeCover_Click"));
    coverbinding::ClearOtherOptions(g, optChangeCover, index);
}

void frmCover::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmCover:cmdOK_Click"));
    // Stays empty when no option is chosen: CoverOk is not asked then, and the answer of
    // ConfirmAndApply to the empty value decides whether the dialog closes.
    std::optional<coverbinding::Change> change;
    if (const std::optional<int> i = coverbinding::ChosenOption(g, optChangeCover))
        change = coverbinding::CoverOk(sPageType, sFormat, sCover, bCoverDoc, CoverChoice(*i));
    // Declined: the dialog stays open, nothing changed, for another choice or Cancel.
    if (!coverbinding::ConfirmAndApply(g, change, false)) return;
    g.Step([&] { Unload(); });
}

void frmCover::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmCover:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}
