#include "faults/fault_set.hpp"

namespace vuk {

FsBlk1 fsblk1{};
FsBlk2 fsblk2{};

namespace {

// Before any type table is built the set is already empty and of type 0.
struct EmptySet {
    EmptySet() {
        fsblk2.TYPFSNAM(0) = "FAULT(NONE YET)";
        fsblk2.TITLEFS = "none";
        fsblk2.FNAMEFS = "none";
    }
} g_empty_set;

}  // namespace
}  // namespace vuk
