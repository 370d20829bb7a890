/*
 * Builds column-major rotation matrices, takes 2 x 2 determinants and inverses, transposes and
 * multiplies general matrices, and checks that frames are orthogonal. mnpxmpq tests with overlaps
 * whether its output shares memory with an input. If it does, the sums go to stack or heap scratch
 * and are copied back, so a result may overwrite its own factors. m22invert and m33corth2 report
 * through the boxes on iocom.IUNITOUT.
 */
#include "geometry/matrix.hpp"

#include <cmath>
#include <functional>
#include <vector>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/stop_levels.hpp"
#include "geometry/angles.hpp"
#include "geometry/vectors.hpp"

namespace vuk {

namespace {

// Work space for products whose output overlaps an input: on the stack up
// to this many values, on the heap beyond (never for the small matrices of
// the frequent calls).
constexpr long kStackWork = 256;

bool overlaps(const float* a, long na, const float* b, long nb) {
    std::less<const float*> lt;
    // std::less orders pointers even into unrelated arrays. The half-open ranges [a, a + na) and
    // [b, b + nb) meet exactly when each starts before the other ends, and an empty range never
    // meets anything.
    return na > 0 && nb > 0 && lt(a, b + nb) && lt(b, a + na);
}

}  // namespace

void m22rot(float* R, float a) {
    const float c = std::cos(a), s = std::sin(a);
    R[0] = c;
    R[1] = s;
    // Stored by columns, so the matrix is [c -s; s c].
    R[2] = -s;
    R[3] = c;
}

void m33xrot(float* R, float a) {
    const float c = std::cos(a), s = std::sin(a);
    R[0] = 1; R[3] = 0;  R[6] = 0;
    R[1] = 0; R[4] = c;  R[7] = -s;
    R[2] = 0; R[5] = s;  R[8] = c;
}

void m33yrot(float* R, float a) {
    const float c = std::cos(a), s = std::sin(a);
    R[0] = c;  R[3] = 0; R[6] = s;
    R[1] = 0;  R[4] = 1; R[7] = 0;
    R[2] = -s; R[5] = 0; R[8] = c;
}

void m33zrot(float* R, float a) {
    const float c = std::cos(a), s = std::sin(a);
    R[0] = c; R[3] = -s; R[6] = 0;
    R[1] = s; R[4] = c;  R[7] = 0;
    R[2] = 0; R[5] = 0;  R[8] = 1;
}

void m33hrot(float* R, float az, float a) {
    const float ca = std::cos(az), sa = std::sin(az);
    const float c = std::cos(a), s = std::sin(a);
    const float w = 1.0f - c;
    // This is Rodrigues' formula for the unit axis (cos az, sin az, 0); with az = 0 it reproduces
    // m33xrot(a).
    R[0] = 1.0f - (sa * sa) * w;
    R[1] = (sa * ca) * w;
    R[2] = -(s * sa);
    R[3] = (sa * ca) * w;
    R[4] = 1.0f - (ca * ca) * w;
    R[5] = s * ca;
    R[6] = s * sa;
    R[7] = -(s * ca);
    R[8] = c;
}

void m22determt(float& d, const float* B) { d = B[0] * B[3] - B[1] * B[2]; }

void m22invert(float* A, const float* B) {
    const float det = B[3] * B[0] - B[2] * B[1];
    // Only an exactly zero determinant is refused; a tiny one still divides.
    if (det == 0) {
        static constexpr Ident kId{"m22invert", " 1.4", "2024-02-10"};
        const int u = iocom.IUNITOUT;
        errorhead(kId);
        say(u, "det(B) =", fg(det, 15, 3));
        say(u, "b(1,1) =", fg(B[0], 15, 3), "b(1,2) =", fg(B[2], 15, 3));
        say(u, "b(2,1) =", fg(B[1], 15, 3), "b(2,2) =", fg(B[3], 15, 3));
        say(u, "=> Cannot Invert B");
        errortailstop(1);
    }
    // The adjugate is copied into CTMP before A is written, which is what allows A to be B.
    const float CTMP[4] = {B[3], -B[1], -B[2], B[0]};
    for (int k = 0; k < 4; ++k) A[k] = CTMP[k] / det;
}

void mnntransp(float* TA, const float* A, int n) {
    if (n <= 0) return;
    if (TA == A) {
        for (int j = 0; j < n; ++j)
            for (int i = j + 1; i < n; ++i) {
                const float t = TA[i + n * j];
                TA[i + n * j] = TA[j + n * i];
                TA[j + n * i] = t;
            }
        return;
    }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) TA[i + n * j] = A[j + n * i];
}

