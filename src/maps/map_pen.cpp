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

// lon - PLONG1 as the projections take it; its sign is the side of the
// central meridian (east > 0) where the point is drawn.
double side_of(float lon) { return reduced_longitude(lon, llpparam.PLONG1); }

// The longitude of the cut that the projections place on side s (+1 east,
// -1 west of the central meridian): PLONG1 + s pi rounded to a float, moved
// towards PLONG1 while it lies on the other side.
float cut_longitude(double s) {
    const float l0 = llpparam.PLONG1;
    float c = static_cast<float>(l0 + s * kPi);
    while (s * side_of(c) < 0.0) c = std::nextafter(c, l0);
    return c;
}

// A point of a line on a map cut opposite its central meridian: the
// longitude it is projected with and its difference d from the central
// meridian (the side it is drawn on).
struct LinePoint {
    float lon = 0;
    double d = 0;
    bool moved = false;  // onto the cut
};

// The point lon of a line, after a point drawn at the difference *before,
// or first (before null). Farther than kCutSlack from the cut it lies where
// the projections put it. Within it, it lies at the cut, on the side of the
// line drawn towards it across the cut (the first point, on the side it is
// given on): there it is moved onto the cut, so that the line's end does
// not jump to the opposite edge of the map.
LinePoint line_point(float lon, const double* before) {
    const double d = side_of(lon);
    if (!(kPi - std::fabs(d) <= kCutSlack)) return {lon, d};  // NaN too
    double s;
    if (before) {
        // Reached the shorter way from the point before without crossing
        // the cut: it stays where it is.
        if (!(*before * d < 0.0 && std::fabs(d - *before) > kPi)) return {lon, d};
        s = *before > 0.0 ? 1.0 : -1.0;
    } else {
        s = from_central_meridian(lon, llpparam.PLONG1) < 0.0f ? -1.0 : 1.0;
        if (s * d >= 0.0) return {lon, d};
    }
    const float c = cut_longitude(s);
    return {c, side_of(c), true};
}

// Where the segment from P to Q crosses the cut of the map: the latitude
// there and the longitude of the cut as reached from P's side and from Q's.
struct CutCrossing {
    float lon_p = 0, lon_q = 0, lat = 0;
};

// True when P and Q, at the differences dp and dq from the central
// meridian, lie on opposite sides of the meridian opposite the central one
// and the shorter way between them crosses it: dp and dq differ in sign and
// by more than pi. The latitude there is taken along the segment in
// (longitude, latitude), at t = (s pi - dp) / (dq + 2 s pi - dp), s the sign
// of dp.
bool crosses_cut(double dp, float latp, double dq, float latq, CutCrossing& c) {
    if (!(dp * dq < 0.0 && std::fabs(dq - dp) > kPi)) return false;
    const double s = dp > 0.0 ? 1.0 : -1.0;
    const double t = std::clamp((s * kPi - dp) / (dq + 2.0 * s * kPi - dp), 0.0, 1.0);
    c.lat = static_cast<float>(latp + t * (static_cast<double>(latq) - latp));
    c.lon_p = cut_longitude(s);
    c.lon_q = cut_longitude(-s);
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
    const bool drawing = pen == 1 && down_;
    if (cut_opposite_central_meridian()) {
        const LinePoint q = line_point(lon, drawing ? &d_ : nullptr);
        CutCrossing c;
        if (drawing && crosses_cut(d_, lat_, q.d, lat, c)) {
            float x, y;
            projlln(&x, &y, &c.lon_p, &c.lat, 1);
            to_xy(x, y, 1);
            projlln(&x, &y, &c.lon_q, &c.lat, 1);
            to_xy(x, y, 0);
        }
        lon = q.lon;
        d_ = q.d;
    }
    float x, y;
    projlln(&x, &y, &lon, &lat, 1);
    to_xy(x, y, pen);
    lat_ = lat;
}

void MapPen::to_xy(float x, float y, int pen) {
    if (!has_projection(x, y)) {
        down_ = false;
        return;
    }
    const bool draw = pen == 1 && down_;
    if (sink_) {
        sink_(ctx_, x, y, draw);
    } else {
        usplot(x, y, draw ? 1 : 0);
    }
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
    double d = 0.0;  // of the point before, as drawn
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (cut) {
            // A stroke in progress ends with point i - 1.
            const bool drawing = !sx.empty();
            const LinePoint q = line_point(lon[i], drawing ? &d : nullptr);
            CutCrossing c;
            if (drawing && crosses_cut(d, lat[i - 1], q.d, lat[i], c)) {
                float px, py;
                projlln(&px, &py, &c.lon_p, &c.lat, 1);
                add(px, py);
                flush();
                projlln(&px, &py, &c.lon_q, &c.lat, 1);
                add(px, py);
            }
            if (q.moved) projlln(&x[k], &y[k], &q.lon, &lat[i], 1);
            d = q.d;
        }
        add(x[k], y[k]);
    }
    flush();
}

}  // namespace vuk
