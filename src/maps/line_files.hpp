// Map line files (coastlines, borders, faults, selection polygons) drawn
// clipped to a window of longitude and latitude.
#pragma once

namespace vuk {

// The line-file menu of types 1 to 6 (UTIG coast, IGN coast, GEBCO, USGS
// ASCII dump, ASCII polygon files, selection polygons). Modes 4 and 5 reset
// its settings (clipping on, 10 points per degree, no file yet); every other
// mode runs the menu with the window (degrees) given, until 99.
void contours1(float lonmin, float lonmax, float latmin, float latmax, int mode);

}  // namespace vuk
