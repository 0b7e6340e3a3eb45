#include "editor/interaction/grab_handles.h"

#include "editor/interaction/selection_frame.h"
#include "platform/errors.h"

namespace grabhandles {

std::array<QPointF, 8> PlacesOf(double width, double height, double handleWidth, double handleHeight) {
    // In single precision, as the frame's own units are; a half twip is kept.
    const float right = float(width) - float(handleWidth), bottom = float(height) - float(handleHeight);
    const float middleX = right / 2, middleY = bottom / 2;
    return {{{0, 0}, {middleX, 0}, {right, 0}, {right, middleY},
             {right, bottom}, {middleX, bottom}, {0, bottom}, {0, middleY}}};
}

void SetGrabHandles(SelectionFrame& w) {
    platform::Guard g(QStringLiteral("modVendaroExtra:SetGrabHandles"));
    // The frame is borderless: its size in its container's twips is its inner size in its own.
    const auto places = g.Value(std::array<QPointF, 8>{}, [&] {
        const platform::PictureBox& corner = w.picDragButton(4);
        return PlacesOf(w.picDyn->Width(), w.picDyn->Height(), corner.Width(), corner.Height());
    });
    for (int i = 0; i < 8; ++i) g.Step([&] { w.picDragButton(i).Move(places[i].x(), places[i].y()); });
    // Corners first, then the edge middles, so that on a tiny frame the middles lie on top.
    for (const int i : kFrontOrder) g.Step([&] { w.picDragButton(i).ZOrder(0); });
}

} // namespace grabhandles
