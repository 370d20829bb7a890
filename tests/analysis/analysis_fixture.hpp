// What the analysis tests share: the numbers of the computation blocks that
// the analysis menu prints, an independent double computation of what the
// misfit engine stores for a fault under a tensor, and the reading of a
// printed result row against it.
#pragma once
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "search_fixture.hpp"

namespace vuk::test {

// The three numbers of each computation block: done, from, up to.
inline std::vector<std::vector<int>> computations(const std::vector<std::string>& lines) {
    std::vector<std::vector<int>> r;
    const std::string head = " already done up to stress tensor #";
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
        if (lines[i].rfind(head, 0) != 0) continue;
        r.push_back({std::stoi(lines[i].substr(head.size())), std::stoi(lines[i + 2].substr(25)),
                     std::stoi(lines[i + 3].substr(25))});
    }
    return r;
}

// A reference value and the float rounding the program may add to it.
struct Ref {
    double value, slack;
};

// What a tensor resolves on a fault, in double precision from the traction
// t = S1 (S1 . n) + (1 - r0) S2 (S2 . n) (sigma3 = 0): the misfit angle
// between shear and observed slip and the predicted rake (degrees), the
// shear and normal stress, and the r0 at which the shear across the slip
// vanishes, with the markers 1.08 (a match above 1), -0.08 (below 0, or
// none) and -0.09 (the shear then points against the slip). Each carries
// the float rounding allowed to the program:
// - the program's cosine T1 / tau carries a few float roundings of
//   order-one stresses (below 1e-6 / tau), which the arc cosine turns into
//   an angle, most steeply near 0 and 180 degrees; the predicted rake is the
//   observed rake less or plus that angle;
// - stresses: 1e-6, a few float roundings of order-one products;
// - the match r0 = s0 / (s0 - s1) of the shears across the slip at r0 = 0
//   and 1: 1e-6 / |s0 - s1|; a marker is stored exactly.
struct Resolved {
    Ref angle, rake, tau, sigma, r0_match;
};

inline Resolved resolve(const Stress& st, const Fault& f) {
    const PlaneAxes p = plane_axes(f.strike, f.dip);
    const double r = rad_d(f.rake);
    const Vec slip = plus(scaled(p.strike, std::cos(r)), scaled(p.updip, std::sin(r)));
    const Vec across = cross(p.normal, slip);
    auto traction = [&](double r0) {
        Stress s = st;
        s.r0 = r0;
        return s.apply(p.normal);
    };
    const Vec sh = shear(st, p);
    const double tau = std::sqrt(dot(sh, sh)), angle = misfit_angle(st, f);
    const double c = std::cos(rad_d(angle)), e = 1e-6 / tau;
    const double slack =
        std::max(rad_d(angle) - std::acos(std::min(1.0, c + e)), std::acos(std::max(-1.0, c - e)) - rad_d(angle)) *
        180.0 / kPi;
    const double s0 = dot(traction(0.0), across), s1 = dot(traction(1.0), across);
    double match = -0.08, match_slack = 0.0;
    if (s0 != s1) {
        const double m = s0 / (s0 - s1);
        if (m > 1.0) match = 1.08;
        else if (m >= 0.0) match = m, match_slack = 1e-6 / std::fabs(s0 - s1);
    }
    if (dot(traction(match), slip) < 0.0) match = -0.09, match_slack = 0.0;
    return {{angle, slack},
            {rake_of(st, f.strike, f.dip), slack},
            {tau, 1e-6},
            {dot(traction(st.r0), p.normal), 1e-6},
            {match, match_slack}};
}

// What is wrong with a printed result row: a blank, index and id in 5
// columns (an id wider than 5 in full) with a separator between them
// (`head`, the first 12 characters or more), then per value the same
// separator and the value in 7 columns with `decimals` decimals. Each value
// must lie within half a unit of its last decimal plus its slack of the
// reference. Empty when the row is sound.
inline std::string row_fault(const std::string& line, const std::string& head, const std::vector<Ref>& want,
                             int decimals) {
    const std::string shown = "[" + (line.size() > 100 ? line.substr(0, 100) + "..." : line) + "]: ";
    const std::size_t h = head.size();
    if (line.size() != h + 8 * want.size()) return shown + "not " + std::to_string(want.size()) + " values";
    if (line.compare(0, h, head) != 0) return shown + "does not start with [" + head + "]";
    const std::regex number(" *-?[0-9]+\\.[0-9]{" + std::to_string(decimals) + "}");
    const double half = 0.5 * std::pow(10.0, -decimals);
    for (std::size_t k = 0; k < want.size(); ++k) {
        const std::size_t at = h + 8 * k;
        const std::string field = line.substr(at + 1, 7);
        if (line[at] != head[6] || !std::regex_match(field, number))
            return shown + "value " + std::to_string(k + 1) + " is not a field of 7 with " +
                   std::to_string(decimals) + " decimals";
        const double got = std::stod(field);
        if (std::fabs(got - want[k].value) > half + want[k].slack)
            return shown + "value " + std::to_string(k + 1) + " is " + field + ", not " +
                   std::to_string(want[k].value);
    }
    return {};
}

}  // namespace vuk::test
