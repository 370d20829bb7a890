// The computations of the optimal-stress menu (faults to tensors) and of the
// optimal-plane menu (tensors to faults) against hand computations and
// against the geometry written again in double precision in the fixture.
//
// Friction 0.6: phi = atan(0.6) = 30.963757 degrees, theta = 45 - phi/2 =
// 29.518122 degrees.
#include <gtest/gtest.h>

#include <string>

#include "faults/fault_frames.hpp"
#include "optimal_fixture.hpp"

namespace vuk::test {
namespace {

constexpr double kTheta = 29.518122;  // degrees, from phi = atan(0.6)
// Angles from float frames: 2e-3 degree is some 30 float roundings of a
// unit vector; plunges near 90 degrees come from an arc sine near 1 and
// get 0.02 degree.
constexpr double kTolDeg = 2e-3, kTolSteep = 2e-2;

using OptimalStress = OptimalSets;
using OptimalPlanes = OptimalSets;

int fsid(int i) { return fsblk1.IFS(i, fsblk1.JFSACOL(fsblk1.IVIDFS)); }
std::string fslabel(int i) { return std::string(trim(fsblk2.CFS(i, fsblk1.JFSACOL(fsblk1.IVLABFS)).view())); }
int sttid(int k) { return sttblk1.ISTT(k, sttcol(sttblk1.IVIDSTT)); }
std::string sttlabel(int k) { return std::string(trim(sttblk2.CSTT(k, sttcol(sttblk1.IVLABSTT)).view())); }

// Pure normal fault, strike 0, dip 60 to the east, rake -90: the slip
// plunges 60 to the east, the normal 30 to the west. S1 turns from the slip
// towards the normal by theta: plunge 60 + theta towards the east; S3 lies
// theta below the horizontal... that is 90 - 60 - theta = 0.482 to the west.
TEST_F(OptimalStress, PureNormalFaultAtDefaultFriction) {
    faults(100, {{0, 60, -90}});
    Console quiet;
    fs2steff_compute(100, 1, 1);
    ASSERT_EQ(sttblk1.NSTT, 1);
    EXPECT_EQ(sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 200);
    EXPECT_NEAR(pl_deg(1, 1), 60.0 + kTheta, kTolSteep);
    EXPECT_NEAR(90.0 - line_angle(frame_axis(1, 1), normal_of(0, 60)), kTheta, kTolDeg);  // S1 from the plane
    EXPECT_LT(line_angle(frame_axis(1, 2), axis(0, 0)), kTolDeg);                          // S2 along the strike
    EXPECT_NEAR(pl_deg(1, 3), 90.0 - 60.0 - kTheta, kTolDeg);
    EXPECT_NEAR(az_deg(1, 3), 270.0, kTolDeg);
    EXPECT_GE(frame_axis(1, 1).z, 0.0);  // S1 and S3 point down
    EXPECT_GE(frame_axis(1, 3).z, 0.0);
    EXPECT_FLOAT_EQ(sttblk1.RSTT(1, sttcol(sttblk1.IVR0STT)), 0.5f);
    EXPECT_EQ(sttid(1), 10);
    EXPECT_EQ(sttlabel(1), "Sopt<-fs.10");
    EXPECT_EQ(trim(sttblk2.TITLESTT.view()), "Sopt_p1_none");
    EXPECT_EQ(trim(sttblk2.FNAMESTT.view()), "none_Sopt_p1");
}

// P = (e1 + e3)/sqrt 2 plunges 75 to the west, T = (e3 - e1)/sqrt 2 15 to
// the east.
TEST_F(OptimalStress, PureNormalFaultPBT) {
    faults(100, {{0, 60, -90}});
    Console quiet;
    fs2steff_compute(110, 1, 1);
    EXPECT_NEAR(pl_deg(1, 1), 75.0, kTolDeg);
    EXPECT_NEAR(az_deg(1, 1), 270.0, kTolDeg);
    EXPECT_NEAR(pl_deg(1, 3), 15.0, kTolDeg);
    EXPECT_NEAR(az_deg(1, 3), 90.0, kTolDeg);
    EXPECT_EQ(sttlabel(1), "PBT<-fs.10");
    EXPECT_EQ(trim(sttblk2.TITLESTT.view()), "PBT_p1_none");
    EXPECT_EQ(trim(sttblk2.FNAMESTT.view()), "none_PBT_p1");
}

// Every kind of fault: the axes of code 100 against S1 = cos t e1 + sin t e3,
// S2 = e2, S3 = cos t e3 - sin t e1 in double, and those of code 110 against
// the same with t = 45 degrees and against the P, B, T conversion of the
// fault-slip set.
TEST_F(OptimalStress, AxesOfEveryKindOfFault) {
    const F table[] = {{0, 60, -90}, {30, 45, 90}, {120, 90, 0}, {200, 70, 180}, {315, 35, -40},
                       {10, 80, 135}, {359, 5, -170}, {90, 89, 60}};
    for (const F& f : table) {
        faults(100, {f});
        const V3 e1 = slip_of(f.strike, f.dip, f.rake), e3 = normal_of(f.strike, f.dip);
        for (const double t : {kTheta, 45.0}) {
            Console quiet;
            fs2steff_compute(t == 45.0 ? 110 : 100, 1, 1);
            const double c = std::cos(t * kD), s = std::sin(t * kD);
            const V3 s1 = c * e1 + s * e3, s3 = c * e3 - s * e1;
            EXPECT_LT(line_angle(frame_axis(1, 1), s1), kTolDeg) << f.strike << " " << f.dip << " " << f.rake;
            EXPECT_LT(line_angle(frame_axis(1, 3), s3), kTolDeg) << f.strike << " " << f.dip << " " << f.rake;
            EXPECT_GE(frame_axis(1, 1).z, -1e-6);
            EXPECT_GE(frame_axis(1, 3).z, -1e-6);
        }
        float az[3], pl[3];
        fsadr2steff(az, pl, static_cast<float>(f.strike * kD), static_cast<float>(f.dip * kD),
                    static_cast<float>(f.rake * kD), 0.0f);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_LT(line_angle(axis(az_deg(1, j), pl_deg(1, j)), axis(az[j - 1] / kD, pl[j - 1] / kD)), kTolDeg)
                << "axis " << j << " of " << f.strike << " " << f.dip << " " << f.rake;
        }
    }
}

// The new tensors replace the old ones whole: no column of a former tensor
// survives in rows 1..n, whatever the count before.
TEST_F(OptimalStress, FormerTensorsLeaveNothingBehind) {
    {
        Console quiet;
        stttype(200, 1);
    }
    for (int k = 1; k <= 3; ++k) {
        for (int c = 1; c <= sttblk1.NRCOLSTT; ++c) sttblk1.RSTT(k, c) = 99.0f;
        sttblk2.CSTT(k, sttcol(sttblk1.IVLABSTT)) = "old";
    }
    sttblk1.NSTT = 3;
    faults(100, {{0, 60, -90}, {30, 45, 90}});
    Console quiet;
    fs2steff_compute(100, 1, 2);
    EXPECT_EQ(sttblk1.NSTT, 2);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(sttblk1.RSTT(k, sttcol(sttblk1.IVFTMSTT)), 0.0f) << k;
        EXPECT_NE(sttlabel(k), "old");
    }
}

