/*
 * Defines shstall, which discards its switch and mode arguments and changes nothing.
 */
#include "histograms/shstall.hpp"

namespace vuk {

void shstall(int iswitch, int mode) {
    (void)iswitch;
    (void)mode;
}

}  // namespace vuk
