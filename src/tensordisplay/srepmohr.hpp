// Mohr frame parameters: labels, points of a full circle, frame type.
#pragma once
#include "base/ftext.hpp"

namespace vuk {

void srepmohr(TextRef xlab, TextRef ylab, TextRef glab, int& npts, int& itype, int mode);

}  // namespace vuk