// A range inside the set: tensors 1.. come from data first..; ids repeat the
// data ids; three coordinates are carried over with type 203; the active
// plane 2 of a two-plane set names plane 2 in the title and file name.
TEST_F(OptimalStress, RangeCoordinatesAndActivePlane) {
    faults(313, {{0, 60, -90}, {30, 45, 90}, {120, 90, 0}});
    fsnodal2(1, 3, anglerad.twopi);
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 3; ++k) fsblk1.RFS(i, fsblk1.JFSACOL(fsblk1.IVCCFS(k))) = 100.0f * i + k;
    fsblk1.IPLANFS = 2;
    fsblk2.FNAMEFS = "  fps.txt";
    Console quiet;
    fs2steff_compute(100, 2, 3);
    ASSERT_EQ(sttblk1.NSTT, 2);
    EXPECT_EQ(sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 203);
    EXPECT_EQ(sttid(1), 11);
    EXPECT_EQ(sttid(2), 12);
    EXPECT_EQ(sttlabel(2), "Sopt<-fs.12");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(sttblk1.RSTT(1, sttcol(sttblk1.IVCCSTT(k))), 200.0f + k);
        EXPECT_EQ(sttblk1.RSTT(2, sttcol(sttblk1.IVCCSTT(k))), 300.0f + k);
    }
    // Tensor 1 stands on plane 2 of datum 2 (the auxiliary plane of 30/45/90):
    // S2 is the B axis of both planes, S1 lies theta from plane 2.
    const V3 e1 = slip_of(30, 45, 90), e3 = normal_of(30, 45);
    const double c = std::cos(kTheta * kD), s = std::sin(kTheta * kD);
    EXPECT_LT(line_angle(frame_axis(1, 1), c * e3 + s * e1), kTolDeg);
    EXPECT_EQ(trim(sttblk2.TITLESTT.view()), "Sopt_p2_fps.txt");
    EXPECT_EQ(trim(sttblk2.FNAMESTT.view()), "fps.txt_Sopt_p2");
}

