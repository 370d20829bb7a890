// Shared set-up of the tensor tests: angle constants and an empty tensor set
// of type 0, with their console lines swallowed.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console_harness.hpp"
#include "tempdir.hpp"
#include "geometry/angles.hpp"
#include "host/channels.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/reading_menu.hpp"
#include "tensors/tensor_writer.hpp"
#include "tensors/tensor_types.hpp"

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

// Geometry in double precision, independent of the program's: axes of
// (azimuth, plunge) in degrees, x north, y east, z down; the frame of Euler
// angles R = Rz(theta) Rx(phi) Rz(psi) with S1, S2, S3 its columns 3, 1, 2.
constexpr double kPi = 3.14159265358979323846;
constexpr double kD = kPi / 180;

struct Vec {
    double x, y, z;
};
inline double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec axis(double az_deg, double pl_deg) {
    return {std::cos(az_deg * kD) * std::cos(pl_deg * kD), std::sin(az_deg * kD) * std::cos(pl_deg * kD),
            std::sin(pl_deg * kD)};
}
inline void euler_frame(Vec s[3], double th, double ph, double ps) {
    const double ct = std::cos(th * kD), st = std::sin(th * kD), cp = std::cos(ph * kD), sp = std::sin(ph * kD);
    const double cq = std::cos(ps * kD), sq = std::sin(ps * kD);
    s[0] = {st * sp, -ct * sp, cp};
    s[1] = {ct * cq - st * cp * sq, st * cq + ct * cp * sq, sp * sq};
    s[2] = {-ct * sq - st * cp * cq, -st * sq + ct * cp * cq, sp * cq};
}
// Column j (axis Sj) of the frame of tensor i.
inline Vec column(int i, int j) {
    const float* f = sttframe(i) + 3 * (j - 1);
    return {f[0], f[1], f[2]};
}
// Real variable v of tensor i in degrees; the azimuth or plunge of Sj.
inline float var_deg(int i, int v) { return sttblk1.RSTT(i, sttcol(v)) / static_cast<float>(kD); }
inline float axis_deg(int i, int j, bool azimuth) {
    return var_deg(i, azimuth ? sttblk1.IVAZSTT(j) : sttblk1.IVPLSTT(j));
}

// A file of a fixed format of the type, straight to its reader (the file
// name typed at the opening) and, after a normal end, the derivation chain
// (left out with `derive` false: the values stay as read, in degrees).
inline std::vector<std::string> read_fixed(int id, int ifmt, const std::string& name, bool* ok = nullptr,
                                           bool derive = true) {
    set_tensor_type(id);
    Console con({name});
    const bool r = sttreadfixed(ifmt, 0.5f);
    if (r && derive) sttderive((id == 250 && ifmt == 2) || (id == 253 && ifmt == 4), 0.0174f, 0.0262f);
    if (ok) *ok = r;
    return con.lines();
}

// What holds after every read: ids 1..n, Euler angles in their ranges,
// orthonormal frames built from them with S1 and S3 pointing down, axis
// columns that agree with the frames.
inline void expect_consistent_set() {
    const SttBlk1& b = sttblk1;
    for (int i = 1; i <= b.NSTT; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.ISTT(i, b.JSTTACOL(b.IVIDSTT)), i);
        const double th = var_deg(i, b.IVEUSTT(1)), ph = var_deg(i, b.IVEUSTT(2)), ps = var_deg(i, b.IVEUSTT(3));
        // Ranges in radians, as stored: a value just below 2 pi may well be
        // 360 degrees once converted.
        EXPECT_GE(th, 0);
        EXPECT_LT(b.RSTT(i, sttcol(b.IVEUSTT(1))), anglerad.twopi);
        EXPECT_GE(ph, 0);
        EXPECT_LE(ph, 90.0001);
        EXPECT_GE(ps, -90.0001);
        EXPECT_LE(ps, 90.0001);
        Vec e[3];
        euler_frame(e, th, ph, ps);
        for (int j = 1; j <= 3; ++j) {
            const Vec c = column(i, j);
            EXPECT_NEAR(dot(c, e[j - 1]), 1, 1e-6) << "S" << j;
            EXPECT_NEAR(dot(c, axis(axis_deg(i, j, true), axis_deg(i, j, false))), 1, 1e-6) << "S" << j;
            EXPECT_GE(axis_deg(i, j, true), 0);
            EXPECT_LT(b.RSTT(i, sttcol(b.IVAZSTT(j))), rad(360.0f));
        }
        EXPECT_GE(column(i, 1).z, -1e-7);  // S1 and S3 point down
        EXPECT_GE(column(i, 3).z, -1e-7);
        EXPECT_NEAR(dot(column(i, 1), column(i, 2)), 0, 1e-6);
    }
}

class Tensors : public ::testing::Test {
protected:
    void SetUp() override { fresh_tensor_set(); }
};

// Tests that read and write files (each test runs in a working folder of
// its own): an empty set, the reader and writer at their start-up settings.
class TensorFiles : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_tensor_set();
        Console quiet;
        sttread0(5);
        sttwrite0(5);
    }
    void TearDown() override {
        host::close_channel(12);
        host::close_channel(56);
    }
    static void write_file(const std::string& name, const std::string& content) { test::write_file(name, content); }
    static std::string read_file(const std::string& name) { return test::read_file(name); }
};

}  // namespace vuk::test
