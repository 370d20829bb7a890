// The map menu and one map page in plane x-y coordinates: a small fault-slip
// set and a small tensor set with Sh columns, drawn into a captured plot
// file. The symbols are found among the page's paths (centimetres) at the
// places computed here from the data: strike lines along the strike, tails
// and triangles toward the dip direction, slip arrows along the slip trend
// (reverse: strike - 90, normal: strike + 90), Shmax and Shmin shapes along
// and across AzShmax, with the lengths of the symbol settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/run_info.hpp"
#include "console_harness.hpp"
#include "ghostscript.hpp"
#include "graticule_reading.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_types.hpp"
#include "figures/xy_grid.hpp"
#include "geometry/angles.hpp"
#include "maps/map_menu.hpp"
#include "maps/graticule.hpp"
#include "maps/fault_symbols.hpp"
#include "maps/map_settings.hpp"
#include "maps/projection_menu.hpp"
#include "maps/projection_params.hpp"
#include "maps_fixture.hpp"
#include "picture.hpp"
#include "plot/plot.hpp"
#include "plot_capture.hpp"
#include "pstext.hpp"
#include "tensordisplay/sh_map_symbols.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_types.hpp"

namespace vuk::test {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kTol = 0.01f;  // cm: the plot file keeps 1/100 point (0.0004 cm); rounding of the float chain

float rd(float degrees) { return static_cast<float>(degrees * kPi / 180.0); }

struct FaultRow {
    float x, y, strike, dip, rake;  // degrees
};
struct TensorRow {
    float x, y, az;  // az in degrees
    int isv;
};

// Fault plane solutions with 3 coordinates (type 313); plane 2 is a copy
// of plane 1 (only plane 1 is drawn in these tests).
void load_faults(const std::vector<FaultRow>& rows) {
    int id = 313;
    fstype(id, 1);
    FsBlk1& b = fsblk1;
    b.NFS = static_cast<int>(rows.size());
    for (int i = 1; i <= b.NFS; ++i) {
        const FaultRow& r = rows[static_cast<std::size_t>(i - 1)];
        b.RFS(i, b.JFSACOL(b.IVCCFS(1))) = r.x;
        b.RFS(i, b.JFSACOL(b.IVCCFS(2))) = r.y;
        b.RFS(i, b.JFSACOL(b.IVCCFS(3))) = 0.0f;
        for (int p = 1; p <= 2; ++p) {
            b.RFS(i, b.JFSACOL(b.IVAZI(p))) = rd(r.strike);
            b.RFS(i, b.JFSACOL(b.IVDIP(p))) = rd(r.dip);
            b.RFS(i, b.JFSACOL(b.IVRAK(p))) = rd(r.rake);
        }
    }
}

// Tensors with 2 coordinates and the Sh columns (type 202 extended to 212).
void load_tensors(const std::vector<TensorRow>& rows) {
    stttype(202, 1);
    stttype(212, 11);
    SttBlk1& b = sttblk1;
    b.NSTT = static_cast<int>(rows.size());
    for (int i = 1; i <= b.NSTT; ++i) {
        const TensorRow& r = rows[static_cast<std::size_t>(i - 1)];
        b.RSTT(i, b.JSTTACOL(b.IVCCSTT(1))) = r.x;
        b.RSTT(i, b.JSTTACOL(b.IVCCSTT(2))) = r.y;
        b.RSTT(i, b.JSTTACOL(b.IVSHSTT(1))) = rd(r.az);
        b.ISTT(i, b.JSTTACOL(b.IVSHSTT(2))) = r.isv;
    }
}

// Start-up state of the map menu and of the plot library's attributes, with
// an x-y grid of [0, 10] x [0, 10].
void start_up() {
    fsxsttmap(5);
    float g[6] = {0, 10, 0, 10, 5, 5}, tic = 0.3f;
    int npg = 2, npt = 2, type = 1, ndec = 0;
    sxygrid2(g[0], g[1], g[2], g[3], g[4], g[5], npg, tic, npt, type, ndec, 1);
}

// A data position (user units of the map sub-plot) in centimetres.
Pt cm_of(float x, float y) {
    int sp = 31;
    ssubplot(sp, 1);
    Pt p{};
    us2cm(&p.x, &p.y, &x, &y, 1);
    return p;
}

Pt along(Pt o, float az_deg, float len) {
    return {o.x + len * std::sin(rd(az_deg)), o.y + len * std::cos(rd(az_deg))};
}

// True when one path holds every point given (within kTol).
bool has_path(const PsDoc& d, const std::vector<Pt>& pts, std::size_t npts = 0) {
    for (const PsPath& p : d.paths) {
        if (npts != 0 && p.pts.size() != npts) continue;
        bool all = true;
        for (const Pt& want : pts) {
            bool found = false;
            for (const Pt& q : p.pts) found = found || near(q, want.x, want.y, kTol);
            all = all && found;
        }
        if (all) return true;
    }
    return false;
}

class MapPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Console quiet;
        trigoset();
        runinfo3com.IROUTLEV = 1;  // the main program's level, as at start-up
        int id = 0;
        fstype(id, 5);
        stttype(0, 5);
    }
    void TearDown() override { pages_.run(); }
    // The test's pages, rendered by one Ghostscript run at 72 dpi (a pixel
    // a point) at its end.
    GhostscriptBatch pages_{72};
};

TEST_F(MapPageTest, SymbolsSitAtTheirDataAndPointAlongTheirAzimuths) {
    // Fault 1: reverse, strike 30 -> triangle toward 120, slip toward 300.
    // Fault 2: normal, strike 120 -> tail toward 210, slip toward 210.
    load_faults({{2, 3, 30, 60, 90}, {7, 8, 120, 45, -90}});
    // Tensor 1: AzShmax 0 with S3 vertical: Shmax arrows north and south,
    // small Shmin bars east and west. Tensor 2: AzShmax 90 with S1 vertical:
    // Shmax bars east and west, small Shmin arrows north and south.
    load_tensors({{4, 5, 0, 3}, {8, 2, 90, 1}});
    // "": the plot file's default settings, and the Return that closes it.
    Console con({"", "105", "1", "152", "y", "153", "y", "251", "y", "1000", "2", "99", ""});
    PlotCapture cap("mappage");
    start_up();
    float size = 0.1f;
    int loc = -4, strike = 1, diprake = 2, slip = 1;
    smapfs(size, loc, strike, diprake, slip, 1);
    fsxsttmap(0);
    std::string gs;
    const PsDoc d = cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_EQ(con.unread(), "");

    // L = 6 x 0.1 cm: strike lines 2L long, tails and triangles L/2 deep,
    // triangle bases 0.3 L/2 wide on each side, slip arrows L long (the head
    // of usarrow1 starts at 0.6 of it).
    const float L = 0.6f;
    const Pt f1 = cm_of(2, 3), f2 = cm_of(7, 8);
    EXPECT_TRUE(has_path(d, {along(f1, 30, L), along(f1, 210, L)}, 2)) << "strike line of fault 1";
    EXPECT_TRUE(has_path(d, {along(f2, 120, L), along(f2, 300, L)}, 2)) << "strike line of fault 2";
    EXPECT_TRUE(has_path(d, {along(f1, 120, L / 2), along(f1, 30, 0.15f * L), along(f1, 210, 0.15f * L)}))
        << "triangle of the reverse fault";
    EXPECT_TRUE(has_path(d, {f2, along(f2, 210, L / 2)}, 2)) << "tail of the normal fault";
    EXPECT_FALSE(has_path(d, {f1, along(f1, 120, L / 2)}, 2)) << "no tail for the reverse fault";
    EXPECT_TRUE(has_path(d, {f1, along(f1, 300, 0.6f * L)}, 2)) << "slip shaft of fault 1";
    EXPECT_TRUE(has_path(d, {along(f1, 300, L)})) << "slip arrow tip of fault 1";
    EXPECT_TRUE(has_path(d, {f2, along(f2, 210, 0.6f * L)}, 2)) << "slip shaft of fault 2";
    EXPECT_TRUE(has_path(d, {along(f2, 210, L)})) << "slip arrow tip of fault 2";
    // Location symbol -4: a filled square on a corner, 0.1 cm across.
    EXPECT_TRUE(has_path(d, {along(f1, 0, 0.05f), along(f1, 90, 0.05f), along(f1, 180, 0.05f)}));

    // Sh symbols: full size 5 x 0.1 = 0.5 cm, small 5 x 0.04 = 0.2 cm, all
    // starting 0.2 x 0.5 = 0.1 cm from the location. Arrow back corners lie
    // 1.5/14 of the length off the axis.
    const float big = 0.5f, small = 0.2f, gap = 0.1f, half = 1.5f / 14.0f;
    const Pt t1 = cm_of(4, 5), t2 = cm_of(8, 2);
    for (float az : {0.0f, 180.0f}) {
        const Pt tip = along(t1, az, gap), end = along(t1, az, gap + big);
        EXPECT_TRUE(has_path(d, {tip, along(end, az + 90, half * big), along(end, az - 90, half * big)}, 7))
            << "Shmax arrow of tensor 1 toward " << az;
        const Pt b0 = along(t1, az + 90, gap), b1 = along(t1, az + 90, gap + small);
        EXPECT_TRUE(has_path(d, {along(b0, az, half * small), along(b1, az, half * small)}, 4))
            << "small Shmin bar of tensor 1";
    }
    for (float az : {90.0f, 270.0f}) {
        const Pt b0 = along(t2, az, gap), b1 = along(t2, az, gap + big);
        EXPECT_TRUE(has_path(d, {along(b0, az + 90, half * big), along(b1, az - 90, half * big)}, 4))
            << "Shmax bar of tensor 2 toward " << az;
        // Shmin arrows across: tip outward at gap + small, end at gap.
        const Pt tip = along(t2, az - 90, gap + small), end = along(t2, az - 90, gap);
        EXPECT_TRUE(has_path(d, {tip, along(end, az, half * small), along(end, az + 180, half * small)}, 7))
            << "small Shmin arrow of tensor 2";
    }
    // No Shmax arrow where S1 is vertical.
    EXPECT_FALSE(has_path(d, {along(t2, 90, gap)}, 7));

    // The tensor listing: data coordinates and Sh values, not projected.
    EXPECT_TRUE(has_subsequence(con.lines(), {" Selected stress tensor spatial data",
                                              " |  nb  |   X-longitud|   Y-latitude|AzShmax |iSv|",
                                              " |     1|  4.00000    |  5.00000    |   0.000| 3 |",
                                              " |     2|  8.00000    |  2.00000    |  90.000| 1 |"}));
    EXPECT_TRUE(has_subsequence(con.lines(), {" Getting Azimuth nodal plane #   1", " Mapping nodal plane #   1"}));
    EXPECT_FALSE(has_subsequence(con.lines(), {" Getting Azimuth nodal plane #   2"}));
}

