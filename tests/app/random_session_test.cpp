// Random sessions: the built program (the sanitizer build when that is the
// one under test) driven by random mixes of menu codes, valid answers and
// junk lines, each session in a folder of its own with a few data files
// (some on a full disk, some with a damaged page-format defaults file).
// Every session must end by itself within its time limit, in one of the
// ways a run may end and with that ending's exit status, without a crash
// or a sanitizer report, with no "nan" or "inf" among the numbers of the
// files it wrote, with the files found in its folder untouched, and with
// every plot file closed by its trailer and rendering in Ghostscript.
// Stopped sessions run with the console output going into a pipe that
// nobody reads and named pipes at the plot files' names, and are ended by
// a signal once blocked: within about a second, with the signal's status.
//
// A failure names the seed and the session's typed lines, so that it can be
// replayed by hand (`vuk < typed`).
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "corrupt.hpp"
#include "scenario.hpp"
#include "session_files.hpp"

namespace vuk {
namespace {

using test::operator+;

// A command file for main-menu 5000 (the data files: session_files.hpp).
const std::string kCommands = "110\n210\n1\n5000\n5002\n";

// Files with names the program proposes for what it writes: the data and
// report writers must not replace them. Every other session also has files
// named as the temporary files of the start-up's system queries.
const std::vector<std::string> kGuards = {"site.txt_fs_sdr.csv", "hash.txt_fps_2(sdr)3c.csv", "eu.txt_3er.csv",
                                          "vuk_fs.txt", "vuk.stt.dat", "fsxstt_out.txt"};
const std::vector<std::string> kQueryFiles = {"cpu_info_tmp_001.txt", "sys_version_tmp_001.txt"};

// File names longer than the 80 characters a name field holds: refused and
// asked again wherever a file name is asked, never opened cut (the cut name
// would be another file, its extension lost).
const std::vector<std::string> kLongNames = {std::string(85, 'n') + "_fs.txt", "long_" + std::string(80, 'p') + ".ps",
                                             "sub/" + std::string(79, 'q') + ".dat"};

// Typed lines that walk a road far enough for the menus behind it.
const std::vector<std::vector<std::string>> kRoads = {
    test::read_columns("site.txt"),
    test::read_hash("hash.txt"),
    test::read_tensors("eu.txt"),
    {"101", "", "", "", ""},                                           // faults written
    {"201", "", "", "", ""},                                           // tensors written
    {"100", "1000", "bad_site.txt", "", "", "", "", "", "99", "", "99"},  // a damaged column file
    {"200", "1000", "bad_eu.txt", "99", "99", "1000", "", "", "99"},   // a damaged tensor file
    {"250", "63", "300", "100", "", "", "20", "", "99"},               // a random search
    {"260", "100", "", "", "20", "", "99"},                            // an optimisation
    {"255", "100", "", "opt.ps", "99", "20", ""},                      // optimal stresses
    {"155", "100", "", "cps.ps", "99", "20", ""},                      // optimal planes
    {"111", "100", "", "", "20", "", "99"},                            // a fault-slip stereonet
    {"211", "100", "", "", "20", "", "99"},                            // a tensor stereonet
    {"300", "100", "", "", "", "99"},                                  // an analysis to its report
    {"10", "", ""},                                                    // the main plot file opened
    {"101", "", kLongNames[0], "", "", "", ""},                        // faults written, a long name first
    {"10", kLongNames[1], "", "", ""},                                 // a plot file, a long name first
};

// Seeds from here on walk the edge roads too: a command file that ends on a
// pending yes/no question which the keyboard answers "x" (a third of these
// sessions end there, the keyboard input ending inside the question), huge
// step counts, text angles and digit counts. The seeds below keep their lines.
constexpr std::uint32_t kEdgeSeeds = 5000;
const std::string kYesNoCommands = "10\n";
const std::vector<std::string> kYesNoRoad = {"5000", "5001", "yesno.txt", "", "x"};
const std::vector<std::vector<std::string>> kEdgeRoads = [] {
    auto r = kRoads;
    r.insert(r.end(), {kYesNoRoad,
                       {"250", "33", "2147483647", "63", "300", "100", "", "", "20", "", "99"},
                       {"12", "33", "1000", "99", "111", "100", "", "", "20", "", "99"},
                       {"12", "33", "-3.4e38", "99", "211", "100", "", "", "20", "", "99"},
                       {"12", "33", "1e30", "99"},
                       {"14", "5", "24", "2147483647", "", "3", "99", "99"}});
    return r;
}();

const std::vector<std::string> kCodes = {"1",   "2",   "10",  "11",  "12",  "14",  "20",  "31",  "32",
                                         "33",  "100", "101", "110", "111", "120", "130", "155", "190",
                                         "200", "201", "210", "211", "230", "250", "255", "260", "290",
                                         "300", "310", "5000", "5100", "0",  "3",   "-1",  "9998"};
const std::vector<std::string> kAnswers = {"",     "",     "",   "",    "0",   "1",    "2",     "3",   "4",
                                           "5",    "6",    "7",  "9",   "10",  "11",   "20",    "21",  "99",
                                           "99",   "100",  "101", "1000", "1001", "5001", "5002", "5003", "y",
                                           "n",    "Y",    "N",  "45",  "0.5", "-90",  "360",   "30",  "33",  "40",
                                           "50",   "51",   "60", "61",  "63",  "70",   "110",   "200", "201",
                                           "210",  "300",  "301", "400", "500", "600",  "700",   "800", "900",  "102",
                                           "112",  "121",  "122", "205", "206", "215",  "221",   "222", "223",
                                           "230",  "302",  "303", "401", "3000", "site.txt",
                                           "hash.txt", "eu.txt", "bad_hash.txt", "cmd380.txt", "out.txt", "vuk_fs.txt",
                                           "fsxstt_out.txt", kLongNames[0], kLongNames[1], kLongNames[2]};
const std::vector<std::string> kJunk = {"abc",   "1e39",   "-1e39", "nan",        "inf",       "-inf",
                                        "2147483648", "-2147483649", "99999999999999999999", "1.5.5", " ", "\t",
                                        "0x10",  "1,2,3",  "-0",    ",",          "*",         "'",
                                        "/",     "..",     "a/b",   "1 2 3 4 5 6", "-2",        "1e-45",
                                        std::string(300, '9'), std::string(120, 'x'), "\"quoted\"", "\x01\x7f"};

std::uint32_t next(std::mt19937& rng, std::uint32_t n) { return static_cast<std::uint32_t>(rng() % n); }

template <class T>
const T& one(std::mt19937& rng, const std::vector<T>& v) {
    return v[next(rng, static_cast<std::uint32_t>(v.size()))];
}

// The typed lines of session `seed`: the banner's Return, then pieces of
// roads, menu codes, answers and junk; a few sessions quit at the end.
std::vector<std::string> session(std::uint32_t seed) {
    std::mt19937 rng(seed);
    const bool edges = seed >= kEdgeSeeds;
    std::vector<std::string> t = {""};
    const std::uint32_t n = 30 + next(rng, 90);
    while (t.size() < n) {
        const std::uint32_t k = next(rng, 100);
        if (k < 20) {
            const auto& road = one(rng, edges ? kEdgeRoads : kRoads);
            t.insert(t.end(), road.begin(), road.end());
        } else if (k < 40) {
            t.push_back(one(rng, kCodes));
        } else if (k < 85) {
            t.push_back(one(rng, kAnswers));
        } else {
            t.push_back(one(rng, kJunk));
        }
    }
    if (edges && next(rng, 3) == 0) {
        t.insert(t.end(), kYesNoRoad.begin(), kYesNoRoad.end());
        return t;
    }
    if (next(rng, 4) == 0) t.insert(t.end(), {"9999", ""});
    return t;
}

// Numbers that are not numbers: "nan" and "inf" as words outside the texts
// of the file (quoted labels and titles of data files, bracketed strings of
// PostScript), which may repeat what was typed.
bool has_nan_or_inf(const std::string& content) {
    static const std::regex bad(R"((^|[^A-Za-z_])[-+]?(nan|inf)([^A-Za-z_]|$))", std::regex::icase);
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);) {
        std::string kept;
        char close = 0;
        for (char c : line) {
            if (close) {
                if (c == close) close = 0;
            } else if (c == '\'' || c == '"') {
                close = c;
            } else if (c == '(') {
                close = ')';
            } else {
                kept += c;
            }
        }
        if (std::regex_search(kept, bad)) return true;
    }
    return false;
}

