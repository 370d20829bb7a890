// Valid fault-slip files damaged at random (cut lines, junk bytes, huge
// numbers, "nan", emptied fields, CR line ends, lines dropped or repeated)
// and read through the whole reading menu, each in a child process (the CMT
// catalogues also with blank lines around their events): every
// file must give either data or the reset warning, never a crash, a hang, an
// early end of the program or a value that is not a number. A stored dip
// outside [0, 90] degrees and a fault-plane solution whose nodal planes are
// not perpendicular must be reported (and nothing reported without them);
// files with dips out of range and of one plane a line are among the rows.
// Each reading path adds its rows to kRows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue_lines.hpp"
#include "corrupt.hpp"
#include "geometry/matrix.hpp"
#include "reading_fixture.hpp"

namespace vuk::test {
namespace {

struct CorruptRow {
    int type, format;
    std::string valid;                 // a file that reads cleanly
    std::vector<std::string> answers;  // typed after the file name
    int nvalid = 12;                   // data of the valid file
    int seeds = 40;                    // damaged copies read
};

// Records of strike, dip, rake (and what the type adds), n of them.
std::string records(int n, int fields, const char* sep) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        for (int f = 0; f < fields; ++f) {
            if (f > 0) s += sep;
            s += std::to_string((37 * i + 11 * f) % (f % 3 == 1 ? 90 : 360)) + "." + std::to_string((i + f) % 10);
        }
        s += "\n";
    }
    return s;
}

std::string column_file(int fields, const char* sep) {
    std::string names;
    for (int f = 1; f <= fields; ++f) names += (f > 1 ? std::string(sep) : "") + "'c" + std::to_string(f) + "'";
    return "'Corrupted site'\n" + names + "\n" + records(12, fields, sep);
}

const std::vector<std::string> kColumnAnswers = {"99", "99", "1000"};

// Letter-notation records: strike, dip, dip quadrant, then (with slip) rake
// or azimuth, rake quadrant or "A", fault type, then the id and (with
// bedding) the bedding plane; fixed-column lines as in the EF and EFP files.
std::string letter_file(bool slip, bool bedding) {
    static const char* const kQ = "NESW";
    static const char* const kT = "NISD";
    std::string s = "'Letters'\n'cols'\n";
    for (int i = 0; i < 12; ++i) {
        s += std::to_string(37 * i % 360) + " " + std::to_string(10 + 7 * i % 80) + " " + kQ[i % 4];
        if (slip) s += " " + std::to_string(11 * i % 90) + " " + (i % 5 == 0 ? 'A' : kQ[(i + 1) % 4]) + " " + kT[i % 4];
        s += " " + std::to_string(i + 1);
        if (bedding) s += " " + std::to_string(23 * i % 360) + " " + std::to_string(5 + i) + " " + kQ[(i + 2) % 4];
        s += "\n";
    }
    return s;
}

std::string fixed_file(bool slip) {
    std::string s = "Fixed site\n";
    for (int i = 0; i < 12; ++i) {
        char l[80];
        std::snprintf(l, sizeof l, "  %3d    %2d     %c   %2d   %c  %3d   %c%34s%3d\n", 37 * i % 360, 10 + 7 * i % 80,
                      "NESW"[i % 4], slip ? 11 * i % 90 : 0, slip ? "NESW "[i % 5] : ' ', slip ? 29 * i % 360 : 0,
                      slip ? "NISD"[i % 4] : ' ', "", i + 1);
        s += l;
    }
    return s + "  450\n";
}

// Dip direction, dip, trend, plunge (layout 1) or dip, dip direction,
// plunge, trend (layout 2), movement type, id.
std::string trend_plunge_file(int layout) {
    std::string s = "'Trend and plunge'\n'cols'\n";
    for (int i = 0; i < 12; ++i) {
        const int dipdir = 41 * i % 360, dip = 5 + 7 * i % 85, trend = (dipdir + 13 * i % 80) % 360, plunge = dip / 2;
        const std::string a = std::to_string(dipdir), b = std::to_string(dip), c = std::to_string(trend),
                          d = std::to_string(plunge);
        s += (layout == 1 ? a + " " + b + " " + c + " " + d : b + " " + a + " " + d + " " + c) + " " +
             std::to_string(1 + i % 4) + " " + std::to_string(i + 1) + "\n";
    }
    return s;
}

// The header menu; the rest is answered by the "99" that follow.
const std::vector<std::string> kRecordAnswers = {"99"};

