#include "console/system_info.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "host/channels.hpp"
#include "host/shell.hpp"
#include "host/system_time.hpp"

namespace vuk {
namespace {

constexpr int kTmpUnit = 99;

// The values of one shell query.
struct Query {
    Ident id;             // name shown in its warnings
    std::string_view what;       // "CPU INFO" or "SYSTEM VERSION"
    std::string_view info_cmd;   // the information command
    std::string_view rm_cmd;     // the removal command
    std::string_view file;       // temporary file
    int cmdlen;                  // length of the command text
    std::string_view fallback;
};

const Query kHard{{"hardinfo ", " 1.0", "2024-06-05", 9},
                  "CPU INFO",
                  "sysctl -n machdep.cpu.brand_string > cpu_info_tmp_001.txt",
                  "rm cpu_info_tmp_001.txt",
                  "cpu_info_tmp_001.txt",
                  65,
                  "Macintosh"};
const Query kOs{{"osversion", " 1.0", "2024-06-05", 9},
                "SYSTEM VERSION",
                "sw_vers -productVersion > sys_version_tmp_001.txt",
                "rm sys_version_tmp_001.txt",
                "sys_version_tmp_001.txt",
                60,
                "MacOSX"};

struct ShellResult {
    std::string cmd;  // the command text at its full length
    int exitstat = 0;
    int cmdstat = 0;
    std::string msg;  // 120 characters
};

ShellResult run(const Query& q, std::string_view command) {
    ShellResult r;
    r.cmd = padded(command, q.cmdlen);
    std::string msg;
    host::execute_command_line(r.cmd, true, r.exitstat, r.cmdstat, msg);
    r.msg = padded(msg, 120);
    return r;
}

// A warning box without pause, on the error output.
void box(const Query& q, const std::string& head, const ShellResult& r, bool opening) {
    const int u = iocom.IUNITERROUT;
    warninghead(q.id);
    say(u, head);
    say(u, "filename =", padded(q.file, 25));
    if (opening) {
        say(u, "status   =", "old");
        say(u, "unit     =", fi(kTmpUnit, 6));
    }
    say(u, "command  =", r.cmd);
    say(u, "wait     =", fi(1, 6));
    say(u, "exitstat =", fi(r.exitstat, 6));
    say(u, "cmdstat  =", fi(r.cmdstat, 6));
    say(u, "cmdmsg   =", r.msg);
}

void fallback(const Query& q, TextRef out) {
    const int u = iocom.IUNITERROUT;
    if (&q == &kHard)
        say(u, "=> SETTING CPU INFO = Macintosh");
    else
        say(u, "=> SETTING SYSTEM VERSION = MacOSX");
    wline(u, " " + rule('/', 50));
    out = q.fallback;
}

// A removal that could not be run, or that ran and failed (rm's exit
// status), gets its box; the value read stays.
void remove_tmp(const Query& q) {
    const ShellResult r = run(q, q.rm_cmd);
    if (r.cmdstat != 0 || r.exitstat != 0) {
        box(q, "COULD NOT REMOVE " + std::string(q.what) + " FILE", r, false);
        wline(iocom.IUNITERROUT, " " + rule('/', 50));
    }
}

// True when anything of the temporary file's name is already in the
// working folder (a file, a link, a named pipe): it is the user's, and the
// query would overwrite it and its removal delete it.
bool user_file_there(const Query& q) { return host::name_taken(q.file); }

// Runs the information command, reads the first line of its file into a
// text of `linelen` characters. False (after the box and the fallback)
// when no line could be had, or when a file of that name was already there
// (it is then left as it was and no command runs).
bool query_line(const Query& q, TextRef out, int linelen, std::string& line) {
    if (user_file_there(q)) {
        ShellResult none;
        none.cmd = padded(q.info_cmd, q.cmdlen);
        none.msg = padded("not run", 120);
        box(q, "EXISTING " + std::string(q.what) + " FILE LEFT UNTOUCHED", none, false);
        fallback(q, out);
        return false;
    }
    // The query makes its file new, as the run's own, which a stop removes;
    // it fails (exit status 1) rather than write into a file of that name
    // that came meanwhile, which then is neither read nor removed.
    const ShellResult r = run(q, q.info_cmd);
    if (r.cmdstat != 0 || r.exitstat != 0) {
        box(q, "COULD NOT DETERMINE " + std::string(q.what), r, false);
        fallback(q, out);
        return false;
    }
    // Opened for reading the file the query made: nothing is made here.
    if (!host::open_channel(kTmpUnit, q.file, "old", "read")) {
        box(q, "COULD NOT OPEN " + std::string(q.what) + " FILE", r, true);
        fallback(q, out);
        return false;
    }
    std::string raw;
    const bool got = host::read_line(kTmpUnit, raw) == host::ReadStatus::ok;
    host::close_channel(kTmpUnit);
    if (!got) {
        // The command printed nothing: no value, but the file still goes.
        box(q, "COULD NOT DETERMINE " + std::string(q.what), r, false);
        fallback(q, out);
        remove_tmp(q);
        return false;
    }
    line = padded(raw, linelen);
    return true;
}

}  // namespace

void date10_time8(TextRef date, TextRef time) {
    std::string d, t;
    host::date_time_digits(d, t);
    d = padded(d, 8);
    t = padded(t, 6);
    date = d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2);
    time = t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
}

void username(TextRef name) { name = host::login_name(); }

void hostname(TextRef name) {
    std::string h;
    if (host::host_name(h) != 0)
        name = "Macintosh";
    else
        name = h;
}

void hardinfo(TextRef processor) {
    std::string line;
    if (!query_line(kHard, processor, 50, line)) return;
    int i1, i2;
    textlen(i1, i2, line);
    static constexpr std::string_view kIntel = "Intel(R) Core(TM) ";
    std::string res;
    if (line.compare(0, kIntel.size(), kIntel) == 0) {
        res = "Core ";
        if (i2 >= 19) res += line.substr(18, static_cast<std::size_t>(i2 - 18));
    } else {
        res = line.substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(i2 - i1 + 1));
    }
    processor = res;
    remove_tmp(kHard);
}

void osversion(TextRef version) {
    std::string line;
    if (!query_line(kOs, version, 8, line)) return;
    int i1, i2;
    textlen(i1, i2, line);
    version = "Linux_" + line.substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(i2 - i1 + 1));
    remove_tmp(kOs);
}

}  // namespace vuk
