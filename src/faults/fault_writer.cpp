// The fault-slip writer's menu, its table of write formats per type, the
// output file on channel 55 and the completion report. The layouts
// themselves are in write_layouts.cpp.
#include "faults/fault_writer.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/file_open.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/yes_no.hpp"
#include "faults/fault_set.hpp"
#include "faults/write_layouts.hpp"
#include "host/channels.hpp"
#include "host/fields.hpp"
#include "faults/fault_status.hpp"

namespace vuk {
namespace {

const Ident kId{"fswrite", " 9.1", "2020-09-24"};

constexpr int kUnit = 55;

struct WriteFormat {
    const char* name;
    const char* suffix;  // nullptr: the format is listed but cannot be written
};
struct TypeFormats {
    int id;
    int n;
    WriteFormat f[4];
};

constexpr TypeFormats kFormats[] = {
    {100, 4,
     {{"SDR: Strike,Dip,Rake + az,plng", "_fs_sdr.csv"},
      {"SDR: Strike,Dip,Rake + id,az,plng", "_fs_sdriap.csv"},
      {"EM: Modified Etchecopar", "_fs_em.csv"},
      {"EF: Original Etchecopar's faille", "_fs_ef.csv"}}},
    {150, 1, {{"SDRSD: Strike,Dip,Rake,Strike,Dip", nullptr}}},
    {200, 1, {{"2(SDR)SD: 2(SDR),Strike,Dip + id", "_fs_2(sdr)sd.csv"}}},
    {300, 1, {{"2(SDR): 2(SDR) + id,label", "_fps_2(sdr).csv"}}},
    {313, 1, {{"2(SDR)3C:2(SDR),X,Y,Z+id,lab,2(a,p)", "_fps_2(sdr)3c.csv"}}},
    {320, 1, {{"2(SDR): 2(Strike,Dip,Rake) + id,lab", "_cps_2(sdr).csv"}}},
    {323, 1, {{"2(SDR)3C:2(SDR),X,Y,Z+id,lab,2(a,p)", "_cps_2(sdr)3c.csv"}}},
    {400, 4,
     {{"SD: Strike,Dip", "_fp_sd.csv"},
      {"SD: Strike,Dip + id", "_fp_sd.csv"},
      {"EMP: Modified Etchecopar", "_fp_em.csv"},
      {"EFP: Original Etchecopar's faille", "_fp_ef.csv"}}},
};

// The writer's state for the run and for one menu visit.
struct WriterState {
    bool LOUTOPENFS = false;  // channel 55 open
    FText<97> FNAMEOUTFS;     // output file name shown and opened
};

WriterState g;

const TypeFormats* formats_of(int id) {
    for (const TypeFormats& t : kFormats)
        if (t.id == id) return &t;
    return nullptr;
}

int current_id() { return fsblk1.IDTYPFS(fsblk1.ITYPFS); }

void type_lines() {
    const int u = iocom.IUNITOUT;
    say(u, "DATA TYPE NAME =", fsblk2.TYPFSNAM(fsblk1.ITYPFS).view());
    say(u, "DATA TYPE ID   =", fi(current_id(), 3));
    say(u, "DATA TYPE INDEX=", fi(fsblk1.ITYPFS, 3));
}

void refuse_type() {
    const int u = iocom.IUNITOUT;
    warninghead(kId);
    type_lines();
    say(u, "CANNOT WRITE THIS DATA TYPE");
    say(u, "====> VERIFY DATA TYPE");
    say(u, "OUTPUT FILE HAS NOT BEEN WRITTEN");
    say(u, "====> DATA ARE UNSAVED");
    say(u, "====> EXITING WITHOUT SAVING DATA");
    warningtail00();
}

void refuse_format() {
    const int u = iocom.IUNITOUT;
    warninghead(kId);
    type_lines();
    say(u, "FORMAT NAME    =", fsblk2.FMTFSNAM(fsblk1.IFMTWFS).view());
    say(u, "FORMAT INDEX   =", fi(fsblk1.IFMTWFS, 3));
    say(u, "CANNOT WRITE THIS FORMAT");
    say(u, "==> NO ACTION");
    say(u, "OUTPUT FILE HAS NOT BEEN WRITTEN");
    say(u, "====> DATA ARE UNSAVED");
    warningtail00();
}

void warn(const char* a, const char* b) {
    warninghead(kId);
    say(iocom.IUNITOUT, a);
    say(iocom.IUNITOUT, b);
    warningtail00();
}

// A value too wide for its field: nothing of the layout is written. An id
// that does not fit the three id columns of the fixed-column layouts is kept
// by another layout of the type.
void refuse_overflow(int idtype, const FieldOverflow& o) {
    if (o.what != fsblk2.VARFSNAM(fsblk1.IVIDFS).trimmed()) {
        field_overflow_box(kId, o);
        return;
    }
    const std::string advice = "==> TO KEEP THE IDS WRITE FORMAT: " + std::string(fsidsafeformat(idtype));
    field_overflow_box(kId, o, {"OUTPUT FILE HAS NOT BEEN WRITTEN", "====> DATA ARE UNSAVED", advice});
}

void close_line() { say(iocom.IUNITOUT, "output file", g.FNAMEOUTFS.trimmed(), "closed"); }

constexpr const char* kNotAllSaved = "==> OUTPUT FILE CLOSED, DATA NOT ALL SAVED";

// Closes the output file; false, after the error box, when its last records
// could not be written.
bool close_output() {
    const bool ok = host::close_channel(kUnit);
    g.LOUTOPENFS = false;
    if (!ok) write_error_box(kId, g.FNAMEOUTFS.view(), kNotAllSaved);
    return ok;
}

void help() {
    const int u = iocom.IUNITOUT;
    say(u, dashline());
    say(u, "FORMAT ABBREVIATIONS:");
    say(u, "SD       = Strike,Dip");
    say(u, "SDR      = Strike,Dip,Rake");
    say(u, "SDRSD    = Strike,Dip,Rake,Strike,Dip");
    say(u, "2(SDR)   = 2(Strike,Dip,Rake)");
    say(u, "2(SRD)SD = 2(Strike,Dip,Rake),Strike,Dip");
    say(u, "2(SDR)3C = 2(Strike,Dip,Rake),X,Y,Z");
    say(u, dashline());
}

void menu() {
    const FsBlk1& b = fsblk1;
    const FsBlk2& t = fsblk2;
    const int u = iocom.IUNITOUT;
    submenuhead(kId);
    say(u, dashline());
    say(u, "FAULT DATA OUTPUT");
    say(u, dashline());
    say(u, "Output file name    :", g.FNAMEOUTFS.view());
    fsstatus(0, 1);
    say(u, dashline());
    say(u, "Current format name :", t.FMTFSNAM(b.IFMTWFS).view());
    say(u, "Current format index:", fi(b.IFMTWFS, 6));
    say(u, "modify data format:");
    say(u, "Format............................Command");
    // "(1x,a36,'...',i2)": the 35-character name right-aligned in 36 columns.
    for (int i = 1; i <= b.NFMTFS; ++i) wline(u, "  " + t.FMTFSNAM(i).str() + "..." + fi(i, 2));
    say(u, dashline());
    say(u, "INFORMATION ON FORMATS  ..............900");
    say(u, "SET UP IS OK ==> WRITE TO FILE ......1000");
    say(u, "EXIT...................................99");
    menutail();
}

// Command 1000. Returns false when the pair cannot be written.
bool write_set(const TypeFormats& tf) {
    FsBlk1& b = fsblk1;
    const int u = iocom.IUNITOUT;
    const WriteFormat& wf = tf.f[b.IFMTWFS - 1];
    if (!wf.suffix) {
        refuse_format();
        return false;
    }
    // The layout is made before the file is opened: a value that does not
    // fit its field leaves no file and appends nothing.
    const LayoutLines layout = fsmakelayout(tf.id, b.IFMTWFS);
    if (layout.overflow.found) {
        refuse_overflow(tf.id, layout.overflow);
        return false;
    }
    if (!g.LOUTOPENFS) {
        g.FNAMEOUTFS = std::string(fsblk2.FNAMEFS.trimmed()) + std::string(trim(wf.suffix));
        opef2(g.FNAMEOUTFS, "fault data output", kUnit, "new", 0);
        g.LOUTOPENFS = true;
    } else {
        warninghead(kId);
        say(u, "output file", g.FNAMEOUTFS.trimmed(), "is already opened");
        say(u, "==>  data will be appended to it");
        warningtail00();
    }
    for (const std::string& line : layout.lines) host::write_line(kUnit, line);
    // Everything written so far reaches the file now: a full disk shows here,
    // and the file is closed without the completion report.
    if (!host::channel_ok(kUnit)) {
        host::close_channel(kUnit);
        g.LOUTOPENFS = false;
        write_error_box(kId, g.FNAMEOUTFS.view(), kNotAllSaved);
        return true;
    }
    submenuhead(kId);
    say(u, "OUTPUT FILE NAME =", g.FNAMEOUTFS.view());
    say(u, "WRITING COMPLETED");
    say(u, "NUMBER OF SAVED DATA =", fi(b.NFS, 6));
    say(u, dashline());
    if (g.LOUTOPENFS) {
        bool yes = true;
        int st = 0;
        inlogicdef(yes, "close output file", true, st);
        if (yes && close_output()) close_line();
    }
    menutail();
    return true;
}

void leave() {
    if (!g.LOUTOPENFS || !close_output()) return;
    submenuhead(kId);
    close_line();
    menutail();
}

}  // namespace

void fswrite0(int mode) {
    FsBlk1& b = fsblk1;
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(iocom.IUNITOUT, "INITIALIZING FAULT DATA OUTPUT");
        if (g.LOUTOPENFS) close_output();
        g = WriterState{};
        b.IFMTWFS = 1;
        return;
    }
    const TypeFormats* tf = formats_of(current_id());
    if (!tf) {
        refuse_type();
        leave();
        return;
    }
    b.NFMTFS = tf->n;
    for (int i = 1; i <= tf->n; ++i) fsblk2.FMTFSNAM(i) = tf->f[i - 1].name;
    if (b.IFMTWFS > b.NFMTFS || b.IFMTWFS < 1) b.IFMTWFS = 1;
    g.FNAMEOUTFS = "vuk_fs.txt";
    int command = 1000;
    for (;;) {
        menu();
        int c = command, st = 0;
        inintegdef(c, "command", command, st);
        if (c == 99) break;
        if (c >= 1 && c <= b.NFMTFS) {
            b.IFMTWFS = c;
            command = 1000;
        } else if (c == 900) {
            help();
            command = 1000;
        } else if (c == 1000) {
            command = write_set(*tf) ? 99 : 1000;
        } else {
            warn("UNKNOWN ANSWER !", "==> BACK TO MENU WITHOUT ACTION");
            command = 1000;
        }
    }
    leave();
}

}  // namespace vuk
