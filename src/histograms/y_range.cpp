// The Y range of a histogram fixed before its data exist, from the number
// of data expected: ymin = 0, ymax = whole part of
// ndata / nbins + coef * sqrt(ndata) + 0.001 (single precision).
#include <cmath>

#include "console/prompts.hpp"
#include "histograms/histograms.hpp"
#include "histograms/shared_helpers.hpp"

namespace vuk {

using namespace hst;

namespace {

const Ident kEstId{"shstyextest", " 5.5", "03-09-2009"};

// A negative expected count has no square root: it counts as none. The
// whole part is taken in single precision, so no value overflows an integer.
float estimate(int ndata, float coef, int nb) {
    const BlkHst8& h = blkhst8;
    const float x = static_cast<float>(ndata > 0 ? ndata : 0);
    const float a = x / static_cast<float>(h.NBINHST0(h.IXHST0(nb)));
    const float b = std::sqrt(x) * coef;
    const float s = b + a;
    return std::trunc(s + 0.001f);
}

}  // namespace

void shstyextest(float& ymin, float& ymax, int ndata, float& coef, int& nb, int mode) {
    const int u = iocom.IUNITOUT;
    BlkHst8& h = blkhst8;
    int work = mode;
    if (!in_use(nb)) {
        errorhead(kEstId);
        bad_number_lines(nb);
        int next = h.NHST0 + 1;
        shstnb(next, 0);
        nb = h.NHST0;
        say(u, "==> RESET histogram nb =", i3(nb));
        errortail00();
        work = mode % 2 == 0 ? mode : mode - 1;
    }
    if (work == 4 || work == 5) coef = 0.5f;
    float y1 = 0.0f;
    float y2 = estimate(ndata, coef, nb);
    if (work % 2 == 0) {
        menu_loop(
            kEstId,
            [&] {
                say(u, kDash43);
                say(u, "Y axis min-max estimation");
                say(u, "ymin = 0");
                say(u, "ymax = Ndata/Ninterval + coef * sqrt(Ndata)");
                say(u, kDash43);
                histogram_lines(nb, "histogram nb            :");
                yrange_status(nb);
                say(u, "current number of data    :", fi(h.NTOTHST0(nb), 8));
                say(u, "estimated total nb of data:", fi(ndata, 8));
                say(u, kDash43);
                say(u, "estimated ymax ..............100", r12(y2));
                say(u, "estimated ymin ..............200", r12(y1));
                say(u, "coef.........................300", r12(coef));
                say(u, kDash43);
                say(u, "EXIT .........................99");
            },
            [&](int irep) {
                ask_yrange(irep, y1, y2);
                if (irep == 300) {
                    int st = 0;
                    inrealdef(coef, "coef of sqrt(N)", coef, st);
                    y2 = estimate(ndata, coef, nb);
                }
            });
    }
    h.YMINHST0(nb) = y1;
    h.YMAXHST0(nb) = y2;
    ymin = y1;
    ymax = y2;
}

}  // namespace vuk
