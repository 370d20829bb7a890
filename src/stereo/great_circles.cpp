/*
 * Draws great circles on the stereonet, either from arrays of nine-entry frame matrices (the
 * dspmg2gc family, with an optional line colour and sub-plot per circle) or from strike and dip
 * angles (dspgcfadn). Both paths fill a cosine and sine table of the circle parameter in cc2dbuff
 * through circle_table. They then build 3D points in cc3dbuff, project them in place and draw one
 * polyline per circle. sdspgc sets the point count per circle in dspgcbk, and circle_table reads
 * it on every call.
 */
#include "stereo/great_circles.hpp"

#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "figures/curves.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"
#include "geometry/vectors.hpp"
#include "plot/plot.hpp"
#include "stereo/projection.hpp"

namespace vuk {

// Point count per circle, written by sdspgc at the end of every mode and read by circle_table.
DspGcBk dspgcbk;

namespace {

const Ident kSdspgc{"sdspgc", " 1.4", "2024-01-02"};
const Ident kDspmg2gc{"dspmg2gc", " 8.1", "2018-01-03"};
const Ident kDspmg2gcclr{"dspmg2gcclr", " 8.1", "2018-01-03"};
const Ident kDspmg2gcs{"dspmg2gcs", " 8.1", "2018-01-03"};

// Sets up the running point from t0 to t1 with the stored point count and
// fills the cosine and sine table of the circle parameter.
void circle_table(float t0, float t1) {
    // The loop below takes pti, ptd and np from ptblock after these set-up calls.
    scptnp(dspgcbk.npgc, 1);
    scptif(t0, t1, 1);
    scptend(101, 1);
    PtBlock& p = ptblock;
    // The loop uses ptblock's own ip and pt fields as its counter and parameter, with pt = pti +
    // (ip - 1) * ptd, so it leaves them changed.
    for (p.ip = 1; p.ip <= p.np; ++p.ip) {
        p.pt = p.pti + static_cast<float>(p.ip - 1) * p.ptd;
        cc2dbuff.XP(p.ip) = std::cos(p.pt);
        cc2dbuff.YP(p.ip) = std::sin(p.pt);
    }
}

// Shared loop of the frame-matrix routines; colors and subplots may be null.
void frames_to_circles(const Ident& id, int* hemi, const int* colors, const int* subplots, const float* mg, int n,
                       int itype) {
    const int u = iocom.IUNITOUT;
    // Only itype 3 is handled; any other value is reported and nothing is drawn.
    if (itype != 3) {
        warninghead(id);
        wline(u, " itype =" + fi(itype, 3));
        say(u, "NOT in [3,3]");
        say(u, "=> NO ACTION");
        warningtail00();
        return;
    }
    // The line colour is fetched only when colours are given, so it can be set back at the end.
    // color_in_force and sub_in_force skip calls for consecutive circles with the same value.
    int saved_color = 0, color_in_force = 0, sub_in_force = 0;
    if (colors) {
        slinecolor(saved_color, 3);
        color_in_force = saved_color;
    }
    circle_table(1.0e-5f, angleradi.pi);
    // The first circle's sub-plot is selected before the loop, so the change test below starts
    // from it; with n = 0 no sub-plot call is made.
    if (subplots && n >= 1) {
        sub_in_force = subplots[0];
        ssubplot(sub_in_force, 1);
    }
    const int np = ptblock.np;
    Cc3dBuff& e = cc3dbuff;
    for (int i = 1; i <= n; ++i) {
        const float* M = mg + 9 * (i - 1);
        float e1z = M[2], e2z = M[5];
        const float e3z = M[8];
        // A negative third z entry is only reported, and the circle is still drawn.
        if (e3z < -1.0e-5f) {
            warninghead(id);
            wline(u, " data number=" + fi(i, 3));
            wline(u, " e3z =" + ff(e3z, 10, 3));
            say(u, "=> unexpected e3z < 0");
            say(u, "=> circle in upper hemisphere ?");
            say(u, "=> circle in upper hemisphere ?");
            warningtail00();
        }
        float t;
        // The angle t, taken from the z entries of the first two vectors, gives the rotation -t
        // about z; it is applied to M through m33zrot and mnpxmpq before the points are built.
        xy2t(&t, &e2z, &e1z, 1);
        const float phi = -t;
        float R[9], D[9];
        m33zrot(R, phi);
        mnpxmpq(D, M, R, 3, 3, 3);
        // Each point is cos times the first three entries of D plus sin times the next three, so
        // the parameter range from just above 0 to pi sweeps half of the circle.
        for (int ip = 1; ip <= np; ++ip) {
            const float c = cc2dbuff.XP(ip), s = cc2dbuff.YP(ip);
            e.XE(ip) = c * D[0] + s * D[3];
            e.YE(ip) = c * D[1] + s * D[4];
            e.ZE(ip) = c * D[2] + s * D[5];
        }
        // The projected coordinates overwrite XE and YE in place, and usline then draws them.
        spcc2cc(e.XE.at(1), e.YE.at(1), hemi, e.XE.at(1), e.YE.at(1), e.ZE.at(1), np);
        // Colour and sub-plot calls are made only when the value differs from that of the previous
        // circle.
        if (colors && colors[i - 1] != color_in_force) {
            color_in_force = colors[i - 1];
            int c = color_in_force;
            slinecolor(c, 1);
        }
        if (subplots && subplots[i - 1] != sub_in_force) {
            sub_in_force = subplots[i - 1];
            int s = sub_in_force;
            ssubplot(s, 1);
        }
        usline(e.XE.at(1), e.YE.at(1), np);
    }
    // Only the colour is set back; the sub-plot of the last circle stays in force.
    if (colors) slinecolor(saved_color, 1);
}

}  // namespace

void sdspgc(int& np, int mode) {
    const int u = iocom.IUNITOUT;
    // Modes 2 and 3 load the stored count and modes 4 and 5 the default 46. Even modes then show
    // the menu, which limits the count to 1..1000, and every mode stores np at the end.
    if (mode == 2 || mode == 3) {
        np = dspgcbk.npgc;
    } else if (mode == 4 || mode == 5) {
        submenuhead(kSdspgc);
        say(u, "INITIALIZING GREAT CIRCLE PARAMETERS");
        np = 46;
    }
    if (mode % 2 == 0) {
        const std::string dashes = rule('-', 43);
        for (;;) {
            submenuhead(kSdspgc);
            say(u, dashes);
            say(u, "      GREAT CIRCLES PARAMETERS: ");
            say(u, dashes);
            say(u, "nb of points to draw ..........10", fi(np, 7));
            say(u, dashes);
            say(u, "EXIT ..........................99");
            say(u, dashes);
            int k = 99, st;
            inintegdef(k, "your choice", 99, st);
            if (k == 99) break;
            if (k == 10) inintegvindef(np, "nb of pts per great circle", np, 1, 1000, st);
        }
    }
    dspgcbk.npgc = np;
}

void dspmg2gc(int* hemi, const float* mg, int n, int itype) {
    frames_to_circles(kDspmg2gc, hemi, nullptr, nullptr, mg, n, itype);
}

void dspmg2gcclr(int* hemi, const int* colors, const float* mg, int n, int itype) {
    frames_to_circles(kDspmg2gcclr, hemi, colors, nullptr, mg, n, itype);
}

void dspmg2gcclrs(int* hemi, const int* colors, const int* subplots, const float* mg, int n, int itype) {
    frames_to_circles(kDspmg2gcclr, hemi, colors, subplots, mg, n, itype);
}

void dspmg2gcs(int* hemi, const int* subplots, const float* mg, int n, int itype) {
    frames_to_circles(kDspmg2gcs, hemi, nullptr, subplots, mg, n, itype);
}

// Strike and dip go straight into cos and sin, so they are in radians.
void dspgcfadn(const float* strike, const float* dip, int n) {
    circle_table(0.0f, anglerad.pi);
    const int np = ptblock.np;
    Cc3dBuff& e = cc3dbuff;
    for (int i = 1; i <= n; ++i) {
        const float s = strike[i - 1], d = dip[i - 1];
        const float cs = std::cos(s), ss = std::sin(s), cd = std::cos(d), sd = std::sin(d);
        for (int ip = 1; ip <= np; ++ip) {
            const float ct = cc2dbuff.XP(ip), st = cc2dbuff.YP(ip);
            // The point is cos t along the strike (cs, ss, 0) plus sin t along (-cd ss, cd cs,
            // sd). Its z is sin(dip) sin t, which is at least 0 for t in 0..pi and dip in 0..pi,
            // so the half circle stays on one side of z = 0.
            e.XE(ip) = cs * ct - cd * ss * st;
            e.YE(ip) = ss * ct + cd * cs * st;
            e.ZE(ip) = sd * st;
        }
        // cc2lln turns each point into the two angles that spron projects, and both work in place
        // in XE and YE, the same path the azimuth-plunge symbols take.
        cc2lln(e.XE.at(1), e.YE.at(1), e.XE.at(1), e.YE.at(1), e.ZE.at(1), np);
        spron(e.XE.at(1), e.YE.at(1), e.XE.at(1), e.YE.at(1), np);
        usline(e.XE.at(1), e.YE.at(1), np);
    }
}

}  // namespace vuk