TEST_F(MapPageTest, PageRendersWithMarksAtTheDataAndNowhereElse) {
    load_faults({{2, 3, 30, 60, 90}});
    load_tensors({{8, 7, 45, 2}});
    Console con({"", "251", "y", "1000", "2", "99", ""});
    PlotCapture cap("mapimage");
    start_up();
    // No grid: only the symbols and the page header are drawn.
    float g[6] = {0, 10, 0, 10, 5, 5}, tic = 0.3f;
    int npg = 2, npt = 2, type = 0, ndec = 0;
    sxygrid2(g[0], g[1], g[2], g[3], g[4], g[5], npg, tic, npt, type, ndec, 1);
    fsxsttmap(0);
    std::string gs;
    cap.finish(gs);
    ASSERT_EQ(gs, "");
    const Picture pic = render(cap.path(), cap.dir() + "/map.pgm", 72);
    ASSERT_GT(pic.w, 0);
    // Device points (1/72 inch) of the data.
    const auto dev = [](Pt c) {
        Pt p{};
        cm2de(&p.x, &p.y, &c.x, &c.y, 1);
        return p;
    };
    const Pt f = dev(cm_of(2, 3)), t = dev(cm_of(8, 7)), empty = dev(cm_of(5, 5)), corner = dev(cm_of(9, 1));
    EXPECT_GT(pic.dark(f.x, f.y, 2), 0) << "fault location";
    EXPECT_GT(pic.dark(t.x, t.y, 2), 0) << "tensor location";
    EXPECT_GT(pic.marked(t.x + 4, t.y + 4, t.x + 14, t.y + 14), 0) << "Shmax arrow toward the north-east";
    EXPECT_EQ(pic.marked(empty.x - 20, empty.y - 20, empty.x + 20, empty.y + 20), 0) << "nothing mid-map";
    EXPECT_EQ(pic.marked(corner.x - 20, corner.y - 20, corner.x + 20, corner.y + 20), 0) << "nothing in a corner";
}

// Whole map pages, checked from their texts (boxes from the fonts' widths:
// none overlapping, none running into another, none off the medium, none
// crossed by a stroked line of the page) and as
// pictures: the frame's corners and the data are drawn where they belong,
// nothing comes near the paper's edges, and nothing but the header's own
// texts is drawn in the header's band.
struct PageCase {
    std::string label;
    std::vector<std::string> format;  // answers to the page-format question
    bool portrait_map;                // the menu's orientation (code 19)
    bool project;                     // graticule and Mercator, else the x-y grid
    // The graticule in degrees, or the x-y grid in user units: y (lat) and
    // x (lon) ranges and increments, the tick size and the labels' decimals.
    float lat0, lat1, latinc, lon0, lon1, loninc, tick;
    int ndec;
    std::vector<std::string> shown;  // labels that must be there
    // The projection (Mercator without offsets when 0) and its parameters,
    // set through the silent parameter routines before it is taken.
    int proj = 0;
    std::function<void()> setup = {};
    // Labels that must be there exactly so many times.
    std::vector<std::pair<std::string, int>> times = {};
    // Poles (latitudes) where all meridians meet: within a centimetre of
    // one there is at most the label of the polar parallel, no meridian's.
    std::vector<float> poles = {};
    // The western and eastern ends (user units) of the parallel of a
    // latitude in degrees, from the projection's formula. Each label of a
    // parallel (its value that of a parallel, its box across the ends'
    // height) stands wholly left of the western end or right of the
    // eastern one.
    std::function<std::array<Pt, 2>(float)> ends = {};
    // User points of the map that must be blank in the picture.
    std::function<bool(Pt)> blank = {};
    int nptline = 3;  // points per graticule line
    // Further checks of the page's texts and strokes, made while its
    // scaling is in force.
    std::function<void(const PageTexts&)> more = {};
};

// A point of the page as drawn (points, origin at the lower left of the page
// as the map sees it) from a medium point of the rendered picture, and back:
// a landscape page is drawn turned by 90 degrees on the portrait medium.
struct Page {
    bool landscape;
    float mw = 595, mh = 842;  // the medium
    PagePt drawn(PagePt m) const { return landscape ? PagePt{m.y, mw - m.x} : m; }
    PagePt medium(PagePt d) const { return landscape ? PagePt{mw - d.y, d.x} : d; }
};

// The drawn page point of a user point of the map's sub-plot.
PagePt drawn_of(float xu, float yu) {
    int sp = 31;
    ssubplot(sp, 1);
    float xc, yc, xd, yd;
    us2cm(&xc, &yc, &xu, &yu, 1);
    cm2de(&xd, &yd, &xc, &yc, 1);
    return {xd, yd};
}

// The user point of the map's sub-plot at a drawn page point.
Pt user_of(PagePt d) {
    int sp = 31;
    ssubplot(sp, 1);
    Pt c = de2cm(d.x, d.y), u{};
    cm2us(&u.x, &u.y, &c.x, &c.y, 1);
    return u;
}

PagePt projected(float londeg, float latdeg) {
    float lo = rd(londeg), la = rd(latdeg), x, y;
    projlln(&x, &y, &lo, &la, 1);
    return drawn_of(x, y);
}

bool is_header(const TextBox& t) {
    for (const char c : t.text)
        if (std::isalpha(static_cast<unsigned char>(c))) return true;
    return false;
}

