#include "host/thread.hpp"

#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace vuk::host {
namespace {

void* trampoline(void* arg) {
    reinterpret_cast<void (*)()>(arg)();
    return nullptr;
}

// How long a worker watches for the next job, and the caller for the last
// workers of its job, before sleeping: a wake-up through the kernel costs
// tens of microseconds, and callers such as the optimisation start one job
// after another with short serial work between them.
constexpr auto kSpin = std::chrono::microseconds(500);

void cpu_relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Watches done() for at most kSpin without a lock; true when it came.
template <class F> bool spin_until(F done) {
    const auto until = std::chrono::steady_clock::now() + kSpin;
    for (int k = 0;; ++k) {
        if (done()) return true;
        cpu_relax();
        if ((k & 63) == 63 && std::chrono::steady_clock::now() >= until) return false;
    }
}

// The pool: workers wait for the generation to change (watching it for a
// while, then asleep on `wake`), join the job while it wants more threads,
// take tasks from `next` and report on `done` when they leave it. Made once
// and never destroyed, so that no sleeping worker outlives its condition
// variables at the end of the run.
struct Pool {
    static constexpr int kMaxWorkers = 63;
    std::mutex serial;  // one job at a time
    std::mutex m;
    std::condition_variable wake, done;
    int workers = 0;
    // Changed and counted under m; atomic so that a spinning thread may
    // watch them without the lock.
    std::atomic<unsigned long> generation{0};
    // The current job; `wanted` workers may join it, `joined` did, `active`
    // still run tasks. Written under m before the generation changes.
    void (*task)(void*, int) = nullptr;
    void* ctx = nullptr;
    int ntasks = 0;
    int wanted = 0, joined = 0;
    std::atomic<int> active{0};
    std::atomic<int> next{0};

    void take_tasks(void (*fn)(void*, int), void* c, int n) {
        for (int k = next.fetch_add(1, std::memory_order_relaxed); k < n;
             k = next.fetch_add(1, std::memory_order_relaxed))
            fn(c, k);
    }
};

Pool& pool() {
    static Pool* p = new Pool;
    return *p;
}

// arg: the generation when the worker was made (under the pool's lock,
// before the job that wants it), so that it cannot miss that job.
void* worker(void* arg) {
    // The end signals go to their own thread (they are blocked already when
    // the main routine started the pool; this keeps it so in any case).
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGINT);
    sigaddset(&s, SIGTERM);
    sigaddset(&s, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &s, nullptr);
    Pool& p = pool();
    std::unique_lock<std::mutex> lk(p.m);
    unsigned long seen = reinterpret_cast<unsigned long>(arg);
    for (;;) {
        lk.unlock();
        spin_until([&] { return p.generation.load(std::memory_order_relaxed) != seen; });
        lk.lock();
        p.wake.wait(lk, [&] { return p.generation != seen; });
        seen = p.generation;
        if (p.joined >= p.wanted) continue;
        ++p.joined;
        ++p.active;
        void (*fn)(void*, int) = p.task;
        void* c = p.ctx;
        const int n = p.ntasks;
        lk.unlock();
        p.take_tasks(fn, c, n);
        lk.lock();
        if (--p.active == 0) p.done.notify_all();
    }
    return nullptr;
}

// Starts workers until there are n (or as many as could be made); called
// under the pool's lock.
void grow(Pool& p, int n) {
    while (p.workers < n) {
        pthread_t th;
        if (pthread_create(&th, nullptr, worker, reinterpret_cast<void*>(p.generation.load())) != 0) break;
        pthread_detach(th);
        ++p.workers;
    }
}

}  // namespace

int run_on_thread(void (*fn)(), std::size_t stack_bytes) {
    pthread_attr_t attr;
    int rc = pthread_attr_init(&attr);
    if (rc != 0) return rc;
    rc = pthread_attr_setstacksize(&attr, stack_bytes);
    pthread_t th;
    if (rc == 0) rc = pthread_create(&th, &attr, trampoline, reinterpret_cast<void*>(fn));
    pthread_attr_destroy(&attr);
    if (rc != 0) return rc;
    return pthread_join(th, nullptr);
}

