// The tensor writer and its eight TAB-separated layouts. Every line starts
// with one blank; a block is a title line ('title'), a line of quoted column
// names and one record per tensor, the label last between quotes. Angles
// are written in degrees (8.3), r0 as stored (8.3), coordinates as stored
// (11.4, widened when the value needs more room: metres of a UTM northing),
// iSv in 2 and Svqual and id in 4 characters. A block is made in memory: a
// value too wide for its field (an r0 read as 1e38) is reported with its
// tensor and nothing is written, so that no file holds a field of
// asterisks. The misfit is not written. The layouts are read back by the
// column reader with read format 1 of the type whose leading columns they
// share.
#include "tensors/tensor_writer.hpp"

#include <string>
#include <vector>

#include "columns/data_status.hpp"
#include "console/boxes.hpp"
#include "console/file_open.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/yes_no.hpp"
#include "geometry/angles.hpp"
#include "host/channels.hpp"
#include "host/fields.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_status.hpp"

namespace vuk {
namespace {

const Ident kId{"sttwrite", " 6.1", "2020-09-24"};
constexpr int kUnit = 56;

// Columns a layout can hold.
enum class C { theta, phi, psi, r0, x, y, z, az1, pl1, az2, pl2, az3, pl3, azsh, isv, svq, id };

struct Layout {
    int id1, id2, ifmt;       // the two type ids of the family, write format
    const char* suffix;
    std::vector<C> cols;      // the label follows the last
};

const std::vector<C> kAxes = {C::az1, C::pl1, C::az2, C::pl2, C::az3, C::pl3};

std::vector<C> cat(std::initializer_list<std::vector<C>> parts) {
    std::vector<C> r;
    for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}

const std::vector<Layout>& layouts() {
    static const std::vector<C> eu = {C::theta, C::phi, C::psi};
    static const std::vector<C> sh = {C::azsh, C::isv, C::svq, C::id};
    static const std::vector<Layout> k = {
        {200, 250, 1, "_3er.csv", cat({eu, {C::r0, C::id}, kAxes})},
        {200, 250, 2, "_3(ap)r.csv", cat({kAxes, {C::r0, C::id}, eu})},
        {202, 252, 1, "_3er2c.csv", cat({eu, {C::r0, C::x, C::y, C::id}, kAxes})},
        {202, 252, 2, "_3(ap)r2c.csv", cat({kAxes, {C::r0, C::x, C::y, C::id}, eu})},
        {203, 253, 1, "_3er3c.csv", cat({eu, {C::r0, C::x, C::y, C::z, C::id}, kAxes})},
        {210, 260, 1, "_3ersh.csv", cat({eu, {C::r0}, kAxes, sh})},
        {212, 262, 1, "_3er2csh.csv", cat({eu, {C::r0, C::x, C::y}, kAxes, sh})},
        {213, 263, 1, "_3er3csh.csv", cat({eu, {C::r0, C::x, C::y, C::z}, kAxes, sh})},
    };
    return k;
}

const Layout* layout_of(int id, int ifmt) {
    for (const Layout& l : layouts())
        if ((l.id1 == id || l.id2 == id) && l.ifmt == ifmt) return &l;
    return nullptr;
}

const char* column_name(C c) {
    static const char* const kNames[] = {"theta",      "phi",       "psi",        "r0",        "x-long",    "y-lat",
                                         "z-depth",    "S1.azimuth", "S1.plunge", "S2.azimuth", "S2.plunge",
                                         "S3.azimuth", "S3.plunge", "AzShmax",    "iSv",       "Svqual",    "id"};
    return kNames[static_cast<int>(c)];
}

// The field of column c of tensor i.
std::string field(FileFields& f, C c, int i) {
    const SttBlk1& b = sttblk1;
    const char* what = column_name(c);
    auto r = [&](int v) { return b.RSTT(i, b.JSTTACOL(v)); };
    auto angle = [&](int v) { return f.f(i, what, deg(r(v)), 8, 3); };
    switch (c) {
        case C::theta: return angle(b.IVEUSTT(1));
        case C::phi: return angle(b.IVEUSTT(2));
        case C::psi: return angle(b.IVEUSTT(3));
        case C::r0: return f.f(i, what, r(b.IVR0STT), 8, 3);
        // The reader finds the coordinates by the TABs: a wider field reads back.
        case C::x: return ff_wide(r(b.IVCCSTT(1)), 11, 4);
        case C::y: return ff_wide(r(b.IVCCSTT(2)), 11, 4);
        case C::z: return ff_wide(r(b.IVCCSTT(3)), 11, 4);
        case C::az1: return angle(b.IVAZSTT(1));
        case C::pl1: return angle(b.IVPLSTT(1));
        case C::az2: return angle(b.IVAZSTT(2));
        case C::pl2: return angle(b.IVPLSTT(2));
        case C::az3: return angle(b.IVAZSTT(3));
        case C::pl3: return angle(b.IVPLSTT(3));
        case C::azsh: return angle(b.IVSHSTT(1));
        case C::isv: return f.i(i, what, b.ISTT(i, b.JSTTACOL(b.IVSHSTT(2))), 2);
        case C::svq: return f.i(i, what, b.ISTT(i, b.JSTTACOL(b.IVSHSTT(3))), 4);
        case C::id: return f.i(i, what, b.ISTT(i, b.JSTTACOL(b.IVIDSTT)), 4);
    }
    return {};
}

struct Visit {
    FText<95> fnameout;
    bool open = false;
};
bool g_open = false;  // channel 56 holds an output file (only during a visit)

void closing_line(const FText<95>& name) { say(iocom.IUNITOUT, "output file", name.trimmed(), "closed"); }

constexpr const char* kNotAllSaved = "==> OUTPUT FILE CLOSED, DATA NOT ALL SAVED";

// Closes the output file; false, after the error box, when its last records
// could not be written.
bool close_output(Visit& v) {
    const bool ok = host::close_channel(kUnit);
    v.open = g_open = false;
    if (!ok) write_error_box(kId, v.fnameout.view(), kNotAllSaved);
    return ok;
}

void refuse() {
    const SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    warninghead(kId);
    say(u, "DATA TYPE NAME =", sttblk2.TYPSTTNAM(b.ITYPSTT).trimmed());
    say(u, "DATA TYPE ID   =", fi(b.IDTYPSTT(b.ITYPSTT), 4));
    say(u, "DATA TYPE INDEX=", fi(b.ITYPSTT, 4));
    say(u, "CANNOT WRITE THIS DATA TYPE");
    say(u, "====> VERIFY DATA TYPE");
    say(u, "OUTPUT FILE HAS NOT BEEN WRITTEN");
    say(u, "====> DATA ARE UNSAVED");
    say(u, "====> EXITING WITHOUT SAVING DATA");
    warningtail00();
}

// Write formats of the type: the layouts of its family, in format order.
bool list_formats(int id) {
    int n = 0;
    static const char* const kNames[][2] = {
        {"3ER: 3 euler,r0 + id,3(a,p),label", "3(AP)R: 3(a,p),r0 + id,3(eu),label"},
        {"3ER2C: 3eu,r0,x,y + id,3(a,p),label", "3(AP)R2C:3(a,p),r0,x,y +id,3e,label"},
        {"3ER3C:3eu,r0,x,y,z +id,3(a,p),label", nullptr},
        {"3ER + 3(a,p),azsh,isv,vql,id,label", nullptr},
        {"3ER2C +3(a,p),azsh,isv,vql,id,label", nullptr},
        {"3ER3C +3(a,p),azsh,isv,vql,id,label", nullptr},
    };
    static const int kIds[][2] = {{200, 250}, {202, 252}, {203, 253}, {210, 260}, {212, 262}, {213, 263}};
    for (int r = 0; r < 6; ++r) {
        if (kIds[r][0] != id && kIds[r][1] != id) continue;
        for (int k = 0; k < 2 && kNames[r][k]; ++k) sttblk2.FMTSTTNAM(++n) = kNames[r][k];
        sttblk1.NFMTSTT = n;
        return true;
    }
    return false;
}

void show_menu(const Visit& v) {
    const SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    submenuhead(kId);
    say(u, dashline());
    say(u, "STRESS TENSOR DATA OUTPUT");
    say(u, dashline());
    say(u, "Output file name    :", v.fnameout.trimmed());
    sttstatus(0, 1);
    say(u, dashline());
    say(u, "Current format name :", sttblk2.FMTSTTNAM(b.IFMTWSTT).trimmed());
    say(u, "Current format index:", fi(b.IFMTWSTT, 4));
    say(u, "modify data format:");
    say(u, "Format............................Command");
    for (int k = 1; k <= b.NFMTSTT; ++k) say(u, " " + std::string(sttblk2.FMTSTTNAM(k).view()) + "..." + fi(k, 2));
    say(u, dashline());
    say(u, "INFORMATION ON FORMATS  ..............900");
    say(u, "SET UP IS OK ==> WRITE TO FILE ......1000");
    say(u, "EXIT...................................99");
    menutail();
}

void information() {
    const int u = iocom.IUNITOUT;
    say(u, dashline());
    say(u, "FORMAT ABBREVIATIONS:");
    say(u, "3ER      = 3(Euler's angles),r0");
    say(u, "3ER2C    = 3(Euler's angles),r0,x,y");
    say(u, "3ER3C    = 3(Euler's angles),r0,x,y,z");
    say(u, "3(AP)R   = 3(azimuth, plunge),r0");
    say(u, "3(AP)R2C = 3(azimuth, plunge),r0,x,y");
    say(u, dashline());
}

// Command 1000. Returns false when nothing could be written (the next
// default stays 1000).
bool write_step(Visit& v) {
    const SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    const Layout* l = layout_of(b.IDTYPSTT(b.ITYPSTT), b.IFMTWSTT);
    // The block is made before the file is opened: a value that does not
    // fit its field leaves no file and appends nothing.
    const SttBlock block = sttmakeblock(b.IFMTWSTT);
    if (block.overflow.found) {
        field_overflow_box(kId, block.overflow);
        return false;
    }
    if (!v.open) {
        v.fnameout = std::string(sttblk2.FNAMESTT.trimmed()) + l->suffix;
        opef2(v.fnameout, "stress data output", kUnit, "new", 0);
        v.open = g_open = true;
    } else {
        warninghead(kId);
        say(u, "output file", v.fnameout.trimmed(), "is already opened");
        say(u, "==>  data will be appended to it");
        warningtail00();
    }
    for (const std::string& line : block.lines) host::write_line(kUnit, line);
    // Everything written so far reaches the file now: a full disk shows here,
    // and the file is closed without the completion report.
    if (!host::channel_ok(kUnit)) {
        host::close_channel(kUnit);
        v.open = g_open = false;
        write_error_box(kId, v.fnameout.view(), kNotAllSaved);
        return true;
    }

    submenuhead(kId);
    say(u, "OUTPUT FILE NAME =", v.fnameout.trimmed());
    say(u, "WRITING COMPLETED");
    say(u, "NUMBER OF SAVED DATA =", fi(b.NSTT, 6));
    say(u, dashline());
    bool close = true;
    int st = 0;
    inlogicdef(close, "close output file", true, st);
    if (close && close_output(v)) closing_line(v.fnameout);
    menutail();
    return true;
}

void close_step(Visit& v) {
    if (!v.open || !close_output(v)) return;
    submenuhead(kId);
    closing_line(v.fnameout);
    menutail();
}

}  // namespace

SttBlock sttmakeblock(int ifmt) {
    const SttBlk1& b = sttblk1;
    SttBlock r;
    const Layout* l = layout_of(b.IDTYPSTT(b.ITYPSTT), ifmt);
    if (l == nullptr) return r;
    r.made = true;
    r.lines.push_back(" '" + std::string(sttblk2.TITLESTT.trimmed()) + "'");
    std::string names = " ";
    for (C c : l->cols) names += "'" + std::string(column_name(c)) + "'\t";
    r.lines.push_back(names + "'label'");
    const int n = b.NSTT;
    const int lab = b.JSTTACOL(b.IVLABSTT);
    FileFields f;
    for (int i = 1; i <= n; ++i) {
        std::string rec = " ";
        for (C c : l->cols) rec += field(f, c, i) + "\t";
        r.lines.push_back(rec + "'" + std::string(sttblk2.CSTT(i, lab).trimmed()) + "'");
    }
    r.overflow = f.first();
    return r;
}

bool sttwriteblock(int unit, int ifmt) {
    const SttBlock block = sttmakeblock(ifmt);
    if (!block.made || block.overflow.found) return false;
    for (const std::string& line : block.lines) host::write_line(unit, line);
    return true;
}

void sttwrite0(int mode) {
    SttBlk1& b = sttblk1;
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(iocom.IUNITOUT, "INITIALIZING STRESS TENSOR DATA OUTPUT");
        if (g_open) host::close_channel(kUnit);
        g_open = false;
        b.IFMTWSTT = 1;
        return;
    }
    if (!list_formats(b.IDTYPSTT(b.ITYPSTT))) {
        refuse();
        return;
    }
    if (b.IFMTWSTT > b.NFMTSTT || b.IFMTWSTT < 1) b.IFMTWSTT = 1;
    Visit v;
    v.fnameout = "vuk.stt.dat";
    int def = 1000;
    for (;;) {
        show_menu(v);
        int cmd = def, st = 0;
        inintegdef(cmd, "command", def, st);
        if (cmd == 99) {
            close_step(v);
            return;
        }
        if (cmd >= 1 && cmd <= b.NFMTSTT) {
            b.IFMTWSTT = cmd;
            def = 1000;
        } else if (cmd == 900) {
            information();
            def = 1000;
        } else if (cmd == 1000) {
            def = write_step(v) ? 99 : 1000;
        } else {
            warninghead(kId);
            say(iocom.IUNITOUT, "UNKNOWN ANSWER !");
            say(iocom.IUNITOUT, "==> BACK TO MENU WITHOUT ACTION");
            warningtail00();
            def = 1000;
        }
    }
}

}  // namespace vuk
