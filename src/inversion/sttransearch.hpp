// Random search of stress tensors.
#pragma once

namespace vuk {

void sttransearch(int mode);

}  // namespace vuk
