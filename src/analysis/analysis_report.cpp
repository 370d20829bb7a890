// The report of the fault x tensor analysis: run and output information,
// both data sets with the ranges analysed, the tables of the faults and
// tensors, the misfit matrices in both orientations, the five quantities
// of each plane and the global error of every tensor, in a tabulated
// layout (TAB between fixed-width fields, every matrix in one block of
// columns) or a printing layout (blanks, blocks of 10 columns, the tensor
// data in two tables). Users import the tabulated report into their own
// sheets: the columns are fixed.
//
// Lines written here: rules of 92 '=' or '-' from the first column; every
// other line begins with one blank; fields are right-aligned numbers
// (written in full when too wide: the line widens) or texts (headings
// right-aligned and cut, values from their first character and cut); `csep`
// between fields. A matrix line holds at most 1000 columns; the rest
// continue on lines that begin with the separator.
//
// Departures from the dialogue as first designed: a failing write (full
// disk, I/O error) is detected after each section and at the close: an
// error box names the file, the file is closed and no success line is
// printed; a report cut short by the end of the run (a signal) ends with a
// line that says so; a silent call with the format choice asks once and
// returns, and a silent call with a code it does not know returns at once.
// A number too wide for its field (a six-digit id, an r0 to match of 1000)
// is written in full rather than as asterisks: the report is read by
// people, and nothing reads it back by its columns.
#include "analysis/analysis_report.hpp"

#include <atomic>
#include <string>
#include <string_view>

#include "analysis/result_block.hpp"
#include "console/boxes.hpp"
#include "console/file_open.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/run_info.hpp"
#include "console/yes_no.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_status.hpp"
#include "geometry/angles.hpp"
#include "host/channels.hpp"
#include "host/fields.hpp"
#include "inversion/search_menus.hpp"
#include "inversion/inversion_params.hpp"
#include "plotheader/run_info_plot.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_status.hpp"

