// One map page (menu code 1000 of the map menu): the header, the grid scaled
// to fit the page, the line files and map points, the fault-slip symbols,
// the tensor locations and Sh symbols, and the listing of the mapped
// tensors. Locations are projected from (longitude, latitude) in degrees, or
// taken as plane (x, y) in the user units of the x-y grid; projected x and y
// go into the work columns 10 and 11 of RFS and 16 and 17 of RSTT, the slip
// trend and plunge into RFS columns 12 and 13. Every drawing routine gets a
// contiguous slice of a column, starting at the first datum to map.
#include <cmath>
#include <limits>
#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/run_info.hpp"
#include "columns/captions.hpp"
#include "faults/fault_frames.hpp"
#include "faults/fault_set.hpp"
#include "figures/figure_text.hpp"
#include "figures/number_labels.hpp"
#include "figures/xy_grid.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "maps/line_files.hpp"
#include "maps/graticule.hpp"
#include "maps/map_boxes.hpp"
#include "maps/fault_symbols.hpp"
#include "maps/map_points.hpp"
#include "maps/map_settings.hpp"
#include "maps/projection_limits.hpp"
#include "maps/projection_state.hpp"
#include "plot/plot.hpp"
#include "plotheader/run_info_plot.hpp"
#include "tensordisplay/sh_map_symbols.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {
namespace {

constexpr int kFsX = 10, kFsY = 11, kFsTrend = 12, kFsPlunge = 13;  // RFS work columns
constexpr int kSttX = 16, kSttY = 17;                                // RSTT work columns
constexpr float kPageOrigin = 2.0f;                                  // lower-left corner of the map, cm

// The page's layout, cm: on A4 the header line at y = 28 (portrait) or 19
// (landscape) with the captions at x = 2 (left) and 19 or 28 (right) and the
// run information centred between them. The map's frame lies in the
// rectangle from (2, 2) to x = 19 or 28, its labels may use the margins but
// stay kPageMargin inside the page, and frame, ticks and labels all stay
// kHeaderGap below the header's lowest line. Another page keeps the header
// 1.7 cm from its top and right edges.
constexpr float kA4Portrait[2] = {19.0f, 28.0f}, kA4Landscape[2] = {28.0f, 19.0f};  // right, header line
constexpr float kTopRightEdge = 1.7f;
constexpr float kPageMargin = 0.5f;
constexpr float kHeaderGap = 0.2f;
// The header's captions and run information: at most 5 lines of half the
// text height, 1.5 such heights apart; the lowest reaches 0.25 of that
// height below its baseline.
constexpr int kHeaderLines = 5;

struct Layout {
    bool portrait = true;
    float pagew = 0, pageh = 0;    // the page
    float y = 0, xl = 0, xr = 0;   // header line, left and right captions
    float xc() const { return 0.5f * (xl + xr); }
    float below_header = 0;        // highest y of the map, its ticks and labels
};

// The layout of the page in hand: a map is laid out on the page it is drawn
// on, whatever orientation the menu asked for.
Layout page_layout() {
    Layout l;
    gpagecm(l.pagew, l.pageh);
    l.portrait = l.pagew <= l.pageh;
    const float* a4 = l.portrait ? kA4Portrait : kA4Landscape;
    l.xl = kPageOrigin;
    l.xr = std::fmin(a4[0], l.pagew - kTopRightEdge);
    l.y = std::fmin(a4[1], l.pageh - kTopRightEdge);
    float h = 0.0f;
    stextsize(h, 3);
    const float line = 0.5f * h;  // the header's text height
    l.below_header = l.y - (1.5f * static_cast<float>(kHeaderLines - 1) + 0.25f) * line - kHeaderGap;
    return l;
}

int out() { return iocom.IUNITOUT; }

void banner(const char* text) {
    say(out(), dashline());
    say(out(), text);
    say(out(), dashline());
}

void header(const Layout& l) {
    int j = -2;
    stextalign(j, 1);
    scmndinfo(1000);
    cmplotruninfo2(l.xc(), l.y);
    j = -1;
    stextalign(j, 1);
    const FsBlk1& f = fsblk1;
    const FsBlk2& ft = fsblk2;
    cmplotdatainfo0("FAULT", ft.TYPFSNAM(f.ITYPFS), ft.FNAMEFS, ft.TITLEFS, f.NFS, l.xl, l.y, 0);
    j = -3;
    stextalign(j, 1);
    const SttBlk1& s = sttblk1;
    const SttBlk2& st = sttblk2;
    cmplotdatainfo0("STRESS TENSOR", st.TYPSTTNAM(s.ITYPSTT), st.FNAMESTT, st.TITLESTT, s.NSTT, l.xr, l.y, 0);
}

// The room the frame's labels take, in user units (the box of their anchor
// points) and centimetres (the widest label, the height of one).
struct Labels {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width = 0, height = 0;
};

// The labels of the x-y grid: 1.5 tick sizes outside its bounds (the tick
// cut to its share of the range as drawxygrid draws it), the widest of them
// one of the four bounds' values.
Labels xy_labels(float xmin, float xmax, float ymin, float ymax, float tic, int type, int ndec) {
    Labels b;
    if (type == 0) return b;
    const float gapx = 1.5f * std::fabs(limited_tick(tic, xmax - xmin));
    const float gapy = 1.5f * std::fabs(limited_tick(tic, ymax - ymin));
    b.any = true;
    b.x0 = xmin - gapx, b.x1 = xmax + gapx, b.y0 = ymin - gapy, b.y1 = ymax + gapy;
    for (const float v : {xmin, xmax, ymin, ymax})
        b.width = std::fmax(b.width, label_width_cm(fig::charf1(v, ndec, 9)));
    return b;
}

// The largest scale s (cm per user unit) that puts the map's outline
// [ox0, ox1] x [oy0, oy1] inside the rectangle [x0, x1] x [y0, y1] and its
// labels inside [m, wx] x [m, wy] (each label anchor with a label's width
// to either side and its height above and below), the outline as far down
// and left as these allow. Each bound is linear in s: the corner
// (X0, Y0) = (max(x0, m + W + s ex0), max(y0, m + H + s ey0)).
struct Fit {
    float s = 0, X0 = 0, Y0 = 0;
};
Fit fit(float ox0, float oy0, float ox1, float oy1, const Labels& b, float x0, float y0, float x1, float y1,
        float m, float wx, float wy) {
    const float W = b.any ? b.width : 0.0f, H = b.any ? b.height : 0.0f;
    const float ex0 = b.any ? std::fmax(0.0f, ox0 - b.x0) : 0.0f, ex1 = b.any ? std::fmax(0.0f, b.x1 - ox1) : 0.0f;
    const float ey0 = b.any ? std::fmax(0.0f, oy0 - b.y0) : 0.0f, ey1 = b.any ? std::fmax(0.0f, b.y1 - oy1) : 0.0f;
    const float w = ox1 - ox0, h = oy1 - oy0;
    const float bounds[8][2] = {
        {x1 - x0, w}, {x1 - m - W, ex0 + w}, {wx - m - W - x0, w + ex1}, {wx - 2.0f * m - 2.0f * W, ex0 + w + ex1},
        {y1 - y0, h}, {y1 - m - H, ey0 + h}, {wy - m - H - y0, h + ey1}, {wy - 2.0f * m - 2.0f * H, ey0 + h + ey1}};
    Fit f;
    f.s = std::numeric_limits<float>::infinity();
    for (const auto& q : bounds) f.s = std::fmin(f.s, q[0] / q[1]);
    f.X0 = std::fmax(x0, m + W + f.s * ex0);
    f.Y0 = std::fmax(y0, m + H + f.s * ey0);
    return f;
}

// The map window onto the page rectangle with equal scales, leaving the
// frame's labels the room they need on the page and below the header. An
// extent of no width or height (or none at all, when no outline point has a
// projection) has no scale: it is skipped with a warning and the scaling in
// force kept.
void scale_to_fit(const Layout& l) {
    banner(l.portrait ? "SCALING GRID IN A4 Portrait" : "SCALING GRID IN A4 Landscape");
    float xmin, xmax, ymin, ymax;
    map_extent(xmin, ymin, xmax, ymax);
    Labels b;
    if (mapset.LPROJ) {
        b.any = extrllgridlabels(b.x0, b.y0, b.x1, b.y1, b.width);
    } else {
        float x0, x1, y0, y1, xinc, yinc, tic;
        int npg, npt, type, ndec;
        sxygrid2(x0, x1, y0, y1, xinc, yinc, npg, tic, npt, type, ndec, 3);
        b = xy_labels(xmin, xmax, ymin, ymax, tic, type, ndec);
    }
    const float w = xmax - xmin, h = ymax - ymin;
    if (!(std::isfinite(w) && std::isfinite(h) && w > 0.0f && h > 0.0f)) {
        map_warning(kMapMenuId, {"map extent: xmin = " + fg(xmin, 13, 6) + " xmax = " + fg(xmax, 13, 6),
                                 "            ymin = " + fg(ymin, 13, 6) + " ymax = " + fg(ymax, 13, 6),
                                 "EMPTY MAP EXTENT: NO SCALE TO FIT", "==> previous scaling kept"});
        return;
    }
    // A label reaches its height (digits, 0.75 of it, above its baseline;
    // top-aligned ones a full height below their anchor) from its anchor.
    stextsize(b.height, 3);
    b.height *= 1.05f;
    Fit f = fit(xmin, ymin, xmax, ymax, b, kPageOrigin, kPageOrigin, l.xr, l.below_header, kPageMargin, l.pagew,
                l.below_header);
    if (!(f.s > 0.0f && std::isfinite(f.s))) {
        // No room for labels this wide: the outline alone fills the rectangle.
        f = fit(xmin, ymin, xmax, ymax, Labels{}, kPageOrigin, kPageOrigin, l.xr, l.below_header, kPageMargin,
                l.pagew, l.below_header);
    }
    float lx = f.s * w, ly = f.s * h;
    int equal = 1;
    sus2cm3(f.X0, f.Y0, lx, ly, xmin, xmax, ymin, ymax, equal, 1);
}

void grid() {
    if (mapset.LPROJ) {
        banner("PLOTTING LAT LONG GRID");
        drawllgrid();
    } else {
        banner("PLOTTING X - Y GRID");
        drawxygrid();
    }
}

void line_files() {
    if (!mapset.LCONTOURS) return;
    if (!mapset.LPROJ) {
        banner("NO CONTOURS IN X-Y YET");
        return;
    }
    banner("PLOTTING LAT LONG CONTOURS");
    float v[8];
    int k[4];
    sllgrid3(v[0], v[1], v[2], v[3], v[4], v[5], k[0], v[6], k[1], k[2], k[3], 3);
    contours1(v[2], v[3], v[0], v[1], 1);
}

void data_checks() {
    const MapSettings& m = mapset;
    const MapVisit& v = mapvis;
    const auto refuse = [](std::string_view name, int id, const char* count, int n, int ncc, const char* what) {
        map_warning(kMapMenuId, {"Data name             = " + std::string(name), "Data ID               = " + fi(id, 6),
                                 std::string(count) + " " + fi(n, 6), "Number of coordinates = " + fi(ncc, 6),
                                 "Mapping requires 1 datum + 2 coordinates", what});
    };
    const FsBlk1& f = fsblk1;
    if (!v.LMAPFS && (m.LMAPFSLOC || m.LMAPFSDIR || m.LMAPSLIP))
        refuse(fsblk2.TYPFSNAM(f.ITYPFS).trimmed(), f.IDTYPFS(f.ITYPFS), "number of fault data  =", f.NFS, f.NCCFS,
               "=> NO FAULT MAPPING");
    const SttBlk1& s = sttblk1;
    if (!v.LMAPSTT && (m.LMAPSTLOC || m.LMAPSH || m.LLISTSTT))
        refuse(sttblk2.TYPSTTNAM(s.ITYPSTT).trimmed(), s.IDTYPSTT(s.ITYPSTT), "number of stress data =", s.NSTT,
               s.NCCSTT, "=> NO STRESS MAPPING");
}

// The columns of x and y of each set after the locations step.
struct Columns {
    int fx = 0, fy = 0, sx = 0, sy = 0;
};

// Longitudes and latitudes (degrees, columns lonc and latc) of n rows from
// row `first` into radians in the work columns, then projected in place.
template <typename Arr>
void project(Arr& a, int first, int lonc, int latc, int xc, int yc, int n) {
    deg2rad(&a(first, xc), &a(first, lonc), n);
    deg2rad(&a(first, yc), &a(first, latc), n);
    projlln(&a(first, xc), &a(first, yc), &a(first, xc), &a(first, yc), n);
}

Columns locations(bool faults, bool tensors) {
    const int u = out();
    const MapVisit& v = mapvis;
    FsBlk1& f = fsblk1;
    SttBlk1& s = sttblk1;
    // The coordinate columns of a set that is mapped (a set that is not
    // may have no coordinate variable at all).
    Columns c;
    if (faults) {
        c.fx = f.JFSACOL(f.IVCCFS(1));
        c.fy = f.JFSACOL(f.IVCCFS(2));
    }
    if (tensors) {
        c.sx = s.JSTTACOL(s.IVCCSTT(1));
        c.sy = s.JSTTACOL(s.IVCCSTT(2));
    }
    say(u, dashline());
    if (mapset.LPROJ) {
        say(u, "PROJECTING LOCATIONS");
        say(u, "Input = (Long, Lat) --> (X, Y)");
        say(u, dashline());
        if (faults) {
            say(u, "PROJECTING FAULT LOCATIONS");
            project(f.RFS, v.IFSINI, c.fx, c.fy, kFsX, kFsY, v.NFSMAP);
            c.fx = kFsX;
            c.fy = kFsY;
        }
        if (tensors) {
            say(u, "PROJECTING STRESS LOCATIONS");
            project(s.RSTT, v.ISTTINI, c.sx, c.sy, kSttX, kSttY, v.NSTTMAP);
            c.sx = kSttX;
            c.sy = kSttY;
        }
    } else {
        say(u, "NO PROJECTION OF LOCATIONS");
        say(u, "Input = (X, Y)");
        say(u, dashline());
        if (faults) say(u, "GETTING FAULT LOCATIONS");
        if (tensors) say(u, "GETTING STRESS LOCATIONS");
    }
    return c;
}

void fault_symbols(const Columns& c) {
    const MapSettings& m = mapset;
    const MapVisit& v = mapvis;
    FsBlk1& f = fsblk1;
    const int i0 = v.IFSINI, n = v.NFSMAP;
    const float* x = &f.RFS(i0, c.fx);
    const float* y = &f.RFS(i0, c.fy);
    if (m.LMAPFSLOC) {
        banner("PLOTTING FAULT LOCATIONS");
        dmapfsloc(x, y, n);
    }
    if (!f.LSLIPFS || !(m.LMAPFSDIR || m.LMAPSLIP)) return;
    const int p1 = m.NPTOPLOT == 0 ? 1 : m.NPTOPLOT, p2 = m.NPTOPLOT == 0 ? f.NPLANFS : m.NPTOPLOT;
    const auto col = [&](int var) { return &f.RFS(i0, f.JFSACOL(var)); };
    if (m.LMAPFSDIR) {
        banner("PLOTTING FAULT DIRECTIONS");
        for (int p = p1; p <= p2; ++p) dmapfs(x, y, col(f.IVAZI(p)), col(f.IVDIP(p)), col(f.IVRAK(p)), n);
    }
    if (m.LMAPSLIP) {
        const int u = out();
        say(u, dashline());
        say(u, "PLOTTING SLIP DIRECTIONS");
        for (int p = p1; p <= p2; ++p) {
            say(u, "Getting Azimuth nodal plane #", fi(p, 3));
            sdr2ap(&f.RFS(i0, kFsTrend), &f.RFS(i0, kFsPlunge), col(f.IVAZI(p)), col(f.IVDIP(p)), col(f.IVRAK(p)), n);
            say(u, "Mapping nodal plane #", fi(p, 3));
            dmapslip(x, y, &f.RFS(i0, kFsTrend), &f.RFS(i0, kFsPlunge), n);
        }
        say(u, dashline());
    }
}

void tensor_symbols(const Columns& c) {
    const MapSettings& m = mapset;
    const MapVisit& v = mapvis;
    SttBlk1& s = sttblk1;
    const int i0 = v.ISTTINI, n = v.NSTTMAP;
    const float* x = &s.RSTT(i0, c.sx);
    const float* y = &s.RSTT(i0, c.sy);
    if (m.LMAPSTLOC) {
        banner("PLOTTING STRESS LOCATIONS");
        dmapstloc(x, y, n);
    }
    if (m.LMAPSH && s.LSHSTT) {
        banner("PLOTTING STRESS DIRECTIONS");
        dmapsh2(x, y, &s.RSTT(i0, s.JSTTACOL(s.IVSHSTT(1))), &s.ISTT(i0, s.JSTTACOL(s.IVSHSTT(2))), n);
    }
}

// A variable name in a field of w: after three blanks in a field of 13, its
// first w characters in a narrower one.
std::string name_field(int var, int w) {
    const std::string_view nm = sttblk2.VARSTTNAM(var).view();
    return w >= 13 ? "   " + std::string(nm) : std::string(nm.substr(0, static_cast<std::size_t>(w)));
}

void tensor_listing() {
    const int u = out();
    const MapVisit& v = mapvis;
    const SttBlk1& s = sttblk1;
    const int cx = s.JSTTACOL(s.IVCCSTT(1)), cy = s.JSTTACOL(s.IVCCSTT(2));
    const bool sh = s.LSHSTT;
    say(u, rule('-', 50));
    say(u, "Selected stress tensor spatial data");
    say(u, rule('-', 50));
    std::string head = std::string("|") + (sh ? "  nb  " : "    nb") + "|" + name_field(s.IVCCSTT(1), 13) + "|" +
                       name_field(s.IVCCSTT(2), 13) + "|";
    if (sh) head += name_field(s.IVSHSTT(1), 8) + "|" + name_field(s.IVSHSTT(2), 3) + "|";
    say(u, head);
    for (int i = v.ISTTINI; i <= v.ISTTFIN; ++i) {
        std::string row = "|" + fi(i, 6) + "|" + fg(s.RSTT(i, cx), 13, 6) + "|" + fg(s.RSTT(i, cy), 13, 6) + "|";
        if (sh)
            row += ff(deg(s.RSTT(i, s.JSTTACOL(s.IVSHSTT(1)))), 8, 3) + "|" +
                   fi(s.ISTT(i, s.JSTTACOL(s.IVSHSTT(2))), 2) + " |";
        say(u, row);
    }
    say(u, rule('-', 50));
}

}  // namespace

