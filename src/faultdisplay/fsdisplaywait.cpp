// The stereonet commands of the display menu need the fault-slip stereonets
// of the page presets; until those exist these commands draw nothing but
// their page header.
#include "faultdisplay/fsdisplaystate.hpp"

namespace vuk {

void fsd_stereonets() {}

}  // namespace vuk