// Twelve events of a catalogue format: 3 dek, 4 ndk, 5 FPFIT, 6 HASH.
std::string catalogue_file(int format) {
    std::string s;
    for (int i = 0; i < 12; ++i) {
        const int np[6] = {17 * i % 360, 20 + 5 * i, -170 + 29 * i, (17 * i + 90) % 360, 80 - 5 * i, 30 - 7 * i};
        const std::string lat = std::to_string(i) + ".25", lon = "-" + std::to_string(100 + i) + ".50";
        if (format == 3) s += dek_event("C" + std::to_string(i) + "A EVENT", lat, lon, "33.0", np);
        if (format == 4) s += ndk_event("2001/02/03", "04:05:06.7", lat, lon, "33.0", np);
        if (format == 5) s += fpfit_line(std::to_string(i), "S NE"[i % 4], "30.00", "120", " EWw"[i % 4], "15.00", 33 * i % 360, 5 + 7 * i, -90 + 15 * i);
        if (format == 6) s += hash_line(std::to_string(33 * i % 360), 5 + 7 * i, -90 + 15 * i);
    }
    return s;
}

// Dip direction, dip and a coordinate in the GF-CDA columns.
std::string gfcda_file() {
    std::string s;
    for (int i = 0; i < 12; ++i)
        s += Line(18).at(9, std::to_string(1000 + 37 * i)).at(13, std::to_string(100 + 50 * i)).at(18, std::to_string(29 * i % 360)).s + "\n";
    return s;
}

const std::vector<std::string> kNoAnswers = {};

const std::vector<CorruptRow> kRows = {
    {300, 3, catalogue_file(3), kNoAnswers},
    {313, 3, catalogue_file(3), kNoAnswers},
    {313, 4, catalogue_file(4), kNoAnswers},
    {300, 3, with_blank_lines(catalogue_file(3), 4), kNoAnswers},
    {313, 3, with_blank_lines(catalogue_file(3), 4), kNoAnswers},
    {313, 4, with_blank_lines(catalogue_file(4), 5), kNoAnswers},
    {313, 5, catalogue_file(5), kNoAnswers},
    {313, 6, catalogue_file(6), kNoAnswers},
    {411, 3, gfcda_file(), kNoAnswers},
    {100, 3, letter_file(true, false), kRecordAnswers},
    {100, 4, fixed_file(true), kRecordAnswers},
    {150, 3, letter_file(true, true), kRecordAnswers},
    {400, 3, letter_file(false, false), kRecordAnswers},
    {400, 4, fixed_file(false), kRecordAnswers},
    {100, 5, trend_plunge_file(1), kRecordAnswers},
    {100, 6, trend_plunge_file(2), kRecordAnswers},
    {100, 1, column_file(3, " "), kColumnAnswers},
    {110, 1, column_file(4, ","), kColumnAnswers},
    {150, 1, column_file(5, "\t"), kColumnAnswers},
    {300, 2, column_file(3, ", "), kColumnAnswers},
    {313, 1, column_file(9, "\t"), kColumnAnswers},
    {400, 2, column_file(2, " "), kColumnAnswers},
    {411, 1, column_file(3, ","), kColumnAnswers},
    // The reports on files of their own; a few damaged copies of each.
    {100, 1, with_dips_out_of_range(column_file(3, " "), 2, 2, 11), kColumnAnswers, 12, 8},
    {150, 1, with_dips_out_of_range(column_file(5, "\t"), 2, 5, 12), kColumnAnswers, 12, 8},
    {300, 2, with_dips_out_of_range(column_file(3, ","), 2, 2, 13), kColumnAnswers, 12, 8},
    {300, 1, one_plane_a_line(column_file(6, " "), 2), kColumnAnswers, 6, 8},
    {300, 1, one_plane_a_line(column_file(6, "\t"), 2), kColumnAnswers, 6, 8},
};

enum Verdict {
    kFine = 0,
    kNotFinite = 3,
    kNoOutcome = 4,
    kOutOfRange = 5,
    kValidNotRead = 6,
    kDipUnreported = 7,
    kPlanesUnreported = 8,
    kFalseReport = 9
};

bool says(const std::string& console, const char* text) { return console.find(text) != std::string::npos; }

// The reports after the read: a dip outside [0, 90] degrees (compared in
// radians with the conversion of 90) and, for fault-plane solutions, nodal
// planes whose normals make a cosine beyond the tolerance; planes near the
// tolerance are left out, as single and double precision may part there.
int judge_reports(const std::string& console) {
    const FsBlk1& b = fsblk1;
    const float top = 90.0f * anglerad.rad_per_deg;
    bool dip_out = false, off = false, near_off = false;
    for (int i = 1; i <= b.NFS; ++i) {
        for (int p = 1; p <= b.NPLANFS; ++p) {
            const float d = b.RFS(i, b.JFSACOL(b.IVDIP(p)));
            dip_out = dip_out || d < 0 || d > top;
        }
        if (b.LSTRATFS) {
            const float d = b.RFS(i, b.JFSACOL(b.IVSTRFS(2)));
            dip_out = dip_out || d < 0 || d > top;
        }
        const int type = b.IDTYPFS(b.ITYPFS);
        if ((type == 300 || type == 313) && b.NPLANFS == 2) {
            double c = 0;
            for (int k = 1; k <= 3; ++k) c += double(b.EGFS(k, 3, i, 1)) * b.EGFS(k, 3, i, 2);
            off = off || std::fabs(c) > 1.001 * kOrthCos1;
            near_off = near_off || std::fabs(c) > 0.999 * kOrthCos1;
        }
    }
    const bool dip_said = says(console, " DIP OUTSIDE [0,90] DEGREES IN");
    const bool planes_said = says(console, " NODAL PLANES NOT PERPENDICULAR IN");
    if (dip_out && !dip_said) return kDipUnreported;
    if (off && !planes_said) return kPlanesUnreported;
    if ((!dip_out && dip_said) || (!near_off && planes_said)) return kFalseReport;
    return kFine;
}

