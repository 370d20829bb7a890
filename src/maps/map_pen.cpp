#include "maps/map_pen.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "maps/projected_point.hpp"
#include "maps/projection_state.hpp"
#include "plot/plot.hpp"

namespace vuk {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Where the segment from P to Q crosses the cut of the map: the latitude
// there and the longitude of the cut as reached from P's side and from Q's.
struct CutCrossing {
    float lon_p = 0, lon_q = 0, lat = 0;
};

// True when P and Q lie on opposite sides of the meridian opposite the
// central one and the shorter way between them crosses it: their reduced
// differences d from the central meridian differ in sign and by more than
// pi. The latitude there is taken along the segment in (longitude,
// latitude), at t = (s pi - dP) / (dQ + 2 s pi - dP), s the sign of dP. The
// cut's longitude PLONG1 +- pi, rounded to a float, lies within the slack of
// from_central_meridian: it projects on the side asked for.
bool crosses_cut(float lonp, float latp, float lonq, float latq, CutCrossing& c) {
    const float l0 = llpparam.PLONG1;
    const double dp = from_central_meridian(lonp, l0), dq = from_central_meridian(lonq, l0);
    if (!(dp * dq < 0.0 && std::fabs(dq - dp) > kPi)) return false;
    const double s = dp > 0.0 ? 1.0 : -1.0;
    const double t = std::clamp((s * kPi - dp) / (dq + 2.0 * s * kPi - dp), 0.0, 1.0);
    c.lat = static_cast<float>(latp + t * (static_cast<double>(latq) - latp));
    c.lon_p = static_cast<float>(l0 + s * kPi);
    c.lon_q = static_cast<float>(l0 - s * kPi);
    return true;
}

}  // namespace

bool cut_between(float lo, float hi, float& east, float& west) {
    if (!cut_opposite_central_meridian()) return false;
    const double l0 = llpparam.PLONG1;
    // The first meridian l0 + pi + 2 pi k above lo (beyond the slack).
    const double k = std::ceil((lo + kCutSlack - l0 - kPi) / (2.0 * kPi));
    if (!(l0 + kPi + 2.0 * kPi * k < static_cast<double>(hi) - kCutSlack)) return false;
    east = static_cast<float>(l0 + kPi);
    west = static_cast<float>(l0 - kPi);
    return true;
}

void MapPen::to(float lon, float lat, int pen) {
    CutCrossing c;
    if (pen == 1 && down_ && cut_opposite_central_meridian() && crosses_cut(lon_, lat_, lon, lat, c)) {
        float x, y;
        projlln(&x, &y, &c.lon_p, &c.lat, 1);
        to_xy(x, y, 1);
        projlln(&x, &y, &c.lon_q, &c.lat, 1);
        to_xy(x, y, 0);
    }
    float x, y;
    projlln(&x, &y, &lon, &lat, 1);
    to_xy(x, y, pen);
    lon_ = lon;
    lat_ = lat;
}

void MapPen::to_xy(float x, float y, int pen) {
    if (!has_projection(x, y)) {
        down_ = false;
        return;
    }
    usplot(x, y, pen == 1 && down_ ? 1 : 0);
    down_ = true;
}

void map_polyline(const float* lon, const float* lat, int n) {
    if (n <= 1) return;
    // The projected points, and the stroke being gathered.
    static thread_local std::vector<float> x, y, sx, sy;
    x.resize(static_cast<std::size_t>(n));
    y.resize(static_cast<std::size_t>(n));
    projlln(x.data(), y.data(), lon, lat, n);
    sx.clear();
    sy.clear();
    const auto flush = [] {
        if (sx.size() >= 2) usline(sx.data(), sy.data(), static_cast<int>(sx.size()));
        sx.clear();
        sy.clear();
    };
    const auto add = [&flush](float px, float py) {
        if (!has_projection(px, py)) return flush();
        sx.push_back(px);
        sy.push_back(py);
    };
    const bool cut = cut_opposite_central_meridian();
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        CutCrossing c;
        // A stroke in progress ends with point i - 1.
        if (cut && !sx.empty() && crosses_cut(lon[i - 1], lat[i - 1], lon[i], lat[i], c)) {
            float px, py;
            projlln(&px, &py, &c.lon_p, &c.lat, 1);
            add(px, py);
            flush();
            projlln(&px, &py, &c.lon_q, &c.lat, 1);
            add(px, py);
        }
        add(x[k], y[k]);
    }
    flush();
}

}  // namespace vuk
