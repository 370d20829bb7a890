#include "host/shell.hpp"

#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "host/channels.hpp"

namespace vuk::host {
namespace {

ShellFn g_shell = nullptr;

std::string trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// "QUERY > FILE": the file name when the command is that query, else "".
std::string redirected_query(const std::string& cmd, std::string_view query) {
    if (cmd.compare(0, query.size(), query) != 0) return {};
    std::string rest = trimmed(std::string_view(cmd).substr(query.size()));
    if (rest.empty() || rest[0] != '>') return {};
    rest = trimmed(std::string_view(rest).substr(1));
    if (rest.empty() || rest.find_first_of(" \t;&|<>") != std::string::npos) return {};
    return rest;
}

// "rm NAME...": the names when the command only removes files named
// plainly (no option, nothing the shell would expand or redirect), else none.
std::vector<std::string> removed_files(const std::string& cmd) {
    static constexpr std::string_view kPlain =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._/+,-=@%:";
    std::vector<std::string> names;
    if (cmd.compare(0, 3, "rm ") != 0 && cmd.compare(0, 3, "rm\t") != 0) return names;
    for (std::size_t b = cmd.find_first_not_of(" \t", 2); b != std::string::npos;
         b = cmd.find_first_not_of(" \t", b)) {
        const std::size_t e = std::min(cmd.find_first_of(" \t", b), cmd.size());
        const std::string word = cmd.substr(b, e - b);
        if (word[0] == '-' || word.find_first_not_of(kPlain) != std::string::npos) return {};
        names.push_back(word);
        b = e;
    }
    return names;
}

// Removes the files as rm would (exit status 1 when one of them could not
// be removed), without a shell: no program found first on the PATH runs in
// its place, and the end signals stay with the program meanwhile (the
// shell service ignores SIGINT while it waits).
void remove_files(const std::vector<std::string>& names, int& exitstat, int& cmdstat, std::string& cmdmsg) {
    exitstat = 0;
    cmdstat = 0;
    for (const std::string& name : names) {
        if (remove_file(name)) continue;  // a folder fails, as with rm
        exitstat = 1;
        cmdmsg = "cannot remove " + name + ": " + std::generic_category().message(errno);
    }
}

std::string cpu_model_name() {
    std::ifstream f("/proc/cpuinfo");
    for (std::string line; std::getline(f, line);) {
        if (line.compare(0, 10, "model name") != 0) continue;
        const auto colon = line.find(':');
        if (colon != std::string::npos) return trimmed(std::string_view(line).substr(colon + 1));
    }
    utsname u{};
    if (uname(&u) == 0) return u.machine;  // processors that give no model name
    return {};
}

std::string kernel_release() {
    utsname u{};
    return uname(&u) == 0 ? std::string(u.release) : std::string();
}

// Writes the answer of a query into its file, as the command would, but
// only into a new file of the run's own (a stop removes it): a file found
// at the name is not the run's, and is left as it is (exit status 1).
void answer(const std::string& file, const std::string& text, int& exitstat, int& cmdstat, std::string& cmdmsg) {
    cmdstat = 0;
    exitstat = 0;
    if (make_own_file(file, text.empty() ? text : text + "\n")) return;
    const int err = errno;
    if (err != EEXIST) remove_file(file);  // made, but not written whole
    exitstat = 1;
    cmdmsg = "cannot write " + file + ": " + std::generic_category().message(err);
}

}  // namespace

void set_shell(ShellFn fn) { g_shell = fn; }

void execute_command_line(std::string_view command, bool wait, int& exitstat, int& cmdstat, std::string& cmdmsg) {
    if (g_shell) {
        g_shell(command, wait, exitstat, cmdstat, cmdmsg);
        return;
    }
    const std::string cmd = trimmed(command);
    if (std::string f = redirected_query(cmd, "sysctl -n machdep.cpu.brand_string"); !f.empty()) {
        answer(f, cpu_model_name(), exitstat, cmdstat, cmdmsg);
        return;
    }
    if (std::string f = redirected_query(cmd, "sw_vers -productVersion"); !f.empty()) {
        answer(f, kernel_release(), exitstat, cmdstat, cmdmsg);
        return;
    }
    if (const std::vector<std::string> names = removed_files(cmd); !names.empty()) {
        remove_files(names, exitstat, cmdstat, cmdmsg);
        return;
    }
    const std::string line = wait ? cmd : cmd + " &";
    const int rc = std::system(line.c_str());
    if (rc == -1) {
        exitstat = -1;
        cmdstat = 1;
        cmdmsg = "could not start the shell";
        return;
    }
    cmdstat = 0;
    exitstat = WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + (WIFSIGNALED(rc) ? WTERMSIG(rc) : 0);
}

}  // namespace vuk::host