// What is wrong with the long names of a session: a long name echoed by a
// file-name question must be refused (the box says why) and asked again;
// no file may bear a cut long name.
std::string long_name_faults(const std::vector<std::string>& lines, const std::vector<std::string>& names) {
    std::string faults;
    for (const auto& name : names)
        for (const auto& l : kLongNames)
            if (name.size() < l.size() && l.compare(0, name.size(), name) == 0)
                faults += "a long name written cut: " + name + "\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool echoed = false;
        for (const auto& l : kLongNames) echoed = echoed || lines[i].rfind(" New value = " + l.substr(0, 80), 0) == 0;
        if (!echoed) continue;
        std::size_t q = i;
        while (q > 0 && lines[q].rfind(" Enter ", 0) != 0) --q;
        if (lines[q].find(" file n") == std::string::npos) continue;  // not a file name
        bool refused = false, asked = false;
        for (std::size_t k = i + 1; k < lines.size() && k < i + 40 && !asked; ++k) {
            refused = refused || lines[k].rfind(" FILE NAME LONGER THAN ", 0) == 0;
            asked = refused && lines[k] == lines[q];
        }
        if (!asked) faults += "a long name not refused and asked again at [" + lines[q] + "]\n";
    }
    return faults;
}

// How a session may end, each with the line that shows it and its exit
// status: quitting (main-menu 9999, or 5003 of the command-file menu) with
// the tail report and 0; input that runs out, at any question, with the
// end-of-input line and 2; a stop after an error box (the user keeps the
// default of "STOP ?" or declines "RESUME ?", the program stops by itself,
// or a file cannot be opened without a dialogue) with 1. A console output
// that closes (also 2) and signals cannot happen here: the output goes to
// a file and nothing sends a signal.
struct Ending {
    const char* line;
    int status;
};
const Ending kEndings[] = {
    {" @ PROGRAM vuk", 0},
    {" END OF INPUT: NO MORE ANSWERS CAN BE READ ==> STOPPING EXECUTION", 2},
    {" EXECUTION STOPPED BY USER", 1},
    {" EXECUTION STOPPED BY PROGRAM", 1},
    {" ===> STOPPING EXECUTION", 1},
};

