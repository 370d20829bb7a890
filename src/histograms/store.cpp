// The histogram store and its five operations: clear, add, complete,
// extents and the total-count label. Values are binned against the stored
// boundaries with a strict upper comparison, so a value on an inner boundary
// belongs to the bin above it; the end bins take values a little outside the
// axis (tolerance bounds computed in single precision, where they vanish at
// large boundaries).
#include <cmath>

#include "console/number_format.hpp"
#include "histograms/histograms.hpp"
#include "histograms/shared_helpers.hpp"

namespace vuk {

using namespace hst;

BlkHst8 blkhst8;

namespace {

const Ident kSizeId{"ghstsize", " 3.4", "03-09-2009"};
const Ident kAddId{"hstadd", " 4.3", "03-09-2009"};
const Ident kClearId{"hstclear", " 4.2", "03-09-2009"};
const Ident kCompId{"hstcompend", " 2.0", "2013-05-02"};
const Ident kLabId{"shstlabntot", " 1.0", "2013-04-30"};

constexpr float kRejectTol = 1e-5f;  // farther outside the axis: rejected
constexpr float kWarnTol = 2e-6f;    // farther outside (but within kRejectTol): warned

// The box of a histogram number outside 1..NHST0, up to its last line.
void store_number_box(const Ident& id, int n) {
    const int u = iocom.IUNITOUT;
    errorhead(id);
    say(u, "maximum number of histograms =", i3(kMaxHst));
    say(u, "current number of histograms =", i3(blkhst8.NHST0));
    say(u, "histogram nb =", i3(n));
    outside_line("nb is outside [", 1, blkhst8.NHST0);
}

bool number_ok(const Ident& id, int n) {
    if (in_use(n)) return true;
    store_number_box(id, n);
    say(iocom.IUNITOUT, "==> EXITING WITHOUT ACTION");
    errortail00();
    return false;
}

void value_box(bool error, std::initializer_list<std::string_view> head, int n, std::string_view boundtext,
               float bound, float v, std::string_view last) {
    const int u = iocom.IUNITOUT;
    if (error)
        errorhead(kAddId);
    else
        warninghead(kAddId);
    for (std::string_view h : head) say(u, h);
    say(u, "Histogram number =", i3(n));
    say(u, "X axis label     =", blkhst8.LABELHST0(5, n).view());
    say(u, boundtext, r12(bound));
    say(u, "Value            =", r12(v));
    say(u, last);
    if (error)
        errortail00();
    else
        warningtail00();
}

}  // namespace

void hst::apply_yrule(int n) {
    BlkHst8& h = blkhst8;
    const int r = h.NYEXTYPHST0(n);
    if (r == 2 || r == 3) h.YMINHST0(n) = static_cast<float>(h.MINIHST0(n));
    if (r == 1 || r == 3) h.YMAXHST0(n) = static_cast<float>(h.MODEHST0(n));
}

bool hst::drawing_number(const Ident& id, int& nb) {
    if (in_use(nb)) return true;
    errorhead(id);
    bad_number_lines(nb);
    if (blkhst8.NHST0 < 1) {
        // No histogram in use: none can stand in for the bad number.
        say(iocom.IUNITOUT, "==> NO ACTION");
        errortail00();
        return false;
    }
    nb = blkhst8.NHST0;
    say(iocom.IUNITOUT, "==> RESET histogram nb =", i3(nb));
    errortail00();
    return true;
}

void hstclear(int n) {
    if (!number_ok(kClearId, n)) return;
    BlkHst8& h = blkhst8;
    const int ix = h.IXHST0(n);
    // Bins above the axis' current count keep what they held.
    for (int j = 1; j <= h.NBINHST0(ix); ++j) h.NYCTHST0(j, n) = 0;
    h.NTOTHST0(n) = h.NREJHST0(n) = h.MODEHST0(n) = h.MINIHST0(n) = 0;
    h.SUMHST0(n) = h.AVGHST0(n) = 0.0f;
    h.ITYPEHST0(n) = kHstCleared;
}

void hstadd(const float* values, int count, int n) {
    if (!number_ok(kAddId, n)) return;
    BlkHst8& h = blkhst8;
    const int ix = h.IXHST0(n);
    const int m = h.NBINHST0(ix);
    const float x1 = h.XBNDHST0(1, ix), xl = h.XBNDHST0(m + 1, ix);
    const float rejlo = x1 - kRejectTol, rejhi = xl + kRejectTol;
    const float warnlo = x1 - kWarnTol, warnhi = xl + kWarnTol;
    for (int i = 0; i < count; ++i) {
        const float v = values[i];
        int bin = 0;
        if (v < rejlo) {
            value_box(true, {"VALUE BELOW LOWEST HISTOGRAM BIN"}, n, "Lowest bin value =", x1, v,
                      "==> Value is discarded");
            ++h.NREJHST0(n);
            continue;
        }
        if (v < warnlo) {
            value_box(false, {"Value below lowest histogram bin", " but close enough"}, n, "lowest bin value =", x1,
                      v, "==> Value added to first bin");
            bin = 1;
        } else {
            for (int k = 2; k <= m + 1; ++k) {
                if (v < h.XBNDHST0(k, ix)) {
                    bin = k - 1;
                    break;
                }
            }
            if (bin == 0 && v <= rejhi) {
                if (v > warnhi)
                    value_box(false, {"Value above highest histogram bin", " but close enough"}, n,
                              "highest bin value =", xl, v, "==> Value added to last bin");
                bin = m;
            }
        }
        if (bin == 0) {  // above the axis, or not a number
            value_box(true, {"VALUE ABOVE HIGHEST HISTOGRAM BIN"}, n, "highest bin value =", xl, v,
                      "==> Value is discarded");
            ++h.NREJHST0(n);
            continue;
        }
        ++h.NYCTHST0(bin, n);
        ++h.NTOTHST0(n);
        h.SUMHST0(n) += v;
    }
    h.ITYPEHST0(n) = kHstFilled;
}

void hstcompend(int n) {
    if (!number_ok(kCompId, n)) return;
    BlkHst8& h = blkhst8;
    const int u = iocom.IUNITOUT;
    const int ix = h.IXHST0(n);
    // Both start from their stored values: after a clear MINIHST0 stays 0.
    for (int j = 1; j <= h.NBINHST0(ix); ++j) {
        const int c = h.NYCTHST0(j, n);
        if (c > h.MODEHST0(n)) h.MODEHST0(n) = c;
        if (c < h.MINIHST0(n)) h.MINIHST0(n) = c;
    }
    if (h.NTOTHST0(n) > 0) {
        h.AVGHST0(n) = h.SUMHST0(n) / static_cast<float>(h.NTOTHST0(n));
    } else {
        errorhead(kCompId);
        say(u, "histogram nb           =", i3(n));
        say(u, "nb of retained data    =", i3(h.NTOTHST0(n)));
        say(u, "nb of rejected data    =", i3(h.NREJHST0(n)));
        h.AVGHST0(n) = 0.0f;
        say(u, "==> SETTING AVERAGE    =", r12(h.AVGHST0(n)));
        errortail00();
    }
    apply_yrule(n);
    shstlabntot(6, n);
    h.ITYPEHST0(n) = kHstCompleted;
}

void ghstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& n) {
    if (!in_use(n)) {
        store_number_box(kSizeId, n);
        if (blkhst8.NHST0 < 1) {
            // No histogram in use: none can stand in for the bad number.
            say(iocom.IUNITOUT, "==> NO ACTION");
            errortail00();
            return;
        }
        n = blkhst8.NHST0;
        say(iocom.IUNITOUT, "==> RESET histogram nb =", i3(n));
        errortail00();
    }
    const BlkHst8& h = blkhst8;
    const int ix = h.IXHST0(n);
    xmin = h.XBNDHST0(1, ix);
    xmax = h.XBNDHST0(h.NBINHST0(ix) + 1, ix);
    ymin = h.YMINHST0(n);
    ymax = h.YMAXHST0(n);
}

void shstlabntot(int l, int n) {
    const int u = iocom.IUNITOUT;
    if (!in_use(n)) return label_number_refusal(kLabId, n);
    if (l < 1 || l > 8) {
        errorhead(kLabId);
        say(u, "histogram nb =", i3(n));
        say(u, "label number =", i3(l));
        outside_line("outside [", 1, 8);
        say(u, "==> NO ACTION");
        errortail00();
        return;
    }
    FText<21> t;
    int nc = 0;
    intg2char(t, nc, 21, blkhst8.NTOTHST0(n));
    blkhst8.LABELHST0(l, n) = "N = " + std::string(t.view().substr(0, static_cast<std::size_t>(nc)));
}

}  // namespace vuk
