// The program: its main routine runs on a thread of its own, with the stack
// size the window settings give.
#include <cstddef>

#include "app/main_menu.hpp"
#include "host/channels.hpp"
#include "host/signals.hpp"
#include "host/thread.hpp"
#include "host/window_settings.hpp"

int main() {
    vuk::host::watch_end_signals();
    const int rc = vuk::host::run_on_thread(vuk::vukmain, static_cast<std::size_t>(_AWE_getStackSize()));
    vuk::host::close_all();
    return rc == 0 ? 0 : 1;
}
