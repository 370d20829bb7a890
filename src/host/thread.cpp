#include "host/thread.hpp"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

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

}  // namespace vuk::host
