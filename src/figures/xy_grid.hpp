// The x-y grid of maps drawn in plane coordinates: lines of constant x and
// y, or ticks along the sides, with numeric labels outside the frame.
#pragma once

namespace vuk {

struct GridXY {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    float xinc = 0, yinc = 0;
    float ticsize = 0;   // user units
    int npgrid = 0;      // segments per grid line
    int nptick = 0;      // segments per tick
    int igridtype = 0;   // 0 none, 1 regular grid, 2 ticks outside, 3 ticks inside
    int ndec = 0;        // decimals of the labels, 0..6
};
extern GridXY gridxy;

// Set-up of the grid parameters (note the points per grid line before the
// tic size).
void sxygrid2(float& xmin, float& xmax, float& ymin, float& ymax, float& xinc, float& yinc, int& npgrid,
              float& ticsize, int& nptick, int& igridtype, int& ndec, int mode);
// Draws the stored grid in user units of the current sub-plot, whose
// scaling must be set. A tick longer than a twentieth of the grid's range
// in its own direction (y for the bottom and top sides, x for the right
// and left) is drawn that long (limited_tick), its labels 1.5 such lengths
// outside the frame. Lines and ticks are all drawn; labels that would run
// into each other on the page are thinned to every j-th line of the edge,
// its first and last line kept, and a label at a corner that would run into
// one of an edge drawn before is left out (see figures/number_labels).
void drawxygrid();

}  // namespace vuk
