// The fault-tensor analysis menu.
#pragma once

namespace vuk {

void fsxsttanalyse(int mode);

}  // namespace vuk
