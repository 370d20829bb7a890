#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/euler.hpp"
#include "geometry_support.hpp"

namespace vuk {
namespace {

using test::Console;

class Euler : public test::Geometry {};

// R(theta, phi, psi) = Rz(theta) Rx(phi) Rz(psi) in double, by columns.
void rotation(double* R, double t, double p, double q) {
    const double Z1[9] = {std::cos(t), std::sin(t), 0, -std::sin(t), std::cos(t), 0, 0, 0, 1};
    const double X[9] = {1, 0, 0, 0, std::cos(p), std::sin(p), 0, -std::sin(p), std::cos(p)};
    const double Z2[9] = {std::cos(q), std::sin(q), 0, -std::sin(q), std::cos(q), 0, 0, 0, 1};
    double T[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            T[i + 3 * j] = 0;
            for (int k = 0; k < 3; ++k) T[i + 3 * j] += Z1[i + 3 * k] * X[k + 3 * j];
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i + 3 * j] = 0;
            for (int k = 0; k < 3; ++k) R[i + 3 * j] += T[i + 3 * k] * Z2[k + 3 * j];
        }
}

void expect_column(const float* F, int col, double x, double y, double z, double tol = 2e-7) {
    EXPECT_NEAR(F[3 * (col - 1)], x, tol) << "column " << col;
    EXPECT_NEAR(F[3 * (col - 1) + 1], y, tol) << "column " << col;
    EXPECT_NEAR(F[3 * (col - 1) + 2], z, tol) << "column " << col;
}

TEST_F(Euler, FaultFramesFollowStrikeDipAndAkiRichardsRake) {
    const float pi = anglerad.pi;
    // strike, dip, rake: vertical planes, horizontal plane, rakes 0 and 180.
    const float sdr[][3] = {{0, 0, 0},          {0, pi / 6, pi / 2}, {0, pi / 2, 0},    {1.2f, pi / 2, pi},
                            {2.5f, 0, -pi / 2}, {4.0f, 0.7f, 0},     {5.9f, 1.3f, -2.0f}, {0.3f, 1.0f, 0.4f}};
    for (const auto& c : sdr) {
        const float theta = c[0], phi = c[1], psi = -c[2];
        float F[9];
        eu2se123(F, &theta, &phi, &psi, 1, 1);
        double W[9];
        rotation(W, theta, phi, psi);
        for (int e = 0; e < 9; ++e) EXPECT_NEAR(F[e], W[e], 3e-7) << "element " << e;
        // Column 1: slip of the hanging wall; column 3: downward normal.
        const double ct = std::cos(theta), st = std::sin(theta), cp = std::cos(phi), sp = std::sin(phi);
        const double cl = std::cos(c[2]), sl = std::sin(c[2]);
        expect_column(F, 1, cl * ct + sl * cp * st, cl * st - sl * cp * ct, -sl * sp, 3e-7);
        expect_column(F, 3, st * sp, -ct * sp, cp, 3e-7);
    }
    // Worked examples.
    float F[9];
    const float zero = 0, dip = pi / 6, mrake = -pi / 2, vert = pi / 2;
    eu2se123(F, &zero, &zero, &zero, 1, 1);
    for (int e = 0; e < 9; ++e) EXPECT_EQ(F[e], e % 4 == 0 ? 1.0f : 0.0f);
    eu2se123(F, &zero, &dip, &mrake, 1, 1);
    expect_column(F, 1, 0, -0.8660254, -0.5);
    expect_column(F, 3, 0, -0.5, 0.8660254);
    eu2se123(F, &zero, &vert, &zero, 1, 1);
    expect_column(F, 1, 1, 0, 0);
    expect_column(F, 3, 0, -1, 0);
}

TEST_F(Euler, TensorFramesTakeTheColumnsThreeOneTwo) {
    const float t[3] = {0, anglerad.pi_2, 0.8f}, p[3] = {0, 0, 1.1f}, q[3] = {0, 0, -0.3f};
    float S[27];
    eu2se231(S, t, p, q, 3, 3);
    expect_column(S, 1, 0, 0, 1);
    expect_column(S, 2, 1, 0, 0);
    expect_column(S, 3, 0, 1, 0);
    expect_column(S + 9, 1, 0, 0, 1);
    expect_column(S + 9, 2, 0, 1, 0);
    expect_column(S + 9, 3, -1, 0, 0);
    float R[9];
    eu2se123(R, t + 2, p + 2, q + 2, 1, 1);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(S[18 + r], R[6 + r]);
        EXPECT_EQ(S[18 + 3 + r], R[r]);
        EXPECT_EQ(S[18 + 6 + r], R[3 + r]);
    }
    // A count of 0 writes nothing.
    float U[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    eu2se231(U, t, p, q, 0, 1);
    eu2se123(U, t, p, q, -1, 1);
    EXPECT_EQ(U[0], 7.0f);
}

TEST_F(Euler, Eu2neuNormalisesWithoutChangingTheRotation) {
    const float pi = anglerad.pi, twopi = anglerad.twopi;
    float t[5] = {1, 0.2f, -0.5f, pi, 7.0f}, p[5] = {4, pi, 0.3f, 4.5f, -1.0f}, q[5] = {0.5f, 0.1f, 3.5f, 0, -9.0f};
    const float t0[5] = {t[0], t[1], t[2], t[3], t[4]}, p0[5] = {p[0], p[1], p[2], p[3], p[4]},
                q0[5] = {q[0], q[1], q[2], q[3], q[4]};
    eu2neu(t, p, q, 5);
    EXPECT_ULPS(p[0], twopi - 4.0f, 1);
    EXPECT_ULPS(t[0], 1.0f + pi, 1);
    EXPECT_NEAR(q[0], 0.5 - M_PI, 2e-6);
    EXPECT_EQ(p[1], pi);  // phi exactly pi: no flip
    EXPECT_EQ(t[1], 0.2f);
    EXPECT_EQ(t[2], twopi - 0.5f);
    EXPECT_EQ(t[3], 0.0f);  // theta pi moved by pi
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(t[i], 0.0f);
        EXPECT_LT(t[i], twopi);
        EXPECT_GE(p[i], 0.0f);
        EXPECT_LE(p[i], pi);
        EXPECT_GT(q[i], -pi);
        EXPECT_LE(q[i], pi);
        double A[9], B[9];
        rotation(A, t0[i], p0[i], q0[i]);
        rotation(B, t[i], p[i], q[i]);
        for (int e = 0; e < 9; ++e) EXPECT_NEAR(A[e], B[e], 3e-6) << "triple " << i;
    }
}