void map_extent(float& xmin, float& ymin, float& xmax, float& ymax) {
    if (!mapset.LPROJ) {
        float xinc, yinc, tic;
        int npg, npt, type, ndec;
        sxygrid2(xmin, xmax, ymin, ymax, xinc, yinc, npg, tic, npt, type, ndec, 3);
        return;
    }
    // The outline, and the lines and ticks as drawn where they reach beyond
    // it (a map of a hemisphere or of the whole globe, whose outline is a
    // point or a line inside the map; ticks pointing out).
    extrllgrid2(xmin, ymin, xmax, ymax, 5);
    GridBox lines, ticks;
    extrllgriddrawn(lines, ticks);
    for (const GridBox& k : {lines, ticks}) {
        xmin = std::fmin(xmin, k.xmin), ymin = std::fmin(ymin, k.ymin);
        xmax = std::fmax(xmax, k.xmax), ymax = std::fmax(ymax, k.ymax);
    }
    // A map that shows all its projection can reaches its rim (the circle
    // onto which a whole equal-area globe spreads its antipode, the limit
    // of a stereographic map), which its graticule may touch at a few
    // points only: the rim's points whose places lie in the grid's window,
    // where lines and points within it reach, belong to the map (a line
    // file or point about the antipode of a whole globe lies in its
    // rectangle; a regional window is fitted to its grid).
    const GridLl& g = gridll;
    rim_extent(g.GRIDLATMIN, g.GRIDLATMAX, g.GRIDLONGMIN, g.GRIDLONGMAX, xmin, ymin, xmax, ymax);
}

