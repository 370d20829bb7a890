/*
 * Start-up notices of the stress tensor reading and writing menus: in modes 4 and 5 each entry
 * prints its heading and one line, otherwise nothing happens.
 */
#include "tensors/sttfiles.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {
namespace {

const Ident kRead{"sttread", " 8.8", "2016-11-02"};
const Ident kWrite{"sttwrite", " 5.0", "2016-11-02"};

// Shared by both entries; any mode but 4 or 5 returns silently.
void announce(const Ident& id, int mode, const char* line) {
    if (mode != 4 && mode != 5) return;
    submenuhead(id);
    say(iocom.IUNITOUT, line);
}

}  // namespace

void sttread0(int mode) { announce(kRead, mode, "INITIALIZING STRESS TENSOR DATA INPUT"); }

void sttwrite0(int mode) { announce(kWrite, mode, "INITIALIZING STRESS TENSOR DATA OUTPUT"); }

}  // namespace vuk