TEST_F(Euler, Eu2s13upeuTurnsS1AndS3Down) {
    const float pi = anglerad.pi, h = anglerad.pi_2;
    float t[6] = {0.5f, 4, 1, 2, pi, 5.5f}, p[6] = {2, 0.3f, h, 0.4f, 2.5f, 3.0f}, q[6] = {1, 2.5f, h, -h, 0, -3.0f};
    const float t0[6] = {t[0], t[1], t[2], t[3], t[4], t[5]}, p0[6] = {p[0], p[1], p[2], p[3], p[4], p[5]},
                q0[6] = {q[0], q[1], q[2], q[3], q[4], q[5]};
    eu2s13upeu(t, p, q, 6);
    EXPECT_EQ(p[0], pi - 2.0f);
    EXPECT_EQ(t[0], 0.5f + pi);
    EXPECT_EQ(q[0], -1.0f);
    EXPECT_EQ(t[1], 4.0f);
    EXPECT_EQ(p[1], 0.3f);
    EXPECT_EQ(q[1], 2.5f - pi);
    EXPECT_EQ(p[2], h);  // boundaries left as they are
    EXPECT_EQ(q[2], h);
    EXPECT_EQ(q[3], -h);
    EXPECT_EQ(t[4], 0.0f);
    float A[6 * 9], B[6 * 9];
    eu2se231(A, t0, p0, q0, 6, 6);
    eu2se231(B, t, p, q, 6, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(B[9 * i + 2], -1e-7f) << "S1 of tensor " << i;
        EXPECT_GE(B[9 * i + 8], -1e-7f) << "S3 of tensor " << i;
        for (int c = 0; c < 3; ++c) {  // same axes, each possibly reversed
            const float* a = A + 9 * i + 3 * c;
            const float* b = B + 9 * i + 3 * c;
            const double dot = double(a[0]) * b[0] + double(a[1]) * b[1] + double(a[2]) * b[2];
            EXPECT_NEAR(std::fabs(dot), 1.0, 1e-6) << "tensor " << i << " axis " << c;
        }
    }
}

