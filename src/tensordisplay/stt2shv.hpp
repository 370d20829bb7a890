// Sh and Sv columns of the tensor set.
#pragma once

namespace vuk {

void stt2shv(int mode);

}  // namespace vuk
