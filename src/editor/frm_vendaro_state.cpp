// The main window's busy state, keyboard commands and shut-down.
#include "editor/frm_vendaro.h"

#include "ui/control_routines.h"
#include "app/error_handler.h"
#include "ui/frm_about.h"
#include "document/album_state.h"
#include "document/file_commands.h"
#include "document/undo_stack.h"
#include "editor/batch_fill.h"
#include "canvas/view_state.h"
#include "editor/interaction/help_lines.h"
#include "editor/coordinate_read_out.h"
#include "editor/interaction/typed_coordinates.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/text_box.h"
#include "platform/ui/twips.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cmath>

// --- busy state ----------------------------------------------------------------------------------

void frmVendaro::Busy() {
    if (m_busyDepth++ == 0) ApplyBusy(true);
}

void frmVendaro::NotBusy() {
    if (m_busyDepth == 0) {
        ApplyBusy(false); // unpaired: make sure the window is usable, as it is meant to be
        return;
    }
    if (--m_busyDepth == 0) ApplyBusy(false);
}

void frmVendaro::ApplyBusy(bool busy) {
    platform::Guard g(busy ? QStringLiteral("frmVendaro:Busy") : QStringLiteral("frmVendaro:NotBusy"));
    if (busy) g.Step([] { platform::SetScreenMousePointer(platform::vbHourglass); });
    for (const char* name : {"mnuFile", "mnuEdit", "mnuOptions", "mnuHelp", "mnuEditFigure"})
        g.Step([&] { Menu(QString::fromLatin1(name))->SetEnabled(!busy); });
    for (int k = 0; k <= 8; ++k) g.Step([&] { if (cmdPage.Exists(k)) cmdPage(k).SetEnabled(!busy); });
    g.Step([&] { if (chkAutoSnap) chkAutoSnap->SetEnabled(!busy); });
    g.Step([&] { SetButtonPictures(busy ? &frmAbout::imlButtons_d : &frmAbout::imlButtons_n); });
    g.Step([&] { if (FT1) FT1->SetEnabled(!busy); });
    g.Step([&] { if (FT2) FT2->SetEnabled(!busy); });
    // The whole bar: each button keeps its own state for when the bar comes back.
    g.Step([&] { if (Toolbar1) Toolbar1->SetEnabled(!busy); });
    for (platform::TabStrip* strip : {TabStrip1, TabStrip2})
        g.Step([&] {
            // Only the tab row: the panes inside the strip stay as they are.
            if (strip && strip->bar()) strip->bar()->setEnabled(!busy);
        });
    // The last step whatever failed before, so the pointer is never left as the hourglass.
    if (!busy) g.Step([] { platform::SetScreenMousePointer(platform::vbDefault); });
}

// --- keyboard commands ---------------------------------------------------------------------------

namespace frmVendaroKeys {

Command CommandFor(int keyCode, bool zoomed, bool held, bool textFocus) {
    switch (keyCode) {
    case platform::vbKeyPageUp: return zoomed ? Command::ScrollPageUp : Command::PreviousPage;
    case platform::vbKeyPageDown: return zoomed ? Command::ScrollPageDown : Command::NextPage;
    case platform::vbKeyEnd: return zoomed ? Command::ScrollBottom : Command::LastPage;
    case platform::vbKeyHome: return zoomed ? Command::ScrollTop : Command::FirstPage;
    default: break;
    }
    const bool nudge = held && !textFocus;
    switch (keyCode) {
    case platform::vbKeyLeft: return nudge ? Command::NudgeLeft : Command::None;
    case platform::vbKeyUp: return nudge ? Command::NudgeUp : Command::None;
    case platform::vbKeyRight: return nudge ? Command::NudgeRight : Command::None;
    case platform::vbKeyDown: return nudge ? Command::NudgeDown : Command::None;
    default: return Command::None;
    }
}

} // namespace frmVendaroKeys

// The zoomed view's vertical bar by `by` pixels, within its range; its change handler moves the canvas.
void frmVendaro::ScrollZoomed(int by) {
    if (!VScroll1->Visible()) return;
    VScroll1->SetValue(std::clamp(VScroll1->Value() + by, 0, std::max(0, VScroll1->Max())));
}

// The window's own focus: the keys reach the window only while it is the active one.
bool frmVendaro::FocusInPlainTextBox() const {
    const QWidget* focus = widget() ? widget()->focusWidget() : nullptr;
    return dynamic_cast<const platform::TextBox*>(platform::ControlOfWidget(focus)) != nullptr;
}

