// Warning and error boxes of the map routines: the message lines, each with
// one leading blank, go to the standard output between the box head and the
// tail with its pause.
#pragma once
#include <string>
#include <vector>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"

namespace vuk {

inline void map_warning(const Ident& id, const std::vector<std::string>& lines) {
    warninghead(id);
    for (const auto& l : lines) say(iocom.IUNITOUT, l);
    warningtail00();
}

inline void map_error(const Ident& id, const std::vector<std::string>& lines) {
    errorhead(id);
    for (const auto& l : lines) say(iocom.IUNITOUT, l);
    errortail00();
}

}  // namespace vuk