// An 80-character fault-slip file name: 72 of its characters are kept in the
// tensor file name, which then has 80 characters after code 100 and 79
// after 110; the title is cut at 80.
TEST_F(OptimalStress, LongFileNameIsCutToFit) {
    faults(100, {{0, 60, -90}});
    const std::string name = std::string(40, 'a') + std::string(40, 'b');
    fsblk2.FNAMEFS = name;
    Console quiet;
    fs2steff_compute(100, 1, 1);
    EXPECT_EQ(trim(sttblk2.FNAMESTT.view()), name.substr(0, 72) + "_Sopt_p1");
    EXPECT_EQ(trim(sttblk2.TITLESTT.view()), ("Sopt_p1_" + name).substr(0, 80));
    fs2steff_compute(110, 1, 1);
    EXPECT_EQ(trim(sttblk2.FNAMESTT.view()), name.substr(0, 72) + "_PBT_p1");
}

// Andersonian tensors, planes by hand (theta = 29.518, 90 - theta = 60.482):
// S1 horizontal north and S3 down: reverse faults striking 90 and 270;
// S1 down, S2 north: normal faults dipping west and east at 60.482;
// S1 north, S2 down: vertical strike-slip faults at theta either side of S1.
// Code 110 puts the planes at 45 degrees from S1.
TEST_F(OptimalPlanes, AndersonianTensorsByHand) {
    const V3 n{1, 0, 0}, e{0, 1, 0}, d{0, 0, 1};
    struct Row {
        T t;
        int code;
        F p1, p2;
    };
    const double dt = 90.0 - kTheta;
    const Row table[] = {
        {{n, e}, 100, {90, kTheta, 90}, {270, kTheta, 90}},
        {{n, e}, 110, {90, 45, 90}, {270, 45, 90}},
        {{d, n}, 100, {180, dt, -90}, {0, dt, -90}},
        {{d, n}, 110, {180, 45, -90}, {0, 45, -90}},
        {{n, d}, 100, {kTheta, 90, 0}, {180 - kTheta, 90, 180}},
        {{n, d}, 110, {45, 90, 0}, {135, 90, 180}},
    };
    for (const Row& r : table) {
        tensors({r.t});
        Console quiet;
        stt2cps_compute(r.code, 1, 1);
        ASSERT_EQ(fsblk1.NFS, 1);
        const F* want[2] = {&r.p1, &r.p2};
        for (int p = 1; p <= 2; ++p) {
            EXPECT_LT(angle_diff(strike_deg(1, p), want[p - 1]->strike), kTolDeg) << r.code << " plane " << p;
            EXPECT_NEAR(dip_deg(1, p), want[p - 1]->dip, kTolDeg) << r.code << " plane " << p;
            EXPECT_LT(angle_diff(rake_deg(1, p), want[p - 1]->rake), kTolDeg) << r.code << " plane " << p;
        }
    }
}

