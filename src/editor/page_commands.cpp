// The page strip's copy commands, clearing a page or cover part, the page count item of the page
// pop-up, and the windows of the album-wide page, cover type and binding commands.
#include "app/edition.h"
#include "dialogs/frm_binding.h"
#include "dialogs/frm_copy_pages.h"
#include "dialogs/frm_cover.h"
#include "dialogs/frm_pages.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/document_changes.h"
#include "document/element_edits.h"
#include "document/pages.h"
#include "canvas/canvas_layering.h"
#include "canvas/picture_lists.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "document/page_copy.h"
#include "editor/page_moves.h"
#include "editor/pages/page_management.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "preview/frm_print_preview.h"

using namespace modGlobal;

namespace {

QString VendaroText(const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QLatin1String(key)); }

} // namespace

void frmVendaro::WirePageCommands() {
    WireMenu(QStringLiteral("mnuCopyPage1"), [this] { mnuCopyPage1_Click(); });
    WireMenu(QStringLiteral("mnuCopyPageX"), [this] { mnuCopyPageX_Click(); });
    WireMenu(QStringLiteral("mnuCopyPage10"), [this] { mnuCopyPage10_Click(); });
    WireMenu(QStringLiteral("mnuCopyPageAll"), [this] { mnuCopyPageAll_Click(); });
    WireMenu(QStringLiteral("mnuDelPage"), [this] { mnuDelPage_Click(); });
    WireMenu(QStringLiteral("mnuDeletePage"), [this] { mnuDeletePage_Click(); });
    WireMenu(QStringLiteral("mnuChangePages2"), [this] { mnuChangePages2_Click(); });
}

void frmVendaro::CopyCurrentPage(const QString& location, int command, int count) {
    modGlobal::CopyPage(location, iCurPage, pagecopy::Command(command), count);
}

void frmVendaro::mnuCopyPage1_Click() {
    CopyCurrentPage(QStringLiteral("frmVendaro:mnuCopyPage1_Click"), int(pagecopy::Command::Next), 0);
}

void frmVendaro::mnuCopyPageX_Click() {
    // Nothing to ask for on the last page of its kind.
    if (iCurPage + pagecopy::CopyStep(pagecopy::Product::Open()) > iPages) return;
    const QString answer = platform::InputBox(VendaroText("CopyPagesCount"), sBrandName, QStringLiteral("5"));
    const int count = pagecopy::ParseCount(answer);
    if (count < 0) return;
    CopyCurrentPage(QStringLiteral("frmVendaro:mnuCopyPageX_Click"), int(pagecopy::Command::Several), count);
}

void frmVendaro::mnuCopyPage10_Click() {
    CopyCurrentPage(QStringLiteral("frmVendaro:mnuCopyPage10_Click"), int(pagecopy::Command::Ten), 10);
}

void frmVendaro::mnuCopyPageAll_Click() { modGlobal::CopyPageToAll(iCurPage); }

bool frmVendaro::DeletePage() {
    const bool cover = ShownView() == View::CoverPart && iCurCover > 0;
    return DeletePage(cover, cover ? iCurCover : iCurPage);
}

// The document is cleared first; the page or part is then built again from it, in the view that
// shows it, so that no frame of the cleared element is left on screen.
bool frmVendaro::DeletePage(bool cover, int part) {
    platform::Guard g(QStringLiteral("frmVendaro:DeletePage"));
    if (part < 1) return false;
    const bool content = cover ? modVendaroExtra::CoverChanged(int16_t(part)) : modVendaroExtra::PageChanged(int16_t(part));
    if (content) {
        const int shown = cover ? part : (bRectoOnly ? 2 * part - 1 : part);
        // A page of a spread album is a spread; a cover part is named as it is.
        const QString part = cover ? VendaroText("Warning1") : SpreadWording(QStringLiteral("frmVendaro"), QStringLiteral("Warning1"));
        const QString message = part + u' ' + QString::number(shown) + u' ' + VendaroText("Warning2") +
                                platform::vbCrLf + VendaroText("Continue");
        if (platform::MsgBox(message, platform::vbYesNo, sBrandName) != platform::vbYes) return true;
    }
    pugi::xml_node element;
    g.Step([&] {
        element = cover ? (sCover == QStringLiteral("SP") ? ChildAt(domAlbum.documentElement(), iPages)
                                                          : ChildAt(domCover.documentElement(), part - 1))
                        : ChildAt(domAlbum.documentElement(), part - 1);
    });
    // Announced as the part changed: the sides build it again, the browser's marks follow.
    elementedits::ClearFrames(g, element);
    const int16_t p = int16_t(part);
    if (!cover && optPage.Exists(p)) g.Step([&] { optPage(p).SetToolTipText(sVendaro_optPage_ToolTipText1); });
    return false;
}

void frmVendaro::mnuDelPage_Click() { DeletePage(); }
void frmVendaro::mnuDeletePage_Click() { DeletePage(); }

void frmVendaro::mnuChangePages2_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuChangePages2_Click"));
    g.Step([&] { mnuChangePages_Click(); });
}

void frmVendaro::ShowPrintPreview() { frmPrintPreview::Instance().Show(platform::vbModal, this); }
void frmVendaro::ShowPages() { frmPages::Instance().Show(platform::vbModal, this); }
void frmVendaro::ShowCover() { frmCover::Instance().Show(platform::vbModal, this); }
void frmVendaro::ShowBinding() { frmBinding::Instance().Show(platform::vbModal, this); }

void frmVendaro::ShowCopyPages() {
    frmCopyPages& dialog = frmCopyPages::Instance();
    dialog.copyInAlbum = [](int16_t from, int16_t to) { modVendaroExtra::PageCopy(from, to); };
    dialog.Show(platform::vbModal, this);
}
