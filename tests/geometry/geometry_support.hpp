// Shared helpers of the geometry tests: angle constants set, float
// comparisons in units of the last place, console capture for death tests.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console_harness.hpp"
#include "geometry/angles.hpp"
#include "host/channels.hpp"

namespace vuk::test {

// trigoset with its console lines swallowed.
inline void set_angles() {
    Console con;
    trigoset();
}

class Geometry : public ::testing::Test {
protected:
    void SetUp() override { set_angles(); }
};

inline std::uint32_t bits(float x) {
    std::uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// Distance between two floats in units of the last place.
inline long ulps(float a, float b) {
    auto key = [](float x) {
        const std::int64_t b = bits(x);
        return b & 0x80000000 ? -(b & 0x7fffffff) : b;
    };
    const long d = static_cast<long>(key(a) - key(b));
    return d < 0 ? -d : d;
}

// The console of a test that stops the program: its captured lines are
// written on the error stream at the stop, where EXPECT_EXIT reads them.
inline Console*& dying_console() {
    static Console* c = nullptr;
    return c;
}
inline void dump_dying_console() {
    if (dying_console()) std::fputs(dying_console()->text().c_str(), stderr);
}
inline void capture_at_stop(Console& con) {
    dying_console() = &con;
    host::at_stop(dump_dying_console);
}

}  // namespace vuk::test

#define EXPECT_ULPS(a, b, n) EXPECT_LE(::vuk::test::ulps((a), (b)), (n)) << (a) << " vs " << (b)