// What is wrong with the end of a run that was not stopped at its time
// limit: empty when the console shows exactly one ending, the main menu
// does not come back after it, and the status is the ending's.
std::string ending_fault(const std::vector<std::string>& lines, int status) {
    const Ending* found = nullptr;
    std::size_t at = 0;
    int count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const Ending& e : kEndings)
            if (lines[i] == e.line) {
                found = &e;
                at = i;
                ++count;
            }
    const std::string st = "ends with status " + std::to_string(status);
    if (!found) return st + " and no ending line\n";
    if (count > 1) return st + " after " + std::to_string(count) + " ending lines\n";
    for (std::size_t i = at + 1; i < lines.size(); ++i)
        if (lines[i].rfind(" @ main program vuk", 0) == 0) return "the main menu comes back after [" + lines[at] + "]\n";
    if (status != found->status)
        return st + " after [" + lines[at] + "], which ends with " + std::to_string(found->status) + "\n";
    return {};
}

// One session in four runs on a full disk (nothing can be written: no
// write may be reported done, every file stays as it was) with a page-format
// defaults file, good or damaged (a damaged one is rewritten at the first
// plot file); one in eight has a damaged defaults file on a sound disk.
const std::string kDefaults = "tarvo9_ini.txt";
const std::string kGoodDefaults = "  3 'Landscape A4'\n \n";
bool full_disk(std::uint32_t seed) { return seed % 4 == 3; }
bool damaged_defaults(std::uint32_t seed) { return seed % 8 == 5 || seed % 8 == 7; }