TEST_F(Euler, FramesGiveBackTheirAngles) {
    Console con;
    const float pi = anglerad.pi, twopi = anglerad.twopi;
    // theta, phi, psi as built, and as given back.
    const float cases[][6] = {
        {0.3f, 1.0f, -0.4f, 0.3f, 1.0f, -0.4f},
        {3.5f, 1.0f, 0.2f, 3.5f - twopi, 1.0f, 0.2f},
        {0.5f, 4.0f, 0.2f, 0.5f - pi, twopi - 4.0f, 0.2f - pi},
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {0.7f, 0.0f, 0.2f, 0.0f, 0.0f, 0.9f},        // horizontal plane: turns add
        {0.7f, pi, 0.2f, 0.0f, pi, -0.5f},           // overturned horizontal plane
        {1.2f, anglerad.pi_2, -pi, 1.2f, anglerad.pi_2, pi},  // vertical plane, rake 180
        {-2.0f, 0.6f, 0.0f, -2.0f, 0.6f, 0.0f},      // rake 0
        {0.0f, 0.0f, pi, 0.0f, 0.0f, pi},            // horizontal plane, rake 180: psi stays in (-pi, pi]
    };
    const int n = sizeof cases / sizeof cases[0];
    float t[n], p[n], q[n], SE[9 * n], S2[9 * n];
    for (int i = 0; i < n; ++i) {
        t[i] = cases[i][0];
        p[i] = cases[i][1];
        q[i] = cases[i][2];
    }
    eu2se123(SE, t, p, q, n, n);
    eu2se231(S2, t, p, q, n, n);
    float a[n], b[n], c[n], a2[n], b2[n], c2[n];
    se1232eu(a, b, c, SE, n, n);
    se2312eu(a2, b2, c2, S2, n, n);
    EXPECT_TRUE(con.lines().empty());
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(a[i], cases[i][3], 2e-6) << "frame " << i;
        EXPECT_NEAR(b[i], cases[i][4], 2e-6) << "frame " << i;
        EXPECT_NEAR(c[i], cases[i][5], 2e-6) << "frame " << i;
        EXPECT_EQ(a2[i], a[i]);
        EXPECT_EQ(b2[i], b[i]);
        EXPECT_EQ(c2[i], c[i]);
    }
    // Round trip over a grid: the rebuilt frame is the frame.
    for (float th = -3.0f; th < 3.2f; th += 0.7f)
        for (float ph = 0.05f; ph < 3.1f; ph += 0.5f)
            for (float ps = -3.1f; ps < 3.2f; ps += 0.9f) {
                float F[9], G[9], x, y, z;
                eu2se123(F, &th, &ph, &ps, 1, 1);
                se1232eu(&x, &y, &z, F, 1, 1);
                eu2se123(G, &x, &y, &z, 1, 1);
                for (int e = 0; e < 9; ++e) ASSERT_NEAR(G[e], F[e], 2e-6) << th << " " << ph << " " << ps;
            }
}

