/*
 * Sets up and draws the frame of the triangular diagram, all through the shared frohprojblk.
 * sfrohrep writes defaults into the frame fields for modes 4, 5, 8 and 9 and passes the seven
 * label slots to clear_label_slots. In even modes it then loops on a menu whose choices edit those
 * fields or, for 1 to 7, a label slot through sfrohreplabel. frohrep reads the same fields to draw
 * edges, small circles, great circles, ticks and vertex labels, each point passed through
 * frohprojll or frohprojxyz, so the projection settings of the block must be in place first.
 * cc3dbuff holds angles or unit vectors before projection and cc2dbuff the plane points.
 */
#include <algorithm>
#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/yes_no.hpp"
#include "figures/curves.hpp"
#include "geometry/angles.hpp"
#include "geometry/figures.hpp"
#include "plot/plot.hpp"
#include "stereo/label_slots.hpp"
#include "stereo/triangle.hpp"

namespace vuk {
namespace {

const Ident kSfrohrep{"sfrohrep   ", " 3.0", "12-10-2009"};
const Ident kSfrohreplabel{"sfrohreplab", " 1.0", "12-10-2009"};

// Names of the slots in the menu table; kLabelName below names the same slots when one label is
// edited.
const char* const kFrameName[7] = {"X - T axis",  "Y - P axis", "Z - B axis", "Upper Right",
                                   "Lower Right", "Lower Left", "Upper Left"};
const char* const kLabelName[7] = {"X (T) axis",  "Y (P) axis", "Z (B) axis", "Upper Right",
                                   "Lower Right", "Lower Left", "Upper Left"};

// Default texts of slots 1 to 3, used by slots() and by the non-stress reset in sfrohrep.
const char* const kDefaultText[3] = {"T", "P", "B"};

int out() { return iocom.IUNITOUT; }

// The seven label slots of the diagram.
LabelSlots slots() {
    FrohProjBlk& b = frohprojblk;
    // Slot k maps to LFLABEL(k) and FLABEL(k), since the views start at element 1; three of the
    // seven slots have default texts.
    return {kSfrohreplabel, 7, kLabelName, "INITIALIZING TRIANGULAR FRAME LABEL", kDefaultText, 3,
            b.LFLABEL.at(1), b.FLABEL.at(1)};
}

// The codes printed here are the ones answered by the loop in sfrohrep; codes 1 to 7 come from the
// label table.
void frame_menu() {
    const FrohProjBlk& b = frohprojblk;
    const int u = out();
    submenuhead(kSfrohrep);
    frame_label_table(slots(), kFrameName);
    say(u, "nb of points for 360 dg curve .10", fi(b.np360, 7));
    say(u, "frame option ..................11", fi(b.iframe, 7));
    say(u, "Small circles around vertices:");
    say(u, "  draw small circles ..........20", tf_flag(b.lsmallc));
    say(u, "  increment (deg) .............21", fi(b.incsmall, 7));
    say(u, "Great circles through vertices:");
    say(u, "draw great circles ............30", tf_flag(b.lgreatc));
    say(u, "  increment (deg) .............31", fi(b.incgreat, 7));
    say(u, "draw tics......................40", tf_flag(b.lticks));
    frame_menu_end();
}

}  // namespace

void sfrohrep(int mode) {
    FrohProjBlk& b = frohprojblk;
    const int u = out();
    // Modes 4 and 5 label X, Y, Z with T, P, B; modes 8 and 9 use the stress names, S3 on X, S1 on
    // Y, S2 on Z.
    if (mode == 4 || mode == 5 || mode == 8 || mode == 9) {
        submenuhead(kSfrohrep);
        say(u, "INITIALIZING TRIANGULAR FRAME");
        b.np360 = 361;
        b.iframe = 1;
        b.incsmall = 10;
        b.incgreat = 10;
        b.lsmallc = true;
        // With lgreatc false, frame option 1 draws only the edges, small circles and ticks after a
        // reset.
        b.lgreatc = false;
        b.lticks = true;
        const bool stress = mode >= 8;
        const char* const sts[3] = {"S3 Compression", "S1 Extension", "S2 Wrench"};
        for (int k = 1; k <= 3; ++k) {
            b.LFLABEL(k) = true;
            b.FLABEL(k) = stress ? sts[k - 1] : kDefaultText[k - 1];
        }
    }
    // Modes 6 and 7 reach this without the defaults above, so only the slots are passed on.
    if (mode >= 4 && mode <= 9) clear_label_slots(slots(), 4);
    // Odd modes only set up; even modes (the display menu calls with 2) continue to the menu.
    if (mode % 2 != 0) return;
    for (;;) {
        frame_menu();
        const int k = menu_choice();
        int st;
        if (k == 99) return;
        if (k >= 1 && k <= 7) {
            char text[35];
            // The text buffer starts empty and the slot number is k, so mode 2 of edit_label_slot
            // works on that slot.
            TextRef t(text, 35);
            t = "";
            int flag = 0, slot = k;
            sfrohreplabel(t, flag, slot, 2);
        } else if (k == 10) {
            // Bounded to 1..1000; the same count serves the quarter-circle edges and every circle
            // in frohrep.
            inintegvindef(b.np360, "nb of pts per curve", b.np360, 1, 1000, st);
        } else if (k == 11) {
            say(u, dashline());
            say(u, "Frame                           index");
            say(u, "No frame                            0");
            say(u, "Triangle + small/great circles      1");
            say(u, "Triangle+parallels+meridians        2");
            say(u, "Triangle+parallels+meridians+center 3");
            say(u, dashline());
            // Only the four options listed above, 0 to 3, are accepted.
            inintegvindef(b.iframe, "type index", b.iframe, 0, 3, st);
        } else if (k == 20) {
            inlogicdef(b.lsmallc, "whether to draw small circles", b.lsmallc, st);
        } else if (k == 21) {
            inintegvindef(b.incsmall, "small circles increment deg integer", b.incsmall, 1, 90, st);
        } else if (k == 30) {
            inlogicdef(b.lgreatc, "whether to draw great circles", b.lgreatc, st);
        } else if (k == 31) {
            inintegvindef(b.incgreat, "great circles increment deg integer", b.incgreat, 1, 90, st);
        } else if (k == 40) {
            inlogicdef(b.lticks, "whether to draw ticks", b.lticks, st);
        }
    }
}

void sfrohreplabel(TextRef text, int& flag, int& index, int mode) {
    edit_label_slot(slots(), text, flag, index, mode);
}

namespace {

// Projects and draws one curve of np unit vectors held in cc3dbuff.
void draw_vectors(int np) {
    Cc3dBuff& e = cc3dbuff;
    // frohprojxyz rotates XE, YE, ZE in place, so after a curve is drawn the buffer no longer
    // holds the original vectors.
    frohprojxyz(cc2dbuff.XP.at(1), cc2dbuff.YP.at(1), e.XE.at(1), e.YE.at(1), e.ZE.at(1), np);
    usline(cc2dbuff.XP.at(1), cc2dbuff.YP.at(1), np);
}

// Great-circle arc of pole (lon, lat) degrees from a1 to a2 degrees.
void great_arc(int np, float lon, float lat, float a1, float a2, int mode) {
    Cc3dBuff& e = cc3dbuff;
    gtcrcll2xyz2(e.XE.at(1), e.YE.at(1), e.ZE.at(1), np, rad(lon), rad(lat), rad(a1), rad(a2), mode);
    draw_vectors(np);
}

}  // namespace

void frohrep() {
    FrohProjBlk& b = frohprojblk;
    Cc3dBuff& e = cc3dbuff;
    Cc2dBuff& p = cc2dbuff;
    int just0;
    // Mode 3 reads the current text alignment into just0 so that it can be restored at the end.
    stextalign(just0, 3);

    float t0 = 0.0f, t1 = anglerad.pi_2;
    // Samples t from 0 to pi/2 with np360 points; XE(i) is t at step i, using the step read from
    // ptblock.
    scptnp(b.np360, 1);
    scptif(t0, t1, 1);
    scptend(1, 1);
    const int np = ptblock.np;
    for (int i = 1; i <= np; ++i) e.XE(i) = static_cast<float>(i - 1) * ptblock.ptd;

    const bool framed = b.iframe >= 1 && b.iframe <= 3;
    if (framed) {
        if (b.iproj == 1) {
            // Gnomonic edges are straight: X, Z, Y and X again.
            const float lon[4] = {0.0f, anglerad.pi_4, anglerad.pi_2, 0.0f};
            // Projecting in place is allowed since x, y may be lon, lat; at the pole the longitude
            // pi/4 does not change the point.
            const float lat[4] = {0.0f, anglerad.pi_2, 0.0f, 0.0f};
            for (int i = 1; i <= 4; ++i) {
                p.XP(i) = lon[i - 1];
                p.YP(i) = lat[i - 1];
            }
            frohprojll(p.XP.at(1), p.YP.at(1), p.XP.at(1), p.YP.at(1), 4);
            usline(p.XP.at(1), p.YP.at(1), 4);
        } else {
            // Y to Z, X to Z (longitude fixed, latitude t), X to Y (latitude 0).
            const float lons[2] = {anglerad.pi_2, 0.0f};
            for (float lon : lons) {
                for (int i = 1; i <= np; ++i) e.YE(i) = lon;
                // XE serves as latitude in these two edges and as longitude in the third.
                frohprojll(p.XP.at(1), p.YP.at(1), e.YE.at(1), e.XE.at(1), np);
                usline(p.XP.at(1), p.YP.at(1), np);
            }
            for (int i = 1; i <= np; ++i) e.YE(i) = 0.0f;
            frohprojll(p.XP.at(1), p.YP.at(1), e.XE.at(1), e.YE.at(1), np);
            usline(p.XP.at(1), p.YP.at(1), np);
        }
    }

    // Option 1 draws the circles only when asked; options 2 and 3 always draw them.
    if ((b.lsmallc && b.iframe == 1) || b.iframe == 2 || b.iframe == 3) {
        scptnp(b.np360, 1);
        // Vertex (lon, lat) and the frame angles that keep the arcs inside.
        const float vert[3][4] = {{0, 0, 90, 180}, {90, 0, 180, 270}, {0, 90, 0, 90}};
        for (const auto& v : vert) {
            float G[9];
            ll2g2g1(G, rad(v[0]), rad(v[1]));
            // max(1, ...) keeps a zero increment from looping forever; with incsmall 10 the radii
            // are 0, 10, ..., 80, nine circles, the first a single point.
            for (int r = 0; r <= 89; r += std::max(1, b.incsmall)) {  // radii in degrees
                int n = b.np360;
                smcrcm2xyz2(e.XE.at(1), e.YE.at(1), e.ZE.at(1), n, G, rad(static_cast<float>(r)), rad(v[2]),
                            rad(v[3]), 0);
                draw_vectors(n);
            }
        }
    }

    if ((b.lgreatc && b.iframe == 1) || b.iframe == 2 || b.iframe == 3) {
        scptnp(b.np360, 1);
        // With incgreat 10 each family has ten arcs, d running over 0..90 or -90..0 inclusive.
        const int k = std::max(1, b.incgreat);
        // Through X, through Y, through Z: poles (-90, d), (0, d), (d, 0).
        for (int d = 0; d <= 90; d += k) great_arc(b.np360, -90.0f, static_cast<float>(d), 0.0f, 90.0f, 0);
        for (int d = -90; d <= 0; d += k) great_arc(b.np360, 0.0f, static_cast<float>(d), 0.0f, 90.0f, 0);
        for (int d = -90; d <= 0; d += k) great_arc(b.np360, static_cast<float>(d), 0.0f, 0.0f, 90.0f, 0);
    }

    if (b.lticks) {
        // Outside the Y-Z, X-Z and X-Y edges, one every small-circle step.
        const int k = std::max(1, b.incsmall);
        // Two-point arcs from 90.9 to 93.6 degrees lie just past the edge at 90; the third family
        // runs from -0.9 to -3.6, past the edge at 0.
        for (int d = 0; d <= 90; d += k) great_arc(2, -90.0f, static_cast<float>(d), 90.9f, 93.6f, 1);
        for (int d = -90; d <= 0; d += k) great_arc(2, 0.0f, static_cast<float>(d), 90.9f, 93.6f, 1);
        for (int d = -90; d <= 0; d += k) great_arc(2, static_cast<float>(d), 0.0f, -0.9f, -3.6f, 1);
    }

    if (framed) {
        // Vertices X, Y and Z as (lon, lat).
        float lon[3] = {0.0f, anglerad.pi_2, anglerad.pi_4}, lat[3] = {0.0f, 0.0f, anglerad.pi_2};
        float x[3], y[3];
        frohprojll(x, y, lon, lat, 3);
        // The offset is a twentieth of the projected X-to-Y span along x; e.g. X at x = -5 and Y
        // at 5 give d = 0.5, with the X and Y labels set d below their vertices and Z d above.
        const float d = (x[1] - x[0]) / 20.0f;
        int just = -6;
        stextalign(just, 1);
        ustext2(x[0], y[0] - d, b.FLABEL(1).view());
        ustext2(x[1], y[1] - d, b.FLABEL(2).view());
        ustext2(x[2], y[2] + d, b.FLABEL(3).view());
    }
    // Restores the alignment saved on entry.
    stextalign(just0, 1);
}

}  // namespace vuk
