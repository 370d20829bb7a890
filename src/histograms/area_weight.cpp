// Area-weighted companion of a plunge or dip histogram. Equal angle bins
// cover unequal areas of the unit sphere: the band of plunges x1..x2 has an
// area proportional to sin x2 - sin x1, the band of dips x1..x2 one
// proportional to cos x1 - cos x2. Each count is multiplied by R / area and
// rounded half up, R being the largest area (plunges) or the last bin's area
// (dips; on an axis beyond 90 degrees weights below 1 follow). The weights
// stay in WEIGHT1 for the listing.
#include <cmath>

#include "geometry/angles.hpp"
#include "histograms/histograms.hpp"
#include "histograms/shared_helpers.hpp"

namespace vuk {

using namespace hst;

namespace {

const Ident kWeightId{"hstweight", " 4.0", "2013-06-07"};

constexpr float kExactInt = 8388608.0f;  // 2^23: from here on a float is a whole number

// Nearest integer, halves away from zero; magnitudes from 2^23 on are whole.
int nearest(float p) {
    if (std::fabs(p) >= kExactInt) {
        if (p >= 2147483520.0f) return 2147483520;  // beyond any count: kept in range
        if (p <= -2147483520.0f) return -2147483520;
        return static_cast<int>(p);
    }
    return static_cast<int>(p >= 0.0f ? p + 0.5f : p - 0.5f);
}

void refuse(std::initializer_list<std::pair<std::string_view, int>> lines, std::string_view last) {
    const int u = iocom.IUNITOUT;
    errorhead(kWeightId);
    for (const auto& [t, v] : lines) say(u, t, i3(v));
    if (!last.empty()) say(u, last);
    say(u, "==> EXITING WITHOUT ACTION");
    errortail00();
}

void number_refusal(std::string_view what, int nb) {
    const int u = iocom.IUNITOUT;
    errorhead(kWeightId);
    say(u, "maximum number of histograms =", i3(kMaxHst));
    say(u, "current number of histograms =", i3(blkhst8.NHST0));
    say(u, what, i3(nb));
    outside_line("nb is outside [", 1, blkhst8.NHST0);
    say(u, "==> EXITING WITHOUT ACTION");
    errortail00();
}

}  // namespace

// w: the weighted histogram, i: the initial one (state 1 at least), on the
// same X axis; type 1 plunges, 2 dips. w = i is refused: the clear would
// empty the counts to be weighted.
void hstweight(int w, int i, int type) {
    BlkHst8& h = blkhst8;
    const int u = iocom.IUNITOUT;
    if (!in_use(i)) return number_refusal("initial histogram nb         =", i);
    if (h.ITYPEHST0(i) < 1) {
        refuse({{"initial histogram nb =", i}, {"histogram type       =", h.ITYPEHST0(i)}}, "initial type < 1");
        return;
    }
    if (!in_use(w)) return number_refusal("weighted histogram nb        =", w);
    if (h.IXHST0(i) != h.IXHST0(w)) {
        refuse({{"initial  histogram nb =", i},
                {"weighted histogram nb =", w},
                {"initial  X index      =", h.IXHST0(i)},
                {"weighted X index      =", h.IXHST0(w)}},
               "==> DIFFERENT X AXIS");
        return;
    }
    if (type != 1 && type != 2) {
        refuse({{"initial  histogram nb =", i}, {"weighted histogram nb =", w}, {"weight type           =", type}},
               "type is outside [1, 2]");
        return;
    }
    if (w == i) {
        refuse({{"initial  histogram nb =", i}, {"weighted histogram nb =", w}}, "==> SAME HISTOGRAM");
        return;
    }
    hstclear(w);
    const int ix = h.IXHST0(i);
    const int n = h.NBINHST0(ix);
    // s, c: sine or cosine of the previous boundary, carried to the next bin.
    float x = 0.0f;
    deg2rad(&x, &h.XBNDHST0(1, ix), 1);
    float prev = type == 1 ? std::sin(x) : std::cos(x);
    for (int j = 1; j <= n; ++j) {
        deg2rad(&x, &h.XBNDHST0(j + 1, ix), 1);
        const float next = type == 1 ? std::sin(x) : std::cos(x);
        const float area = type == 1 ? next - prev : prev - next;
        h.WEIGHT1(j) = area;
        if (!(area > 0.0f)) {
            errorhead(kWeightId);
            say(u, "initial  histogram nb =", i3(i));
            say(u, "weighted histogram nb =", i3(w));
            say(u, "initial  X index      =", i3(h.IXHST0(i)));
            say(u, "weighted X index      =", i3(h.IXHST0(w)));
            say(u, type == 1 ? "Plunge area correction problem:" : "Dip area correction problem");
            say(u, "Interval nb =", i3(j));
            say(u, "         X1 =", r12(h.XBNDHST0(j, ix)));
            say(u, "         X2 =", r12(h.XBNDHST0(j + 1, ix)));
            say(u, type == 1 ? "Area = sin(X2)-sin(X1)" : "Area = cos(X1)-cos(X2)", r12(area));
            say(u, "==> EXITING WITHOUT ACTION");
            errortail00();
            return;
        }
        prev = next;
    }
    float ref = h.WEIGHT1(1);
    if (type == 1) {
        for (int j = 1; j <= n; ++j)
            if (h.WEIGHT1(j) > ref) ref = h.WEIGHT1(j);
    } else {
        ref = h.WEIGHT1(n);
    }
    for (int j = 1; j <= n; ++j) h.WEIGHT1(j) = ref / h.WEIGHT1(j);
    for (int j = 1; j <= n; ++j) {
        const int c = nearest(h.WEIGHT1(j) * static_cast<float>(h.NYCTHST0(j, i)));
        h.NYCTHST0(j, w) = c;
        h.NTOTHST0(w) += c;
        if (c > h.MODEHST0(w)) h.MODEHST0(w) = c;
        if (c < h.MINIHST0(w)) h.MINIHST0(w) = c;
    }
    h.SUMHST0(w) = h.SUMHST0(i);
    h.AVGHST0(w) = h.AVGHST0(i);
    apply_yrule(w);
    h.ITYPEHST0(w) = type == 1 ? kHstPlungeWeighted : kHstDipWeighted;
    FText<35> text(type == 1 ? "Plunge weighted N" : "Dip weighted N");
    int flag = 1, index = 8;
    shstlabel(text, flag, index, w, 1);
    index = 5;
    shstlabel(text, flag, index, i, 3);
    index = 5;
    shstlabel(text, flag, index, w, 1);
}

}  // namespace vuk
