/*
 * Applies a cover change worked out by the rules to the open album and builds the controls both
 * dialogs share. ConfirmAndApply is the way in for OK: it asks through ConfirmReplacement when a
 * cover holding work would be lost, and only then calls Apply. Apply works on the shared album
 * state, sCover, bCoverDoc and sStyleType, and sets the new code before the product values are
 * derived. The steps go through the guard one by one.
 */
#include "dialogs/cover_change.h"

#include "app/edition.h"
#include "ui/frm_progress.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_cover.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/busy.h"
#include "document/document_changes.h"
#include "document/element_edits.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

namespace coverbinding {

using namespace modGlobal;

bool HoldsWork(const platform::XmlDocument& cover) {
    const pugi::xml_node root = cover.documentElement();
    // A document without a root element holds nothing that could be lost.
    if (!root) return false;
    for (const pugi::xml_node part : root.children()) {
        for (const pugi::xml_node e : part.children()) {
            if (e.type() != pugi::node_element) continue;
            const std::string_view kind = e.name();
            // A picture frame counts only with a file name; a FILE of blanks is treated like an
            // empty frame.
            if (kind == xmlel::PICTURE && !QString::fromUtf8(e.attribute("FILE").value()).trimmed().isEmpty()) return true;
            if (kind == xmlel::CLIPART || kind == xmlel::TEXT || kind == xmlel::MOVABLE_TEXT) return true;
        }
    }
    return false;
}

bool ConfirmReplacement(const Change& change) {
    // Without new parts no cover document is replaced, so the question is skipped whatever the
    // cover holds.
    if (change.newCoverParts == 0 || !HoldsWork(domCover)) return true;
    // The second button, No, is the default, so pressing Enter keeps the cover.
    return platform::MsgBox(GetFromINI(QStringLiteral("frmCover"), QStringLiteral("ReplaceCover")),
                            platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2, sBrandName) == platform::vbYes;
}

void Apply(platform::Guard& g, const Change& change, bool styles) {
    // Both documents, so that an undo gives back the cover this change hides or replaces.
    const elementedits::ActionStep step(g, true);
    // Must be read before the product values are derived, since the comparison below needs the
    // layout type from before the change.
    const QString styleTypeBefore = sStyleType;
    if (change.albumDerived) {
        g.Step([&] {
            sCover = change.coverAfter;
            bCoverDoc = change.coverDocAfter;
        });
        g.Step([] { SetAlbumSpecs(); });
        // After the product values: the new cover's frames take the part sizes of the new code.
        if (change.newCoverParts > 0) elementedits::ReplaceCover(g, [] { CreateCML(); });
    }
    // Runs for an unchanged cover too, and writes the code now held in sCover rather than the one
    // in the change.
    elementedits::WriteAlbumAttributes(g, {{"COVER", sCover}});
    // The views follow: the view tabs always, the layout strip where the layout type may have
    // changed, the window busy meanwhile.
    const bool layouts = styles || sStyleType != styleTypeBefore;
    if (layouts) g.Step([] { Busy(); });
    AnnounceCoverTypeChanged(g, layouts);
    // A step of its own, so the busy state also ends when announcing the change has failed.
    if (layouts) g.Step([] { NotBusy(); });
}

void CreateChoiceControls(platform::Form& form, const ChoiceControls& c, const QString& groupName,
                          const QString& optionsName, const std::function<void(int)>& clicked,
                          const std::function<void()>& okClicked, const std::function<void()>& cancelClicked) {
    SetProgressWindowStyle(form);
    form.SetAutoRedraw(true);
    form.SetClientSizeTwips(3975, 2175);
    form.Create(c.group, groupName);
    c.group->Move(120, 120, 3735, 1455);
    form.Create(c.box, QStringLiteral("Picture1"), c.group);
    c.box->Move(120, 360, 3450, 975);
    c.box->SetBorderStyle(0);
    c.box->SetAutoRedraw(true);
    form.Create(c.options, optionsName, c.box);
    // Starts at 1 because element 0 is already there after Create.
    for (int i = 1; i < kChoices; ++i) form.CreateElement(c.options, i);
    for (int i = 0; i < kChoices; ++i) {
        // Rows lie 360 twips apart: the third starts at 720 and ends at 975, exactly the height of
        // the box. A fourth choice would need a taller box and frame.
        c.options(i).Move(0, 360 * i, 3450, 255);
        // The callback and the index are captured by value, since the handler runs after this
        // function has returned.
        c.options(i).Click = [clicked, i] { clicked(i); };
    }
    c.options(0).SetValue(true);
    form.Create(c.ok, QStringLiteral("cmdOK"));
    c.ok->Move(120, 1680, 1815, 375);
    c.ok->SetDefault(true);
    c.ok->Click = okClicked;
    form.Create(c.cancel, QStringLiteral("cmdCancel"));
    c.cancel->SetCancel(true);
    c.cancel->Move(2040, 1680, 1815, 375);
    c.cancel->Click = cancelClicked;
}

std::optional<int> ChosenOption(platform::Guard& g, platform::ControlArray<platform::OptionButton>& options) {
    for (int i = 0; i < kChoices; ++i)
        if (g.Value(false, [&] { return options(i).Value(); })) return i;
    return std::nullopt;
}

void ClearOtherOptions(platform::Guard& g, platform::ControlArray<platform::OptionButton>& options, int index) {
    for (int i = 0; i < kChoices; ++i)
        if (i != index && options(i).Value()) g.Step([&] { options(i).SetValue(false); });
}

bool ConfirmAndApply(platform::Guard& g, const std::optional<Change>& chosen, bool styles) {
    // Without a choice the change describes the present state: no derivation and no new parts, so
    // no question is asked.
    Change change;
    change.coverBefore = change.coverAfter = sCover;
    change.coverDocAfter = bCoverDoc;
    if (chosen) change = *chosen;
    // Asked before anything is touched, so a refusal leaves the album as it was.
    if (!g.Value(true, [&] { return ConfirmReplacement(change); })) return false;
    Apply(g, change, styles);
    return true;
}

} // namespace coverbinding
