#include "platform/events.h"

#include "platform/web.h"

#include <QCoreApplication>

namespace platform {

void DoEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Web requests move on in the message loop too, as they do on the platform.
    RunWebTransfers();
}

} // namespace platform
