/*
 * Keeps the run's stereonet projection number and each projection's limits in global blocks, and
 * projects directions onto the net with them. sspro settles the number (stored, default 4, the
 * caller's, or from a menu), then calls swulf or sschmidt in mode 5, which set the maximum angle
 * to 180 degrees. spron projects (azimuth, plunge) pairs, while spcc2cc and spmg2cc fold unit
 * vectors into the lower hemisphere through project_vector. A projector that meets an unknown
 * number asks the user again through recover_projection before projecting.
 */
#include "stereo/projection.hpp"

#include <cmath>
#include <string>

#include "base/fixed_text.hpp"
#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "geometry/vectors.hpp"

namespace vuk {

SProjType sprojtype;
SchmidtParams schmidtparams;
WulfParams wulfparams;

namespace {

const Ident kSspro{"sspro", " 5.4", "2024-01-01"};
const Ident kSschmidt{"sschmidt", "1.20", "06-01-99"};
const Ident kSwulf{"swulf", " 1.3", "07-10-2009"};
const Ident kSpron{"spron", " 2.5", "2023-12-28"};
const Ident kSpcc2cc{"spcc2cc", " 1.0", "27-01-2005"};
const Ident kSpmg2cc{"spmg2cc", " 1.0", "25-01-2005"};

const char* const kPicture[11] = {
    "          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
    "             &&&&&#&                ", "               &&& .                ",
    "                    .               ", "     /***************.*************/",
    "    /                 .           / ", "   /                  |          /  ",
    "  /                   V         /   ", " /                    #        /    ",
    "/*****************************/     "};

void ssprojmenu(int iproj) {
    const int out = iocom.IUNITOUT;
    const std::string dashes = rule('-', 43);
    submenuhead(kSspro);
    say(out, "STEREOGRAPHIC PROJECTION SET UP");
    say(out, "(azimuth,plunge) ---> (x,y) in plane");
    say(out, dashes);
    for (const char* l : kPicture) say(out, padded(l, 36));
    say(out, dashes);
    say(out, "current projection number =", fi(iproj, 4));
    say(out, dashes);
    say(out, "Projection                   command");
    say(out, "Wulff = conformal = Inversion");
    say(out, "   direct     X,Y axis ............1");
    say(out, "   retrograde X,Y axis ............2");
    say(out, "Schmidt = Lambert Azimuthal equal area");
    say(out, "   direct     X,Y axis ............3");
    say(out, "   retrograde X,Y axis ............4");
    menutail();
}

// Reports an unknown stored projection number and lets the user choose
// again, the Schmidt retrograde net offered as default.
void recover_projection(const Ident& id, int width) {
    const int out = iocom.IUNITOUT;
    errorhead(id);
    wline(out, " iproj =" + fi(sprojtype.iproj, width));
    say(out, "NO SUCH PROJECTION AVALAIBLE");
    errortail00();
    // Mode 0 is even and lies outside the read and reset ranges. sspro therefore shows its menu
    // starting from 4 and stores the answer, which ends the callers' retry loops.
    int k = 4;
    sspro(k, 0);
}

// Initialisation lines (modes 4 to 7, the angle becoming 180 degrees) and
// display box (even modes) of one projection; returns the maximum angle in
// radians.
float init_projection(const Ident& id, const char* init, const char* title, const char* second, float& maxangle,
                      int mode) {
    const int out = iocom.IUNITOUT;
    if (mode >= 4 && mode <= 7) {
        submenuhead(id);
        say(out, init);
        say(out, second);
        // 180 degrees lets the kernels reach the whole sphere. In other modes the caller's value,
        // in degrees, is kept, and only the returned value is in radians.
        maxangle = 180.0f;
    }
    if (mode % 2 == 0) {
        submenuhead(id);
        say(out, title);
        say(out, second);
        menutail();
    }
    return rad(maxangle);
}

// One unit vector to the plane: flag 1 for a downward vector, 2 for an
// upward one, which is reversed first.
inline void project_vector(float& x, float& y, int& hemi, float vx, float vy, float vz, int iproj) {
    const bool wulff = iproj == 1 || iproj == 2;
    float X, Y;
    // A vz of exactly 0 counts as the lower hemisphere and is not reversed.
    if (vz < 0.0f) {
        hemi = 2;
        // For the reversed vector the third component is -vz, so 1 - vz is its 1 + z. Wulff
        // divides by 1 + z, giving radius tan(t/2); Schmidt divides by √(1 + z), giving
        // √2·sin(t/2), the radii of wulfn and schmidtn. Example: (0.6, 0, -0.8) has Wulff d = 1.8
        // and X = -0.333, and Schmidt X = -0.447.
        const float d = wulff ? 1.0f - vz : std::sqrt(1.0f - vz);
        X = -(vx / d);
        Y = -(vy / d);
    } else {
        hemi = 1;
        const float d = wulff ? 1.0f + vz : std::sqrt(1.0f + vz);
        X = vx / d;
        Y = vy / d;
    }
    // Retrograde numbers 2 and 4 swap the axes, as spron does by swapping its output arrays.
    if (iproj == 1 || iproj == 3) {
        x = X;
        y = Y;
    } else {
        x = Y;
        y = X;
    }
}

}  // namespace

void sspro(int& iproj, int mode) {
    const int out = iocom.IUNITOUT;
    bool retry = false;
    if (mode == 2 || mode == 3) {
        iproj = sprojtype.iproj;
    } else if (mode >= 4 && mode <= 7) {
        iproj = 4;
        submenuhead(kSspro);
        say(out, "INITIALIZING STEREOGRAPHIC PROJECTION");
        say(out, "projection number =", fi(iproj, 4));
        say(out, "projection = Schmidt, retrograde X,Y axis");
    }
    for (;;) {
        // retry brings up the menu after an unknown number, even in odd modes.
        if (mode % 2 == 0 || retry) {
            ssprojmenu(iproj);
            int st;
            inintegvindef(iproj, "projection number", iproj, 1, 4, st);
        }
        sprojtype.iproj = iproj;
        float angle = 0.0f;
        if (iproj == 1 || iproj == 2) {
            // The mode 5 call resets only the chosen projection's maximum angle to 180 degrees.
            // angle is a scratch variable here.
            swulf(angle, 5);
            return;
        }
        if (iproj == 3 || iproj == 4) {
            sschmidt(angle, 5);
            return;
        }
        errorhead(kSspro);
        wline(out, " iproj =" + fi(sprojtype.iproj, 4));
        say(out, "NO SUCH PROJECTION AVALAIBLE");
        errortail00();
        retry = true;
    }
}

void sschmidt(float& maxangle, int mode) {
    schmidtparams.maxanglesch = init_projection(kSschmidt, "INITIALIZING SCHMIDT PROJECTION", "SCHMIDT PROJECTION",
                                                "Azimuthal Equal Area (Lambert,1772)", maxangle, mode);
    // schmidtn scales by this factor, so sschmidt must have run before Schmidt points are
    // projected. sspro runs it whenever it picks 3 or 4.
    schmidtparams.radfacsch = 1.4142135f;
}

void swulf(float& maxangle, int mode) {
    wulfparams.maxanglewulf = init_projection(kSwulf, "INITIALIZING WULFF PROJECTION", "WULFF PROJECTION",
                                               "Inversion or stereographic conformal", maxangle, mode);
}

void schmidtn(float* x, float* y, const float* az, const float* pl, int n) {
    for (int i = 1; i <= n; ++i) {
        const float a = az[i - 1], p = pl[i - 1];
        // t is the angle from the vertical. Plunge 90 degrees lies at the centre, plunge 0 lies at
        // radius 1 (√2·sin 45°), and negative plunges lie beyond it up to the limit.
        float t = anglerad.pi_2 - p;
        if (schmidtparams.maxanglesch < t) t = schmidtparams.maxanglesch;
        const float r = std::sin(0.5f * t) * schmidtparams.radfacsch;
        x[i - 1] = std::cos(a) * r;
        y[i - 1] = std::sin(a) * r;
    }
}

void wulfn(float* x, float* y, const float* az, const float* pl, int n) {
    for (int i = 1; i <= n; ++i) {
        const float a = az[i - 1], p = pl[i - 1];
        float t = anglerad.pi_2 - p;
        if (wulfparams.maxanglewulf < t) t = wulfparams.maxanglewulf;
        // tan(t/2): plunge 0 gives 1, and plunge 30 degrees gives tan 30°, about 0.577.
        const float r = std::tan(0.5f * t);
        x[i - 1] = std::cos(a) * r;
        y[i - 1] = std::sin(a) * r;
    }
}

void spron(float* x, float* y, const float* az, const float* pl, int n) {
    for (;;) {
        switch (sprojtype.iproj) {
            case 1: wulfn(x, y, az, pl, n); return;
            // Retrograde nets swap the output arrays, so azimuth 0 runs along y rather than x.
            case 2: wulfn(y, x, az, pl, n); return;
            case 3: schmidtn(x, y, az, pl, n); return;
            case 4: schmidtn(y, x, az, pl, n); return;
            default: recover_projection(kSpron, 5);
        }
    }
}

void spcc2cc(float* x, float* y, int* hemi, const float* vx, const float* vy, const float* vz, int n) {
    while (sprojtype.iproj < 1 || sprojtype.iproj > 4) recover_projection(kSpcc2cc, 3);
    const int ip = sprojtype.iproj;
    for (int i = 1; i <= n; ++i) {
        const float a = vx[i - 1], b = vy[i - 1], c = vz[i - 1];
        project_vector(x[i - 1], y[i - 1], hemi[i - 1], a, b, c, ip);
    }
}

void spmg2cc(float* x, float* y, int* hemi, const float* mg1, int n, int itype) {
    while (sprojtype.iproj < 1 || sprojtype.iproj > 4) recover_projection(kSpmg2cc, 3);
    int col = itype;
    if (col < 1 || col > 3) {
        const int out = iocom.IUNITOUT;
        errorhead(kSpmg2cc);
        wline(out, " itype =" + fi(itype, 3));
        say(out, "NO SUCH TYPE AVALAIBLE");
        say(out, "=> will do case itype = 1");
        errortail00();
        col = 1;
    }
    const int ip = sprojtype.iproj;
    for (int i = 1; i <= n; ++i) {
        // Matrix i starts 9(i - 1) reals in and column col 3(col - 1) further. For example, i = 2
        // and col = 3 read elements 15 to 17.
        const float* m = mg1 + 9 * (i - 1) + 3 * (col - 1);
        const float a = m[0], b = m[1], c = m[2];
        project_vector(x[i - 1], y[i - 1], hemi[i - 1], a, b, c, ip);
    }
}

}  // namespace vuk
