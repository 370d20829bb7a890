// Line files of polygons: ASCII polygon files in the GSHHS layout (a header
// with the vertex count and bounding box, then the vertices), and selection
// polygon files (one outline whose sides are great-circle arcs, lines of
// linearly varying longitude and latitude, or straight map lines).
//
// GSHHS header, fixed columns: 3-8 code, 9-16 vertex count, 17-18 type,
// 21-33 a real (3 implied decimals, not used), then west, east, south and
// north in 10 columns each with 5 implied decimals. Vertices: longitude and
// latitude in free format, one record each. With clipping, a polygon whose
// bounding box misses the window is read past; the others are drawn vertex
// by vertex against the window reduced into one turn of longitude.
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/checks.hpp"
#include "console/console_block.hpp"
#include "figures/curves.hpp"
#include "geometry/angles.hpp"
#include "geometry/vectors.hpp"
#include "host/fields.hpp"
#include "host/free_format.hpp"
#include "maps/line_file_frame.hpp"
#include "maps/map_boxes.hpp"

namespace vuk::contour {
namespace {

int out() { return iocom.IUNITOUT; }

struct Header {
    int code = 0, nv = 0, type = 0;
    float west = 0, east = 0, south = 0, north = 0;
    float westr = 0, eastr = 0;  // reduced into the window's turn
};

host::ReadStatus read_header(Header& h) {
    std::string line;
    const host::ReadStatus st = host::read_line(kContourUnit, line);
    if (st != host::ReadStatus::ok) return st;
    const std::string rec = padded_record(line, 73);
    const std::string_view r(rec);
    float code = 0, nv = 0, type = 0, unused = 0;
    const bool ok = fixed_real(r.substr(2, 6), 0, code) && fixed_real(r.substr(8, 8), 0, nv) &&
                    fixed_real(r.substr(16, 2), 0, type) && fixed_real(r.substr(20, 13), 3, unused) &&
                    fixed_real(r.substr(33, 10), 5, h.west) && fixed_real(r.substr(43, 10), 5, h.east) &&
                    fixed_real(r.substr(53, 10), 5, h.south) && fixed_real(r.substr(63, 10), 5, h.north);
    if (!ok || !whole(code, h.code) || !whole(nv, h.nv) || !whole(type, h.type)) return host::ReadStatus::error;
    return host::ReadStatus::ok;
}

std::string f71(float v) { return ff(v, 7, 1); }

std::string polygon_row(int ncurve, const Header& h) {
    return "|" + fi(ncurve, 6) + " |" + fi(h.code, 6) + " |" + fi(h.nv, 7) + "|" + fi(h.type, 6) + " |" + f71(h.west) +
           "|" + f71(h.east) + "|" + f71(h.south) + "|" + f71(h.north) + "|";
}

const std::initializer_list<const char*> kPolygonHeads = {"line #", "code", "# points", "type",
                                                           "west", "east", "south", "north"};

// Reads past n vertex records; false at a record that does not read.
host::ReadStatus skip_vertices(int n) {
    float v[2];
    for (int k = 0; k < n; ++k) {
        const host::ReadStatus st = read_values(v, 2);
        if (st != host::ReadStatus::ok) return st;
    }
    return host::ReadStatus::ok;
}

// A vertex read; an end of the file among a polygon's vertices ends the
// file as its end does.
bool vertex_failed(host::ReadStatus st, const Call& c) {
    if (st == host::ReadStatus::ok) return false;
    if (st == host::ReadStatus::eof) end_tail(c);
    else error_tail();
    return true;
}

// The longitude test of a polygon against the reduced window.
bool outside_longitudes(const Call& c, const Header& h, int ncurve) {
    if (h.west > h.east) {
        warninghead(kId);
        say(out(), "PROBLEM IN INPUT FILE ?");
        say(out(), rule('-', 65));
        say(out(), head_row(kPolygonHeads));
        say(out(), polygon_row(ncurve, h));
        say(out(), rule('-', 65));
        say(out(), "longitude mini > maxi");
        say(out(), "=> No global longitude clipping for this polygon");
        warningtail00();
        return false;
    }
    if (h.eastr >= h.westr) return h.westr > c.WLONGMAX || h.eastr < c.WLONGMIN;
    // The polygon runs past the end of the turn and on from its start.
    return h.westr > c.WLONGMAX && h.eastr < c.WLONGMIN;
}

bool polygon_clipped(Call& c, const Header& h) {
    float* xp = cc2dbuff.XP.at(1);
    float* yp = cc2dbuff.YP.at(1);
    ClipLine cl;
    for (int m = 1; m <= h.nv; ++m) {
        float v[2];
        if (vertex_failed(read_values(v, 2), c)) return false;
        modulro(&xp[0], &v[0], 360.0f, c.WLONGORIG, 1);
        yp[0] = v[1];
        int code = 0;
        locate2dbox(&code, c.WLONGMIN, c.WLONGMAX, c.latmin, c.latmax, &xp[0], &yp[0], 1);
        if (m == 1) cl.first(rad(xp[0]), rad(yp[0]), code == 0);
        else cl.next(rad(xp[0]), rad(yp[0]), code == 0);
    }
    return true;
}

// Without clipping: pieces of at most 1000 points, each after the first
// starting at the last vertex of the one before.
bool polygon_whole(Call& c, const Header& h) {
    float* xp = cc2dbuff.XP.at(1);
    float* yp = cc2dbuff.YP.at(1);
    float v[2];
    if (vertex_failed(read_values(v, 2), c)) return false;
    xp[0] = rad(v[0]);
    yp[0] = rad(v[1]);
    int left = h.nv - 1;  // vertices still to read
    while (left > 0) {
        const int n = left < kBuffer - 1 ? left + 1 : kBuffer;
        for (int k = 1; k < n; ++k) {
            if (vertex_failed(read_values(v, 2), c)) return false;
            xp[k] = rad(v[0]);
            yp[k] = rad(v[1]);
        }
        map_polyline(xp, yp, n);
        xp[0] = xp[n - 1];
        yp[0] = yp[n - 1];
        left -= n - 1;
    }
    return true;
}

}  // namespace

void read_polygons(Call& c) {
    list_head(c, kPolygonHeads);
    for (;;) {
        Header h;
        const host::ReadStatus st = read_header(h);
        if (st == host::ReadStatus::eof) return end_tail(c);
        if (st != host::ReadStatus::ok) return error_tail();
        // A polygon of no vertex has no vertex record: the next record is
        // the next header.
        if (h.nv < 1) continue;
        if (settings.LCLIP) {
            modulro(&h.westr, &h.west, 360.0f, c.WLONGORIG, 1);
            modulro(&h.eastr, &h.east, 360.0f, c.WLONGORIG, 1);
            const bool skip =
                outside_longitudes(c, h, c.NCURVE) || h.south > c.latmax || h.north < c.latmin;
            if (skip) {
                const host::ReadStatus s2 = skip_vertices(h.nv);
                if (s2 == host::ReadStatus::eof) return end_tail(c);
                if (s2 != host::ReadStatus::ok) return error_tail();
                continue;
            }
        }
        ++c.NCURVE;
        if (iocom.LWITO(2)) {
            say(out(), polygon_row(c.NCURVE, h));
            if (settings.LCLIP)
                say(out(), "|" + std::string(7, ' ') + "|" + std::string(7, ' ') + "|" + std::string(7, ' ') + "|" +
                               std::string(7, ' ') + "|" + f71(h.westr) + "|" + f71(h.eastr) + "|" +
                               std::string(7, ' ') + "|" + std::string(7, ' ') + "|");
        }
        if (!(settings.LCLIP ? polygon_clipped(c, h) : polygon_whole(c, h))) return;
    }
}

// ---- Selection polygons.

namespace {

constexpr int kMaxVertices = 1000;

// The unit vector of (lon, lat) radians.
void unit(float* v, float lon, float lat) { ll2ccn(&v[0], &v[1], &v[2], &lon, &lat, 1); }

// The angle between two unit vectors; the dot product is clamped into
// [-1, 1], which rounding can leave for equal or opposite vertices.
float arc(const float* a, const float* b) {
    float d = 0.0f;
    scalprodn(&d, a, b, 3, 1);
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, d)));
}

