// Frames from axis angles and back. References: unit vectors written out
// by hand or computed in double precision from (cos a cos p, sin a cos p,
// sin p).
#include <gtest/gtest.h>

#include <cmath>

#include "tensors/tensor_frames.hpp"
#include "tensors_support.hpp"

namespace vuk {
namespace {

using test::Console;

using test::kPi;

class Frames : public test::Tensors {
protected:
    void SetUp() override {
        Tensors::SetUp();
        test::set_tensor_type(250);  // axis columns 1..6: az s1, pl s1, ...
    }
    static void set_axis(int i, int j, double az_deg, double pl_deg) {
        sttblk1.RSTT(i, 2 * j - 1) = static_cast<float>(az_deg * kPi / 180);
        sttblk1.RSTT(i, 2 * j) = static_cast<float>(pl_deg * kPi / 180);
    }
    static void set_frame(int i, const float (&f)[9]) {
        for (int k = 0; k < 9; ++k) sttframe(i)[k] = f[k];
    }
    static float az(int i, int j) { return sttblk1.RSTT(i, 2 * j - 1); }
    static float pl(int i, int j) { return sttblk1.RSTT(i, 2 * j); }
};

// Single-precision trigonometry and products: a few units of 1e-7.
constexpr float kVec = 4e-7f;

TEST_F(Frames, AxisAnglesOfFrameColumns) {
    const float pi = static_cast<float>(kPi);
    struct Row {
        float f[9];
        float az[3], pl[3];  // expected, radians
    } rows[] = {
        // identity: S1 north, S2 east, S3 down (x = y = 0 gives azimuth 0)
        {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, pi / 2, 0}, {0, 0, pi / 2}},
        // west (azimuth -pi/2 brought to 3pi/2), south, up
        {{0, -1, 0, -1, 0, 0, 0, 0, -1}, {3 * pi / 2, pi, 0}, {0, 0, -pi / 2}},
        // S1 plunging 45 degrees to the north-east (upward column kept upward)
        {{0.5f, 0.5f, 0.70710678f, 0.5f, 0.5f, -0.70710678f, -0.70710678f, 0.70710678f, 0},
         {pi / 4, pi / 4, 3 * pi / 4},
         {pi / 4, -pi / 4, 0}},
    };
    int i = 0;
    for (const Row& r : rows) set_frame(++i, r.f);
    Console quiet;
    sg2ap2(1, 3);
    i = 0;
    for (const Row& r : rows) {
        ++i;
        for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(az(i, j), r.az[j - 1], 1e-6f) << i << " S" << j;
            EXPECT_NEAR(pl(i, j), r.pl[j - 1], 1e-6f) << i << " S" << j;
            EXPECT_GE(az(i, j), 0.0f);
            EXPECT_LT(az(i, j), 2 * pi);
        }
    }
}

TEST_F(Frames, AxesToFrameAndBack) {
    // (azimuth, plunge) of S1, S2, S3 in degrees, negative plunges included.
    const double axes[][6] = {
        {0, 0, 90, 0, 0, 90},        {30, 10, 120, -5, 300, 79},   {359.5, 60, 200, 25, 110, -15},
        {-40, 0, 50, 0, 0, 90},      {720 + 15, 89, 15, -1, 195, 0}, {180, -90, 270, 0, 0, 0},
    };
    const int n = 6;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= 3; ++j) set_axis(i, j, axes[i - 1][2 * j - 2], axes[i - 1][2 * j - 1]);
    ap2sg2(1, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= 3; ++j) {
            const double a = axes[i - 1][2 * j - 2] * kPi / 180, p = axes[i - 1][2 * j - 1] * kPi / 180;
            const float* c = sttframe(i) + 3 * (j - 1);
            EXPECT_NEAR(c[0], std::cos(a) * std::cos(p), kVec);
            EXPECT_NEAR(c[1], std::sin(a) * std::cos(p), kVec);
            EXPECT_NEAR(c[2], std::sin(p), kVec);
        }
    }
    Console quiet;
    sg2ap2(1, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= 3; ++j) {
            const double p = axes[i - 1][2 * j - 1];
            EXPECT_NEAR(pl(i, j), p * kPi / 180, 2e-3) << i << " S" << j;  // asin near +-90: ~sqrt(ulp)
            if (std::fabs(p) > 89) continue;  // a vertical axis has no azimuth of its own
            const double a = std::fmod(axes[i - 1][2 * j - 2] + 720, 360) * kPi / 180;
            double d = std::fabs(az(i, j) - a);
            d = std::min(d, 2 * kPi - d);
            EXPECT_LT(d, 1e-5) << i << " S" << j;
        }
    }
}

