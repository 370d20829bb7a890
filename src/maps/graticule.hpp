// The latitude-longitude graticule of projected maps: meridians and
// parallels, tick marks and degree labels along the four edges, and the
// projected extent of its outline. Angles in the block are radians; the
// set-up's arguments and menu carry degrees.
#pragma once
#include <limits>

namespace vuk {

struct GridLl {
    float GRIDLATMIN = 0, GRIDLATMAX = 0;    // southern and northern limits
    float GRIDLONGMIN = 0, GRIDLONGMAX = 0;  // western and eastern limits
    float GRIDLATINC = 0, GRIDLONGINC = 0;   // spacing asked for (fixes the number of lines)
    float GRIDTICK = 0;                      // tick length, in latitude on meridians, longitude on parallels
    int GRIDNPTLINE = 0;                     // segments of every grid line
    int GRIDNPTTICK = 0;                     // segments of every tick
    int GRIDTYPE = 0;                        // 0 none, 1 grid, 2 frame with ticks out, 3 ticks in
    int GRIDNDEC = 0;                        // decimals of the labels, 0..4
};
extern GridLl gridll;

// Set-up, the eleven values in degrees. Modes 2 and 3 start from the block,
// 4 and 5 from the defaults (-80..80, -170..170 by 10, 3 segments per line,
// tick 1 degree of 2 segments, type 1, 1 decimal), 0 and 1 from the
// arguments. Even modes run the menu, whose prompts take latitudes within
// -90..90 and longitudes within -360..360 degrees, increments > 0 and
// segment counts of 1 to 1000. Every mode but 3 stores the values; on
// return the arguments hold them.
void sllgrid3(float& latmin, float& latmax, float& lonmin, float& lonmax, float& latinc, float& loninc,
              int& nptline, float& tick, int& npttick, int& type, int& ndec, int mode);

// Draws the stored graticule in user units of the current sub-plot, every
// line and tick through MapPen with the projection in force: a point
// without projection breaks the line, and where the graticule reaches
// beyond the limit of the projection (projection_limits) it is drawn up to
// the limit; when a line (not only a tick) is cut there, a warning box (one
// Return) says so and names the limit. A
// set-up with no interval in a direction, a limit pair out of order, an
// increment <= 0, a segment count < 1 or a type outside 0..3 draws nothing
// ("IMPROPER GRID SET UP" in an error box). A tick longer than a twentieth
// of the graticule's range in its own direction (latitude for ticks on
// meridians, longitude on parallels) is drawn that long, and
// its labels stand 1.5 such lengths outside the frame: beyond the line's
// end, centred below or above a meridian's, starting right of or ending
// left of a parallel's, else out along the line's own direction there, so
// that no line or tick of the graticule crosses a label and the label reads
// as its own line's: that line comes nearer to it than any other of its
// kind, no other converges on it within the label, and a label beside its
// line stands nearer to it than to the line of the other kind with the
// same value. Every parallel is
// labelled at both ends where it finds such a place; one that goes once
// round (a polar map) has its labels either side of the meridian where its
// ends meet, and a pole where all meridians meet gets one label beyond it,
// none where they come from all round. A meridian drawn on the line of an
// earlier one (the limits of a map once round the globe) is labelled as
// that one only, and an edge where all meridians meet carries no meridian
// labels. Labels that would run into each other on the page are thinned to
// every j-th line of the edge, its first and last line kept (the first and
// last meridian of an edge that goes once round kept apart too), where the
// second edge of a pair (northern, western) labels instead the lines the
// first one left out when that labels more of them; across the edges the
// labels of the edge parallels come first, then the meridians', which give
// way to them at a crowded corner, then the inner parallels'. A line the
// thinning left without a label takes a clear place at either of its ends
// where there is one (the lines of an edge crowd at one end of it on a
// cylindrical equal-area world), those nearest the middle of the edge
// first. A line still without a label is labelled inside the map, a
// meridian beside a parallel and a parallel beside a meridian, those
// nearest the middle of the map first, all labels beside their lines of
// one kind on one side (meridian labels east or west of their meridians,
// parallel labels north or south of their parallels, as the lines are
// drawn and as the projection lays them out), within the map or the room
// the page leaves labels; a line that finds no such place stays
// unlabelled. The sub-plot's scaling must be set.
void drawllgrid();

// Where drawllgrid puts its labels: the box of their anchor points in user
// units, and the width in centimetres of the widest label in the current
// text font and height. False, with the arguments untouched, when it draws
// none: type 0, an improper set-up, or no label point with a projection.
bool extrllgridlabels(float& xmin, float& ymin, float& xmax, float& ymax, float& widest);

// The extreme x and y (user units) of the graticule as drawn: its lines at
// every point the pen draws them (MapPen: refined, along the boundary
// circle, up to the projection's limit), and apart from them its ticks. A
// box that gets no point keeps its minima at +infinity and maxima at
// -infinity; type 0 and an improper set-up draw none.
struct GridBox {
    float xmin = std::numeric_limits<float>::infinity(), ymin = std::numeric_limits<float>::infinity();
    float xmax = -std::numeric_limits<float>::infinity(), ymax = -std::numeric_limits<float>::infinity();
};
void extrllgriddrawn(GridBox& lines, GridBox& ticks);

// While one lives (the drawing of one map page), the graticule's lines and
// ticks are followed through the projection once: its extent
// (extrllgriddrawn) and its drawing (drawllgrid) take the same points, as
// long as neither the grid nor the projection changes.
class GridStrokesKept {
public:
    GridStrokesKept();
    ~GridStrokesKept();
    GridStrokesKept(const GridStrokesKept&) = delete;
    GridStrokesKept& operator=(const GridStrokesKept&) = delete;
};

// The extreme projected x and y of the graticule's outline sampled with
// npts points per side (at least 2), corners included, and, where the map is
// cut inside the graticule's longitudes, of the cut on both edges of the map
// sampled as a side; points without projection, or beyond the limit of the
// projection, are left out. With no projected point at all, xmin = ymin =
// +infinity and xmax = ymax = -infinity.
void extrllgrid2(float& xmin, float& ymin, float& xmax, float& ymax, int npts);

}  // namespace vuk
