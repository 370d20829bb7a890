// Runs the program's main routine on a thread of its own.
#pragma once
#include <cstddef>

namespace vuk::host {

// Starts fn on a new thread with the given stack size and waits for it to
// end. Returns 0, or the error number when the thread could not be made.
int run_on_thread(void (*fn)(), std::size_t stack_bytes);

}  // namespace vuk::host
