// Reading and writing of stress tensor files.
#pragma once

namespace vuk {

void sttread0(int mode);   // reading menu
void sttwrite0(int mode);  // writing menu

}  // namespace vuk