// The page of case c, checked from its texts at once and from its picture
// when `pages` renders it: at the end of the test, or at once where the
// check of blank places needs the map's scaling in force.
void check_page(const PageCase& c, GhostscriptBatch& pages) {
    SCOPED_TRACE(c.label);
    // Two faults and a tensor inside the map, at a quarter and three
    // quarters of its ranges.
    const float qx = c.lon0 + 0.25f * (c.lon1 - c.lon0), qy = c.lat0 + 0.25f * (c.lat1 - c.lat0);
    const float tx = c.lon0 + 0.75f * (c.lon1 - c.lon0), ty = c.lat0 + 0.75f * (c.lat1 - c.lat0);
    load_faults({{qx, qy, 30, 60, 90}, {tx, qy, 120, 45, -90}});
    load_tensors({{tx, ty, 45, 2}});
    std::vector<std::string> typed = c.format;
    typed.insert(typed.end(), {"1000", "2", "99", ""});
    Console con(typed);
    PlotCapture cap("mappage");
    start_up();
    mapset.LPORTRAIT = c.portrait_map;
    if (c.project) {
        mapset.LPROJ = true;
        if (c.proj == 0) {
            use_raw(15);  // Mercator, no offsets
        } else {
            c.setup();
            take_projection(c.proj);
        }
        store_graticule(c.lat0, c.lat1, c.latinc, c.lon0, c.lon1, c.loninc, c.nptline, c.tick, c.ndec);
    } else {
        float g[6] = {c.lon0, c.lon1, c.lat0, c.lat1, c.loninc, c.latinc}, tic = c.tick;
        int npg = 2, npt = 2, type = 1, ndec = c.ndec;
        sxygrid2(g[0], g[1], g[2], g[3], g[4], g[5], npg, tic, npt, type, ndec, 1);
    }
    fsxsttmap(0);
    // The picture's checks, set once the texts are read (none where a check
    // of the texts stops the case first).
    const auto picture = std::make_shared<std::function<void(const Picture&)>>();
    cap.finish(pages, c.label, [picture](const GsFile& f) {
        if (!*picture) return;
        ASSERT_EQ(f.pages.size(), 1u);
        (*picture)(f.pages[0]);
    });
    EXPECT_EQ(con.unread(), "");

    // The map is laid out on the page in hand, and the console says so when
    // the menu asked for the other orientation.
    const bool landscape_page = c.format.size() > 1;
    EXPECT_TRUE(has_subsequence(con.lines(), {landscape_page ? " SCALING GRID IN A4 Landscape" : " SCALING GRID IN A4 Portrait"}));
    EXPECT_EQ(has_subsequence(con.lines(), {" MAP ASKED FOR A4 Landscape ON A Portrait PAGE", " => LAID OUT ON THE PAGE AS IT IS"}),
              !c.portrait_map && !landscape_page);

    const PlotTexts pt = read_plot_strokes_file(cap.path());
    ASSERT_EQ(pt.error, "");
    ASSERT_EQ(pt.pages.size(), 1u);
    EXPECT_EQ(text_layout_faults(pt), "");
    EXPECT_EQ(texts_struck(pt.pages[0]), "");
    if (c.more) c.more(pt.pages[0]);
    const Page page{landscape_page};
    ASSERT_EQ(pt.pages[0].width, page.mw);

    // The header's band: from 3 points below its lowest text to the top.
    std::vector<std::array<PagePt, 2>> head;  // drawn boxes of the header texts, 2 points wider
    float band = 1e9f;
    int labels = 0;
    std::vector<std::string> shown;  // the labels
    for (const TextBox& t : pt.pages[0].texts) {
        if (!is_header(t)) {
            ++labels;
            shown.push_back(t.text);
            EXPECT_FALSE(t.text[0] == '-' && t.text.find_first_of("123456789") == std::string::npos)
                << "a zero with a minus sign: " << t.text;
            continue;
        }
        PagePt lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const PagePt& m : t.corners()) {
            const PagePt d = page.drawn(m);
            lo = {std::min(lo.x, d.x), std::min(lo.y, d.y)};
            hi = {std::max(hi.x, d.x), std::max(hi.y, d.y)};
        }
        head.push_back({PagePt{lo.x - 2, lo.y - 2}, PagePt{hi.x + 2, hi.y + 2}});
        band = std::min(band, lo.y - 3);
    }
    EXPECT_GE(head.size(), 8u + 3u) << "two captions of 4 lines and at least 3 lines of run information";
    EXPECT_GE(labels, 8) << "every edge of the frame labelled";
    for (const std::string& want : c.shown)
        EXPECT_TRUE(std::find(shown.begin(), shown.end(), want) != shown.end()) << want;
    for (const auto& [want, n] : c.times) EXPECT_EQ(std::count(shown.begin(), shown.end(), want), n) << want;
    for (const float pole : c.poles) {
        const PagePt at = page.medium(projected(0.0f, pole));
        std::vector<std::string> there;
        for (const TextBox& t : pt.pages[0].texts) {
            const auto k = t.corners();
            const float x = 0.5f * (k[0].x + k[2].x) - at.x, y = 0.5f * (k[0].y + k[2].y) - at.y;
            if (!is_header(t) && std::hypot(x, y) < 28.35f) there.push_back(t.text);
        }
        EXPECT_LE(there.size(), 1u) << "labels at the pole " << pole;
        for (const std::string& l : there) EXPECT_EQ(l, pole > 0 ? "90.0" : "-90.0") << "at the pole " << pole;
    }

    if (c.ends) {
        for (const TextBox& t : pt.pages[0].texts) {
            if (is_header(t)) continue;
            const float v = std::stof(t.text);
            if (v < c.lat0 || v > c.lat1) continue;
            PagePt lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (const PagePt& m : t.corners()) {
                const PagePt d = page.drawn(m);
                lo = {std::min(lo.x, d.x), std::min(lo.y, d.y)};
                hi = {std::max(hi.x, d.x), std::max(hi.y, d.y)};
            }
            const std::array<Pt, 2> e = c.ends(v);
            const PagePt w = drawn_of(e[0].x, e[0].y), east = drawn_of(e[1].x, e[1].y);
            if (lo.y > w.y || hi.y < w.y) continue;  // a meridian's label
            EXPECT_TRUE(hi.x <= w.x || lo.x >= east.x)
                << "label " << t.text << " from x = " << lo.x << " to " << hi.x << " between the ends of its parallel at "
                << w.x << " and " << east.x;
        }
    }

    // The frame's corners and the data where they belong.
    const float dw = page.landscape ? page.mh : page.mw, dh = page.landscape ? page.mw : page.mh;
    std::vector<std::pair<std::string, PagePt>> must;
    if (c.project) {
        for (float lo : {c.lon0, c.lon1})
            for (float la : {c.lat0, c.lat1}) must.push_back({"corner", projected(lo, la)});
        must.push_back({"fault", projected(qx, qy)});
        must.push_back({"tensor", projected(tx, ty)});
    } else {
        for (float x : {c.lon0, c.lon1})
            for (float y : {c.lat0, c.lat1}) must.push_back({"corner", drawn_of(x, y)});
        must.push_back({"fault", drawn_of(qx, qy)});
        must.push_back({"tensor", drawn_of(tx, ty)});
    }
    *picture = [c, page, dw, dh, band, head, must](const Picture& pic) {
        ASSERT_EQ(pic.w, 595);
        if (c.blank) {
            int marked = 0;
            for (int r = 0; r < pic.h; ++r)
                for (int q = 0; q < pic.w; ++q)
                    if (pic.at(q, r) < 128) {
                        const PagePt d =
                            page.drawn({static_cast<float>(q) + 0.5f, static_cast<float>(pic.h - r) - 0.5f});
                        marked += c.blank(user_of(d));
                    }
            EXPECT_EQ(marked, 0) << "marks where the map must be blank";
        }
        constexpr float kEdge = 7.0f;  // points, a quarter of a centimetre
        int edge = 0, over_header = 0;
        for (int r = 0; r < pic.h; ++r)
            for (int q = 0; q < pic.w; ++q) {
                if (pic.at(q, r) >= 128) continue;
                const PagePt d = page.drawn({static_cast<float>(q) + 0.5f, static_cast<float>(pic.h - r) - 0.5f});
                if (d.x < kEdge || d.y < kEdge || d.x > dw - kEdge || d.y > dh - kEdge) ++edge;
                if (d.y < band) continue;
                bool in_text = false;
                for (const auto& b : head)
                    in_text = in_text || (d.x >= b[0].x && d.x <= b[1].x && d.y >= b[0].y && d.y <= b[1].y);
                over_header += !in_text;
            }
        EXPECT_EQ(edge, 0) << "marks within a quarter centimetre of the paper's edge";
        EXPECT_EQ(over_header, 0) << "marks in the header's band that are not its texts";
        for (const auto& [what, d] : must) {
            EXPECT_TRUE(d.x > 0 && d.x < dw && d.y > 0 && d.y < dh) << what << " off the page at " << d.x << " " << d.y;
            const PagePt m = page.medium(d);
            EXPECT_GT(pic.dark(m.x, m.y, 2), 0) << what << " at " << d.x << " " << d.y;
        }
    };
    // Blank places are found through the map's scaling: rendered now.
    if (c.blank) pages.run();
}

