// Lengths of integers and base names of paths.
#pragma once
#include <string_view>

#include "base/fixed_text.hpp"

namespace vuk {

// Characters needed to write an integer, computed in single precision (one
// too many just below 10^6 .. 10^9, as the interval lines expect).
void integlen(int& count, int value);

// The part of a path after its last "/" (a final "/" is kept), blank-filled
// or cut to the length of name; count is the length of the base name.
void path2basename(int& count, TextRef name, std::string_view path);

}  // namespace vuk
