// Independent double-precision fault geometry for the tests of the
// fault-slip set: frames from the explicit column formulas (not from the
// rotation products the program uses), strike, dip and rake back from slip
// vector and normal.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../geometry/geometry_support.hpp"
#include "faults/fault_types.hpp"
#include "faults/synthetic.hpp"

namespace vuk::test {

constexpr double kD2R = 3.14159265358979323846 / 180.0;

struct Vec {
    double x, y, z;
};
inline Vec operator*(double a, Vec v) { return {a * v.x, a * v.y, a * v.z}; }
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Slip vector e1 and downward normal e3 of (strike, dip, rake) in degrees:
// e1 = cos r * (strike direction) + sin r * (up-dip direction).
struct Fault {
    Vec e1, e2, e3;
};
inline Fault fault_deg(double s, double d, double r) {
    s *= kD2R, d *= kD2R, r *= kD2R;
    const Vec along{std::cos(s), std::sin(s), 0};
    const Vec updip{std::sin(s) * std::cos(d), -std::cos(s) * std::cos(d), -std::sin(d)};
    const Vec normal{std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)};
    const Vec e1 = std::cos(r) * along + std::sin(r) * updip;
    return {e1, cross(normal, e1), normal};
}

struct Sdr {
    double s, d, r;  // degrees: strike [0, 360), dip, rake (-180, 180]
};
// Strike, dip and rake of the plane with downward normal n and slip e1.
inline Sdr sdr_deg(Vec e1, Vec n) {
    double s = std::atan2(n.x, -n.y) / kD2R;
    if (s < 0) s += 360;
    const double d = std::acos(n.z) / kD2R;
    const Vec along{std::cos(s * kD2R), std::sin(s * kD2R), 0};
    const Vec updip{std::sin(s * kD2R) * std::cos(d * kD2R), -std::cos(s * kD2R) * std::cos(d * kD2R),
                    -std::sin(d * kD2R)};
    double r = std::atan2(dot(e1, updip), dot(e1, along)) / kD2R;
    if (r <= -180) r += 360;
    return {s, d, r};
}

// Difference of two angles in degrees, modulo 360, in [0, 180].
inline double angle_gap(double a, double b) {
    double g = std::fmod(std::fabs(a - b), 360.0);
    return g > 180 ? 360 - g : g;
}

// A fault in the letter notation: dip letter, rake letter (the end of the
// strike line the rake is counted from), type letter, rake of 0 to 90.
struct LetterFault {
    std::string dip, rake, type;
    double rakeout;
};

// The letters back to an Aki rake (degrees), from their meaning alone: the
// slip line makes the rake out with the strike line and plunges towards the
// named end; the type letter gives the sense (N: hanging wall down, I: up;
// S: along the strike, D: against it). The dip is not needed: the rake is an
// angle within the plane.
inline double aki_from_letters(double strike, double dip, const LetterFault& l) {
    const double s = strike * kD2R, d = dip * kD2R, ro = l.rakeout * kD2R;
    const Vec along{std::cos(s), std::sin(s), 0};
    const Vec down{-std::sin(s) * std::cos(d), std::cos(s) * std::cos(d), std::sin(d)};
    const auto letter = [](double az) {
        const double a = std::fmod(std::fmod(az, 360.0) + 360.0, 360.0);
        return a < 45 || a >= 315 ? "N" : a < 135 ? "E" : a < 225 ? "S" : "W";
    };
    const double e = l.rake == letter(strike) ? 1.0 : -1.0;
    Vec line = (e * std::cos(ro)) * along + std::sin(ro) * down;
    double sense = 1;
    if (l.type == "N") sense = line.z > 0 ? 1 : -1;
    if (l.type == "I") sense = line.z > 0 ? -1 : 1;
    if (l.type == "S") sense = dot(line, along) >= 0 ? 1 : -1;
    if (l.type == "D") sense = dot(line, along) <= 0 ? 1 : -1;
    line = sense * line;
    return std::atan2(dot(line, -1.0 * down), dot(line, along)) / kD2R;
}

// Angle constants set, the fault-slip set empty and of type 0 and the
// generator at its defaults, as after start-up.
class FaultSet : public Geometry {
protected:
    void SetUp() override {
        Geometry::SetUp();
        Console quiet;
        int id = 0;
        fstype(id, 5);
        fsrangene(5);
    }
};

}  // namespace vuk::test
