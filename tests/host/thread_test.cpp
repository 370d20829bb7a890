// The pool of threads: every task runs once whatever the threads, tasks run
// side by side when threads are asked for, the workers are kept between
// calls and block the end signals; the CPUs the process may use, from its
// affinity mask and the CPU quota of its control group.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cpu_mask.hpp"
#include "host/thread.hpp"
#include "tempdir.hpp"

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

// Quota texts as the kernel writes them and broken ones: ceil(quota/period)
// CPUs, 0 for none. References by hand: 150000/100000 = 1.5 -> 2,
// 250000/100000 = 2.5 -> 3, 50000/100000 = 0.5 -> 1.
TEST(UsableCpus, QuotaTexts) {
    struct MaxCase {
        const char* text;
        int cpus;
    };
    const MaxCase maxes[] = {{"max 100000\n", 0},      {"200000 100000\n", 2}, {"150000 100000", 2},
                             {"50000 100000\n", 1},    {"100000 100000\n", 1}, {"800000 50000\n", 16},
                             {"0 100000\n", 0},        {"-5 100000\n", 0},     {"100000 0\n", 0},
                             {"", 0},                   {"max\n", 0},           {"100000\n", 0},
                             {"abc 100000\n", 0},      {"200000 10x\n", 0},    {"  300000 100000  \n", 3}};
    for (const MaxCase& c : maxes) EXPECT_EQ(host::cpus_of_cpu_max(c.text), c.cpus) << "cpu.max: [" << c.text << "]";
    struct CfsCase {
        const char *quota, *period;
        int cpus;
    };
    const CfsCase cfs[] = {{"-1\n", "100000\n", 0},    {"400000\n", "100000\n", 4}, {"250000\n", "100000\n", 3},
                           {"50000\n", "100000\n", 1}, {"abc", "100000\n", 0},     {"100000\n", "", 0},
                           {"100000\n", "0\n", 0},     {"", "", 0}};
    for (const CfsCase& c : cfs)
        EXPECT_EQ(host::cpus_of_cfs(c.quota, c.period), c.cpus) << "cfs: [" << c.quota << "] [" << c.period << "]";
}

// Group folders as the kernel mounts them, written by the test under a
// folder of its own: the tightest quota of the process's group and its
// parents in either hierarchy, a group not there (the host's path seen from
// a container) giving way to its parents, and controllers other than cpu
// left alone.
TEST(UsableCpus, QuotaOfTheProcessGroups) {
    namespace fs = std::filesystem;
    auto put = [](const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << text;
    };
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // below the root
        std::string self;                                        // /proc/self/cgroup
        int cpus;
    };
    const Case cases[] = {
        {"unified, parent binds", {{"user.slice/cpu.max", "300000 100000\n"}, {"user.slice/app/cpu.max", "max 100000\n"}},
         "0::/user.slice/app\n", 3},
        {"unified, group binds", {{"user.slice/cpu.max", "300000 100000\n"}, {"user.slice/app/cpu.max", "100000 100000\n"}},
         "0::/user.slice/app\n", 1},
        {"unified, no quota", {{"user.slice/cpu.max", "max 100000\n"}}, "0::/user.slice\n", 0},
        {"unified, inside a container", {{"cpu.max", "200000 100000\n"}}, "0::/docker/0123abcd\n", 2},
        {"unified under unified/", {{"unified/grp/cpu.max", "400000 100000\n"}}, "0::/grp\n", 4},
        {"controller's own, cpu,cpuacct",
         {{"cpu,cpuacct/grp/cpu.cfs_quota_us", "250000\n"}, {"cpu,cpuacct/grp/cpu.cfs_period_us", "100000\n"}},
         "4:memory:/grp\n1:cpu,cpuacct:/grp\n0::/\n", 3},
        {"controller's own under cpu/",
         {{"cpu/grp/cpu.cfs_quota_us", "50000\n"}, {"cpu/grp/cpu.cfs_period_us", "100000\n"}},
         "1:cpuacct,cpu:/grp\n", 1},
        {"controller's own, none",
         {{"cpu/cpu.cfs_quota_us", "-1\n"}, {"cpu/cpu.cfs_period_us", "100000\n"}}, "1:cpu:/\n", 0},
        {"cpuset is not cpu",
         {{"cpuset/grp/cpu.cfs_quota_us", "100000\n"}, {"cpuset/grp/cpu.cfs_period_us", "100000\n"}},
         "3:cpuset:/grp\n", 0},
        {"both hierarchies, tighter wins",
         {{"cpu/grp/cpu.cfs_quota_us", "600000\n"}, {"cpu/grp/cpu.cfs_period_us", "100000\n"},
          {"grp/cpu.max", "200000 100000\n"}},
         "1:cpu:/grp\n0::/grp\n", 2},
        {"no files", {}, "1:cpu:/grp\n0::/grp\n", 0},
        {"broken lines", {{"cpu.max", "200000 100000\n"}}, "garbage\n0:\n::x\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempDir root;
        for (const auto& [path, text] : c.files) put(root / path, text);
        EXPECT_EQ(host::cgroup_cpu_limit(root.path(), c.self), c.cpus);
    }
}

