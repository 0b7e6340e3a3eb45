#include "editor/interaction/grab_handles.h"

#include "editor/frm_vendaro.h"
#include "platform/errors.h"

namespace grabhandles {

std::array<QPointF, 8> PlacesOf(double width, double height, double handleWidth, double handleHeight) {
    // In single precision, as the frame's own units are.
    const float right = float(width - handleWidth), bottom = float(height - handleHeight);
    const float middleX = right / 2, middleY = bottom / 2;
    return {{{0, 0}, {middleX, 0}, {right, 0}, {right, middleY},
             {right, bottom}, {middleX, bottom}, {0, bottom}, {0, middleY}}};
}

} // namespace grabhandles

namespace modVendaroExtra {

void SetGrabHandles() {
    platform::Guard g(QStringLiteral("modVendaroExtra:SetGrabHandles"));
    frmVendaro& w = frmVendaro::Instance();
    g.Step([&] {
        const platform::PictureBox& corner = w.picDragButton(4);
        const auto places =
            grabhandles::PlacesOf(w.picDyn->ScaleWidth(), w.picDyn->ScaleHeight(), corner.Width(), corner.Height());
        for (int i = 0; i < 8; ++i) {
            platform::PictureBox& handle = w.picDragButton(i);
            handle.Move(places[i].x(), places[i].y());
            handle.ZOrder(0);
        }
    });
}

} // namespace modVendaroExtra
