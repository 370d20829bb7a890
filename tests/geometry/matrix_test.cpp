/*
 * Checks the matrix helpers, all stored column-major with element (i, j) at index i + n*j.
 * Rotation builders are compared with a double-precision Rodrigues reference, 2x2 inverses are
 * checked exactly, and general products, matrix-vector products and transposes are checked with
 * output aliased on input. The singular-inverse and orthogonality tests feed scripted replies
 * through Console and compare the printed report line by line. In the death test the user's "y"
 * reply ends the run with exit code 1.
 */
#include <algorithm>
#include <cmath>

#include "geometry/matrix.hpp"
#include "geometry_support.hpp"

namespace vuk {
namespace {

using test::Console;

class Matrix : public test::Geometry {};

// Rotation by a about the unit axis u, in double precision (Rodrigues).
void axis_rotation(double* R, const double* u, double a) {
    // R = c·I + (1 - c)·u·uᵀ + s·[u]×. Only the symmetric part is filled here; the skew part is
    // added below.
    const double c = std::cos(a), s = std::sin(a), w = 1 - c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) R[i + 3 * j] = (i == j ? c : 0) + w * u[i] * u[j];
    // Row 1, column 0 gains s·u_z. For u = z and a = pi/2 this is 1, so x turns onto y.
    R[1 + 3 * 0] += s * u[2];
    R[0 + 3 * 1] -= s * u[2];
    R[2 + 3 * 0] -= s * u[1];
    R[0 + 3 * 2] += s * u[1];
    R[2 + 3 * 1] += s * u[0];
    R[1 + 3 * 2] -= s * u[0];
}

TEST_F(Matrix, RotationBuildersMatchTheRightHandRule) {
    const double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    using Fn = void (*)(float*, float);
    // Built in axis order, so fns[k] pairs with axes[k].
    const Fn fns[3] = {m33xrot, m33yrot, m33zrot};
    for (float a : {0.3f, -2.0f, anglerad.pi_2}) {
        for (int k = 0; k < 3; ++k) {
            float R[9];
            double W[9];
            fns[k](R, a);
            axis_rotation(W, axes[k], a);
            for (int e = 0; e < 9; ++e) EXPECT_NEAR(R[e], W[e], 2e-7) << "axis " << k << " angle " << a;
        }
        // Horizontal axis of azimuth 0.7.
        const double u[3] = {std::cos(0.7f), std::sin(0.7f), 0};
        float R[9];
        double W[9];
        m33hrot(R, 0.7f, a);
        axis_rotation(W, u, a);
        for (int e = 0; e < 9; ++e) EXPECT_NEAR(R[e], W[e], 3e-7) << "hrot angle " << a;
    }
    // North turns towards east.
    float R[9];
    m33zrot(R, anglerad.pi_2);
    EXPECT_NEAR(R[0], 0.0f, 1e-7);
    // Row 1, column 0 is exactly 1: a quarter turn about z takes x to y.
    EXPECT_EQ(R[1], 1.0f);
    float H[9], X[9];
    // Azimuth 0 puts the horizontal axis on x, so m33hrot must match m33xrot.
    m33hrot(H, 0.0f, anglerad.pi_2);
    m33xrot(X, anglerad.pi_2);
    for (int e = 0; e < 9; ++e) EXPECT_NEAR(H[e], X[e], 1e-7);
    // Angle 0 gives the identity whatever the azimuth; fabs lets a -0 entry pass.
    m33hrot(H, 1.1f, 0.0f);
    const float I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int e = 0; e < 9; ++e) EXPECT_EQ(std::fabs(H[e]), I[e]);  // exact, zeros possibly signed
    float P[4];
    m22rot(P, 0.5f);
    // Column-major, so P[1] is row 2, column 1 and holds sin.
    EXPECT_EQ(P[0], std::cos(0.5f));
    EXPECT_EQ(P[1], std::sin(0.5f));
    EXPECT_EQ(P[2], -std::sin(0.5f));
    EXPECT_EQ(P[3], std::cos(0.5f));
}

