// Reading menu of fault-slip data files (main-menu 100): the choice of a
// data type and of a file format of that type, the dispatch to the reading
// path of the pair, and the three ends of a read: the report of a success,
// the error box of a failed read, the reset of the set to type 0.
//
// A pair that no path reads is refused before the type of the set changes,
// so a set loaded before is kept (choosing such a pair once emptied it).
#include "faultread/reading_menu.hpp"

#include <string>

#include "base/fixed_text.hpp"
#include "columns/data_status.hpp"
#include "columns/data_type.hpp"
#include "console/boxes.hpp"
#include "console/file_open.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "faultread/read_context.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_types.hpp"
#include "host/channels.hpp"
#include "host/fields.hpp"

namespace vuk {

FsReadHeader fsreadheader;

namespace {

// Reading path of a format.
enum class Path { columns, dipdir, cmt, fpfit_hash, gfcda, records, refused };

struct FormatRow {
    int type;
    const char* name;
    Path path;
};

// The formats of each type, in menu order.
constexpr FormatRow kFormats[] = {
    {100, "SDR: Strike,Dip,Rake", Path::columns},
    {100, "not yet available", Path::refused},
    {100, "EM: Modified Etchecopar", Path::records},
    {100, "EF: Original Etchecopar's faille", Path::records},
    {100, "ADTP2I: Dip_dir,Dip,Trend,Plunge", Path::records},
    {100, "DAPT2I: Dip,Dip_dir,Plunge,Trend", Path::records},
    {110, "SDRH: Strike,Dip,Rake,Rake_error/2", Path::columns},
    {150, "SDRSD: Strike,Dip,Rake,Strike,Dip", Path::columns},
    {150, "not yet available", Path::refused},
    {150, "EMB: Modified Etchecopar", Path::records},
    {300, "2(SDR): 2(Strike,Dip,Rake)", Path::columns},
    {300, "SDR: Strike,Dip,Rake", Path::columns},
    {300, "CMT-dek-NP", Path::cmt},
    {313, "2(SDR)3C: 2(Strike,Dip,Rake),X,Y,Z", Path::columns},
    {313, "SDR3C: Strike,Dip,Rake,X,Y,Z", Path::columns},
    {313, "CMT-dek-NP", Path::cmt},
    {313, "CMT-ndk-NP", Path::cmt},
    {313, "FPFIT", Path::fpfit_hash},
    {313, "HASH", Path::fpfit_hash},
    {320, "2(SDR): 2(Strike,Dip,Rake)", Path::columns},
    {323, "2(SDR)3C: 2(Strike,Dip,Rake),X,Y,Z", Path::columns},
    {400, "SD: Strike,Dip", Path::columns},
    {400, "DA: Dip, Dip direction", Path::dipdir},
    {400, "EMP: Modified Etchecopar", Path::records},
    {400, "EFP: Original Etchecopar's faille", Path::records},
    {411, "SDC: Strike,Dip,Z", Path::columns},
    {411, "DAC: Dip,Dip direction,Z", Path::dipdir},
    {411, "GF-CDA: Z,Dip,Dip-dir", Path::gfcda},
};

constexpr int kCapacity = kMaxFs;

// The chosen type of a visit: its index in the type table and its id.
struct Chosen {
    int index = 0;
    int id = 0;
};

std::string_view type_name(int index) { return fsblk2.TYPFSNAM(index).view(); }

// Number of formats of a type; 0 for a type that cannot be read.
int format_count(int id) {
    int n = 0;
    for (const FormatRow& r : kFormats) n += r.type == id;
    return n;
}

// Path of format k of type id; a format beyond the table is refused.
Path path_of(int id, int k) {
    int n = 0;
    for (const FormatRow& r : kFormats) {
        if (r.type == id && ++n == k) return r.path;
    }
    return Path::refused;
}

void select_type(Chosen& ch, int mode) {
    typeselect1(ch.index, ch.id, "FAULT", fsblk2.TYPFSNAM.at(0), fsblk1.IDTYPFS.at(0), fsblk1.NTYPFS, 1, mode);
}

// The format table of the chosen type; a type without formats is refused
// and chosen again until a readable one is.
void settle_type(Chosen& ch) {
    FsBlk1& b = fsblk1;
    const int u = iocom.IUNITOUT;
    while (format_count(ch.id) == 0) {
        warninghead(kFsRead);
        typestatus1("CANNOT READ", "FAULT", type_name(ch.index), ch.id, ch.index, b.NTYPFS, u, 3);
        say(u, "===> CHANGE DATA TYPE TO READ");
        warningtail00();
        select_type(ch, 0);
    }
    int n = 0;
    for (const FormatRow& r : kFormats)
        if (r.type == ch.id) fsblk2.FMTFSNAM(++n) = r.name;
    b.NFMTFS = n;
    if (b.IFMTRFS > b.NFMTFS) b.IFMTRFS = 1;
}

void dotted(int width) {
    std::string s;
    for (int i = 0; i < width; ++i) s += i % 2 == 0 ? '-' : ' ';
    say(iocom.IUNITOUT, s);
}

void show_menu(const Chosen& ch) {
    const FsBlk1& b = fsblk1;
    const FsBlk2& t = fsblk2;
    const int u = iocom.IUNITOUT;
    submenuhead(kFsRead);
    if (!iocom.LWITO(2)) return;
    typestatus1("CURRENTLY LOADED", "FAULT", type_name(b.ITYPFS), b.IDTYPFS(b.ITYPFS), b.ITYPFS, b.NTYPFS, u, 3);
    say(u, "Currently stored", fi(b.NFS, 6), "data");
    say(u, dashline());
    say(u, "I - DATA TYPE");
    say(u, dashline());
    say(u, "CURRENT DEFAULT TYPE:");
    typestatus1("READY TO READ", "FAULT", type_name(ch.index), ch.id, ch.index, b.NTYPFS, u, 5);
    say(u, "Can read at most", fi(kCapacity, 6), "data");
    dotted(41);
    say(u, "CHANGE TYPE ..........................100");
    say(u, dashline());
    say(u, "II - DATA FORMAT");
    say(u, dashline());
    say(u, "CURRENT DEFAULT FORMAT:");
    say(u, "Format name  :", t.FMTFSNAM(b.IFMTRFS).view());
    say(u, "Format index :", fi(b.IFMTRFS, 6));
    dotted(41);
    say(u, "CHANGE FORMAT                     Command");
    for (int k = 1; k <= b.NFMTFS; ++k) say(u, std::string(t.FMTFSNAM(k).view()) + "...." + fi(k, 2));
    say(u, dashline());
    say(u, "TYPE+FORMAT OK => READ FILE .........1000");
    say(u, "EXIT ..................................99");
    menutail();
}

// The set becomes empty, of type 0; the menu follows.
void failure_reset() {
    const int u = iocom.IUNITOUT;
    int id = 0;
    fstype(id, 1);
    warninghead(kFsRead);
    say(u, "INPUT FILE HAS NOT BEEN READ");
    say(u, "====> DATA RESET TO NONE");
    warningtail00();
}

// The report of a read by a fixed-format path, then the completion.
void success_exit(const ReadContext& c) {
    const FsBlk2& t = fsblk2;
    const int u = iocom.IUNITOUT;
    host::close_channel(kFsReadUnit);
    submenuhead(kFsRead);
    say(u, "Input file", t.FNAMEFS.trimmed(), "is closed");
    say(u, "Title =", t.TITLEFS.trimmed());
    say(u, "Could read up to:", fi(kCapacity, 6), "DATA");
    say(u, "Actually read   :", fi(fsblk1.NFS, 6), "DATA");
    dotted(43);
    fscomplete(c);
}

void read_error_exit(const ReadContext& c) {
    const int u = iocom.IUNITOUT;
    errorhead(kFsRead);
    say(u, c.message.view());
    say_line_too_long(u, kFsReadUnit);
    if (c.record_tab) say_tab_in_fixed_columns(u);
    host::close_channel(kFsReadUnit);
    say(u, "Input file", fsblk2.FNAMEFS.trimmed(), "has been closed");
    errortail00();
    failure_reset();
}

// A pair that no path reads: the status of the chosen type and the format.
void refuse(const Chosen& ch) {
    const FsBlk1& b = fsblk1;
    const int u = iocom.IUNITOUT;
    warninghead(kFsRead);
    typestatus1("CANNOT READ", "FAULT", type_name(ch.index), ch.id, ch.index, b.NTYPFS, u, 3);
    say(u, "format    =", fsblk2.FMTFSNAM(b.IFMTRFS).view());
    say(u, "WITH THIS FORMAT");
    warningtail00();
}

void read(const Chosen& ch) {
    const FsBlk1& b = fsblk1;
    const Path path = path_of(ch.id, b.IFMTRFS);
    if (path == Path::refused) {
        refuse(ch);
        return;
    }
    int id = ch.id;
    fstype(id, 1);
    ReadContext c;
    c.role = std::string(trim(type_name(b.ITYPFS))) + " data input";

    PathEnd end = PathEnd::reset;
    switch (path) {
        case Path::columns:
        case Path::dipdir: end = read_columns(c); break;
        case Path::records: end = read_records(c); break;
        case Path::cmt:
        case Path::fpfit_hash: end = read_catalogue(c); break;
        case Path::gfcda: end = read_gfcda(c); break;
        default: break;
    }
    switch (end) {
        case PathEnd::completed: break;
        case PathEnd::success: success_exit(c); break;
        case PathEnd::record_error: {
            FText<15> num;
            int nchar = 0;
            intg2char(num, nchar, 15, c.record);
            c.message = "WHILE READING DATA NUMBER " + std::string(num.view().substr(0, nchar));
            read_error_exit(c);
            break;
        }
        case PathEnd::message_error: read_error_exit(c); break;
        case PathEnd::reset: failure_reset(); break;
    }
}

}  // namespace

void open_input(const ReadContext& c) {
    opef2(fsblk2.FNAMEFS, c.role.view(), kFsReadUnit, "old", 0);
}

void fsread0(int mode) {
    FsBlk1& b = fsblk1;
    if (mode == 4 || mode == 5) {
        submenuhead(kFsRead);
        say(iocom.IUNITOUT, "INITIALIZING FAULT DATA INPUT");
        b.NFMTFS = 1;
        b.IFMTRFS = 1;
        fsreadheader.set(3, 2, 1, 2);
        return;
    }

    Chosen ch;
    if (b.IDTYPFS(b.ITYPFS) == 0) {
        ch.id = 100;
        select_type(ch, 1);
        b.IFMTRFS = 1;
    } else {
        ch.index = b.ITYPFS;
        ch.id = b.IDTYPFS(b.ITYPFS);
    }
    settle_type(ch);

    for (;;) {
        show_menu(ch);
        int c = 0, st = 0;
        ininteg1(c, "command", st);
        if (c == 99) return;
        if (c >= 1 && c <= b.NFMTFS) {
            b.IFMTRFS = c;
        } else if (c == 100) {
            select_type(ch, 0);
            settle_type(ch);
        } else if (c == 1000) {
            read(ch);
        } else {
            warninghead(kFsRead);
            say(iocom.IUNITOUT, "UNKNOWN ANSWER !");
            say(iocom.IUNITOUT, "==> BACK TO MENU WITHOUT ACTION");
            warningtail00();
        }
    }
}

}  // namespace vuk
