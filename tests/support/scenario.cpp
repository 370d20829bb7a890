#include "scenario.hpp"

#include "ghostscript.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#ifndef VUK_BINARY
#error "VUK_BINARY must name the built program"
#endif

namespace vuk::test {
namespace {

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

// A named pipe or a device reads as empty: opening one would wait for a writer.
std::string Run::file(const std::string& name) const {
    const std::string path = dir + "/" + name;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return {};
    return slurp(path);
}

bool Run::exists(const std::string& name) const { return access((dir + "/" + name).c_str(), F_OK) == 0; }

std::vector<std::string> Run::names() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n != ".typed" && n != ".console" && n != ".out" && n != ".status") r.push_back(n);
    }
    std::sort(r.begin(), r.end());
    return r;
}

std::string mask_line(const std::string& line) {
    static const std::regex date(R"(\d{4}-\d{2}-\d{2})");
    static const std::regex time(R"(\d{2}:\d{2}:\d{2})");
    // The machine and the measured times of the banner and the tail report.
    static const std::regex machine(R"(^( @ +(User|Host|System|CPU):) .*$)");
    static const std::regex measured(R"(^( @ (ELAPSED TIME|CPU TIME) +=) .*$)");
    std::string s = std::regex_replace(line, date, "YYYY-MM-DD");
    s = std::regex_replace(s, time, "hh:mm:ss");
    s = std::regex_replace(s, machine, "$1 <machine>");
    s = std::regex_replace(s, measured, "$1 <time>");
    return s;
}

namespace {

// A folder with the files and the typed lines (.typed) in it.
Run prepare(const std::vector<std::string>& typed, const std::vector<FileSpec>& files) {
    Run r;
    r.folder = std::make_shared<TempDir>("vuk_run");
    r.dir = r.folder->path();
    for (const auto& f : files) {
        if (f.fifo) {
            ::mkfifo((r.dir + "/" + f.name).c_str(), 0600);
            continue;
        }
        std::ofstream o(r.dir + "/" + f.name, std::ios::binary);
        o << f.content;
    }
    std::ofstream o(r.dir + "/.typed");
    for (const auto& l : typed) o << l << '\n';
    return r;
}

// Runs the shell script in the folder; the console is read from .console,
// the status from .status when the script writes one.
void launch(Run& r, const std::string& script) {
    const std::string cmd = "cd '" + r.dir + "' && " + script;
    const int rc = std::system(cmd.c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    const std::string st = slurp(r.dir + "/.status");
    if (!st.empty()) r.status = std::atoi(st.c_str());
    std::istringstream s(slurp(r.dir + "/.console"));
    for (std::string l; std::getline(s, l);) r.lines.push_back(mask_line(l));
}

}  // namespace

Run run_vuk(const std::vector<std::string>& typed, const std::vector<FileSpec>& files) {
    Run r = prepare(typed, files);
    launch(r, "'" VUK_BINARY "' < .typed > .console 2>&1");
    return r;
}

Run run_vuk_signalled(const std::vector<std::string>& typed, int signal, const std::string& wait_for, int times,
                      const std::vector<FileSpec>& files) {
    Run r = prepare(typed, files);
    std::ofstream(r.dir + "/.wait") << wait_for << '\n';
    // The input is a pipe kept open by descriptor 3 until the program ended;
    // the wait for the console text gives up after 60 s.
    const std::string script =
        ": > .console && mkfifo .in && { '" VUK_BINARY "' < .in > .console 2>&1 & pid=$!; exec 3> .in; "
        "cat .typed >&3; n=0; c=0; while [ \"$c\" -lt " + std::to_string(times) +
        " ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n+1)); c=$(grep -cxF -f .wait .console || true); done; "
        "t0=$(date +%s%N); kill -" + std::to_string(signal) + " $pid; "
        // A program that outlives the signal by 10 s is killed.
        "n=0; while kill -0 $pid 2>/dev/null && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done; "
        "echo $(( $(date +%s%N) - t0 )) > .delay; "
        "kill -9 $pid 2>/dev/null; wait $pid; echo $? > .status; exec 3>&-; }";
    launch(r, script);
    const std::string ns = slurp(r.dir + "/.delay");
    if (!ns.empty()) r.signal_delay = std::atof(ns.c_str()) * 1e-9;
    return r;
}

Run run_vuk_unread(const std::vector<std::string>& typed, int signal, int pipe_bytes,
                   const std::vector<FileSpec>& files, bool until_full) {
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    Run r = prepare(typed, files);
    // Both pipes close on exec: a program started at the same time by
    // another test thread must not hold their ends.
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return r;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return r;
    }
    ::fcntl(out[1], F_SETPIPE_SZ, pipe_bytes);
    // A pipe is full when its pages are taken, each by a write of a page
    // or less: it may hold half its size then.
    const int capacity = ::fcntl(out[1], F_GETPIPE_SZ);
    // The typed lines (a few kB) wait in the input pipe, which stays open.
    std::string text;
    for (const auto& l : typed) text += l + '\n';
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t n = ::write(in[1], text.data() + at, text.size() - at);
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
    }
    const std::string dir = r.dir;
    const pid_t pid = ::fork();
    if (pid == 0) {  // only calls that are safe after a fork in a threaded process
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::execl(VUK_BINARY, VUK_BINARY, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    if (pid < 0) {
        ::close(in[1]);
        ::close(out[0]);
        return r;
    }
    int status = 0;
    bool ended = false;
    const Clock::time_point start = Clock::now();
    Clock::time_point changed = start;
    int held = -1;
    while (!ended) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        int n = 0;
        ::ioctl(out[0], FIONREAD, &n);
        const Clock::time_point now = Clock::now();
        if (n != held) {
            held = n;
            changed = now;
        } else if (now - changed >= milliseconds(300) && (!until_full || 2 * n >= capacity)) {
            break;
        }
        if (now - start >= std::chrono::seconds(30)) break;
        std::this_thread::sleep_for(milliseconds(10));
    }
    if (!ended) {
        const Clock::time_point t0 = Clock::now();
        ::kill(pid, signal);
        // A program that outlives the signal by 10 s is killed.
        while (::waitpid(pid, &status, WNOHANG) != pid) {
            if (Clock::now() - t0 >= std::chrono::seconds(10)) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(milliseconds(5));
        }
        r.signal_delay = std::chrono::duration<double>(Clock::now() - t0).count();
    }
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    ::close(in[1]);
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    std::string shown;
    char buf[65536];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) shown.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    std::istringstream s(shown);
    for (std::string l; std::getline(s, l);) r.lines.push_back(mask_line(l));
    return r;
}