TEST_F(MapPageTest, PacificWorldPageKeepsItsLinesOnTheMapAndNoneAcrossIt) {
    // A world map centred on 170W: Mollweide (x = (2/pi) d cos theta,
    // y = sin theta, d the longitude from 170W, inside the ellipse
    // (x/2)^2 + y^2 <= 1), the graticule from 340W to 0 (170 degrees either
    // side of the centre) by 20 degrees and from 60S to 60N by 30, its lines
    // in steps of 10 degrees, a fault at 175E 0N, and a line file with one
    // line from 0E 40S to 20E 40N: across 10E, the meridian opposite the
    // centre, the map's right and left edges.
    load_faults({{175, 0, 30, 60, 90}});
    // "": the plot file's default settings, the Returns after the two
    // warnings that there is no tensor, and the Return that closes the file.
    Console con({"", "", "1000", "2", "3", "coast.txt", "99", "", "99", ""});
    PlotCapture cap("pacific");
    write_file("coast.txt", "1 2\n-40 0\n40 20\n");
    start_up();
    mapset.LPROJ = true;
    mapset.LCONTOURS = true;
    llpparam.PLONG1 = rad(-170.0f);
    use_raw(24);
    float g[6] = {-60, 60, -340, 0, 30, 20}, tick = 1.0f;
    int npl = 34, npt = 2, type = 1, ndec = 0;
    sllgrid3(g[0], g[1], g[2], g[3], g[4], g[5], npl, tick, npt, type, ndec, 1);
    fsxsttmap(0);
    std::string gs;
    const PsDoc doc = cap.finish(gs);
    ASSERT_EQ(gs, "");
    EXPECT_EQ(con.unread(), "");
    EXPECT_EQ(text_layout_faults(cap.path()), "");
    const PlotTexts pt = read_plot_texts_file(cap.path());
    ASSERT_EQ(pt.error, "");
    ASSERT_EQ(pt.pages.size(), 1u);

    // The fault at 175E 0N, 15 degrees west of the centre: its location
    // symbol, a path all within 0.1 cm of x = -1/6, y = 0.
    const Pt f = cm_of(-1.0f / 6.0f, 0.0f);
    bool fault = false;
    for (const PsPath& p : doc.paths) {
        bool all = p.pts.size() >= 3;
        for (const Pt& q : p.pts) all = all && near(q, f.x, f.y, 0.1f);
        fault = fault || all;
    }
    EXPECT_TRUE(fault) << "fault location";

    const Picture pic = render(cap.path(), cap.dir() + "/pacific.pgm", 72);
    ASSERT_EQ(pic.w, 595);

    // The page point (points) of the middle of a pixel, and the map point
    // there through the map's sub-plot.
    const auto page_of = [&pic](int q, int r) {
        const float k = 72.0f / static_cast<float>(pic.dpi);
        return PagePt{(static_cast<float>(q) + 0.5f) * k, (static_cast<float>(pic.h - r) - 0.5f) * k};
    };
    const auto user_of = [](PagePt d) {
        Pt c = de2cm(d.x, d.y), u{};
        cm2us(&u.x, &u.y, &c.x, &c.y, 1);
        return u;
    };
    // Within 2 points of the box of a text.
    const auto in_text = [&pt](PagePt d) {
        for (const TextBox& t : pt.pages[0].texts) {
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const PagePt& c : t.corners()) {
                x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
            }
            if (d.x >= x0 - 2 && d.x <= x1 + 2 && d.y >= y0 - 2 && d.y <= y1 + 2) return true;
        }
        return false;
    };
    // No line beside the ellipse (3 per cent beyond it) within the band of
    // the parallels' latitudes, out to 2.5 units either side, but for the
    // parallels' labels: points across 180 degrees once lay up to 3.9 out.
    const PagePt lo = drawn_of(-2.5f, -0.6f), hi = drawn_of(2.5f, 0.6f);
    int beside = 0;
    for (int r = std::max(0, pic.row(hi.y)); r <= std::min(pic.h - 1, pic.row(lo.y)); ++r)
        for (int q = std::max(0, pic.col(lo.x)); q <= std::min(pic.w - 1, pic.col(hi.x)); ++q) {
            if (pic.at(q, r) >= 128 || in_text(page_of(q, r))) continue;
            const Pt u = user_of(page_of(q, r));
            beside += u.x * u.x / 4 + u.y * u.y > 1.03f * 1.03f && std::fabs(u.y) <= 0.6f;
        }
    EXPECT_EQ(beside, 0) << "marks off the map";

    // No line across the map: the inside of every cell of the graticule is
    // blank but for the labels that stand in it, sampled every 2 degrees
    // over its middle (the meridians lean toward the edges of the map and
    // come closer there). The line across 10E, drawn across the map, would
    // cross the cells about its centre.
    // x = (2/pi) d cos theta with d in degrees is d/90 cos theta.
    const auto drawn_ll = [](double d, double f) {
        const double th = mollweide_theta_reference(f * kPi / 180) * kPi / 180;
        return drawn_of(static_cast<float>(d / 90 * std::cos(th)), static_cast<float>(std::sin(th)));
    };
    int inside = 0;
    for (double d0 = -170; d0 < 170; d0 += 20)
        for (double f0 = -60; f0 < 60; f0 += 30)
            for (double d = d0 + 6; d <= d0 + 14; d += 2)
                for (double f = f0 + 8; f <= f0 + 22; f += 2) {
                    const PagePt p = drawn_ll(d, f);
                    inside += pic.dark(p.x, p.y, 1) > 0 && !in_text(p);
                }
    EXPECT_EQ(inside, 0) << "marks inside the graticule's cells";

    // The line drawn from each end up to the edge beside it: (2, 0) and
    // (-2, 0) marked.
    for (const float x : {2.0f, -2.0f}) {
        const PagePt p = drawn_of(x, 0.0f);
        EXPECT_GT(pic.dark(p.x, p.y, 2), 0) << "x = " << x;
    }
}

TEST_F(MapPageTest, MapPagesKeepTheirTextsWholeApartAndClearOfTheHeader) {
    // Format answers: "" the default (portrait A4); "n", "3" landscape A4.
    const std::vector<std::string> portrait{""}, landscape{"n", "3"};
    // Labels that must be there: both ends of the meridians (first and last
    // of an edge are always shown), and the equator or prime meridian as 0.
    const std::vector<std::string> world{"170.0", "-170.0", "80.0", "-80.0", "0.0"};
    const std::vector<std::string> sheet{"-10.0", "20.0", "30.0", "40.0", "0.0"};
    const PageCase cases[] = {
        // A regional sheet whose labels have two decimals ("33.80").
        {"regional 33.0-33.8N, 5.0-5.6E", portrait, true, true, 33.0f, 33.8f, 0.2f, 5.0f, 5.6f, 0.2f, 0.02f, 2,
         {"5.00", "5.60", "33.00", "33.80"}},
        // The default tick of 1 degree on a quarter-degree map.
        {"quarter degree, 1-degree tick", portrait, true, true, 40.0f, 40.25f, 0.05f, 10.0f, 10.25f, 0.05f, 1.0f, 2,
         {"10.00", "10.25", "40.00", "40.25"}},
        // The world map of the start-up graticule: 35 meridians, 17 parallels.
        {"world, start-up graticule", portrait, true, true, -80.0f, 80.0f, 10.0f, -170.0f, 170.0f, 10.0f, 1.0f, 1, world},
        // A landscape map on the default portrait page, and on a landscape page.
        {"landscape map, portrait page", portrait, false, true, 30.0f, 40.0f, 2.0f, -10.0f, 20.0f, 5.0f, 1.0f, 1, sheet},
        {"landscape map, landscape page", landscape, false, true, 30.0f, 40.0f, 2.0f, -10.0f, 20.0f, 5.0f, 1.0f, 1, sheet},
        {"world map, landscape page", landscape, false, true, -80.0f, 80.0f, 10.0f, -170.0f, 170.0f, 10.0f, 1.0f, 1, world},
        // The plane map of the x-y grid [0, 10] x [0, 10], no decimals.
        {"x-y grid", portrait, true, false, 0, 10, 5, 0, 10, 5, 0.3f, 0, {"0.", "10."}},
        // The start-up x-y grid (sxygrid2's defaults): [-10, 10] both ways,
        // 21 lines each, labels with one decimal ("-10.0" wider than the
        // line spacing), as the map menu draws it with every default, and
        // with the landscape map (code 19) on either page.
        {"default x-y grid", portrait, true, false, -10, 10, 1, -10, 10, 1, 0.5f, 1, {"10.0", "-10.0"}},
        {"default x-y grid, landscape map, portrait page", portrait, false, false, -10, 10, 1, -10, 10, 1, 0.5f, 1,
         {"10.0", "-10.0"}},
        {"default x-y grid, landscape page", landscape, false, false, -10, 10, 1, -10, 10, 1, 0.5f, 1,
         {"10.0", "-10.0"}},
    };
    for (const PageCase& c : cases) check_page(c, pages_);
}

