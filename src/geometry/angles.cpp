#include "geometry/angles.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "console/console_block.hpp"

namespace vuk {

AngleRad anglerad;
AngleRadI angleradi;
AngleRadS anglerads;

namespace {

// x - trunc(x/m)*m, each operation rounded; carries the sign of x.
inline float remainder_step(float x, float m) {
    const float q = x / m;
    const float t = std::fabs(q) >= 8388608.0f ? q : std::trunc(q);
    return x - t * m;
}

// x reduced into [0, m). The quotient may round to a whole number, which
// leaves the remainder just outside the interval; it is brought back, and a
// result that rounds to m itself becomes the origin 0.
inline float reduce(float x, float m) {
    if (x >= 0 && x < m) return x;
    // From 2^23 periods on, a float quotient is no longer whole-exact and the
    // step above leaves the interval (6.2003005e9 mod 360 would be -152): the
    // exact remainder is taken there.
    constexpr float kExactFrom = 8388608.0f;  // 2^23
    float r = std::fabs(x) >= kExactFrom * m ? std::fmod(x, m) : remainder_step(x, m);
    if (r < 0) r = r + m;
    if (r >= m) r = 0;
    return r;
}

}  // namespace

void trigoset() {
    static constexpr Ident kId{"trigoset", " 8.0", "2017-03-10"};
    submenuhead(kId);
    say(iocom.IUNITOUT, "Initializing /anglerad/ block");

    AngleRad& a = anglerad;
    a.pi_2 = 1.5707964f;
    a.pi = 2.0f * a.pi_2;
    a.pi_3 = a.pi / 3.0f;
    a.pi_4 = 0.25f * a.pi;
    a.pi3_4 = (3.0f * a.pi) * 0.25f;
    a.pi3_2 = (3.0f * a.pi) * 0.5f;
    a.twopi = 2.0f * a.pi;

    const float eps = 1e-5f;
    angleradi = {a.pi_4 + -eps, a.pi_3 + -eps, a.pi_2 + -eps, a.pi3_4 + -eps,
                 a.pi + -eps,   a.pi3_2 + -eps, a.twopi + -eps};
    anglerads = {a.pi_4 + eps, a.pi_3 + eps, a.pi_2 + eps, a.pi3_4 + eps,
                 a.pi + eps,   a.pi3_2 + eps, a.twopi + eps};

    a.rad_per_deg = a.pi / 180.0f;
    a.deg_per_rad = 180.0f / a.pi;
}

float deg(float x) { return x * anglerad.deg_per_rad; }
float rad(float x) { return x * anglerad.rad_per_deg; }

float tan_deg(float degrees) {
    return static_cast<float>(std::tan(static_cast<double>(degrees) * (3.14159265358979323846 / 180.0)));
}

void deg2rad(float* out, const float* in, int n) {
    const float f = anglerad.rad_per_deg;
    for (int i = 0; i < n; ++i) out[i] = f * in[i];
}

void deg2rad1(float& out, float in) { out = anglerad.rad_per_deg * in; }

void rad2deg(float* out, const float* in, int n) {
    const float f = anglerad.deg_per_rad;
    for (int i = 0; i < n; ++i) out[i] = f * in[i];
}

void modulr(float* out, const float* in, float m, int n) {
    for (int i = 0; i < n; ++i) out[i] = reduce(in[i], m);
}

void moducr(float* out, const float* in, float m, int n) {
    const float h = 0.5f * m;
    for (int i = 0; i < n; ++i) {
        const float x = in[i];
        if (-h < x && x <= h) {
            out[i] = x;
            continue;
        }
        float r = reduce(x, m);
        if (r > h) r = r - m;
        out[i] = r;
    }
}

void modulro(float* out, const float* in, float m, float o, int n) {
    for (int i = 0; i < n; ++i) {
        const float d = in[i] - o;
        out[i] = reduce(d, m) + o;
    }
}

void moduri(int* out, const int* in, int m, int n) {
    for (int i = 0; i < n; ++i) {
        const int x = in[i];
        if (x > m) {
            const int r = x % m;
            out[i] = r == 0 ? m : r;
        } else if (x >= 1) {
            out[i] = x;
        } else {
            out[i] = m + x % m;
        }
    }
}

}  // namespace vuk
