#include "tensors/tensor_set.hpp"

namespace vuk {

SttBlk1 sttblk1{};
SttBlk2 sttblk2{};

namespace {

// Before any type table is built the set is already empty and of type 0.
struct EmptySet {
    EmptySet() {
        sttblk2.TYPSTTNAM(0) = "STRESS (NONE YET)";
        sttblk2.TITLESTT = "none";
        sttblk2.FNAMESTT = "none";
    }
} g_empty_set;

}  // namespace
}  // namespace vuk
