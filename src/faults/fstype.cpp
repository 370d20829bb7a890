/*
 * Keeps the table of fault-slip data types (ids and names at indexes 0 to 10) in fsblk1 and
 * fsblk2, together with the index ITYPFS of the set's current type. Modes 4 and 5 fill the table,
 * select type 0 and empty the set. Mode 11 moves a set of type 150 to type 200 in place. Any other
 * mode or case changes nothing.
 */
#include "faults/fstype.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/typeid.hpp"
#include "faults/fsblk.hpp"

namespace vuk {
namespace {

const Ident kId{"fstype", " 4.6", "2016-05-26"};

struct TypeRow {
    int id;
    const char* name;
};

constexpr TypeRow kTypes[] = {
    {0, "FAULT(NONE YET)"},
    {100, "FAULT+SLIP"},
    {110, "FAULT+SLIP+RAKE.RANGE"},
    {150, "FAULT+SLIP+STRATI"},
    {200, "(ORIG+ROT)(FS)+STRATI"},
    {300, "FPS: FAULT PLANE SOLUTION"},
    {313, "FPS+3D coord"},
    {320, "CPS: CONJUGATE PLANES+SLIP"},
    {323, "CPS+3D coord"},
    {400, "FAULT PLANE"},
    {411, "FAULT PLANE+1D coord"},
};

void empty_set() {
    FsBlk1& b = fsblk1;
    fsblk2.TITLEFS = "none";
    fsblk2.FNAMEFS = "none";
    b.NFS = 0;
    b.NVARFS = b.NRVARFS = b.NIVARFS = b.NCVARFS = 0;
    b.NCOLFS(1) = b.NCOLFS(2) = b.NCOLFS(3) = 0;
    b.NPLANFS = 0;
    b.IPLANFS = 0;
    b.NCCFS = 0;
    b.LSLIPFS = b.LADDRAKFS = b.LSTRATFS = b.LRRANGFS = false;
}

}  // namespace

void fstype(int idtype, int mode) {
    FsBlk1& b = fsblk1;
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(iocom.IUNITOUT, "INITIALIZING FAULT DATA TYPE");
        // NTYPFS is the highest index, not a count: the loop copies indexes 0 through 10, all
        // eleven rows of kTypes.
        b.NTYPFS = 10;
        for (int i = 0; i <= b.NTYPFS; ++i) {
            b.IDTYPFS(i) = kTypes[i].id;
            fsblk2.TYPFSNAM(i) = kTypes[i].name;
        }
        b.ITYPFS = 0;
        empty_set();
        return;
    }
    if (mode == 11 && idtype == 200 && b.IDTYPFS(b.ITYPFS) == 150) {
        // The data stay; the set now carries the rotated plane as plane 2.
        int index, flag;
        // Only a successful lookup (flag 0) switches the type, and NPLANFS 2 then counts the
        // rotated plane alongside the measured one.
        ival2ind1(index, idtype, b.IDTYPFS.at(0), 0, b.NTYPFS, flag);
        if (flag == 0) {
            b.ITYPFS = index;
            b.NPLANFS = 2;
        }
    }
}

}  // namespace vuk
