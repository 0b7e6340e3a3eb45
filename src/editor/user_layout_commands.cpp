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
#include "editor/layout_strip.h"
#include "layouts/layout_library.h"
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
    int position = -1; // the new layout's among the file's entries, from 0
    bool saved = false;
    g.Step([&] {
        saved = layoutmoves::EditUserStyles({}, [&](pugi::xml_node root, const std::vector<pugi::xml_node>&) {
            const pugi::xml_node style = userlayouts::TakePage(root, page, pageNumber, currentAlbumSpec);
            position = 0;
            for (pugi::xml_node e = style.previous_sibling(); e; e = e.previous_sibling()) position += e.type() == pugi::node_element;
            return bool(style);
        });
    });
    // The user sees where it went: its button pressed and scrolled into view.
    if (saved) g.Step([&] { MarkUserStyle(position); });
}

void frmVendaro::MarkUserStyle(int position) {
    for (int i : optStyle.Indices()) {
        if (i == 0 || UserStylePositionOfButton(i) != position) continue;
        optStyle(i).SetValue(true);
        iSelStyle = int16_t(i);
        ScrollStyleIntoView(layoutStrip, i);
        return;
    }
    platform::Raise(platform::errSubscript, QStringLiteral("No layout button for the saved layout"));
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
