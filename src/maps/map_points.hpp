// Map points: one point typed in, or the points of a column data file,
// plotted with their own symbol on the map page.
#pragma once

namespace vuk {

// The map point menu. lproj is the map's projection switch, shown and
// changed by the menu. Modes 4 and 5 reset the point settings (start-up);
// every other mode runs the menu.
void mappoint(bool& lproj, int mode);

}  // namespace vuk
