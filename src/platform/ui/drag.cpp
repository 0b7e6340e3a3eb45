#include "platform/ui/control.h"

namespace platform {

void Control::Drag(int) {}
bool Control::IsDragging() const { return false; }
void Control::SetDragIcon(const QPixmap& icon) { m_dragIcon = icon; }
void Control::SetFileDrop(std::function<void(const QStringList&, double, double)> handler) { m_fileDrop = std::move(handler); }

} // namespace platform
