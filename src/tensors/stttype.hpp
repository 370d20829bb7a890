// Stress tensor types: the type table and the layout of the set.
#pragma once

namespace vuk {

// Mode 5: builds the type table and empties the set (type 0).
void stttype(int idtype, int mode);

}  // namespace vuk