void mnnidentity(float* UNITM, int n) {
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) UNITM[i + n * j] = i == j ? 1.0f : 0.0f;
}

void mnpxmpq(float* ANQ, const float* BNP, const float* CPQ, int n, int p, int q) {
    if (n <= 0 || q <= 0) return;
    // A negative p counts as 0, which gives an all-zero product.
    if (p < 0) p = 0;
    const long nq = static_cast<long>(n) * q;
    // Every element reads a whole row of BNP and a whole column of CPQ, so any overlap must be
    // computed in scratch first. A 16 x 16 result fits kStackWork, while a 17 x 17 one (289
    // values) goes to the heap.
    const bool alias = overlaps(ANQ, nq, BNP, static_cast<long>(n) * p) ||
                       overlaps(ANQ, nq, CPQ, static_cast<long>(p) * q);
    float stack_work[kStackWork];
    std::vector<float> heap_work;
    float* TNQ = ANQ;
    if (alias) {
        if (nq <= kStackWork) {
            TNQ = stack_work;
        } else {
            heap_work.resize(static_cast<std::size_t>(nq));
            TNQ = heap_work.data();
        }
    }
    for (int j = 0; j < q; ++j)
        for (int i = 0; i < n; ++i) {
            float t = 0.0f;
            for (int k = 0; k < p; ++k) t = t + BNP[i + static_cast<long>(n) * k] * CPQ[k + static_cast<long>(p) * j];
            TNQ[i + static_cast<long>(n) * j] = t;
        }
    if (alias)
        for (long k = 0; k < nq; ++k) ANQ[k] = TNQ[k];
}

// The product of an n x p matrix by a p x 1 matrix: same order of sums.
void mnpxvp(float* VN, const float* ANP, const float* VP, int n, int p) { mnpxmpq(VN, ANP, VP, n, p, 1); }

int orthgrade(float c, float tol1, float tol2) {
    const float a = std::fabs(c);
    // Testing !(a > tol1) puts a NaN cosine in grade 0. With kOrthCos1 and kOrthCos2, a cosine of
    // 0.02 is grade 1.
    if (!(a > tol1)) return 0;
    return a > tol2 ? 2 : 1;
}

void m33corth2(const float* frames, int i1, int i2, float tol1, float tol2, int& level) {
    static constexpr Ident kId{"m33corth", " 7.1", "2017-12-13"};
    static constexpr const char* kLabel[3] = {"angle (V1,V2) =", "angle (V1,V3) =", "angle (V2,V3) ="};
    const int u = iocom.IUNITOUT;
    level = 0;
    submenuhead(kId);
    say(u, "Checking [V1,V2,V3] orthogonality");
    const int last = i2;
    for (int i = i1; i <= last; ++i) {
        const float* f = frames + 9 * static_cast<long>(i - 1);
        const float* V1 = f;
        const float* V2 = f + 3;
        const float* V3 = f + 6;
        float R1[3];
        scalprodn(&R1[0], V1, V2, 3, 1);
        scalprodn(&R1[1], V1, V3, 3, 1);
        scalprodn(&R1[2], V2, V3, 3, 1);
        int grade[3];
        bool any1 = false, any2 = false;
        for (int k = 0; k < 3; ++k) {
            grade[k] = orthgrade(R1[k], tol1, tol2);
            any1 = any1 || grade[k] >= 1;
            any2 = any2 || grade[k] == 2;
        }
        // A frame whose three pairs are all within tol1 prints nothing. Otherwise its pairs beyond
        // tol1 are listed after a dashed rule, or inside the warning box when any pair reaches
        // grade 2.
        if (!any1) continue;
        if (any2) warninghead(kId);
        else say(u, rule('-', 27));
        say(u, "matrix number =", fi(i, 4));
        for (int k = 0; k < 3; ++k) {
            if (grade[k] == 0) continue;
            // The cosine is shown as an angle in degrees, so 0.02 prints 88.854.
            say(u, kLabel[k], ff(deg(std::acos(R1[k])), 8, 3));
            // level ends as the highest grade found over all checked frames.
            if (level < grade[k]) level = grade[k];
        }
        if (any2) warningtail00();
    }
    say(u, "Done");
    menutail();
}

}  // namespace vuk
