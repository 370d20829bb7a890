// Value checks against closed intervals, with a gravity that says how loud a
// violation is and whether the value is reset to the violated bound, and the
// location of points about a rectangle.
#pragma once
#include <string_view>

namespace vuk {

// gravity 0..4: the value stays; 10..14: reset to the violated bound.
// Units digit: 0 warning, 1 error, 2..4 error and stop level 0..2; any other
// gravity is taken as 3 after a warning. status: 0 inside, 1 below min,
// 2 above max.
void cinvin3(int& value, int min, int max, std::string_view name, std::string_view routine, int gravity,
             int& status);
void crevin3(float& value, float min, float max, std::string_view name, std::string_view routine, int gravity,
             int& status);

// Location code of each point about the rectangle: 0 inside (bounds
// included), 1..8 around it from the corner beyond xmin and ymax, -1 or -2
// when x or y cannot be compared (with a warning).
void locate2dbox(int* codes, float xmin, float xmax, float ymin, float ymax, const float* x, const float* y, int n);

}  // namespace vuk
