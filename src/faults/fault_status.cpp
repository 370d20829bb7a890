// The status listing of the fault-slip set, shared by the menus that show it.
#include "faults/fault_status.hpp"

#include "columns/data_status.hpp"
#include "console/console_block.hpp"
#include "faults/fault_set.hpp"

namespace vuk {

void fsstatus(int ilist, int mode) { fsstatus(ilist, mode, iocom.IUNITOUT); }

void fsstatus(int ilist, int mode, int unit) {
    const FsBlk1& b = fsblk1;
    const FsBlk2& t = fsblk2;
    datastatus4("FAULT", t.TYPFSNAM(b.ITYPFS), b.IDTYPFS(b.ITYPFS), t.FNAMEFS, t.TITLEFS, b.NFS, kMaxFs,
                t.VARFSNAM.at(1), b.NVARFS, 11, b.IVAFSTYPE.at(1), b.JFSACOL.at(1), t.RFSCOLNAM.at(1),
                b.NCOLFS(1), 13, t.IFSCOLNAM.at(1), b.NCOLFS(2), 4, t.CFSCOLNAM.at(1), b.NCOLFS(3), 1, ilist, unit,
                mode);
}

}  // namespace vuk
