// The program's standard plot axes.
#pragma once

namespace vuk {

void svukaxis(int mode);

}  // namespace vuk