TEST_F(Matrix, TwoByTwoDeterminantAndInverse) {
    const float B[4] = {1, 3, 2, 4};  // rows (1, 2), (3, 4)
    float d;
    // det = 1·4 - 2·3 = -2.
    m22determt(d, B);
    EXPECT_EQ(d, -2.0f);
    float A[4];
    m22invert(A, B);
    // (1/-2)·[[4, -2], [-3, 1]] = [[-2, 1], [1.5, -0.5]], listed here by columns.
    const float want[4] = {-2.0f, 1.5f, 1.0f, -0.5f};
    for (int e = 0; e < 4; ++e) EXPECT_EQ(A[e], want[e]);
    float D[4] = {2, 0, 0, 4};
    // With output on input, the diagonal 2, 4 inverts to 0.5, 0.25 and the off-diagonal stays 0.
    m22invert(D, D);  // in place
    EXPECT_EQ(D[0], 0.5f);
    EXPECT_EQ(D[3], 0.25f);
    EXPECT_EQ(D[1], 0.0f);
    float U[4] = {1, 0, 0, 1};
    m22invert(U, U);
    EXPECT_EQ(U[0], 1.0f);
    EXPECT_EQ(U[3], 1.0f);
}

TEST_F(Matrix, SingularInverseReportsAndGoesOnWhenTheUserDeclinesToStop) {
    // "n" declines the quit prompt, so execution resumes. With det = 1·4 - 2·2 = 0, the division
    // leaves A[0] infinite.
    Console con({"n", ""});
    const float B[4] = {1, 2, 2, 4};  // rows (1, 2), (2, 4)
    float A[4];
    m22invert(A, B);
    EXPECT_LINES(con.lines(), {" ***          subroutine   m22invert            ***",
                               " det(B) =        0.00    ",
                               " b(1,1) =        1.00     b(1,2) =        2.00    ",
                               " b(2,1) =        2.00     b(2,2) =        4.00    ", " => Cannot Invert B",
                               " UNRECOVERABLE ERROR ==> QUITTING ADVISED", " RESUMING EXECUTION"});
    EXPECT_TRUE(std::isinf(A[0]));
}

void invert_singular_and_stop() {
    Console con({"y", ""});
    test::capture_at_stop(con);
    const float B[4] = {1, 2, 2, 4};
    float A[4];
    m22invert(A, B);
}

TEST_F(Matrix, SingularInverseStopsWhenTheUserAgrees) {
    EXPECT_EXIT(invert_singular_and_stop(), ::testing::ExitedWithCode(1), "=> Cannot Invert B(.|\n)*EXECUTION STOPPED BY USER");
}

TEST_F(Matrix, ProductsTransposeAndIdentity) {
    // 3 x 2 times 2 x 4, against double sums of the same floats.
    const float B[6] = {1.5f, -2, 0.25f, 3, 0.5f, -1};
    const float C[8] = {2, 1, -1, 0.5f, 4, -3, 0.125f, 7};
    float A[12];
    // A (3x4) = B (3x2) · C (2x4). Each entry must equal the float rounding of the two-term double
    // sum.
    mnpxmpq(A, B, C, 3, 2, 4);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            const double w = double(B[i]) * C[2 * j] + double(B[i + 3]) * C[1 + 2 * j];
            EXPECT_EQ(A[i + 3 * j], static_cast<float>(w));
        }
    // Output on either input gives the same product.
    const float S[9] = {0.5f, 0.25f, -0.75f, -1, 2, 5, 7, -0.5f, 1.125f};  // exact sums
    const float T[9] = {2, 0, 1, 3, -2, 0.5f, 1, 1, 1};
    float ref[9], on_b[9], on_c[9];
    mnpxmpq(ref, S, T, 3, 3, 3);
    std::copy(S, S + 9, on_b);
    // Output aliased on the first factor, then on the second; both must equal the unaliased
    // reference.
    mnpxmpq(on_b, on_b, T, 3, 3, 3);
    std::copy(T, T + 9, on_c);
    mnpxmpq(on_c, S, on_c, 3, 3, 3);
    for (int e = 0; e < 9; ++e) {
        EXPECT_EQ(on_b[e], ref[e]);
        EXPECT_EQ(on_c[e], ref[e]);
    }
    float Z[4] = {9, 9, 9, 9};
    // Inner dimension 0 leaves empty sums, so the 9s are overwritten with zeros.
    mnpxmpq(Z, S, T, 2, 0, 2);
    for (float z : Z) EXPECT_EQ(z, 0.0f);

    float v[3] = {1, 2, 3}, w[3];
    mnpxvp(w, S, v, 3, 3);
    // In place on the vector: the result must match the separate output w.
    mnpxvp(v, S, v, 3, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v[i], w[i]);
        EXPECT_EQ(w[i], static_cast<float>(double(S[i]) + 2.0 * S[i + 3] + 3.0 * S[i + 6]));
    }

    float M[16], MT[16];
    for (int e = 0; e < 16; ++e) M[e] = float(e);
    // M holds i + 4j at (i, j), so its transpose holds j + 4i there. The second call checks the
    // in-place transpose against MT.
    mnntransp(MT, M, 4);
    mnntransp(M, M, 4);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(MT[i + 4 * j], float(j + 4 * i));
            EXPECT_EQ(M[i + 4 * j], MT[i + 4 * j]);
        }
    float I[9] = {5, 5, 5, 5, 5, 5, 5, 5, 5};
    // The identity overwrites every prior entry, including the off-diagonal 5s.
    mnnidentity(I, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(I[i + 3 * j], i == j ? 1.0f : 0.0f);
}