// What the reading left in the set.
int judge(const CorruptRow& row, const std::string& console, bool valid) {
    const FsBlk1& b = fsblk1;
    const bool reset = console.find(" INPUT FILE HAS NOT BEEN READ") != std::string::npos;
    const int type = b.IDTYPFS(b.ITYPFS);
    if (valid && (type != row.type || b.NFS != row.nvalid)) return kValidNotRead;
    if (type == 0) return reset && b.NFS == 0 ? kFine : kNoOutcome;
    if (type != row.type || b.NFS < 0 || b.NFS > kMaxFs) return kNoOutcome;
    for (int i = 1; i <= b.NFS; ++i) {
        for (int k = 1; k <= b.NRVARFS; ++k)
            if (!std::isfinite(b.RFS(i, b.JFSACOL(k)))) return kNotFinite;
        for (int p = 1; p <= b.NPLANFS; ++p) {
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c)
                    if (!std::isfinite(b.EGFS(r, c, i, p))) return kNotFinite;
            const float s = b.RFS(i, b.JFSACOL(b.IVAZI(p)));
            const float rk = b.RFS(i, b.JFSACOL(b.IVRAK(p)));
            if (!(s >= 0 && s < anglerad.twopi) || !(rk > -anglerad.pi && rk <= anglerad.pi)) return kOutOfRange;
        }
    }
    return judge_reports(console);
}

int read_in_child(const CorruptRow& row, const std::string& file, const std::string& log, bool valid) {
    reset_fault_reading();
    // Plenty of "99": pauses take any line (a corrected record may show
    // four boxes), and every menu the reading may end in is left with 99.
    std::vector<std::string> typed = choose(row.type, row.format) + std::vector<std::string>{"1000", file} + row.answers;
    typed.insert(typed.end(), 400, "99");
    Console con(typed);
    fsread0(0);
    std::ofstream(log) << con.text();
    return judge(row, con.text(), valid);
}

std::string visible(const std::string& s) {
    std::ostringstream o;
    for (unsigned char c : s) {
        if (c == '\n') o << "\\n\n";
        else if (c == '\t') o << "\\t";
        else if (c < 32 || c > 126) o << "\\x" << std::hex << static_cast<int>(c) << std::dec;
        else o << c;
    }
    return o.str();
}

std::string tail(const std::string& path, std::size_t n) {
    std::ifstream f(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(f, l);) lines.push_back(l);
    std::string r;
    for (std::size_t i = lines.size() > n ? lines.size() - n : 0; i < lines.size(); ++i) r += lines[i] + "\n";
    return r;
}

using CorruptedFaultFiles = FsReadTest;

TEST_F(CorruptedFaultFiles, GiveDataOrAClearErrorNeverACrash) {
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const CorruptRow& row = kRows[r];
        // s = -1: the valid file itself, which must read in full.
        for (int s = -1; s < row.seeds; ++s) {
            const std::uint32_t seed = static_cast<std::uint32_t>(1000 * (r + 1) + s);
            std::string what = "none";
            const std::string bad = s < 0 ? row.valid : corrupt(row.valid, seed, &what);
            const std::string file = "c" + std::to_string(seed) + ".txt";
            const std::string log = "c" + std::to_string(seed) + ".log";
            write_file(file, bad);
            const ChildEnd end = run_in_child([&] { return read_in_child(row, file, log, s < 0); }, 30);
            const bool fine = end.exited && end.status == kFine;
            EXPECT_TRUE(fine) << "type " << row.type << " format " << row.format << " seed " << seed << ": "
                              << (end.timed_out ? "hung"
                                  : !end.exited ? "ended by signal " + std::to_string(end.signal)
                                  : end.status == kNotFinite ? "a value that is not finite was stored"
                                  : end.status == kOutOfRange ? "a strike or rake outside its range was stored"
                                  : end.status == kNoOutcome ? "neither data nor the reset warning"
                                  : end.status == kValidNotRead ? "the valid file was not read in full"
                                  : end.status == kDipUnreported ? "a dip outside [0,90] was stored unreported"
                                  : end.status == kPlanesUnreported ? "planes not perpendicular were stored unreported"
                                  : end.status == kFalseReport ? "a report without its data"
                                                             : "exit status " + std::to_string(end.status))
                              << "\ndamages: " << what << "\nfile:\n"
                              << visible(bad) << "\nlast console lines:\n"
                              << tail(log, 25);
            if (!fine) return;  // one failure tells enough
        }
    }
}

}  // namespace
}  // namespace vuk::test
