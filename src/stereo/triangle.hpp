// Triangular diagram of three orthogonal axes: the octant seen from its
// centre direction through one of five oblique azimuthal projections, its
// set-up dialogues, and the frame of the diagram (edges, circles, ticks,
// vertex labels).
#pragma once
#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

// All settings of the triangular diagram. Angles in radians.
struct FrohProjBlk {
    int iproj = 0;     // 1 gnomonic, 2 orthographic, 3 perspective, 4 Lambert, 5 stereographic
    int np360 = 0;     // points of a 360-degree frame curve
    int iframe = 0;    // frame option 0..3
    int incsmall = 0;  // increment (degrees) of small circles and ticks
    int incgreat = 0;  // increment (degrees) of great circles
    Arr1<bool, 7> LFLABEL{};
    bool lsmallc = false;
    bool lgreatc = false;
    bool lticks = false;
    float xoff = 0, yoff = 0;        // subtracted from every projected point
    float lonorig = 0, latorig = 0;  // the point placed at (0, 0)
    float loncent = 0, latcent = 0;  // centre of the oblique projection
    float angmax = 0;                // maximum angle from the centre
    float angview = 0;               // angle of view of the perspective projection
    float sinview2 = 0, cosview2 = 0;
    Arr2<float, 3, 3> ROTFROH{};  // rows: s, e, c of the centre
    Arr1<FText<15>, 7> FLABEL;
};
extern FrohProjBlk frohprojblk;

// Plane points of n (longitude, latitude) pairs (radians); x, y may be lon, lat.
void frohprojll(float* x, float* y, const float* lon, const float* lat, int n);
// Plane points of n unit vectors; the vectors are rotated in place.
void frohprojxyz(float* x, float* y, float* vx, float* vy, float* vz, int n);

// Projection number and the set-up of its parameters (mode 5 resets).
void sfrohproj(int& iproj, int mode);
// Centre (degrees) and the rotation built from it.
void sfrohoblique(float& lon, float& lat, int mode);
// Maximum angle from the centre (degrees).
void sfrohangle1(float& angle, int mode);
// Angle of view of the perspective projection (degrees, below 180).
void sfrohangle2(float& angle, int mode);
// Origin (degrees) and the offsets that place it at (0, 0).
void sfrohllorig(float& lon, float& lat, int mode);

// Frame settings: defaults (4, 5 with T, P, B labels; 8, 9 with the stress
// labels) and menu (even modes).
void sfrohrep(int mode);
// One label slot (1..7): text and draw flag (0/1).
void sfrohreplabel(TextRef text, int& flag, int& index, int mode);
// Draws the frame in the current sub-plot.
void frohrep();

}  // namespace vuk
