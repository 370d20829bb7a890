// Fault-slip data made from a known stress tensor, and an independent misfit
// in double precision, for the tests of the random search and the
// optimisation.
#pragma once
#include <cmath>
#include <string>

#include "console_harness.hpp"
#include "misfit_fixture.hpp"
#include "presets/standard_histograms.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_types.hpp"

namespace vuk::test {

struct Vec {
    double x, y, z;
};
inline double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec scaled(const Vec& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec plus(const Vec& a, const Vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec cross(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Unit vector of an axis (azimuth, plunge in degrees; x north, y east, z down).
inline Vec axis(double az, double pl) {
    const double a = rad_d(az), p = rad_d(pl);
    return {std::cos(p) * std::cos(a), std::cos(p) * std::sin(a), std::sin(p)};
}
// Angle in degrees between two axes (directions without sense).
inline double axis_angle(const Vec& a, const Vec& b) {
    return std::acos(std::fmin(1.0, std::fabs(dot(a, b)))) * 180.0 / kPi;
}

// Reduced stress (compression positive): s1 = 1, s2 = 1 - r0, s3 = 0.
struct Stress {
    Vec s1, s2, s3;
    double r0;
    Vec apply(const Vec& n) const {
        return plus(scaled(s1, dot(s1, n)), scaled(s2, (1.0 - r0) * dot(s2, n)));
    }
};

// Principal axes of Euler angles (theta, phi, psi in radians), as the
// program's tensor frames: S1 = (sin t sin f, -cos t sin f, cos f).
inline Stress stress_of(double th, double ph, double ps, double r0) {
    Stress s;
    s.s1 = {std::sin(th) * std::sin(ph), -std::cos(th) * std::sin(ph), std::cos(ph)};
    s.s2 = {std::cos(th) * std::cos(ps) - std::sin(th) * std::cos(ph) * std::sin(ps),
            std::sin(th) * std::cos(ps) + std::cos(th) * std::cos(ph) * std::sin(ps), std::sin(ph) * std::sin(ps)};
    s.s3 = cross(s.s1, s.s2);
    s.r0 = r0;
    return s;
}

// Strike direction, up-dip direction and downward normal of a plane
// (strike with the dip to its right), degrees in.
struct PlaneAxes {
    Vec strike, updip, normal;
};
inline PlaneAxes plane_axes(double strike, double dip) {
    const double s = rad_d(strike), d = rad_d(dip);
    return {{std::cos(s), std::sin(s), 0.0},
            {std::sin(s) * std::cos(d), -std::cos(s) * std::cos(d), -std::sin(d)},
            {std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)}};
}

// Shear stress on the plane: the slip of the hanging wall it drives (a
// vertical S1 gives normal faults).
inline Vec shear(const Stress& st, const PlaneAxes& p) {
    const Vec t = st.apply(p.normal);
    return plus(t, scaled(p.normal, -dot(t, p.normal)));
}

// Rake (degrees, Aki-Richards: 90 reverse) of the slip that the stress drives.
inline double rake_of(const Stress& st, double strike, double dip) {
    const PlaneAxes p = plane_axes(strike, dip);
    const Vec sh = shear(st, p);
    return std::atan2(dot(sh, p.updip), dot(sh, p.strike)) * 180.0 / kPi;
}

// Angle (degrees) between the shear stress and the observed rake's slip.
inline double misfit_angle(const Stress& st, const Fault& f) {
    const PlaneAxes p = plane_axes(f.strike, f.dip);
    const Vec sh = shear(st, p);
    const double r = rad_d(f.rake);
    const Vec slip = plus(scaled(p.strike, std::cos(r)), scaled(p.updip, std::sin(r)));
    const double tau = std::sqrt(dot(sh, sh));
    if (tau == 0.0) return 0.0;
    return std::acos(std::fmax(-1.0, std::fmin(1.0, dot(sh, slip) / tau))) * 180.0 / kPi;
}

// n planes spread by a small linear congruential sequence (strike 0..360,
// dip 20..85), each with the rake the stress drives on it.
inline std::vector<Fault> faults_from(const Stress& st, int n) {
    std::vector<Fault> f;
    unsigned s = 12345u;
    auto next = [&s] {
        s = s * 1103515245u + 12345u;
        return static_cast<double>((s >> 8) & 0xffffu) / 65536.0;
    };
    for (int i = 0; i < n; ++i) {
        const double strike = 360.0 * next(), dip = 20.0 + 65.0 * next();
        f.push_back({strike, dip, rake_of(st, strike, dip)});
    }
    return f;
}

// The tensor behind every fixture: S1 azimuth 30 plunge 70, S3 azimuth 120
// plunge 0, r0 0.3.
inline Stress known_stress() {
    Stress s;
    s.s1 = axis(30.0, 70.0);
    s.s3 = axis(120.0, 0.0);
    s.s2 = cross(s.s3, s.s1);
    s.r0 = 0.3;
    return s;
}

// Start-up of the sets, the histograms and the tensor type table, then the
// faults loaded as one-plane data with measured slip.
inline void load_faults(const std::vector<Fault>& faults) {
    reset_sets(1);
    stttype(0, 5);
    svukhst(5);
    fsblk1.NFS = static_cast<int>(faults.size());
    for (int i = 1; i <= fsblk1.NFS; ++i) fault_frame(i, 1, faults[static_cast<std::size_t>(i - 1)]);
    fsblk2.FNAMEFS = "known.txt";
    set_params(100.0f, 1, 1, 1);
}

// Average misfit angle of a stress over the faults.
inline double average_misfit(const Stress& st, const std::vector<Fault>& faults) {
    double sum = 0.0;
    for (const Fault& f : faults) sum += misfit_angle(st, f);
    return sum / static_cast<double>(faults.size());
}

}  // namespace vuk::test