// The files of session `seed`'s folder; `fifos` names the named pipes
// among them.
std::vector<test::FileSpec> session_files(std::uint32_t seed, const std::vector<std::string>& fifos = {}) {
    std::vector<test::FileSpec> files = {test::site_file(), test::hash_file(), test::euler_file(),
                                         {"cmd380.txt", kCommands}, {"yesno.txt", kYesNoCommands}};
    for (std::size_t i = 0; i < 3; ++i)
        files.push_back({"bad_" + files[i].name, test::corrupt(files[i].content, seed + static_cast<std::uint32_t>(i))});
    for (const auto& g : kGuards) files.push_back({g, "planted " + g + "\n"});
    if (seed % 2 == 0)
        for (const auto& g : kQueryFiles) files.push_back({g, "planted " + g + "\n"});
    if (damaged_defaults(seed)) files.push_back({kDefaults, test::corrupt(kGoodDefaults, seed)});
    else if (full_disk(seed)) files.push_back({kDefaults, kGoodDefaults});
    for (const auto& f : fifos) files.push_back({f, "", true});
    return files;
}

// What is wrong with the files a run left: a file found there changed or
// removed (a named pipe that is no longer one), bytes written on a full
// disk, a plot file without its trailer or that does not render, a
// temporary file left beside another file.
std::string file_faults(const test::Run& r, const std::vector<test::FileSpec>& files, bool full, bool rewritten) {
    std::string faults;
    for (const auto& f : files) {
        if (rewritten && f.name == kDefaults) continue;
        if (f.fifo) {
            if (!std::filesystem::is_fifo(r.dir + "/" + f.name)) faults += "named pipe " + f.name + " replaced\n";
            continue;
        }
        const std::string now = r.file(f.name);
        if (now != f.content) faults += "file " + f.name + (r.exists(f.name) ? " changed\n" : " removed\n");
    }
    const std::vector<std::string> names = r.names();
    faults += long_name_faults(r.lines, names);
    for (const auto& name : names) {
        const std::string content = r.file(name);
        const bool planted = std::any_of(files.begin(), files.end(),
                                         [&](const test::FileSpec& f) { return f.name == name && f.content == content; });
        if (planted) continue;
        if (full && !content.empty()) faults += "bytes written on a full disk: " + name + "\n";
        if (content.rfind("%!", 0) == 0) {
            const std::string ps = test::plot_file_faults(r.dir + "/" + name);
            if (!ps.empty()) faults += "plot file " + name + ": " + ps.substr(0, 400) + "\n";
        }
        const std::size_t dot = name.size() > 7 ? name.size() - 7 : 0;
        if (dot > 0 && name[dot] == '.' && std::binary_search(names.begin(), names.end(), name.substr(0, dot)))
            faults += "temporary file left: " + name + "\n";
    }
    return faults;
}

// The account of a session that failed: its seed, its faults, what was
// typed and the last console lines.
std::string session_report(std::uint32_t seed, const std::string& faults, const std::vector<std::string>& typed,
                           const test::Run& r) {
    std::string report = "session " + std::to_string(seed) + ":\n" + faults + "typed:\n";
    for (const auto& l : typed) report += "[" + l + "] ";
    report += "\n";
    report += "last console lines:\n";
    const std::size_t from = r.lines.size() > 25 ? r.lines.size() - 25 : 0;
    for (std::size_t i = from; i < r.lines.size(); ++i) report += "  " + r.lines[i] + "\n";
    return report;
}

// Sanitizer reports among the console lines, or (on a full disk) a write
// reported done.
std::string console_faults(const std::vector<std::string>& lines, bool full) {
    for (const auto& l : lines) {
        if (l.find("Sanitizer") != std::string::npos || l.find("runtime error:") != std::string::npos)
            return "sanitizer: " + l + "\n";
        if (full && (l == " WRITING COMPLETED" || l == " tarvo9_ini.txt updated or created"))
            return "a write reported done on a full disk: " + l + "\n";
    }
    return {};
}

