// Map projection set-up (projection number in and out).
#pragma once

namespace vuk {

void sprojll2(int& iproj, int mode);

}  // namespace vuk
