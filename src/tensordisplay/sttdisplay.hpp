// Display menu of the tensor set.
#pragma once

namespace vuk {

void sttdisplay(int mode);

}  // namespace vuk