// The faults of one session; empty when it passed.
std::string check_session(std::uint32_t seed) {
    const auto typed = session(seed);
    const std::vector<test::FileSpec> files = session_files(seed);
    const auto r = test::run_vuk_for(60, typed, files, full_disk(seed) ? 0 : -1);

    std::string faults;
    if (r.timed_out) faults += "hangs (stopped after 60 s)\n";
    else faults += ending_fault(r.lines, r.status);
    faults += console_faults(r.lines, full_disk(seed));
    faults += file_faults(r, files, full_disk(seed), damaged_defaults(seed) && !full_disk(seed));
    if (faults.empty()) return {};
    return session_report(seed, faults, typed, r);
}

#ifdef __SANITIZE_ADDRESS__
constexpr double kStopBound = 3.0;  // seconds: the sanitizer build runs several times slower
#else
constexpr double kStopBound = 1.0;
#endif

// The plot files' default names, named pipes in the stopped sessions.
const std::vector<std::string> kPlotPipes = {"vuk.ps", "random.tensor.ps", "sttoptim.ps", "fsxstt.ps",
                                             "opt.ps", "cps.ps",        "site.vuk.ps"};

// A stopped session: the session's lines without a quit at the end, typed
// into an input left open, the console output going into a pipe that
// nobody reads (of one page to 1 MB: the session may wait in a console
// write or for an answer), named pipes at the plot files' default names
// (the full-disk sessions on a sound disk here); one of the end signals is
// sent once the run is blocked. The run must end within the bound with
// status 128 + the signal (or, if it ended by itself before, in one of its
// own ways), its files sound.
std::string check_stopped_session(std::uint32_t seed) {
    auto typed = session(seed);
    if (typed.size() >= 2 && typed[typed.size() - 2] == "9999") typed.resize(typed.size() - 2);
    std::mt19937 rng(seed);
    const int pipe_bytes = std::vector<int>{4096, 16384, 65536, 1 << 20}[next(rng, 4)];
    const int sig = std::vector<int>{SIGINT, SIGTERM, SIGHUP}[next(rng, 3)];
    const std::vector<test::FileSpec> files = session_files(seed, kPlotPipes);
    const auto r = test::run_vuk_unread(typed, sig, pipe_bytes, files);

    std::string faults;
    if (r.signal_delay < 0) {
        faults += ending_fault(r.lines, r.status);
    } else {
        if (r.status != 128 + sig)
            faults += "signal " + std::to_string(sig) + " ends it with status " + std::to_string(r.status) + "\n";
        if (r.signal_delay >= kStopBound)
            faults += "the signal ended it after " + std::to_string(r.signal_delay) + " s\n";
    }
    faults += console_faults(r.lines, false);
    faults += file_faults(r, files, false, damaged_defaults(seed));
    if (faults.empty()) return {};
    return session_report(seed, faults + "console pipe of " + std::to_string(pipe_bytes) + " bytes\n", typed, r);
}

