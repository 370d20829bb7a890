// Menus that switch the three output levels on and off.
#pragma once

namespace vuk {

// Lists the levels and lets the user pick one to change.
void moutputn(int mode);
// Shows and changes one level (1..3); modes 2 and 3 start from the stored
// value, even modes show the menu, odd modes store at once.
void moutput1(bool& enabled, int level, int mode);

}  // namespace vuk
