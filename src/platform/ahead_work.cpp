#include "platform/ahead_work.h"

#include <atomic>

namespace platform::ahead {

namespace {
struct Threads {
    std::mutex m;
    std::condition_variable ended;
    int running = 0;
    std::atomic<bool> stopping{false};
    // No thread begins another item, and the ones in hand are waited for: they may use what the
    // program's end takes down.
    void stopAll() {
        stopping = true;
        std::unique_lock lock(m);
        ended.wait(lock, [&] { return running == 0; });
    }
    ~Threads() { stopAll(); }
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

namespace platform {

void EndAheadWork() {
    ahead::Threads& t = ahead::threads();
    t.stopAll();
    // Threads begun from here on are of work made after the end was asked: they run.
    t.stopping = false;
}

} // namespace platform
