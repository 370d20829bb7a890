// Euler angles (theta, phi, psi) back from fault frames R = Rz(theta)
// Rx(phi) Rz(psi) and from tensor frames (the columns 3, 1, 2 of R). The
// textbook inversion phi = acos R(3,3), theta and psi from the third column
// and row divided by sin phi is taken while the test column stands more
// than 8.1 degrees from the vertical; nearer, the angles come from the small
// elements themselves (steep case), and a column vertical but for rounding
// gets the angles of an exactly vertical one.
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "geometry/angles.hpp"
#include "geometry/euler.hpp"
#include "geometry/vectors.hpp"

namespace vuk {

namespace {

// Where the two frame layouts keep the elements the inversion reads
// (0-based offsets within a frame) and how the reports name them. R(r, c)
// below is the element of R(theta, phi, psi) = Rz(theta) Rx(phi) Rz(psi).
struct FrameLayout {
    Ident id;
    int test;              // element equal to cos phi, R(3,3)
    int theta_x, theta_y;  // general case: theta from (-e(theta_x)/s, e(theta_y)/s);
                           // both are the horizontal part of the test column, R(2,3) and R(1,3)
    int psi_x, psi_y;      // general case: psi from (e(psi_x)/s, e(psi_y)/s): the test row, R(3,2) and R(3,1)
    int deg_x, deg_y;      // vertical case: psi from (e(deg_x), +-e(deg_y)), R(1,1) and R(2,1)
    int r12, r22;          // steep case: R(1,2) and R(2,2), beside R(1,1) and R(2,1)
    const char* vertical;  // "Vertical s3" / "Vertical s1"
    const char* elem;      // "se(3,3)" / "se(3,1)"
};

constexpr FrameLayout k123{{"se1232eu", " 4.1", "2017-03-13"}, 8, 7, 6, 5, 2, 0, 1, 3, 4, "Vertical s3", "se(3,3)"};
constexpr FrameLayout k231{{"se2312eu", " 4.1", "2017-03-13"}, 2, 1, 0, 8, 5, 3, 4, 6, 7, "Vertical s1", "se(3,1)"};

inline float angle_of(float x, float y) {
    float t;
    xy2t(&t, &x, &y, 1);
    return t;
}

std::string text(const char* a, const char* b) { return std::string(a) + b; }

// Box for a test element found beyond +-1 and reset to `reset`.
void report_reset(const FrameLayout& L, int i, float v, float reset, bool warning, bool upper) {
    const int u = iocom.IUNITOUT;
    if (warning) warninghead(L.id);
    else errorhead(L.id);
    say(u, "data number =", fi(i, 6));
    say(u, L.vertical);
    const std::string e = text(L.elem, " =");
    if (upper) {
        if (warning) say(u, "1 < " + e, ff(v, 8, 5), "< 1+eps");
        else say(u, "1 < " + e, ff(v, 8, 5));
    } else {
        if (warning) say(u, "-1-eps < " + e, ff(v, 8, 5), "< -1");
        else say(u, e, ff(v, 8, 5), "< -1");
    }
    say(u, "===> reset " + e, ff(reset, 8, 5));
    if (warning) warningtail00();
    else errortail00();
}

void report_failed(const FrameLayout& L, int i, float v, float theta, float phi, float psi) {
    const int u = iocom.IUNITOUT;
    errorhead(L.id);
    say(u, "FAILED TEST");
    say(u, text("COULD NOT LOCATE ", L.elem) + " IN [-1,1]");
    say(u, "data number =", fi(i, 6));
    say(u, text(L.elem, " ="), ff(v, 8, 5));
    say(u, "=> SETTING ARBITRARY VALUES:");
    say(u, "theta =", ff(theta, 8, 5));
    say(u, "phi   =", ff(phi, 8, 5));
    say(u, "psi   =", ff(psi, 8, 5));
    errortail00();
}

// A test column whose horizontal part is rounding noise is vertical: a frame
// made as a product of float frames gives a vertical column a horizontal
// part of a few roundings (1e-7) and a test element a rounding or two
// inside +-1 (0.99999994), and its angles are those of an element of exactly
// +-1. In a rotation the test row (the vertical components of the other two
// columns) has the same length sin phi as that horizontal part, so noise in
// either one (kAcrossNoise) marks the column as vertical. Any tilt beyond it
// keeps its angles.
constexpr float kVerticalH2 = kAcrossNoise * kAcrossNoise;
// The test element of such a column is within a few roundings of +-1
// (2^-24 each below 1); a column much shorter than 1 (a frame that is not
// orthonormal, a null frame) keeps the general case.
constexpr float kNearOne = 1.0f - 0x1p-21f;

// Squared length of the horizontal part of the test column and of the test
// row.
inline float column_h2(const FrameLayout& L, const float* e) {
    const float x = e[L.theta_x], y = e[L.theta_y];
    return x * x + y * y;
}
inline float row_h2(const FrameLayout& L, const float* e) {
    const float x = e[L.psi_x], y = e[L.psi_y];
    return x * x + y * y;
}

// True when the test column of frame e is vertical in float.
bool vertical_in_float(const FrameLayout& L, const float* e, float c) {
    return std::fabs(c) >= kNearOne && (column_h2(L, e) <= kVerticalH2 || row_h2(L, e) <= kVerticalH2);
}

// Beyond the cosine kNearAxis (8.1 degrees from the vertical) the sine s is
// at most 0.14 and the general case loses digits: acos(c) errs by the
// rounding of c divided by s, the quotients by s carry the noise of the
// small elements divided by s (0.02 degree at 0.01 degree from the
// vertical). The steep case takes phi = atan2(h, c) from the horizontal
// length h of the test column instead, and psi from the turn of the whole
// frame about the vertical, which the upper left 2 x 2 block holds to full
// accuracy:
//   R(1,1) + R(2,2) = (1 + cp) cos(theta + psi), R(2,1) - R(1,2) = (1 + cp) sin(theta + psi),
//   R(1,1) - R(2,2) = (1 - cp) cos(theta - psi), R(2,1) + R(1,2) = (1 - cp) sin(theta - psi).
// Theta, the azimuth of a short horizontal part, may then be off by its
// noise over h; that moves the test column by no more than that noise and
// leaves the other two columns where they are. Short of kNearAxis the
// general case is as accurate and keeps its results.
//
// Angles of a frame whose test column is within kNearAxis of the vertical
// but not vertical; c in [-1, 1], the element as the frame has it.
void steep_angles(const FrameLayout& L, const float* e, float c, float& theta, float& phi, float& psi) {
    const float x = e[L.theta_x], y = e[L.theta_y];
    phi = std::atan2(std::hypot(x, y), c);
    theta = angle_of(-x, y);
    const float r11 = e[L.deg_x], r21 = e[L.deg_y], r12 = e[L.r12], r22 = e[L.r22];
    float q = c > 0.0f ? angle_of(r11 + r22, r21 - r12) - theta   // psi = (theta + psi) - theta
                       : theta - angle_of(r11 - r22, r21 + r12);  // psi = theta - (theta - psi)
    moducr(&q, &q, anglerad.twopi, 1);
    psi = q;
}

void frames_to_euler(const FrameLayout& L, float* THETA, float* PHI, float* PSI, float* SE, int n, int nmax) {
    const float upper_bound = 1.000001f;  // 1.0000009536743164
    const float lower_bound = -1.000001f;
    const int cnt = n < nmax ? n : nmax;
    for (int i = 0; i < cnt; ++i) {
        float* e = SE + 9 * static_cast<long>(i);
        const float c0 = e[L.test];
        if (std::isnan(c0)) {
            THETA[i] = PHI[i] = PSI[i] = 0.0f;
            report_failed(L, i + 1, c0, THETA[i], PHI[i], PSI[i]);
            continue;
        }
        // An element beyond +-1 is reset to +-1 in the caller's frame.
        if (c0 > 1.0f) {
            e[L.test] = 1.0f;
            report_reset(L, i + 1, c0, e[L.test], c0 <= upper_bound, true);
        } else if (c0 < -1.0f) {
            e[L.test] = -1.0f;
            report_reset(L, i + 1, c0, e[L.test], c0 >= lower_bound, false);
        }
        const float c = e[L.test];
        if (vertical_in_float(L, e, c)) {
            // Vertical: theta 0, the whole turn about the vertical in psi.
            THETA[i] = 0.0f;
            if (c > 0.0f) {
                PHI[i] = std::acos(1.0f);
                PSI[i] = angle_of(e[L.deg_x], e[L.deg_y]);
            } else {
                PHI[i] = std::acos(-1.0f);
                PSI[i] = angle_of(e[L.deg_x], -e[L.deg_y]);
            }
        } else if (std::fabs(c) <= kNearAxis) {
            PHI[i] = std::acos(c);
            const float s = std::sqrt(1.0f - c * c);
            THETA[i] = angle_of(-(e[L.theta_x] / s), e[L.theta_y] / s);
            PSI[i] = angle_of(e[L.psi_x] / s, e[L.psi_y] / s);
        } else {
            steep_angles(L, e, c, THETA[i], PHI[i], PSI[i]);
        }
    }
}

}  // namespace

void se1232eu(float* THETA, float* PHI, float* PSI, float* SE, int n, int nmax) {
    frames_to_euler(k123, THETA, PHI, PSI, SE, n, nmax);
}

void se2312eu(float* THETA, float* PHI, float* PSI, float* SE, int n, int nmax) {
    frames_to_euler(k231, THETA, PHI, PSI, SE, n, nmax);
}

}  // namespace vuk
