// Preset page layout and scaling of the sub-plots.
#pragma once

namespace vuk {

void svukplot(int mode);

}  // namespace vuk
