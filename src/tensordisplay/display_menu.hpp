// Display menu of the stress tensor set (main-menu 211): stereonets of S1,
// S2, S3 with the stress ratio, regime and triangular panels, histograms
// and roses of the axis azimuths and plunges, axes against a coordinate,
// coordinate histograms, and the parameter listing.
#pragma once

namespace vuk {

// Modes 4 and 5 reset the display settings (plot file "stt.ps", ids drawn,
// no coordinate, automatic tensor axis, no histogram listing) and the regime
// frame, and return. Other modes run the menu on a set that carries Euler
// angles; a set without them is refused with a warning.
void sttdisplay(int mode);

}  // namespace vuk
