// Map line files of every format, map points and selection polygons, drawn
// with the sinusoidal projection (x = l cos f, y = f, origin offsets 0) on a
// sub-plot scaled to the window 0..20 E, 40..50 N. The fixtures are written
// here from the record layouts. Drawn vertices are taken back from the
// PostScript coordinates to longitude and latitude (the inverse of the
// sinusoidal map) to check where the lines lie: clipped lines keep to the
// window but for the one segment that crosses its edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "maps/line_files.hpp"
#include "maps/graticule.hpp"
#include "maps/map_points.hpp"
#include "maps/projection_params.hpp"
#include "maps_fixture.hpp"
#include "corrupt.hpp"
#include "picture.hpp"
#include "plot/plot.hpp"
#include "plot_capture.hpp"

namespace vuk::test {
namespace {

constexpr double kD = M_PI / 180.0;

// A caption line: the text in its 35 characters.
std::string caption(const std::string& t) { return " " + t + std::string(35 - t.size(), ' '); }

// The count line of the end of a file ("(1x,a,1x,i6)" after its text).
std::string total(int n) {
    char s[60];
    std::snprintf(s, sizeof s, " total nb of plotted curves =  %6d", n);
    return s;
}

struct LonLat {
    double lon, lat;  // degrees
};

std::string fmt(const char* f, double a, double b) {
    char s[200];
    std::snprintf(s, sizeof s, f, a, b);
    return s;
}

// UTIG: a line of n points from (lat0, lon0) in steps of +1 degree of
// longitude (code 40) and none of latitude (code 50).
std::string utig(double lat0, double lon0, int n) {
    std::string r = fmt("%3.0f%6.1f", 2.0 * n, lat0) + fmt("%7.1f", lon0, 0);
    std::string codes;
    for (int m = 2; m <= n; ++m) codes += "5040";
    r += codes.substr(0, std::min<std::size_t>(codes.size(), 64)) + "\n";
    for (std::size_t k = 64; k < codes.size(); k += 80) r += codes.substr(k, 80) + "\n";
    return r;
}

// IGN: one record a point, codes in columns 1 and 2.
std::string ign(int c1, int c2, double lon, double lat) {
    char s[80];
    std::snprintf(s, sizeof s, "%d%d %9.4f %9.4f\n", c1, c2, lon, lat);
    return s;
}

// GSHHS header.
std::string gshhs(int code, int nv, double w, double e, double s, double n) {
    char b[120];
    std::snprintf(b, sizeof b, "  %6d%8d%2d  %13.3f%10.5f%10.5f%10.5f%10.5f\n", code, nv, 1, 0.0, w, e, s, n);
    return b;
}

class LineFileTest : public MapsTest {
protected:
    void SetUp() override {
        MapsTest::SetUp();
        Console quiet;
        contours1(0, 0, 0, 0, 5);
        bool lproj = true;
        mappoint(lproj, 5);
    }
    // A capture with sub-plot 1 scaled to the window's sinusoidal extent.
    void scale() {
        float x0 = 2, y0 = 2, lx = 17, ly = 26, xa = -0.1f, xb = 0.45f, ya = 0.65f, yb = 0.9f;
        int equal = 1;
        sus2cm3(x0, y0, lx, ly, xa, xb, ya, yb, equal, 1);
        use_raw(22);
    }
    // Every vertex of the document's paths in degrees.
    static std::vector<std::vector<LonLat>> lines_of(const PsDoc& d) {
        std::vector<std::vector<LonLat>> r;
        for (const PsPath& p : d.paths) {
            std::vector<LonLat> l;
            for (const Pt& q : p.pts) {
                float cx = q.x, cy = q.y, ux, uy;
                cm2us(&ux, &uy, &cx, &cy, 1);
                l.push_back({ux / std::cos(uy) / kD, uy / kD});
            }
            r.push_back(l);
        }
        return r;
    }
};

TEST_F(LineFileTest, ClippedFormatsKeepToTheWindowAndTheOthersDrawWhole) {
    // UTIG: 30 points along 45 N from 3 W to 26 E (two records); IGN: along
    // 42 N from 10 E to 30 E, and a code-3 record alone; GEBCO and USGS:
    // lines partly outside, never clipped.
    {
        Console c2({"", "1", "utig.txt", "2", "ign.txt", "3", "gebco.txt", "4", "usgs.txt", "99", ""});
        PlotCapture cap("lines");  // works in a folder of its own: the files go there
        std::string ignf;
        for (int k = 0; k <= 10; ++k) ignf += ign(1, 1, 10 + 2 * k, 42);
        ignf += ign(3, 1, 5, 48);
        write_file("utig.txt", utig(45, -3, 30));
        write_file("ign.txt", ignf);
        write_file("gebco.txt", "7 3\n47.0 5.0\n47.0, 15.0\n47.0\n 30.0\n");
        write_file("usgs.txt", "41.0 2.0\n41.0 30.0\n\n-999 -999\n\n\n49.0 1.0 this is ignored past 25 chars\n49.0 2.0\n");
        scale();
        contours1(0, 20, 40, 50, 1);
        std::string gs;
        const PsDoc d = cap.finish(gs);
        EXPECT_EQ(gs, "");
        const auto lines = c2.lines();
        EXPECT_TRUE(has_subsequence(lines, {" | line #|# point|", " |     1 |    30 |",
                                            total(1)}));
        EXPECT_TRUE(has_subsequence(lines, {caption("IGN line with clipping"), total(2)}));
        EXPECT_TRUE(has_subsequence(lines, {" | line #|   code|# point|", " |     1 |     7 |      3|",
                                            total(1)}));
        EXPECT_TRUE(has_subsequence(lines, {caption("USGS ASCII dump line (no clipping)"), total(3)}));
        const auto ls = lines_of(d);
        // UTIG: drawn from 1 W (the segment in) to 21 E (the segment out).
        double lo = 1e9, hi = -1e9;
        bool gebco_out = false, usgs_out = false, ign_far = false;
        for (const auto& l : ls)
            for (const LonLat& p : l) {
                if (std::fabs(p.lat - 45) < 1e-3) lo = std::min(lo, p.lon), hi = std::max(hi, p.lon);
                if (std::fabs(p.lat - 42) < 1e-3 && p.lon > 22.5) ign_far = true;
                if (std::fabs(p.lat - 47) < 1e-3 && p.lon > 29) gebco_out = true;
                if (std::fabs(p.lat - 41) < 1e-3 && p.lon > 29) usgs_out = true;
            }
        EXPECT_NEAR(lo, -1, 1e-3);
        EXPECT_NEAR(hi, 21, 1e-3);
        // As an image: the coastline at 10 E, nothing of it at 24 E.
        const Picture pic = render(cap.path(), cap.dir() + "/lines.pgm", 72);
        ASSERT_GT(pic.w, 0);
        const auto dev = [](double lon, double lat) {
            float ux = static_cast<float>(lon * kD * std::cos(lat * kD)), uy = static_cast<float>(lat * kD), dx, dy;
            us2de(&dx, &dy, &ux, &uy, 1);
            return Pt{dx, dy};
        };
        const Pt on = dev(10, 45), off = dev(24, 45);
        EXPECT_GT(pic.dark(on.x, on.y, 2), 0);
        EXPECT_EQ(pic.dark(off.x, off.y, 3), 0);
        EXPECT_FALSE(ign_far) << "IGN points beyond the segment out of the window";
        EXPECT_TRUE(gebco_out && usgs_out) << "types 3 and 4 are not clipped";
    }
}

TEST_F(LineFileTest, PolygonFilesSkipWhatMissesTheWindowAndSelectionPolygonsDrawTheirSides) {
    Console con({"", "5", "poly.txt", "6", "sel.txt", "6", "selgc.txt", "", "6", "selll.txt", "99", ""});
    PlotCapture cap("polys");
    std::string poly = gshhs(1, 4, 5, 15, 42, 48) + "5 42\n15 42\n15 48\n5 48\n";
    poly += gshhs(2, 3, 100, 120, 42, 48) + "100 42\n110 44\n120 48\n";  // outside: read past
    poly += gshhs(3, 0, 5, 6, 42, 43);                                    // no vertex: next header
    poly += gshhs(4, 2, -10, 30, 44, 44) + "-10 44\n30 44\n";            // kept, but both ends outside
    write_file("poly.txt", poly);
    write_file("sel.txt", "4 3 1 5\n2 41\n18 41\n18 49\n2 49\n");
    write_file("selgc.txt", "3 1 0 2\n4 43\n4 43\n16 43\n");
    // Equal vertices along longitude-latitude lines: the arc cosine of a dot
    // product that rounding may put above 1 is clamped; no number is lost.
    write_file("selll.txt", "3 2 0 2\n7 44\n7 44\n9 44\n");
    scale();
    contours1(0, 20, 40, 50, 1);
    std::string gs;
    const PsDoc d = cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_EQ(con.unread(), "");
    const auto lines = con.lines();
    EXPECT_TRUE(has_subsequence(lines, {" | line #|   code|# point|   type|   west|   east|  south|  north|",
                                        " |     1 |     1 |      4|     1 |    5.0|   15.0|   42.0|   48.0|",
                                        " |     2 |     4 |      2|     1 |  -10.0|   30.0|   44.0|   44.0|",
                                        total(2)}));
    EXPECT_TRUE(has_subsequence(lines, {" Boundaries = Xp-Yp lines", " Number of sides =      4",
                                        total(1), " Boundaries = great circles",
                                        " INCONSISTENT POLYGON CONTOUR:", " V2 = V1 ?",
                                        total(1)}));
    EXPECT_TRUE(has_subsequence(lines, {" Boundaries = long,lat lines", total(1)}));
    EXPECT_EQ(d.raw.find("nan"), std::string::npos);
    const auto ls = lines_of(d);
    bool far = false, closed = false, side = false;
    for (const auto& l : ls) {
        for (const LonLat& p : l) far = far || p.lon > 90;
        // The closed selection outline: 5 points back to its first vertex.
        if (l.size() == 5 && std::fabs(l.front().lon - 2) < 1e-3 && std::fabs(l.back().lon - 2) < 1e-3 &&
            std::fabs(l.back().lat - 41) < 1e-3)
            closed = true;
        // The great-circle side from (4, 43) to (16, 43): it bulges north of 43.
        if (l.size() > 5 && std::fabs(l.front().lon - 4) < 1e-3 && std::fabs(l.back().lon - 16) < 1e-3) {
            double top = 0;
            for (const LonLat& p : l) top = std::max(top, p.lat);
            side = top > 43.1 && top < 43.2;  // atan(tan 43 / cos 6) = 43.156
        }
    }
    EXPECT_FALSE(far) << "the polygon outside the window is not drawn";
    EXPECT_TRUE(closed);
    EXPECT_TRUE(side);
    // The file's points per degree stay in force.
    EXPECT_TRUE(has_subsequence(lines, {" Nb of points for 1 deg .....11     2.000"}));
}

TEST_F(LineFileTest, LinesAcrossTheMeridianOppositeTheCentreAreBrokenThere) {
    // Mollweide (x = (2/pi) d cos theta, y = sin theta; the map's left and
    // right edges at x = -2 and 2 on the equator) about 170W and about 0,
    // a sub-plot of 4.4 x 2.2 user units over 17 x 8.5 cm. Each file holds
    // one line from 5 degrees west of the meridian opposite the centre at
    // 10S to 5 degrees east of it at 10N, given as the longitudes come
    // (5E to 15E about 170W, 175E to 175W about 0): it crosses that meridian
    // on the equator, and is drawn from each end up to the edge beside it,
    // (2, 0) and (-2, 0), never across the map. Rows: the formats drawn
    // point by point (GEBCO, IGN with clipping) and as polylines (polygons
    // without clipping, selection polygons of straight sides).
    const struct {
        int type;
        bool clip;
        std::string (*file)(double a, double b);  // the line from (a, -10) to (b, 10)
    } rows[] = {
        {3, false, [](double a, double b) { return fmt("7 2\n-10 %g\n10 %g\n", a, b); }},
        {2, true, [](double a, double b) { return ign(1, 1, a, -10) + ign(1, 1, b, 10); }},
        {5, false, [](double a, double b) { return gshhs(1, 2, a, b, -10, 10) + fmt("%g -10\n%g 10\n", a, b); }},
        {6, false, [](double a, double b) { return fmt("2 0 0 5\n%g -10\n%g 10\n", a, b); }},
    };
    for (const float lc : {-170.0f, 0.0f}) {
        const double a = lc + 175.0, b = lc + 185.0 > 180.0 ? lc + 185.0 - 360.0 : lc + 185.0;
        for (const auto& r : rows) {
            SCOPED_TRACE("type " + std::to_string(r.type) + " about " + std::to_string(lc));
            std::vector<std::string> typed = {""};
            if (!r.clip) typed.insert(typed.end(), {"10", "n"});
            typed.insert(typed.end(), {std::to_string(r.type), "line.txt", "99", ""});
            Console con(typed);
            PlotCapture cap("seam");
            write_file("line.txt", r.file(a, b));
            float x0 = 2, y0 = 2, lx = 17, ly = 8.5f, xa = -2.2f, xb = 2.2f, ya = -1.1f, yb = 1.1f;
            int equal = 1;
            sus2cm3(x0, y0, lx, ly, xa, xb, ya, yb, equal, 1);
            float l0 = lc;
            slong1(l0, 1);
            use_raw(24);
            contours1(-180, 180, -80, 80, 1);
            std::string gs;
            const PsDoc d = cap.finish(gs);
            EXPECT_EQ(gs, "");
            // In user units; the plot file keeps 1/100 point, 1.4e-4 of them.
            bool east = false, west = false;
            int off = 0;
            float widest = 0.0f;
            for (const PsPath& p : d.paths)
                for (std::size_t i = 0; i < p.pts.size(); ++i) {
                    Pt u{}, c = p.pts[i];
                    cm2us(&u.x, &u.y, &c.x, &c.y, 1);
                    east = east || (std::fabs(u.x - 2) < 1e-3f && std::fabs(u.y) < 1e-3f);
                    west = west || (std::fabs(u.x + 2) < 1e-3f && std::fabs(u.y) < 1e-3f);
                    off += u.x * u.x / 4 + u.y * u.y > 1.0001f;
                    if (i > 0) {
                        Pt v{}, e = p.pts[i - 1];
                        cm2us(&v.x, &v.y, &e.x, &e.y, 1);
                        widest = std::max(widest, std::fabs(u.x - v.x));
                    }
                }
            EXPECT_TRUE(east && west) << "drawn up to both edges";
            EXPECT_EQ(off, 0) << "points off the map";
            EXPECT_LT(widest, 0.5f) << "a segment across the map";
        }
    }
}

TEST_F(LineFileTest, LinesNearTheAntipodeOfAGlobeFollowTheBoundaryCircle) {
    // The equal-area globe about 0/45 (radius 1, the antipode 180E 45S
    // spread over its boundary circle): a line along 44S from 170E to 170W,
    // given in two points, passes 1 degree from the antipode and is drawn
    // along the circle (the map's radius sin(c/2) is above 0.996 within 10
    // degrees of the antipode), each of its vertices and the middle of each
    // segment within 0.01 of it, where the two points alone would be
    // joined by a chord through the map. Rows: the formats drawn point by
    // point (GEBCO, IGN with clipping) and as polylines (polygons without
    // clipping, selection polygons).
    const struct {
        int type;
        bool clip;
        std::string file;
    } rows[] = {
        {3, false, "7 2\n-44 170\n-44 -170\n"},
        {2, true, ign(1, 1, 170, -44) + ign(1, 1, -170, -44)},
        {5, false, gshhs(1, 2, 170, 190, -44, -44) + "170 -44\n-170 -44\n"},
        {6, false, "2 0 0 5\n170 -44\n-170 -44\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("type " + std::to_string(r.type));
        std::vector<std::string> typed = {""};
        if (!r.clip) typed.insert(typed.end(), {"10", "n"});
        typed.insert(typed.end(), {std::to_string(r.type), "line.txt", "99", ""});
        Console con(typed);
        PlotCapture cap("antipode");
        write_file("line.txt", r.file);
        float x0 = 2, y0 = 2, lx = 17, ly = 17, xa = -1.1f, xb = 1.1f, ya = -1.1f, yb = 1.1f;
        int equal = 1;
        sus2cm3(x0, y0, lx, ly, xa, xb, ya, yb, equal, 1);
        float angle = 180, lon = 0, lat = 45;
        sangle1(angle, 1);
        soblique(lon, lat, 1);
        use_raw(6);
        contours1(-180, 180, -80, 80, 1);
        std::string gs;
        const PsDoc d = cap.finish(gs);
        EXPECT_EQ(gs, "");
        int vertices = 0, inside = 0;
        for (const PsPath& p : d.paths) {
            std::vector<Pt> u(p.pts.size());
            for (std::size_t i = 0; i < u.size(); ++i) {
                Pt c = p.pts[i];
                cm2us(&u[i].x, &u[i].y, &c.x, &c.y, 1);
                ++vertices;
                inside += std::hypot(u[i].x, u[i].y) < 0.99f;
                if (i > 0) inside += std::hypot(0.5f * (u[i].x + u[i - 1].x), 0.5f * (u[i].y + u[i - 1].y)) < 0.99f;
            }
        }
        EXPECT_GT(vertices, 2) << "the line drawn along the circle";
        EXPECT_EQ(inside, 0) << "vertices or segments' middles inside the circle";
    }
}

TEST_F(LineFileTest, WindowCheckReducesTheLongitudesIntoOneTurn) {
    // Rows: longmin, longmax, the two value lines and the origin line.
    const struct {
        float lo, hi;
        const char *l1, *l2, *orig;
    } rows[] = {{-170, 170, "  -170.000         170.000", "  -170.000         170.000", " Longitude origin =  -173.000"},
                {170, -170, "   170.000        -170.000", "   170.000         190.000", " Longitude origin =   167.000"},
                {-180, 180, "  -180.000         180.000", "  -180.000         180.000", " Longitude origin =  -180.000"}};
    for (const auto& r : rows) {
        Console con({"99"});
        contours1(r.lo, r.hi, -80, 80, 1);
        EXPECT_TRUE(has_subsequence(con.lines(), {r.l1, r.l2, r.orig})) << r.lo << " " << r.hi;
    }
    Console con({"", "99"});
    contours1(30, 30, -80, 80, 1);
    EXPECT_TRUE(has_subsequence(con.lines(), {" INCONSISTENT BOUNDS", " longitude min =    30.000"}));
}

TEST_F(LineFileTest, SelectionPolygonWithoutVertexAndUnreadableFilesDrawNothing) {
    Console con({"", "6", "none.txt", "", "6", "bad.txt", "", "", "6", "short.txt", "", "", "99", ""});
    PlotCapture cap("selbad");
    write_file("none.txt", "0 1 1 10\n");
    write_file("bad.txt", "3 1 1 x\n");
    write_file("short.txt", "3 1 1 10\n1 2\n");
    scale();
    contours1(0, 20, 40, 50, 1);
    std::string gs;
    const PsDoc d = cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_EQ(con.unread(), "");
    EXPECT_TRUE(d.paths.empty());
    EXPECT_TRUE(has_subsequence(con.lines(), {" NO VERTEX IN SELECTION POLYGON", " WHILE READING 1st LINE",
                                              " WHILE READING FILE bad.txt", " WHILE READING DATA LINE #      2"}));
}

// The box of a file's error names the line that failed, counted from the
// file's first, and the cause where the program can tell one, as the data
// readers' boxes do: a line longer than any record (70 000 characters), in
// a file of each type; binary junk (three NUL bytes, an escape sequence,
// DEL, byte 127, the one control byte above the printable ones), in the
// free-format and the fixed-column files. A line too long that also holds
// a control byte (before the point where its reading stopped) is named as
// too long alone: the reading saw only its beginning. A line that is only
// damaged ("x y") gets its number alone. The selection polygon's own box of
// its data line comes first. All files are read in one visit of the menu,
// into one plot file.
TEST_F(LineFileTest, TheBoxOfAFileNamesTheLineThatFailedAndItsCause) {
    const std::string longer(70000, '7');
    const std::string too_long = " LINE LONGER THAN 65536 CHARACTERS", junk = " LINE HOLDS A CONTROL CHARACTER";
    struct Case {
        int type;
        std::string body;
        int line;
        std::string cause;  // "" for none
        int boxes;
    };
    const Case cases[] = {
        {1, utig(45, -3, 3) + longer + "\n", 2, too_long, 1},
        {2, ign(1, 1, 10, 42) + longer + "\n", 2, too_long, 1},
        {3, "1 3\n10 10\n" + longer + "\n14 14\n", 3, too_long, 1},
        {4, "41.0 2.0\n" + longer + "\n", 2, too_long, 1},
        {5, gshhs(1, 2, 5, 15, 42, 48) + "5 42\n" + longer + "\n", 3, too_long, 1},
        {6, "3 1 1 10\n2 41\n" + longer + "\n", 3, too_long, 2},
        {3, "1 3\n10 10\nx y\n14 14\n", 3, "", 1},
        {3, "0 3\n10 10\n12 14\n" + std::string(3, '\0') + "\n14 18\n", 4, junk, 1},
        {4, "41.0 2.0\n41.0 3.0\n\x1b[31m 5\n", 3, junk, 1},
        {2, ign(1, 1, 10, 42) + "11 \x01\x02\x03 42.0000\n", 2, junk, 1},
        {4, "41.0 2.0\n41.0 3.0\x7f\n", 2, junk, 1},
        {2, ign(1, 1, 10, 42) + "11 \x7f\x7f\x7f 42.0000\n", 2, junk, 1},
        {3, "1 3\n10 10\n\x01" + longer + "\n14 14\n", 3, too_long, 1},
    };
    std::vector<std::string> typed = {""};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        typed.push_back(std::to_string(cases[k].type));
        typed.push_back("l" + std::to_string(k) + ".txt");
        typed.insert(typed.end(), static_cast<std::size_t>(cases[k].boxes), "");
    }
    typed.push_back("99");
    typed.push_back("");  // the closing of the plot file
    Console con(typed);
    PlotCapture cap("toolong");
    for (std::size_t k = 0; k < std::size(cases); ++k) write_file("l" + std::to_string(k) + ".txt", cases[k].body);
    scale();
    contours1(0, 20, 40, 50, 1);
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_EQ(con.unread(), "");
    const auto boxes = box_bodies(con.lines());
    std::size_t at = 0;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE("file l" + std::to_string(k) + ".txt of type " + std::to_string(c.type));
        at += static_cast<std::size_t>(c.boxes);
        ASSERT_LE(at, boxes.size());
        char line[40];
        std::snprintf(line, sizeof line, " AT LINE # %6d", c.line);
        std::vector<std::string> want = {" WHILE READING FILE l" + std::to_string(k) + ".txt", line};
        if (!c.cause.empty()) want.push_back(c.cause);
        want.push_back(" ===> HIT RETURN TO CONTINUE");
        EXPECT_EQ(boxes[at - 1], want);
    }
    EXPECT_EQ(at, boxes.size());
}

TEST_F(LineFileTest, MapPointsAreProjectedListedAndDrawn) {
    bool lproj = true;
    Console con({"", "200", "pts.txt", "", "", "", "", "", "", "", "99", ""});
    PlotCapture cap("points");
    write_file("pts.txt", "'points'\n'lon' 'lat'\n5 45\n15 48\n");
    scale();
    mappoint(lproj, 0);
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    const auto l = con.lines();
    // Listed values are map coordinates: x = l cos f, y = f (radians).
    char row[80];
    std::snprintf(row, sizeof row, " |  1|%8.3f|%8.3f|", 5 * kD * std::cos(45 * kD), 45 * kD);
    EXPECT_TRUE(has_subsequence(l, {" INPUT FILE HAS BEEN READ", " PROJECTING LOCATIONS", " Plotted coordinates:", row}))
        << con.text();
    const Picture pic = render(cap.path(), cap.dir() + "/p.pgm", 72);
    ASSERT_GT(pic.w, 0);
    float ux = static_cast<float>(15 * kD * std::cos(48 * kD)), uy = static_cast<float>(48 * kD), dx, dy;
    us2de(&dx, &dy, &ux, &uy, 1);
    EXPECT_GT(pic.dark(dx, dy, 2), 0);
}

// A point typed 0.0003 degree (1.08 seconds of arc) beyond the meridian
// opposite the centre, on Mollweide about 170: -10.0003 lies 179.9997
// degrees east of 170, so x = (2 / pi) d = 2 - 3e-6 and y = 0 (the
// equator): listed as 2.000, drawn at the eastern edge.
TEST_F(LineFileTest, MapPointJustBeyondTheCutLiesOnTheFarEdge) {
    bool lproj = true;
    Console con({"", "10", "-10.0003", "20", "0", "100", "99", ""});
    PlotCapture cap("beyond");
    iocom.LPAUSE = false;
    float x0 = 2, y0 = 2, lx = 17, ly = 10, xa = -2.2f, xb = 2.2f, ya = -1.1f, yb = 1.1f;
    int equal = 1;
    sus2cm3(x0, y0, lx, ly, xa, xb, ya, yb, equal, 1);
    float lc = 170.0f;
    slong1(lc, 1);
    use_raw(24);
    mappoint(lproj, 0);
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_EQ(con.unread(), "");
    EXPECT_TRUE(has_subsequence(con.lines(), {" Plotted coordinates:", " |  1|   2.000|   0.000|"})) << con.text();
    const Picture pic = render(cap.path(), cap.dir() + "/p.pgm", 72);
    ASSERT_GT(pic.w, 0);
    float ux = 2.0f, uy = 0.0f, ex = -2.0f, ey = 0.0f, dx, dy, wx, wy;
    us2de(&dx, &dy, &ux, &uy, 1);
    us2de(&wx, &wy, &ex, &ey, 1);
    EXPECT_GT(pic.dark(dx, dy, 2), 0) << "no symbol at the eastern edge";
    EXPECT_EQ(pic.dark(wx, wy, 2), 0) << "a symbol at the western edge";
}

}  // namespace
}  // namespace vuk::test

