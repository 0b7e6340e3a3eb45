#include "platform/ahead_work.h"

#include <atomic>

namespace platform::ahead {

namespace {
struct Threads {
    std::mutex m;
    std::condition_variable ended;
    int running = 0;
    std::atomic<bool> stopping{false};
    // At the program's end no thread begins another item, and the ones in hand are waited for: they
    // may use what the end takes down.
    ~Threads() {
        stopping = true;
        std::unique_lock lock(m);
        ended.wait(lock, [&] { return running == 0; });
    }
};
Threads& threads() {
    static Threads t;
    return t;
}
} // namespace

void ThreadBegins() {
    Threads& t = threads();
    const std::lock_guard lock(t.m);
    ++t.running;
}

void ThreadEnds() {
    Threads& t = threads();
    const std::lock_guard lock(t.m);
    if (--t.running == 0) t.ended.notify_all();
}

bool Stopping() { return threads().stopping; }

} // namespace platform::ahead
