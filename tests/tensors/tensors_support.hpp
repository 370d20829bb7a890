// Shared set-up of the tensor tests: angle constants and an empty tensor set
// of type 0, with their console lines swallowed.
#pragma once
#include <gtest/gtest.h>

#include "console_harness.hpp"
#include "geometry/angles.hpp"
#include "tensors/sttblk.hpp"
#include "tensors/stttype.hpp"

namespace vuk::test {

inline void fresh_tensor_set() {
    Console quiet;
    trigoset();
    stttype(0, 5);
}

// Sets a base type silently (the set is emptied by a change of type).
inline void set_tensor_type(int id) {
    Console quiet;
    stttype(id, 1);
}

class Tensors : public ::testing::Test {
protected:
    void SetUp() override { fresh_tensor_set(); }
};

}  // namespace vuk::test