TEST_F(Euler, DriftedTestElementIsResetWithWarningOrError) {
    // Element (3,3) of 1 + k units in the last place: up to 8 a warning,
    // from 9 on an error; likewise below -1.
    for (int k = 1; k <= 9; ++k) {
        for (float sign : {1.0f, -1.0f}) {
            Console con({""});
            float F[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
            F[8] = sign * (1.0f + k * 0x1p-23f);
            float t, p, q;
            se1232eu(&t, &p, &q, F, 1, 1);
            EXPECT_EQ(F[8], sign);
            EXPECT_EQ(t, 0.0f);
            EXPECT_EQ(p, sign > 0 ? 0.0f : anglerad.pi);
            EXPECT_EQ(q, 0.0f);
            const auto l = con.lines();
            const bool warning = std::count(l.begin(), l.end(), std::string(
                " ///                  WARNING                   ///")) == 1;
            const bool error = std::count(l.begin(), l.end(), std::string(
                " ***                   ERROR                    ***")) == 1;
            EXPECT_EQ(warning, k <= 8) << "k = " << k << " sign " << sign;
            EXPECT_EQ(error, k > 8) << "k = " << k << " sign " << sign;
        }
    }
    Console con({"", "", "", "", ""});
    float F[9 * 12] = {};
    for (int i = 0; i < 12; ++i) F[9 * i] = F[9 * i + 4] = F[9 * i + 8] = 1.0f;
    F[9 * 11 + 8] = 1.0000005f;
    F[9 * 0 + 8] = 1.01f;
    F[9 * 1 + 8] = -1.01f;
    F[9 * 2 + 8] = -1.0000005f;
    F[9 * 2 + 4] = -1.0f;
    float t[12], p[12], q[12];
    se1232eu(t, p, q, F, 12, 12);
    EXPECT_LINES(con.lines(), {
        " ***          subroutine   se1232eu             ***", " data number =      1", " Vertical s3",
        " 1 < se(3,3) =  1.01000", " ===> reset se(3,3) =  1.00000",
        " data number =      2", " Vertical s3", " se(3,3) = -1.01000 < -1", " ===> reset se(3,3) = -1.00000",
        " ///          subroutine   se1232eu             ///", " data number =      3", " Vertical s3",
        " -1-eps < se(3,3) = -1.00000 < -1", " ===> reset se(3,3) = -1.00000",
        " ///          subroutine   se1232eu             ///", " data number =     12", " Vertical s3",
        " 1 < se(3,3) =  1.00000 < 1+eps", " ===> reset se(3,3) =  1.00000", " ===> HIT RETURN TO CONTINUE"});
    EXPECT_EQ(F[9 * 11 + 8], 1.0f);
    EXPECT_EQ(F[9 * 0 + 8], 1.0f);
    EXPECT_EQ(F[9 * 1 + 8], -1.0f);
    // Frame 3 is R(0, pi, 0): psi of (1, -0) is 0.
    EXPECT_EQ(p[2], anglerad.pi);
    EXPECT_EQ(q[2], 0.0f);
}

TEST_F(Euler, UndefinedTestElementGivesZerosAndTheNextFrameGoesOn) {
    Console con({""});
    float F[18] = {1, 0, 0, 0, 1, 0, 0, 0, std::numeric_limits<float>::quiet_NaN()};
    const float th = 0.3f, ph = 1.0f, ps = -0.4f;
    eu2se123(F + 9, &th, &ph, &ps, 1, 1);
    float t[2] = {5, 5}, p[2] = {5, 5}, q[2] = {5, 5};
    se1232eu(t, p, q, F, 2, 2);
    EXPECT_LINES(con.lines(), {" FAILED TEST", " COULD NOT LOCATE se(3,3) IN [-1,1]", " data number =      1",
                               " => SETTING ARBITRARY VALUES:", " theta =  0.00000", " phi   =  0.00000",
                               " psi   =  0.00000"});
    EXPECT_EQ(t[0], 0.0f);
    EXPECT_EQ(p[0], 0.0f);
    EXPECT_EQ(q[0], 0.0f);
    EXPECT_NEAR(t[1], 0.3f, 2e-6);
    EXPECT_NEAR(p[1], 1.0f, 2e-6);
    EXPECT_NEAR(q[1], -0.4f, 2e-6);
}

TEST_F(Euler, TensorFrameInverseNamesS1) {
    Console con({""});
    // S1 vertical downward: no report, theta 0, phi 0.
    const float t0 = 0.0f, p0 = 0.0f, q0 = 0.6f;
    float S[9];
    eu2se231(S, &t0, &p0, &q0, 1, 1);
    ASSERT_EQ(S[2], 1.0f);
    float t, p, q;
    se2312eu(&t, &p, &q, S, 1, 1);
    EXPECT_TRUE(con.lines().empty());
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(p, 0.0f);
    EXPECT_NEAR(q, 0.6f, 1e-6);
    S[2] = 1.0000002f;
    se2312eu(&t, &p, &q, S, 1, 1);
    EXPECT_LINES(con.lines(), {" ///          subroutine   se2312eu             ///", " Vertical s1",
                               " 1 < se(3,1) =  1.00000 < 1+eps", " ===> reset se(3,1) =  1.00000"});
    EXPECT_EQ(S[2], 1.0f);
}

// Frames whose test column is vertical but for rounding, as products of
// float frames make them: the test element one to four roundings inside +-1
// (2^-24 each), a horizontal part of noise, and noise in the vertical
// components of the other columns, which the general formulas would divide
// by the sine 3.5e-4 of acos(0.99999994). They are R(0, 0, q) or R(0, pi, q)
// and must give theta 0, phi 0 or pi and psi q, with no report and the frame
// left as it is. The rows with a horizontal part of 2^-12 and vertical
// components of noise are no rotation: noise in either part marks the column
// as vertical. A column 2.5e-4 from the vertical (cosine 0.99999994 as
// well), the float rounding of R(pi/2, 2.5e-4, q), is a true tilt and keeps
// its angles: theta pi/2 for a horizontal part towards north (column 3 =
// (sin theta sin phi, -cos theta sin phi, cos phi)), phi 2.5e-4 (not
// acos(0.99999994) = 3.45e-4), psi q. Each row is taken by both inverses,
// se2312eu with the columns 3, 1, 2.
TEST_F(Euler, ColumnVerticalInFloatIsTheDegenerateCase) {
    const double pi = M_PI;
    struct Row {
        double q;       // turn about the vertical
        float c;        // test element
        float hx, hy;   // horizontal part of the test column
        float n1, n2;   // vertical components of columns 1 and 2
        bool vertical;  // expected: degenerate case
    };
    const float one = 0x1p-24f;  // a rounding below 1
    const float h = 0x1p-12f;
    const double tilt = 2.5e-4;
    const Row rows[] = {
        {0.9, 1 - one, 3e-8f, -5e-8f, 4e-8f, -7e-8f, true},
        {-2.5, 1 - 2 * one, 0, 0, -1e-7f, 2e-8f, true},
        {3.0, 1 - 4 * one, 1e-7f, 1e-7f, 0, 6e-8f, true},
        {0.2, -(1 - one), -4e-8f, 2e-8f, 5e-8f, 5e-8f, true},
        {-1.7, -(1 - 2 * one), 0, -1e-7f, 0, -3e-8f, true},
        {1.3, 1 - one, 0, h, 1e-7f, 0, true},
        {1.3, -(1 - one), h, 0, 0, 1e-7f, true},
        {0.9, 1 - one, 0, 0, 0, 0, false},  // R(pi/2, tilt, 0.9) as it rounds
    };
    for (const Row& r : rows) {
        const double p = r.c > 0 ? 0.0 : pi;
        double R[9];
        if (r.vertical) rotation(R, 0.0, p, r.q);
        else rotation(R, pi / 2, tilt, r.q);
        float F[9];
        for (int e = 0; e < 9; ++e) F[e] = static_cast<float>(R[e]);
        if (r.vertical) F[6] = r.hx, F[7] = r.hy, F[8] = r.c, F[2] = r.n1, F[5] = r.n2;
        else ASSERT_EQ(F[8], r.c);
        float S[9];
        for (int k = 0; k < 3; ++k) S[k] = F[6 + k], S[3 + k] = F[k], S[6 + k] = F[3 + k];
        const float F0[9] = {F[0], F[1], F[2], F[3], F[4], F[5], F[6], F[7], F[8]};
        const float S0[9] = {S[0], S[1], S[2], S[3], S[4], S[5], S[6], S[7], S[8]};
        Console con;
        float t[2], ph[2], q[2];
        se1232eu(t, ph, q, F, 1, 1);
        se2312eu(t + 1, ph + 1, q + 1, S, 1, 1);
        EXPECT_TRUE(con.lines().empty());
        for (int e = 0; e < 9; ++e) {
            EXPECT_EQ(F[e], F0[e]);
            EXPECT_EQ(S[e], S0[e]);
        }
        for (int k = 0; k < 2; ++k) {
            const std::string what = "q " + std::to_string(r.q) + " c " + std::to_string(r.c) + (k ? " se2312eu" : "");
            if (r.vertical) {
                EXPECT_EQ(t[k], 0.0f) << what;
                EXPECT_NEAR(ph[k], p, 2e-7) << what;
                EXPECT_NEAR(q[k], r.q, 3e-7) << what;
            } else {
                EXPECT_NEAR(t[k], pi / 2, 2e-7) << what;
                EXPECT_NEAR(ph[k], tilt, 1e-10) << what;
                EXPECT_NEAR(q[k], r.q, 1e-6) << what;
            }
        }
    }
}

// Frames R(theta, phi, psi) whose test column stands a hair or a few
// degrees from the vertical, worked out in double and rounded to float, as
// the fault and tensor frames are. Their small elements keep their
// relative precision, so every angle comes back to a few float roundings:
// phi to 2e-7 of itself (the horizontal part of the column gives it),
// theta and psi to 1e-6 (a few roundings of an angle near pi). Before, a
// column within 0.014 degree of the vertical (cosine rounding to +-1) was
// taken as vertical, and one a little further got phi from the arc cosine
// of an element near 1: 0.02 degree off at 0.01 degree. Rows on both sides
// of 8.1 degrees (cosine 0.99), where the general formulas take over, and of
// the tilt 2^-21 (4.8e-7) under which a column counts as vertical: there
// theta is 0, phi 0 or pi, and psi takes the whole turn theta + psi (psi -
// theta when phi is pi). Tensor frames (se2312eu on eu2se231) give the same
// angles, bit for bit.
TEST_F(Euler, SteepFramesKeepTheirAngles) {
    const double pi = M_PI;
    struct Row {
        double theta, phi, psi;
    };
    const Row rows[] = {
        {0.6, 1e-6, -2.2},         {-2.9, 3e-6, 0.4},        {2.0, 1.745e-4, 1.1},   // 0.01 degree
        {-0.3, 2.4e-4, 3.1},       {3.1, 2.5e-4, -3.1},      {1.4, 3.5e-4, 0.0},
        {-1.6, 1e-3, 2.7},         {0.2, 0.01, -0.9},        {2.6, 0.1, 1.9},
        {-2.2, 0.1412, 0.3},       {0.9, 0.1422, -1.2},       // either side of cos phi = 0.99
        {0.6, pi - 1e-6, -2.2},    {-2.9, pi - 1.745e-4, 0.4}, {1.0, pi - 3.5e-4, -2.0},
        {2.6, pi - 0.1, 1.9},      {-0.4, pi - 0.1412, 2.4},
        {0.7, 3e-7, 0.2},          {0.7, pi - 3e-7, 0.2},     // vertical in float
    };
    const int n = sizeof rows / sizeof rows[0];
    float F[9 * n], S[9 * n];
    for (int i = 0; i < n; ++i) {
        double R[9];
        rotation(R, rows[i].theta, rows[i].phi, rows[i].psi);
        for (int e = 0; e < 9; ++e) F[9 * i + e] = static_cast<float>(R[e]);
        for (int k = 0; k < 3; ++k) {
            S[9 * i + k] = F[9 * i + 6 + k];
            S[9 * i + 3 + k] = F[9 * i + k];
            S[9 * i + 6 + k] = F[9 * i + 3 + k];
        }
    }
    Console con;
    float t[n], p[n], q[n], t2[n], p2[n], q2[n];
    se1232eu(t, p, q, F, n, n);
    se2312eu(t2, p2, q2, S, n, n);
    EXPECT_TRUE(con.lines().empty());
    // Difference of two angles, radians, reduced into [0, pi].
    const auto gap = [pi](double a, double b) {
        const double d = std::fmod(std::fabs(a - b), 2 * pi);
        return d > pi ? 2 * pi - d : d;
    };
    for (int i = 0; i < n; ++i) {
        const Row& r = rows[i];
        const std::string what = std::to_string(r.theta) + " " + std::to_string(r.phi) + " " + std::to_string(r.psi);
        const bool vertical = r.phi < 1e-6 || r.phi > pi - 1e-6;
        if (vertical) {
            const bool up = r.phi > 1;
            EXPECT_EQ(t[i], 0.0f) << what;
            EXPECT_NEAR(p[i], up ? pi : 0.0, 2e-7) << what;
            EXPECT_LT(gap(q[i], up ? r.psi - r.theta : r.theta + r.psi), 1e-6) << what;
        } else {
            EXPECT_NEAR(p[i], r.phi, 2e-7 * std::fmin(r.phi, 1.0) + 1e-12) << what;
            EXPECT_LT(gap(t[i], r.theta), 1e-6) << what;
            EXPECT_LT(gap(q[i], r.psi), 1e-6) << what;
        }
        EXPECT_EQ(t2[i], t[i]) << what;
        EXPECT_EQ(p2[i], p[i]) << what;
        EXPECT_EQ(q2[i], q[i]) << what;
    }
}

// S1 (or any axis) of azimuth az and plunge pl as a vector.
void axis(double az, double pl, double* v) {
    v[0] = std::cos(az) * std::cos(pl);
    v[1] = std::sin(az) * std::cos(pl);
    v[2] = std::sin(pl);
}

// Angle in radians between a float vector and a double one, from the
// sine and cosine together: the arc cosine of a dot product a rounding
// from 1 would read 3e-4.
double angle_between(const float* a, const double* b) {
    const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]), a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}