TEST_F(Frames, TwoAxesCompleteTheFrameWithS3CrossS1) {
    set_axis(1, 1, 0, 0);   // S1 north
    set_axis(1, 3, 0, 90);  // S3 down
    set_axis(2, 1, 30, 10);
    set_axis(2, 3, 120, 0);  // perpendicular to S1 (horizontal, 90 degrees round)
    sttblk1.RSTT(1, 3) = 7.0f;  // S2 angles are not written
    Console con;
    ap132sg(1, 2);
    EXPECT_EQ(con.text().find("NOT PERPENDICULAR"), std::string::npos);
    const float* f = sttframe(1);
    EXPECT_NEAR(f[3], 0, kVec);
    EXPECT_NEAR(f[4], 1, kVec);
    EXPECT_NEAR(f[5], 0, kVec);
    EXPECT_EQ(sttblk1.RSTT(1, 3), 7.0f);
    // S2 = S3 x S1 for tensor 2, by hand in double precision.
    const double a1 = 30 * kPi / 180, p1 = 10 * kPi / 180, a3 = 120 * kPi / 180;
    const double s1[3] = {std::cos(a1) * std::cos(p1), std::sin(a1) * std::cos(p1), std::sin(p1)};
    const double s3[3] = {std::cos(a3), std::sin(a3), 0};
    const double s2[3] = {s3[1] * s1[2] - s3[2] * s1[1], s3[2] * s1[0] - s3[0] * s1[2],
                          s3[0] * s1[1] - s3[1] * s1[0]};
    const double nn = std::sqrt(s2[0] * s2[0] + s2[1] * s2[1] + s2[2] * s2[2]);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(sttframe(2)[3 + k], s2[k] / nn, kVec);
}

TEST_F(Frames, TwoAxesNotPerpendicular) {
    set_axis(1, 1, 0, 0);
    set_axis(1, 3, 0, 45);  // 45 degrees from S1: ||S3 x S1|| = sin 45
    set_axis(2, 1, 50, 20);
    set_axis(2, 3, 50, 20);  // S1 = S3
    Console con;
    ap132sg(1, 2);
    EXPECT_LINES(con.lines(), {" S2 = S3 x S1", " index =      1", " ||S2|| =    0.70711",
                               " => S3 & S1 ARE NOT PERPENDICULAR", " => CORRECTING S2 = S2/||S2||", " S2 = S3 x S1",
                               " index =      2", " ||S2|| =    0.00000", " => S3 & S1 ARE NOT PERPENDICULAR",
                               " => S3 // S1 OR S1 = 0 OR S3 = 0 ?", " => RESETTING SG = I"});
    const float* f = sttframe(1);
    const float s = static_cast<float>(std::sqrt(0.5));
    // columns 1 and 3 as built from the angles, column 2 made a unit vector
    EXPECT_NEAR(f[0], 1, kVec);
    EXPECT_NEAR(f[6], s, kVec);
    EXPECT_NEAR(f[8], s, kVec);
    EXPECT_NEAR(std::hypot(std::hypot(f[3], f[4]), f[5]), 1, kVec);
    EXPECT_NEAR(f[4], 1, kVec);  // S3 x S1 points east
    const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(sttframe(2)[k], id[k]);
}

TEST_F(Frames, AnEmptyRangeDoesNothing) {
    for (int k = 0; k < 9; ++k) sttframe(5)[k] = 3.0f;
    sttblk1.RSTT(5, 1) = 9.0f;
    Console con;
    ap2sg2(5, 4);
    ap132sg(5, 4);
    sg2ap2(5, 4);
    EXPECT_EQ(sttframe(5)[0], 3.0f);
    EXPECT_EQ(sttblk1.RSTT(5, 1), 9.0f);
    EXPECT_TRUE(con.text().empty());
}

}  // namespace
}  // namespace vuk
