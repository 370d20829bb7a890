// Letter-notation and trend-and-plunge fault files: the reading menu opens
// the file, lets the user set up its header, takes the title from it, skips
// the header lines and hands the rest to the record reader of the format.
// A reader that corrected data is a warning, not a failure.
#include <string>

#include "columns/column_reader.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "faultread/letter_files.hpp"
#include "faultread/read_context.hpp"
#include "faultread/trend_plunge.hpp"
#include "faults/fault_set.hpp"
#include "host/channels.hpp"

namespace vuk {
namespace {

// Names of the columns that the records filled.
void name_columns(int type) {
    FsBlk1& b = fsblk1;
    FsBlk2& t = fsblk2;
    const int p = b.IPLANFS;
    t.IFSCOLNAM(b.JFSACOL(b.IVIDFS)) = "ID_input";
    t.RFSCOLNAM(b.JFSACOL(b.IVAZI(p))) = "Strike";
    t.RFSCOLNAM(b.JFSACOL(b.IVDIP(p))) = "Dip";
    if (type == 100 || type == 150) t.RFSCOLNAM(b.JFSACOL(b.IVRAK(p))) = "Rake";
    if (type == 150) {
        t.RFSCOLNAM(b.JFSACOL(b.IVSTRFS(1))) = "Strike_Strati";
        t.RFSCOLNAM(b.JFSACOL(b.IVSTRFS(2))) = "Dip_Strati";
    }
}

PathEnd fail(ReadContext& c, const char* message) {
    c.message = message;
    return PathEnd::message_error;
}

}  // namespace

PathEnd read_records(ReadContext& c) {
    FsBlk1& b = fsblk1;
    FsBlk2& t = fsblk2;
    const int type = b.IDTYPFS(b.ITYPFS);
    const int format = b.IFMTRFS;
    const int unit = kFsReadUnit;

    open_input(c);
    // The fixed-column formats (4) have a title line and no column names.
    FsReadHeader& h = fsreadheader;
    if (format == 4) h.set(2, 1, 1, 0);
    else h.set(3, 2, 1, 2);

    int st = 0;
    sfheader1(st, h.ndisp, h.iskip, h.ititle, h.iheader, t.FNAMEFS.view(), unit, 0);
    if (st == 1) return fail(c, "WHILE READING HEADER LINES");
    getftitle1(st, t.TITLEFS, t.FNAMEFS.view(), unit, h.ititle, 0);
    if (st == 1) return fail(c, "WHILE READING TITLE");
    // A file that ends among its header lines has no data to read.
    std::string line;
    for (int k = 1; k <= h.iskip; ++k)
        if (host::read_line(unit, line) != host::ReadStatus::ok) return fail(c, "WHILE SKIPPING HEADER");

    const int p = b.IPLANFS;
    float* strike = b.RFS.col(b.JFSACOL(b.IVAZI(p)));
    float* dip = b.RFS.col(b.JFSACOL(b.IVDIP(p)));
    float* rake = b.RFS.col(b.JFSACOL(b.IVRAK(p)));
    int* id = b.IFS.col(b.JFSACOL(b.IVIDFS));
    const int iformat = format == 4 || format == 5 ? 1 : 2;
    int status = 0;
    c.degrees = 1;
    if (type == 400) {
        retfp2ak(strike, dip, id, kMaxFs, unit, status, b.NFS, iformat);
    } else if (type == 150) {
        remfss02ak(strike, dip, rake, b.RFS.col(b.JFSACOL(b.IVSTRFS(1))), b.RFS.col(b.JFSACOL(b.IVSTRFS(2))), id,
                   kMaxFs, unit, status, b.NFS);
    } else if (format == 3 || format == 4) {
        retfs2ak(strike, dip, rake, id, kMaxFs, unit, status, b.NFS, iformat);
    } else {
        rtpfs2ak(strike, dip, rake, id, b.NFS, status, kMaxFs, unit, iformat);
        c.degrees = 0;
    }

    if (status == 1) {
        const int u = iocom.IUNITOUT;
        warninghead(kFsRead);
        say(u, "THE INPUT FILE CONTAINS ERRORS");
        say(u, "DATA HAVE BEEN ALTERED TO RECOVER ERRORS");
        say(u, "EXECUTION CONTINUES WITH ALTERED DATA");
        say(u, "==> NEED TO CORRECT INPUT FILE");
        say(u, "==>       AND RUN AGAIN");
        warningtail00();
    } else if (status != 0) {
        return fail(c, "WHILE READING DATA");
    }
    name_columns(type);
    c.second_plane = 0;
    c.make_ids = 0;
    return PathEnd::success;
}

}  // namespace vuk