// The accepted rectangle follows, so that a refused resize afterwards springs back to the nudged place.
void frmVendaro::MoveSelectionFrame(int dxTwips, int dyTwips) {
    picDyn->SetLeft(picDyn->Left() + dxTwips);
    picDyn->SetTop(picDyn->Top() + dyTwips);
    lDynLeft = platform::CLng(picDyn->Left());
    lDynTop = platform::CLng(picDyn->Top());
}

void frmVendaro::Form_KeyDown(int& KeyCode, int) {
    using frmVendaroKeys::Command;
    platform::Guard g(QStringLiteral("frmVendaro:Form_KeyDown"));
    const bool zoomed = modGlobal::fZoom != 1.0f || modGlobal::fZoomCvr != 1.0f;
    // The tag first, then the focus; the focus is only asked for while something is held.
    const bool held = picDyn && !picDyn->Tag().isEmpty();
    const bool textFocus = held && FocusInPlainTextBox();
    const int px = int(std::lround(platform::TwipsPerPixelX())), py = int(std::lround(platform::TwipsPerPixelY()));
    int dx = 0, dy = 0;
    switch (frmVendaroKeys::CommandFor(KeyCode, zoomed, held, textFocus)) {
    case Command::None: return;
    case Command::PreviousPage: g.Step([&] { PreviousPage(); }); return;
    case Command::NextPage: g.Step([&] { NextPage(); }); return;
    case Command::LastPage: g.Step([&] { LastPage(); }); return;
    case Command::FirstPage: g.Step([&] { FirstPage(); }); return;
    case Command::ScrollPageUp: g.Step([&] { ScrollZoomed(-VScroll1->LargeChange()); }); return;
    case Command::ScrollPageDown: g.Step([&] { ScrollZoomed(VScroll1->LargeChange()); }); return;
    case Command::ScrollTop: g.Step([&] { ScrollZoomed(-VScroll1->Max()); }); return;
    case Command::ScrollBottom: g.Step([&] { ScrollZoomed(VScroll1->Max()); }); return;
    case Command::NudgeLeft: dx = -px; break;
    case Command::NudgeUp: dy = -py; break;
    case Command::NudgeRight: dx = px; break;
    case Command::NudgeDown: dy = py; break;
    }
    g.Step([&] { MoveSelectionFrame(dx, dy); });
    g.Step([] { modVendaroExtra::GetWidthHeight(); });
    g.Step([&] { modVendaroExtra::HelpLinesMove(*picDyn); });
    // The key code stays as it is: the focused control gets the key too.
}

// --- shut-down -----------------------------------------------------------------------------------

void frmVendaro::Form_QueryUnload(int& Cancel, int) {
    // Cancel, or Yes with a failed save, keeps the window and the album open: a failed save never
    // discards the changes.
    // A batch fill lets events through between its pictures: the window stays until it has stopped.
    if (bBatchRunning) {
        modGlobal::bCancelBatch = true;
        Cancel = 1;
        return;
    }
    bool go = true;
    platform::Guard g(QStringLiteral("frmVendaro:Form_QueryUnload"));
    g.Step([&] { go = modGlobal::AskToSave(); });
    if (!go) Cancel = 1;
}

void frmVendaro::ReleaseAll() {
    platform::Guard g(QStringLiteral("frmVendaro:Form_Unload"));
    g.Step([] { modGlobal::ResetStack(); });
    g.Step([] { modGlobal::domStyles.Clear(); });
    g.Step([] { modGlobal::domCover.Clear(); });
    g.Step([] { modGlobal::domAlbum.Clear(); });
    g.Step([] { modGlobal::domErrors.Clear(); });
    g.Step([&] { UnloadPages(); });
    g.Step([&] { UnloadStyles(); });
    g.Step([&] { oToolTip.reset(); });
    g.Step([&] { CloseThumbnailCache(); });
    // The cut objects and the guide lines are released here when the window has them.
    // Every other window, the splash window with the shared work surfaces first. Only loaded
    // windows are listed, so windows never opened pass silently.
    std::vector<platform::Form*> others;
    platform::Form* about = nullptr;
    for (platform::Form* f : platform::Form::LoadedForms()) {
        if (f == this) continue;
        if (f->Name() == QStringLiteral("frmAbout")) about = f;
        else others.push_back(f);
    }
    if (about) others.insert(others.begin(), about);
    for (platform::Form* f : others) platform::Ignore([&] { modGlobal::UnloadObject(*f); });
}
