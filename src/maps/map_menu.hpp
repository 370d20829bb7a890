// Maps of fault-slip data and stress tensors.
#pragma once

namespace vuk {

void fsxsttmap(int mode);

}  // namespace vuk