// A thread confined to 1, 2, ... CPUs of its mask (new threads inherit it)
// sees that many; the test's own thread keeps its mask.
TEST(UsableCpus, FollowTheAffinityMask) {
    const std::vector<int> allowed = test::allowed_cpus();
    ASSERT_FALSE(allowed.empty());
    const int quota = host::cgroup_cpu_limit("/sys/fs/cgroup", [] {
        std::ifstream f("/proc/self/cgroup");
        return std::string(std::istreambuf_iterator<char>(f), {});
    }());
    for (int k = 1; k <= static_cast<int>(allowed.size()) && k <= 4; ++k) {
        if (quota > 0 && k > quota) break;
        int seen = 0;
        EXPECT_TRUE(test::on_first_cpus(allowed, k, [&] { seen = host::usable_cpus(); })) << k << " CPUs";
        EXPECT_EQ(seen, k) << k << " CPUs";
    }
    const int whole = static_cast<int>(allowed.size());
    EXPECT_EQ(host::usable_cpus(), quota > 0 ? std::min(whole, quota) : whole);
}

// A process whose control group allows fewer CPUs than its affinity mask
// holds sizes its work to the quota: a group tree written by the test, with
// the process's group list naming it. Expected by hand: min(mask, quota),
// the quota rounded up (150000/100000 = 1.5 -> 2, 50000/100000 = 0.5 -> 1);
// no quota leaves the mask.
TEST(UsableCpus, TheGroupQuotaCapsTheMask) {
    const std::vector<int> allowed = test::allowed_cpus();
    const int k = std::min(static_cast<int>(allowed.size()), 4);
    if (k < 2) GTEST_SKIP() << "a quota below the mask needs a mask of 2 CPUs or more";
    struct Case {
        const char* cpu_max;
        int quota;  // 0: none
    };
    for (const Case c : {Case{"50000 100000\n", 1}, Case{"150000 100000\n", 2}, Case{"max 100000\n", 0}}) {
        SCOPED_TRACE(c.cpu_max);
        const test::TempDir root;
        std::filesystem::create_directories(root / "app.slice");
        std::ofstream(root / "app.slice/cpu.max") << c.cpu_max;
        std::ofstream(root / "cgroup") << "0::/app.slice\n";
        host::set_cgroup_files(root.path(), root / "cgroup");
        int seen = 0;
        EXPECT_TRUE(test::on_first_cpus(allowed, k, [&] { seen = host::usable_cpus(); }));
        EXPECT_EQ(seen, c.quota > 0 ? std::min(k, c.quota) : k) << k << " CPUs in the mask";
    }
    host::set_cgroup_files("", "");
}

}  // namespace
}  // namespace vuk
