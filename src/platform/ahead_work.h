#pragma once
// Work begun on threads of its own ahead of its use: a list of independent items (pictures to decode,
// font names to look up), each done once, by whoever reaches it first. The one who takes the results
// does the items no thread has begun and waits only for the ones in hand, so a thread that finds no
// free core (a busy machine) holds the taker up by one item at most, never by its whole share.
//
// The threads are detached and hold the work's state; dropping the work ends them after the item in
// hand, and so does EndAheadWork, which the program's end calls before what the items use goes.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Every ahead work's threads stop after the item in hand, and this waits until they have ended. A
// taker does the items left, as it does those no thread has begun; work made afterwards starts
// threads again.
void EndAheadWork();

namespace ahead {
// The count of running threads of all ahead work, which EndAheadWork waits to fall to none.
void ThreadBegins();
void ThreadEnds();
bool Stopping();
} // namespace ahead

template <class Result>
class AheadWork {
public:
    AheadWork(size_t count, std::function<Result(size_t)> item, size_t threads)
        : m_state(std::make_shared<State>(count, std::move(item))) {
        for (size_t t = 0; t < threads && t < count; ++t) {
            ahead::ThreadBegins();
            std::thread([state = m_state]() mutable {
                state->Run(true);
                state.reset(); // the item's captures go before the count falls
                ahead::ThreadEnds();
            }).detach();
        }
    }
    AheadWork(const AheadWork&) = delete;
    AheadWork& operator=(const AheadWork&) = delete;
    ~AheadWork() { m_state->Cancel(); }

    // The results in item order, once; a second call gives an empty list.
    std::vector<Result> Take() { return m_state->Take(); }

private:
    struct State {
        State(size_t count, std::function<Result(size_t)> item)
            : item(std::move(item)), results(count), count(count), pending(count) {}

        // Claims the next item nobody has begun; false when none is left, or for a thread when ahead
        // work is stopping.
        bool Claim(size_t& index, bool onThread) {
            const std::lock_guard lock(m);
            if (next >= count || (onThread && ahead::Stopping())) return false;
            index = next++;
            return true;
        }
        void Run(bool onThread) {
            for (size_t i = 0; Claim(i, onThread);) {
                Result r = item(i);
                const std::lock_guard lock(m);
                results[i] = std::move(r);
                if (--pending == 0) finished.notify_all();
            }
        }
        std::vector<Result> Take() {
            Run(false);
            std::unique_lock lock(m);
            finished.wait(lock, [&] { return pending == 0; });
            std::vector<Result> out;
            out.swap(results);
            return out;
        }
        void Cancel() {
            const std::lock_guard lock(m);
            pending -= count - next;
            next = count;
        }

        std::function<Result(size_t)> item;
        std::mutex m;
        std::condition_variable finished;
        std::vector<Result> results;
        const size_t count;
        size_t next = 0, pending;
    };
    std::shared_ptr<State> m_state;
};

} // namespace platform