Run run_vuk_head(const std::vector<std::string>& typed, int lines, const std::vector<FileSpec>& files) {
    Run r = prepare(typed, files);
    launch(r, "{ '" VUK_BINARY "' < .typed 2>&1; echo $? > .status; } | head -n " + std::to_string(lines) +
                  " > .console");
    return r;
}

Run run_vuk_for(int seconds, const std::vector<std::string>& typed, const std::vector<FileSpec>& files,
                long max_file_bytes) {
    Run r = prepare(typed, files);
    const std::string run = "timeout -k 5 " + std::to_string(seconds) + " '" VUK_BINARY "' < .typed";
    if (max_file_bytes < 0) {
        launch(r, run + " > .console 2>&1");
    } else {
        // The limit (in the shell's 512-byte blocks) holds in a subshell
        // only; the console reaches its file through a pipe and `cat`.
        launch(r, "mkfifo .out && { cat .out > .console & } && ( ulimit -f " + std::to_string(max_file_bytes / 512) +
                      " && exec " + run + " > .out 2>&1 ); echo $? > .status; wait");
    }
    // timeout(1) ends with 124 when the limit is reached, 137 when it had to kill.
    r.timed_out = r.status == 124 || r.status == 137;
    return r;
}

std::string ghostscript_errors(const std::string& path) { return ghostscript_files({path})[0].errors; }

std::string plot_file_faults(const std::string& path) {
    const std::string ps = slurp(path);
    if (ps.rfind("%!", 0) != 0) return "not a PostScript file";
    const std::size_t t = ps.rfind("%%Trailer");
    if (t == std::string::npos || ps.find("%%Pages:", t) == std::string::npos ||
        ps.size() < 6 || ps.compare(ps.size() - 6, 6, "%%EOF\n") != 0)
        return "no trailer at the end";
    return ghostscript_errors(path);
}

}  // namespace vuk::test
