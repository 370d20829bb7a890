#include "maps/map_pen.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/angles.hpp"
#include "maps/projected_point.hpp"
#include "maps/projection_limits.hpp"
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


// ---- Segments followed as the projection maps them.

using Kind = MapPen::Kind;
using Vertex = MapPen::Vertex;

// Where a line passes from one kind of point, or one half of the transverse
// Mercator, to another.
bool same_part(const Vertex& a, const Vertex& b) { return a.kind == b.kind && a.far == b.far; }

// Beyond the central angle by at most this much (radians, 2 seconds of
// arc), a point lies at the angle: the roundings of the local frame.
constexpr float kAtAngle = 1.0e-5f;

// The projection in force as the follower needs it.
struct Frame {
    bool halves = false;    // the transverse Mercator (1)
    bool rim = false;       // azimuthal with a central angle (5 to 9)
    bool periodic = true;   // the longitude enters through its turn (not taken as it is)
    float angle = 0;        // the central angle
    float scale = 1;        // the map's scale about its centre, map units a radian
};

Frame frame() {
    Frame f;
    const int k = projtype.iproj;
    f.halves = k == 1;
    f.rim = k >= 5 && k <= 9;
    // The azimuthal equal-area and stereographic maps have the radius
    // sin(c/2) and tan(c/2) at the distance c from their centre: half the
    // scale of the others, which map the unit sphere at about 1.
    f.scale = k >= 5 && k <= 8 ? 0.5f : 1.0f;
    f.periodic = !(k == 15 || k == 16 || (k >= 19 && k <= 23));
    f.angle = llpparam.PANGLE;
    return f;
}

// True where an azimuthal map with a central angle places the point on
// its boundary circle: the kernels place a point farther from the centre
// than the angle on the circle at that angle, in its own direction
// (alpha). A line at the angle itself (a cap's outer parallel, a rounding
// beyond it) is drawn as it is given.
bool beyond_angle(const Frame& fr, float lon, float lat, float& alpha) {
    float lat_local;
    local_polar(lon, lat, alpha, lat_local);
    return anglerad.pi_2 - lat_local > fr.angle + kAtAngle;
}

Vertex vertex(const Frame& fr, float lon, float lat) {
    Vertex v;
    v.lon = lon;
    v.lat = lat;
    projlln(&v.x, &v.y, &lon, &lat, 1);
    if (!within_limit(lon, lat)) {
        v.limited = true;
        v.x = v.y = kNoProjection;
        return v;
    }
    if (!has_projection(v.x, v.y) || at_antipode(lon, lat)) return v;
    v.kind = Kind::inside;
    // The transverse Mercator draws the half of the globe about its central
    // meridian between y = -pi/2 and pi/2 and the other half beyond the
    // north pole, up to 3 pi/2 at the south pole: the halves meet along the
    // meridians 90 degrees from the central one, north of the equator on
    // the map, south of it across the whole map.
    // (the band of 1e-5 radian about them lies on the meridians, on the
    // near half's side).
    if (fr.halves) v.far = std::fabs(reduced_longitude(lon, llpparam.PLONG1)) > anglerads.pi_2;
    if (fr.rim && beyond_angle(fr, lon, lat, v.alpha)) v.kind = Kind::rim;
    return v;
}

// The point at t (0 at p, 1 at q) of the segment from p to q.
Vertex at(const Frame& fr, const Vertex& p, const Vertex& q, double t) {
    double dl = static_cast<double>(q.lon) - p.lon;
    if (fr.periodic) dl = std::remainder(dl, 2.0 * kPi);
    const double lat = p.lat + t * (static_cast<double>(q.lat) - p.lat);
    return vertex(fr, static_cast<float>(p.lon + t * dl), static_cast<float>(lat));
}