// A projection parameter set through its silent routine.
void set(void (*fn)(float&, int), float v) { fn(v, 1); }

// Mollweide on the unit sphere: x = (2/pi) d cos theta, y = sin theta, d
// the longitude from the central meridian, theta from the bisection of
// mollweide_theta_reference. The eastern edge of the map (d = 180) at a
// latitude in degrees, before the offsets of the map's origin.
Pt mollweide_edge(float latdeg) {
    const double th = mollweide_theta_reference(latdeg * kPi / 180) * kPi / 180;
    return {static_cast<float>(2 * std::cos(th)), static_cast<float>(std::sin(th))};
}

// The ends of a parallel (user units) at x = -e and e, from the map's origin.
std::array<Pt, 2> from_origin(Pt e) {
    const float x0 = llorig.ORIGXOFF, y0 = llorig.ORIGYOFF;
    return {Pt{-e.x - x0, e.y - y0}, Pt{e.x - x0, e.y - y0}};
}

// A parallel of a Mollweide map that goes once round the globe ends on the
// map's edges, d = -180 and 180.
std::array<Pt, 2> mollweide_edges(float latdeg) { return from_origin(mollweide_edge(latdeg)); }

// Inside a Mollweide world map about the meridian lon0 whose graticule has
// meridians from lon1 to lon2 and parallels from lat1 to lat2 by the given
// steps (degrees): the strip beside the map's edges (|x| from 0.75 to 0.97
// of the edge's 2 cos theta) within |y| <= 0.8 and between the outer
// parallels, 0.025 units (3 points) or more from every line, and not
// beyond the end of a parallel within 0.07 units of it (a label's
// height, where the outline bulges out past the parallel's end under and
// over its labels). With `row`, the band within 0.25 units (some 0.7 cm)
// of the equator is left out: the meridians' labels stand there. Nothing
// else but lines is drawn there: no label, no tick.
std::function<bool(Pt)> mollweide_edge_strip(float lon0, float lon1, float lon2, float lonstep, float lat1, float lat2,
                                             float latstep, bool row) {
    return [=](Pt m) {
        constexpr float kAway = 0.025f, kLabel = 0.07f, kRow = 0.25f;
        const Pt u{m.x + llorig.ORIGXOFF, m.y + llorig.ORIGYOFF};
        const float top = mollweide_edge(lat2).y, bottom = mollweide_edge(lat1).y;
        if (std::fabs(u.y) > 0.8f || u.y > top - kAway || u.y < bottom + kAway) return false;
        if (row && std::fabs(u.y) < kRow) return false;
        const float c = std::sqrt(1 - u.y * u.y), r = std::fabs(u.x) / (2 * c);
        if (r < 0.75f || r > 0.97f) return false;
        for (float f = lat1; f <= lat2; f += latstep) {
            const Pt e = mollweide_edge(f);
            const float dy = std::fabs(u.y - e.y);
            if (dy < kAway || (dy < kLabel && std::fabs(u.x) > e.x)) return false;
        }
        for (float l = lon1; l <= lon2; l += lonstep) {
            const float d = static_cast<float>(std::remainder(l - lon0, 360.0));
            if (std::fabs(u.x - d / 90 * c) < kAway) return false;
        }
        return true;
    };
}

// Sanson-Flamsteed (x = lon cos f, y = f in radians, no central meridian):
// a parallel of the graticule from 180W to 180E ends at x = -pi cos f and
// pi cos f.
std::array<Pt, 2> sanson_flamsteed_ends(float latdeg) {
    const float f = rd(latdeg);
    return from_origin({static_cast<float>(kPi * std::cos(f)), f});
}

// How the meridians of a projection meet at a pole: not at all (the pole is
// a line, as on Lambert's cylindrical equal-area map), at a point of the
// map's outline (the pseudo-cylindrical world maps) or at its centre (the
// polar azimuthal maps).
enum class Meet { none, outline, centre };

// A page whose every label is counted from its graticule: how the
// meridians meet at a pole, whether a longitude and the same plus 360
// degrees are one line (all but the maps that take the longitude as it
// is), and for a map cut along the meridian opposite its centre, that
// centre (degrees): the longitudes of the cut are the map's two edges.
struct CountCase {
    PageCase page;
    Meet meet = Meet::none;
    bool periodic = true;
    std::optional<float> cut_centre = {};
};

// Whole multiples of 360 degrees apart.
bool same_longitude(double a, double b) {
    const double d = std::fabs(std::remainder(a - b, 360.0));
    return d < 1e-3;
}

