// Every code the main menu offers, taken from the menus the program prints
// with no data, with bedded faults, and with catalogue faults and tensors:
// each is typed in the state that offers it and must lead to its own
// routine (shown by the routine's head line) and back to the main menu (9999 to the end of the run); each code offered
// only with data, typed without them, is refused with a box and writes no
// file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "scenario.hpp"
#include "session_files.hpp"

namespace vuk {
namespace {

using Typed = std::vector<std::string>;
using test::operator+;

const test::FileSpec kBedded = {"bed.txt",
                                "'Bedded'\n'strike'\t'dip'\t'rake'\t'strike_strati'\t'dip_strati'\n"
                                "30\t60\t-90\t10\t20\n210\t45\t90\t10\t20\n"};

struct State {
    const char* name;
    Typed prefix;  // after the banner's Return, back at the main menu
};

const std::vector<State>& states() {
    static const std::vector<State> s = {
        {"no data", {}},
        {"bedded faults", {"100", "100", "150", "99", "1", "1000", "bed.txt", "", "", "", "99"}},
        {"catalogue faults and tensors", test::read_hash("hash.txt") + test::read_tensors("eu.txt")},
    };
    return s;
}

const std::vector<test::FileSpec> kFiles = {test::hash_file(), test::euler_file(), kBedded};

// Routines that are still start-up stand-ins: their codes show in the menu
// but do nothing yet. Each leaves this list when its routine is built.
const std::set<int> kNotYetBuilt = {};

bool main_head(const std::string& l) { return l.rfind(" @ main program vuk", 0) == 0; }

// The codes of the last main menu printed in `lines`.
std::set<int> menu_codes(const std::vector<std::string>& lines) {
    static const std::regex item(R"(^ [^ ].*[A-Za-z].*\.\.+ *([0-9]+)$)");
    std::size_t head = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (main_head(lines[i])) head = i;
    std::set<int> codes;
    for (std::size_t i = head; i < lines.size() && lines[i] != " Enter your choice"; ++i) {
        std::smatch m;
        if (std::regex_match(lines[i], m, item)) codes.insert(std::stoi(m[1]));
    }
    return codes;
}

// What the session printed after the main menu's echo of `code`, typed
// right after `prefix`, up to the next main menu (or the end of the run),
// and whether that next main menu came.
struct After {
    std::vector<std::string> lines;
    bool back_at_menu = false;
    std::vector<std::string> files;
};

After after_code(const Typed& prefix, int code, const Typed& answers) {
    const auto before = test::run_vuk(Typed{""} + prefix, kFiles);
    const auto r = test::run_vuk(Typed{""} + prefix + Typed{std::to_string(code)} + answers, kFiles);
    After a;
    // The run without the code ends at the main menu's question with the
    // end-of-input line; the run with it prints the same up to there.
    const std::size_t from = before.lines.size() - 1;
    char echo[40];
    std::snprintf(echo, sizeof echo, " New value =%14d", code);
    EXPECT_LT(from, r.lines.size());
    EXPECT_EQ(from < r.lines.size() ? r.lines[from] : "", echo);
    for (std::size_t i = from + 1; i < r.lines.size(); ++i) {
        if (main_head(r.lines[i])) {
            a.back_at_menu = true;
            break;
        }
        a.lines.push_back(r.lines[i]);
    }
    for (const auto& n : r.names())
        if (!before.exists(n)) a.files.push_back(n);
    return a;
}

// The line that shows which routine a code reached: the second line of the
// routine's menu head (" @ subroutine ", the name padded to 33 columns with
// the title, the version mark "v" and the version in columns 36 to 40, the
// date from column 42), the name line of a warning box (the name padded to
// 11 and right-aligned in 13 columns), or a code's own first line. Where
// the routine's version and date are not fixed, the line up to the version
// mark is checked.
struct OwnLine {
    std::string text;
    bool whole = true;  // else text is the start of the line
    // Where two codes share a routine's head (the fault-slip and tensor
    // status listings), a line only this code's listing prints.
    std::string listing = {};
    bool matches(const std::string& l) const { return whole ? l == text : l.rfind(text, 0) == 0; }
};

std::string padded(const std::string& s, std::size_t n) { return (s + std::string(n, ' ')).substr(0, n); }

OwnLine menu_head(const std::string& name, const std::string& version = "", const std::string& date = "") {
    const std::string start = " " + padded("@ subroutine " + name, 33) + " ";
    if (version.empty()) return {start, false};
    const std::string mark = "v" + version.substr(version.find_first_not_of(' '));
    return {test::mask_line(start + std::string(5 - mark.size(), ' ') + mark + " " + date)};
}

// The full status listing of one data set: the shared head and the set's
// own title line.
OwnLine status_listing(const std::string& set) {
    OwnLine own = menu_head("datastatus", " 4.2", "2013-02-26");
    own.listing = " " + set + " DATA STATUS";
    return own;
}

OwnLine warning_head(const std::string& name) {
    return {" ///" + std::string(10, ' ') + "subroutine " + "  " + padded(name, 11) + std::string(10, ' ') + "///"};
}

// The routine each main-menu code leads to, in the state where the code is
// typed (code 20 with no plot file open: the closing's warning; 130 with
// bedded data: the rotation, which has no head of its own; 110 and 210: the
// one status head, told apart by the set's title; 9999: the tail report).
const std::map<int, OwnLine>& own_lines() {
    static const std::map<int, OwnLine> m = {
        {1, menu_head("writesio", " 2.0", "2024-06-05")},
        {2, menu_head("swpinfo", " 1.1", "2021-02-27")},
        {10, menu_head("intplinit")},
        {11, menu_head("svukplot", " 5.0", "2020-11-20")},
        {12, menu_head("splotattributes")},
        {14, menu_head("snaxis")},
        {20, warning_head("plend")},
        {31, menu_head("sspro", " 5.4", "2024-01-01")},
        {32, menu_head("shstall", " 7.1", "2012-05-15")},
        {33, menu_head("srepmohr", " 2.1", "2015-06-01")},
        {100, menu_head("fsread", "12.7", "2016-10-18")},
        {101, menu_head("fswrite", " 9.1", "2020-09-24")},
        {110, status_listing("FAULT")},
        {111, menu_head("fsdisplay", "12.0", "2020-10-19")},
        {120, menu_head("fsrangene", " 1.5", "2016-05-26")},
        {130, {" ROTATING DATA"}},
        {155, menu_head("stt2cps", " 2.0", "2020-11-08")},
        {190, menu_head("sfs", " 1.8", "2016-05-26")},
        {200, menu_head("sttread", " 8.8", "2016-11-02")},
        {201, menu_head("sttwrite", " 6.1", "2020-09-24")},
        {210, status_listing("STRESS TENSOR")},
        {211, menu_head("sttdisplay", "12.0", "2020-10-19")},
        {230, menu_head("stt2shv", " 1.4", "23-01-2008")},
        {250, menu_head("sttransearc", "28.0", "2020-10-19")},
        {255, menu_head("fs2steff", " 6.0", "2020-11-08")},
        {260, menu_head("sttoptim", "10.0", "2020-11-08")},
        {290, menu_head("sstt", " 2.4", "01-04-2009")},
        {300, menu_head("fsxsttanaly", "29.0", "2020-11-09")},
        {310, menu_head("fsxsttmap", " 5.1", "2024-09-13")},
        {5000, menu_head("altsio2", " 2.0", "2024-06-03")},
        {5100, menu_head("moutputn", " 2.1", "2019-09-20")},
        {9999, {" @ PROGRAM vuk"}},
    };
    return m;
}

// The first line of `lines` that is the own line of some code: a code that
// reaches another code's routine first (a swapped dispatch) shows that one.
std::string first_own_line(const std::vector<std::string>& lines) {
    for (const auto& l : lines)
        for (const auto& [code, own] : own_lines())
            if (own.matches(l)) return l;
    return "(none)";
}

// Lines that say something: not blank, not a row of dots, '@' or '/'.
int telling(const std::vector<std::string>& lines) {
    int n = 0;
    for (const auto& l : lines)
        if (l.find_first_not_of(" .@/=-") != std::string::npos && l.rfind(" New value", 0) != 0) ++n;
    return n;
}

bool has_box(const std::vector<std::string>& lines) {
    for (const auto& l : lines)
        if (l.find("WARNING") != std::string::npos || l.find("ERROR") != std::string::npos) return true;
    return false;
}

// The codes offered in each state.
std::map<std::string, std::set<int>> offered() {
    std::map<std::string, std::set<int>> m;
    for (const auto& s : states()) m[s.name] = menu_codes(test::run_vuk(Typed{""} + s.prefix, kFiles).lines);
    return m;
}

// Leaving whatever the code opened: 99 for menus, Returns for defaults and
// pauses, then the main menu's 9999; a prompt that takes no 99 is left
// with the Returns first.
const Typed kLeave = {"99", "", "99", "", "99", "", "99", "", "9999", ""};
const Typed kLeaveByDefaults = {"", "99", "", "99", "", "99", "", "99", "", "9999", ""};

TEST(MenuCoverage, EveryOfferedCodeLeadsToItsRoutineAndBack) {
    const auto menus = offered();
    std::set<int> all;
    for (const auto& [name, codes] : menus) all.insert(codes.begin(), codes.end());
    // The menu's own sections, as a check of the reading of the menu.
    for (int c : {1, 2, 10, 11, 12, 14, 20, 31, 32, 33, 100, 110, 120, 130, 190, 200, 210, 250, 290, 5000, 5100, 9999})
        EXPECT_TRUE(all.count(c)) << c;
    for (int code : all) {
        if (kNotYetBuilt.count(code)) continue;
        const State* where = nullptr;
        for (const auto& s : states())
            if (menus.at(s.name).count(code)) {
                where = &s;
                break;
            }
        After a = after_code(where->prefix, code, kLeave);
        if (!a.back_at_menu) a = after_code(where->prefix, code, kLeaveByDefaults);
        EXPECT_GE(telling(a.lines), 1) << "code " << code << " (" << where->name << ") shows nothing";
        const auto own = own_lines().find(code);
        if (own == own_lines().end()) {
            ADD_FAILURE() << "code " << code << " has no own line in the table";
        } else {
            const std::string first = first_own_line(a.lines);
            EXPECT_TRUE(own->second.matches(first))
                << "code " << code << " (" << where->name << ") reaches [" << first << "], not [" << own->second.text
                << "]";
            const std::string& listing = own->second.listing;
            if (!listing.empty()) {
                EXPECT_NE(std::find(a.lines.begin(), a.lines.end(), listing), a.lines.end())
                    << "code " << code << " (" << where->name << ") does not list [" << listing << "]";
            }
        }
        if (code == 9999)
            EXPECT_FALSE(a.back_at_menu);
        else
            EXPECT_TRUE(a.back_at_menu) << "code " << code << " (" << where->name << ") does not come back";
    }
}

TEST(MenuCoverage, CodesOfferedOnlyWithDataAreRefusedWithout) {
    const auto menus = offered();
    const std::set<int>& bare = menus.at("no data");
    std::set<int> with_data;
    for (const auto& [name, codes] : menus)
        for (int c : codes)
            if (!bare.count(c)) with_data.insert(c);
    // The lines that depend on the sets (writing, display, rotation, Sh/Sv,
    // optimisation, analysis, map).
    for (int c : {101, 111, 130, 201, 211, 230, 260}) EXPECT_TRUE(with_data.count(c)) << c;
    for (int code : with_data) {
        if (kNotYetBuilt.count(code)) continue;
        const After a = after_code({}, code, kLeave);
        EXPECT_TRUE(has_box(a.lines)) << "code " << code << " is not refused";
        EXPECT_TRUE(a.back_at_menu) << "code " << code;
        EXPECT_TRUE(a.files.empty()) << "code " << code << " wrote " << a.files.front();
    }
}

}  // namespace
}  // namespace vuk