// Oblique tensors: each plane against its frame written in double
// (e3 = sin t S1 +- cos t S3, e1 = cos t S1 -+ sin t S3, both reversed when
// e3 points up), read back through strike, dip and rake; strikes in
// [0, 360), dips in [0, 90], rakes in (-180, 180].
TEST_F(OptimalPlanes, ObliqueTensorsAgainstTheirFrames) {
    // S1 and a second direction; S2 = S1 x a, made unit.
    const V3 rows[][2] = {{axis(30, 20), axis(150, 50)}, {axis(200, 75), axis(45, 13)}, {axis(10, 0), axis(0, 90)},
                          {axis(300, 40), axis(10, -30)}};
    for (const auto& row : rows) {
        const V3 s1 = row[0], a = row[1];
        V3 s2{s1.y * a.z - s1.z * a.y, s1.z * a.x - s1.x * a.z, s1.x * a.y - s1.y * a.x};
        s2 = (1.0 / std::sqrt(dot(s2, s2))) * s2;
        const T tt{s1, s2};
        tensors({tt});
        const V3 s3{tt.s1.y * tt.s2.z - tt.s1.z * tt.s2.y, tt.s1.z * tt.s2.x - tt.s1.x * tt.s2.z,
                    tt.s1.x * tt.s2.y - tt.s1.y * tt.s2.x};
        for (const int code : {100, 110}) {
            Console quiet;
            stt2cps_compute(code, 1, 1);
            const double t = (code == 100 ? kTheta : 45.0) * kD;
            for (int p = 1; p <= 2; ++p) {
                const double sg = p == 1 ? 1.0 : -1.0;
                V3 e3 = std::sin(t) * s1 + sg * std::cos(t) * s3;
                V3 e1 = std::cos(t) * s1 - sg * std::sin(t) * s3;
                if (e3.z < 0) e3 = -1.0 * e3, e1 = -1.0 * e1;
                const double st = strike_deg(1, p), di = dip_deg(1, p), ra = rake_deg(1, p);
                EXPECT_LT(line_angle(normal_of(st, di), e3), kTolDeg) << code << " " << p;
                EXPECT_GT(dot(slip_of(st, di, ra), e1), std::cos(kTolDeg * kD)) << code << " " << p;
                EXPECT_GE(st, 0.0);
                EXPECT_LT(st, 360.0);
                EXPECT_GE(di, 0.0);
                EXPECT_LE(di, 90.0);
                EXPECT_GT(ra, -180.0);
                EXPECT_LE(ra, 180.0);
            }
        }
    }
}

// From a fault to its optimal stress and back: one of the two conjugate
// planes of the tensor is the fault itself; the same for P, B, T and the
// nodal planes. Compared as normal and slip vectors up to one common sign:
// a vertical plane may come back described from its other block (strike +
// 180, both vectors reversed), which is the same fault.
TEST_F(OptimalPlanes, RoundTripGivesTheFaultBack) {
    const F table[] = {{0, 60, -90}, {30, 45, 90}, {120, 90, 0}, {315, 35, -40}, {10, 80, 135}, {250, 20, 10}};
    for (const F& f : table) {
        for (const int code : {100, 110}) {
            faults(100, {f});
            Console quiet;
            fs2steff_compute(code, 1, 1);
            stt2cps_compute(code, 1, 1);
            const V3 n0 = normal_of(f.strike, f.dip), e0 = slip_of(f.strike, f.dip, f.rake);
            double best = 1e9;
            for (int p = 1; p <= 2; ++p) {
                const double st = strike_deg(1, p), di = dip_deg(1, p), ra = rake_deg(1, p);
                const V3 n = normal_of(st, di), e = slip_of(st, di, ra);
                const double side = dot(n, n0) >= 0.0 ? 1.0 : -1.0;
                const double slip = std::acos(std::fmin(1.0, side * dot(e, e0))) / kD;
                best = std::fmin(best, line_angle(n, n0) + slip);
            }
            EXPECT_LT(best, 2 * kTolDeg) << code << ": " << f.strike << " " << f.dip << " " << f.rake;
        }
    }
}

