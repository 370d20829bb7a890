// Set-up menu of all histograms (modification switch 0..3).
#pragma once

namespace vuk {

void shstall(int iswitch, int mode);

}  // namespace vuk