// The label counts of the page of case cc, worked out from its graticule:
// - every parallel twice (both ends), a pole where the meridians meet once
//   (beyond it), or not at all where they come from all round (the centre
//   of a polar map going once round);
// - every meridian once at each limit that is not such a pole; a meridian
//   on the line of an earlier one (its longitude less 360, not at a cut)
//   not at all; the outer meridians of an edge, and a meridian on the cut
//   of the map, may give way at a corner where a label of the edge
//   parallel stands within a label's width and height of the corner;
// - on a map whose meridians meet at both limits, every meridian at most
//   once, inside the map; once when the cells either side of it on the
//   parallel nearest the equator are wider than its label by 14 points
//   (half a centimetre): its label stands on the side that all meridian
//   labels take.
// Every label stands within 20 points of a line whose value it shows, and
// none is struck by a line (check_page).
void check_counted(const CountCase& cc, const PageTexts& texts) {
    const PageCase& c = cc.page;
    const Page page{c.format.size() > 1};
    // The labels with their boxes as drawn (page points).
    struct Seen {
        std::string text;
        PagePt lo, hi;
        float size;
    };
    std::vector<Seen> seen;
    for (const TextBox& t : texts.texts) {
        if (is_header(t)) continue;
        Seen v{t.text, {1e9f, 1e9f}, {-1e9f, -1e9f}, t.size};
        for (const PagePt& m : t.corners()) {
            const PagePt d = page.drawn(m);
            v.lo = {std::min(v.lo.x, d.x), std::min(v.lo.y, d.y)};
            v.hi = {std::max(v.hi.x, d.x), std::max(v.hi.y, d.y)};
        }
        seen.push_back(v);
    }
    ASSERT_FALSE(seen.empty());
    const float size = seen[0].size;
    const auto width = [size](const std::string& text) {
        TextMetrics tm;
        EXPECT_TRUE(text_metrics("Helvetica", text, false, tm));
        return tm.width * size / 1000.0f;
    };
    const auto distance = [](const Seen& v, PagePt q) {
        const float dx = std::max({v.lo.x - q.x, 0.0f, q.x - v.hi.x});
        const float dy = std::max({v.lo.y - q.y, 0.0f, q.y - v.hi.y});
        return std::hypot(dx, dy);
    };

    const int m = static_cast<int>((c.lon1 - c.lon0) / c.loninc + 0.0005f);
    const int p = static_cast<int>((c.lat1 - c.lat0) / c.latinc + 0.0005f);
    const auto lon_of = [&](int k) {
        return c.lon1 - (c.lon1 - c.lon0) * static_cast<float>(k) / static_cast<float>(m);
    };
    const auto lat_of = [&](int k) {
        return c.lat0 + (c.lat1 - c.lat0) * static_cast<float>(k) / static_cast<float>(p);
    };
    const bool round = c.lon1 - c.lon0 >= 360.0f - 1e-3f;
    const auto pole = [&](float lat) { return cc.meet != Meet::none && std::fabs(lat) >= 90.0f - 1e-3f; };
    const auto on_cut = [&](float lon) { return cc.cut_centre && same_longitude(lon, *cc.cut_centre + 180.0); };
    std::vector<char> repeated(static_cast<std::size_t>(m) + 1, 0);
    for (int k = 1; k <= m; ++k)
        for (int j = 0; j < k; ++j)
            if (cc.periodic && same_longitude(lon_of(j), lon_of(k)) && !on_cut(lon_of(k)))
                repeated[static_cast<std::size_t>(k)] = 1;

    struct Range {
        int lo = 0, hi = 0;
    };
    std::map<std::string, Range> want;
    const auto add = [&](const std::string& text, int lo, int hi) {
        want[text].lo += lo;
        want[text].hi += hi;
    };
    for (int k = 0; k <= p; ++k) {
        const float lat = lat_of(k);
        const int n = !pole(lat) ? 2 : (cc.meet == Meet::centre && round ? 0 : 1);
        add(degree_label(lat), n, n);
    }
    const bool inside = pole(c.lat0) && pole(c.lat1);
    // The parallel nearest the equator, the southern one of two.
    int ref = -1;
    for (int k = 0; k <= p; ++k)
        if (!pole(lat_of(k)) && (ref < 0 || std::fabs(lat_of(k)) < std::fabs(lat_of(ref)))) ref = k;
    for (int k = 0; k <= m; ++k) {
        const float lon = lon_of(k);
        const std::string text = degree_label(lon);
        if (repeated[static_cast<std::size_t>(k)]) {
            add(text, 0, 0);
            continue;
        }
        if (inside) {
            ASSERT_GE(ref, 0);
            const float w = width(text);
            const PagePt at = projected(lon, lat_of(ref));
            float cell = 1e9f;  // the narrower of the cells either side
            for (const int j : {k - 1, k + 1}) {
                const bool none = j < 0 || j > m || repeated[static_cast<std::size_t>(j)];
                const PagePt q = none ? at : projected(lon_of(j), lat_of(ref));
                cell = std::min(cell, std::hypot(q.x - at.x, q.y - at.y));
            }
            add(text, cell >= w + 14.0f ? 1 : 0, 1);
            continue;
        }
        for (const float lat : {c.lat0, c.lat1}) {
            if (pole(lat)) continue;
            bool crowded = false;
            if (k == 0 || k == m || on_cut(lon)) {
                const PagePt corner = projected(lon, lat);
                for (const Seen& v : seen)
                    crowded = crowded || (v.text == degree_label(lat) && distance(v, corner) <= width(text) + size);
            }
            add(text, crowded ? 0 : 1, 1);
        }
    }
    std::map<std::string, int> count;
    for (const Seen& v : seen) ++count[v.text];
    for (const auto& [text, n] : count)
        if (!want.count(text)) ADD_FAILURE() << "label " << text << " drawn " << n << " times, no line has its value";
    for (const auto& [text, r] : want) {
        const int n = count.count(text) ? count[text] : 0;
        EXPECT_TRUE(n >= r.lo && n <= r.hi) << "label " << text << " drawn " << n << " times, expected " << r.lo
                                             << (r.hi > r.lo ? " to " + std::to_string(r.hi) : std::string());
    }

    // Each label beside a line of its value: the lines sampled every
    // quarter degree, drawn on by the label gap, 1.5 tick lengths (the
    // tick at most a twentieth of the range).
    const float gaplon = 1.5f * std::min(c.tick, (c.lon1 - c.lon0) / 20.0f);
    const float gaplat = 1.5f * std::min(c.tick, (c.lat1 - c.lat0) / 20.0f);
    for (const Seen& v : seen) {
        float nearest = 1e9f;
        const float value = std::stof(v.text);
        for (int k = 0; k <= p; ++k)
            if (degree_label(lat_of(k)) == v.text)
                for (float lon = c.lon0 - gaplon; lon <= c.lon1 + gaplon + 1e-3f; lon += 0.25f)
                    nearest = std::min(nearest, distance(v, projected(lon, lat_of(k))));
        for (int k = 0; k <= m; ++k)
            if (degree_label(lon_of(k)) == v.text)
                for (float lat = c.lat0 - gaplat; lat <= c.lat1 + gaplat + 1e-3f; lat += 0.25f)
                    nearest = std::min(nearest, distance(v, projected(lon_of(k), lat)));
        EXPECT_LE(nearest, 20.0f) << "label " << v.text << " (" << value << ") from (" << v.lo.x << ", " << v.lo.y
                                  << ") to (" << v.hi.x << ", " << v.hi.y << ") far from its line";
    }
}

// The labels of the page as a reader takes them (graticule_reading): each
// reads as its line's own, and those beside their lines stand on one side
// for each kind; with `counts`, every line carries one, with `room`, every
// line whose end has room for one; with `among`, none stands among the ends
// of the other kind's lines.
LabelReading read_page(const PageCase& c, const PageTexts& texts) {
    const GridDegrees g{c.lat0, c.lat1, c.latinc, c.lon0, c.lon1, c.loninc};
    return read_graticule_labels(texts, g, c.format.size() > 1, [](double lon, double lat, PagePt& q) {
        float lo = rd(static_cast<float>(lon)), la = rd(static_cast<float>(lat)), x, y;
        projlln(&x, &y, &lo, &la, 1);
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        q = drawn_of(x, y);
        return true;
    });
}

void check_read(const PageCase& c, const PageTexts& texts, bool counts, bool room = false, bool among = false) {
    const LabelReading r = read_page(c, texts);
    ASSERT_FALSE(texts.texts.empty());
    EXPECT_EQ(label_reading_faults(r, texts.texts.back().size, counts), "") << describe_labels(r);
    if (among) {
        EXPECT_EQ(labels_among_other_ends(r, texts.texts.back().size), "") << describe_labels(r);
    }
    if (room) {
        EXPECT_EQ(lines_left_with_room(r, texts, c.format.size() > 1), "") << describe_labels(r);
    }
}

void check_counts(const CountCase& cc, GhostscriptBatch& pages) {
    PageCase c = cc.page;
    c.more = [&cc](const PageTexts& texts) {
        check_counted(cc, texts);
        check_read(cc.page, texts, false);
    };
    check_page(c, pages);
}

TEST_F(MapPageTest, MapsAroundTheGlobeAndToThePolesLabelEveryLineOnce) {
    const std::vector<std::string> portrait{""}, landscape{"n", "3"};
    const PageCase cases[] = {
        // Polar stereographic 50-90N (40 degrees around the pole): the
        // meridians 180 and -180 are one line, never labelled as -180; its
        // outer end is where the parallels end, and the labels of the outer
        // parallel stand either side of it there. At the pole, where all
        // meridians meet from all round, nothing is labelled.
        {"polar stereographic 50-90N", portrait, true, true, 50, 90, 10, -180, 180, 30, 1, 1,
         {"150.0", "120.0", "0.0", "-150.0"}, 7, [] { set(sangle1, 40.0f); }, {{"-180.0", 0}, {"50.0", 2}},
         {90.0f}},
        // Sanson-Flamsteed from pole to pole: no meridian label at either
        // pole, the parallels' labels beyond their ends.
        {"Sanson-Flamsteed world to the poles", portrait, true, true, -90, 90, 30, -180, 180, 30, 1, 1,
         {"60.0", "-60.0"}, 22, [] {}, {}, {-90.0f, 90.0f}, sanson_flamsteed_ends},
        // Transverse Mercator over the Pacific and a southern Lambert conic
        // in landscape: the edge parallels keep their labels at both ends.
        {"transverse Mercator, Pacific 20-60N", portrait, true, true, 20, 60, 10, 150, 210, 10, 1, 1,
         {"150.0", "180.0", "210.0"}, 1, [] { set(slong1, 180.0f); }, {{"20.0", 2}, {"60.0", 2}}},
        {"southern Lambert conic, landscape", landscape, false, true, -60, 0, 10, 10, 70, 10, 1, 1, {"40.0"}, 3,
         [] {
             set(slong1, 40.0f);
             set(slat1, -50.0f);
             set(slat2, -20.0f);
         },
         {{"-60.0", 2}, {"0.0", 2}}},
    };
    for (const PageCase& c : cases) check_page(c, pages_);
}

