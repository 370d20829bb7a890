// The map menu: what a map page shows, projected or plane coordinates, the
// page orientation, the plot file and the ranges of data to map. Code 1000
// draws one page (map_page.cpp). The ranges are worked out anew at every
// visit, from all data of both sets (up to 3000 each).
#include "maps/map_menu.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "columns/data_status.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/run_info.hpp"
#include "console/yes_no.hpp"
#include "faults/fault_set.hpp"
#include "faults/plot_symbols.hpp"
#include "figures/xy_grid.hpp"
#include "host/fields.hpp"
#include "maps/graticule.hpp"
#include "maps/map_boxes.hpp"
#include "maps/fault_symbols.hpp"
#include "maps/map_points.hpp"
#include "maps/map_settings.hpp"
#include "maps/projection_menu.hpp"
#include "plot/plot.hpp"
#include "tensordisplay/sh_map_symbols.hpp"
#include "tensordisplay/stress_axis_symbols.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_status.hpp"

namespace vuk {

MapSettings mapset;
MapVisit mapvis;
const Ident kMapMenuId{"fsxsttmap", " 5.1", "2024-09-13"};

namespace {

const Ident& kId = kMapMenuId;

int out() { return iocom.IUNITOUT; }
const char* tf(bool v) { return v ? "T" : "F"; }

// Start-up: the settings to their defaults, then the owned sub-settings,
// each reset by its own routine.
void reset() {
    submenuhead(kId);
    say(out(), "INITIALIZING PARAMETERS");
    mapset = MapSettings{};
    mapset.MAPPLOTFILE = "vuk_map.ps";
    float r[8] = {};
    int k[6] = {};
    sllgrid3(r[0], r[1], r[2], r[3], r[4], r[5], k[0], r[6], k[1], k[2], k[3], 5);
    sxygrid2(r[0], r[1], r[2], r[3], r[4], r[5], k[0], r[6], k[1], k[2], k[3], 5);
    mappoint(mapset.LPROJ, 5);
    smapsh2(r[0], r[1], k[0], k[1], 5);
    smapfs(r[0], k[0], k[1], k[2], k[3], 5);
}

// The ranges of one visit and the warnings of empty sets.
void visit_start() {
    const FsBlk1& f = fsblk1;
    const SttBlk1& s = sttblk1;
    MapVisit& v = mapvis;
    v.LMAPFS = f.NCCFS >= 2;
    v.IFSINI = 1;
    if (f.NFS < 1) {
        map_warning(kId, {"number of fault data = " + fi(f.NFS, 6)});
        v.LMAPFS = false;
        v.IFSFIN = 1;
    } else {
        v.IFSFIN = std::min(f.NFS, kMaxFs);
    }
    v.NFSMAP = v.IFSFIN - v.IFSINI + 1;
    if (mapset.NPTOPLOT > f.NPLANFS) {
        const std::string name(fsblk2.TYPFSNAM(f.ITYPFS).trimmed());
        warninghead(kId);
        say(out(), "Data name              =", name);
        say(out(), "Data ID                =", fi(f.IDTYPFS(f.ITYPFS), 6));
        say(out(), "Number of fault data   =", fi(f.NFS, 6));
        say(out(), "Number of nodal planes =", fi(f.NPLANFS, 6));
        say(out(), "Nodal planes to plot   =", fi(mapset.NPTOPLOT, 6));
        say(out(), "Nodal planes to plot > total");
        say(out(), "=> RESETTING:");
        mapset.NPTOPLOT = 0;
        say(out(), "Nodal planes to plot   =", fi(mapset.NPTOPLOT, 6));
        warningtail00();
    }
    v.LMAPSTT = s.NCCSTT >= 2;
    v.ISTTINI = 1;
    if (s.NSTT < 1) {
        map_warning(kId, {"number of stress tensor = " + fi(s.NSTT, 6)});
        v.LMAPSTT = false;
        v.ISTTFIN = 1;
    } else {
        v.ISTTFIN = std::min(s.NSTT, kMaxStt);
    }
    v.NSTTMAP = v.ISTTFIN - v.ISTTINI + 1;
}

void fault_status() {
    const FsBlk1& b = fsblk1;
    const FsBlk2& t = fsblk2;
    datastatus4("FAULT", t.TYPFSNAM(b.ITYPFS), b.IDTYPFS(b.ITYPFS), t.FNAMEFS, t.TITLEFS, b.NFS, kMaxFs,
                t.VARFSNAM.at(1), b.NVARFS, 11, b.IVAFSTYPE.at(1), b.JFSACOL.at(1), t.RFSCOLNAM.at(1), b.NCOLFS(1),
                13, t.IFSCOLNAM.at(1), b.NCOLFS(2), 4, t.CFSCOLNAM.at(1), b.NCOLFS(3), 1, 0, out(), 1);
}

// The plot file name trimmed, right-aligned in 20 characters (its first 20
// when longer).
std::string file_field(std::string_view name) {
    const std::string_view t = nonblank_part(name);
    const std::string s(t.substr(0, 20));
    return std::string(20 - s.size(), ' ') + s;
}

void menu_body() {
    const int u = out();
    const MapSettings& m = mapset;
    const MapVisit& v = mapvis;
    say(u, dashline());
    say(u, "PLOT PARAMETERS");
    say(u, "plot file name:", file_field(m.MAPPLOTFILE));
    say(u, "Open plot file ........................10");
    say(u, "Modify scaling ........................11");
    say(u, "Modify plot attributes ................12");
    say(u, "A4 Landscape (0) or Portrait (1) ......19", tf(m.LPORTRAIT));
    say(u, "Close plot file .......................20");
    say(u, dashline());
    say(u, "REPRESENTATION:");
    say(u, "Use projection ........................30", tf(m.LPROJ));
    say(u, "Set map projection ....................31");
    say(u, m.LPROJ ? "Lat long grid .........................32" : "X Y grid ..............................32");
    say(u, "Scale to fit grid .....................33", tf(m.LSCALEFIT));
    say(u, "Plot contours .........................34", tf(m.LCONTOURS));
    say(u, "Plot location symbols .................35", tf(m.LLOCSYMB));
    fault_status();
    say(u, rule('-', 41));
    say(u, "map faults          :", tf(v.LMAPFS));
    if (v.LMAPFS) {
        say(u, "nb of faults to map :", fi(v.NFSMAP, 6));
        say(u, "initial fault to map .................101", fi(v.IFSINI, 6));
        say(u, "final   fault to map .................102", fi(v.IFSFIN, 6));
        say(u, "Fault symbols ........................103");
        say(u, "Fault map symbols ....................104");
        say(u, "Nodal planes to plot .................105", fi(m.NPTOPLOT, 6));
        say(u, "map fault locations ..................151", tf(m.LMAPFSLOC));
        say(u, "map fault directions .................152", tf(m.LMAPFSDIR));
        say(u, "map slip  directions .................153", tf(m.LMAPSLIP));
    }
    sttstatus(0, 1);
    say(u, rule('-', 41));
    say(u, "map stress tensors   :", tf(v.LMAPSTT));
    if (v.LMAPSTT) {
        say(u, "nb of tensors to map :", fi(v.NSTTMAP, 6));
        say(u, "initial tensor to map ................201", fi(v.ISTTINI, 6));
        say(u, "final   tensor to map ................202", fi(v.ISTTFIN, 6));
        say(u, "Stress symbols .......................203");
        say(u, "Stress map symbols ...................204");
        say(u, "Write stress variables ...............210", tf(m.LLISTSTT));
        say(u, "map stress location ..................251", tf(m.LMAPSTLOC));
        if (sttblk1.LSHSTT) say(u, "map sh directions ....................252", tf(m.LMAPSH));
    }
    say(u, dashline());
    say(u, "RUN => CREATE MAP ...................1000");
    say(u, "RETURN TO MAIN ........................99");
}

void ask(bool& v, const char* question) {
    int st = 0;
    inlogicdef(v, question, v, st);
}

// The last datum of a range: refused with a message when the set holds no
// datum, for the interval [first, 0] would admit no answer.
void ask_last(int& last, int first, int ndata, const char* prompt, const char* what) {
    const int hi = std::min(ndata, 3000);
    if (hi < first) {
        map_warning(kId, {std::string(what) + " " + fi(ndata, 6), "NO DATA TO CHOOSE FROM",
                          "==> BACK TO MENU WITHOUT ACTION"});
        return;
    }
    int st = 0;
    inintegvindef(last, prompt, last, first, hi, st);
}

void nodal_planes() {
    const int u = out();
    const int np = fsblk1.NPLANFS;
    say(u, rule('-', 30));
    say(u, "NODAL PLANES TO PLOT:");
    say(u, "Available nodal planes      :", fi(np, 6));
    say(u, "Current set up              :", fi(mapset.NPTOPLOT, 6));
    say(u, "All available...............0");
    say(u, "First  only ................1");
    if (np >= 2) say(u, "Second only ................2");
    say(u, rule('-', 30));
    int st = 0;
    inintegvindef(mapset.NPTOPLOT, "your choice", mapset.NPTOPLOT, 0, np, st);
}

// A scaling of the map's sub-plot, centimetres from user units: the page
// origin (xcm0, ycm0) and the matrix (xx xy / yx yy).
struct Scaling {
    float xcm0, ycm0, xx, xy, yx, yy;
};

// Menu code 11: the dialogue of the scaling of the map's sub-plot. A
// scaling that would put the map, as its grid now stands, out beyond what
// a plot file can hold (a scale of 1e7 cm to the unit of a projected map,
// whose units are radii of the Earth) is refused with the reason and the
// scaling before it kept: each point drawn there would be put at the limit
// with a box of its own, a thousand boxes for one map. Every scaling that
// keeps the map within some 17 km of the page is taken as before; a grid
// enlarged afterwards is looked at again when the map is drawn.
void scaling() {
    MapSettings& m = mapset;
    ssubplot(m.ISUBPLOTMAP, 1);
    Scaling held;
    sus2cm1(held.xcm0, held.ycm0, held.xx, held.xy, held.yx, held.yy, 3);
    Scaling s = held;
    sus2cm1(s.xcm0, s.ycm0, s.xx, s.xy, s.yx, s.yy, 2);
    const float reach = map_reach_cm();
    if (!(reach > kMapReachCm)) return;
    map_error(kId, {"xcm0 = " + fg(s.xcm0, 13, 6) + " ycm0 = " + fg(s.ycm0, 13, 6),
                    "xx   = " + fg(s.xx, 13, 6) + " xy   = " + fg(s.xy, 13, 6),
                    "yx   = " + fg(s.yx, 13, 6) + " yy   = " + fg(s.yy, 13, 6),
                    "THE MAP WOULD REACH " + fg(reach, 13, 6) + " cm FROM THE PAGE",
                    "A PLOT FILE HOLDS POINTS WITHIN " + fg(kMapReachCm, 13, 6) + " cm",
                    "===> NO ACTION", "==> previous scaling kept"});
    sus2cm1(held.xcm0, held.ycm0, held.xx, held.xy, held.yx, held.yy, 1);
}

void settings_code(int k) {
    MapSettings& m = mapset;
    MapVisit& v = mapvis;
    float r[8] = {};
    int w[6] = {};
    int st = 0;
    switch (k) {
        case 11: scaling(); break;
        case 12: splotattributes(0); break;
        case 19: ask(m.LPORTRAIT, "use A4 Landscape(0) or Portrait(1)"); break;
        case 30: ask(m.LPROJ, "project coordinates"); break;
        case 31: sprojll2(w[0], 2); break;
        case 32:
            if (m.LPROJ) sllgrid3(r[0], r[1], r[2], r[3], r[4], r[5], w[0], r[6], w[1], w[2], w[3], 2);
            else sxygrid2(r[0], r[1], r[2], r[3], r[4], r[5], w[0], r[6], w[1], w[2], w[3], 2);
            break;
        case 33: ask(m.LSCALEFIT, "scale plot to grid"); break;
        case 34: ask(m.LCONTOURS, "Plot contours"); break;
        case 35: ask(m.LLOCSYMB, "symbol at lat,long"); break;
        case 101:
            inintegvindef(v.IFSINI, "initial fault to map", v.IFSINI, 1, std::min(v.IFSFIN, 3000), st);
            v.NFSMAP = v.IFSFIN - v.IFSINI + 1;
            break;
        case 102:
            ask_last(v.IFSFIN, v.IFSINI, fsblk1.NFS, "final fault to map", "number of fault data =");
            v.NFSMAP = v.IFSFIN - v.IFSINI + 1;
            break;
        case 103: sfs(2); break;
        case 104: smapfs(r[0], w[0], w[1], w[2], w[3], 2); break;
        case 105: nodal_planes(); break;
        case 151: ask(m.LMAPFSLOC, "map fault locations"); break;
        case 152: ask(m.LMAPFSDIR, "map fault directions"); break;
        case 153: ask(m.LMAPSLIP, "map slip directions"); break;
        case 201:
            inintegvindef(v.ISTTINI, "initial tensor to map", v.ISTTINI, 1, std::min(v.ISTTFIN, 3000), st);
            v.NSTTMAP = v.ISTTFIN - v.ISTTINI + 1;
            break;
        case 202:
            ask_last(v.ISTTFIN, v.ISTTINI, sttblk1.NSTT, "final tensor to map", "number of stress tensor =");
            v.NSTTMAP = v.ISTTFIN - v.ISTTINI + 1;
            break;
        case 203: sstt(2); break;
        case 204: smapsh2(r[0], r[1], w[0], w[1], 2); break;
        case 210: ask(m.LLISTSTT, "list stress params on screen"); break;
        case 251: ask(m.LMAPSTLOC, "map stress location"); break;
        case 252: ask(m.LMAPSH, "map sh directions"); break;
        default: break;
    }
}

}  // namespace

void fsxsttmap(int mode) {
    ssubinfo2(kId.name, kId.vers, kId.date);
    if (mode == 4 || mode == 5) {
        reset();
        ssubexitinfo(kId.name, kId.vers, kId.date);
        return;
    }
    float height = 0.0f;
    stextsize(height, 3);
    float menu_height = 0.5f;
    stextsize(menu_height, 1);
    visit_start();
    for (;;) {
        submenuhead(kId);
        if (iocom.LWITO(2)) {
            menu_body();
            menutail();
        }
        int k = 0, st = 0;
        ininteg1(k, "your choice", st);
        settings_code(k);
        // The plot-file step. 99 leaves whether or not a plot file is open;
        // the file stays open.
        if (k == 20) {
            plend();
        } else if (iocom.LPLOTOPEN && (k == 1000 || k == 10)) {
            if (k == 1000) newpage();
            else plinit(mapset.MAPPLOTFILE, 2);
        } else if (!iocom.LPLOTOPEN && (k == 10 || k == 1000)) {
            plinit(mapset.MAPPLOTFILE, 2);
        } else if (k == 99) {
            break;
        }
        if (k == 1000 && iocom.LPLOTOPEN) map_run();
    }
    stextsize(height, 1);
    ssubexitinfo(kId.name, kId.vers, kId.date);
}

}  // namespace vuk