namespace vuk::test {
namespace {

TEST_F(LineFileTest, DamagedLineFilesNeverCrashHangOrWriteNonNumbers) {
    // A good file of each type; 60 damaged copies of each are read in a
    // child process, which must end normally, with a plot file free of
    // "nan" and "inf".
    std::string ignf;
    for (int k = 0; k <= 6; ++k) ignf += ign(1, k < 3 ? 1 : 2, 2 + 3 * k, 42 + k);
    const std::string good[6] = {
        utig(45, -3, 30) + utig(41, 1, 5),
        ignf,
        "7 3\n47.0 5.0\n47.0, 15.0\n47.0 30.0\n8 2\n41 1\n42 2\n",
        "41.0 2.0\n41.0 30.0\n\n-999 -999\n49.0 1.0\n49.0 2.0\n",
        gshhs(1, 4, 5, 15, 42, 48) + "5 42\n15 42\n15 48\n5 48\n" + gshhs(2, 2, -10, 30, 44, 44) + "-10 44\n30 44\n",
        "4 1 1 5\n2 41\n18 41\n18 49\n2 49\n",
    };
    std::uint32_t seed = 340100;
    for (int type = 1; type <= 6; ++type) {
        for (int k = 0; k < 60; ++k, ++seed) {
            std::string what;
            const std::string body = corrupt(good[type - 1], seed, &what);
            SCOPED_TRACE("type " + std::to_string(type) + ": " + what);
            const ChildEnd end = run_in_child(
                [&, this] {
                    std::vector<std::string> typed = {"", std::to_string(type), "in.txt"};
                    for (int i = 0; i < 12; ++i) typed.push_back("");
                    typed.push_back("99");
                    typed.push_back("");
                    Console con(typed);
                    PlotCapture cap("damaged");
                    write_file("in.txt", body);
                    scale();
                    contours1(0, 20, 40, 50, 1);
                    plend();
                    const std::string ps = read_file(cap.path());
                    return ps.find("nan") == std::string::npos && ps.find("inf") == std::string::npos ? 0 : 3;
                },
                20);
            EXPECT_TRUE(end.exited && end.status == 0) << "signal " << end.signal << " status " << end.status
                                                       << (end.timed_out ? " timed out" : "");
        }
    }
}

}  // namespace
}  // namespace vuk::test