// Runs the sessions first .. first + count - 1 on a few threads.
void run_block(std::uint32_t first, std::uint32_t count, std::string (*check)(std::uint32_t) = check_session) {
    std::atomic<std::uint32_t> at{first};
    std::mutex m;
    std::vector<std::string> reports;
    const unsigned nthreads = std::max(1u, std::min(2u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < nthreads; ++i)
        pool.emplace_back([&] {
            for (std::uint32_t s; (s = at++) < first + count;) {
                std::string rep = check(s);
                if (!rep.empty()) {
                    std::lock_guard<std::mutex> lock(m);
                    reports.push_back(std::move(rep));
                }
            }
        });
    for (auto& t : pool) t.join();
    std::sort(reports.begin(), reports.end());
    for (const auto& rep : reports) ADD_FAILURE() << rep;
}

// The sessions in blocks, so that ctest spreads them over the cores.
class RandomSessions : public ::testing::TestWithParam<std::uint32_t> {};

constexpr std::uint32_t kBlock = 40;

TEST_P(RandomSessions, EndCleanlyAndLeaveSoundFiles) { run_block(1000 + GetParam() * kBlock, kBlock); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSessions, ::testing::Range(0u, 8u));

// One block of sessions on the edge roads as well.
class EdgeSessions : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(EdgeSessions, EndCleanlyAndLeaveSoundFiles) { run_block(kEdgeSeeds + GetParam() * kBlock, kBlock); }

INSTANTIATE_TEST_SUITE_P(Seeds, EdgeSessions, ::testing::Range(0u, 1u));

// Blocks of sessions stopped by a signal while blocked.
class StoppedSessions : public ::testing::TestWithParam<std::uint32_t> {};

constexpr std::uint32_t kStoppedSeeds = 7000, kStoppedBlock = 20;

TEST_P(StoppedSessions, EndWithinASecondOfTheSignalAndLeaveSoundFiles) {
    run_block(kStoppedSeeds + GetParam() * kStoppedBlock, kStoppedBlock, check_stopped_session);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StoppedSessions, ::testing::Range(0u, 2u));

// The checker itself: nan and inf are found as numbers, not inside texts.
TEST(RandomSessionChecks, NanAndInfAreFoundAmongNumbersOnly) {
    EXPECT_TRUE(has_nan_or_inf("1.0\tnan\t2\n"));
    EXPECT_TRUE(has_nan_or_inf("12 -inf lineto\n"));
    EXPECT_TRUE(has_nan_or_inf("  -NaN\n"));
    EXPECT_FALSE(has_nan_or_inf("'nan' 1 2\n(inf) show\n"));
    EXPECT_FALSE(has_nan_or_inf("infinite 'nanotube'\nbinfo\n"));
}

// The checker of endings: each ending with its own status only, exactly
// one ending line, and no main menu after it.
TEST(RandomSessionChecks, EachEndingGivesItsOwnStatusOnly) {
    const std::string menu = " @ main program vuk                v38.4 2024-09-14";
    const std::string quit = " @ PROGRAM vuk", input = kEndings[1].line;
    const std::string user = " EXECUTION STOPPED BY USER", program = " EXECUTION STOPPED BY PROGRAM";
    const std::string open = " ===> STOPPING EXECUTION";
    struct Case {
        std::vector<std::string> lines;
        int status;
        bool sound;
    };
    const Case cases[] = {
        {{menu, quit}, 0, true},          {{menu, quit}, 1, false},     {{menu, quit}, 2, false},
        {{menu, input}, 2, true},         {{menu, input}, 0, false},    {{menu, input}, 1, false},
        {{menu, user, " @"}, 1, true},    {{menu, user}, 2, false},     {{menu, program}, 1, true},
        {{menu, program}, 0, false},      {{menu, open}, 1, true},      {{menu, open}, 2, false},
        {{menu}, 0, false},               {{menu}, 1, false},           {{menu}, 2, false},
        {{menu, user, menu, quit}, 0, false},                           {{menu, input, menu}, 2, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& l : c.lines) shown += "[" + l + "] ";
        EXPECT_EQ(ending_fault(c.lines, c.status).empty(), c.sound) << shown << "status " << c.status;
    }
}

// The endings in the running program: a plot file that cannot be opened
// (no such folder), no retry, then the stop question answered three ways.
TEST(RandomSessionChecks, StopQuestionGivesEachEndingItsStatus) {
    const std::vector<std::string> to_stop = {"", "10", "", "nodir/x.ps", "", "0"};
    struct Case {
        std::vector<std::string> then;
        int status;
    };
    const Case cases[] = {
        {{""}, 1},                 // the default of "STOP ?": stopped by the user
        {{"n", "", "9999", ""}, 0},  // going on, then quitting
        {{}, 2},                   // no answer left
    };
    for (const Case& c : cases) {
        const auto r = test::run_vuk(to_stop + c.then);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(ending_fault(r.lines, r.status), "") << "status " << c.status;
        EXPECT_NE(ending_fault(r.lines, c.status == 0 ? 1 : 0), "") << "status " << c.status;
    }
}

}  // namespace
}  // namespace vuk
