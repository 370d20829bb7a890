#include "host/thread.hpp"

#include <pthread.h>

namespace vuk::host {
namespace {

void* trampoline(void* arg) {
    reinterpret_cast<void (*)()>(arg)();
    return nullptr;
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

}  // namespace vuk::host
