#include "figures/axes.hpp"

namespace vuk {

void snaxis(int /*mode*/) {}

}  // namespace vuk
