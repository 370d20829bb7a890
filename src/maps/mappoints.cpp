// Start-up stand-in of the map points: the menu comes with the point files.
#include "maps/mappoints.hpp"

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/iocom.hpp"

namespace vuk {

void mappoint(bool&, int mode) {
    const Ident id{"mappoint", " 2.5", "2024-09-07"};
    submenuhead(id);
    say(iocom.IUNITOUT, mode == 4 || mode == 5 ? "INITIALIZING PARAMETERS" : "MAP POINTS NOT AVAILABLE YET");
}

}  // namespace vuk
