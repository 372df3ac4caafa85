/*
 * Lets several threads race for the first use of a singleton, then checks that one object was
 * made, that all threads got it, and that a release allows a second one to be made.
 */
#include "platform/utils/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

std::atomic<int> made{0};

struct Inner
{};

// Slow to make, so that threads asking at once meet inside the first use; its
// constructor asks for another singleton, as services do.
struct SlowlyMade
{
    SlowlyMade()
    {
        ++made;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Runs while SlowlyMade is itself still being made, so a single non-recursive lock shared
        // by all singleton types would hang here.
        inner = utils::CSingletonT<Inner>::instance();
    }
    Inner* inner = nullptr;
};

} // namespace

TEST(Singleton, ThreadsMeetingAtTheFirstUseGetOneObject)
{
    constexpr int kThreads = 8;
    std::atomic<bool> go{false};
    std::vector<SlowlyMade*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Holds the early threads back until all are created, so that their calls overlap.
            while (!go.load())
                std::this_thread::yield();
            seen[i] = utils::CSingletonT<SlowlyMade>::instance();
        });
    go = true;
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(made.load(), 1);
    for (SlowlyMade* object : seen)
        EXPECT_EQ(object, seen.front());
    EXPECT_EQ(seen.front()->inner, utils::CSingletonT<Inner>::instance());

    utils::CSingletonT<SlowlyMade>::release();
    EXPECT_FALSE(utils::CSingletonT<SlowlyMade>::exists());
    EXPECT_NE(utils::CSingletonT<SlowlyMade>::instance(), nullptr);
    EXPECT_EQ(made.load(), 2);
}
