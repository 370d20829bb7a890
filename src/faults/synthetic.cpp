// Random fault-slip data. The dip is arccos(1 - u) so that cos(dip) is
// uniform in (0, 1]: the poles of the planes are uniform over the lower
// hemisphere; strike and rake are uniform angles.
#include "faults/synthetic.hpp"

#include <cmath>
#include <string>

#include "columns/data_status.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "console/table_index.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_planes.hpp"
#include "faults/fault_types.hpp"
#include "geometry/angles.hpp"
#include "geometry/sort_random.hpp"
#include "host/fields.hpp"
#include "faults/fault_status.hpp"

namespace vuk {
namespace {

const Ident kId{"fsrangene", " 1.5", "2016-05-26"};

constexpr int kDefaultCount = 100;

// The generator's settings, kept for the run.
struct GenState {
    int first = 1;                  // first row filled (no menu entry changes it)
    int last = kDefaultCount;       // last row filled = number of data
    int ids[3] = {100, 300, 400};   // the types that can be generated
    int indexes[3] = {};            // their positions in the type table
    int id = 100;                   // type to generate
    int index = 0;
};

GenState g;

int type_index(int id) {
    int index = 0, flag = 0;
    ival2ind1(index, id, fsblk1.IDTYPFS.at(0), 0, fsblk1.NTYPFS, flag);
    return index;
}

void warn(const char* line1, const char* line2 = nullptr) {
    warninghead(kId);
    say(iocom.IUNITOUT, line1);
    if (line2) say(iocom.IUNITOUT, line2);
    warningtail00();
}

void menu_body() {
    const FsBlk1& b = fsblk1;
    const FsBlk2& t = fsblk2;
    const int u = iocom.IUNITOUT;
    say(u, dashline());
    say(u, "SYNTHETIC FAULT DATA GENERATION");
    say(u, dashline());
    fsstatus(0, 1);
    typestatus1("NEW GENERATED", "FAULT", t.TYPFSNAM(g.index).view(), b.IDTYPFS(g.index), g.index, b.NTYPFS, u, 3);
    say(u, rule('-', 35));
    say(u, "Can generate at most", fi(kMaxFs, 6), "data");
    say(u, "Initial index =", fi(g.first, 6));
    say(u, "Final   index =", fi(g.last, 6));
    say(u, rule('-', 35));
    say(u, "Number of data to generate ......10", fi(g.last, 6));
    say(u, "Set data type to generate .......20");
    say(u, dashline());
    say(u, "GENERATE SYNTHETIC DATA ........100");
    say(u, "EXIT.............................99");
    menutail();
}

void choose_type() {
    const int u = iocom.IUNITOUT;
    say(u, dashline());
    say(u, "TYPE OF DATA TO GENERATE");
    say(u, dashline());
    say(u, "Data type...................Command");
    for (int k = 0; k < 3; ++k)
        wline(u, " " + fsblk2.TYPFSNAM(g.indexes[k]).str() + "......." + fi(fsblk1.IDTYPFS(g.indexes[k]), 3));
    say(u, dashline());
    int answer = 0, st = 0;
    ininteg1(answer, "your choice", st);
    for (int id : g.ids) {
        if (answer == id) {
            g.id = id;
            g.index = type_index(id);
            return;
        }
    }
    warn("WRONG TYPE ==> NO ACTION");
}

// Names of the strike, dip and rake columns of plane p (of two planes when
// two is set).
void name_plane_columns(int p, bool two) {
    const FsBlk1& b = fsblk1;
    FText<10>* names = fsblk2.RFSCOLNAM.at(1);
    const char* const one[3] = {"Strike", "Dip", b.LADDRAKFS ? "Added Rake" : "Rake"};
    const char* const both[2][3] = {{"Strike_1", "Dip_1", "Rake_1"}, {"Strike_2", "Dip_2", "Rake_2"}};
    const int cols[3] = {b.JFSACOL(b.IVAZI(p)), b.JFSACOL(b.IVDIP(p)), b.JFSACOL(b.IVRAK(p))};
    for (int k = 0; k < 3; ++k) names[cols[k] - 1] = two ? both[p - 1][k] : one[k];
}

void generate() {
    FsBlk1& b = fsblk1;
    FsBlk2& t = fsblk2;
    const int u = iocom.IUNITOUT;
    int id = g.id;
    fstype(id, 1);
    t.FNAMEFS = "None_Generated";
    t.TITLEFS = "Synthetic";
    const int i1 = g.first, i2 = g.last;
    const int jid = b.JFSACOL(b.IVIDFS);
    t.IFSCOLNAM(jid) = "ID";
    for (int p = 1; p <= b.NPLANFS; ++p) name_plane_columns(p, b.NPLANFS > 1);
    // The columns in use follow the type, so that listings of the set show
    // the generated columns and not those of an earlier set.
    b.NCOLFS(1) = b.NRVARFS;
    b.NCOLFS(2) = 1;
    b.NCOLFS(3) = b.NCVARFS;

    say(u, "Generating data");
    const int j1 = b.JFSACOL(b.IVAZI(1)), j2 = b.JFSACOL(b.IVDIP(1)), j3 = b.JFSACOL(b.IVRAK(1));
    fsrand3(b.RFS.col(j1), b.RFS.col(j2), b.RFS.col(j3), kMaxFs, i1, i2);
    b.NFS = i2;
    for (int i = i1; i <= i2; ++i) b.IFS(i, jid) = i;
    if (b.LADDRAKFS)
        for (int i = i1; i <= i2; ++i) b.RFS(i, j3) = 0.0f;
    say(u, "Building EG p1: strike,dip,-rake -> EG");
    fsbuildeg(1, i1, i2);  // also leaves minus the rake in work column 10
    if (b.NPLANFS >= 2) {
        say(u, "Computing 2nd nodal plane");
        say(u, "Building EG p2: strike,dip,-rake -> EG");
        float full = 360.0f;
        deg2rad(&full, &full, 1);
        fsnodal2(i1, i2, full);
    }
    if (b.NCVARFS == 1) {
        // Labels as the column reader gives them: the row number as text.
        const int jlab = b.JFSACOL(b.IVLABFS);
        t.CFSCOLNAM(jlab) = "added label";
        for (int i = i1; i <= i2; ++i) {
            int nchar = 0;
            intg2char(t.CFS(i, jlab), nchar, FText<21>::length(), i);
        }
    }
}

}  // namespace

void fsrand3(float* AZA, float* DIPA, float* RAKEA, int /*nmax*/, int i1, int i2) {
    const float twopi = anglerad.twopi, pi = anglerad.pi;
    for (int i = i1 - 1; i < i2; ++i) {
        AZA[i] = twopi * rand(0);
        DIPA[i] = std::acos(1.0f - rand(0));
        RAKEA[i] = twopi * rand(0) - pi;
    }
    // 2pi * u may round up to 2pi, and u = 0 gives the rake -pi.
    for (int i = i1 - 1; i < i2; ++i) {
        if (AZA[i] >= twopi) AZA[i] = AZA[i] - twopi;
        if (RAKEA[i] <= -pi) RAKEA[i] = RAKEA[i] + twopi;
    }
}

void fsrangene(int mode) {
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(iocom.IUNITOUT, "INITIALIZING FAULT RANDOM GENERATION");
        g = GenState{};
        g.last = kDefaultCount < kMaxFs ? kDefaultCount : kMaxFs;
        for (int k = 0; k < 3; ++k) g.indexes[k] = type_index(g.ids[k]);
        g.id = g.ids[0];
        g.index = g.indexes[0];
        return;
    }
    for (;;) {
        submenuhead(kId);
        if (iocom.LWITO(2)) menu_body();
        int code = 0, st = 0;
        ininteg1(code, "your choice", st);
        switch (code) {
            case 10: inintegvindef(g.last, "nb of data to generate", g.last, 1, kMaxFs, st); break;
            case 20: choose_type(); break;
            case 99: return;
            case 100: generate(); break;
            default: warn("UNKNOWN ANSWER !", "==> BACK TO MENU WITHOUT ACTION"); break;
        }
    }
}

}  // namespace vuk
