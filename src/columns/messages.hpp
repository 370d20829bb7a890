// Message pieces shared by the stages of the column data reader.
#pragma once
#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "host/fields.hpp"

namespace vuk {

// Right-aligned in w columns; a number that needs more keeps all its digits
// rather than turning into asterisks (record numbers reach 3000).
inline std::string msgnum(int v, int w = 3) {
    const std::string s = std::to_string(v);
    return static_cast<int>(s.size()) >= w ? s : fi(v, w);
}

// A mode outside [0,5]: warning box on the error output naming the mode
// that is used instead (0 for an even value, 1 for an odd one), which is
// returned.
inline int mode_outside_warning(const Ident& id, int mode) {
    const int err = iocom.IUNITERROUT;
    warninghead(id);
    say(err, "inter =", msgnum(mode), "outside [0,5]");
    say(err, mode % 2 == 0 ? "==> same as inter = 0" : "==> same as inter = 1");
    warningtail00();
    return mode % 2 == 0 ? 0 : 1;
}

}  // namespace vuk