TEST_F(MapPageTest, WorldMapsCutOppositeTheirCentreLabelTheirParallelsOutside) {
    const std::vector<std::string> portrait{""};
    // Mollweide worlds cut along the meridian opposite the centre, drawn
    // with 60 points a line: the parallels' labels stand beyond the map's
    // edges on their own side, none just inside the other edge, and every
    // label is counted (check_counts). From 180W to 180E about 0, where the
    // outer meridians are the edges; the meridians, which meet at both
    // poles, are labelled beside the equator, left out of the strips.
    const CountCase cases[] = {
        {{"Mollweide world to the poles about 0", portrait, true, true, -90, 90, 30, -180, 180, 30, 1, 1, {}, 24,
          [] { set(slong1, 0.0f); }, {}, {-90.0f, 90.0f}, mollweide_edges,
          mollweide_edge_strip(0, -180, 180, 30, -90, 90, 30, true), 60},
         Meet::outline, true, 0.0f},
        // The same about 170W: the cut at 10E lies between the outer
        // meridians, and the parallels run on to the map's edges there.
        {{"Mollweide world to the poles about 170W", portrait, true, true, -90, 90, 30, -180, 180, 30, 1, 1, {}, 24,
          [] { set(slong1, -170.0f); }, {}, {-90.0f, 90.0f}, mollweide_edges,
          mollweide_edge_strip(-170, -180, 180, 30, -90, 90, 30, true), 60},
         Meet::outline, true, -170.0f},
        // 50S-50N about 170W: the meridians 180 and -180 are one line
        // mid-map, labelled once at each end, as 180.
        {{"Mollweide 50S-50N about 170W", portrait, true, true, -50, 50, 25, -180, 180, 60, 1, 1, {}, 24,
          [] { set(slong1, -170.0f); }, {{"180.0", 2}, {"-180.0", 0}}, {}, mollweide_edges,
          mollweide_edge_strip(-170, -180, 180, 60, -50, 50, 25, false), 60},
         Meet::outline, true, -170.0f},
    };
    for (const CountCase& c : cases) check_counts(c, pages_);
    // Meridians every 30 degrees are too close for all their labels at the
    // edges (they are thinned: the northern edge labels the meridians the
    // southern one leaves out, the rest are labelled beside the equator),
    // and so are those of a map from seam to seam about 170W, whose outer
    // meridians 350W and 10E are the map's left and right edges. The line
    // of 180 and -180 is labelled as 180 only.
    const PageCase thinned[] = {
        {"Mollweide 50S-50N about 170W, meridians by 30", portrait, true, true, -50, 50, 25, -180, 180, 30, 1, 1,
         {"180.0"}, 24, [] { set(slong1, -170.0f); },
         {{"50.0", 2}, {"25.0", 2}, {"-25.0", 2}, {"-50.0", 2}, {"-180.0", 0}}, {}, mollweide_edges,
         mollweide_edge_strip(-170, -180, 180, 30, -50, 50, 25, true), 60},
        // The outer meridian 350W has no place that reads as its own: its
        // ends lie at the corners, which the labels of 60S and 60N take, and
        // beside the western outline it stood below "-30.0", in the column
        // of the parallels' labels (read by labels_among_other_ends).
        {"Mollweide 60S-60N from 350W to 10E about 170W", portrait, true, true, -60, 60, 30, -350, 10, 30, 1, 1,
         {"10.0"}, 24, [] { set(slong1, -170.0f); }, {{"30.0", 2}, {"0.0", 2}, {"-30.0", 2}}, {},
         mollweide_edges, mollweide_edge_strip(-170, -350, 10, 30, -60, 60, 30, true), 60},
    };
    for (PageCase c : thinned) {
        const PageCase& page = c;
        c.more = [&page](const PageTexts& texts) { check_read(page, texts, false, false, true); };
        check_page(c, pages_);
    }
}

TEST_F(MapPageTest, SmallPlaneMapFillsThePageWithEveryLineLabelled) {
    const std::vector<std::string> portrait{""};
    const PageCase cases[] = {
        // Longitudes and latitudes mapped without projection on the x-y
        // grid of 0.35 x 0.25 with the start-up tick of 0.5: the frame fills
        // the page and every line is labelled on both sides.
        {"small x-y map, 0.5 tick", portrait, true, false, 40.0f, 40.25f, 0.05f, 10.0f, 10.35f, 0.05f, 0.5f, 2, {},
         0, {},
         {{"10.00", 2}, {"10.05", 2}, {"10.10", 2}, {"10.15", 2}, {"10.20", 2}, {"10.25", 2}, {"10.30", 2},
          {"10.35", 2}, {"40.00", 2}, {"40.05", 2}, {"40.10", 2}, {"40.15", 2}, {"40.20", 2}, {"40.25", 2}}},
    };
    for (const PageCase& c : cases) check_page(c, pages_);
    // The frame between x = 2 and 19 cm less two labels of about 1.2 cm:
    // wider than 12 cm (340 points). Ticks and label gaps of 0.5 and 0.75
    // units around its 0.35 would leave it some 3 cm.
    const PagePt lo = drawn_of(10.0f, 40.0f), hi = drawn_of(10.35f, 40.25f);
    EXPECT_GT(hi.x - lo.x, 340.0f);
}


TEST_F(MapPageTest, EveryParallelIsLabelledAtBothEndsAndNoLabelStandsOnALine) {
    const std::vector<std::string> portrait{""}, landscape{"n", "3"};
    // Each map in portrait and in landscape (a landscape map on a
    // landscape page).
    struct Map {
        std::string label;
        float lat0, lat1, latinc, lon0, lon1, loninc;
        int proj;
        std::function<void()> setup;
        Meet meet;
        bool periodic;
        std::optional<float> cut_centre;
    };
    const auto conic = [](float centre, float lat1, float lat2) {
        return [=] {
            set(slong1, centre);
            set(slat1, lat1);
            set(slat2, lat2);
        };
    };
    const auto centred = [](float centre) { return [=] { set(slong1, centre); }; };
    const auto polar = [] { set(sangle1, 40.0f); };
    const Map maps[] = {
        {"Lambert cylindrical equal-area, regional", 30, 60, 10, -10, 30, 10, 23, [] {}, Meet::none, false, {}},
        // Crowded corners at both ends of the outer meridians.
        {"Lambert cylindrical equal-area, 50-80N", 50, 80, 10, 0, 60, 20, 23, [] {}, Meet::none, false, {}},
        {"Lambert cylindrical equal-area, world", -60, 60, 30, -180, 180, 60, 23, [] {}, Meet::none, false, {}},
        {"Sanson-Flamsteed world to the poles", -90, 90, 30, -180, 180, 30, 22, [] {}, Meet::outline, false, {}},
        {"Mollweide world to the poles", -90, 90, 30, -180, 180, 30, 24, centred(0), Meet::outline, true, 0.0f},
        {"Van der Grinten world to the poles", -90, 90, 30, -180, 180, 30, 25, centred(0), Meet::outline, true, 0.0f},
        {"transverse Mercator 120 degrees wide", 0, 60, 10, -60, 60, 30, 1, centred(0), Meet::none, true, {}},
        {"polyconic 120 degrees wide", 0, 60, 10, -60, 60, 30, 13, centred(0), Meet::none, true, 0.0f},
        {"Lambert conic", 20, 70, 10, -30, 30, 15, 3, conic(0, 30, 60), Meet::outline, true, 0.0f},
        {"southern Lambert conic", -60, 0, 10, 10, 70, 15, 3, conic(40, -50, -20), Meet::outline, true, 40.0f},
        {"Lambert conic about 170, once round", 20, 60, 10, -180, 180, 45, 3, conic(170, 30, 60), Meet::outline, true,
         170.0f},
        // The meridian 0 drawn along the cut, where the parallels end.
        {"Lambert conic about 180, once round", 20, 60, 10, -180, 180, 45, 3, conic(180, 30, 60), Meet::outline, true,
         180.0f},
        {"polar stereographic 50-90N", 50, 90, 10, -180, 180, 30, 7, polar, Meet::centre, true, {}},
        {"polar azimuthal equal-area 50-90N", 50, 90, 10, -180, 180, 30, 5, polar, Meet::centre, true, {}},
        {"polar orthographic 50-90N", 50, 90, 10, -180, 180, 30, 9, polar, Meet::centre, true, {}},
    };
    for (const Map& map : maps)
        for (const bool land : {false, true}) {
            PageCase c{map.label + (land ? ", landscape" : ", portrait"),
                       land ? landscape : portrait,
                       !land,
                       true,
                       map.lat0,
                       map.lat1,
                       map.latinc,
                       map.lon0,
                       map.lon1,
                       map.loninc,
                       1.0f,
                       1,
                       {},
                       map.proj,
                       map.setup};
            c.nptline = 30;
            check_counts({c, map.meet, map.periodic, map.cut_centre}, pages_);
        }
}


