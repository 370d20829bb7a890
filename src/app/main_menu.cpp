/*
 * Runs the program's main menu loop. startup prints the program head, then calls each module once
 * to set its defaults. Each turn prints the menu, reads a choice and passes it in order to
 * step_settings, step_plotfile and step_data. The shared state g holds the plot file names, the
 * command file name and work variables. step_settings can turn the choice into 9999 through the
 * command file. The later steps then see a quit: the plot file is closed if open and the loop
 * ends.
 */
#include "app/main_menu.hpp"

#include <string>

#include "analysis/analysis_menu.hpp"
#include "analysis/analysis_report.hpp"
#include "analysis/result_slots.hpp"
#include "console/banner.hpp"
#include "console/boxes.hpp"
#include "console/command_file.hpp"
#include "console/console_block.hpp"
#include "console/output_levels.hpp"
#include "console/prompts.hpp"
#include "console/run_info.hpp"
#include "faultdisplay/beach_balls.hpp"
#include "faultdisplay/display_menu.hpp"
#include "faultread/reading_menu.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_writer.hpp"
#include "faults/plot_symbols.hpp"
#include "faults/fault_types.hpp"
#include "faults/bedding_rotation.hpp"
#include "faults/synthetic.hpp"
#include "figures/axes.hpp"
#include "geometry/angles.hpp"
#include "histograms/histograms.hpp"
#include "inversion/inversion_params.hpp"
#include "inversion/optimisation.hpp"
#include "inversion/random_search.hpp"
#include "maps/map_menu.hpp"
#include "maps/projection_menu.hpp"
#include "optimal/optimal_stress.hpp"
#include "optimal/optimal_planes.hpp"
#include "plot/plot.hpp"
#include "presets/standard_axes.hpp"
#include "presets/standard_histograms.hpp"
#include "presets/page_settings.hpp"
#include "presets/page_layout.hpp"
#include "stereo/projection.hpp"
#include "stereo/triangle.hpp"
#include "tensordisplay/mohr.hpp"
#include "tensordisplay/stress_axis_symbols.hpp"
#include "tensordisplay/sh_sv.hpp"
#include "tensordisplay/display_menu.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/reading_menu.hpp"
#include "tensors/tensor_status.hpp"
#include "tensors/tensor_types.hpp"
#include "tensors/tensor_writer.hpp"
#include "faults/fault_status.hpp"