// Faults with a vertical axis (P, B or T; S1, S2 or S3), every 10 degrees
// of strike s. Their axes, worked out by hand as lines: along the strike
// (s), across it (s + 90), down, and for vertical strike-slip faults at an
// angle either side of the strike.
//   code 110: s/45/-90: P down, B along, T across; s/45/90: P across,
//     B along, T down; s/90/0: P at s - 45, B down, T at s + 45 (s/90/180
//     the other way round);
//   code 100 with a friction angle of 30 degrees (theta = 30): s/60/-90:
//     S1 down, S2 along, S3 across; s/30/90: S1 across, S2 along, S3 down;
//     s/90/0: S1 at s - 30 (theta from the slip s towards the normal
//     s - 90), S2 down, S3 at s + 60.
// The frames are products of float frames, so a vertical axis comes with a
// vertical component a rounding from 1. Each axis must be the expected line
// to a few float roundings (1e-4 degree, 1.7e-6 radian, under the 5e-4 of
// an angle written with three decimals), and the planes computed back from
// the tensor (same code and friction) must be the fault and the other plane
// through B, by hand: s/45/-90 and s+180/45/-90, s/45/90 and s+180/45/90,
// s/90/0 and the vertical plane across it slipping along s - 90 (rake 180 on
// strike s + 90), s/90/180 the same with rake 0, s/60/-90 and
// s+180/60/-90, s/30/90 and s+180/30/90; for code 100 s/90/0 and the
// dextral vertical plane of strike s - 60 (rake 180).
TEST_F(OptimalPlanes, VerticalAxesOfDipSlipAndStrikeSlipFaults) {
    constexpr double kTolExact = 1e-4;
    friction_angle("30");
    ASSERT_EQ(fs2steffset.com.phideg, 30.0f);
    ASSERT_EQ(stt2cpsset.com.phideg, 30.0f);
    const V3 down{0, 0, 1};
    struct Row {
        int code;
        double dip, rake;
        double axis[3];   // azimuth of S1, S2, S3 from the strike; NaN: down
        double other[3];  // the other plane: strike from the strike, dip, rake
    };
    const double D = std::nan("");
    const Row table[] = {
        {110, 45, -90, {D, 0, 90}, {180, 45, -90}},
        {110, 45, 90, {90, 0, D}, {180, 45, 90}},
        {110, 90, 0, {-45, D, 45}, {90, 90, 180}},
        {110, 90, 180, {45, D, -45}, {90, 90, 0}},
        {100, 60, -90, {D, 0, 90}, {180, 60, -90}},
        {100, 30, 90, {90, 0, D}, {180, 30, 90}},
        {100, 90, 0, {-30, D, 60}, {-60, 90, 180}},
    };
    for (const Row& r : table) {
        for (int s = 0; s < 360; s += 10) {
            faults(100, {{double(s), r.dip, r.rake}});
            Console quiet;
            fs2steff_compute(r.code, 1, 1);
            const std::string what = std::to_string(r.code) + ": " + std::to_string(s) + "/" +
                                     std::to_string(int(r.dip)) + "/" + std::to_string(int(r.rake));
            for (int j = 1; j <= 3; ++j) {
                const bool vertical = std::isnan(r.axis[j - 1]);
                const V3 want = vertical ? down : axis(s + r.axis[j - 1], 0);
                EXPECT_LT(line_angle(frame_axis(1, j), want), kTolExact) << what << " axis " << j;
                EXPECT_LT(line_angle(axis(az_deg(1, j), pl_deg(1, j)), want), kTolExact) << what << " axis " << j;
                if (vertical) {
                    EXPECT_NEAR(std::fabs(pl_deg(1, j)), 90.0, kTolExact) << what << " axis " << j;
                }
            }

            stt2cps_compute(r.code, 1, 1);
            ASSERT_EQ(fsblk1.NFS, 1);
            const F want[2] = {{double(s), r.dip, r.rake}, {s + r.other[0], r.other[1], r.other[2]}};
            for (const F& w : want) {
                // One of the two planes is w: same normal and slip up to one
                // common sign (a vertical plane may be described from its
                // other block).
                const V3 n0 = normal_of(w.strike, w.dip), e0 = slip_of(w.strike, w.dip, w.rake);
                double best = 1e9;
                for (int p = 1; p <= 2; ++p) {
                    const V3 n = normal_of(strike_deg(1, p), dip_deg(1, p));
                    const V3 e = slip_of(strike_deg(1, p), dip_deg(1, p), rake_deg(1, p));
                    const double side = dot(n, n0) >= 0.0 ? 1.0 : -1.0;
                    const double slip = std::acos(std::fmin(1.0, side * dot(e, e0))) / kD;
                    best = std::fmin(best, std::fmax(line_angle(n, n0), slip));
                }
                EXPECT_LT(best, kTolExact) << what << ", plane " << w.strike << "/" << w.dip << "/" << w.rake;
            }
        }
    }
}

