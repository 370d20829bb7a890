// Ends of the run that do not come from the dialogue: an interrupt (Ctrl-C),
// a termination request, a hang-up, and a console output that was closed.
#pragma once

namespace vuk::host {

// Call once, before any other thread starts: SIGINT, SIGTERM and SIGHUP are
// then taken by a thread of their own, which ends the run through stop()
// with status 128 + the signal's number, so that the stop functions (the
// plot file's trailer) run. A closed console output (SIGPIPE is ignored) is
// found at the next console write or read and ends the run as the end of the
// input does, with status 2. SIGXFSZ is ignored too: a write beyond the
// file-size limit fails like a write to a full disk.
void watch_end_signals();

}  // namespace vuk::host
