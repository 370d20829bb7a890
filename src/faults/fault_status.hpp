// Status of the fault-slip set (type, counts, file, title, variable and
// array tables) through the common data-set status listing.
#pragma once

namespace vuk {

// ilist: 0 basic block .. 3 all tables; mode as for datastatus4 (odd modes
// list only, even modes end with the display dialogue). On the standard
// output.
void fsstatus(int ilist, int mode);
// The same on channel `unit`.
void fsstatus(int ilist, int mode, int unit);

}  // namespace vuk
