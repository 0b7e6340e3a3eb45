// The layout strip's buttons and scroll bar: pressing picks a layout (and starts its drag, or opens
// the layout pop-up), dragging over a button shows whether a drop is taken, and a layout dropped on
// another one takes its place in the user's file.
#include "ui/frm_about.h"
#include "app/loaded_texts.h"
#include "app/edition.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "editor/frm_style_standard.h"
#include "editor/frm_vendaro.h"
#include "editor/layout_moves.h"
#include "editor/layout_strip.h"
#include "editor/standard_layouts.h"
#include "layouts/layout_library.h"
#include "layouts/user_layouts.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/ui/menu.h"

using namespace modGlobal;

namespace {

// Turns a null pointer into a raised errObjectNotSet, so that a menu item that isn't found fails
// its own Guard step instead of being dereferenced.
template <class T> T& Need(T* p) {
    if (!p) platform::Raise(platform::errObjectNotSet);
    return *p;
}

// The drag icons live in an image list on the frmAbout form; k is the picture's number in that
// list.
QPixmap DragIcon(int k) { return frmAbout::Get().imlDragIcons->ListImages()(k).Picture(); }

// None gives an empty string; optStyle_MouseDown hides the item in that case and doesn't ask for a
// caption.
QString CaptionText(layoutstrip::Caption c) {
    switch (c) {
    case layoutstrip::Caption::R: return sVendaro_mnuSetStandardRStyle_Caption;
    case layoutstrip::Caption::V: return sVendaro_mnuSetStandardVStyle_Caption;
    case layoutstrip::Caption::Out: return sVendaro_mnuSetStandardOutStyle_Caption;
    case layoutstrip::Caption::In: return sVendaro_mnuSetStandardInStyle_Caption;
    case layoutstrip::Caption::None: break;
    }
    return {};
}

} // namespace

void frmVendaro::WireLayoutStrip() {
    vsbStyle->Change = [this] { vsbStyle_Change(); };
    vsbStyle->Scroll = [this] { vsbStyle_Scroll(); };
    WireMenu(QStringLiteral("mnuDeleteStyle"), [this] { mnuDeleteStyle_Click(); });
    WireMenu(QStringLiteral("mnuMirStyleHor"), [this] { mnuMirStyleHor_Click(); });
    WireMenu(QStringLiteral("mnuMirStyleVer"), [this] { mnuMirStyleVer_Click(); });
    WireMenu(QStringLiteral("mnuSetStandardStyle"), [this] { mnuSetStandardStyle_Click(); });
    WireMenu(QStringLiteral("mnuSetStandardRStyle"), [this] { mnuSetStandardRStyle_Click(); });
    WireMenu(QStringLiteral("mnuSetStandardLeftStyle"), [this] { mnuSetStandardLeftStyle_Click(); });
    WireMenu(QStringLiteral("mnuSetStandardRightStyle"), [this] { mnuSetStandardRightStyle_Click(); });
    WireMenu(QStringLiteral("mnuSetStandardVStyle"), [this] { mnuSetStandardVStyle_Click(); });
}

// Each handler captures its index by value, so one set of optStyle handlers serves the whole array
// and still learns which button the event came from.
void frmVendaro::WireLayoutButton(platform::OptionButton& button, int index) {
    button.MouseDown = [this, index](int b, int s, double x, double y) { optStyle_MouseDown(int16_t(index), b, s, x, y); };
    button.DragOver = [this, index](platform::Control& src, double x, double y, int state) {
        optStyle_DragOver(int16_t(index), src, x, y, state);
    };
    button.DragDrop = [this, index](platform::Control& src, double x, double y) {
        optStyle_DragDrop(int16_t(index), src, x, y);
    };
}

