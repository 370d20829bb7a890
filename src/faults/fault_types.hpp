// Fault-slip data types: the type table and the layout of the variables of
// the set in fsblk1 and fsblk2.
#pragma once

namespace vuk {

// Sets, extends or selects the type of the fault-slip set and returns the id
// of the type the call selected (also left in id). Modes:
//   0, 1   set the type whose id is given (0 with the selection dialogue);
//   2, 3   the current type (2 with the dialogue; 3 clears a set of type 0);
//   4, 5   build the type table and announce it, then type 0 (4 with the
//          dialogue, laying out the chosen type even when it is current);
//   10, 11 extend the current type to the type whose id is given (10 with
//          the dialogue); only 150 -> 200 is allowed, and it keeps the data.
// A type other than the current one drops the data: title and file name
// "none", count 0. Setting the current type again keeps data and layout.
// Refusals (an id not in the table, 200 set directly, any other extension)
// are reported in a box; the set then stays as it was, except that an
// unknown id falls back to type 0 (an empty set). Other modes change nothing.
// Never writes the data, symbols, file columns, formats or column names
// (apart from the three columns that the extension adds).
int fstype(int& id, int mode);

}  // namespace vuk
