// Rotation about bedding (main-menu 130): worked examples, the frames
// against an independent double-precision rotation, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/main_menu.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_planes.hpp"
#include "faults/fault_types.hpp"
#include "faults/bedding_rotation.hpp"
#include "faults_support.hpp"
#include "geometry/euler.hpp"

namespace vuk {
namespace {

using test::Console;
using test::kD2R;

class Rotation : public test::FaultSet {};

// v rotated by angle a (degrees) about the horizontal axis of azimuth az
// (Rodrigues' formula, right-handed).
test::Vec rotate(test::Vec v, double az, double a) {
    const test::Vec u{std::cos(az * kD2R), std::sin(az * kD2R), 0};
    const double c = std::cos(a * kD2R), s = std::sin(a * kD2R);
    return c * v + s * test::cross(u, v) + ((1 - c) * test::dot(u, v)) * u;
}

struct Datum {
    double s, d, r, bs, bd;  // fault and bedding, degrees
};

// A set of type 150 with these data, frames built as a reader builds them.
void load_bedded(const std::vector<Datum>& data) {
    Console quiet;
    int id = 150;
    fstype(id, 1);
    FsBlk1& b = fsblk1;
    int i = 0;
    for (const Datum& x : data) {
        ++i;
        const double v[5] = {x.s, x.d, x.r, x.bs, x.bd};
        for (int j = 1; j <= 5; ++j) b.RFS(i, j) = static_cast<float>(v[j - 1] * kD2R);
        b.IFS(i, 1) = i;
    }
    b.NFS = i;
    fsbuildeg(1, 1, i);
}

TEST_F(Rotation, BeddedFaultsThroughMainMenu130) {
    struct Case {
        Datum in;
        double s, d, r;  // rotated, degrees (worked out by hand)
    };
    const std::vector<Case> cases = {
        {{45, 50, -120, 90, 20}, 28.095, 37.881, -143.195},
        {{0, 60, -90, 0, 30}, 0, 30, -90},    // same strike as the bed: the dip drops by the bed's dip
        {{180, 80, 0, 0, 30}, 0, 70, 0},      // normal turned up, then back: blocks exchanged, still sinistral
        {{123, 40, 75, 200, 0}, 123, 40, 75}, // flat bed: nothing moves
    };
    std::vector<Datum> in;
    for (const Case& c : cases) in.push_back(c.in);
    load_bedded(in);
    const FsBlk1& b = fsblk1;
    std::vector<float> before(b.EGFS.v, b.EGFS.v + 9 * 4);
    Console con;
    int choice = 130;
    EXPECT_TRUE(maindispatch(choice));
    EXPECT_LINES(con.lines(), {" -------------------------------------------", " ROTATING DATA",
                               " DONE:  nb of rotated data =    4", " -------------------------------------------"});
    ASSERT_EQ(b.IDTYPFS(b.ITYPFS), 200);
    EXPECT_EQ(b.IPLANFS, 2);
    for (int i = 1; i <= 4; ++i) {
        const Case& c = cases[i - 1];
        // Plane 1 as measured, frames unchanged; rotated plane in columns 6 to 8.
        for (int k = 0; k < 9; ++k) EXPECT_EQ(b.EGFS.v[9 * (i - 1) + k], before[9 * (i - 1) + k]);
        const double s = b.RFS(i, 6) / kD2R, d = b.RFS(i, 7) / kD2R, r = b.RFS(i, 8) / kD2R;
        EXPECT_LT(test::angle_gap(s, c.s), 1e-3) << i;
        EXPECT_NEAR(d, c.d, 1e-3) << i;
        EXPECT_LT(test::angle_gap(r, c.r), 1e-3) << i;
        EXPECT_GE(b.RFS(i, 6), 0.0f);
        EXPECT_LT(b.RFS(i, 6), anglerad.twopi);
        EXPECT_GT(b.RFS(i, 8), -anglerad.pi);
        EXPECT_LE(b.RFS(i, 8), anglerad.pi);
        // The rotated frame is the measured one turned by minus the bed's dip
        // about its strike, reversed when its normal pointed up.
        const test::Fault f = test::fault_deg(c.in.s, c.in.d, c.in.r);
        test::Vec e1 = rotate(f.e1, c.in.bs, -c.in.bd), e3 = rotate(f.e3, c.in.bs, -c.in.bd);
        if (e3.z < 0) e1 = -1.0 * e1, e3 = -1.0 * e3;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_NEAR(b.EGFS(k, 1, i, 2), (&e1.x)[k - 1], 1e-6) << i;
            EXPECT_NEAR(b.EGFS(k, 3, i, 2), (&e3.x)[k - 1], 1e-6) << i;
        }
    }
    // The flat bed keeps the frame bit for bit.
    for (int k = 1; k <= 3; ++k)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(b.EGFS(k, c, 4, 2), b.EGFS(k, c, 4, 1));
    // A second 130 is refused: the set is now of type 200.
    con.clear();
    Console again({""});
    choice = 130;
    EXPECT_TRUE(maindispatch(choice));
    EXPECT_LINES(again.lines(), {" DATA TYPE = (ORIG+ROT)(FS)+STRATI    ", " CANNOT ROTATE THIS DATA TYPE",
                                 " ===> NO ACTION"});
    EXPECT_EQ(b.NFS, 4);
}

// Faults that slip along their own bedding (strike and dip of the fault
// equal those of the bed), every 10 degrees of strike: turned back they lie
// flat. The product of the rotation and the fault frame leaves the
// vertical component of the normal a rounding or two from 1: above 1 it is
// reset with a warning, below 1 it is the case looked at here. A horizontal
// plane has strike 0 and dip 0 (the degenerate angles), and its rake is
// minus the azimuth of the slip. The slip, at the rake r from the strike in
// the plane, turns with the plane about the strike, so it lies r from the
// strike towards the rising side (s - 90): azimuth s - r, rake r - s.
// 1e-4 degree: a few float roundings (1.7e-6 radian).
TEST_F(Rotation, BeddingParallelFaultsComeBackFlat) {
    for (const double dip : {30.0, 45.0, 60.0}) {
        for (const double rake : {-90.0, 30.0, 150.0}) {
            std::vector<Datum> data;
            for (int s = 0; s < 360; s += 10) data.push_back({double(s), dip, rake, double(s), dip});
            load_bedded(data);
            const int n = static_cast<int>(data.size());
            FsBlk1& b = fsblk1;
            float s2[36], d2[36], r2[36], E2[9 * 36], bs[36], bd[36];
            for (int i = 1; i <= n; ++i) bs[i - 1] = b.RFS(i, 4), bd[i - 1] = b.RFS(i, 5);
            Console con;  // warnings of a normal a rounding beyond the vertical, reset to it
            stratrotate(s2, d2, r2, E2, nullptr, nullptr, nullptr, b.EGFS.at(1, 1, 1, 1), bs, bd, n, 36);
            for (int i = 0; i < n; ++i) {
                const double s = data[i].s;
                const std::string what = std::to_string(int(s)) + "/" + std::to_string(int(dip)) + "/" +
                                         std::to_string(int(rake));
                EXPECT_EQ(s2[i], 0.0f) << what;
                EXPECT_LT(d2[i] / kD2R, 1e-4) << what;
                EXPECT_LT(test::angle_gap(r2[i] / kD2R, rake - s), 1e-4) << what;
            }
        }
    }
}

TEST_F(Rotation, RefusedWithoutBeddedDataAndEmptySetExtended) {
    const FsBlk1& b = fsblk1;
    for (int id : {0, 100}) {
        Console quiet;
        int t = id;
        fstype(t, 1);
        Console con({""});
        int choice = 130;
        EXPECT_TRUE(maindispatch(choice));
        EXPECT_LINES(con.lines(), {id == 0 ? " DATA TYPE = FAULT(NONE YET)          "
                                           : " DATA TYPE = FAULT+SLIP               ",
                                   " CANNOT ROTATE THIS DATA TYPE", " ===> NO ACTION", " ===> HIT RETURN TO CONTINUE"});
        EXPECT_EQ(b.IDTYPFS(b.ITYPFS), id);
    }
    load_bedded({});
    Console con;
    int choice = 130;
    EXPECT_TRUE(maindispatch(choice));
    EXPECT_LINES(con.lines(), {" ROTATING DATA", " DONE:  nb of rotated data =    0"});
    EXPECT_EQ(b.IDTYPFS(b.ITYPFS), 200);
}

TEST_F(Rotation, MeasuredAnglesAreNotReadAndRowsAboveNUntouched) {
    float F[18], G[18];
    const float s = 0.3f, d = 0.9f, r = -1.1f, z = 0.0f;
    const float ms[2] = {s, s}, md[2] = {d, d}, mr[2] = {-r, -r};
    eu2se123(F, ms, md, mr, 2, 2);
    const float bs[2] = {1.0f, 1.0f}, bd[2] = {0.4f, 0.4f};
    float s2[2] = {7, 7}, d2[2] = {7, 7}, r2[2] = {7, 7};
    for (float& v : G) v = 7;
    const float junk[2] = {123.0f, -5.0f};
    stratrotate(s2, d2, r2, G, junk, junk, junk, F, bs, bd, 1, 2);
    float s3[2], d3[2], r3[2], H[18];
    stratrotate(s3, d3, r3, H, &z, &z, &z, F, bs, bd, 1, 2);
    EXPECT_EQ(s2[0], s3[0]);
    EXPECT_EQ(d2[0], d3[0]);
    EXPECT_EQ(r2[0], r3[0]);
    EXPECT_EQ(s2[1] + d2[1] + r2[1], 21.0f);
    for (int k = 9; k < 18; ++k) EXPECT_EQ(G[k], 7.0f);
}

}  // namespace
}  // namespace vuk
