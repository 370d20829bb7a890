// Rotation of fault-slip data about the bedding.
#pragma once

namespace vuk {

// For each of the n data, plane 2 receives the frame and the strike, dip
// and rake of plane 1 rotated about the bedding strike by minus the bedding
// dip (radians). Columns hold ld values; frames are 3x3 per datum.
void stratrotate(float* azi2, float* dip2, float* rak2, float* eg2, const float* azi1, const float* dip1,
                 const float* rak1, const float* eg1, const float* strstr, const float* dipstr, int n, int ld);

}  // namespace vuk
