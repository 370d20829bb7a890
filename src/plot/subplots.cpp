// Sub-plot coordinate systems: user units, centimetres on the page and
// device units; conversions, derived maps and the choice of the sub-plot.
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "geometry/matrix.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "plot/plot_state.hpp"

namespace vuk {
namespace {

const Ident kSsubplot{"ssubplot", " 1.1", "2009-12-01"};
const Ident kSplotunits{"splotunits", " 1.0", "2009-12-01"};

// The sub-plot the conversions work on (1 before any selection).
int cur() { return plt1blk.ISUBPLOT >= 1 && plt1blk.ISUBPLOT <= kNSubplots ? plt1blk.ISUBPLOT : 1; }

// Applies the affine map (o, m) to n points; each point's two outputs are
// formed before they are stored, so out may be in.
void affine(float* xo, float* yo, const float* xi, const float* yi, int n, const float* o, const float* m) {
    // m is read as m11, m21, m12, m22, so the 2×2 matrix is stored column by column.
    const float o1 = o[0], o2 = o[1];
    const float m11 = m[0], m21 = m[1], m12 = m[2], m22 = m[3];
    for (int i = 0; i < n; ++i) {
        const float x = xi[i];
        const float y = yi[i];
        // Example: o = (10, 10) with the identity matrix maps the point (3, 4) to (13, 14).
        const float xn = (o1 + m11 * x) + m12 * y;
        const float yn = (o2 + m21 * x) + m22 * y;
        xo[i] = xn;
        yo[i] = yn;
    }
}


void selectionbox(int nb) {
    const int u = iocom.IUNITOUT;
    const int k = plt1blk.ISUBPLOT;
    submenuhead(kSsubplot);
    say(u, dashline());
    say(u, "             CHANGING SUBPLOT");
    say(u, dashline());
    say(u, "Maximum nb of subplots :", fi(kNSubplots, 3));
    say(u, dashline());
    say(u, "CURRENT SUBPLOT:");
    say(u, "Subplot nb     :", fi(k, 3));
    // Before any selection the current number may be out of range, so a blank name is shown
    // instead of indexing the titles.
    say(u, "Subplot name   :", k >= 1 && k <= kNSubplots ? pltcharblk.SUBPLOTITLE(k).view() : FText<20>().view());
    say(u, dashline());
    say(u, "SWITCHING TO SUBPLOT:");
    say(u, "Subplot nb     :", fi(nb, 3));
    // nb must be 1..kNSubplots here; every caller checks or sets it first.
    say(u, "Subplot name   :", pltcharblk.SUBPLOTITLE(nb).view());
    menutail();
}

}  // namespace

void cm2de(float* xo, float* yo, const float* xi, const float* yi, int n) {
    // One centimetre-to-device matrix serves all sub-plots; only the origin has a column per
    // sub-plot.
    affine(xo, yo, xi, yi, n, plt1blk.CM0TODE.col(cur()), &plt1blk.CMTODE(1, 1));
}

void us2de(float* xo, float* yo, const float* xi, const float* yi, int n) {
    const int k = cur();
    affine(xo, yo, xi, yi, n, plt1blk.US0TODE.col(k), plt1blk.USTODE.at(1, 1, k));
}

void us2cm(float* xo, float* yo, const float* xi, const float* yi, int n) {
    const int k = cur();
    affine(xo, yo, xi, yi, n, plt1blk.US0TOCM.col(k), plt1blk.USTOCM.at(1, 1, k));
}

void cm2us(float* xo, float* yo, const float* xi, const float* yi, int n) {
    const int k = cur();
    affine(xo, yo, xi, yi, n, plt1blk.CM0TOUS.col(k), plt1blk.CMTOUS.at(1, 1, k));
}

// Example: with DEPERCM = 28.35 from scm2de, 2 cm becomes 56.7 device units.
void lengthcm2de(float& out, float in) { out = plt1blk.DEPERCM * in; }

void scm2us() {
    const int k = cur();
    float w[4];
    float v[2];
    for (int i = 0; i < 4; ++i) w[i] = plt1blk.USTOCM.at(1, 1, k)[i];
    v[0] = plt1blk.US0TOCM(1, k);
    v[1] = plt1blk.US0TOCM(2, k);
    // Since cm = M·u + o gives u = M⁻¹·cm − M⁻¹·o, the inverted matrix becomes CMTOUS and the
    // negated product of the inverse with the origin becomes CM0TOUS.
    m22invert(w, w);
    mnpxvp(v, w, v, 2, 2);
    for (int i = 0; i < 4; ++i) plt1blk.CMTOUS.at(1, 1, k)[i] = w[i];
    plt1blk.CM0TOUS(1, k) = -v[0];
    plt1blk.CM0TOUS(2, k) = -v[1];
}

void sus2de() {
    const int k = cur();
    float v[2];
    // Composes the two maps: de = C·(M·u + o) + c0, so the device origin is C·o + c0 and the
    // matrix is C·M.
    mnpxvp(v, &plt1blk.CMTODE(1, 1), plt1blk.US0TOCM.col(k), 2, 2);
    plt1blk.US0TODE(1, k) = v[0] + plt1blk.CM0TODE(1, k);
    plt1blk.US0TODE(2, k) = v[1] + plt1blk.CM0TODE(2, k);
    mnpxmpq(plt1blk.USTODE.at(1, 1, k), &plt1blk.CMTODE(1, 1), plt1blk.USTOCM.at(1, 1, k), 2, 2, 2);
}

void scm2de() {
    plt1blk.DEPERCM = 28.35f;
    for (int k = 1; k <= kNSubplots; ++k) {
        plt1blk.CM0TODE(1, k) = 0.0f;
        plt1blk.CM0TODE(2, k) = 0.0f;
    }
    plt1blk.CMTODE(1, 1) = plt1blk.DEPERCM;
    plt1blk.CMTODE(2, 2) = plt1blk.DEPERCM;
    plt1blk.CMTODE(1, 2) = 0.0f;
    plt1blk.CMTODE(2, 1) = 0.0f;
}

void ssubplot(int& nb, int inter) {
    const int u = iocom.IUNITOUT;
    // Modes 2 and 3 only report the current number; mode 2 also shows the box when that number is
    // valid.
    if (inter == 2 || inter == 3) {
        nb = plt1blk.ISUBPLOT;
        if (inter == 2 && nb >= 1 && nb <= kNSubplots) selectionbox(nb);
        return;
    }
    // Modes 4 to 7 ignore nb and select sub-plot 1; modes 4 and 6 show the box.
    if (inter >= 4 && inter <= 7) {
        submenuhead(kSsubplot);
        say(u, "INITIALISING SUBPLOT =", fi(1, 3));
        nb = 1;
        if (inter == 4 || inter == 6) selectionbox(nb);
        plt1blk.ISUBPLOT = 1;
        return;
    }
    // Any other mode switches to nb, refusing numbers outside 1..kNSubplots and keeping the
    // current sub-plot.
    if (nb < 1 || nb > kNSubplots) {
        errorhead(kSsubplot);
        say(u, "trying to set subplot nb =", fi(nb, 3));
        say(u, "max subpplot nb          =", fi(kNSubplots, 3));
        say(u, "===> NO ACTION");
        errortail00();
        return;
    }
    if (inter % 2 == 0) selectionbox(nb);
    plt1blk.ISUBPLOT = nb;
}

void splotunits(float* V0TOW, float* VTOW, int imat, int inter) {
    const int k = cur();
    // imat 1 returns the user-to-cm map and imat 3 the user-to-device map, in modes 2 and 3 only;
    // any other input leaves both outputs unwritten.
    if ((inter == 2 || inter == 3) && (imat == 1 || imat == 3)) {
        const float* o = imat == 1 ? plt1blk.US0TOCM.col(k) : plt1blk.US0TODE.col(k);
        const float* m = imat == 1 ? plt1blk.USTOCM.at(1, 1, k) : plt1blk.USTODE.at(1, 1, k);
        V0TOW[0] = o[0];
        V0TOW[1] = o[1];
        for (int i = 0; i < 4; ++i) VTOW[i] = m[i];
        return;
    }
    const int u = iocom.IUNITOUT;
    warninghead(kSplotunits);
    say(u, "inter =", fi(inter, 6));
    say(u, "imat  =", fi(imat, 6));
    say(u, "===> NO ACTION");
    warningtail00();
}

}  // namespace vuk
