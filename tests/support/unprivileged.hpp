// A function run on a thread that holds no capability, so that file and
// folder permissions bind it as they bind an ordinary user: the tests may
// run as root, who writes any file and any folder. Capabilities belong to
// each thread: the test's own thread keeps its own.
#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace vuk::test {

// Runs fn() on a new thread without capabilities and waits for it; false
// (fn not run) when they could not be dropped.
template <class F> bool without_privileges(F fn) {
    bool ran = false;
    std::thread([&] {
        __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capset, &head, none) != 0) return;
        fn();
        ran = true;
    }).join();
    return ran;
}

}  // namespace vuk::test