float map_reach_cm() {
    float xcm0, ycm0, xx, xy, yx, yy;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 3);
    float x[2], y[2];
    map_extent(x[0], y[0], x[1], y[1]);
    float far = 0.0f;
    for (const float u : x)
        for (const float v : y) {
            const float cx = xx * u + xy * v + xcm0, cy = yx * u + yy * v + ycm0;
            if (std::isnan(cx) || std::isnan(cy)) {
                // Bounds with a place give no number only where two terms
                // overflow to opposite infinities: far beyond any page.
                if (std::isfinite(u) && std::isfinite(v)) return std::numeric_limits<float>::infinity();
                // A bound that is not a number has no place: so is the reach.
                return std::nanf("");
            }
            far = std::fmax(far, std::fmax(std::fabs(cx), std::fabs(cy)));
        }
    return far;
}

void map_run() {
    const GridStrokesKept keep;  // the grid's extent and drawing take the same strokes
    MapSettings& m = mapset;
    const MapVisit& v = mapvis;
    ssubplot(m.ISUBPLOTMAP, 1);
    int keep_align = 0;
    stextalign(keep_align, 3);
    banner("PLOTTING INFORMATION");
    const Layout l = page_layout();
    if (l.portrait != m.LPORTRAIT) {
        say(out(), m.LPORTRAIT ? "MAP ASKED FOR A4 Portrait ON A Landscape PAGE"
                               : "MAP ASKED FOR A4 Landscape ON A Portrait PAGE");
        say(out(), "=> LAID OUT ON THE PAGE AS IT IS");
        say(out(), "(the page format is asked when the plot file opens)");
    }
    header(l);
    stextalign(keep_align, 1);
    if (m.LSCALEFIT) scale_to_fit(l);
    // A scaling taken for a smaller grid (or kept where the grid has no
    // scale to fit) may put the map beyond what a plot file holds, where
    // each point drawn would be put at the limit with a box of its own: the
    // map is not drawn, and one box says why and what to change.
    const float reach = map_reach_cm();
    if (reach > kMapReachCm) {
        map_error(kMapMenuId, {"THE MAP WOULD REACH " + fg(reach, 13, 6) + " cm FROM THE PAGE",
                               "A PLOT FILE HOLDS POINTS WITHIN " + fg(kMapReachCm, 13, 6) + " cm",
                               "CHANGE THE SCALING (11) OR SCALE THE PLOT TO THE GRID (33)",
                               "===> MAP NOT DRAWN"});
        return;
    }
    grid();
    line_files();
    if (m.LLOCSYMB) {
        banner("PLOTTING LOCATIONS");
        mappoint(m.LPROJ, 0);
    }
    data_checks();
    const bool faults = v.LMAPFS && (m.LMAPFSLOC || m.LMAPFSDIR || m.LMAPSLIP);
    const bool tensors = v.LMAPSTT && (m.LMAPSTLOC || m.LMAPSH);
    const Columns c = locations(faults, tensors);
    if (faults) fault_symbols(c);
    if (tensors) tensor_symbols(c);
    if (v.LMAPSTT && m.LLISTSTT) tensor_listing();
}

}  // namespace vuk