// Faults with an axis a hair from the vertical: P, B or T (code 110) of
// dips within 0.02 degree of 45 and of 89.99, S1, S2 or S3 (code 100,
// friction angle 30, so theta = 30) of dips within 0.02 degree of 60 and 30
// and of 89.99, rakes near 0, +-90 and 180, several strikes. Every axis, read
// back as its azimuth and plunge, is the line S1 = cos t e1 + sin t e3,
// S2 = e2, S3 = cos t e3 - sin t e1 worked out in double from the fault's
// float angles, to 1e-3 degree (twice the print rounding; the axes come
// within 1e-4). The planes computed back from the tensor (the same code)
// are the fault and its pair: normal sin 2t e1 - cos 2t e3 and slip
// cos 2t e1 + sin 2t e3, for t = 45 the auxiliary plane (normal e1, slip
// e3). Before, an axis within 0.014 degree of the vertical was set vertical
// and one a little further came out up to 0.02 degree off, turning the
// other two axes and the planes with it.
TEST_F(OptimalStress, AxesAHairFromTheVertical) {
    constexpr double kTol = 1e-3;
    friction_angle("30");
    ASSERT_EQ(fs2steffset.com.phideg, 30.0f);
    ASSERT_EQ(stt2cpsset.com.phideg, 30.0f);
    struct Row {
        int code;
        double t;          // angle from S1 to the plane, degrees
        double dips[6];
    };
    const Row rows[] = {{110, 45, {44.99, 44.995, 45.005, 45.01, 45.02, 89.99}},
                        {100, 30, {59.99, 60.01, 60.02, 29.99, 30.01, 89.99}}};
    const double rakes[] = {-90, -89.99, -90.01, 90, 89.995, 0, 0.01, -0.01, 180, -179.99};
    const double strikes[] = {0, 35, 137, 251, 318};
    for (const Row& row : rows) {
        const double c = std::cos(row.t * kD), s = std::sin(row.t * kD);
        const double c2 = std::cos(2 * row.t * kD), s2 = std::sin(2 * row.t * kD);
        for (const double dip : row.dips)
            for (const double rake : rakes)
                for (const double strike : strikes) {
                    faults(100, {{strike, dip, rake}});
                    // The fault as the set holds it, in float radians.
                    const double sf = strike_deg(1, 1), df = dip_deg(1, 1), rf = rake_deg(1, 1);
                    const V3 e1 = slip_of(sf, df, rf), e3 = normal_of(sf, df);
                    const V3 e2{e3.y * e1.z - e3.z * e1.y, e3.z * e1.x - e3.x * e1.z, e3.x * e1.y - e3.y * e1.x};
                    const V3 want[3] = {c * e1 + s * e3, e2, c * e3 - s * e1};
                    const std::string what = std::to_string(row.code) + ": " + std::to_string(strike) + "/" +
                                             std::to_string(dip) + "/" + std::to_string(rake);
                    Console quiet;
                    fs2steff_compute(row.code, 1, 1);
                    for (int j = 1; j <= 3; ++j) {
                        EXPECT_LT(line_angle(axis(az_deg(1, j), pl_deg(1, j)), want[j - 1]), kTol)
                            << what << " axis " << j;
                    }
                    stt2cps_compute(row.code, 1, 1);
                    const V3 planes[2][2] = {{e3, e1}, {s2 * e1 - c2 * e3, c2 * e1 + s2 * e3}};  // normal, slip
                    for (const auto& w : planes) {
                        double best = 1e9;
                        for (int p = 1; p <= 2; ++p) {
                            const V3 n = normal_of(strike_deg(1, p), dip_deg(1, p));
                            const V3 e = slip_of(strike_deg(1, p), dip_deg(1, p), rake_deg(1, p));
                            const double side = dot(n, w[0]) >= 0.0 ? 1.0 : -1.0;
                            const double slip = std::acos(std::fmin(1.0, side * dot(e, w[1]))) / kD;
                            best = std::fmin(best, std::fmax(line_angle(n, w[0]), slip));
                        }
                        EXPECT_LT(best, kTol) << what << ", plane of normal " << w[0].x << " " << w[0].y << " "
                                              << w[0].z;
                    }
                }
    }
}

