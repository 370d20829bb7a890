// Slot numbers of the fault x tensor result store.
#pragma once

namespace vuk {

// Modes 4 and 5 print the initialisation line and set the slot numbers of
// fsxsttblk; every other mode does nothing. The results are never touched.
void sfsxstt(int mode);

}  // namespace vuk