// Sets up the running point of one side: np from the arc, at least 2 (at
// most 1000, with the running point's own warning); samples from first to
// last.
void sample_side(int side, float angle, float per_rad, float last) {
    // At least 2; a count far beyond the running point's 1000 is cut here,
    // before the conversion to an integer.
    const float q = per_rad * angle;
    int np = q >= 2.0f ? (q < 1.0e6f ? static_cast<int>(q) : 1000000) : 2;
    scptnp(np, 1);
    float a = 0.0f, b = last;
    scptif(a, b, 1);
    scptend(1, 1);
    if (iocom.LWITO(2)) {
        say(out(), "Side # ", fi(side, 3), "Angle =", ff(deg(angle), 10, 4));
        say(out(), ptblock.ptinfo.view());
    }
}

void great_circles(int nvplot, float per_rad) {
    float* xp = cc2dbuff.XP.at(1);
    float* yp = cc2dbuff.YP.at(1);
    float* xe = cc3dbuff.XE.at(1);
    float* ye = cc3dbuff.YE.at(1);
    float* ze = cc3dbuff.ZE.at(1);
    if (iocom.LWITO(2)) say(out(), "Boundaries = great circles");
    FText<20> name("Angle (radians)");
    scptnam(name, 1);
    for (int i = 1; i < nvplot; ++i) {
        float ov1[3], ov2[3], w03[3], nrm = 0.0f;
        unit(ov1, xp[i - 1], yp[i - 1]);
        unit(ov2, xp[i], yp[i]);
        const float angle = arc(ov1, ov2);
        vecprod3d(w03, ov1, ov2, 1);
        vecprod3d(w03, w03, ov1, 1);
        vecnorm(&nrm, w03, 3, 1);
        if (!(nrm > 0.0f)) {
            errorhead(kId);
            say(out(), "INCONSISTENT POLYGON CONTOUR:");
            say(out(), "Side # ", fi(i, 6));
            say(out(), "Vertex #", "longitud", "latitude");
            for (int k = i; k <= i + 1; ++k)
                say(out(), fi(k, 8), ff(deg(xp[k - 1]), 8, 3), ff(deg(yp[k - 1]), 8, 3));
            say(out(), "||(OV1 x OV2) x OV1|| = 0");
            say(out(), "V2 = V1 ?");
            say(out(), "==> SKIPPING THIS SIDE");
            errortail00();
            continue;
        }
        for (float& w : w03) w /= nrm;
        sample_side(i, angle, per_rad, angle);
        const int np = ptblock.np;
        for (int ip = 1; ip <= np; ++ip) {
            const float pt = ptblock.pti + static_cast<float>(ip - 1) * ptblock.ptd;
            const float cp = std::cos(pt), sp = std::sin(pt);
            xe[ip - 1] = cp * ov1[0] + sp * w03[0];
            ye[ip - 1] = cp * ov1[1] + sp * w03[1];
            ze[ip - 1] = cp * ov1[2] + sp * w03[2];
        }
        cc2lln(xe, ye, xe, ye, ze, np);
        map_polyline(xe, ye, np);
    }
}

