// Drawing through the projection in force: a pen that lifts at every point
// without projection, and polylines cut at such points, so that nothing
// non-finite reaches the plot file. Where the map is cut along the meridian
// opposite the central one (cut_opposite_central_meridian), a segment whose
// ends lie on either side of that meridian, the shorter way round, is drawn
// up to it from each end: never across the map. A point of a line within 2
// seconds of arc of that meridian lies on it, on the side of the line drawn
// towards it (a line's first point, on the side it is given on): the end of
// a line drawn to the cut stays on its own edge, where a single point
// projected alone is reduced as the projections reduce it.
#pragma once

namespace vuk {

// The pen of one line through projected points. to(lon, lat, pen) projects
// the point (radians) and moves (pen 0) or draws (pen 1) to it; a point
// without projection lifts the pen, and the next point that has one starts
// a new stroke with a move. A draw across the cut goes to the cut, moves to
// its other side and draws on to the point.
class MapPen {
public:
    // Where the pen's projected points go (user units; draw false for a
    // move): by default the plot file (usplot); a sink with its context
    // receives them instead, as the graticule's trace of its own strokes.
    using Sink = void (*)(void* ctx, float x, float y, bool draw);
    MapPen() = default;
    MapPen(Sink sink, void* ctx) : sink_(sink), ctx_(ctx) {}

    void to(float lon, float lat, int pen);

private:
    void to_xy(float x, float y, int pen);
    Sink sink_ = nullptr;
    void* ctx_ = nullptr;
    bool down_ = false;
    // The point the pen is at, when down: its difference from the central
    // meridian as drawn (its side) and its latitude.
    double d_ = 0;
    float lat_ = 0;
};

// True when the map in force is cut along the meridian opposite the central
// one and that meridian passes strictly between the longitudes lo < hi
// (radians, in any turn): east and west get its longitude as reached from
// the east and from the west of the central meridian (the map's right and
// left edges).
bool cut_between(float lo, float hi, float& east, float& west);

// The polyline of n points (lon, lat in radians) projected and drawn in
// strokes: cut at the points without projection and at the cut of the map,
// which each stroke reaches from its own side; a stroke of one point draws
// nothing. n <= 1 draws nothing.
void map_polyline(const float* lon, const float* lat, int n);

}  // namespace vuk
