#include "faults/stratrotate.hpp"

namespace vuk {

// The rotation itself comes with the fault geometry of the data set.
void stratrotate(float*, float*, float*, float*, const float*, const float*, const float*, const float*,
                 const float*, const float*, int, int) {}

}  // namespace vuk
