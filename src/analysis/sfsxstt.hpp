// Slot numbers of the fault x tensor result array.
#pragma once

namespace vuk {

void sfsxstt(int mode);

}  // namespace vuk
