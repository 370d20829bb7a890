// Fault-slip data types: the type table and the layout of the set.
#pragma once

namespace vuk {

// Mode 5: builds the type table and empties the set (type 0). Mode 11 with
// id 200 on a set of type 150 extends it to type 200, keeping the data.
void fstype(int idtype, int mode);

}  // namespace vuk