// Every line of the graticule carries a label that a reader takes for its
// own (read by graticule_reading from the page's texts and the lines as
// the projection lays them out), and the labels that stand beside their
// lines stand on one side for each kind: maps of every family, portrait
// and landscape, where edge labels alone left lines without one, named a
// neighbour or stood where meridians converge. Maps whose lines crowd
// where some have no clear place: every line whose end has room for a
// label as the reader sees it carries one.
TEST_F(MapPageTest, EveryLineCarriesALabelThatReadsAsItsOwn) {
    const std::vector<std::string> portrait{""}, landscape{"n", "3"};
    struct Map {
        std::string label;
        GridDegrees g;
        int proj;
        std::function<void()> setup;
        bool landscape = true;  // drawn in landscape too
        bool every = true;      // every line labelled, else every line with room at an end
        bool portrait = true;   // drawn in portrait
        bool among = true;      // no label among the ends of the other kind's lines
    };
    const auto centred = [](float centre) { return [=] { set(slong1, centre); }; };
    const auto none = [] {};
    const Map maps[] = {
        // Cylindrical: a Mercator world whose labels are thinned at both
        // edges, and a regional equal-area map with crowded corners.
        {"Mercator world", {-80, 80, 10, -180, 180, 30}, 15, none},
        // Here and on the Mollweide 80S-80N and the transverse Mercator
        // about 170 below, the eastern outline meridian has no place beside
        // the outline: there it would stand among the parallels' ends, where
        // it reads as a parallel's label (before, it stood there). Here it
        // steps out beyond its end at the corner, past the edge parallel's
        // label there, as the western one does (before, 55E went without,
        // its mirror place inside the map on the meridians' other side).
        {"Lambert cylindrical equal-area 50-80N", {50, 80, 10, -5, 55, 20}, 23, none},
        // An equal-area world whose parallels crowd toward the poles: the
        // thinning spaces every edge label for the crowded ends, and the
        // parallels between, whose ends have room, go without.
        {"Lambert cylindrical equal-area world", {-80, 80, 10, -180, 180, 30}, 23, none, true, false},
        // Pseudocylindrical and world ellipses, their meridians converging
        // at 80S and 80N. The Sanson-Flamsteed's meridian 135 stood beside
        // the outline beyond the end of a parallel, among the parallels'
        // labels (as did 45 on the oblique perspective below); later beside
        // the outline below "-40.0", in the column of the parallels'
        // labels. The outer meridians have no place that reads as their
        // own: their ends lie at the corners, which the edge parallels'
        // labels take.
        {"Mollweide 80S-80N", {-80, 80, 20, -180, 180, 45}, 24, centred(0), true, false},
        {"Sanson-Flamsteed 80S-80N", {-80, 80, 20, -135, 135, 45}, 22, none, true, false},
        {"Van der Grinten 80S-80N", {-80, 80, 20, -180, 180, 45}, 25, centred(0)},
        // Werner in portrait: in landscape the meridian 120W finds no place.
        // The meridian 180, the eastern outline, stood beside it right of
        // "0.0", in the column of the parallels' labels; its ends, at the
        // pole and among the meridians' ends at 80S, leave it no place.
        {"Werner 80S-80N", {-80, 80, 20, -180, 180, 60}, 21, none, false, false},
        // Werner by 30 degrees: the label of the parallel 60N beside the
        // meridian 60E was read as the meridian's, west of it where the
        // meridians' stand east.
        {"Werner 80S-80N by 30", {-80, 80, 20, -180, 180, 30}, 21, none, true, false},
        // Werner south of the equator, 100E to 180E, in landscape: at the
        // western edge the parallels run out steeply down and converge, and
        // the run-on of 10S, whose label stands at its own end, crosses the
        // place beyond the end of 20S, 14 points further along, where a
        // label of 20S stood when the search for converging line ends
        // looked within half their reach.
        // The label of 60S, beside its western end at the corner, still
        // stands among the meridians' ends there.
        {"Werner 60S-10S, 100E-180E", {-60, -10, 10, 100, 180, 20}, 21, none, true, true, false, false},
        // Bonne world: the label of the meridian 180W stood beyond a bend
        // of its drawn line, east of the chords there but west of the
        // meridian as the projection lays it out.
        {"Bonne world", {-80, 80, 20, -180, 180, 30}, 20, [] { set(slat1, 45.0f); }, true, false},
        // Conic to 80N, where the meridians converge.
        {"Lambert conic 20-80N",
         {20, 80, 10, -55, 65, 10},
         3,
         [] {
             set(slong1, 0.0f);
             set(slat1, 30.0f);
             set(slat2, 60.0f);
         }},
        // Polar: the meridian 180, whose outer end the outer parallel's
        // labels take.
        {"polar stereographic 50-90N", {50, 90, 10, -180, 180, 30}, 7, [] { set(sangle1, 40.0f); }},
        {"polar gnomonic 50-90N", {50, 90, 10, -180, 180, 45}, 17, [] { set(sangle1, 60.0f); }},
        // Oblique, and the transverse and polyconic maps about 170.
        {"oblique perspective",
         {20, 70, 10, -35, 45, 10},
         12,
         [] {
             set(sangle1, 40.0f);
             float lon = 0.0f, lat = 45.0f;
             soblique(lon, lat, 1);
         }},
        {"transverse Mercator about 170", {-80, 80, 20, 110, 230, 30}, 1, centred(170), true, false},
        // The polyconic's eastern outline meridian 230 stood beside the
        // outline below "-30.0", in the column of the parallels' labels;
        // its ends at the corners carry the labels of 60S and 60N.
        {"polyconic about 170", {-60, 60, 30, 110, 230, 30}, 13, centred(170), true, false},
    };
    for (const Map& map : maps)
        for (const bool land : {false, true}) {
            if (land ? !map.landscape : !map.portrait) continue;
            PageCase c{map.label + (land ? ", landscape" : ", portrait"),
                       land ? landscape : portrait,
                       !land,
                       true,
                       map.g.lat0,
                       map.g.lat1,
                       map.g.latinc,
                       map.g.lon0,
                       map.g.lon1,
                       map.g.loninc,
                       1.0f,
                       1,
                       {},
                       map.proj,
                       [&map] {
                           reset_projection_state();
                           map.setup();
                       }};
            c.nptline = 30;
            const PageCase& page = c;
            c.more = [&page, &map](const PageTexts& texts) { check_read(page, texts, map.every, !map.every, map.among); };
            check_page(c, pages_);
        }
}


// The world maps on the grid the menu starts with (80S-80N, 170W-170E by 10
// degrees), portrait and landscape: every label reads as its own line's and
// none stands among the ends of the lines of the other kind (before, the
// label of the outline meridian 170 stood beyond the end of a parallel on
// the Sanson-Flamsteed, Mollweide, Werner and Bonne maps, in the column of
// the parallels' labels, where the next parallel's end lay further back
// along the slanting outline than the neighbours looked for).
TEST_F(MapPageTest, WorldMapsOnTheStartingGridLabelNoLineAmongTheOtherKindsEnds) {
    const std::vector<std::string> portrait{""}, landscape{"n", "3"};
    struct Map {
        std::string label;
        int proj;
        std::function<void()> setup;
        bool reads = true;  // every label reads as its line's own
        GridDegrees g = {-80, 80, 10, -170, 170, 10};
    };
    const Map maps[] = {
        {"Bonne", 20, [] { set(slat1, 30.0f); }, false},
        {"Werner", 21, [] {}},
        {"Sanson-Flamsteed", 22, [] {}},
        {"Lambert cylindrical equal-area", 23, [] {}},
        {"Mollweide", 24, [] { set(slong1, 0.0f); }},
        {"Van der Grinten", 25, [] { set(slong1, 0.0f); }},
        // The world by 10 degrees to the poles: the label of 180 stood right
        // of the end of a parallel, where its label stands.
        {"Werner world by 10", 21, [] {}, true, {-90, 90, 10, -180, 180, 10}},
    };
    for (const Map& map : maps)
        for (const bool land : {false, true}) {
            PageCase c{map.label + (land ? ", landscape" : ", portrait"),
                       land ? landscape : portrait, !land, true, map.g.lat0, map.g.lat1, map.g.latinc, map.g.lon0,
                       map.g.lon1, map.g.loninc, 1.0f, 1, {}, map.proj,
                       [&map] {
                           reset_projection_state();
                           map.setup();
                       }};
            c.nptline = 30;
            const PageCase& page = c;
            c.more = [&page, &map](const PageTexts& texts) {
                if (map.reads) return check_read(page, texts, false, true, true);
                // Bonne's parallels run out steeply and converge within some
                // labels at their ends: here the labels among the other
                // kind's ends alone.
                ASSERT_FALSE(texts.texts.empty());
                EXPECT_EQ(labels_among_other_ends(read_page(page, texts), texts.texts.back().size), "");
            };
            check_page(c, pages_);
        }
}
}  // namespace
}  // namespace vuk::test
