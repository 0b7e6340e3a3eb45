// The pop-up commands that make layouts of the user's own: the page shown saved as a new layout of
// the user's file, and the grid generator, which lays out the page or cover part shown as a grid.
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/file_commands.h"
#include "document/save_album.h"
#include "editor/frm_create_style.h"
#include "editor/frm_vendaro.h"
#include "editor/layout_moves.h"
#include "layouts/user_layouts.h"
#include "platform/errors.h"

using namespace modGlobal;

void frmVendaro::WireUserLayouts() {
    WireMenu(QStringLiteral("mnuSaveStyle"), [this] { mnuSaveStyle_Click(); });
    WireMenu(QStringLiteral("mnuSveStyle"), [this] { mnuSveStyle_Click(); });
    WireMenu(QStringLiteral("mnuCreateStyle"), [this] { mnuCreateStyle_Click(); });
    WireMenu(QStringLiteral("mnuCrtStyle"), [this] { mnuCrtStyle_Click(); });
}

void frmVendaro::SaveStyle() {
    platform::Guard g(QStringLiteral("frmVendaro:SaveStyle"));
    // The layout is taken from the album as the user last saw it on disk too.
    if (!bSaved) g.Step([] { SaveAlbum(AlbumPath()); });
    pugi::xml_node page;
    if (!g.Step([&] { page = platform::Require(ChildAt(domAlbum.documentElement(), iCurPage - 1)); })) return;
    const int pageNumber = iCurPage;
    g.Step([&] {
        layoutmoves::EditUserStyles({}, [&](pugi::xml_node root, const std::vector<pugi::xml_node>&) {
            return bool(userlayouts::TakePageFirst(root, page, pageNumber, currentAlbumSpec));
        });
    });
}

void frmVendaro::mnuSaveStyle_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuSaveStyle_Click"));
    g.Step([&] { SaveStyle(); });
}

void frmVendaro::mnuSveStyle_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuSveStyle_Click"));
    g.Step([&] { SaveStyle(); });
}

void frmVendaro::mnuCreateStyle_Click() {
    platform::Ignore([&] { frmCreateStyle::Instance().Show(platform::vbModal, this); });
}

void frmVendaro::mnuCrtStyle_Click() {
    platform::Ignore([&] {
        if (ShownView() == View::Overview) EditPage();
    });
    platform::Ignore([&] { frmCreateStyle::Instance().Show(platform::vbModal, this); });
}