namespace {

// A job of ntasks tasks for the caller and up to nthreads - 1 workers; the
// caller runs own(own_ctx) first when given, then takes tasks as the
// workers do.
void run_job(int ntasks, int nthreads, void (*task)(void*, int), void* ctx, void (*own)(void*), void* own_ctx) {
    Pool& p = pool();
    const std::lock_guard<std::mutex> one(p.serial);
    int helpers = nthreads - 1;
    const int most = own ? ntasks : ntasks - 1;  // tasks the caller may leave to the workers
    if (helpers > most) helpers = most;
    if (helpers > Pool::kMaxWorkers) helpers = Pool::kMaxWorkers;
    if (helpers > 0) {
        const std::lock_guard<std::mutex> lk(p.m);
        grow(p, helpers);
        if (helpers > p.workers) helpers = p.workers;
    }
    if (helpers <= 0) {
        if (own) own(own_ctx);
        for (int k = 0; k < ntasks; ++k) task(ctx, k);
        return;
    }
    {
        const std::lock_guard<std::mutex> lk(p.m);
        p.task = task;
        p.ctx = ctx;
        p.ntasks = ntasks;
        p.wanted = helpers;
        p.joined = 0;
        p.active = 0;
        p.next.store(0, std::memory_order_relaxed);
        ++p.generation;
    }
    p.wake.notify_all();
    if (own) own(own_ctx);
    p.take_tasks(task, ctx, ntasks);
    // No worker joins once the caller has found no task left; wait for
    // those that did.
    std::unique_lock<std::mutex> lk(p.m);
    p.wanted = p.joined;
    lk.unlock();
    spin_until([&] { return p.active.load(std::memory_order_acquire) == 0; });
    lk.lock();
    p.done.wait(lk, [&] { return p.active == 0; });
}

struct Side {
    void (*fn)(void*);
    void* ctx;
};

void side_task(void* c, int) {
    const Side* s = static_cast<const Side*>(c);
    s->fn(s->ctx);
}

}  // namespace

void run_tasks(int ntasks, int nthreads, void (*task)(void* ctx, int k), void* ctx) {
    if (ntasks <= 0) return;
    run_job(ntasks, nthreads, task, ctx, nullptr, nullptr);
}

void run_beside(int nthreads, void (*side)(void* ctx), void* side_ctx, void (*own)(void* ctx), void* own_ctx) {
    Side s{side, side_ctx};
    run_job(1, nthreads, side_task, &s, own, own_ctx);
}

