// The pool of threads: every task runs once whatever the threads, tasks run
// side by side when threads are asked for, the workers are kept between
// calls and block the end signals.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "host/thread.hpp"

namespace vuk {
namespace {

// Tasks and threads: fewer tasks than threads, more, one thread, none or a
// negative count; each task counted once, no task beyond the count.
TEST(ThreadPool, EveryTaskRunsOnce) {
    struct Case {
        int ntasks, nthreads;
    };
    const Case cases[] = {{1, 8}, {3, 8}, {1000, 8}, {1000, 3}, {57, 1}, {57, 0}, {0, 4}, {-2, 4}, {200, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ntasks) + " tasks on " + std::to_string(c.nthreads) + " threads");
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(std::max(c.ntasks, 0)) + 1);
        auto task = [&](int k) { runs[static_cast<std::size_t>(k)].fetch_add(1); };
        host::run_tasks(c.ntasks, c.nthreads, task);
        for (int k = 0; k < c.ntasks; ++k) EXPECT_EQ(runs[static_cast<std::size_t>(k)].load(), 1) << "task " << k;
        EXPECT_EQ(runs.back().load(), 0);
    }
}

// Task 0 waits until task 1 has started: with two threads both run side by
// side and the call returns (on one thread it could not). The task that
// does not run on the caller's thread runs on a worker, which blocks
// SIGINT, SIGTERM and SIGHUP. Repeated calls start no further thread.
TEST(ThreadPool, TasksRunSideBySideOnKeptWorkers) {
    const std::thread::id caller = std::this_thread::get_id();
    auto threads = [] {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/task")) ++n;
        return n;
    };
    std::size_t before = 0;
    for (int round = 0; round < 20; ++round) {
        std::atomic<bool> started{false}, waited_out{false};
        std::thread::id on[2];
        bool blocked[2] = {false, false};
        auto task = [&](int k) {
            on[k] = std::this_thread::get_id();
            sigset_t s;
            pthread_sigmask(SIG_BLOCK, nullptr, &s);
            blocked[k] = sigismember(&s, SIGINT) && sigismember(&s, SIGTERM) && sigismember(&s, SIGHUP);
            if (k == 1) {
                started = true;
                return;
            }
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!started && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
            waited_out = !started;
        };
        host::run_tasks(2, 2, task);
        ASSERT_FALSE(waited_out) << "round " << round;
        ASSERT_NE(on[0], on[1]);
        const int w = on[0] == caller ? 1 : 0;
        EXPECT_EQ(on[1 - w], caller);
        EXPECT_TRUE(blocked[w]);
        if (round == 0) before = threads();
    }
    EXPECT_EQ(threads(), before);
}

// Beside: the caller's own part runs on the caller; with two threads the
// side part runs at the same time (own waits until side has started), with
// one thread after own, on the caller too.
TEST(ThreadPool, SideRunsBesideTheCallersOwnPart) {
    const std::thread::id caller = std::this_thread::get_id();
    for (int round = 0; round < 10; ++round) {
        std::atomic<bool> started{false};
        std::thread::id side_on, own_on;
        bool waited_out = false;
        auto side = [&] {
            side_on = std::this_thread::get_id();
            started = true;
        };
        auto own = [&] {
            own_on = std::this_thread::get_id();
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!started && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
            waited_out = !started;
        };
        host::run_beside(2, side, own);
        ASSERT_FALSE(waited_out) << "round " << round;
        EXPECT_EQ(own_on, caller);
        EXPECT_NE(side_on, caller);
    }
    std::vector<int> order;
    auto side = [&] { order.push_back(2); };
    auto own = [&] { order.push_back(1); };
    host::run_beside(1, side, own);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace vuk