// Selects the layout for whichever mouse button was pressed, since the pop-up's commands later
// read iSelStyle to learn which layout they act on. A left press then starts a drag, a right press
// shows the pop-up, and another button stops after the selection.
void frmVendaro::optStyle_MouseDown(int16_t Index, int Button, int Shift, double X, double Y) {
    (void)Shift, (void)X, (void)Y;
    platform::Guard g(QStringLiteral("frmVendaro:optStyle_MouseDown"));
    g.Step([&] { optStyle(Index).SetValue(true); });
    iSelStyle = Index;
    if (Button == platform::vbLeftButton) {
        g.Step([&] { optStyle(Index).Drag(platform::vbBeginDrag); });
        return;
    }
    if (Button != platform::vbRightButton) return;
    // The items are set afresh at each right click because they depend on the product and the
    // theme in use. Each item has its own step, so that a failure at one still lets the others be
    // set and the pop-up open.
    const layoutstrip::ApplyItems items = layoutstrip::ApplyItemsFor(sPageType, sVersoFolder);
    g.Step([&] { Need(Menu(QStringLiteral("mnuSetStandardStyle"))).SetVisible(items.standard); });
    g.Step([&] {
        // The caption is written only for an item that shows; a hidden one keeps its old text.
        // With rectoCaption Out the item shows and takes the text of
        // sVendaro_mnuSetStandardOutStyle_Caption.
        Need(Menu(QStringLiteral("mnuSetStandardRStyle"))).SetVisible(items.rectoCaption != layoutstrip::Caption::None);
        if (items.rectoCaption != layoutstrip::Caption::None)
            Need(Menu(QStringLiteral("mnuSetStandardRStyle"))).SetCaption(CaptionText(items.rectoCaption));
    });
    g.Step([&] { Need(Menu(QStringLiteral("mnuSetStandardLeftStyle"))).SetVisible(items.leftRight); });
    g.Step([&] { Need(Menu(QStringLiteral("mnuSetStandardRightStyle"))).SetVisible(items.leftRight); });
    g.Step([&] {
        Need(Menu(QStringLiteral("mnuSetStandardVStyle"))).SetVisible(items.versoCaption != layoutstrip::Caption::None);
        if (items.versoCaption != layoutstrip::Caption::None)
            Need(Menu(QStringLiteral("mnuSetStandardVStyle"))).SetCaption(CaptionText(items.versoCaption));
    });
    // A theme's layouts are not the user's to change.
    g.Step([&] { Need(Menu(QStringLiteral("mnuDeleteStyle"))).SetVisible(!bTheme); });
    g.Step([&] { Need(Menu(QStringLiteral("mnuPopupStyleSep1"))).SetVisible(!bTheme); });
    g.Step([&] { Need(Menu(QStringLiteral("mnuMirStyleHor"))).SetVisible(!bTheme); });
    g.Step([&] { Need(Menu(QStringLiteral("mnuMirStyleVer"))).SetVisible(!bTheme); });
    g.Step([&] { platform::ShowPopupMenu(Need(Menu(QStringLiteral("mnuPopupStyle")))); });
}

// Only changes the drag icon; whether a drop is really taken is decided again in
// optStyle_DragDrop. A ThumbnailView as source keeps the icon it has, and so does a source that
// matches none of the branches.
void frmVendaro::optStyle_DragOver(int16_t Index, platform::Control& Source, double X, double Y, int State) {
    (void)X, (void)Y;
    platform::Guard g(QStringLiteral("frmVendaro:optStyle_DragOver"));
    if (g.Cond([&] { return dynamic_cast<platform::ThumbnailView*>(&Source) != nullptr; })) return;
    const bool button = dynamic_cast<platform::OptionButton*>(&Source) != nullptr;
    bool page = false, layout = false;
    // Elements of a control array share one name, so comparing with element 0 tells page buttons
    // from layout buttons. If a comparison fails, its flag stays false and the icon is left alone.
    g.Step([&] { page = button && Source.Name() == optPage(0).Name(); });
    g.Step([&] { layout = button && Source.Name() == optStyle(0).Name(); });
    if (page) {
        g.Step([&] { Source.SetDragIcon(DragIcon(2)); });
    } else if (layout && State == platform::vbLeave) {
        // Leaving a layout button puts icon 2 back, so that the icon set on entering doesn't stay
        // while the pointer is between buttons.
        g.Step([&] { Source.SetDragIcon(DragIcon(2)); });
    } else if (!bTheme && State == platform::vbEnter && layout && Source.Index() != Index) {
        // Layout 3 entering button 5 gets icon 1, and entering its own button 3 gets icon 3. Under
        // a theme, entering button 5 changes nothing, so icon 2 from the last leave remains.
        g.Step([&] { Source.SetDragIcon(DragIcon(1)); });
    } else if (State == platform::vbEnter && layout && Source.Index() == Index) {
        g.Step([&] { Source.SetDragIcon(DragIcon(3)); });
    }
}

// Takes a drop only from a different layout button, while the overview is shown and no theme is in
// use.
void frmVendaro::optStyle_DragDrop(int16_t Index, platform::Control& Source, double X, double Y) {
    (void)X, (void)Y;
    platform::Guard g(QStringLiteral("frmVendaro:optStyle_DragDrop"));
    // A check that fails takes the way out: no drop is better than a wrong one.
    if (g.Cond([&] {
            return dynamic_cast<platform::OptionButton*>(&Source) == nullptr || ShownView() != View::Overview ||
                   bTheme;
        }))
        return;
    // The name is compared because page buttons are OptionButtons too and pass the first check; a
    // layout dropped on itself ends here.
    if (g.Cond([&] { return Source.Name() != optStyle(0).Name() || Source.Index() == Index; })) return;
    // Copied to a plain number, so that nothing passed on refers to the source control. Layout 3
    // dropped on 5 calls StyleDragDrop(3, 5).
    const int16_t from = int16_t(Source.Index());
    // The strip is built again after this event, so that its source and target outlive the drop.
    g.Step([&] { modVendaroExtra::StyleDragDrop(from, Index); });
}

void frmVendaro::vsbStyle_Change() { ScrollStyles(layoutStrip); }

