#include "dialogs/frm_cover.h"

#include "app/loaded_texts.h"
#include "app/ui/edition_icon.h"
#include "app/ui/frm_progress.h"
#include "app/ui_texts.h"
#include "dialogs/cover_change.h"
#include "document/album_spec.h"
#include "platform/errors.h"

#include <optional>

using namespace modGlobal;
using coverbinding::CoverChoice;

namespace {

constexpr int kOptions = 3;

} // namespace

void frmCover::CreateControls() {
    SetProgressWindowStyle(*this);
    SetAutoRedraw(true);
    SetClientSizeTwips(3975, 2175);
    Create(frmChangeCover, QStringLiteral("frmChangeCover"));
    frmChangeCover->Move(120, 120, 3735, 1455);
    Create(Picture1, QStringLiteral("Picture1"), frmChangeCover);
    Picture1->Move(120, 360, 3450, 975);
    Picture1->SetBorderStyle(0);
    Picture1->SetAutoRedraw(true);
    Create(optChangeCover, QStringLiteral("optChangeCover"), Picture1);
    for (int i = 1; i < kOptions; ++i) CreateElement(optChangeCover, i);
    for (int i = 0; i < kOptions; ++i) {
        optChangeCover(i).Move(0, 360 * i, 3450, 255);
        optChangeCover(i).Click = [this, i] { optChangeCover_Click(i); };
    }
    optChangeCover(0).SetValue(true);
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 1680, 1815, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->Move(2040, 1680, 1815, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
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
    g.Step([&] { optChangeCover(int(d.preselected)).SetValue(true); });
}

void frmCover::optChangeCover_Click(int index) {
    platform::Guard g(QStringLiteral("frmCover:optChangeCover_Click"));
    for (int i = 0; i < kOptions; ++i)
        if (i != index && optChangeCover(i).Value()) g.Step([&] { optChangeCover(i).SetValue(false); });
}

void frmCover::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmCover:cmdOK_Click"));
    std::optional<CoverChoice> choice;
    for (int i = 0; i < kOptions && !choice; ++i)
        if (g.Value(false, [&] { return optChangeCover(i).Value(); })) choice = CoverChoice(i);
    coverbinding::Change change;
    change.coverBefore = change.coverAfter = sCover;
    change.coverDocAfter = bCoverDoc;
    if (choice) change = coverbinding::CoverOk(sPageType, sFormat, sCover, bCoverDoc, *choice);
    // Declined: the dialog stays open, nothing changed, for another choice or Cancel.
    if (!g.Value(true, [&] { return coverbinding::ConfirmReplacement(change); })) return;
    coverbinding::Apply(g, change, false);
    g.Step([&] { Unload(); });
}

void frmCover::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmCover:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}