void lonlat_lines(int nvplot, float per_rad) {
    float* xp = cc2dbuff.XP.at(1);
    float* yp = cc2dbuff.YP.at(1);
    float* xe = cc3dbuff.XE.at(1);
    float* ye = cc3dbuff.YE.at(1);
    if (iocom.LWITO(2)) say(out(), "Boundaries = long,lat lines");
    FText<20> name("Barycentic coef");
    scptnam(name, 1);
    for (int i = 1; i < nvplot; ++i) {
        float ov1[3], ov2[3];
        unit(ov1, xp[i - 1], yp[i - 1]);
        unit(ov2, xp[i], yp[i]);
        sample_side(i, arc(ov1, ov2), per_rad, 1.0f);
        const int np = ptblock.np;
        for (int ip = 1; ip <= np; ++ip) {
            const float pt = ptblock.pti + static_cast<float>(ip - 1) * ptblock.ptd;
            xe[ip - 1] = pt * xp[i] + (1.0f - pt) * xp[i - 1];
            ye[ip - 1] = pt * yp[i] + (1.0f - pt) * yp[i - 1];
        }
        map_polyline(xe, ye, np);
    }
}

}  // namespace

void read_selection(Call& c) {
    float* xp = cc2dbuff.XP.at(1);
    float* yp = cc2dbuff.YP.at(1);
    if (iocom.LWITO(2)) {
        say(out(), rule('-', 65));
        say(out(), c.CONTLABEL.view());
        say(out(), rule('-', 65));
    }
    float first[4] = {0, 0, 0, settings.PTSPERDEG};
    const host::ReadStatus st = read_values(first, 4);
    int nvread = 0, kside = 0, kclose = 0;
    if (st != host::ReadStatus::ok || !whole(first[0], nvread) || !whole(first[1], kside) ||
        !whole(first[2], kclose)) {
        map_error(kId, {"WHILE READING 1st LINE"});
        return error_tail();
    }
    settings.PTSPERDEG = first[3];
    // No vertex: nothing to draw (a closed outline of none would repeat a
    // vertex that does not exist).
    if (nvread < 1) {
        map_error(kId, {"Number of vertices to read     = " + fi(nvread, 6), "NO VERTEX IN SELECTION POLYGON",
                        "==> NOTHING DRAWN"});
        c.NCURVE = 0;
        return end_tail(c);
    }
    int nvplot = kclose == 1 ? nvread + 1 : nvread;
    if (nvplot > kMaxVertices) {
        warninghead(kId);
        say(out(), "Number of vertices to read     =", fi(nvread, 6));
        say(out(), "Number of vertices to plot     =", fi(nvplot, 6));
        say(out(), "Max number of vertices to plot =", fi(kMaxVertices, 6));
        say(out(), "=> RESETTING TO:");
        nvplot = kMaxVertices;
        nvread = kclose == 1 ? kMaxVertices - 1 : kMaxVertices;
        say(out(), "Number of vertices to read     =", fi(nvread, 6));
        say(out(), "Number of vertices to plot     =", fi(nvplot, 6));
        warningtail00();
    }
    for (int m = 1; m <= nvread; ++m) {
        float v[2] = {0, 0};
        if (read_values(v, 2) != host::ReadStatus::ok) {
            map_error(kId, {"WHILE READING DATA LINE # " + fi(m, 6)});
            return error_tail();
        }
        xp[m - 1] = v[0];
        yp[m - 1] = v[1];
    }
    if (kclose == 1) {
        xp[nvplot - 1] = xp[0];
        yp[nvplot - 1] = yp[0];
    }
    deg2rad(xp, xp, nvplot);
    deg2rad(yp, yp, nvplot);
    // Points per radian, with pi as 180 degrees converted.
    const float per_rad = 180.0f * settings.PTSPERDEG / rad(180.0f);
    if (kside == 1) {
        great_circles(nvplot, per_rad);
    } else if (kside == 2) {
        lonlat_lines(nvplot, per_rad);
    } else {
        if (iocom.LWITO(2)) {
            say(out(), "Boundaries = Xp-Yp lines");
            say(out(), "Number of sides =", fi(nvplot - 1, 6));
        }
        map_polyline(xp, yp, nvplot);
    }
    c.NCURVE = 1;
    end_tail(c);
}

}  // namespace vuk::contour
