// Stress tensor types: the type table of the set and the layout of its
// variables in sttblk1 / sttblk2 (see tensor_set.hpp for the addressing rule).
#pragma once

namespace vuk {

// Sets, queries or extends the type of the tensor set.
// id: the type id to set (modes 0, 1) or to extend to (10, 11). Returns
// the id of the index the call chose (0 after an unknown id), whether or not
// that type was then set; the type in force is ITYPSTT.
// mode: 0 / 1 set the given id with / without the selection menu; 2 / 3 the
// current type (3 with an unchanged type is a query); 4 / 5 build the type
// table and start from type 0 (5 silently: the start-up call); 10 / 11
// extend the current base type (200, 202, 203, 250, 252, 253) by the Sh
// columns to id + 10, keeping the data. Other modes change nothing.
// Setting another base type empties the set (title and file name "none",
// count 0); setting type 0 always empties it; an extended id cannot be set
// (warning, nothing changes).
int stttype(int id, int mode);

}  // namespace vuk
