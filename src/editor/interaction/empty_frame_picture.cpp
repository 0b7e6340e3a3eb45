/*
 * Readies the picture control of an empty frame: it is loaded if missing, put inside the frame's
 * box, shown, and sized to the area that the border leaves free.
 */
#include "editor/interaction/empty_frame_picture.h"

#include "ui/control_routines.h"
#include "document/album_documents.h"
#include "document/frame_facts.h"
#include "document/xml_access.h"
#include "canvas/canvas_side.h"
#include "platform/strings.h"

using namespace modGlobal;

namespace framedrops {

// An empty frame gets its picture control, inside the border, for the editor to fill.
void GiveEmptyFrameItsPicture(CanvasSide& side, int16_t index) {
    // A repeated call for the same index keeps the loaded control and only places it again.
    if (!side.pic.Exists(index)) side.pic.Load(index);
    platform::Image& pic = side.pic(index);
    platform::PictureBox& frame = side.frmPic(index);
    pic.SetContainer(&frame);
    pic.SetVisible(true);
    const platform::Shape& border = side.shpPic(index);
    if (!FrameFactsAsBuilt(side.SlotElement(xmlel::PICTURE, index, iMaxPic)).Bordered()) {
        modGlobal::MoveControl(pic, 0, 0, platform::RoundEven(frame.WidthTwips()), platform::RoundEven(frame.HeightTwips()));
    } else {
        // The border's width is turned from pixels into twips: 3 pixels at 15 twips each move the
        // picture in by 45 and take 90 off each dimension.
        const int bx = border.BorderWidth() * int(platform::TwipsPerPixelX()), by = border.BorderWidth() * int(platform::TwipsPerPixelY());
        modGlobal::MoveControl(pic, bx, by, platform::RoundEven(frame.WidthTwips() - 2 * bx), platform::RoundEven(frame.HeightTwips() - 2 * by));
    }
}

} // namespace framedrops
