// Writing of the fault-slip set to files (main-menu 101).
#pragma once

namespace vuk {

// Modes 4 and 5 initialise (announced, no menu): output file closed, write
// format 1. Every other mode runs the writer's menu: choice of the write
// format of the current type, then 1000 writes the set to
// "<file name><suffix>" on channel 55, asking for the name and never
// replacing an existing file. The file may stay open for the rest of the
// visit (later writes are appended) and is closed when the menu is left.
// Types without a write format (0, 110, 411) are refused at entry, type 150
// at writing.
void fswrite0(int mode);

}  // namespace vuk
