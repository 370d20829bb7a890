// One straight annotated axis between two points of the page (cm): line,
// ticks, sub-ticks, annotations and label on the tick side.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "figures/axes.hpp"
#include "figures/figure_text.hpp"
#include "figures/number_labels.hpp"
#include "geometry/angles.hpp"
#include "geometry/vectors.hpp"
#include "plot/plot.hpp"

namespace vuk {

using namespace fig;

namespace {

const Ident kId11{"cmaxis11", " 1.1", "2016-10-18"};
const Ident kId01{"cmaxis01", " 1.0", "2008-01-28"};
const Ident kTicId{"cmtic2", " 2.0", "2008-01-28"};


float reduce(float a, float m) {
    float r = 0;
    moducr(&r, &a, m, 1);
    return r;
}

// An annotation: the value truncated toward zero with 0 decimals, else
// written with that many decimals, in at most kAnnotationLen characters.
std::string annotation(float v, int ndig) {
    return ndig == 0 ? chari(trunc_int(v), kAnnotationLen) : charf1(v, ndig, kAnnotationLen);
}

// One annotation: its anchor on the page (cm) and its text.
struct Annotation {
    float x, y;
    std::string text;
};

// Which annotations of one axis are drawn, all at the text angle `angle`
// (degrees) with the alignment `just` and height h (cm). They run together
// when two on one line come closer than a quarter of the drawn height
// (about a blank) or when two lines of them overlap; then every n-th is
// kept from the first, and the last (thinned_labels), a quarter of the
// height apart every way. Else all are drawn. Their boxes are taken in the
// frame of the text, where they lie upright.
std::vector<char> shown_annotations(const std::vector<Annotation>& lab, float angle, int just, float h) {
    const float hd = drawn_text_height_cm(h);
    const float c = std::cos(rad(angle)), s = std::sin(rad(angle));
    const float blank = 0.25f * hd;
    std::vector<LabelBox> box, line;
    box.reserve(lab.size());
    line.reserve(lab.size());
    for (const Annotation& a : lab) {
        const float x = c * a.x + s * a.y, y = c * a.y - s * a.x;
        const LabelBox b = label_box(x, y, number_width_em(a.text) * hd, hd, just);
        box.push_back(b);
        // Half a blank more at either end: boxes that meet are too close.
        line.push_back({b.x0 - 0.5f * blank, b.y0, b.x1 + 0.5f * blank, b.y1});
    }
    std::vector<LabelBox> kept;  // the axis alone: the other axes are apart
    const std::vector<char> all = thinned_labels(line, 0.0f, kept);
    for (const char k : all) {
        if (!k) {
            kept.clear();
            return thinned_labels(box, blank, kept);
        }
    }
    return all;
}

void draw_axis(const Ident& id, float x0, float y0, float x1, float y1, float tica, int nsubint, int nlabintk,
               float wau1, float wau2, float waud, int ndig, float size, int iorient, std::string_view label) {
    const int u = iocom.IUNITOUT;
    // 1. Text attributes in force before the call.
    float h0 = 0, a0 = 0;
    int j0 = 0;
    stextsize(h0, 3);
    stextangle(a0, 3);
    stextalign(j0, 3);

    // 2. Axis line and direction.
    const float oax[2] = {x0, y0};
    const float vax[2] = {x1 - x0, y1 - y0};
    float t = 0;
    xy2t(&t, &vax[0], &vax[1], 1);
    const float d = deg(t);
    {
        const float lx[2] = {x0, x1}, ly[2] = {y0, y1};
        cmline(lx, ly, 2);
    }

    // 3. Consistency of the increment.
    float inc = waud != 0.0f ? waud : wau2 - wau1;
    float n = (wau2 - wau1) / inc;
    bool tics = true;
    if (waud == 0.0f || n < 0.0f) {
        if (n < 0.0f) {
            inc = -inc;
            n = -n;
        }
        warninghead(id);
        say(u, "Inconsistent annotation increment:");
        increment_lines(wau1, wau2, waud);
        say(u, "=> RESET increment =", r93(inc));
        warningtail00();
    } else if (n == 0.0f) {
        warninghead(id);
        say(u, "Identical annotation bounds:");
        increment_lines(wau1, wau2, waud);
        say(u, "=> SKIPPING TICS");
        warningtail00();
        tics = false;
    }
    // An increment that asks for more than kAxisMaxTics ticks (or for a
    // tick count that is no number) draws no ticks, after a warning.
    if (tics && !std::isnan(n) && n > kAxisMaxTics) {
        // An increment tiny against the bounds: a tick count beyond any
        // drawing (or beyond the integers) is refused.
        warninghead(id);
        say(u, "Too many tics for the annotation bounds:");
        increment_lines(wau1, wau2, waud);
        say(u, "max nb of tics     =", fi(static_cast<int>(kAxisMaxTics), 9));
        say(u, "=> SKIPPING TICS");
        warningtail00();
        tics = false;
    }

    // Tick direction and the annotation width estimate (also used by the
    // label when the ticks are skipped).
    const float tt = reduce(tica, 360.0f);
    const float vt[2] = {std::cos(rad(d + tt)), std::sin(rad(d + tt))};
    float w = 0;
    {
        // In characters of about a digit's width: the minus sign counts as
        // one, the decimal point as half. The widest annotation is at one of
        // the ends (those between are smaller in magnitude).
        const int c1 = static_cast<int>(annotation(wau1, ndig).size());
        const int c2 = static_cast<int>(annotation(wau2, ndig).size());
        w = static_cast<float>(c1 > c2 ? c1 : c2);
        if (ndig != 0) w = w - 0.5f;
    }
    const float wcm = w * 0.48f * size;

    if (tics) {
        // 4. Tick count; N that is no number (zero increment with equal
        // bounds) gives no tick at all.
        const AxisTicks tk = axis_ticks(n, nsubint);
        const int ntics = tk.ntics;
        float dax[2] = {0.0f, 0.0f};
        if (std::isfinite(n)) {
            dax[0] = vax[0] / n;
            dax[1] = vax[1] / n;
        }
        const float dtic[2] = {kAxisTickLength * size * vt[0], kAxisTickLength * size * vt[1]};

        // 7.1 Text angle and justification of the annotations, set with
        // their height (7.2) before their places are weighed.
        float aa = 0;
        int jj = 0;
        if (iorient != 2) {
            aa = reduce(d + tt, 360.0f);
            if (aa > -90.0f && aa <= 90.0f) {
                jj = -5;
            } else {
                aa = reduce(aa, 180.0f);
                jj = -7;
            }
        } else {
            aa = reduce(d, 360.0f);
            if (aa > -90.0f && aa <= 90.0f) {
                jj = tt >= 0.0f ? -2 : -10;
            } else {
                aa = reduce(aa, 180.0f);
                jj = tt >= 0.0f ? -10 : -2;
            }
        }
        float hs = kAxisAnnotationHeight * size;
        stextsize(hs, 1);
        stextangle(aa, 1);
        stextalign(jj, 1);
        const int step = nlabintk < 1 ? 1 : nlabintk;  // 0 or below: every tick
        // As many as (ntics + step - 1) / step, without passing the integer
        // range for a very large step.
        const int nlab = ntics < 1 ? 0 : (ntics - 1) / step + 1;
        std::vector<Annotation> lab;
        lab.reserve(static_cast<std::size_t>(nlab));
        for (int k = 0; k < nlab; ++k) {
            const int i = 1 + k * step;
            const float fi1 = static_cast<float>(i - 1);
            const float v = wau1 + fi1 * inc;
            const float ax = oax[0] + kAxisAnnotationOffset * size * vt[0] + fi1 * dax[0];
            const float ay = oax[1] + kAxisAnnotationOffset * size * vt[1] + fi1 * dax[1];
            lab.push_back({ax, ay, annotation(v, ndig)});
        }
        const std::vector<char> shown = shown_annotations(lab, aa, jj, hs);

        // 5. Ticks and sub-ticks. Ticks closer together than the blank the
        // annotations keep on a line (a quarter of their drawn height) run
        // into a bar: then only the ticks of the annotations shown are
        // drawn, and no sub-tick (closer still). Else every tick and
        // sub-tick.
        if (ntics > 1 && std::hypot(dax[0], dax[1]) < 0.25f * drawn_text_height_cm(hs)) {
            for (std::size_t k = 0; k < lab.size(); ++k) {
                if (!shown[k]) continue;
                const float fi1 = static_cast<float>(static_cast<int>(k) * step);
                const float fx = oax[0] + fi1 * dax[0], fy = oax[1] + fi1 * dax[1];
                const float tx[2] = {fx, fx + dtic[0]}, ty[2] = {fy, fy + dtic[1]};
                cmline(tx, ty, 2);
            }
        } else {
            cmtic2(oax, dax, dtic, kAxisSubTickRatio, ntics, tk.nsub, tk.nafter);
        }

        // 7.3 Annotations, read from left to right on the tick side.
        for (std::size_t k = 0; k < lab.size(); ++k)
            if (shown[k]) cmtext2(lab[k].x, lab[k].y, lab[k].text);
    }

    // 8. Label along the axis, upright, on the tick side.
    {
        float al = reduce(d, 360.0f);
        int jl = 0;
        if (al > -90.0f && al <= 90.0f) {
            jl = tt >= 0.0f ? -2 : -10;
        } else {
            al = reduce(al, 180.0f);
            jl = tt >= 0.0f ? -10 : -2;
        }
        const float dist = iorient == 2 ? 1.6f * size : wcm + 0.8f * size;
        const float lx = oax[0] + 0.5f * vax[0] + dist * vt[0];
        const float ly = oax[1] + 0.5f * vax[1] + dist * vt[1];
        float hl = size;
        stextsize(hl, 1);
        stextangle(al, 1);
        stextalign(jl, 1);
        cmtext2(lx, ly, tl(label));
    }

    // 9. Text attributes back as they were.
    stextsize(h0, 1);
    stextangle(a0, 1);
    stextalign(j0, 1);
}

}  // namespace

AxisTicks axis_ticks(float n, int nsubint) {
    AxisTicks t;
    // Sub-intervals: 1 or less gives no sub-ticks, too many are cut.
    t.nsub = nsubint > kAxisMaxSubint ? kAxisMaxSubint : (nsubint < 1 ? 1 : nsubint);
    if (std::isfinite(n)) {
        const int m = static_cast<int>(n + 0.0001f);
        t.ntics = m + 1;
        t.nafter = static_cast<int>((n - static_cast<float>(m)) * static_cast<float>(t.nsub) + 0.0001f);
    }
    return t;
}

void cmaxis11(float x0, float y0, float x1, float y1, float tica, int nsubint, int nlabintk, float wau1, float wau2,
              float waud, int ndig, float size, int iorient, std::string_view label) {
    draw_axis(kId11, x0, y0, x1, y1, tica, nsubint, nlabintk, wau1, wau2, waud, ndig, size, iorient, label);
}

void cmaxis01(float x0, float y0, float x1, float y1, float tica, int nsubint, float wau1, float wau2, float waud,
              int ndig, float size, int iorient, std::string_view label) {
    draw_axis(kId01, x0, y0, x1, y1, tica, nsubint, 1, wau1, wau2, waud, ndig, size, iorient, label);
}

void cmtic2(const float* ORIG, const float* CMAXTIC, const float* DTIC, float ratio, int ntics, int nsubint,
            int nafter) {
    if (ntics < 1) {
        warninghead(kTicId);
        say(iocom.IUNITOUT, "ntics =", fi(ntics, 6), "< 1 ==> NO TICKMARKS");
        warningtail00();
        return;
    }
    // 1 or less: no sub-ticks (and no division by a count of 0).
    const int nbetween = nsubint > 1 ? nsubint - 1 : 0;
    const float ns = static_cast<float>(nsubint < 1 ? 1 : nsubint);
    const float dsa[2] = {CMAXTIC[0] / ns, CMAXTIC[1] / ns};
    const float dsub[2] = {DTIC[0] * ratio, DTIC[1] * ratio};
    float foot[2] = {ORIG[0], ORIG[1]};
    for (int j = 1; j <= ntics; ++j) {
        if (j > 1) {
            foot[0] = foot[0] + CMAXTIC[0];
            foot[1] = foot[1] + CMAXTIC[1];
        }
        const float tx[2] = {foot[0], foot[0] + DTIC[0]}, ty[2] = {foot[1], foot[1] + DTIC[1]};
        cmline(tx, ty, 2);
        const int nsubt = j < ntics ? nbetween : nafter;
        float s[2] = {foot[0], foot[1]};
        for (int l = 1; l <= nsubt; ++l) {
            s[0] = s[0] + dsa[0];
            s[1] = s[1] + dsa[1];
            const float sx[2] = {s[0], s[0] + dsub[0]}, sy[2] = {s[1], s[1] + dsub[1]};
            cmline(sx, sy, 2);
        }
    }
}

}  // namespace vuk
