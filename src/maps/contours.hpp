// Map line files (coastlines, borders, faults, selection polygons) drawn
// clipped to a window of longitude and latitude.
#pragma once

namespace vuk {

// The line-file menu. Modes 4 and 5 reset its settings silently (start-up);
// every other mode runs the menu with the window (degrees) given.
void contours1(float lonmin, float lonmax, float latmin, float latmax, int mode);

}  // namespace vuk