namespace vuk {

FsxsttWriteSet fsxsttwriteset;

namespace {

const Ident kId{"fsxsttwrite", " 9.2", "2020-07-10"};
constexpr int kUnit = 23;          // report channel
constexpr int kRuleLen = 92;       // rule lines; a full printing block is as long
constexpr int kPrintBlock = 10;    // columns per block in the printing layout
constexpr int kMaxLineCols = 1000; // matrix columns per line before a continuation
constexpr int kExit = 99, kFormat = 1;

int out() { return iocom.IUNITOUT; }

bool is_option(int o) {
    switch (o) {
        case 100: case 101: case 200: case 201: case 202: case 300: case 301: case 302: return true;
        default: return false;
    }
}

// Sections each option writes (numbers of the report's section list).
bool writes(int option, int section) {
    switch (section) {
        case 4: return option == 101 || option == 301 || option == 302;
        case 6: return option == 201 || option == 202 || option == 301 || option == 302;
        case 8: return option == 100 || option == 101 || option >= 300;
        case 9: case 11: return option >= 200;
        case 10: return option == 202 || option == 302;
        default: return true;
    }
}

// Right-aligned in w characters, cut to the first w when longer.
std::string field(std::string_view text, int w) {
    const auto n = static_cast<std::size_t>(w);
    if (text.size() >= n) return std::string(text.substr(0, n));
    return std::string(n - text.size(), ' ') + std::string(text);
}

// From its first character, padded or cut to w characters.
std::string value_text(std::string_view text, int w) {
    std::string s(text.substr(0, std::min(text.size(), static_cast<std::size_t>(w))));
    s.resize(static_cast<std::size_t>(w), ' ');
    return s;
}

// The layout of one output action.
struct Layout {
    char csep = '\t';
    int nfsbl = 0, nbfs = 0;  // fault-slip columns per block, blocks
    int nttbl = 0, nbtt = 0;  // tensor columns per block, blocks
};

Layout layout(bool ltab, int ntan) {
    Layout l;
    const int nfs = fsblk1.NFS;
    l.csep = ltab ? '\t' : ' ';
    if (ltab) {
        l.nfsbl = nfs, l.nbfs = 1;
        l.nttbl = ntan, l.nbtt = 1;
    } else {
        l.nfsbl = l.nttbl = kPrintBlock;
        l.nbfs = nfs > 0 ? (nfs + kPrintBlock - 1) / kPrintBlock : 0;
        l.nbtt = ntan > 0 ? (ntan + kPrintBlock - 1) / kPrintBlock : 0;
    }
    return l;
}

// ---- Lines of the report.
void put(std::string_view line) { host::write_line(kUnit, line); }
void rule_eq() { put(std::string(kRuleLen, '=')); }
void rule_dash() { put(std::string(kRuleLen, '-')); }
void text(std::string_view t) { put(" " + std::string(t)); }
void texts(std::string_view a, std::string_view b) { put(" " + std::string(a) + " " + std::string(b)); }
void label_int(std::string_view label, int v) { texts(label, fi(v, 5)); }
void label_bool(std::string_view label, bool v) { texts(label, v ? "T" : "F"); }
void titled(std::string_view title) {
    rule_eq();
    text(title);
    rule_eq();
}

// A table line: one blank, then the fields with the separator between.
struct Row {
    char csep;
    std::string s = " ";
    bool first = true;
    void add(const std::string& f) {
        if (!first) s += csep;
        s += f;
        first = false;
    }
};

// ---- Sections 1 to 6.
void run_information(int iopt) {
    titled("SOFTWARE/HARDWARE INFORMATION");
    scmndinfo(iopt);
    writeruninfo2(kUnit);
}

void output_information(int iopt, bool ltab) {
    titled("OUTPUT INFORMATION");
    texts("Result output file    :", fsxsttwriteset.fnout.trimmed());
    label_int("Output option         :", iopt);
    label_bool("Tabulated format      :", ltab);
}

void fault_set(int ifs1, int ifs2) {
    titled("FAULT & SLIP DATA");
    fsstatus(0, 1, kUnit);
    text(rule('-', 43));
    text("FAULT DATA PARAMETERS");
    label_int("initial fault data    :", ifs1);
    label_int("final   fault data    :", ifs2);
}

void fault_table(const Layout& l, int ifs1, int ifs2) {
    const FsBlk1& b = fsblk1;
    const int np = b.NPLANFS;
    rule_dash();
    Row h{l.csep};
    h.add(field("index", 5));
    h.add(field("id", 5));
    for (int p = 1; p <= np; ++p)
        for (const char* n : {"strike", "dip", "rake"}) h.add(field(n, 6));
    put(h.s);
    const int jid = b.JFSACOL(b.IVIDFS);
    for (int i = ifs1; i <= ifs2; ++i) {
        Row r{l.csep};
        r.add(fi_wide(i, 5));
        r.add(fi_wide(b.IFS(i, jid), 5));
        for (int p = 1; p <= np; ++p) {
            r.add(ff_wide(deg(b.RFS(i, b.JFSACOL(b.IVAZI(p)))), 6, 1));
            r.add(ff_wide(deg(b.RFS(i, b.JFSACOL(b.IVDIP(p)))), 6, 1));
            r.add(ff_wide(deg(b.RFS(i, b.JFSACOL(b.IVRAK(p)))), 6, 1));
        }
        put(r.s);
    }
}

void tensor_set(int itt1, int itt2) {
    titled("STRESS TENSOR");
    sttstatus(0, 1, kUnit);
    text(rule('-', 43));
    text("STRESS TENSORS PARAMETERS");
    label_int("initial stress tensor :", itt1);
    label_int("final   stress tensor :", itt2);
}

// Fields of the tensor tables.
enum class TF { index, id, theta, phi, psi, r0, az1, pl1, az2, pl2, az3, pl3, label };

std::string tensor_heading(TF f) {
    switch (f) {
        case TF::index: return field("index", 5);
        case TF::id: return field("id", 5);
        case TF::theta: return field("theta", 8);
        case TF::phi: return field("phi", 8);
        case TF::psi: return field("psi", 8);
        case TF::r0: return field("r0", 8);
        case TF::az1: return field("S1azimuth", 8);
        case TF::pl1: return field("S1plunge", 8);
        case TF::az2: return field("S2azimuth", 8);
        case TF::pl2: return field("S2plunge", 8);
        case TF::az3: return field("S3azimuth", 8);
        case TF::pl3: return field("S3plunge", 8);
        case TF::label: return field("label", 20);
    }
    return {};
}

std::string tensor_value(TF f, int t) {
    const SttBlk1& b = sttblk1;
    auto angle = [&](int v) { return ff_wide(deg(b.RSTT(t, sttcol(v))), 8, 3); };
    switch (f) {
        case TF::index: return fi_wide(t, 5);
        case TF::id: return fi_wide(b.ISTT(t, sttcol(b.IVIDSTT)), 5);
        case TF::theta: return angle(b.IVEUSTT(1));
        case TF::phi: return angle(b.IVEUSTT(2));
        case TF::psi: return angle(b.IVEUSTT(3));
        case TF::r0: return ff_wide(b.RSTT(t, sttcol(b.IVR0STT)), 8, 5);
        case TF::az1: return angle(b.IVAZSTT(1));
        case TF::pl1: return angle(b.IVPLSTT(1));
        case TF::az2: return angle(b.IVAZSTT(2));
        case TF::pl2: return angle(b.IVPLSTT(2));
        case TF::az3: return angle(b.IVAZSTT(3));
        case TF::pl3: return angle(b.IVPLSTT(3));
        case TF::label: return value_text(sttblk2.CSTT(t, sttcol(b.IVLABSTT)).view(), 20);
    }
    return {};
}

void tensor_table(const Layout& l, std::initializer_list<TF> fields, int itt1, int itt2) {
    Row h{l.csep};
    for (TF f : fields) h.add(tensor_heading(f));
    put(h.s);
    for (int t = itt1; t <= itt2; ++t) {
        Row r{l.csep};
        for (TF f : fields) r.add(tensor_value(f, t));
        put(r.s);
    }
}

void tensor_tables(const Layout& l, bool ltab, int itt1, int itt2) {
    rule_dash();
    if (ltab) {
        tensor_table(l,
                     {TF::index, TF::id, TF::theta, TF::phi, TF::psi, TF::r0, TF::az1, TF::pl1, TF::az2, TF::pl2,
                      TF::az3, TF::pl3, TF::label},
                     itt1, itt2);
    } else {
        tensor_table(l, {TF::index, TF::id, TF::theta, TF::phi, TF::psi, TF::r0, TF::label}, itt1, itt2);
        rule_dash();
        tensor_table(l, {TF::index, TF::id, TF::az1, TF::pl1, TF::az2, TF::pl2, TF::az3, TF::pl3, TF::r0}, itt1,
                     itt2);
    }
}

// ---- Sections 7 to 11.
void misfit_header(int ntan) {
    titled("MISFIT ANALYSIS");
    float pct = 0.0f;
    int iftmg = 0, ifp = 0, iftm = 0;
    sfsinv4(pct, iftmg, ifp, iftm, kUnit, 10);
    text("ANALYSIS PARAMETERS");
    label_int("Analysed up to tensor :", ntan);
}

// One matrix line: one blank, two fields of 5, then the columns, at most
// 1000 to a line; the others continue on lines that begin with csep.
template <typename Col>
void matrix_line(char csep, const std::string& a, const std::string& b, int c1, int c2, Col col) {
    std::string s = " " + a + csep + b;
    int n = 0;
    for (int c = c1; c <= c2; ++c) {
        if (n == kMaxLineCols) {
            put(s);
            s.clear();
            n = 0;
        }
        s += csep;
        s += col(c);
        ++n;
    }
    put(s);
}

// What one member of the matrix family shows.
struct Member {
    std::initializer_list<std::string_view> title;
    bool planes;       // one matrix per plane, with its caption
    bool fault_lines;  // data on the lines and tensors in the columns
    int slot_of_plane; // 0 KERR; 1 KDRAKE, 2 KPRAKE, 3 KR0MATCH, 4 KTAU, 5 KSIGN
    int decimals;
};

int slot(int which, int p) {
    const FsxsttBlk& x = fsxsttblk;
    switch (which) {
        case 1: return x.KDRAKE(p);
        case 2: return x.KPRAKE(p);
        case 3: return x.KR0MATCH(p);
        case 4: return x.KTAU(p);
        case 5: return x.KSIGN(p);
        default: return x.KERR;
    }
}

std::string plane_caption(int p) {
    if (p == 1) return fsblk1.NPLANFS == 2 ? "1st NODAL PLANE<-> COLUMNS" : "FAULT PLANE <-> COLUMNS";
    if (p == 2) return "2nd NODAL PLANE<-> COLUMNS";
    return "??? More than 2 planes per data ???";
}

int fault_id(int i) { return fsblk1.IFS(i, fsblk1.JFSACOL(fsblk1.IVIDFS)); }
int tensor_id(int t) { return sttblk1.ISTT(t, sttcol(sttblk1.IVIDSTT)); }

void matrix(const Layout& l, const Member& m, int ntan, int itt1, int itt2, int ifs1, int ifs2) {
    const FsxsttBlk& x = fsxsttblk;
    rule_dash();
    for (std::string_view t : m.title) text(t);
    const int nplanes = m.planes ? fsblk1.NPLANFS : 1;
    for (int p = 1; p <= nplanes; ++p) {
        if (m.planes) {
            rule_dash();
            text(plane_caption(p));
        }
        const int k = slot(m.slot_of_plane, p);
        const bool rake = m.slot_of_plane == 2;
        // Columns: tensors 1..ntan (fault lines) or data 1..NFS (tensor lines).
        const int ncol = m.fault_lines ? ntan : fsblk1.NFS;
        const int size = m.fault_lines ? l.nttbl : l.nfsbl;
        const int nblocks = m.fault_lines ? l.nbtt : l.nbfs;
        for (int b = 1; b <= nblocks; ++b) {
            const int c1 = (b - 1) * size + 1;
            const int c2 = std::min(c1 + size - 1, ncol);
            rule_dash();
            matrix_line(l.csep, field(" ", 5), field("\\indx", 5), c1, c2, [](int c) { return fi_wide(c, 7); });
            matrix_line(l.csep, field("indx", 5), field("id\\id ", 5), c1, c2,
                        [&](int c) { return fi_wide(m.fault_lines ? tensor_id(c) : fault_id(c), 7); });
            const int r1 = m.fault_lines ? ifs1 : itt1, r2 = m.fault_lines ? ifs2 : itt2;
            for (int r = r1; r <= r2; ++r) {
                const int id = m.fault_lines ? fault_id(r) : tensor_id(r);
                matrix_line(l.csep, fi_wide(r, 5), fi_wide(id, 5), c1, c2, [&](int c) {
                    const int i = m.fault_lines ? r : c, t = m.fault_lines ? c : r;
                    const float v = x.RFSXSTT(i, t, k);
                    return ff_wide(rake ? deg(v) : v, 7, m.decimals);
                });
            }
        }
    }
}

const Member kFaultLineError{{"INDIVIDUAL ERROR IN DEGREES & IN [0,180]", "PER  FAULT DATA       &    STRESS TENSOR",
                              "     FAULT <-> LINE        STRESS <-> COLUMNS"},
                             false, true, 0, 3};
const Member kTensorLineError{{"INDIVIDUAL ERROR IN DEGREES & IN [0,180]", "PER  STRESS TENSOR    &    FAULT DATA",
                               "     STRESS <-> LINE       FAULT <-> COLUMNS"},
                              false, false, 0, 3};
const Member kQuantities[5] = {
    {{"ANGLE BETWEEN SHEAR STRESS AND SLIP", "IN DEGREES & IN [0,180]", "PER  STRESS TENSOR    &    FAULT DATA",
      "     STRESS <-> LINE"},
     true, false, 1, 3},
    {{"RAKE PREDICTED FROM SHEAR STRESS", "IN DEGREES & IN [-180,+180]", "PER  STRESS TENSOR    &    FAULT DATA",
      "     STRESS <-> LINE"},
     true, false, 2, 2},
    {{"r0 TO MATCH RAKE WITH GIVEN ORIENTATION", "r0 = (sig1-sig2)/ (sig1-sig3) IN [0,1]", "with sig1 > sig2 > sig3",
      "r0 outside [0,1] => match is impossible", "PER  STRESS TENSOR    &    FAULT DATA",
      "     STRESS <-> LINE       FAULT <-> COLUMNS"},
     true, false, 3, 4},
    {{"NORMALISED SHEAR STRESS IN [0,1]", "PER  STRESS TENSOR    &    FAULT DATA",
      "     STRESS <-> LINE       FAULT <-> COLUMNS"},
     true, false, 4, 4},
    {{"NORMALISED NORMAL STRESS IN [0,1]", "PER  STRESS TENSOR    &    FAULT DATA",
      "     STRESS <-> LINE       FAULT <-> COLUMNS"},
     true, false, 5, 4},
};

void global_error(const Layout& l, int itt1, int itt2) {
    const SttBlk1& b = sttblk1;
    const std::string name(sttblk2.VARSTTNAM(b.IVFTMSTT).view());
    rule_dash();
    texts("ERROR FUNCTION = ", name);
    text("GLOBAL ERROR IN DEGREES & IN [0,180]");
    text("PER  STRESS TENSOR");
    text("     STRESS <-> LINE");
    rule_dash();
    Row h{l.csep};
    h.add(field("index", 5));
    h.add(field("id", 5));
    h.add(field(name, 10));
    put(h.s);
    const int jftm = sttcol(b.IVFTMSTT);
    for (int t = itt1; t <= itt2; ++t) {
        Row r{l.csep};
        r.add(fi_wide(t, 5));
        r.add(fi_wide(tensor_id(t), 5));
        r.add(ff_wide(b.RSTT(t, jftm), 7, 3));
        put(r.s);
    }
}

// ---- The call's file.
struct Call {
    int ntan, itt1, itt2, ifs1, ifs2, inter;
    int iopt = kExit;
    bool lopen = false;
};

constexpr const char* kReportIncomplete = "==> OUTPUT FILE CLOSED, REPORT INCOMPLETE";

// Set while an output action writes its sections: a stop of the run then
// ends the report with a line that says it is incomplete (the last row may
// be cut anywhere, between its continuation lines too).
std::atomic<bool> g_sections_written{false};
const std::string_view kStopped = " ==> RUN STOPPED WHILE THIS REPORT WAS WRITTEN: REPORT INCOMPLETE";

void mark_stopped_report() {
    if (g_sections_written) put(kStopped);
}

// An error box for a write that did not reach the file; the file is closed.
void write_failed(Call& c) {
    host::close_channel(kUnit);
    c.lopen = false;
    write_error_box(kId, fsxsttwriteset.fnout.view(), kReportIncomplete);
}

// Closes the report; a close that cannot write the last data is reported
// as a failed write.
void close_report(Call& c) {
    c.lopen = false;
    if (!host::close_channel(kUnit)) {
        write_failed(c);
        return;
    }
    say(out(), "output file", fsxsttwriteset.fnout.trimmed(), "closed");
}

// One output action. False when a write failed (reported, file closed).
bool output(Call& c) {
    FsxsttWriteSet& s = fsxsttwriteset;
    const int option = c.iopt;
    if (!c.lopen) {
        opef2(s.fnout, "result output", kUnit, "new", 0);
        c.lopen = true;
    } else {
        warninghead(kId);
        say(out(), "output file", s.fnout.trimmed(), "is already opened");
        say(out(), "==> data will be appended to it");
        warningtail00();
        titled("APPENDED OUTPUT");
    }
    const Layout l = layout(s.ltab, c.ntan);
    // Each section, then the check that it reached the file.
    auto section = [&](int n, auto body) {
        if (!c.lopen) return;
        if (!writes(option, n)) return;
        body();
        if (!host::channel_ok(kUnit)) write_failed(c);
    };
    host::at_stop(mark_stopped_report);
    g_sections_written = true;
    section(1, [&] { run_information(option); });
    section(2, [&] { output_information(option, s.ltab); });
    section(3, [&] { fault_set(c.ifs1, c.ifs2); });
    section(4, [&] { fault_table(l, c.ifs1, c.ifs2); });
    section(5, [&] { tensor_set(c.itt1, c.itt2); });
    section(6, [&] { tensor_tables(l, s.ltab, c.itt1, c.itt2); });
    section(7, [&] { misfit_header(c.ntan); });
    section(8, [&] { matrix(l, kFaultLineError, c.ntan, c.itt1, c.itt2, c.ifs1, c.ifs2); });
    section(9, [&] { matrix(l, kTensorLineError, c.ntan, c.itt1, c.itt2, c.ifs1, c.ifs2); });
    section(10, [&] {
        for (const Member& m : kQuantities) matrix(l, m, c.ntan, c.itt1, c.itt2, c.ifs1, c.ifs2);
    });
    section(11, [&] { global_error(l, c.itt1, c.itt2); });
    g_sections_written = false;
    c.iopt = kExit;
    if (!c.lopen) return false;

    const int u = out();
    submenuhead(kId);
    if (!host::channel_ok(kUnit)) {
        write_failed(c);
        menutail();
        return false;
    }
    say(u, "OUTPUT FILE NAME =", s.fnout.trimmed());
    say(u, "WRITING COMPLETED");
    say(u, dashline());
    bool close = true;
    if (c.inter % 2 == 0) {
        int st = 0;
        inlogicdef(close, "close output file", true, st);
    }
    if (close) close_report(c);
    menutail();
    return true;
}

void menu(const Call& c) {
    const FsxsttWriteSet& s = fsxsttwriteset;
    const int u = out();
    submenuhead(kId);
    say(u, dashline());
    say(u, "READY TO WRITE RESULTS TO FILE");
    say(u, "OUTPUT FILE NAME      :", s.fnout.trimmed());
    say(u, "OUTPUT FILE FORMAT:");
    say(u, " Tabulated ..........................1", s.ltab ? "T" : "F");
    say(u, " Printing ...........................1", s.ltab ? "F" : "T");
    fsstatus(0, 1);
    say(u, dashline());
    say(u, "FAULT DATA PARAMETERS");
    say(u, "initial fault data    :", fi(c.ifs1, 5));
    say(u, "final   fault data    :", fi(c.ifs2, 5));
    sttstatus(0, 1);
    say(u, dashline());
    say(u, "STRESS TENSORS PARAMETERS");
    say(u, "initial stress tensor :", fi(c.itt1, 5));
    say(u, "final   stress tensor :", fi(c.itt2, 5));
    inversion_status_block();
    say(u, dashline());
    say(u, "ANALYSIS PARAMETERS");
    say(u, "Analysed up to tensor :", fi(c.ntan, 5));
    say(u, dashline());
    say(u, "OUTPUT OPTIONS");
    say(u, "FAULT ON LINES, STRESS ON COLUMNS:");
    say(u, " Angular Error  ...................100");
    say(u, " Angular Error + fault  data ......101");
    say(u, "STRESS ON LINES, FAULT ON COLUMNS:");
    say(u, " Angular Error ....................200");
    say(u, " Angular Error + stress data ......201");
    say(u, " Angular Error + all available ....202");
    say(u, "COMBINATIONS:");
    say(u, " Both 100 + 200 ...................300");
    say(u, " Both 101 + 201 ...................301");
    say(u, " Both 101 + 202 ...................302");
    say(u, dashline());
    say(u, "EXIT ...............................99");
    menutail();
}

}  // namespace

void fsxsttwrite(int& ntan, int& itt1, int& itt2, int& ifs1, int& ifs2, int& iopt, int inter) {
    ssubinfo2(kId.name, kId.vers, kId.date);
    if (inter == 4 || inter == 5) {
        submenuhead(kId);
        say(out(), "INITIALIZING ANALYSIS OUTPUT");
        fsxsttwriteset = FsxsttWriteSet{};
        ssubexitinfo(kId.name, kId.vers, kId.date);
        return;
    }
    Call c{ntan, itt1, itt2, ifs1, ifs2, inter};
    c.iopt = iopt;
    const bool dialogue = inter % 2 == 0;
    for (;;) {
        if (dialogue) {
            menu(c);
            int st = 0;
            inintegdef(c.iopt, "your choice", c.iopt, st);
        }
        if (c.iopt == kExit) break;
        if (c.iopt == kFormat) {
            int st = 0;
            inlogicdef(fsxsttwriteset.ltab, "use tabulated format", fsxsttwriteset.ltab, st);
            if (!dialogue) break;
            continue;
        }
        if (is_option(c.iopt)) {
            output(c);
            continue;
        }
        if (!dialogue) break;  // a silent call with a code it does not know
    }
    if (c.lopen) {
        submenuhead(kId);
        close_report(c);
        menutail();
    }
    ssubexitinfo(kId.name, kId.vers, kId.date);
}

}  // namespace vuk