TEST_F(Euler, PrincipalAxesGiveTheAnglesOfTheTensorFrame) {
    const float pi = anglerad.pi;
    struct Case {
        float az1, pl1, az2, pl2;
        float theta, phi, psi;  // expected; NaN = not checked
        bool steep;
    };
    const float un = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0, pi / 2, pi / 6, 0, pi / 2, 0, -pi / 3, true},
        {pi / 2, 0, 0, pi / 6, pi, pi / 2, 5 * pi / 6, false},
        {pi / 18, -pi / 6, 5 * pi / 9, 0, un, 2 * pi / 3, 0, false},
        {pi / 4, pi / 3, 3 * pi / 4, pi / 6, un, un, un, true},            // S2 not perpendicular
        {10 * pi / 9, pi / 18, 11 * pi / 18, -pi / 9, un, un, un, false},  // S2 not perpendicular
        {1.0f, 2 * pi / 3, 1.0f + pi / 2, 0, un, pi / 6, un, true},       // S1 beyond the vertical
        {0.3f, 0.2f, 0.3f + pi / 2, 0, un, un, un, false},
        {2.0f, 0.8f, 2.0f - pi / 2, 0, un, un, un, true},
        // S1 pointing up: steep as well, S2 keeps its azimuth (straight up
        // the plunge of S2 would leave its azimuth undetermined).
        {0.7f, -pi / 2, 2.0f, 0, un, pi, 0.7f - 3 * pi / 2 + 2 * pi - 2.0f, true},
        {2.0f, -pi / 2, 0.3f, 0, un, pi, un, true},
        {4.0f, -75 * pi / 180, 4.0f - pi / 2, 0, un, un, un, true},
    };
    for (const Case& c : cases) {
        float T, P, Q, a2 = c.az2, p2 = c.pl2;
        ap2eu231(&T, &P, &Q, &c.az1, &c.pl1, &a2, &p2, 1, 1);
        if (!std::isnan(c.theta)) {
            EXPECT_NEAR(T, c.theta, 2e-6) << c.az1 << " " << c.pl1;
        }
        if (!std::isnan(c.phi)) {
            EXPECT_NEAR(P, c.phi, 2e-6) << c.az1 << " " << c.pl1;
        }
        if (!std::isnan(c.psi)) {
            EXPECT_NEAR(Q, c.psi, 2e-6) << c.az1 << " " << c.pl1;
        }
        float S[9];
        eu2se231(S, &T, &P, &Q, 1, 1);
        double s1[3];
        axis(c.az1, c.pl1, s1);
        expect_column(S, 1, s1[0], s1[1], s1[2], 2e-6);  // the same S1 vector
        const double az2 = std::atan2(double(S[4]), double(S[3])), pl2 = std::asin(double(S[5]));
        if (c.steep) {  // S2 keeps its azimuth (axis may point either way)
            if (std::fabs(std::cos(pl2)) > 1e-6) {
                EXPECT_NEAR(std::sin(az2 - c.az2) * std::cos(pl2), 0.0, 2e-6) << c.az1 << " " << c.pl1;
                EXPECT_GT(std::cos(az2 - c.az2), 0.0);
            }
        } else {  // S2 keeps its plunge
            EXPECT_NEAR(pl2, c.pl2, 2e-6) << c.az1 << " " << c.pl1;
        }
    }
    // Axes in the caller's S2 arrays are brought into [-pi/2, pi/2].
    const float az1[2] = {0.0f, 0.0f}, pl1[2] = {0.3f, 0.3f};
    float az2[2] = {1.0f, 1.0f}, pl2[2] = {2 * pi / 3, -2 * pi / 3}, T[2], P[2], Q[2];
    ap2eu231(T, P, Q, az1, pl1, az2, pl2, 2, 2);
    EXPECT_NEAR(pl2[0], pi / 3, 1e-6);
    EXPECT_NEAR(pl2[1], -pi / 3, 1e-6);
    EXPECT_EQ(az2[0], 1.0f + pi);
    EXPECT_EQ(az2[1], 1.0f + pi);
}

