// The eleven fault-slip data types and the layout of their variables: which
// variables a datum has, their kind (1 real, 2 integer, 3 text), their column
// in RFS, IFS or CFS, and which of them are the strike, dip and rake of each
// plane, the coordinates, the bedding, the rake half-range, the id and the
// label. Every reader and consumer of the set goes through this layout.
#include "faults/fault_types.hpp"

#include <string>

#include "columns/data_status.hpp"
#include "columns/data_type.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/table_index.hpp"
#include "faults/fault_set.hpp"
#include "host/fields.hpp"

namespace vuk {
namespace {

const Ident kId{"fstype", " 4.6", "2016-05-26"};

constexpr int kTypes = 10;  // last type index (NTYPFS)
constexpr int kRotated = 200;
constexpr int kBedded = 150;

// One row of the type table with the layout of its variables. Variables are
// numbered from 1: the real ones first (coordinates, then the planes, then
// bedding or rake half-range), then the id, then the label. A 0 marks a word
// that the type does not use: it is not written and keeps what an earlier
// type left there.
struct TypeRow {
    int id;
    const char* name;  // cut to the 25 characters of TYPFSNAM
    int nplan;         // planes per datum
    int ncc;           // coordinates (variables 1..ncc)
    int nreal;         // real variables
    int plane1;        // variable of the strike of plane 1 (dip and rake follow)
    int plane2;        // the same for plane 2
    int strat;         // variable of the bedding strike (the dip follows)
    int rrange;        // variable of the rake half-range
    bool slip;         // measured slip (else a fictitious rake is added)
    bool label;        // a text label follows the id
    const char* plane_names[2];
    const char* var_names[11];  // real variables, then the id, then the label
};

constexpr const char* kInputFs = "input fault & slip data";
constexpr const char* kInputF = "input fault data";

constexpr TypeRow kTable[kTypes + 1] = {
    {0, "FAULT(NONE YET)", 0, 0, 0, 0, 0, 0, 0, false, false, {}, {}},
    {100, "FAULT+SLIP", 1, 0, 3, 1, 0, 0, 0, true, false, {kInputFs, nullptr},
     {"strike", "dip", "rake", "fault id"}},
    {110, "FAULT+SLIP+RAKE.RANGE", 1, 0, 4, 1, 0, 0, 4, true, false, {kInputFs, nullptr},
     {"strike", "dip", "rake", "rake_range/2", "fault id"}},
    {kBedded, "FAULT+SLIP+STRATI", 1, 0, 5, 1, 0, 4, 0, true, false, {kInputFs, nullptr},
     {"strike", "dip", "rake", "strike_strati", "dip_strati", "fault id"}},
    // Reached only by extending 150; the extension writes its extra words.
    {kRotated, "(ORIG+ROT)(FS)+STRATI", 2, 0, 8, 1, 7, 4, 0, true, false, {}, {}},
    {300, "FPS: FAULT PLANE SOLUTION", 2, 0, 6, 1, 4, 0, 0, true, true, {"1st nodal plane", "2nd nodal plane"},
     {"strike_1", "dip_1", "rake_1", "strike_2", "dip_2", "rake_2", "fps id", "label"}},
    {313, "FPS+3D coord", 2, 3, 9, 4, 7, 0, 0, true, true, {"1st nodal plane", "2nd nodal plane"},
     {"X Coordinate", "Y Coordinate", "Z Coordinate", "strike_1", "dip_1", "rake_1", "strike_2", "dip_2",
      "rake_2", "fps id", "label"}},
    {320, "CPS: CONJUGATE PLANES+SLIP", 2, 0, 6, 1, 4, 0, 0, true, true,
     {"1st conjugate plane", "2nd conjugate plane"},
     {"strike_1", "dip_1", "rake_1", "strike_2", "dip_2", "rake_2", "cps id", "label"}},
    {323, "CPS+3D coord", 2, 3, 9, 4, 7, 0, 0, true, true, {"1st conjugate plane", "2nd conjugate plane"},
     {"X Coordinate", "Y Coordinate", "Z Coordinate", "strike_1", "dip_1", "rake_1", "strike_2", "dip_2",
      "rake_2", "cps id", "label"}},
    {400, "FAULT PLANE", 1, 0, 3, 1, 0, 0, 0, false, false, {kInputF, nullptr},
     {"strike", "dip", "added rake", "fault id"}},
    {411, "FAULT PLANE+1D coord", 1, 1, 4, 2, 0, 0, 0, false, false, {kInputF, nullptr},
     {"X Coordinate", "strike", "dip", "added rake", "fault id"}},
};

// The extension of 150 to 200: the rotated plane as variables 7 to 9, kept
// in RFS columns 6 to 8 (variable 6, the id, sits in IFS).
constexpr const char* kRotatedNames[3] = {"strike_rotated", "dip_rotated", "rake_rotated"};

void set_plane(int p, int first) {
    FsBlk1& b = fsblk1;
    b.IVAZI(p) = first;
    b.IVDIP(p) = first + 1;
    b.IVRAK(p) = first + 2;
}

// The empty, typeless set.
void clear_set() {
    FsBlk1& b = fsblk1;
    fsblk2.TITLEFS = "none";
    fsblk2.FNAMEFS = "none";
    b.NFS = 0;
    b.LSLIPFS = b.LADDRAKFS = b.LSTRATFS = b.LRRANGFS = false;
    b.NPLANFS = b.NCCFS = 0;
    b.NRVARFS = b.NIVARFS = b.NCVARFS = b.NVARFS = 0;
    b.IPLANFS = 0;
}

// Writes the layout of type row t (any type but 0 and 200).
void lay_out(const TypeRow& t) {
    FsBlk1& b = fsblk1;
    FsBlk2& s = fsblk2;
    b.NPLANFS = t.nplan;
    b.NCCFS = t.ncc;
    b.LSLIPFS = t.slip;
    b.LADDRAKFS = !t.slip;
    b.LRRANGFS = t.rrange != 0;
    b.LSTRATFS = t.strat != 0;
    b.IPLANFS = 1;
    for (int c = 1; c <= t.ncc; ++c) b.IVCCFS(c) = c;
    set_plane(1, t.plane1);
    if (t.plane2 != 0) set_plane(2, t.plane2);
    if (t.strat != 0) {
        b.IVSTRFS(1) = t.strat;
        b.IVSTRFS(2) = t.strat + 1;
    }
    if (t.rrange != 0) b.IVRRFS = t.rrange;
    for (int p = 1; p <= t.nplan; ++p) s.FSFSNAM(p) = t.plane_names[p - 1];

    b.NRVARFS = t.nreal;
    for (int k = 1; k <= t.nreal; ++k) {
        b.IVAFSTYPE(k) = 1;
        b.JFSACOL(k) = k;
        s.VARFSNAM(k) = t.var_names[k - 1];
    }
    b.NIVARFS = 1;
    b.IVIDFS = t.nreal + 1;
    b.IVAFSTYPE(b.IVIDFS) = 2;
    b.JFSACOL(b.IVIDFS) = 1;
    s.VARFSNAM(b.IVIDFS) = t.var_names[t.nreal];
    b.NCVARFS = t.label ? 1 : 0;
    if (t.label) {
        b.IVLABFS = b.NIVARFS + b.NRVARFS + 1;
        b.IVAFSTYPE(b.IVLABFS) = 3;
        b.JFSACOL(b.IVLABFS) = 1;
        s.VARFSNAM(b.IVLABFS) = t.var_names[t.nreal + 1];
    }
    b.NVARFS = b.NIVARFS + b.NRVARFS + b.NCVARFS;
}

// 150 -> 200: the measured data stay as plane 1, the rotated plane is added.
void extend_to_rotated() {
    FsBlk1& b = fsblk1;
    FsBlk2& s = fsblk2;
    b.NRVARFS += 3;
    b.NPLANFS = 2;
    b.IPLANFS = 2;
    s.FSFSNAM(2) = "rotated fault & slip data";
    set_plane(2, 7);
    for (int k = 7; k <= 9; ++k) {
        s.VARFSNAM(k) = kRotatedNames[k - 7];
        b.IVAFSTYPE(k) = 1;
        b.JFSACOL(k) = k - 1;
        s.RFSCOLNAM(k - 1) = s.VARFSNAM(k);
    }
    b.NVARFS = b.NIVARFS + b.NRVARFS + b.NCVARFS;
}

void build_table() {
    FsBlk1& b = fsblk1;
    b.NTYPFS = kTypes;
    for (int i = 0; i <= kTypes; ++i) {
        b.IDTYPFS(i) = kTable[i].id;
        fsblk2.TYPFSNAM(i) = kTable[i].name;
    }
    b.ITYPFS = 0;
}

// ---- messages -------------------------------------------------------------

void report_unknown_id(int id) {
    const int u = iocom.IUNITOUT;
    errorhead(kId);
    say(u, "FAULT data id =", fi(id, 4));
    say(u, "NO SUCH DATA TYPE AVALAIBLE");
    say(u, "==> RESETTING TO:");
    say(u, " index =", fi(0, 4));
    say(u, " id    =", fi(fsblk1.IDTYPFS(0), 4));
    say(u, " name  =", fsblk2.TYPFSNAM(0).view());
    errortail00();
}

void report_bad_index(int index) {
    const int u = iocom.IUNITOUT;
    warninghead(kId);
    say(u, "OUT OF BOUNDS TYPE INDEX =", fi(index, 4));
    say(u, "RESET TYPE INDEX         =", fi(0, 4));
    say(u, "==> BACK TO SELECTION");
    warningtail00();
}

void report_rotated_refused(int former, int asked) {
    const int u = iocom.IUNITOUT;
    warninghead(kId);
    say(u, "DATA TYPE SETTING:");
    say(u, "INITIAL DATA TYPE =", fsblk2.TYPFSNAM(former).view());
    say(u, "FINAL   DATA TYPE =", fsblk2.TYPFSNAM(asked).view());
    say(u, "CANNOT SET THIS TYPE");
    say(u, "===> NO ACTION");
    say(u, "===> KEEP INITIAL DATA TYPE");
    warningtail00();
}

void report_extension_refused(int former, int asked) {
    const int u = iocom.IUNITOUT;
    errorhead(kId);
    say(u, "DATA EXTENSION FAILURE:");
    say(u, "INITIAL DATA TYPE =", fsblk2.TYPFSNAM(former).view());
    say(u, "FINAL   DATA TYPE =", fsblk2.TYPFSNAM(asked).view());
    say(u, "===> NO ACTION");
    errortail00();
}

// Index of id in the type table; an unknown id is reported and gives 0.
int index_of(int id) {
    int index = 0, flag = 0;
    ival2ind1(index, id, fsblk1.IDTYPFS.at(0), 0, fsblk1.NTYPFS, flag);
    if (flag == 0) return index;
    report_unknown_id(id);
    return 0;
}

// The selection dialogue from `candidate`; returns the index chosen.
int select_type(int candidate) {
    FsBlk1& b = fsblk1;
    const int u = iocom.IUNITOUT;
    for (;;) {
        submenuhead(kId);
        if (iocom.LWITO(2))
            typestatus1("CURRENT", "FAULT", fsblk2.TYPFSNAM(b.ITYPFS).view(), b.IDTYPFS(b.ITYPFS), b.ITYPFS,
                        b.NTYPFS, u, 3);
        int id = b.IDTYPFS(candidate);
        typeselect1(candidate, id, "FAULT", fsblk2.TYPFSNAM.at(0), b.IDTYPFS.at(0), b.NTYPFS, 0, 0);
        if (candidate >= 0 && candidate <= b.NTYPFS) return candidate;
        report_bad_index(candidate);
        candidate = 0;
    }
}

}  // namespace

int fstype(int& id, int mode) {
    FsBlk1& b = fsblk1;
    int candidate = 0;
    switch (mode) {
        case 0: case 1: case 10: case 11: candidate = index_of(id); break;
        case 2: case 3: candidate = b.ITYPFS; break;
        case 4: case 5:
            submenuhead(kId);
            say(iocom.IUNITOUT, "INITIALIZING FAULT DATA TYPE");
            build_table();
            candidate = 0;
            break;
        default:
            id = b.IDTYPFS(b.ITYPFS);
            return id;
    }
    if (mode % 2 == 0) candidate = select_type(candidate);

    const int former = b.ITYPFS;
    b.ITYPFS = candidate;
    const int newid = b.IDTYPFS(candidate);
    if (mode < 10) {
        const bool same = candidate == former && mode != 4 && mode != 5 && newid != 0;
        if (!same) {
            if (newid == 0) {
                clear_set();
            } else if (newid == kRotated) {
                b.ITYPFS = former;
                report_rotated_refused(former, candidate);
            } else {
                if (candidate != former) {
                    fsblk2.TITLEFS = "none";
                    fsblk2.FNAMEFS = "none";
                    b.NFS = 0;
                }
                lay_out(kTable[candidate]);
            }
        }
    } else if (newid == kRotated && b.IDTYPFS(former) == kBedded) {
        extend_to_rotated();
    } else {
        b.ITYPFS = former;
        report_extension_refused(former, candidate);
    }
    id = newid;
    return id;
}

}  // namespace vuk
