// Valid fault-slip files damaged at random (cut lines, junk bytes, huge
// numbers, "nan", emptied fields, CR line ends, lines dropped or repeated)
// and read through the whole reading menu, each in a child process: every
// file must give either data or the reset warning, never a crash, a hang, an
// early end of the program or a value that is not a number. Each reading
// path adds its rows to kRows.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "corrupt.hpp"
#include "fsread_fixture.hpp"

namespace vuk::test {
namespace {

struct CorruptRow {
    int type, format;
    std::string valid;                 // a file that reads cleanly
    std::vector<std::string> answers;  // typed after the file name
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

const std::vector<CorruptRow> kRows = {
    {100, 1, column_file(3, " "), kColumnAnswers},
    {110, 1, column_file(4, ","), kColumnAnswers},
    {150, 1, column_file(5, "\t"), kColumnAnswers},
    {300, 2, column_file(3, ", "), kColumnAnswers},
    {313, 1, column_file(9, "\t"), kColumnAnswers},
    {400, 2, column_file(2, " "), kColumnAnswers},
    {411, 1, column_file(3, ","), kColumnAnswers},
};

constexpr int kSeedsPerRow = 40;

enum Verdict { kFine = 0, kNotFinite = 3, kNoOutcome = 4, kOutOfRange = 5 };

// What the reading left in the set.
int judge(const CorruptRow& row, const std::string& console) {
    const FsBlk1& b = fsblk1;
    const bool reset = console.find(" INPUT FILE HAS NOT BEEN READ") != std::string::npos;
    const int type = b.IDTYPFS(b.ITYPFS);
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
    return kFine;
}

int read_in_child(const CorruptRow& row, const std::string& file, const std::string& log) {
    reset_fault_reading();
    // Plenty of "99": pauses take any line, and every menu the reading may
    // end in is left with 99.
    std::vector<std::string> typed = choose(row.type, row.format) + std::vector<std::string>{"1000", file} + row.answers;
    typed.insert(typed.end(), 40, "99");
    Console con(typed);
    fsread0(0);
    std::ofstream(log) << con.text();
    return judge(row, con.text());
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
        for (int s = 0; s < kSeedsPerRow; ++s) {
            const std::uint32_t seed = static_cast<std::uint32_t>(1000 * (r + 1) + s);
            std::string what;
            const std::string bad = corrupt(row.valid, seed, &what);
            const std::string file = "c" + std::to_string(seed) + ".txt";
            const std::string log = "c" + std::to_string(seed) + ".log";
            write_file(file, bad);
            const ChildEnd end = run_in_child([&] { return read_in_child(row, file, log); }, 30);
            const bool fine = end.exited && end.status == kFine;
            EXPECT_TRUE(fine) << "type " << row.type << " format " << row.format << " seed " << seed << ": "
                              << (end.timed_out ? "hung"
                                  : !end.exited ? "ended by signal " + std::to_string(end.signal)
                                  : end.status == kNotFinite ? "a value that is not finite was stored"
                                  : end.status == kOutOfRange ? "a strike or rake outside its range was stored"
                                  : end.status == kNoOutcome ? "neither data nor the reset warning"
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
