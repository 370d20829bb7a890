// The stereonet and histogram commands of the display menu need the
// histogram assignment and the fault-slip stereonets of the page presets;
// until those exist these commands draw nothing but their page header.
#include "faultdisplay/fsdisplaystate.hpp"

namespace vuk {

void fsd_histogram_titles() {}
void fsd_stereonets() {}
void fsd_histograms() {}
void fsd_coordinate_histograms() {}

}  // namespace vuk
