// Numbers inside the reader's message lines.
#pragma once
#include <string>

#include "host/fields.hpp"

namespace vuk {

// Right-aligned in w columns; a number that needs more keeps all its digits
// rather than turning into asterisks.
inline std::string msgnum(int v, int w = 3) {
    const std::string s = std::to_string(v);
    return static_cast<int>(s.size()) >= w ? s : fi(v, w);
}

}  // namespace vuk