// Frame whose first two columns are `deg` degrees apart, third column z.
void skewed_frame(float* F, double deg) {
    const double a = deg * M_PI / 180;
    const float f[9] = {1, 0, 0, static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0, 0, 0, 1};
    std::copy(f, f + 9, F);
}

TEST_F(Matrix, OrthogonalityCheckGradesColumnsByTwoTolerances) {
    float frames[4 * 9];
    skewed_frame(frames, 90);
    skewed_frame(frames + 9, 88);
    skewed_frame(frames + 18, 89.5);
    skewed_frame(frames + 27, 88.8);
    int level = -1;
    {
        Console con;
        // Tolerances 0.0174 and 0.0262 rad are about 1 and 1.5 degrees. Frame 1 is exactly 90
        // degrees, so nothing is reported and level is 0.
        m33corth2(frames, 1, 1, 0.0174f, 0.0262f, level);
        const auto l = con.lines();
        ASSERT_EQ(l.size(), 6u);
        EXPECT_EQ(l[3], " Checking [V1,V2,V3] orthogonality");
        EXPECT_EQ(l[4], " Done");
        EXPECT_EQ(l[5], " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@");
        EXPECT_EQ(level, 0);
    }
    {
        // One empty reply answers the pause raised by frame 2, which is 2 degrees off, past the
        // larger tolerance.
        Console con({""});
        m33corth2(frames, 1, 4, 0.0174f, 0.0262f, level);
        const auto l = con.lines();
        EXPECT_LINES(l, {" Checking [V1,V2,V3] orthogonality", " ///          subroutine   m33corth             ///",
                         " matrix number =    2", " angle (V1,V2) =   88.000", " ===> HIT RETURN TO CONTINUE",
                         " ---------------------------", " matrix number =    4", " angle (V1,V2) =   88.800",
                         " Done"});
        // Frame 3 is 0.5 degree off, within the smaller tolerance, so it is not listed.
        EXPECT_EQ(std::count(l.begin(), l.end(), std::string(" matrix number =    3")), 0);
        // Level is the worst grade found: 2 from frame 2 over the larger tolerance.
        EXPECT_EQ(level, 2);
    }
    {
        Console con;
        // Only frame 4 is checked. It is 1.2 degrees off, between the two tolerances, so it is
        // listed without a pause and the level is 1.
        m33corth2(frames, 3, 4, 0.0174f, 0.0262f, level);
        EXPECT_LINES(con.lines(), {" ---------------------------", " matrix number =    4"});
        EXPECT_EQ(level, 1);
    }
}

}  // namespace
}  // namespace vuk