namespace vuk {
namespace {

// Name, version and date given to smaininfo2 and to the main menu and warning heads.
const Ident kMain{"vuk", "38.4", "2024-09-14"};

// Menu code that ends the loop and closes an open plot file.
constexpr int kQuit = 9999;

// The main program's own settings, kept for the run.
struct MainState {
    FText<4> prefix;    // plot file prefix
    FText<50> plotfile;  // main plot file name
    FText<80> cmdfile;  // command file name
    // Work variables handed to set-up routines; never read back.
    FText<20> mohr_x, mohr_y, mohr_g;
    int mohr_npts = 0, mohr_type = 0;
    // Passed by reference to swpinfo, which may change it. Startup resets it to 2.
    int runinfo = 2;  // run-information code, as last set
};

// Single instance shared by startup, the menu body, the dispatch steps and renewplotname.
MainState g;

void dashes43() { wline(iocom.IUNITOUT, " " + rule('-', 43)); }
void dashes41() { wline(iocom.IUNITOUT, " " + rule('-', 41)); }

void startup() {
    // initsio2 runs first so the console unit exists before any heading is printed.
    initsio2(5);
    smaininfo2(kMain.name, kMain.vers, kMain.date);
    progheadxj2();
    g.runinfo = 2;
    swpinfo(g.runinfo, 1);
    trigoset();
    g.prefix = "vuk";
    g.plotfile = "vuk.ps";
    g.cmdfile = "cmd380.txt";

    const int u = iocom.IUNITOUT;
    // Work variables: the routines set them from their defaults; never read.
    int id = 0, iproj = 0, imapproj = 0, ifrohproj = 0;
    // Each module is called with mode 5, sfrohrep with 9. The work variables passed by reference
    // only receive what the routines write and are then dropped.
    splotattributes(5);
    svukplot(5);
    svukaxis(5);
    fstype(id, 5);
    sfs(5);
    fsread0(5);
    fsrangene(5);
    fswrite0(5);
    fsdisplay(5);
    stttype(id, 5);
    sstt(5);
    sttread0(5);
    sttwrite0(5);
    stt2shv(5);
    sttdisplay(5);
    sfsxstt(5);
    srepmohr(g.mohr_x, g.mohr_y, g.mohr_g, g.mohr_npts, g.mohr_type, 5);
    svukhst(5);
    sspro(iproj, 5);
    sprojll2(imapproj, 5);
    sfrohproj(ifrohproj, 5);
    sfrohrep(9);
    fsxsttmap(5);
    stt2cps(5);
    fs2steff(5);
    float pct = 0.0f;
    int iftmg = 0, ifp = 0, iftm = 0;
    sfsinv4(pct, iftmg, ifp, iftm, u, 5);
    sttransearch(5);
    sttoptim(5);
    fsxsttanalyse(5);
    int w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0, w6 = 0;
    fsxsttwrite(w1, w2, w3, w4, w5, w6, 5);
    // One-element buffers and counts of 1 give fpsbchbll the smallest valid arrays for its set-up
    // call.
    float s1[1] = {}, d1[1] = {}, r1[1] = {}, s2[1] = {}, d2[1] = {}, r2[1] = {};
    FText<35> labels;
    fpsbchbll(s1, d1, r1, s2, d2, r2, labels, 1, 1, 32, 0, 5);
}

// A type ID of 0 means no data of that kind is held; the menu then hides write and display.
bool fs_has_type() { return fsblk1.IDTYPFS(fsblk1.ITYPFS) != 0; }
bool stt_has_type() { return sttblk1.IDTYPSTT(sttblk1.ITYPSTT) != 0; }

void stt_status(int ilist, int mode) { sttstatus(ilist, mode); }

// Entries appear only when their data exist: rotate needs fault type 150, random search needs
// slip, optimize needs slip and tensor axes, analyse needs slip and a tensor type, and map needs
// at least two of NCCFS or NCCSTT. step_data does not repeat these tests.
void menubody() {
    const int u = iocom.IUNITOUT;
    const bool slip = fsblk1.LSLIPFS;
    dashes43();
    say(u, "GENERAL PARAMETERS");
    dashes43();
    say(u, "input/output status ....................1");
    say(u, "Run info set up ........................2");
    dashes43();
    say(u, "PLOT PARAMETERS");
    dashes43();
    say(u, "Plot file prefix :", g.prefix.view());
    say(u, "plot file name :", g.plotfile.trimmed());
    say(u, "Open  plot file .......................10");
    say(u, "Modify scale and layout ...............11");
    say(u, "Modify plot attributes ................12");
    say(u, "Modify axes ...........................14");
    say(u, "Close plot file .......................20");
    dashes43();
    say(u, "REPRESENTATION:");
    dashes43();
    say(u, "Modify stereo projection ..............31");
    say(u, "Modify histogram ......................32");
    say(u, "Modify Mohr set up ....................33");
    fsstatus(0, 1);
    dashes41();
    say(u, "Read data from file ..................100");
    if (fs_has_type()) say(u, "Write data to file ...................101");
    say(u, "Full data status .....................110");
    if (fs_has_type()) say(u, "Display data .........................111");
    say(u, "Generate random ......................120");
    if (fsblk1.IDTYPFS(fsblk1.ITYPFS) == 150) say(u, "Rotate data ..........................130");
    if (sttblk1.LEUSTT) say(u, "Optimal plane ........................155");
    say(u, "Set plot symbols .....................190");
    stt_status(0, 1);
    dashes41();
    say(u, "Read data from file ..................200");
    if (stt_has_type()) say(u, "Write data to file ...................201");
    say(u, "Full data status .....................210");
    if (stt_has_type()) {
        say(u, "Display data .........................211");
        say(u, "Compute Sh Sv ........................230");
    }
    if (slip) {
        say(u, "Random search ........................250");
        say(u, "Optimal stress .......................255");
    }
    if (slip && sttblk1.LAXSTT) say(u, "Optimize tensors .....................260");
    say(u, "Set plot symbols .....................290");
    dashes43();
    if (slip && stt_has_type()) say(u, "ANALYSE TENSOR + FAULTS ..............300");
    if (fsblk1.NCCFS >= 2 || sttblk1.NCCSTT >= 2) say(u, "MAP TENSOR OR FAULTS .................310");
    say(u, "Use command file ....................5000");
    say(u, "Output level control ................5100");
    say(u, "QUIT ................................9999");
    menutail();
}

void rotate_bedded_data() {
    FsBlk1& b = fsblk1;
    const int u = iocom.IUNITOUT;
    // Only type 150 holds the second plane to rotate; any other type gets the warning and nothing
    // changes.
    if (b.IDTYPFS(b.ITYPFS) != 150) {
        warninghead(kMain);
        say(u, "DATA TYPE =", fsblk2.TYPFSNAM(b.ITYPFS).view());
        say(u, "CANNOT ROTATE THIS DATA TYPE");
        say(u, "===> NO ACTION");
        warningtail00();
        return;
    }
    int id = 200;
    fstype(id, 11);
    dashes43();
    say(u, "ROTATING DATA");
    stratrotate(b.RFS.col(b.JFSACOL(b.IVAZI(2))), b.RFS.col(b.JFSACOL(b.IVDIP(2))),
                b.RFS.col(b.JFSACOL(b.IVRAK(2))), b.EGFS.at(1, 1, 1, 2), b.RFS.col(b.JFSACOL(b.IVAZI(1))),
                b.RFS.col(b.JFSACOL(b.IVDIP(1))), b.RFS.col(b.JFSACOL(b.IVRAK(1))), b.EGFS.at(1, 1, 1, 1),
                b.RFS.col(b.JFSACOL(b.IVSTRFS(1))), b.RFS.col(b.JFSACOL(b.IVSTRFS(2))), b.NFS, kMaxFs);
    // The rotated plane occupies RFS columns 6 to 8: listings show them.
    if (b.NCOLFS(1) < b.JFSACOL(b.IVRAK(2))) b.NCOLFS(1) = b.JFSACOL(b.IVRAK(2));
    // Reports NFS, the number of fault data passed to stratrotate.
    say(u, "DONE:  nb of rotated data =", fi(b.NFS, 4));
    dashes43();
}

// Settings and menus. The command-file menu may turn the choice into 9999.
void step_settings(int& choice) {
    // choice is a reference: altsio2 may overwrite it. Codes not listed here go to
    // page_settings_code.
    switch (choice) {
        case 1: writesio(iocom.IUNITOUT); break;
        case 2: swpinfo(g.runinfo, 2); break;
        case 12: splotattributes(0); break;  // the main menu's own mode; 11, 14, 31, 32 below
        case 33: srepmohr(g.mohr_x, g.mohr_y, g.mohr_g, g.mohr_npts, g.mohr_type, 2); break;
        case 5000: altsio2(g.cmdfile, choice, 0); break;
        case 5100: moutputn(0); break;
        case 190: sfs(2); break;
        case 290: sstt(2); break;
        default: page_settings_code(choice); break;
    }
}

void step_plotfile(int choice) {
    // Runs after step_settings, so a quit from the command file also closes an open plot file.
    // Code 10 opens the file named by g.plotfile.
    if (choice == 20)
        plend();
    else if (iocom.LPLOTOPEN && choice == kQuit)
        plend();
    else if (choice == 10)
        plinit(g.plotfile, 2);
}

// Data and analyses; false when the loop ends.
bool step_data(int choice) {
    // Returns false only for 9999. Unknown codes are ignored and the menu is shown again.
    switch (choice) {
        case 100:
            fsread0(0);
            // A new fault file renames the plot file after it.
            renewplotname();
            break;
        case 101: fswrite0(0); break;
        case 110: fsstatus(3, 0); break;
        case 111: fsdisplay(0); break;
        case 120: fsrangene(0); break;
        case 130: rotate_bedded_data(); break;
        case 155: stt2cps(0); break;
        case 200: sttread0(0); break;
        case 201: sttwrite0(0); break;
        case 210: stt_status(3, 0); break;
        case 211: sttdisplay(0); break;
        case 230: stt2shv(0); break;
        case 250: sttransearch(0); break;
        case 255: fs2steff(0); break;
        case 260: sttoptim(0); break;
        case 300: fsxsttanalyse(0); break;
        case 310: fsxsttmap(0); break;
        case kQuit: return false;
        default: break;
    }
    return true;
}

}  // namespace

// The first four characters of the fault file name become the prefix. Example: a file named
// "abcdef.dat" gives prefix "abcd" and plot file "abcd.vuk.ps".
void renewplotname() {
    g.prefix = fsblk2.FNAMEFS.view().substr(0, 4);
    g.plotfile = std::string(g.prefix.view()) + ".vuk.ps";
}

void mainmenu() {
    mainmenuhead(kMain);
    // The menu body is printed only when LWITO(2) is set; the head always is.
    if (iocom.LWITO(2)) menubody();
}

bool maindispatch(int& choice) {
    // Order matters: a quit set by the command file in step_settings must reach the plot-file and
    // data steps.
    step_settings(choice);
    step_plotfile(choice);
    return step_data(choice);
}

void vukmain() {
    startup();
    for (;;) {
        mainmenu();
        // choice is reset each turn. st receives ininteg1's status and is not read.
        int choice = 0, st = 0;
        ininteg1(choice, FText<35>("your choice"), st);
        if (!maindispatch(choice)) break;
    }
    // Reached only after step_data returns false on 9999.
    progtail2();
}

}  // namespace vuk
