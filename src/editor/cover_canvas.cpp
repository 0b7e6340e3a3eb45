/*
 * Draws one cover part from its XML node. The canvas is wiped to white first, then the picture
 * slots, the clipart and last the texts are built on it.
 */
#include "editor/vendaro_extra.h"

#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "editor/canvas/view_state.h"
#include "editor/clipart_frames.h"
#include "editor/frm_vendaro.h"
#include "editor/picture_frames.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace {

constexpr int kPaper = 0xFFFFFF;

// White paper, until cover parts have a look of their own.
void PaintPaper(platform::PictureBox& canvas) {
    canvas.SetPicture(QImage());
    canvas.SetBackColor(kPaper);
    canvas.Cls();
}

} // namespace

namespace modVendaroExtra {

void CreateCover(pugi::xml_node cover) {
    frmVendaro& w = frmVendaro::Instance();
    const QString location = QStringLiteral("modVendaroExtra:CreateCover");
    const QString nrText = platform::Attr(cover, "NR");
    // With SP the node's NR is ignored and part 1 is taken. Otherwise an NR of "3" gives 3, and
    // one that is not numeric gives 0, which the next test turns away together with numbers that
    // have no canvas.
    const int n = sCover == QStringLiteral("SP") ? 1 : platform::IsNumeric(nrText) ? platform::CInt(nrText) : 0;
    if (n < 1 || !w.frmCvr.Exists(n)) return;
    PaintPaper(w.frmCvr(n));
    picframes::BuildSlots(cover, n, location, [&](pugi::xml_node picture, int index) { CreatePicCvr(picture, index, false); });
    clipart::BuildCoverClipart(cover, n, double(fResz) * fZoomCvr, location);
    platform::Step(location, [&] { CreateTxtCover(int16_t(n)); });
}

} // namespace modVendaroExtra
