// Drawing through the projection in force: every segment between two
// consecutive points of a line is drawn as the projection maps it, so that
// nothing non-finite reaches the plot file and no straight stroke runs
// across the map.
// - Where the map is cut along the meridian opposite the central one
//   (cut_opposite_central_meridian), a segment whose ends lie on either
//   side of that meridian, the shorter way round, is drawn up to it from
//   each end: never across the map. A point of a line within 2 seconds of
//   arc of that meridian lies on it, on the side of the line drawn towards
//   it (a line's first point, on the side it is given on): the end of a
//   line drawn to the cut stays on its own edge, where a single point
//   projected alone is reduced as the projections reduce it.
// - A point without projection, or beyond the limit of the projection
//   (projection_limits), breaks the line: the segment to or from it is
//   drawn up to the last point that has one (found by halving the segment),
//   and the line goes on from the first such point after it.
// - On the azimuthal maps with a central angle (5 to 9), the part of a line
//   beyond that angle, whose points the projection places on the boundary
//   circle at their own direction, runs along the circle: the arc between
//   its points, following their direction, never the chord across the map.
//   Where the direction turns round (the line passes through the antipode
//   of the centre, which has none) the line is broken.
// - The transverse Mercator (1) draws the half of the globe away from its
//   central meridian beyond the north pole: a line that passes from one
//   half to the other south of the equator is broken there.
// - On every projection, a segment whose ends are close on the sphere
//   (within 10 degrees) or far apart on the map for their arc (stretched
//   more than 3 times the map's scale: near the antipode of an equal-area
//   globe, which spreads it over the whole boundary circle, towards the
//   limit of a conformal map, about the centre of a perspective map seen
//   from close) is halved, to a bounded depth, until its pieces follow the
//   projected path (the middle of each within 1e-3 map units of its chord);
//   where they cannot (the antipode itself) the line is broken. A segment
//   is halved down to pieces short in (longitude, latitude), not on the
//   sphere: a line along a pole that the projection spreads into a line or
//   circle (the Albers and cylindrical equal-area maps, the polar
//   equal-area globe) is drawn as the projection draws it, whatever the
//   number of its points.
// Segments are followed along (longitude, latitude) taken linearly, the
// longitude the shorter way round on the projections where it is periodic.
// A segment that needs none of this is one straight stroke, as before: a
// line given in steps over 10 degrees, where the map is not stretched, is
// drawn in its own steps.
#pragma once

namespace vuk {

// The pen of one line through projected points. to(lon, lat, pen) moves
// (pen 0) or draws (pen 1) to the point (radians) as described above.
class MapPen {
public:
    // Where the pen's projected points go (user units; draw false for a
    // move): by default the plot file (usplot); a sink with its context
    // receives them instead, as the graticule's trace of its own strokes.
    using Sink = void (*)(void* ctx, float x, float y, bool draw);
    MapPen() = default;
    MapPen(Sink sink, void* ctx) { out_.sink = sink, out_.ctx = ctx; }

    void to(float lon, float lat, int pen);

    // True once a point of a line drawn by this pen lay beyond the limit of
    // the projection (and was left out).
    bool reached_limit() const { return out_.limited; }
    // True while the sink receives a point drawn to along the boundary
    // circle of an azimuthal map, where the projection has no point of the
    // line (its part beyond the central angle): the stroke there is the
    // circle's course, not the line's own.
    bool along_rim() const { return out_.rim; }

    // The pen's output: where its points go and whether it is down (at a
    // drawn point, a stroke in progress).
    struct Out {
        Sink sink = nullptr;
        void* ctx = nullptr;
        bool down = false;
        bool limited = false;
        bool rim = false;  // the point being drawn to runs along the boundary circle
        void move(float x, float y);
        void draw(float x, float y, bool along_rim = false);  // a move when the pen is up
        void lift() { down = false; }
    };

    // Where a point of a line lies on the map: nowhere (no projection, or
    // beyond the projection's limit), inside, or beyond the central angle
    // of an azimuthal map (on its boundary circle).
    enum class Kind { none, inside, rim };
    // A point of a line as the projection places it.
    struct Vertex {
        float lon = 0, lat = 0;  // as projected
        float x = 0, y = 0;      // map point, NaN when none
        float alpha = 0;         // direction on an azimuthal map (local longitude)
        Kind kind = Kind::none;
        bool far = false;        // transverse Mercator: on the half away from the central meridian
        bool limited = false;    // beyond the projection's limit
    };

private:
    Out out_;
    bool started_ = false;  // a point of the line was given
    // That point: its longitude as projected, latitude, and difference from
    // the central meridian as drawn (its side, on a cut map); and where the
    // projection placed it, so that the segment on from it need not place
    // it again (a pen draws one line in the projection in force).
    float lon_ = 0, lat_ = 0;
    double d_ = 0;
    Vertex last_;
};

// True when the map in force is cut along the meridian opposite the central
// one and that meridian passes strictly between the longitudes lo < hi
// (radians, in any turn): east and west get its longitude as reached from
// the east and from the west of the central meridian (the map's right and
// left edges).
bool cut_between(float lo, float hi, float& east, float& west);

// True where the pen draws the point (lon, lat radians) on the boundary
// circle of an azimuthal map with a central angle (5 to 9): beyond that
// angle, where the projection has no point of a line (along_rim).
bool beyond_central_angle(float lon, float lat);

// The polyline of n points (lon, lat in radians) drawn as MapPen draws it,
// each stroke as one polyline (usline); a stroke of one point draws
// nothing. n <= 1 draws nothing.
void map_polyline(const float* lon, const float* lat, int n);

}  // namespace vuk
