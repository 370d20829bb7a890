// The latitude-longitude graticule. With m = int((lonmax - lonmin)/loninc +
// 0.0005) meridian intervals, meridian k lies at lonmax - (lonmax - lonmin)
// k/m (east to west); with p parallel intervals likewise, parallel k at
// latmin + (latmax - latmin) k/p (south to north). The increments only fix
// how many lines there are: the lines spread evenly over the whole range,
// both limits included; the 0.0005 lets a ratio that single precision
// leaves just below a whole number (10.999999) count as that number.
#include "maps/graticule.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "columns/list_read.hpp"
#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "figures/number_labels.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "maps/map_boxes.hpp"
#include "maps/map_pen.hpp"
#include "maps/projection_state.hpp"
#include "plot/plot.hpp"

namespace vuk {

GridLl gridll;

namespace {

const Ident kSetId{"sllgrid3", " 3.1", "2024-09-09"};
const Ident kDrawId{"drawllgrid", " 2.6", "2024-09-09"};

// Most intervals of one direction and most segments of a line or tick: a
// graticule asking for more is taken as an improper set-up rather than
// flooding the plot file.
constexpr int kMaxCount = 1000;
constexpr float kTickLabelGap = 1.5f;  // labels stand this many tick lengths outside the frame

// Ticks are at most this share of the graticule's range in their own
// direction: a length typed for a world map (1 degree) would cross a
// regional one, its header and its labels.
constexpr float kTickShare = 0.05f;

int out() { return iocom.IUNITOUT; }

// The eleven values in degrees, as the set-up shows them.
struct Values {
    float latmin, latmax, lonmin, lonmax, latinc, loninc;
    int nptline;
    float tick;
    int npttick, type, ndec;
};

Values from_block() {
    const GridLl& g = gridll;
    return {deg(g.GRIDLATMIN), deg(g.GRIDLATMAX), deg(g.GRIDLONGMIN), deg(g.GRIDLONGMAX), deg(g.GRIDLATINC),
            deg(g.GRIDLONGINC), g.GRIDNPTLINE, deg(g.GRIDTICK), g.GRIDNPTTICK, g.GRIDTYPE, g.GRIDNDEC};
}

void to_block(const Values& v) {
    gridll = {rad(v.latmin), rad(v.latmax), rad(v.lonmin), rad(v.lonmax), rad(v.latinc), rad(v.loninc),
              rad(v.tick), v.nptline, v.npttick, v.type, v.ndec};
}

std::string r8(float v) { return ff(v, 8, 3); }

void menu_body(const Values& v) {
    const int u = out();
    say(u, dashline());
    say(u, "LATITUDE-LONGITUDE GRID PARAMETERS");
    say(u, dashline());
    say(u, "latitude min, max and inc .............10");
    say(u, "latitude minimum ......................11", r8(v.latmin));
    say(u, "latitude maximum ......................12", r8(v.latmax));
    say(u, "latitude increment ....................13", r8(v.latinc));
    say(u, "longitude min, max and inc ............20");
    say(u, "longitude minimum .....................21", r8(v.lonmin));
    say(u, "longitude maximum .....................22", r8(v.lonmax));
    say(u, "longitude increment ...................23", r8(v.loninc));
    say(u, "nb of points to draw grid .............31", fi(v.nptline, 6));
    say(u, "nb of points to draw tick .............32", fi(v.npttick, 6));
    say(u, "tic size (degrees) ....................33", r8(v.tick));
    say(u, "nb of decimals ........................34", fi(v.ndec, 6));
    say(u, "grid type .............................40", fi(v.type, 6));
    const int lim = v.nptline / 3 > 2 ? v.nptline / 3 : 2;
    if ((v.type == 2 || v.type == 3) && v.npttick > lim) {
        say(u, dashline());
        say(u, "WARNING: too many points for tick marks ?");
        say(u, dashline());
    }
    say(u, dashline());
    say(u, "EXIT SUBROUTINE .......................99");
}

// The refusal of an increment <= 0, which would leave no interval count.
void increment_refused(float inc) {
    map_error(kSetId, {"increment = " + ff(inc, 8, 3), "increment must be > 0", "==> RETRYING"});
}

// An increment > 0 under a real prompt; after a refusal the question offers
// again the increment held before it, not the refused one.
void ask_increment(float& inc, const char* prompt) {
    const float held = inc;
    for (;;) {
        int st = 0;
        inrealdef(inc, prompt, inc, st);
        if (inc > 0.0f) return;
        increment_refused(inc);
        inc = held;
    }
}

// Minimum, maximum and increment in free format on one request; an
// unreadable answer or an increment <= 0 repeats the request and the read.
void ask_three(const char* request, int blanks, float& lo, float& hi, float& inc) {
    for (;;) {
        say(out(), request);
        wline(out(), std::string(static_cast<std::size_t>(blanks), ' ') + "in degrees");
        float v[3] = {lo, hi, inc};
        const int unit = iocom.IUNITIN;
        const host::ReadStatus st = read_reals(unit, v, 3);
        if (st == host::ReadStatus::eof) dialogue_end(unit);  // asked again at the keyboard
        if (st != host::ReadStatus::ok) continue;
        if (!(v[2] > 0.0f)) {
            increment_refused(v[2]);
            continue;
        }
        lo = v[0];
        hi = v[1];
        inc = v[2];
        return;
    }
}

void menu(Values& v) {
    for (;;) {
        submenuhead(kSetId);
        if (iocom.LWITO(2)) {
            menu_body(v);
            menutail();
        }
        int code = 99, st = 0;
        inintegdef(code, "your choice", 99, st);
        switch (code) {
            case 99: return;
            case 10: ask_three("enter latitude mini, maxi and increment", 30, v.latmin, v.latmax, v.latinc); break;
            case 11: inrealdef(v.latmin, "latitude minimum", v.latmin, st); break;
            case 12: inrealdef(v.latmax, "latitude maximum", v.latmax, st); break;
            case 13: ask_increment(v.latinc, "latitude increment"); break;
            case 20: ask_three("enter longitude mini, maxi and increment", 31, v.lonmin, v.lonmax, v.loninc); break;
            case 21: inrealdef(v.lonmin, "longitude minimum", v.lonmin, st); break;
            case 22: inrealdef(v.lonmax, "longitude maximum", v.lonmax, st); break;
            case 23: ask_increment(v.loninc, "longitude increment"); break;
            case 31: inintegvindef(v.nptline, "nb of pts per grid line", v.nptline, 1, kMaxCount, st); break;
            case 32: inintegvindef(v.npttick, "nb of pts per tick", v.npttick, 1, kMaxCount, st); break;
            case 33: inrealdef(v.tick, "tic size in degrees", v.tick, st); break;
            case 34: inintegvindef(v.ndec, "nb of tick labels decimals", v.ndec, 0, 4, st); break;
            case 40:
                say(out(), "no grid ..........0");
                say(out(), "regular grid .....1");
                say(out(), "ticks out grid ...2");
                say(out(), "ticks in  grid....3");
                inintegvindef(v.type, "your choice", v.type, 0, 3, st);
                break;
            default: break;
        }
    }
}

// Number of intervals of one direction, or -1 when the range and increment
// give none, too many or no number at all.
int intervals(float lo, float hi, float inc) {
    if (!(inc > 0.0f) || !(hi > lo)) return -1;
    const float q = (hi - lo) / inc + 0.0005f;
    return q >= 1.0f && q < static_cast<float>(kMaxCount) + 1.0f ? static_cast<int>(q) : -1;
}

// One line from (lon0, lat0) in n equal steps of (dlon, dlat)/n: pen up at
// the start, then pen down at the start again and at every step.
void line(float lon0, float lat0, float dlon, float dlat, int n) {
    MapPen p;
    p.to(lon0, lat0, 0);
    const float fn = static_cast<float>(n);
    for (int j = 0; j <= n; ++j) {
        const float fj = static_cast<float>(j);
        p.to(lon0 + dlon * fj / fn, lat0 + dlat * fj / fn, 1);
    }
}

// One tick from (lon0, lat0) in n steps (slon, slat).
void tick(float lon0, float lat0, float slon, float slat, int n) {
    MapPen p;
    p.to(lon0, lat0, 0);
    for (int j = 0; j <= n; ++j) {
        const float fj = static_cast<float>(j);
        p.to(lon0 + slon * fj, lat0 + slat * fj, 1);
    }
}

// The label of a line: its value in degrees in 9 characters. A line spread
// onto 0 from other limits lies a rounding off it: a value that rounds to
// 0 with the label's decimals is written 0, not -0.0.
FText<9> label_text(float value, int ndec) {
    FText<9> t;
    int nc = 0;
    float v = deg(value);
    if (std::fabs(v) < 0.5f * std::pow(10.0f, static_cast<float>(-ndec))) v = 0.0f;
    real2charf1(t, nc, ndec, 9, v);
    return t;
}

// The label of a line at (lon, lat).
void label(float lon, float lat, float value, int ndec) {
    float x, y;
    projlln(&x, &y, &lon, &lat, 1);
    if (!has_projection(x, y)) return;
    ustext2(x, y, label_text(value, ndec).view());
}

void align(int a) { stextalign(a, 1); }

// Which labels of one edge are shown, the labels anchored at (lon[k],
// lat[k]) with the alignment a: thinned where they would run together, and
// kept clear of those shown on earlier edges (`kept`, at the corners), a
// third of the text height apart (thinned_labels). A label without
// projection is never shown. The boxes shown are added to `kept`.
std::vector<char> shown_labels(const std::vector<float>& lon, const std::vector<float>& lat,
                               const std::vector<float>& value, int a, int ndec, std::vector<LabelBox>& kept) {
    const std::size_t n = lon.size();
    float h = 0.0f;
    stextsize(h, 3);
    std::vector<LabelBox> box;
    std::vector<std::size_t> at;  // the labels with a projection
    for (std::size_t k = 0; k < n; ++k) {
        float lo = lon[k], la = lat[k], x, y;
        projlln(&x, &y, &lo, &la, 1);
        if (!has_projection(x, y)) continue;
        us2cm(&x, &y, &x, &y, 1);
        box.push_back(label_box(x, y, label_width_cm(label_text(value[k], ndec).view()), h, a));
        at.push_back(k);
    }
    const std::vector<char> shown = thinned_labels(box, h / 3.0f, kept);
    std::vector<char> drawn(n, 0);
    for (std::size_t i = 0; i < at.size(); ++i) drawn[at[i]] = shown[i];
    return drawn;
}

bool proper(const GridLl& g, int m, int p) {
    return m >= 1 && p >= 1 && g.GRIDNPTLINE >= 1 && g.GRIDNPTLINE <= kMaxCount && g.GRIDNPTTICK >= 1 &&
           g.GRIDNPTTICK <= kMaxCount && g.GRIDTYPE >= 0 && g.GRIDTYPE <= 3 && g.GRIDNDEC >= 0 && g.GRIDNDEC <= 4 &&
           std::isfinite(g.GRIDTICK);
}

// The tick length t limited to kTickShare of the range r, its sign kept.
float limited_tick(float t, float r) {
    const float most = kTickShare * r;
    return std::fabs(t) > most ? std::copysign(most, t) : t;
}

// The lines of the stored graticule: m meridian and p parallel intervals,
// the tick lengths on meridians (in latitude) and on parallels (in
// longitude), each limited to its share of the range, and the label gaps.
struct Lines {
    const GridLl& g;
    int m = -1, p = -1;
    float dlon = 0, dlat = 0, tklat = 0, tklon = 0, gaplat = 0, gaplon = 0;
    explicit Lines(const GridLl& grid) : g(grid) {
        m = intervals(g.GRIDLONGMIN, g.GRIDLONGMAX, g.GRIDLONGINC);
        p = intervals(g.GRIDLATMIN, g.GRIDLATMAX, g.GRIDLATINC);
        dlon = g.GRIDLONGMAX - g.GRIDLONGMIN;
        dlat = g.GRIDLATMAX - g.GRIDLATMIN;
        tklat = limited_tick(g.GRIDTICK, dlat);
        tklon = limited_tick(g.GRIDTICK, dlon);
        gaplat = kTickLabelGap * tklat;
        gaplon = kTickLabelGap * tklon;
    }
    bool drawable() const { return proper(g, m, p); }
    float meridian(int k) const { return g.GRIDLONGMAX - dlon * static_cast<float>(k) / static_cast<float>(m); }
    float parallel(int k) const { return g.GRIDLATMIN + dlat * static_cast<float>(k) / static_cast<float>(p); }
};

}  // namespace

void sllgrid3(float& latmin, float& latmax, float& lonmin, float& lonmax, float& latinc, float& loninc,
              int& nptline, float& tick, int& npttick, int& type, int& ndec, int mode) {
    Values v{latmin, latmax, lonmin, lonmax, latinc, loninc, nptline, tick, npttick, type, ndec};
    if (mode == 2 || mode == 3) v = from_block();
    if (mode == 4 || mode == 5) v = {-80.0f, 80.0f, -170.0f, 170.0f, 10.0f, 10.0f, 3, 1.0f, 2, 1, 1};
    if (mode % 2 == 0) menu(v);
    if (mode != 3) to_block(v);
    latmin = v.latmin, latmax = v.latmax, lonmin = v.lonmin, lonmax = v.lonmax, latinc = v.latinc;
    loninc = v.loninc, nptline = v.nptline, tick = v.tick, npttick = v.npttick, type = v.type, ndec = v.ndec;
}

void drawllgrid() {
    const int u = out();
    const GridLl& g = gridll;
    submenuhead(kDrawId);
    if (g.GRIDTYPE == 0) {
        say(u, "NO LAT-LONG GRID");
        menutail();
        return;
    }
    const Lines L(g);
    const int m = L.m, p = L.p;
    if (!L.drawable()) {
        map_error(kDrawId, {"latitude  min, max, inc = " + ff(deg(g.GRIDLATMIN), 8, 3) + " " +
                                ff(deg(g.GRIDLATMAX), 8, 3) + " " + ff(deg(g.GRIDLATINC), 8, 3),
                            "longitude min, max, inc = " + ff(deg(g.GRIDLONGMIN), 8, 3) + " " +
                                ff(deg(g.GRIDLONGMAX), 8, 3) + " " + ff(deg(g.GRIDLONGINC), 8, 3),
                            "nb of points per line, per tick = " + fi(g.GRIDNPTLINE, 6) + fi(g.GRIDNPTTICK, 6),
                            "grid type = " + fi(g.GRIDTYPE, 4), "IMPROPER GRID SET UP", "===> NO ACTION"});
        menutail();
        return;
    }
    const int t = g.GRIDTYPE, ndec = g.GRIDNDEC;
    const float dlon = L.dlon, dlat = L.dlat;
    // Ticks point away from the graticule for types 1 and 2, into it for 3.
    const float sign = t == 3 ? 1.0f : -1.0f, nt = static_cast<float>(g.GRIDNPTTICK);
    const float slat = sign * L.tklat / nt, slon = sign * L.tklon / nt;
    const auto meridian = [&](int k) { return L.meridian(k); };
    const auto parallel = [&](int k) { return L.parallel(k); };

    say(u, "LAT-LONG GRID TYPE =", fi(t, 4));
    say(u, "nb of meridians =", fi(m + 1, 4));
    if (t == 1) {
        for (int k = 0; k <= m; ++k) line(meridian(k), g.GRIDLATMIN, 0.0f, dlat, g.GRIDNPTLINE);
    } else {
        line(g.GRIDLONGMAX, g.GRIDLATMIN, 0.0f, dlat, g.GRIDNPTLINE);
        line(g.GRIDLONGMIN, g.GRIDLATMIN, 0.0f, dlat, g.GRIDNPTLINE);
    }
    // One edge: line k crosses it at where(k) = (lon, lat, value); its tick
    // goes from there in steps (slo, sla), its label stands (glo, gla) away
    // with the alignment a when shown.
    std::vector<LabelBox> kept;  // the labels shown on the edges before
    struct At {
        float lon, lat, value;
    };
    const auto edge = [&](int a, int n, auto where, float glo, float gla, float slo, float sla) {
        std::vector<float> lon, lat, val;
        for (int k = 0; k <= n; ++k) {
            const At w = where(k);
            lon.push_back(w.lon + glo);
            lat.push_back(w.lat + gla);
            val.push_back(w.value);
        }
        align(a);
        const std::vector<char> show = shown_labels(lon, lat, val, a, ndec, kept);
        for (int k = 0; k <= n; ++k) {
            const At w = where(k);
            const std::size_t i = static_cast<std::size_t>(k);
            tick(w.lon, w.lat, slo, sla, g.GRIDNPTTICK);
            if (show[i]) label(lon[i], lat[i], w.value, ndec);
        }
    };
    const auto south = [&](int k) { return At{meridian(k), g.GRIDLATMIN, meridian(k)}; };
    const auto north = [&](int k) { return At{meridian(k), g.GRIDLATMAX, meridian(k)}; };
    edge(-10, m, south, 0.0f, -L.gaplat, 0.0f, slat);
    edge(-2, m, north, 0.0f, L.gaplat, 0.0f, -slat);

    say(u, "nb of parallels =", fi(p + 1, 4));
    if (t == 1) {
        for (int k = 0; k <= p; ++k) line(g.GRIDLONGMAX, parallel(k), -dlon, 0.0f, g.GRIDNPTLINE);
    } else {
        line(g.GRIDLONGMAX, g.GRIDLATMIN, -dlon, 0.0f, g.GRIDNPTLINE);
        line(g.GRIDLONGMAX, g.GRIDLATMAX, -dlon, 0.0f, g.GRIDNPTLINE);
    }
    const auto east = [&](int k) { return At{g.GRIDLONGMAX, parallel(k), parallel(k)}; };
    const auto west = [&](int k) { return At{g.GRIDLONGMIN, parallel(k), parallel(k)}; };
    edge(-5, p, east, L.gaplon, 0.0f, -slon, 0.0f);
    edge(-7, p, west, -L.gaplon, 0.0f, slon, 0.0f);
    menutail();
}

void extrllgrid2(float& xmin, float& ymin, float& xmax, float& ymax, int npts) {
    const GridLl& g = gridll;
    const int n = npts < 2 ? 2 : npts;
    const float fn = static_cast<float>(n - 1);
    const float dlon = g.GRIDLONGMAX - g.GRIDLONGMIN, dlat = g.GRIDLATMAX - g.GRIDLATMIN;
    xmin = ymin = std::numeric_limits<float>::infinity();
    xmax = ymax = -std::numeric_limits<float>::infinity();
    const auto take = [&](float lon, float lat) {
        float x, y;
        projlln(&x, &y, &lon, &lat, 1);
        if (!has_projection(x, y)) return;
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
    };
    take(g.GRIDLONGMIN, g.GRIDLATMIN);
    take(g.GRIDLONGMIN, g.GRIDLATMAX);
    for (int i = 2; i <= n; ++i) {
        const float lon = g.GRIDLONGMIN + dlon * static_cast<float>(i - 1) / fn;
        take(lon, g.GRIDLATMIN);
        take(lon, g.GRIDLATMAX);
    }
    for (int i = 2; i <= n - 1; ++i) {
        const float lat = g.GRIDLATMIN + dlat * static_cast<float>(i - 1) / fn;
        take(g.GRIDLONGMIN, lat);
        take(g.GRIDLONGMAX, lat);
    }
}

bool extrllgridlabels(float& xmin, float& ymin, float& xmax, float& ymax, float& widest) {
    const GridLl& g = gridll;
    const Lines L(g);
    if (g.GRIDTYPE == 0 || !L.drawable()) return false;
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0, w = 0.0f;
    const auto take = [&](float lon, float lat, float value) {
        float x, y;
        projlln(&x, &y, &lon, &lat, 1);
        if (!has_projection(x, y)) return;
        x0 = std::fmin(x0, x);
        x1 = std::fmax(x1, x);
        y0 = std::fmin(y0, y);
        y1 = std::fmax(y1, y);
        w = std::fmax(w, label_width_cm(label_text(value, g.GRIDNDEC).view()));
    };
    for (int k = 0; k <= L.m; ++k) {
        take(L.meridian(k), g.GRIDLATMIN - L.gaplat, L.meridian(k));
        take(L.meridian(k), g.GRIDLATMAX + L.gaplat, L.meridian(k));
    }
    for (int k = 0; k <= L.p; ++k) {
        take(g.GRIDLONGMAX + L.gaplon, L.parallel(k), L.parallel(k));
        take(g.GRIDLONGMIN - L.gaplon, L.parallel(k), L.parallel(k));
    }
    if (!(x0 <= x1)) return false;
    xmin = x0, ymin = y0, xmax = x1, ymax = y1, widest = w;
    return true;
}

}  // namespace vuk
