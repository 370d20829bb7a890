// Drawing through the projection in force: a pen that lifts at every point
// without projection, and polylines cut at such points, so that nothing
// non-finite reaches the plot file.
#pragma once

namespace vuk {

// The pen of one line through projected points. to(lon, lat, pen) projects
// the point (radians) and moves (pen 0) or draws (pen 1) to it; a point
// without projection lifts the pen, and the next point that has one starts
// a new stroke with a move.
class MapPen {
public:
    void to(float lon, float lat, int pen);
    // The same for a point already projected.
    void to_xy(float x, float y, int pen);

private:
    bool down_ = false;
};

// The polyline of n projected points (user units), cut into strokes at the
// points without projection; a stroke of one point draws nothing.
void map_polyline(const float* x, const float* y, int n);

}  // namespace vuk
