// Inversion parameters: percent of data to explain, global error type,
// fault-plane choice, per-datum error type.
#pragma once

namespace vuk {

void sfsinv4(float& pct, int& iftmg, int& ifp, int& iftm, int unit, int mode);

}  // namespace vuk