// The angle between p and q on the sphere (radians).
double arc(const Vertex& p, const Vertex& q) {
    const double s1 = std::sin(0.5 * (static_cast<double>(q.lat) - p.lat));
    const double s2 = std::sin(0.5 * (static_cast<double>(q.lon) - p.lon));
    const double h = s1 * s1 + std::cos(static_cast<double>(p.lat)) * std::cos(static_cast<double>(q.lat)) * s2 * s2;
    return 2.0 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

// The length of the segment from p to q as the pen follows it: the larger
// of its differences of longitude (the shorter way round where the
// longitude is periodic) and latitude (radians). Unlike the arc on the
// sphere it does not vanish along a pole, which the conics, the
// cylindrical equal-area map and the polar equal-area globe spread into a
// line or a circle: a segment there is halved as any other until it
// follows its course.
double span(const Frame& fr, const Vertex& p, const Vertex& q) {
    double dl = static_cast<double>(q.lon) - p.lon;
    if (fr.periodic) dl = std::remainder(dl, 2.0 * kPi);
    return std::fmax(std::fabs(dl), std::fabs(static_cast<double>(q.lat) - p.lat));
}

// Pieces of a segment shorter than this (span, radians, 0.2 second of arc,
// some rounding of a float angle) are not halved again: a piece that still
// jumps there is a break of the map.
constexpr double kTiny = 1.0e-6;
// Halvings of one segment at most: 2^-48 of a half turn is far below kTiny.
constexpr int kMaxDepth = 48;
// A piece of the boundary circle is drawn as a chord when its ends' directions
// differ by at most this much (radians, 2 degrees: the chord leaves the
// circle by 1.5e-4 of its radius).
constexpr double kArcStep = 2.0 * kPi / 180.0;
// A segment follows its path when the middle of its arc lies within kFlat
// of its chord, between its ends (map units: the globe's maps are a few
// units across, kFlat some 0.1 mm of a page; floats keep a map coordinate
// to about kRounding of its size). This is asked of a segment whose ends
// are close on the sphere (within kClose: a line given in such steps is
// meant to be drawn as it runs) or far apart on the map (beyond kStretch
// times its arc at the map's scale): where the map stretches it (near the
// antipode of an equal-area globe, towards the limit of a conformal map,
// about the centre of a perspective map seen from close) or turns it back
// (the horizon of a perspective map whose far side is drawn), it is halved.
// A line given in longer steps at about the map's scale is drawn in them.
constexpr double kClose = 10.0 * kPi / 180.0;
constexpr float kStretch = 3.0f, kFlat = 1.0e-3f, kEven = 0.1f, kRounding = 1.0e-6f;
// Segments without any position are probed for a part that has one down to
// pieces of this span (radians, 2 degrees).
constexpr double kProbe = 2.0 * kPi / 180.0;

float distance(const Vertex& p, const Vertex& q) { return std::hypot(q.x - p.x, q.y - p.y); }

// Where a segment changes kind: the last point of p's kind and the first
// after it, found by halving, kTiny apart.
std::pair<Vertex, Vertex> change(const Frame& fr, const Vertex& p, const Vertex& q) {
    Vertex a = p, b = q;
    double ta = 0.0, tb = 1.0;
    for (int i = 0; i < 64 && span(fr, a, b) > kTiny; ++i) {
        const double t = 0.5 * (ta + tb);
        const Vertex m = at(fr, p, q, t);
        if (same_part(m, p)) a = m, ta = t;
        else b = m, tb = t;
    }
    return {a, b};
}

class Follower {
public:
    Follower(MapPen::Out& out, const Frame& fr) : out_(out), fr_(fr) {}

    // A line starts at v.
    void start(const Vertex& v) {
        out_.lift();
        note(v);
        if (v.kind != Kind::none) out_.move(v.x, v.y);
    }

    // The segment from p, where the pen is, to q.
    void follow(const Vertex& p, const Vertex& q, int depth = 0) {
        note(q);
        if (!same_part(p, q)) return across(p, q, depth);
        switch (p.kind) {
            case Kind::inside: return inside(p, q, depth);
            case Kind::rim: return rim(p, q, depth);
            case Kind::none: return nowhere(p, q, depth);
        }
    }

private:
    void note(const Vertex& v) { out_.limited = out_.limited || v.limited; }

    // The line breaks before q and goes on from it.
    void jump(const Vertex& q) {
        out_.lift();
        if (q.kind != Kind::none) out_.move(q.x, q.y);
    }

    void halve(const Vertex& p, const Vertex& m, const Vertex& q, int depth) {
        follow(p, m, depth + 1);
        follow(m, q, depth + 1);
    }

    // Ends of two kinds: each part on its own, across the change between.
    void across(const Vertex& p, const Vertex& q, int depth) {
        if (depth >= kMaxDepth) return jump(q);
        const auto [a, b] = change(fr_, p, q);
        follow(p, a, depth + 1);
        if (a.kind == Kind::none) out_.move(b.x, b.y);  // the line comes back: b has a position
        else if (b.kind == Kind::none) out_.lift();
        else if (a.far != b.far && b.lat < 0.0f) out_.move(b.x, b.y);  // the halves apart
        else out_.draw(b.x, b.y);  // onto or off the circle, or across the halves, kTiny away
        follow(b, q, depth + 1);
    }

    // Both ends inside: one stroke where the segment follows its path,
    // else halved; a piece that still strays at kTiny is a break of the map
    // (the antipode of an equal-area globe).
    void inside(const Vertex& p, const Vertex& q, int depth) {
        const double s = arc(p, q);
        if (s > kClose && distance(p, q) <= kStretch * fr_.scale * static_cast<float>(s)) return out_.draw(q.x, q.y);
        const Vertex m = at(fr_, p, q, 0.5);
        if (m.kind == Kind::inside && on_chord(p, m, q)) return out_.draw(q.x, q.y);
        if (span(fr_, p, q) <= kTiny || depth >= kMaxDepth) return jump(q);
        halve(p, m, q, depth);
    }

    // True when m lies within kFlat of the chord from p to q, between them
    // and at least kEven of the way from either (a map that jumps between
    // p and q puts m near one of them).
    static bool on_chord(const Vertex& p, const Vertex& m, const Vertex& q) {
        const float mx = m.x - p.x, my = m.y - p.y;
        const float size = std::fabs(p.x) + std::fabs(p.y) + std::fabs(q.x) + std::fabs(q.y);
        const float tol = std::fmax(kFlat, kRounding * size);
        const float d = distance(p, q);
        if (d <= tol) return std::hypot(mx, my) <= 2.0f * tol;
        const float ux = (q.x - p.x) / d, uy = (q.y - p.y) / d;
        const float t = mx * ux + my * uy, even = kEven * d - tol;
        return std::fabs(mx * uy - my * ux) <= tol && t >= even && t <= d - even;
    }

    // Both ends on the boundary circle: along it, following the direction.
    void rim(const Vertex& p, const Vertex& q, int depth) {
        const double turn = std::remainder(static_cast<double>(q.alpha) - p.alpha, 2.0 * kPi);
        const Vertex m = at(fr_, p, q, 0.5);
        if (std::fabs(turn) <= kArcStep && m.kind == Kind::rim) return out_.draw(q.x, q.y, true);
        if (span(fr_, p, q) <= kTiny || depth >= kMaxDepth) return jump(q);  // through the antipode
        halve(p, m, q, depth);
    }

    // Neither end has a position: a part between them may.
    void nowhere(const Vertex& p, const Vertex& q, int depth) {
        if (depth >= kMaxDepth || span(fr_, p, q) <= kProbe) return;
        halve(p, at(fr_, p, q, 0.5), q, depth);
    }

    MapPen::Out& out_;
    const Frame& fr_;
};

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

bool beyond_central_angle(float lon, float lat) {
    const Frame fr = frame();
    float alpha;
    return fr.rim && beyond_angle(fr, lon, lat, alpha);
}

void MapPen::Out::move(float x, float y) {
    if (sink) sink(ctx, x, y, false);
    else usplot(x, y, 0);
    down = true;
}

void MapPen::Out::draw(float x, float y, bool along_rim) {
    const bool d = down;
    rim = along_rim;
    if (sink) sink(ctx, x, y, d);
    else usplot(x, y, d ? 1 : 0);
    rim = false;
    down = true;
}

void MapPen::to(float lon, float lat, int pen) {
    const bool line = pen == 1 && started_;
    const Frame fr = frame();
    Follower f(out_, fr);
    float lon0 = lon_, lat0 = lat_;
    bool from_last = true;  // the segment starts at the point last given
    if (cut_opposite_central_meridian()) {
        const LinePoint q = line_point(lon, line ? &d_ : nullptr);
        CutCrossing c;
        if (line && crosses_cut(d_, lat_, q.d, lat, c)) {
            // Up to the cut, and on from it on the other edge.
            f.follow(last_, vertex(fr, c.lon_p, c.lat));
            f.start(vertex(fr, c.lon_q, c.lat));
            lon0 = c.lon_q;
            lat0 = c.lat;
            from_last = false;
        }
        lon = q.lon;
        d_ = q.d;
    }
    const Vertex v = vertex(fr, lon, lat);
    if (line) f.follow(from_last ? last_ : vertex(fr, lon0, lat0), v);
    else f.start(v);
    last_ = v;
    started_ = true;
    lon_ = lon;
    lat_ = lat;
}

namespace {

// The stroke map_polyline is gathering, drawn as one polyline when the next
// one starts and at the end: a stroke of one point draws nothing.
thread_local std::vector<float> stroke_x, stroke_y;

void flush_stroke() {
    if (stroke_x.size() >= 2) usline(stroke_x.data(), stroke_y.data(), static_cast<int>(stroke_x.size()));
    stroke_x.clear();
    stroke_y.clear();
}

void gather(void*, float x, float y, bool draw) {
    if (!draw) flush_stroke();
    stroke_x.push_back(x);
    stroke_y.push_back(y);
}

}  // namespace

void map_polyline(const float* lon, const float* lat, int n) {
    if (n <= 1) return;
    stroke_x.clear();
    stroke_y.clear();
    MapPen pen(gather, nullptr);
    for (int i = 0; i < n; ++i) pen.to(lon[i], lat[i], i == 0 ? 0 : 1);
    flush_stroke();
}

}  // namespace vuk