// The new fault-slip set: type 320, or 323 with the coordinates of tensors
// of type 203; ids and labels of the tensors, whatever their sign; column
// names; title and file name.
TEST_F(OptimalPlanes, NewSetLayoutIdsLabelsAndNames) {
    const V3 n{1, 0, 0}, e{0, 1, 0}, d{0, 0, 1};
    tensors({{n, e}, {d, n}, {n, d}});
    sttblk1.ISTT(3, sttcol(sttblk1.IVIDSTT)) = -12;
    sttblk2.FNAMESTT = " st.csv ";
    {
        Console quiet;
        stt2cps_compute(100, 2, 3);
    }
    EXPECT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), 320);
    ASSERT_EQ(fsblk1.NFS, 2);
    EXPECT_EQ(fsid(1), 8);
    EXPECT_EQ(fsid(2), -12);
    EXPECT_EQ(fslabel(1), "Cj<-st.8");
    EXPECT_EQ(fslabel(2), "Cj<-st.-12");
    EXPECT_EQ(trim(fsblk2.TITLEFS.view()), "Conjugate_from_st.csv");
    EXPECT_EQ(trim(fsblk2.FNAMEFS.view()), "None_Generated");
    EXPECT_EQ(trim(fsblk2.RFSCOLNAM(fsblk1.JFSACOL(fsblk1.IVRAK(2))).view()), "Rake_2");
    EXPECT_EQ(trim(fsblk2.IFSCOLNAM(fsblk1.JFSACOL(fsblk1.IVIDFS)).view()), "ID");
    EXPECT_EQ(trim(fsblk2.CFSCOLNAM(fsblk1.JFSACOL(fsblk1.IVLABFS)).view()), "label");

    // Tensors with three coordinates.
    tensors({{n, e}}, 203);
    for (int k = 1; k <= 3; ++k) sttblk1.RSTT(1, sttcol(sttblk1.IVCCSTT(k))) = 10.0f * k;
    sttblk1.ISTT(1, sttcol(sttblk1.IVIDSTT)) = 5;
    Console quiet;
    stt2cps_compute(110, 1, 1);
    EXPECT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), 323);
    EXPECT_EQ(fslabel(1), "NP<-PBT.5");
    EXPECT_EQ(trim(fsblk2.TITLEFS.view()), "Nodal_plane_from_none");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(fsblk1.RFS(1, fsblk1.JFSACOL(fsblk1.IVCCFS(k))), 10.0f * k);
    EXPECT_NEAR(dip_deg(1, 1), 45.0, kTolDeg);
}

}  // namespace
}  // namespace vuk::test