// S1 shallow (plunge under 30 degrees) and S2 perpendicular to it, at the
// angle d from the steepest line perpendicular to S1 (the vertical when S1
// is horizontal), turned about S1; both worked out in double, their
// azimuths and plunges rounded to float. The frame built from the angles
// has that S1 and that S2, to 2e-6 radian as the rows above. Before, the
// arc sine of sin(pl2) / sin(phi), a rounding from 1, set every S2 within
// 0.02 degree of its steepest line onto that line. Rows on either side of
// d = 8.1 degrees, where the arc sine takes over.
TEST_F(Euler, PrincipalAxesWithS2AHairFromItsSteepestLine) {
    const double D = M_PI / 180;
    struct Row {
        double az1, pl1, d;  // degrees
    };
    const Row rows[] = {{42, -1.25, 0.0175}, {42, 1.75, 0.015}, {0, 0, 0.01},   {130, 0, 0},
                        {300, 10, 0.001},    {300, 10, -0.005}, {75, -20, 0.02}, {200, 29, 0.3},
                        {200, 29, -5},       {10, 25, 8.0},     {10, 25, -8.2}};
    for (const Row& r : rows) {
        double s1[3];
        axis(r.az1 * D, r.pl1 * D, s1);
        // v: the steepest unit vector perpendicular to S1; w = S1 x v.
        double v[3] = {-s1[2] * s1[0], -s1[2] * s1[1], 1 - s1[2] * s1[2]};
        const double nv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        for (double& c : v) c /= nv;
        const double w[3] = {s1[1] * v[2] - s1[2] * v[1], s1[2] * v[0] - s1[0] * v[2], s1[0] * v[1] - s1[1] * v[0]};
        double s2[3];
        for (int k = 0; k < 3; ++k) s2[k] = std::cos(r.d * D) * v[k] + std::sin(r.d * D) * w[k];
        const float az1 = static_cast<float>(r.az1 * D), pl1 = static_cast<float>(r.pl1 * D);
        float az2 = static_cast<float>(std::atan2(s2[1], s2[0])), pl2 = static_cast<float>(std::asin(s2[2]));
        float T, P, Q, S[9];
        ap2eu231(&T, &P, &Q, &az1, &pl1, &az2, &pl2, 1, 1);
        eu2se231(S, &T, &P, &Q, 1, 1);
        const std::string what = std::to_string(r.az1) + "/" + std::to_string(r.pl1) + " d " + std::to_string(r.d);
        EXPECT_LT(angle_between(S, s1), 2e-6) << what;      // same S1
        EXPECT_LT(angle_between(S + 3, s2), 2e-6) << what;  // same S2
    }
}

TEST_F(Euler, PrincipalAxesGiveAFinitePsiWhenS2CannotBeReached) {
    // S1 shallow and an S2 plunging more than a perpendicular axis can: the
    // arc sine takes its bound.
    const float pi = anglerad.pi;
    const float az1[3] = {0.0f, 0.0f, 1.0f}, pl1[3] = {25 * pi / 180, 25 * pi / 180, 29.99f * pi / 180};
    float az2[3] = {pi / 2, pi, 1.0f + pi / 2}, pl2[3] = {70 * pi / 180, -70 * pi / 180, 1.2f};
    float T[3], P[3], Q[3];
    ap2eu231(T, P, Q, az1, pl1, az2, pl2, 3, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(std::isnan(Q[i])) << "tensor " << i;
        float S[9];
        eu2se231(S, T + i, P + i, Q + i, 1, 1);
        for (float v : S) EXPECT_FALSE(std::isnan(v));
    }
    EXPECT_NEAR(std::fabs(Q[0]), pi / 2, 1e-6);
}

}  // namespace
}  // namespace vuk
