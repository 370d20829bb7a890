#include "figures/xy_grid.hpp"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "figures/figure_text.hpp"
#include "figures/number_labels.hpp"
#include "host/free_format.hpp"
#include "plot/plot.hpp"

namespace vuk {

using namespace fig;

GridXY gridxy;

namespace {

const Ident kSetId{"sxygrid2", " 1.2", "2016-10-18"};
const Ident kDrawId{"drawxygrid", " 1.2", "2016-10-18"};

// Most lines of one direction, and most segments of one line or tick: a
// grid asking for more is degenerate (or would flood the plot file).
constexpr int kMaxLines = 1000;
constexpr int kMaxSegments = 1000;

std::string g13(float v) { return fg(v, 13, 6); }

// Three reals on the standard input in free format; a read error repeats
// the request line and the read.
void read3(const char* request, float& a, float& b, float& c) {
    const int u = iocom.IUNITOUT;
    for (;;) {
        say(u, request);
        float v[3] = {a, b, c};
        int got = 0;
        bool fail = false;
        while (got < 3 && !fail) {
            std::string line;
            // The request is shown again when a command file ends here.
            if (dialogue_read(iocom.IUNITIN, line, [&] { say(u, request); }) != host::ReadStatus::ok) {
                fail = true;
                break;
            }
            std::size_t pos = 0;
            std::string_view item;
            while (got < 3 && free_item(line, pos, item)) {
                if (item.empty()) {
                    ++got;  // a null item keeps the value
                    continue;
                }
                float x = 0;
                if (!parse_real(item, x)) {
                    fail = true;
                    break;
                }
                v[got++] = x;
            }
            if (!fail && pos < line.size() && line.find('/', pos) != std::string::npos && got < 3) break;
        }
        if (fail) continue;
        a = v[0];
        b = v[1];
        c = v[2];
        return;
    }
}

// Number of line intervals of one direction, or -1 (with a warning) when
// the range and increment give none or too many.
int intervals(char axis, float lo, float hi, float inc) {
    const float q = (hi - lo) / inc + 0.0005f;
    if (std::isfinite(q) && q >= 1.0f && q < static_cast<float>(kMaxLines) + 1.0f) return static_cast<int>(q);
    const int u = iocom.IUNITOUT;
    const std::string a(1, axis);
    warninghead(kDrawId);
    say(u, "Degenerate " + a + " grid:");
    say(u, a + " minimum   =", g13(lo));
    say(u, a + " maximum   =", g13(hi));
    say(u, a + " increment =", g13(inc));
    say(u, "max nb of lines =", fi(kMaxLines, 6));
    say(u, "==> NO " + a + " = cte LINES");
    warningtail00();
    return -1;
}

void label(float x, float y, float value, int ndec) { ustext2(x, y, charf1(value, ndec, 9)); }

// The labels of one edge in user units: label i anchored at (x[i], y[i])
// with the value v[i].
struct EdgeLabels {
    std::vector<float> x, y, v;
};

// Which labels of one edge are shown with the alignment a in force, the
// boxes of the labels shown on earlier edges in `kept`; the labels stay a
// third of the text height apart.
std::vector<char> shown_labels(const EdgeLabels& e, int a, int ndec, std::vector<LabelBox>& kept) {
    float h = 0.0f;
    stextsize(h, 3);
    std::vector<LabelBox> box;
    for (std::size_t i = 0; i < e.x.size(); ++i) {
        float x, y;
        us2cm(&x, &y, &e.x[i], &e.y[i], 1);
        box.push_back(label_box(x, y, label_width_cm(charf1(e.v[i], ndec, 9)), h, a));
    }
    return thinned_labels(box, h / 3.0f, kept);
}

// One grid line: a move to (x0, y0), then n + 1 draws along (dx, dy) in n
// equal parts, the first to the move point itself.
void gridline(float x0, float y0, float dx, float dy, int n) {
    const float fn = static_cast<float>(n);
    usplot(x0, y0, 0);
    for (int k = 0; k <= n; ++k) {
        const float fk = static_cast<float>(k);
        usplot(x0 + fk * dx / fn, y0 + fk * dy / fn, 1);
    }
}

// One tick: a move to (x0, y0), then n + 1 draws in steps (sx, sy).
void tick(float x0, float y0, float sx, float sy, int n) {
    usplot(x0, y0, 0);
    for (int k = 0; k <= n; ++k) {
        const float fk = static_cast<float>(k);
        usplot(x0 + fk * sx, y0 + fk * sy, 1);
    }
}

}  // namespace

void sxygrid2(float& xmin, float& xmax, float& ymin, float& ymax, float& xinc, float& yinc, int& npgrid,
              float& ticsize, int& nptick, int& igridtype, int& ndec, int mode) {
    const int u = iocom.IUNITOUT;
    GridXY g{xmin, xmax, ymin, ymax, xinc, yinc, ticsize, npgrid, nptick, igridtype, ndec};
    if (mode == 2 || mode == 3) g = gridxy;
    if (mode == 4 || mode == 5) g = GridXY{-10, 10, -10, 10, 1, 1, 0.5f, 2, 2, 1, 1};
    if (mode % 2 == 0) {
        for (;;) {
            submenuhead(kSetId);
            if (iocom.LWITO(2)) {
                say(u, kDash43);
                say(u, "X-Y GRID PARAMETERS");
                say(u, kDash43);
                say(u, "X min, max and inc ............10");
                say(u, "X minimum .....................11", g13(g.xmin));
                say(u, "X maximum .....................12", g13(g.xmax));
                say(u, "X increment ...................13", g13(g.xinc));
                say(u, "Y min, max and inc ............20");
                say(u, "Y minimum .....................21", g13(g.ymin));
                say(u, "Y maximum .....................22", g13(g.ymax));
                say(u, "Y increment ...................23", g13(g.yinc));
                say(u, "nb of points to draw grid......31", fi(g.npgrid, 6));
                say(u, "nb of points to draw tick......32", fi(g.nptick, 6));
                say(u, "tic size ......................33", g13(g.ticsize));
                say(u, "nb of decimals ................34", fi(g.ndec, 6));
                say(u, "grid type .....................40", fi(g.igridtype, 6));
                const int lim = g.npgrid / 3 > 2 ? g.npgrid / 3 : 2;
                if ((g.igridtype == 2 || g.igridtype == 3) && g.nptick > lim) {
                    say(u, kDash43);
                    say(u, "WARNING:");
                    say(u, "too many points for tick marks ?");
                    say(u, kDash43);
                }
                say(u, kDash43);
                say(u, "EXIT ..........................99");
                menutail();
            }
            const int irep = choice99();
            if (irep == 99) break;
            int st = 0;
            switch (irep) {
                case 10: read3(" enter X mini, maxi and increment", g.xmin, g.xmax, g.xinc); break;
                case 11: inrealdef(g.xmin, "X minimum", g.xmin, st); break;
                case 12: inrealdef(g.xmax, "X maximum", g.xmax, st); break;
                case 13: inrealdef(g.xinc, "X increment", g.xinc, st); break;
                case 20: read3(" enter Y mini, maxi and increment", g.ymin, g.ymax, g.yinc); break;
                case 21: inrealdef(g.ymin, "Y minimum", g.ymin, st); break;
                case 22: inrealdef(g.ymax, "Y maximum", g.ymax, st); break;
                case 23: inrealdef(g.yinc, "Y increment", g.yinc, st); break;
                case 31: inintegdef(g.npgrid, "nb of pts per grid line", g.npgrid, st); break;
                case 32: inintegdef(g.nptick, "nb of pts per tick", g.nptick, st); break;
                case 33: inrealdef(g.ticsize, "tic size", g.ticsize, st); break;
                case 34: inintegvindef(g.ndec, "nb of tick labels decimals", g.ndec, 0, 6, st); break;
                case 40:
                    say(u, "no grid ..........0");
                    say(u, "regular grid .....1");
                    say(u, "ticks out grid ...2");
                    say(u, "ticks in  grid....3");
                    inintegvindef(g.igridtype, "your choice", g.igridtype, 0, 3, st);
                    break;
                default: break;
            }
        }
    }
    if (mode != 3) gridxy = g;
    xmin = g.xmin, xmax = g.xmax, ymin = g.ymin, ymax = g.ymax, xinc = g.xinc, yinc = g.yinc;
    npgrid = g.npgrid, ticsize = g.ticsize, nptick = g.nptick, igridtype = g.igridtype, ndec = g.ndec;
}

void drawxygrid() {
    const int u = iocom.IUNITOUT;
    const GridXY& g = gridxy;
    // A grid type outside 0..3 (given silently) is taken as type 0: no grid.
    const int t = g.igridtype >= 1 && g.igridtype <= 3 ? g.igridtype : 0;
    submenuhead(kDrawId);
    if (t == 0) {
        say(u, "NO X-Y GRID");
        menutail();
        return;
    }
    say(u, "X-Y GRID TYPE =", fi(t, 4));
    const float dx = g.xmax - g.xmin, dy = g.ymax - g.ymin, tic = g.ticsize;
    const int ndec = g.ndec < 0 ? 0 : (g.ndec > 6 ? 6 : g.ndec);
    // Segment counts: none gives no lines (or no ticks), too many are cut.
    int ng = g.npgrid > kMaxSegments ? kMaxSegments : g.npgrid;
    int nk = g.nptick > kMaxSegments ? kMaxSegments : g.nptick;
    if (ng < 1 || nk < 1) {
        warninghead(kDrawId);
        say(u, "nb of points per grid line =", fi(g.npgrid, 6));
        say(u, "nb of points per tick      =", fi(g.nptick, 6));
        if (ng < 1) say(u, "==> NO GRID LINES");
        if (nk < 1) say(u, "==> NO TICKS");
        warningtail00();
    }
    // Ticks of the bottom and top sides run in y, those of the right and
    // left sides in x, each at most a twentieth of the grid's range that way.
    const float ticy = limited_tick(tic, dy), ticx = limited_tick(tic, dx);
    const float step = (t == 3 ? 1.0f : -1.0f) * (nk >= 1 ? 1.0f / static_cast<float>(nk) : 0.0f);
    const float sy = step * ticy, sx = step * ticx;

    std::vector<LabelBox> kept;  // the labels shown on the edges before

    const int nx = intervals('X', g.xmin, g.xmax, g.xinc);
    if (nx >= 1) {
        say(u, "nb of X = cte lines:", fi(nx + 1, 4));
        const float fnx = static_cast<float>(nx);
        if (ng >= 1) {
            const int l = t == 1 ? nx : 1;
            const float fl = static_cast<float>(l);
            for (int i = 0; i <= l; ++i) {
                const float x = g.xmax - (static_cast<float>(i) / fl) * dx;
                gridline(x, g.ymin, 0.0f, dy, ng);
            }
        }
        // Label i of the bottom and top edges: below and above line i.
        EdgeLabels bottom, top;
        for (int i = 0; i <= nx; ++i) {
            const float x = g.xmax - (static_cast<float>(i) / fnx) * dx;
            bottom.x.push_back(x), bottom.y.push_back(g.ymin - 1.5f * ticy), bottom.v.push_back(x);
            top.x.push_back(x), top.y.push_back(g.ymax + 1.5f * ticy), top.v.push_back(x);
        }
        int j = -10;
        stextalign(j, 1);
        std::vector<char> show = shown_labels(bottom, -10, ndec, kept);
        for (int i = 0; i <= nx; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (nk >= 1) tick(bottom.x[k], g.ymin, 0.0f, sy, nk);
            if (show[k]) label(bottom.x[k], bottom.y[k], bottom.v[k], ndec);
        }
        j = -2;
        stextalign(j, 1);
        show = shown_labels(top, -2, ndec, kept);
        for (int i = 0; i <= nx; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (nk >= 1) tick(top.x[k], g.ymax, 0.0f, -sy, nk);
            if (show[k]) label(top.x[k], top.y[k], top.v[k], ndec);
        }
    }

    const int ny = intervals('Y', g.ymin, g.ymax, g.yinc);
    if (ny >= 1) {
        say(u, "nb of X = cte lines:", fi(ny + 1, 4));
        const float fny = static_cast<float>(ny);
        if (ng >= 1) {
            const int l = t == 1 ? ny : 1;
            const float fl = static_cast<float>(l);
            for (int i = 0; i <= l; ++i) {
                const float y = g.ymin + (static_cast<float>(i) / fl) * dy;
                gridline(g.xmax, y, -dx, 0.0f, ng);
            }
        }
        // Label i of the right and left edges: beside line i.
        EdgeLabels right, left;
        for (int i = 0; i <= ny; ++i) {
            const float y = g.ymin + (static_cast<float>(i) / fny) * dy;
            right.x.push_back(g.xmax + 1.5f * ticx), right.y.push_back(y), right.v.push_back(y);
            left.x.push_back(g.xmin - 1.5f * ticx), left.y.push_back(y), left.v.push_back(y);
        }
        int j = -5;
        stextalign(j, 1);
        std::vector<char> show = shown_labels(right, -5, ndec, kept);
        for (int i = 0; i <= ny; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (nk >= 1) tick(g.xmax, right.y[k], -sx, 0.0f, nk);
            if (show[k]) label(right.x[k], right.y[k], right.v[k], ndec);
        }
        j = -7;
        stextalign(j, 1);
        show = shown_labels(left, -7, ndec, kept);
        for (int i = 0; i <= ny; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (nk >= 1) tick(g.xmin, left.y[k], sx, 0.0f, nk);
            if (show[k]) label(left.x[k], left.y[k], left.v[k], ndec);
        }
    }
    menutail();
}

}  // namespace vuk