// Goes through the Change handler, so that both scroll bar events move the sheet in the same way.
void frmVendaro::vsbStyle_Scroll() {
    platform::Step(QStringLiteral("frmVendaro:vsbStyle_Scroll"), [&] { vsbStyle_Change(); });
}

// The order matters: the buttons must be made before they can be arranged, and the tooltip loop
// must see the buttons of the new strip, not those of the old one.
void frmVendaro::RebuildStyles() {
    platform::Guard g(QStringLiteral("frmVendaro:RebuildStyles"));
    g.Step([&] { CreateStyleThumbs(*this); });
    g.Step([&] { ArrangeStyles(); });
    g.Step([&] {
        // The text is looked up once for the whole strip and depends on bTheme, so a change
        // between theme and user layouts needs a rebuild to show the right tip.
        const QString tip = GetFromINI(QStringLiteral("frmVendaro"),
                                       bTheme ? QStringLiteral("optStyle.ToolTipText2") : QStringLiteral("optStyle.ToolTipText"));
        for (int i : optStyle.Indices()) optStyle(i).SetToolTipText(tip);
    });
}

// Finds the selected button's position in the user's file first; without one it returns before the
// question is asked.
void frmVendaro::mnuDeleteStyle_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuDeleteStyle_Click"));
    const std::optional<int> position = UserStylePositionOfButton(iSelStyle);
    if (!position) return;
    // A question that fails counts as a No, because a failed check takes the return; the entry is
    // deleted only on a clear Yes.
    if (g.Cond([&] {
            return platform::MsgBox(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("DelStyle")), platform::vbYesNo,
                                    sBrandName) != platform::vbYes;
        }))
        return;
    g.Step([&] {
        layoutmoves::EditUserStyles({*position}, [](pugi::xml_node root, const std::vector<pugi::xml_node>& entries) {
            // One position was passed in, so entries[0] is its node. The answer is true only when
            // that node exists and was removed.
            return entries[0] && root.remove_child(entries[0]);
        });
    });
}

namespace {

// The common body of both mirror commands; they differ in the direction and in the location under
// which the Guard reports. Like the deletion, it does nothing for a button without a position in
// the user's file.
void MirrorSelected(frmVendaro& w, userlayouts::Mirror mirror, const QString& location) {
    platform::Guard g(location);
    const std::optional<int> position = UserStylePositionOfButton(w.iSelStyle);
    if (!position) return;
    g.Step([&] {
        layoutmoves::EditUserStyles({*position}, [&](pugi::xml_node, const std::vector<pugi::xml_node>& entries) {
            // An empty node means there is no entry at that position; false is returned so that
            // MirrorLayout never gets it.
            if (!entries[0]) return false;
            userlayouts::MirrorLayout(entries[0], mirror, currentAlbumSpec);
            return true;
        });
    });
}

} // namespace

void frmVendaro::mnuMirStyleHor_Click() {
    MirrorSelected(*this, userlayouts::Mirror::LeftToRight, QStringLiteral("frmVendaro:mnuMirStyleHor_Click"));
}
void frmVendaro::mnuMirStyleVer_Click() {
    MirrorSelected(*this, userlayouts::Mirror::TopToBottom, QStringLiteral("frmVendaro:mnuMirStyleVer_Click"));
}

namespace {

// The busy state is ended also when the routine fails.
void ApplyStandard(frmVendaro& w, void (*routine)(int16_t), const QString& location) {
    platform::Guard g(location);
    g.Step([&] { w.Busy(); });
    // iSelStyle still holds the layout of the last press on a button, which is the right click
    // that opened the pop-up.
    g.Step([&] { routine(w.iSelStyle); });
    g.Step([&] { w.NotBusy(); });
}

} // namespace

// This and the four commands below differ only in the routine and the location they hand to
// ApplyStandard, so what they share belongs there.
void frmVendaro::mnuSetStandardStyle_Click() {
    ApplyStandard(*this, SetStandardStyle, QStringLiteral("frmVendaro:mnuSetStandardStyle_Click"));
}
void frmVendaro::mnuSetStandardRStyle_Click() {
    ApplyStandard(*this, SetStandardRStyle, QStringLiteral("frmVendaro:mnuSetStandardRStyle_Click"));
}
void frmVendaro::mnuSetStandardLeftStyle_Click() {
    ApplyStandard(*this, SetStandardLeftStyle, QStringLiteral("frmVendaro:mnuSetStandardLeftStyle_Click"));
}
void frmVendaro::mnuSetStandardRightStyle_Click() {
    ApplyStandard(*this, SetStandardRightStyle, QStringLiteral("frmVendaro:mnuSetStandardRightStyle_Click"));
}
void frmVendaro::mnuSetStandardVStyle_Click() {
    ApplyStandard(*this, SetStandardVStyle, QStringLiteral("frmVendaro:mnuSetStandardVStyle_Click"));
}

// Shown modal with this window as its owner, so the main window takes no input until the dialog is
// closed.
void frmVendaro::ShowStyleStandard() { frmStyleStandard::Instance().Show(platform::vbModal, this); }
