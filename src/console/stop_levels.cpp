/*
 * Closes an error box according to its stop level. Level 0 asks whether to resume and level 1 asks
 * whether to stop, both with yes as the default and both on the error input and output channels.
 * Level 2 stops at once. Every stop closes the box and ends the run with exit status 1.
 */
#include "console/stop_levels.hpp"

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/pictures.hpp"
#include "console/yes_no.hpp"
#include "host/channels.hpp"

namespace vuk {
namespace {

// Exit status of a run that ends after an error.
constexpr int kStoppedAfterError = 1;

void msg(const char* s) { say(iocom.IUNITERROUT, s); }

void author_lines() {
    msg("Copying the above information");
    msg("and sending it to the program author");
    msg("might be helpful");
}

// Never returns, so the cases that end in it do not fall into the next case.
[[noreturn]] void stop_after_error() {
    errortail00();
    host::stop(kStoppedAfterError);
}

}  // namespace

void errortailstop(int level) {
    int st;
    bool ans;
    switch (level) {
        case 0:
            msg("RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED");
            inlogicdef2(ans, "RESUME", true, iocom.IUNITERRIN, iocom.IUNITERROUT, st);
            if (ans) {
                msg("RESUMING EXECUTION");
                errortail00();
                return;
            }
            msg("EXECUTION STOPPED BY USER");
            msg("AFTER RECOVERABLE ERROR");
            stop_after_error();
        case 1:
            sorryface();
            msg("UNRECOVERABLE ERROR ==> QUITTING ADVISED");
            // Here yes means stop; no keeps the run going after the warning lines.
            inlogicdef2(ans, "STOP  ", true, iocom.IUNITERRIN, iocom.IUNITERROUT, st);
            if (ans) {
                msg("EXECUTION STOPPED BY USER");
                msg("AFTER UNRECOVERABLE ERROR");
                author_lines();
                stop_after_error();
            }
            msg("ENTERING THE TWILIGHT ZONE OF COMPUTING !");
            msg("THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
            msg("RESUMING EXECUTION");
            errortail00();
            return;
        case 2:
            sorryface();
            msg("UNRECOVERABLE ERROR");
            msg("EXECUTION STOPPED BY PROGRAM");
            author_lines();
            stop_after_error();
        // An unknown level writes nothing, not even the box's tail.
        default:
            return;
    }
}

}  // namespace vuk
