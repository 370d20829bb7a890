// The box of a record reader called with a layout code it does not know.
#pragma once
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "host/fields.hpp"

namespace vuk {

inline void incorrect_format_box(const Ident& id, int format) {
    errorhead(id);
    say(iocom.IUNITOUT, "incorrect format type");
    say(iocom.IUNITOUT, "iformat", fi(format, 6));
    say(iocom.IUNITOUT, "==> NO ACTION");
    errortail00();
}

}  // namespace vuk
