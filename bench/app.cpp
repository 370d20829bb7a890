// Start-up of the program to its main menu, as a user meets it: the banner,
// the reset of every subsystem with its initialisation line, the main menu
// printed once, then 9999 and the tail report. Measured in the process (the
// console bound to memory) beside a reference loop that only prints the same
// lines, and as a whole run of the built program beside the start of a
// program that does nothing.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_menu.hpp"
#include "host/channels.hpp"

#ifndef VUK_BINARY
#error "VUK_BINARY must name the built program"
#endif

extern char** environ;

namespace {

// The Return that passes the banner, then the main menu's quit.
const char* const kTyped = "\n9999\n";

// The typed lines in a file of a temporary folder, which is also the
// working folder of the runs (the program may write its page defaults).
const std::string& typed_file() {
    static const std::string path = [] {
        char tmpl[] = "/tmp/vuk_bench_XXXXXX";
        const char* d = mkdtemp(tmpl);
        const std::string dir = d ? d : "/tmp";
        if (chdir(dir.c_str()) != 0) std::perror("chdir");
        const std::string p = dir + "/typed.txt";
        std::ofstream(p) << kTyped;
        return p;
    }();
    return path;
}

std::string run_in_process() {
    typed_file();  // the working folder: the start-up's system queries write there
    std::istringstream in(kTyped);
    std::ostringstream out;
    vuk::host::bind_console(&in, &out);
    vuk::vukmain();
    vuk::host::bind_console(nullptr, nullptr);
    return out.str();
}

void BM_StartUpToMainMenuAndQuit(benchmark::State& st) {
    std::size_t bytes = 0;
    for (auto _ : st) {
        const std::string s = run_in_process();
        bytes = s.size();
        benchmark::DoNotOptimize(s.data());
    }
    st.counters["console_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StartUpToMainMenuAndQuit)->Unit(benchmark::kMicrosecond);

// Reference: the same console lines written one by one into memory.
void BM_ReferencePrintTheSameLines(benchmark::State& st) {
    std::vector<std::string> lines;
    std::istringstream s(run_in_process());
    for (std::string l; std::getline(s, l);) lines.push_back(l);
    for (auto _ : st) {
        std::ostringstream out;
        for (const auto& l : lines) out << l << '\n';
        benchmark::DoNotOptimize(out.str().data());
    }
}
BENCHMARK(BM_ReferencePrintTheSameLines)->Unit(benchmark::kMicrosecond);

// Starts `argv` with standard input from `in` and output discarded; waits.
void spawn_and_wait(const std::vector<const char*>& argv, const std::string& in) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, const_cast<char* const*>(argv.data()), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&fa);
}

void BM_WholeRunOfTheProgram(benchmark::State& st) {
    const std::string& in = typed_file();
    for (auto _ : st) spawn_and_wait({VUK_BINARY, nullptr}, in);
}
BENCHMARK(BM_WholeRunOfTheProgram)->Unit(benchmark::kMillisecond);

// Reference: starting a program that does nothing.
void BM_ReferenceRunOfTrue(benchmark::State& st) {
    const std::string& in = typed_file();
    for (auto _ : st) spawn_and_wait({"/bin/true", nullptr}, in);
}
BENCHMARK(BM_ReferenceRunOfTrue)->Unit(benchmark::kMillisecond);

}  // namespace
