// The main window's commands that insert a new object: each hands the window's page and cover sides
// (and the clip-art tree's folder) to the insertion, which works on any pair of sides. The names are
// those the window's menus and drops have always called.
#include "editor/frm_vendaro.h"

#include "editor/pages/object_insertion.h"

namespace modVendaroExtra {

void cmdPicture(const QString& sFile, float& fLeft, float& fTop, float& fWidth, float& fHeight) {
    frmVendaro& w = frmVendaro::Instance();
    objectinsertion::InsertPicture(w.pageSide, w.coverSide, sFile, fLeft, fTop, fWidth, fHeight);
}

void cmdClipart(const QString& sFile, float x, float y) {
    frmVendaro& w = frmVendaro::Instance();
    objectinsertion::InsertClipart(w.pageSide, w.coverSide, w.ClipartFolder(), sFile, x, y);
}

void cmdGif(const QString& sFile, float x, float y) {
    frmVendaro& w = frmVendaro::Instance();
    objectinsertion::InsertGif(w.pageSide, w.coverSide, sFile, x, y);
}

} // namespace modVendaroExtra
