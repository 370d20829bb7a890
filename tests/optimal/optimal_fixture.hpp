// Data sets for the optimal-stress and optimal-plane tests, and geometry in
// double precision written here: fault frames from strike, dip and rake,
// strike, dip and rake back from a normal and a slip vector, and the angle
// between two lines.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console_harness.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_planes.hpp"
#include "faults/fault_types.hpp"
#include "geometry/angles.hpp"
#include "optimal/optimal_stress.hpp"
#include "optimal/optimal_planes.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_types.hpp"

namespace vuk::test {

constexpr double kPi = 3.14159265358979323846;
constexpr double kD = kPi / 180.0;

struct V3 {
    double x, y, z;
};
inline double dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 operator*(double s, const V3& a) { return {s * a.x, s * a.y, s * a.z}; }
inline V3 operator+(const V3& a, const V3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Angle in degrees between two lines (directions taken either way).
inline double line_angle(const V3& a, const V3& b) {
    double c = std::fabs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
    return std::acos(std::fmin(1.0, c)) / kD;
}
// Unit vector of an axis given by azimuth and plunge in degrees (x north,
// y east, z down).
inline V3 axis(double az, double pl) {
    return {std::cos(az * kD) * std::cos(pl * kD), std::sin(az * kD) * std::cos(pl * kD), std::sin(pl * kD)};
}
// Slip e1 and downward normal e3 of a fault, degrees in.
inline V3 slip_of(double s, double d, double r) {
    s *= kD, d *= kD, r *= kD;
    return {std::cos(s) * std::cos(r) + std::sin(s) * std::sin(r) * std::cos(d),
            std::sin(s) * std::cos(r) - std::cos(s) * std::sin(r) * std::cos(d), -std::sin(r) * std::sin(d)};
}
inline V3 normal_of(double s, double d) {
    s *= kD, d *= kD;
    return {std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)};
}
// Difference of two angles in degrees, reduced into [0, 180].
inline double angle_diff(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// Start-up state of the sets and of both menus, console swallowed.
class OptimalSets : public ::testing::Test {
protected:
    void SetUp() override {
        Console quiet;
        trigoset();
        int id = 0;
        fstype(id, 5);
        stttype(0, 5);
        fs2steff(5);
        stt2cps(5);
    }

    // A fault-slip set of type `id` holding the given faults (degrees) on
    // plane 1, with ids 10, 11, ... and frames built by the set's own rule.
    struct F {
        double strike, dip, rake;
    };
    static void faults(int id, std::initializer_list<F> list) {
        Console quiet;
        fstype(id, 1);
        FsBlk1& b = fsblk1;
        int i = 0;
        for (const F& f : list) {
            ++i;
            b.RFS(i, b.JFSACOL(b.IVAZI(1))) = static_cast<float>(f.strike * kD);
            b.RFS(i, b.JFSACOL(b.IVDIP(1))) = static_cast<float>(f.dip * kD);
            b.RFS(i, b.JFSACOL(b.IVRAK(1))) = static_cast<float>(f.rake * kD);
            b.IFS(i, b.JFSACOL(b.IVIDFS)) = 9 + i;
        }
        b.NFS = i;
        fsbuildeg(1, 1, i);
    }

    // Both menus set to the friction angle `deg` (degrees) through their
    // code 81. The optimal-stress menu opens on fault data and the
    // optimal-plane menu on tensors: one fault and its P, B, T are left in
    // the sets.
    static void friction_angle(const std::string& deg) {
        faults(100, {{0, 60, -90}});
        {
            Console c({"81", deg, "99"});
            fs2steff(0);
        }
        {
            Console quiet;
            fs2steff_compute(110, 1, 1);
        }
        Console c({"81", deg, "99"});
        stt2cps(0);
    }

    // A tensor set of type `id` (200 or 203) holding frames given by S1 and
    // S2 (S3 = S1 x S2), ids 7, 8, ...
    struct T {
        V3 s1, s2;
    };
    static void tensors(std::initializer_list<T> list, int id = 200) {
        Console quiet;
        stttype(id, 1);
        int k = 0;
        for (const T& t : list) {
            ++k;
            const V3 s3{t.s1.y * t.s2.z - t.s1.z * t.s2.y, t.s1.z * t.s2.x - t.s1.x * t.s2.z,
                        t.s1.x * t.s2.y - t.s1.y * t.s2.x};
            const V3 c[3] = {t.s1, t.s2, s3};
            for (int j = 1; j <= 3; ++j) {
                sttblk1.SGSTT(1, j, k) = static_cast<float>(c[j - 1].x);
                sttblk1.SGSTT(2, j, k) = static_cast<float>(c[j - 1].y);
                sttblk1.SGSTT(3, j, k) = static_cast<float>(c[j - 1].z);
            }
            sttblk1.ISTT(k, sttcol(sttblk1.IVIDSTT)) = 6 + k;
        }
        sttblk1.NSTT = k;
    }
};

// Column j of the frame of tensor k, and the azimuth and plunge of Sj in
// degrees.
inline V3 frame_axis(int k, int j) {
    const float* f = sttframe(k) + 3 * (j - 1);
    return {f[0], f[1], f[2]};
}
inline double az_deg(int k, int j) { return sttblk1.RSTT(k, sttcol(sttblk1.IVAZSTT(j))) / kD; }
inline double pl_deg(int k, int j) { return sttblk1.RSTT(k, sttcol(sttblk1.IVPLSTT(j))) / kD; }

// Strike, dip and rake of plane p of datum i, degrees.
inline double strike_deg(int i, int p) { return fsblk1.RFS(i, fsblk1.JFSACOL(fsblk1.IVAZI(p))) / kD; }
inline double dip_deg(int i, int p) { return fsblk1.RFS(i, fsblk1.JFSACOL(fsblk1.IVDIP(p))) / kD; }
inline double rake_deg(int i, int p) { return fsblk1.RFS(i, fsblk1.JFSACOL(fsblk1.IVRAK(p))) / kD; }

}  // namespace vuk::test
