/*
 * Sets up and runs the oblique projections of the triangular diagram, all sharing frohprojblk.
 * sfrohoblique builds the rotation ROTFROH that brings the chosen centre to +z. The angle set-ups
 * fill angmax, or the angle of view with its half-angle sine and cosine. sfrohllorig projects the
 * chosen origin to get xoff and yoff. frohprojll and frohprojxyz rotate their points and hand them
 * to the polar kernel picked by iproj, while sfrohproj ties the set-ups together, calling the
 * origin set-up last because the offsets depend on everything else.
 */
#include "stereo/triangle.hpp"

#include <cmath>
#include <initializer_list>
#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"
#include "geometry/vectors.hpp"
#include "stereo/kernels.hpp"
#include "stereo/label_slots.hpp"

namespace vuk {

FrohProjBlk frohprojblk;

namespace {

const Ident kFrohprojll{"frohprojll ", " 1.0", "02-06-2008"};
const Ident kFrohprojxyz{"frohprojxyz", " 1.2", "02-10-2009"};
const Ident kSfrohproj{"sfrohproj  ", " 1.0", "30-05-2008"};
const Ident kSfrohoblique{"sfrohobliqu", " 1.1", "2018-01-03"};
const Ident kSfrohangle1{"sfrohangle1", " 1.0", "02-06-2008"};
const Ident kSfrohangle2{"sfrohangle2", " 1.0", "02-06-2008"};
const Ident kSfrohllorig{"sfrohllorig", " 1.0", "29-05-2008"};

// Defaults of the set-up (degrees).
constexpr float kLonCent = 45.0f, kLatCent = 35.26439f;
constexpr float kAngMax = 90.0f, kAngView = 40.0f;

const char* const kPicture[11] = {
    "          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
    "             &&&&&#&                ", "               &&& \\                ",
    "                    \\               ", "     /***************\\*************/",
    "    /                 \\           / ", "   /                   |         /  ",
    "  /                    V        /   ", " /                     #       /    ",
    "/*****************************/     "};

int out() { return iocom.IUNITOUT; }
void vline(std::string_view label, int v) { say(out(), label, fi(v, 4)); }
void vline(std::string_view label, float v) { say(out(), label, ff(v, 8, 3)); }

// One value line of a parameter dialogue.
struct ParamLine {
    const char* label;
    float value;
};

// Head, body (title between dashes, value lines, exit line) and closing
// line of a parameter dialogue, then "your choice". With level2_body the
// body and closing line appear at output level 2 only.
int param_dialogue(const Ident& id, const char* title, std::initializer_list<ParamLine> values,
                   bool level2_body = false) {
    submenuhead(id);
    // When level2_body is set and output level 2 is off, only the head appears, yet a choice is
    // still read.
    if (!level2_body || iocom.LWITO(2)) {
        say(out(), dashline());
        say(out(), title);
        say(out(), dashline());
        // The values shown are those passed in this call. The dialogue loops call again on each
        // pass, so edited values show at once.
        for (const ParamLine& v : values) vline(v.label, v.value);
        say(out(), dashline());
        say(out(), "UPDATE & EXIT ........99");
        menutail();
    }
    return menu_choice();
}

// Starting value of a one-angle set-up: the stored angle in degrees (modes
// 2, 3) or the default with its initialisation lines (modes 4, 5).
void start_angle(float& angle, int mode, float stored, float def, const Ident& id, const char* init,
                 const char* label) {
    if (mode == 2 || mode == 3) {
        // The stored angle is in radians; the dialogue works in degrees.
        angle = deg(stored);
    } else if (mode == 4 || mode == 5) {
        angle = def;
        submenuhead(id);
        say(out(), init);
        vline(label, angle);
    }
}

// Reports an unknown projection number met while placing points, then
// resets the projection with all its dialogues.
void reset_unknown_projection(const Ident& id) {
    errorhead(id);
    vline("iproj = ", frohprojblk.iproj);
    say(out(), "NO SUCH PROJECTION AVALAIBLE");
    say(out(), "==> RESET PROJECTION");
    errortail00();
    int k = 1;
    // Mode 4 resets every set-up to its defaults with dialogues, then opens the projection menu.
    // The stored number becomes known again, which ends the callers' loops.
    sfrohproj(k, 4);
}

bool known(int ip) { return ip >= 1 && ip <= 5; }

void describe(int ip) {
    submenuhead(kSfrohproj);
    const int u = out();
    switch (ip) {
        case 1:
            say(u, "GNOMOMIC OBLIQUE");
            say(u, "2 parameters:");
            break;
        case 2: say(u, "ORTHOGRAPHIC OBLIQUE"); break;
        case 3: say(u, "PERSPECTIVE OBLIQUE"); break;
        case 4: say(u, "LAMBERT (1772) AZIMUTHAL EQUAL AREA OBLIQUE"); break;
        // The default branch also covers number 5, the only other known number.
        default: say(u, "STEREOGRAPHIC INVERSION CONFORMAL OBLIQUE"); break;
    }
    // Gnomonic takes no angle, so it lists only two parameters.
    if (ip != 1) {
        say(u, "3 parameters:");
        say(u, ip == 3 ? "  1 angle of view" : "  1 maximum angle from center");
    }
    say(u, "  1 central meridien");
    say(u, "  1 central parallel");
}

void projection_menu(int number) {
    submenuhead(kSfrohproj);
    // Below output level 2 only the head is shown, though sfrohproj still reads a number.
    if (!iocom.LWITO(2)) return;
    const int u = out();
    say(u, "       TRIANGULAR PROJECTION        ");
    say(u, " (longitude,latitude) -------> (x,y)");
    say(u, dashline());
    for (const char* l : kPicture) say(u, padded(l, 36));
    say(u, dashline());
    say(u, dashline());
    vline("current projection number:", frohprojblk.iproj);
    vline("setting projection number:", number);
    say(u, dashline());
    say(u, "GENERAL:");
    say(u, " Gnonomic oblique ......................1");
    say(u, " Orthographic oblique ..................2");
    say(u, " Perspective oblique ...................3");
    say(u, "EQUIVALENT:");
    say(u, " Lambert azimutal equal area oblique ...4");
    say(u, "CONFORMAL:");
    say(u, " Stereographic (inversion) oblique .....5");
    say(u, dashline());
    say(u, "SET AND EXIT ..........................99");
    menutail();
}

}  // namespace

void frohprojll(float* x, float* y, const float* lon, const float* lat, int n) {
    while (!known(frohprojblk.iproj)) reset_unknown_projection(kFrohprojll);
    FrohProjBlk& b = frohprojblk;
    for (int i = 1; i <= n; ++i) {
        float l = lon[i - 1], f = lat[i - 1];
        float v1, v2, v3;
        ll2ccn(&v1, &v2, &v3, &l, &f, 1);
        // The points are rotated in place by ROTFROH, which brings the chosen centre to the third
        // axis.
        cca2ccbm(&v1, &v2, &v3, &v1, &v2, &v3, 1, b.ROTFROH.v);
        // A point at the centre may rotate to a third component just above
        // 1 in single precision: its latitude is 90 degrees all the same.
        if (v3 > 1.0f) v3 = 1.0f;
        if (v3 < -1.0f) v3 = -1.0f;
        // The rotated longitude and latitude are parked in x and y. The kernels below then project
        // in place, which works because each one reads a point before writing it.
        cc2lln(&x[i - 1], &y[i - 1], &v1, &v2, &v3, 1);
    }
    switch (b.iproj) {
        case 1: gnomopsll(x, y, x, y, n, b.xoff, b.yoff); break;
        case 2: orthogpsll(x, y, x, y, n, b.angmax, b.xoff, b.yoff); break;
        // Perspective takes P = cos(angview/2) and Q = sin(angview/2). For 40 degrees, P is about
        // 0.940 and Q about 0.342.
        case 3: perspvpsll2(x, y, x, y, n, b.cosview2, b.sinview2, b.xoff, b.yoff); break;
        case 4: lazeapsll(x, y, x, y, n, b.angmax, b.xoff, b.yoff); break;
        default: inverspsll(x, y, x, y, n, b.angmax, b.xoff, b.yoff); break;
    }
}

void frohprojxyz(float* x, float* y, float* vx, float* vy, float* vz, int n) {
    while (!known(frohprojblk.iproj)) reset_unknown_projection(kFrohprojxyz);
    FrohProjBlk& b = frohprojblk;
    // The caller's vx, vy and vz are overwritten with the rotated vectors.
    cca2ccbm(vx, vy, vz, vx, vy, vz, n, b.ROTFROH.v);
    switch (b.iproj) {
        // The unit-vector kernels take no maximum angle, so angmax limits points only in
        // frohprojll.
        case 1: gnomopsxyz(x, y, vx, vy, vz, n, b.xoff, b.yoff); break;
        case 2: orthogpsxyz(x, y, vx, vy, vz, n, b.xoff, b.yoff); break;
        case 3: perspvpsxyz2(x, y, vx, vy, vz, n, b.cosview2, b.sinview2, b.xoff, b.yoff); break;
        case 4: lazeapsxyz(x, y, vx, vy, vz, n, b.xoff, b.yoff); break;
        default: inverspsxyz(x, y, vx, vy, vz, n, b.xoff, b.yoff); break;
    }
}

void sfrohproj(int& iproj, int mode) {
    FrohProjBlk& b = frohprojblk;
    const int u = out();
    int number = iproj;
    if (mode == 2 || mode == 3) {
        number = b.iproj;
    } else if (mode == 4 || mode == 5) {
        number = 1;
        submenuhead(kSfrohproj);
        say(u, "INITIALIZING TRIANGULAR PROJECTION");
        vline("Gnonomic oblique. Number =", number);
        // b.iproj is set before the sub-set-ups because sfrohllorig projects the origin through
        // frohprojll. With an unknown number, that call would reset the projection again.
        b.iproj = 1;
        float lon = 0, lat = 0, a1 = 0, a2 = 0, lo = 0, la = 0;
        // Mode 4 runs each default dialogue here, and the even-mode pass further down shows them a
        // second time.
        sfrohoblique(lon, lat, mode);
        sfrohangle1(a1, mode);
        sfrohangle2(a2, mode);
        sfrohllorig(lo, la, mode);
    } else if (!known(number)) {
        errorhead(kSfrohproj);
        vline(" projection nb =", number);
        say(u, "==> NO SUCH PROJECTION NB");
        number = 1;
        say(u, "==> RESETTING TO:");
        vline(" projection nb =", number);
        errortail00();
    }
    const bool even = mode % 2 == 0;
    if (even) {
        for (;;) {
            projection_menu(number);
            int k = 99, st;
            inintegdef(k, "projection number", 99, st);
            // Picking a known number only updates the menu; 99 confirms it.
            if (k == 99) break;
            if (known(k)) {
                number = k;
                continue;
            }
            warninghead(kSfrohproj);
            say(u, "UNKNOWN ANSWER !");
            say(u, "==> BACK TO MENU WITHOUT ACTION");
            warningtail00();
        }
    }
    // This is reached with an unknown number only when modes 2 or 3 read one from the block and
    // the menu, if shown, did not replace it. In that case nothing is stored.
    if (!known(number)) {
        errorhead(kSfrohproj);
        vline("iproj =", b.iproj);
        say(u, "NO SUCH PROJECTION AVALAIBLE");
        say(u, "===> NO ACTION");
        errortail00();
        return;
    }
    b.iproj = number;
    iproj = number;
    // Odd modes pass 3, which rereads the stored values without any dialogue. The rotation, the
    // half-angle terms and the offsets are still recomputed.
    const int sub = even ? 2 : 3;
    describe(number);
    float angle = 0, lon = 0, lat = 0;
    // Gnomonic needs no angle. Perspective uses the angle of view, and the others use the maximum
    // angle.
    if (number == 3) sfrohangle2(angle, sub);
    else if (number != 1) sfrohangle1(angle, sub);
    sfrohoblique(lon, lat, sub);
    // The origin comes last because its offsets are projected with the rotation, angles and number
    // just set.
    sfrohllorig(lon, lat, sub);
}

void sfrohoblique(float& lon, float& lat, int mode) {
    FrohProjBlk& b = frohprojblk;
    if (mode == 2 || mode == 3) {
        lon = deg(b.loncent);
        lat = deg(b.latcent);
    } else if (mode == 4 || mode == 5) {
        lon = kLonCent;
        lat = kLatCent;
        submenuhead(kSfrohoblique);
        say(out(), "INITIALIZING CENTRAL LOCATION ");
        say(out(), "FOR TRIANGULAR PROJECTION ");
        vline("Central longitude =", lon);
        vline("Central latitude  =", lat);
    }
    if (mode % 2 == 0) {
        for (;;) {
            const int k = param_dialogue(kSfrohoblique, "OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP",
                                         {{"central longitude .....1", lon}, {"central latitude ......2", lat}});
            int st;
            if (k == 99) break;
            if (k == 1) inrealdef(lon, "central longitude in degrees", lon, st);
            else if (k == 2) inrealdef(lat, "central latitude in degrees", lat, st);
        }
    }
    b.loncent = rad(lon);
    b.latcent = rad(lat);
    // Columns s, e, c of the centre, then transposed into rows.
    const float lons[3] = {b.loncent, b.loncent + anglerad.pi_2, b.loncent};
    // Column s lies 90 degrees below the centre on its meridian, e lies 90 degrees east on the
    // equator, and c is the centre. For centre (0°, 0°) they sit at (0°, -90°), (90°, 0°) and (0°,
    // 0°).
    const float lats[3] = {b.latcent - anglerad.pi_2, 0.0f, b.latcent};
    for (int j = 1; j <= 3; ++j) {
        float* c = b.ROTFROH.col(j);
        ll2ccn(&c[0], &c[1], &c[2], &lons[j - 1], &lats[j - 1], 1);
    }
    // The transpose is done in place, so the rows become s, e and c. A vector's third rotated
    // component then measures it along the centre.
    mnntransp(b.ROTFROH.v, b.ROTFROH.v, 3);
}

void sfrohangle1(float& angle, int mode) {
    start_angle(angle, mode, frohprojblk.angmax, kAngMax, kSfrohangle1, "INITIALIZING CENTRAL ANGLE ",
                "central angle =");
    if (mode % 2 == 0) {
        for (;;) {
            const int k = param_dialogue(kSfrohangle1, "CENTRAL ANGLE SET UP", {{"central angle .........1", angle}});
            int st;
            if (k == 99) break;
            if (k == 1) inrealdef(angle, "central angle in degrees", angle, st);
        }
    }
    // The kernels compare the colatitude with this value, so 90 degrees shows one hemisphere and
    // 180 degrees shows the whole sphere.
    frohprojblk.angmax = rad(angle);
}

void sfrohangle2(float& angle, int mode) {
    start_angle(angle, mode, frohprojblk.angview, kAngView, kSfrohangle2, "INITIALIZING ANGLE OF VIEW",
                "Angle of view =");
    if (mode % 2 == 0) {
        for (;;) {
            const int k = param_dialogue(kSfrohangle2, "ANGLE OF VIEW SET UP", {{"Angle of view .........1", angle}});
            if (k == 99) break;
            if (k != 1) continue;
            // From 180 degrees on the viewpoint reaches the sphere and the
            // projection divides by zero: such an angle is asked again.
            for (;;) {
                float a = angle;
                int st;
                // The default offered is the last accepted angle, not the rejected one.
                inrealdef(a, "angle of view in degrees", angle, st);
                if (a < 180.0f) {
                    angle = a;
                    break;
                }
                errorhead(kSfrohangle2);
                vline("angle of view =", a);
                say(out(), "must be below 180 degrees");
                say(out(), "==> ASKING AGAIN");
                errortail00();
            }
        }
    }
    frohprojblk.angview = rad(angle);
    // The derived terms are recomputed on every call, so odd modes refresh them from the stored
    // angle.
    frohprojblk.sinview2 = std::sin(0.5f * frohprojblk.angview);
    frohprojblk.cosview2 = std::cos(0.5f * frohprojblk.angview);
}

void sfrohllorig(float& lon, float& lat, int mode) {
    FrohProjBlk& b = frohprojblk;
    if (mode == 2 || mode == 3) {
        lon = deg(b.lonorig);
        lat = deg(b.latorig);
    } else if (mode == 4 || mode == 5) {
        // The default origin equals the default centre, which every kernel maps to radius 0. The
        // default offsets are therefore zero up to rounding.
        lon = kLonCent;
        lat = kLatCent;
        submenuhead(kSfrohllorig);
        say(out(), "INITIALIZING TRIANGULAR PROJECTION ORIGIN");
        vline("Origin longitude =", lon);
        vline("Origin latitude  =", lat);
    }
    // The offsets are zeroed first so that projecting the origin gives its raw plane coordinates.
    // Those coordinates become the offsets, so later calls put the origin at (0, 0).
    b.xoff = 0.0f;
    b.yoff = 0.0f;
    float x0 = 0, y0 = 0;
    auto project_origin = [&] {
        float l = rad(lon), f = rad(lat);
        frohprojll(&x0, &y0, &l, &f, 1);
    };
    project_origin();
    if (mode % 2 == 0) {
        for (;;) {
            const int k = param_dialogue(kSfrohllorig, "TRIANGULAR PROJECTION ORIGIN SET UP",
                                         {{"Origin longitude ......1", lon},
                                          {"Origin latitude .......2", lat},
                                          {"X offset ...............", x0},
                                          {"Y offset ...............", y0}},
                                         true);
            int st;
            if (k == 99) break;
            if (k == 1) inrealdef(lon, "origin longitude in degrees", lon, st);
            else if (k == 2) inrealdef(lat, "origin latitude in degrees", lat, st);
            // The origin is reprojected after every choice. The offset lines shown, which have no
            // option number and cannot be edited, therefore follow the longitude and latitude.
            project_origin();
        }
    }
    b.lonorig = rad(lon);
    b.latorig = rad(lat);
    b.xoff = x0;
    b.yoff = y0;
}

}  // namespace vuk
