// Plot symbols of the stress axes.
#pragma once

namespace vuk {

void sstt(int mode);

}  // namespace vuk
