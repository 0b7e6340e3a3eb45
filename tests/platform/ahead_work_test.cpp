// Work begun ahead on threads of its own and taken by its user: every item done once, the results
// in item order, the taker doing what no thread has begun rather than waiting for a thread, and the
// program's end waiting for the items in hand.
#include "platform/ahead_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using platform::AheadWork;
using namespace std::chrono_literals;

// Waits up to five seconds for the condition.
template <class Condition>
bool Eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    return condition();
}

// A gate an item on a helper thread stops at until the test opens it.
struct Gate {
    std::atomic<bool> open{false};
    std::atomic<bool> reached{false};
    void Pass() {
        reached = true;
        while (!open) std::this_thread::sleep_for(100us);
    }
};

TEST(AheadWork, EveryItemIsDoneOnceAndTheResultsComeInItemOrder) {
    const struct {
        size_t count, threads;
    } cases[] = {{0, 2}, {1, 0}, {1, 4}, {7, 1}, {100, 4}, {3, 8}};
    for (const auto& c : cases) {
        auto calls = std::make_shared<std::vector<std::atomic<int>>>(c.count);
        const auto item = [calls](size_t i) {
            ++(*calls)[i];
            return int(i) * 10;
        };
        AheadWork<int> work(c.count, item, c.threads);
        const std::vector<int> results = work.Take();
        ASSERT_EQ(results.size(), c.count) << c.count << " items on " << c.threads << " threads";
        for (size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(results[i], int(i) * 10);
            EXPECT_EQ((*calls)[i].load(), 1) << "item " << i;
        }
        EXPECT_TRUE(work.Take().empty()) << "taken once";
    }
}

// The thread holds one item (it has no core, as on a busy machine): the taker does all the others
// itself, and then waits for that one alone.
TEST(AheadWork, TheTakerDoesWhatTheThreadHasNotBegunAndWaitsOnlyForTheItemInHand) {
    auto gate = std::make_shared<Gate>();
    const std::thread::id taker = std::this_thread::get_id();
    auto byTaker = std::make_shared<std::atomic<int>>(0);
    AheadWork<std::thread::id> work(
        10,
        [gate, taker, byTaker](size_t) {
            if (std::this_thread::get_id() == taker) ++*byTaker;
            else gate->Pass();
            return std::this_thread::get_id();
        },
        1);
    ASSERT_TRUE(Eventually([&] { return gate->reached.load(); }));
    std::thread opener([&] {
        Eventually([&] { return byTaker->load() == 9; });
        gate->open = true;
    });
    const std::vector<std::thread::id> results = work.Take();
    opener.join();
    EXPECT_EQ(byTaker->load(), 9);
    ASSERT_EQ(results.size(), 10u);
    EXPECT_NE(results[0], taker); // the item the thread held
    for (size_t i = 1; i < results.size(); ++i) EXPECT_EQ(results[i], taker) << "item " << i;
}

// Work nobody takes (a window built without its load) ends after the item in hand when dropped.
TEST(AheadWork, DroppedWorkEndsItsThreadAfterTheItemInHand) {
    auto gate = std::make_shared<Gate>();
    auto calls = std::make_shared<std::atomic<int>>(0);
    std::weak_ptr<Gate> held = gate;
    {
        AheadWork<int> work(
            1000,
            [gate, calls](size_t) {
                ++*calls;
                gate->Pass();
                return 0;
            },
            1);
        ASSERT_TRUE(Eventually([&] { return gate->reached.load(); }));
    }
    gate->open = true;
    gate.reset();
    // The thread lets go of the item's captures as it ends.
    EXPECT_TRUE(Eventually([&] { return held.expired(); }));
    EXPECT_EQ(calls->load(), 1);
}

// The program's end (EndAheadWork) waits for the item a thread holds and lets it begin no other;
// a taker afterwards still gets every result, doing the rest itself.
TEST(AheadWork, TheEndWaitsForTheItemInHandAndBeginsNoOther) {
    auto gate = std::make_shared<Gate>();
    auto onThreads = std::make_shared<std::atomic<int>>(0);
    const std::thread::id taker = std::this_thread::get_id();
    AheadWork<int> work(
        100,
        [gate, onThreads, taker](size_t i) {
            if (std::this_thread::get_id() != taker) {
                ++*onThreads;
                gate->Pass();
            }
            return int(i);
        },
        1);
    ASSERT_TRUE(Eventually([&] { return gate->reached.load(); }));
    std::atomic<bool> ended{false};
    std::thread ender([&] {
        platform::EndAheadWork();
        ended = true;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(ended.load()) << "the end returned while an item was in hand";
    gate->open = true;
    ender.join();
    EXPECT_EQ(onThreads->load(), 1);
    const std::vector<int> results = work.Take();
    ASSERT_EQ(results.size(), 100u);
    for (size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], int(i));
    EXPECT_EQ(onThreads->load(), 1);

    // Work made after the end runs on its threads again.
    auto ran = std::make_shared<std::atomic<bool>>(false);
    AheadWork<std::thread::id> later(
        1,
        [ran](size_t) {
            *ran = true;
            return std::this_thread::get_id();
        },
        1);
    ASSERT_TRUE(Eventually([&] { return ran->load(); }));
    EXPECT_NE(later.Take().front(), taker);
}

} // namespace
