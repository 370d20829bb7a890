/*
 * Tests the single-precision angle constants that trigoset stores and the routines that convert
 * between degrees and radians or reduce values by a period. trigoset prints two lines and fills
 * the central block anglerad, plus angleradi and anglerads, which hold each angle 1e-5 below and
 * above. The Angles fixture then checks modulr, moducr, modulro and moduri against hand-worked
 * cases. It also checks that a count below one writes nothing and that in-place calls give the
 * same result as separate arrays.
 */
#include <limits>

#include "geometry/angles.hpp"
#include "geometry_support.hpp"

namespace vuk {
namespace {

using test::bits;
using test::Console;

TEST(Trigoset, ShowsItsHeadAndFillsTheConstantBlocks) {
    // The Console is created before trigoset runs so that the two printed lines can be checked
    // afterwards.
    Console con;
    trigoset();
    EXPECT_LINES(con.lines(), {" @ subroutine trigoset              v8.0 2017-03-10",
                               " Initializing /anglerad/ block"});
    // Bit patterns computed independently (single-precision emulation).
    const AngleRad& a = anglerad;
    // Exact bit patterns pin each constant's single-precision rounding, which is stricter than
    // comparing floats.
    EXPECT_EQ(bits(a.pi_4), 0x3f490fdbu);
    EXPECT_EQ(bits(a.pi_3), 0x3f860a92u);
    EXPECT_EQ(bits(a.pi_2), 0x3fc90fdbu);
    EXPECT_EQ(bits(a.pi3_4), 0x4016cbe4u);
    EXPECT_EQ(bits(a.pi), 0x40490fdbu);
    EXPECT_EQ(bits(a.pi3_2), 0x4096cbe4u);
    EXPECT_EQ(bits(a.twopi), 0x40c90fdbu);
    EXPECT_EQ(a.pi_2, 1.5707964f);
    EXPECT_EQ(a.rad_per_deg, 0.017453292f);
    EXPECT_EQ(a.deg_per_rad, 57.295776f);
    // 57.29578f is a different float from the stored factor, so this line catches a factor that
    // rounds the other way.
    EXPECT_NE(a.deg_per_rad, 57.29578f);
    // The tolerance bounds: each angle minus and plus 1e-5.
    EXPECT_EQ(angleradi.pi_4, 0.7853882f);
    // For example, pi_4 (about 0.7853982) minus and plus 1e-5 gives 0.7853882 and 0.7854082.
    EXPECT_EQ(anglerads.pi_4, 0.7854082f);
    EXPECT_EQ(angleradi.pi_2, 1.5707864f);
    EXPECT_EQ(anglerads.pi_2, 1.5708064f);
    EXPECT_EQ(angleradi.pi, 3.1415827f);
    EXPECT_EQ(anglerads.pi, 3.1416028f);
    EXPECT_EQ(angleradi.pi3_2, 4.712379f);
    EXPECT_EQ(anglerads.twopi, 6.2831955f);
}

class Angles : public test::Geometry {};

TEST_F(Angles, ConversionsMultiplyByTheStoredFactor) {
    // Both conversions multiply by the stored factor, so 180 degrees comes back as the pi constant
    // bit for bit.
    EXPECT_EQ(deg(anglerad.pi), 180.0f);
    EXPECT_EQ(rad(180.0f), anglerad.pi);
    float in[3] = {90.0f, -45.0f, 360.0f}, out[3];
    deg2rad(out, in, 3);
    EXPECT_EQ(out[0], anglerad.pi_2);
    EXPECT_EQ(out[1], -45.0f * anglerad.rad_per_deg);
    EXPECT_EQ(out[2], anglerad.twopi);
    // The destination comes first, so this call writes into in from out, and 90 degrees survives
    // the round trip exactly.
    rad2deg(in, out, 3);  // out of place back
    EXPECT_EQ(in[0], 90.0f);
    float one;
    deg2rad1(one, 30.0f);
    EXPECT_EQ(one, anglerad.rad_per_deg * 30.0f);
}

// The expected result of one reduction, with the number of units in the last place it may be off.
struct RealCase {
    float in;
    float want;
    int ulp;
};

TEST_F(Angles, ModulrBringsValuesIntoZeroToPeriod) {
    const float m = anglerad.twopi;
    const float pi = anglerad.pi;
    const RealCase cases[] = {
        {m, 0.0f, 0},
        {-m, 0.0f, 0},
        {0.0f, 0.0f, 0},
        {-anglerad.pi_2, anglerad.pi3_2, 0},       // exactly the 3pi/2 constant
        {5.0f * anglerad.pi_2, anglerad.pi_2, 1},  // remainder step rounds
        {1.0f, 1.0f, 0},
        {44.4822998f, 0.5f, 0},
        {-pi, pi, 0},
        // A quotient that rounds to a whole number leaves the remainder just
        // outside [0, m); it is brought back.
        {31.415925979614258f, 6.28318357f, 0},
        {-31.415925979614258f, 1.90734863e-06f, 0},
        // A tiny negative value would round to m itself: the origin instead.
        {-1e-7f, 0.0f, 0},
    };
    for (const auto& c : cases) {
        // Seeding with -99 means an output that is never written fails the range checks below.
        float out = -99.0f;
        modulr(&out, &c.in, m, 1);
        EXPECT_ULPS(out, c.want, c.ulp) << " for in = " << c.in;
        EXPECT_GE(out, 0.0f);
        EXPECT_LT(out, m);
    }
    // -361 gives 359, 725 gives 5 and 360 gives 0; -1e-5 would round to 360, so the result is 0.
    const float deg_cases[][2] = {{-1e-5f, 0.0f}, {-361.0f, 359.0f}, {725.0f, 5.0f}, {360.0f, 0.0f}, {359.5f, 359.5f}};
    for (const auto& c : deg_cases) {
        float out;
        modulr(&out, &c[0], 360.0f, 1);
        EXPECT_EQ(out, c[1]) << " for in = " << c[0];
    }
    // From 2^23 periods on the reduction is exact: these floats are whole
    // numbers, so the reference is an integer remainder.
    for (const float big : {6.2003005e9f, -6.2003005e9f, 3.1e9f, 1.0e12f, -3.3554432e9f}) {
        const long long whole = static_cast<long long>(big);
        // Adding 360 turns the negative C++ remainder into a non-negative one: -3355443200 % 360
        // is -200, which becomes 160.
        const long long want = ((whole % 360) + 360) % 360;
        float out;
        modulr(&out, &big, 360.0f, 1);
        EXPECT_EQ(out, static_cast<float>(want)) << " for in = " << big;
        float centred;
        moducr(&centred, &big, 360.0f, 1);
        // Only values above 180 move down by 360, so 180 stays 180, matching the interval (-180,
        // 180].
        EXPECT_EQ(centred, static_cast<float>(want > 180 ? want - 360 : want)) << " for in = " << big;
    }
    float nan = std::numeric_limits<float>::quiet_NaN(), out;
    // A NaN input comes out as NaN rather than being forced into range.
    modulr(&out, &nan, 360.0f, 1);
    EXPECT_TRUE(std::isnan(out));
}

// Values land in (-m/2, m/2]: -pi gives pi, 270 degrees gives -90 and -190 gives 170.
TEST_F(Angles, ModucrBringsValuesIntoTheCentredInterval) {
    const float m = anglerad.twopi, pi = anglerad.pi;
    const RealCase cases[] = {
        {pi, pi, 0},
        {-pi, pi, 0},
        {m, 0.0f, 0},
        {anglerad.pi3_2, -anglerad.pi_2, 1},
        {-anglerad.pi3_2, anglerad.pi_2, 1},
        {0.123456f, 0.123456f, 0},   // inside: unchanged bit for bit
        {-3.1415925f, -3.1415925f, 0},
        {-1e-7f, -1e-7f, 0},
    };
    for (const auto& c : cases) {
        float out;
        moducr(&out, &c.in, m, 1);
        EXPECT_ULPS(out, c.want, c.ulp) << " for in = " << c.in;
    }
    const float deg_cases[][2] = {{-180.0f, 180.0f}, {270.0f, -90.0f}, {540.0f, 180.0f}, {-190.0f, 170.0f}};
    for (const auto& c : deg_cases) {
        float out;
        moducr(&out, &c[0], 360.0f, 1);
        EXPECT_EQ(out, c[1]) << " for in = " << c[0];
    }
}

TEST_F(Angles, ModulroUsesTheOrigin) {
    // With origin -180, results lie in [-180, 180): 180 and -540 both give -180, and 190 gives
    // -170.
    const float cases[][2] = {{190.0f, -170.0f}, {-180.0f, -180.0f}, {180.0f, -180.0f}, {0.0f, 0.0f}, {-540.0f, -180.0f}};
    for (const auto& c : cases) {
        float out;
        modulro(&out, &c[0], 360.0f, -180.0f, 1);
        EXPECT_EQ(out, c[1]) << " for in = " << c[0];
    }
    // Just below the origin: would be o + m, is the origin.
    float in = -180.00001f, out;
    modulro(&out, &in, 360.0f, -180.0f, 1);
    EXPECT_EQ(out, -180.0f);
    in = -1e-6f;
    // With origin 0, a tiny negative value becomes 0 rather than the period.
    modulro(&out, &in, 360.0f, 0.0f, 1);
    EXPECT_EQ(out, 0.0f);
}

TEST_F(Angles, ModuriCyclesIntegersFromOneToPeriod) {
    // Results run from 1 to the period, not from 0: 0, 3, 6 and -3 give 3, -1 and -4 give 2, and
    // 4, 1 and 7 give 1.
    const int in[] = {4, 3, 6, 0, -1, -3, 1, 7, -4};
    const int want[] = {1, 3, 3, 3, 2, 3, 1, 1, 2};
    int out[9];
    moduri(out, in, 3, 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(out[i], want[i]) << " for in = " << in[i];
}

TEST_F(Angles, CountBelowOneDoesNothingAndInPlaceMatchesTwoArrays) {
    float in[4] = {-1.0f, 7.0f, 400.0f, -725.0f}, out[4] = {9, 9, 9, 9};
    modulr(out, in, 360.0f, 0);
    moducr(out, in, 360.0f, -2);
    modulro(out, in, 360.0f, 5.0f, 0);
    deg2rad(out, in, 0);
    rad2deg(out, in, -1);
    // Each call above had a count of zero or less, so out must still hold its fill of 9.
    for (float v : out) EXPECT_EQ(v, 9.0f);
    int iin[2] = {5, 6}, iout[2] = {9, 9};
    moduri(iout, iin, 3, 0);
    EXPECT_EQ(iout[0], 9);

    using Fn = void (*)(float*, const float*, float, int);
    for (Fn fn : {Fn(modulr), Fn(moducr)}) {
        float a[4], b[4];
        std::copy(in, in + 4, a);
        fn(b, in, 360.0f, 4);
        // Input and output are the same array here, and the result must match the out-of-place
        // call into b.
        fn(a, a, 360.0f, 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], b[i]);
    }
    float a[4];
    std::copy(in, in + 4, a);
    modulro(out, in, 360.0f, -180.0f, 4);
    modulro(a, a, 360.0f, -180.0f, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], out[i]);
}

}  // namespace
}  // namespace vuk
