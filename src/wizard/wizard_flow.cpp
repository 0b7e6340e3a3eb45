#include "wizard/wizard_flow.h"

#include "platform/ui/form.h"

#include <QPointer>

namespace wizard {

namespace {

struct Flow {
    bool running = false;
    platform::Form* next = nullptr;
};

Flow& State() {
    static Flow flow;
    return flow;
}

} // namespace

void HandOver(platform::Form& next) { State().next = &next; }

bool Running() { return State().running; }

void Run(platform::Form& first) {
    Flow& flow = State();
    if (flow.running) {
        HandOver(first);
        return;
    }
    flow.running = true;
    flow.next = &first;
    // A bound on the showings keeps a window that keeps handing over to itself from holding the run.
    for (int shown = 0; flow.next && shown < 10000; ++shown) {
        platform::Form* current = flow.next;
        flow.next = nullptr;
        current->Show(platform::vbModal);
    }
    flow.next = nullptr;
    flow.running = false;
}

} // namespace wizard
