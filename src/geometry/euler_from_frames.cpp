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
// (0-based offsets within a frame) and how the reports name them.
struct FrameLayout {
    Ident id;
    int test;              // element equal to cos phi
    int theta_x, theta_y;  // general case: theta from (-e(theta_x)/s, e(theta_y)/s);
                           // both are the horizontal part of the test column
    int psi_x, psi_y;      // general case: psi from (e(psi_x)/s, e(psi_y)/s)
    int deg_x, deg_y;      // vertical case: psi from (e(deg_x), +-e(deg_y))
    const char* vertical;  // "Vertical s3" / "Vertical s1"
    const char* elem;      // "se(3,3)" / "se(3,1)"
};

constexpr FrameLayout k123{{"se1232eu", " 4.1", "2017-03-13"}, 8, 7, 6, 5, 2, 0, 1, "Vertical s3", "se(3,3)"};
constexpr FrameLayout k231{{"se2312eu", " 4.1", "2017-03-13"}, 2, 1, 0, 8, 5, 3, 4, "Vertical s1", "se(3,1)"};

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

// A unit test column whose horizontal length h has h^2 <= 2^-24 has the
// cosine sqrt(1 - h^2) >= 1 - 2^-25, which rounds to +-1: in float it is
// vertical. A frame made as a product of float frames can still give it a
// test element a rounding or two inside +-1 (0.99999994) and a horizontal
// part of rounding noise; the general case would take the sine 3.5e-4 of
// that element and divide the noise by it, turning theta and psi by any
// angle. Such a column takes the degenerate case, as an element of exactly
// +-1 does. That moves it by at most h = 2^-12 (0.014 degree), about what
// the general case may err by with a sine just above 2^-12 (a few roundings
// divided by that sine).
constexpr float kVerticalH2 = 0x1p-24f;
// The test element of such a column is within a few roundings of +-1
// (2^-24 each below 1); a column much shorter than 1 (a frame that is not
// orthonormal, a null frame) keeps the general case.
constexpr float kNearOne = 1.0f - 0x1p-21f;

// True when the test column of frame e is vertical in float.
bool vertical_in_float(const FrameLayout& L, const float* e, float c) {
    const float x = e[L.theta_x], y = e[L.theta_y];  // horizontal part of the test column
    return std::fabs(c) >= kNearOne && x * x + y * y <= kVerticalH2;
}

void frames_to_euler(const FrameLayout& L, float* THETA, float* PHI, float* PSI, float* SE, int n, int nmax) {
    const float upper_bound = 1.000001f;  // 1.0000009536743164
    const float lower_bound = -1.000001f;
    const int cnt = n < nmax ? n : nmax;
    for (int i = 0; i < cnt; ++i) {
        float* e = SE + 9 * static_cast<long>(i);
        const float c = e[L.test];
        if (std::fabs(c) < 1.0f && !vertical_in_float(L, e, c)) {
            PHI[i] = std::acos(c);
            const float s = std::sqrt(1.0f - c * c);
            THETA[i] = angle_of(-(e[L.theta_x] / s), e[L.theta_y] / s);
            PSI[i] = angle_of(e[L.psi_x] / s, e[L.psi_y] / s);
        } else if (c > 0.0f) {
            // Upper degenerate case: c >= 1, or a column vertical in float
            // with c just below 1. Only an element beyond 1 is reset.
            if (c > 1.0f) {
                e[L.test] = 1.0f;
                report_reset(L, i + 1, c, e[L.test], c <= upper_bound, true);
            }
            PHI[i] = std::acos(1.0f);
            THETA[i] = 0.0f;
            PSI[i] = angle_of(e[L.deg_x], e[L.deg_y]);
        } else if (c < 0.0f) {
            // Lower degenerate case, likewise.
            if (c < -1.0f) {
                e[L.test] = -1.0f;
                report_reset(L, i + 1, c, e[L.test], c >= lower_bound, false);
            }
            PHI[i] = std::acos(-1.0f);
            THETA[i] = 0.0f;
            PSI[i] = angle_of(e[L.deg_x], -e[L.deg_y]);
        } else {
            THETA[i] = PHI[i] = PSI[i] = 0.0f;
            report_failed(L, i + 1, c, THETA[i], PHI[i], PSI[i]);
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
