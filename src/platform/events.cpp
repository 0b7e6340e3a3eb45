#include "platform/events.h"

#include <QCoreApplication>

namespace platform {

void DoEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace platform
