// The main window's commands that insert a new object: each hands the window's page and cover sides
// (and the clip-art tree's folder) to the insertion, which works on any pair of sides. The names are
// those the window's menus and drops have always called.
#include "editor/frm_vendaro.h"

#include "editor/pages/object_insertion.h"
#include "platform/errors.h"

namespace {

// A held object goes into the document before the insertion takes its target and slot; a failing
// commit is reported under the command's name and the insertion goes on.
void CommitPickUp(frmVendaro& w, const char* location) {
    platform::Step(QString::fromLatin1(location), [&] { w.CommitPickUp(); });
}

} // namespace

namespace modVendaroExtra {

void cmdPicture(const QString& sFile, float& fLeft, float& fTop, float& fWidth, float& fHeight) {
    frmVendaro& w = frmVendaro::Instance();
    CommitPickUp(w, "modVendaroExtra:cmdPicture");
    objectinsertion::InsertPicture(w.pageSide, w.coverSide, sFile, fLeft, fTop, fWidth, fHeight);
}

void cmdClipart(const QString& sFile, float x, float y) {
    frmVendaro& w = frmVendaro::Instance();
    const QString folder = w.ClipartFolder();
    CommitPickUp(w, "modVendaroExtra:cmdClipart");
    objectinsertion::InsertClipart(w.pageSide, w.coverSide, folder, sFile, x, y);
}

void cmdGif(const QString& sFile, float x, float y) {
    frmVendaro& w = frmVendaro::Instance();
    CommitPickUp(w, "modVendaroExtra:cmdGif");
    objectinsertion::InsertGif(w.pageSide, w.coverSide, sFile, x, y);
}

} // namespace modVendaroExtra