namespace {

// The CPUs of the calling thread's affinity mask (new threads inherit it),
// in a set large enough for the machine; every core when it cannot be read.
int affinity_cpus() {
    for (int n = 1024; n <= (1 << 16); n *= 2) {
        cpu_set_t* set = CPU_ALLOC(n);
        if (set == nullptr) break;
        const std::size_t bytes = CPU_ALLOC_SIZE(n);
        CPU_ZERO_S(bytes, set);
        const int rc = sched_getaffinity(0, bytes, set);
        const int count = rc == 0 ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (rc == 0) return count;
        if (errno != EINVAL) break;  // EINVAL: the kernel's mask is larger
    }
    const unsigned h = std::thread::hardware_concurrency();
    return h == 0 ? 1 : static_cast<int>(std::min(h, 1u << 16));
}

// The whole text of a file; empty when it cannot be read.
std::string file_text(const std::string& path) {
    std::ifstream f(path);
    return f ? std::string(std::istreambuf_iterator<char>(f), {}) : std::string();
}

std::string_view trimmed(std::string_view t) {
    const auto b = t.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    return t.substr(b, t.find_last_not_of(" \t\r\n") - b + 1);
}

// A whole decimal integer (no other byte), else false.
bool whole_number(std::string_view t, long long& v) {
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// ceil(quota / period) CPUs; 0 (no quota) for a quota or period of 0 or less.
int cpus_of(long long quota, long long period) {
    if (quota <= 0 || period <= 0) return 0;
    const long long n = quota / period + (quota % period != 0 ? 1 : 0);
    return static_cast<int>(std::min(n, 1LL << 16));
}

// The limit that holds under both: 0 stands for none.
int tighter(int a, int b) { return a == 0 ? b : b == 0 ? a : std::min(a, b); }

// The tightest quota of the group `path` (from "/") under the hierarchy's
// folder `top` and of each of its parents, quota_in(folder) giving one.
template <class F> int quota_up(const std::string& top, std::string_view path, F quota_in) {
    int limit = 0;
    for (;;) {
        while (!path.empty() && path.back() == '/') path.remove_suffix(1);
        limit = tighter(limit, quota_in(top + std::string(path)));
        const auto slash = path.rfind('/');
        if (path.empty() || slash == std::string_view::npos) return limit;
        path = path.substr(0, slash);
    }
}

}  // namespace

int cpus_of_cpu_max(std::string_view text) {
    text = trimmed(text);
    const auto gap = text.find(' ');
    if (gap == std::string_view::npos) return 0;
    const std::string_view q = text.substr(0, gap), p = trimmed(text.substr(gap + 1));
    long long quota = 0, period = 0;
    if (q == "max" || !whole_number(q, quota) || !whole_number(p, period)) return 0;
    return cpus_of(quota, period);
}

int cpus_of_cfs(std::string_view quota, std::string_view period) {
    long long q = 0, p = 0;
    if (!whole_number(trimmed(quota), q) || !whole_number(trimmed(period), p)) return 0;
    return cpus_of(q, p);
}

int cgroup_cpu_limit(const std::string& root, std::string_view self) {
    int limit = 0;
    while (!self.empty()) {
        const auto end = self.find('\n');
        const std::string_view line = self.substr(0, end);
        self = end == std::string_view::npos ? std::string_view() : self.substr(end + 1);
        const auto c1 = line.find(':');
        const auto c2 = c1 == std::string_view::npos ? c1 : line.find(':', c1 + 1);
        if (c2 == std::string_view::npos) continue;
        const std::string_view id = line.substr(0, c1), controllers = line.substr(c1 + 1, c2 - c1 - 1);
        const std::string_view path = line.substr(c2 + 1);
        if (path.empty() || path.front() != '/' || path.find("/..") != std::string_view::npos) continue;
        if (id == "0" && controllers.empty()) {
            const auto cpu_max = [](const std::string& dir) { return cpus_of_cpu_max(file_text(dir + "/cpu.max")); };
            for (const std::string& top : {root, root + "/unified"}) limit = tighter(limit, quota_up(top, path, cpu_max));
            continue;
        }
        bool cpu = false;
        for (std::string_view rest = controllers; !rest.empty() && !cpu;) {
            const auto comma = rest.find(',');
            cpu = rest.substr(0, comma) == "cpu";
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        if (!cpu) continue;
        const auto cfs = [](const std::string& dir) {
            return cpus_of_cfs(file_text(dir + "/cpu.cfs_quota_us"), file_text(dir + "/cpu.cfs_period_us"));
        };
        for (const std::string& top : {root + "/" + std::string(controllers), root + "/cpu"})
            limit = tighter(limit, quota_up(top, path, cfs));
    }
    return limit;
}

namespace {

// Where the kernel shows the control groups and the process's own groups.
constexpr const char* kCgroupRoot = "/sys/fs/cgroup";
constexpr const char* kSelfCgroup = "/proc/self/cgroup";

// Where they are read from (a test may set others), and the quota once
// read (-1: not yet).
std::mutex g_cgroup_lock;
std::string g_cgroup_root = kCgroupRoot;
std::string g_cgroup_self = kSelfCgroup;
int g_quota = -1;

int cgroup_quota() {
    const std::lock_guard<std::mutex> lk(g_cgroup_lock);
    if (g_quota < 0) g_quota = cgroup_cpu_limit(g_cgroup_root, file_text(g_cgroup_self));
    return g_quota;
}

}  // namespace

void set_cgroup_files(std::string_view root, std::string_view self) {
    const std::lock_guard<std::mutex> lk(g_cgroup_lock);
    g_cgroup_root = root.empty() ? kCgroupRoot : std::string(root);
    g_cgroup_self = self.empty() ? kSelfCgroup : std::string(self);
    g_quota = -1;
}

int usable_cpus() {
    const int quota = cgroup_quota();
    const int n = affinity_cpus();
    return std::max(1, quota > 0 ? std::min(n, quota) : n);
}

}  // namespace vuk::host
