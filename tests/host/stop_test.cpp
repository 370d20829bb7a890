// The orderly stop from another thread, as the signal thread makes it: it
// waits for the record being written and for nothing more, however busy the
// writing thread is and however slowly its file takes the records; the stop
// functions' records come last and whole. A console write that never ends
// (nobody reads the console) is given up, and so is a closing that waits for
// the disk, whose temporary file the stop removes; it removes no file that
// the user put at a name the run had made, or wrote into.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "corrupt.hpp"
#include "host/channels.hpp"

namespace vuk {
namespace {

constexpr int kUnit = 60;
constexpr const char* kSink = "records";
std::atomic<long> g_written{0};  // records begun by the writing thread
long* g_begun = nullptr;         // shared with the parent: g_written when the stop began

// Writes numbered records without pause, as a drawing loop does.
void writer() {
    for (long n = 1;; ++n) {
        g_written = n;
        host::write_line(kUnit, std::to_string(n));
    }
}

void last_record() { host::write_line(kUnit, "END"); }

// The child: a writing thread, then a stop from this thread, both on one
// processor (as on a busy machine, where the stop's thread does not run at
// once when the lock comes free).
int stop_while_writing() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(static_cast<unsigned>(::sched_getcpu()), &one);
    ::sched_setaffinity(0, sizeof one, &one);
    if (!host::open_channel(kUnit, kSink, "unknown", "write")) return 90;
    host::at_stop(last_record);
    *g_begun = 0;  // the shared page is touched before the race
    std::thread(writer).detach();
    while (g_written < 20000) std::this_thread::yield();
    *g_begun = g_written;
    host::stop(7);
}

// Reads the pipe `kSink` as a slow disk takes data: 64 kB every 100 ms, so
// that the writer's buffer, once full, waits in the write with the lock held.
class SlowReader {
public:
    // Everything the reading thread needs is allocated, and the thread is
    // running, before the child is forked: a fork while another thread holds
    // an allocator or thread-registry lock (as the sanitizer runtime's can)
    // would leave the child waiting on it for ever.
    SlowReader() : fd_(::open(kSink, O_RDONLY | O_NONBLOCK)), buf_(1 << 16) {
        data_.reserve(1 << 24);
        th_ = std::thread([this] { run(); });
        while (!started_) std::this_thread::yield();
    }
    ~SlowReader() {
        if (th_.joinable()) finish();
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    // Takes what is left once the writer has gone; the records read.
    std::string finish() {
        done_ = true;
        th_.join();
        take();
        return data_;
    }

private:
    void take() {
        std::vector<char> buf(1 << 16);
        for (ssize_t n; (n = ::read(fd_, buf.data(), buf.size())) > 0;) data_.append(buf.data(), static_cast<std::size_t>(n));
    }
    void run() {
        started_ = true;
        while (!done_) {
            const ssize_t n = fd_ >= 0 ? ::read(fd_, buf_.data(), buf_.size()) : 0;
            if (n > 0) data_.append(buf_.data(), static_cast<std::size_t>(n));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    int fd_;
    std::vector<char> buf_;
    std::string data_;
    std::atomic<bool> started_{false};
    std::atomic<bool> done_{false};
    std::thread th_;
};

TEST(Stop, FromAnotherThreadWaitsForOneRecordAtMost) {
    // The mutex that keeps records whole is not fair: a writer that gives it
    // back and takes it again at once, its next write waiting for the slow
    // file with the lock held, won it over the waiting stop in about one run
    // of three, each lost turn costing a whole buffer's time (seconds on a
    // slow disk). Repeated runs. In a rare run the writer wakes from the
    // full pipe between the stop's reading of the count and its start and
    // slips in a few thousand records before the stop begins at all (seen
    // once in some hundred runs on a loaded machine); a lost turn comes back
    // run after run. So one late run of the twenty is let pass, not two.
    void* page = ::mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    g_begun = static_cast<long*>(page);
    ASSERT_EQ(::mkfifo(kSink, 0600), 0);
    std::vector<long> late;  // records written after the stop began, in the late runs
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        SlowReader reader;
        ASSERT_TRUE(reader.ok());
        const test::ChildEnd end = test::run_in_child(stop_while_writing, 60);
        const std::string data = reader.finish();
        ASSERT_TRUE(end.exited);
        ASSERT_EQ(end.status, 7);
        std::vector<std::string> lines;
        for (std::size_t at = 0, nl; (nl = data.find('\n', at)) != std::string::npos; at = nl + 1)
            lines.push_back(data.substr(at, nl - at));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), "END");
        // Whole records 1, 2, ... in order, and none begun long after the
        // stop: a lost turn adds a buffer's worth (some 9000 records); the
        // few that may slip in come from the instants between reading the
        // count and the stop's start.
        const long last = static_cast<long>(lines.size()) - 1;
        for (long i = 0; i < last; ++i) ASSERT_EQ(lines[static_cast<std::size_t>(i)], std::to_string(i + 1));
        if (last - *g_begun >= 1000) late.push_back(last - *g_begun);
    }
    ::munmap(page, sizeof(long));
    EXPECT_LE(late.size(), 1u) << "runs with 1000 records or more written after the stop began: " << late.size()
                               << ", the first " << (late.empty() ? 0 : late.front());
}

// The child: the console output is a pipe of one page that nobody reads;
// a thread writes console lines until it waits in the write for ever,
// holding the write lock; then the stop comes from this thread.
int stop_while_console_blocked() {
    int p[2];
    if (::pipe(p) != 0) return 91;
    ::fcntl(p[1], F_SETPIPE_SZ, 4096);
    if (::dup2(p[1], 1) < 0) return 92;
    if (!host::open_channel(kUnit, kSink, "unknown", "write")) return 90;
    host::at_stop(last_record);
    std::thread([] {
        for (;;) host::write_line(6, std::string(99, 'x'));
    }).detach();
    int held = 0;
    for (int i = 0; i < 2000 && held < 4096; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::ioctl(p[0], FIONREAD, &held);
    }
    if (held < 4096) return 93;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the writer is in write(2) now
    host::stop(7);
}

// The child: the console output is a full pipe of one page that nobody
// reads, and a console line waits in the output buffer; no thread writes
// when the stop comes, so the stop takes the write lock and then finds its
// own last console flush blocked.
int stop_with_console_lines_pending() {
    int p[2];
    if (::pipe(p) != 0) return 91;
    ::fcntl(p[1], F_SETPIPE_SZ, 4096);
    const std::string page(4096, 'x');
    if (::write(p[1], page.data(), page.size()) != static_cast<ssize_t>(page.size())) return 94;
    if (::dup2(p[1], 1) < 0) return 92;
    if (!host::open_channel(kUnit, kSink, "unknown", "write")) return 90;
    host::at_stop(last_record);
    host::write_line(6, "a line the console never takes");
    host::stop(7);
}

TEST(Stop, GivesUpAConsoleThatNobodyReads) {
    for (int (*child)() : {stop_while_console_blocked, stop_with_console_lines_pending}) {
        SCOPED_TRACE(child == stop_while_console_blocked ? "writer blocked" : "stop's own flush blocked");
        const auto t0 = std::chrono::steady_clock::now();
        const test::ChildEnd end = test::run_in_child(child, 10);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ASSERT_FALSE(end.timed_out) << "the stop waited for the console for ever";
        ASSERT_TRUE(end.exited);
        EXPECT_EQ(end.status, 7);
        EXPECT_LT(seconds, 1.0);
        std::ifstream f(kSink);
        std::string line, last;
        while (std::getline(f, line)) last = line;
        EXPECT_EQ(last, "END");  // the stop functions wrote their records
    }
}

std::atomic<bool> g_held{false};  // the writing thread waits in slow_disk
host::DiskStep g_hold_at = host::DiskStep::closing;

// Holds the run at the chosen step, as a disk that takes long: far longer
// than the stop waits (0.4 s), also on a busy machine; the stop's end of the
// process ends the wait.
void slow_disk(host::DiskStep step) {
    if (step != g_hold_at) return;
    g_held = true;
    std::this_thread::sleep_for(std::chrono::seconds(10));
}

// What the user does at the name of a file that the run made, before the
// stop: removes it and saves his own there, renames another file of his
// over it (an empty one: only its identity tells it from the run's), or
// writes into it.
enum class Meddle { none, saves_own, renames_over, writes_into };

void meddle(Meddle m, const std::string& name) {
    switch (m) {
    case Meddle::none:
        break;
    case Meddle::saves_own:
        std::filesystem::remove(name);
        std::ofstream(name) << "mine\n";
        break;
    case Meddle::renames_over:
        std::ofstream("other.txt").close();
        std::filesystem::rename("other.txt", name);
        break;
    case Meddle::writes_into:
        std::ofstream(name, std::ios::app) << "mine\n";
        break;
    }
}

// The name of the temporary file beside "kept.txt" (see stop_while_the_disk_holds).
constexpr const char* kTemporary = "kept.txt.Ab3xYz";

// What the writing thread does while the disk holds it, and what the user
// does meanwhile at the file made (the temporary file for "replace").
struct Slow {
    const char* status;  // of the channel that writes "kept.txt"; nullptr: a file of the run's own
    bool earlier;        // an earlier "kept.txt" is there
    host::DiskStep at;
    const char* what;
    Meddle meddle = Meddle::none;
};

// The child: a thread writes "kept.txt" and waits for the disk with the
// write lock held, at the making of its file or at its closing; the stop
// comes meanwhile, gives that thread up after its 0.4 s, and ends the run.
int stop_while_the_disk_holds(const Slow& c) {
    g_hold_at = c.at;
    host::set_slow_disk(slow_disk);
    host::set_temporary_letters([] { return std::string("Ab3xYz"); });
    std::thread([&c] {
        if (!c.status) {
            host::make_own_file("kept.txt", "new\n");
            return;
        }
        host::open_channel(kUnit, "kept.txt", c.status, "write");
        host::write_line(kUnit, "new");
        host::close_channel(kUnit);
    }).detach();
    while (!g_held) std::this_thread::yield();
    meddle(c.meddle, c.status && std::string(c.status) == "replace" ? kTemporary : "kept.txt");
    host::stop(7);
}

// The files of the working folder and what they hold.
std::map<std::string, std::string> folder_files() {
    std::map<std::string, std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        std::ifstream f(e.path());
        r[e.path().filename().string()] = std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    return r;
}

// The files of the working folder after a run, in it, stopped while the
// disk holds the writing thread (an earlier "kept.txt" laid first where
// the case has one); none where the run did not end by the stop's status.
std::map<std::string, std::string> files_after_a_stop_while_the_disk_holds(const Slow& c) {
    for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove(e.path());
    if (c.earlier) std::ofstream("kept.txt") << "earlier\n";
    const test::ChildEnd end = test::run_in_child([&c] { return stop_while_the_disk_holds(c); }, 20);
    EXPECT_FALSE(end.timed_out);
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.status, 7);
    if (end.timed_out || !end.exited || end.status != 7) return {{"(the run did not end by the stop)", ""}};
    return folder_files();
}

TEST(Stop, LeavesNoTemporaryFileWhenItGivesUpAWriteThatWaitsForTheDisk) {
    // The stop ends the run before the writing thread is done: a file
    // that replaces an earlier one ("replace" waits for the disk at its
    // closing, as the page-format defaults do; "renew" does not, as a plot
    // file) is written beside it, and that temporary file is removed, the
    // earlier file staying as it was (or missing); a file of the run's own
    // (the start-up's query files) is removed too, and so is the file of a
    // "new" channel (a report) that holds no record yet.
    using S = host::DiskStep;
    const Slow cases[] = {
        {"replace", true, S::closing, "replace, closing, over an earlier file"},
        {"replace", false, S::closing, "replace, closing, no earlier file"},
        {"renew", true, S::closing, "renew, closing, over an earlier file"},
        {"replace", true, S::making, "replace, making its temporary file"},
        {nullptr, false, S::making, "a file of the run's own, making it"},
        {"new", false, S::making, "new, making its file"},
    };
    for (const Slow& c : cases) {
        SCOPED_TRACE(c.what);
        using Files = std::map<std::string, std::string>;
        const Files left = c.earlier ? Files{{"kept.txt", "earlier\n"}} : Files{};
        EXPECT_EQ(files_after_a_stop_while_the_disk_holds(c), left);
    }
}

// While the disk holds the run at the making of a file, the user changes
// what stands at its name: the stop removes only the very file the run made
// (a "new" file only while it holds nothing), and leaves anything else there
// as it is (the run's own files left as it made them go: see above). A file
// whose making has not returned yet (creating) is not known to the run as
// its own: the stop leaves what stands at its name.
TEST(Stop, RemovesOnlyTheVeryFileItMadeWhenTheUserChangedItsName) {
    using S = host::DiskStep;
    struct Row {
        Slow slow;
        std::map<std::string, std::string> left;  // the folder's files after the stop
    };
    const Row rows[] = {
        {{"new", false, S::making, "new, the user saves his own file there", Meddle::saves_own}, {{"kept.txt", "mine\n"}}},
        {{"new", false, S::making, "new, the user renames an empty file over it", Meddle::renames_over},
         {{"kept.txt", ""}}},
        {{"new", false, S::making, "new, the user writes into it", Meddle::writes_into}, {{"kept.txt", "mine\n"}}},
        {{"new", false, S::creating, "new, making not returned, the user saves his own file there", Meddle::saves_own},
         {{"kept.txt", "mine\n"}}},
        {{nullptr, false, S::making, "a file of the run's own, the user saves his own file there", Meddle::saves_own},
         {{"kept.txt", "mine\n"}}},
        {{nullptr, false, S::making, "a file of the run's own, the user renames an empty file over it",
          Meddle::renames_over},
         {{"kept.txt", ""}}},
        {{nullptr, false, S::creating, "a file of the run's own, making not returned, the user saves his own there",
          Meddle::saves_own},
         {{"kept.txt", "mine\n"}}},
        {{"replace", true, S::making, "replace, the user renames a file over the temporary one", Meddle::renames_over},
         {{"kept.txt", "earlier\n"}, {kTemporary, ""}}},
        {{"replace", true, S::creating, "replace, making not returned, the user saves his own file there",
          Meddle::saves_own},
         {{"kept.txt", "earlier\n"}, {kTemporary, "mine\n"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.slow.what);
        EXPECT_EQ(files_after_a_stop_while_the_disk_holds(r.slow), r.left);
    }
}

// What a "new" channel holds when the stop comes.
struct Fresh {
    const char* earlier;  // content of a file found at the name (the opening fails), or nullptr
    int records;          // written by the run before the stop
    bool stop_record;     // written by a stop function (as a report's "incomplete" line)
    const char* left;     // content of "kept.txt" after the stop; nullptr: no file
    const char* what;
    Meddle meddle = Meddle::none;  // done by the user before the stop
};

const char* const kAtStop = "STOPPED";
void stop_record() { host::write_line(kUnit, kAtStop); }

// A file that a "new" channel made and never wrote a record into is
// removed by the stop (a "new" opening would refuse it in the next run); a
// file that holds a record, a file the run did not make, and a file that the
// user put at the name or wrote into after the opening, stay.
TEST(Stop, RemovesTheFileOfANewChannelThatHoldsNoRecord) {
    const Fresh cases[] = {
        {nullptr, 0, false, nullptr, "made, nothing written"},
        {nullptr, 1, false, "1\n", "made, one record"},
        {nullptr, 0, true, "STOPPED\n", "made, a stop function's record"},
        {"", 0, false, "", "an empty file found at the name"},
        {"earlier\n", 0, false, "earlier\n", "a file found at the name"},
        {nullptr, 0, false, "mine\n", "made, the user saves his own file there", Meddle::saves_own},
        {nullptr, 0, false, "", "made, the user renames an empty file over it", Meddle::renames_over},
        {nullptr, 0, false, "mine\n", "made, the user writes into it", Meddle::writes_into},
    };
    for (const Fresh& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove(e.path());
        if (c.earlier) std::ofstream("kept.txt") << c.earlier;
        const test::ChildEnd end = test::run_in_child(
            [&c] {
                const bool opened = host::open_channel(kUnit, "kept.txt", "new", "write");
                if (opened == (c.earlier != nullptr)) return 90;
                for (int n = 1; n <= c.records; ++n) host::write_line(kUnit, std::to_string(n));
                meddle(c.meddle, "kept.txt");
                if (c.stop_record) host::at_stop(stop_record);
                host::stop(7);
            },
            10);
        ASSERT_TRUE(end.exited);
        EXPECT_EQ(end.status, 7);
        EXPECT_EQ(std::filesystem::exists("kept.txt"), c.left != nullptr);
        if (c.left) {
            std::ifstream f("kept.txt");
            EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()), c.left);
        }
    }
}

// Without a stop, the file of a "new" channel that holds no record stays,
// empty, whether its writer closes it or the run's end does.
TEST(Stop, AnEmptyNewFileClosedWithoutAStopStays) {
    const test::ChildEnd end = test::run_in_child(
        [] {
            if (!host::open_channel(kUnit, "closed.txt", "new", "write")) return 90;
            if (!host::close_channel(kUnit)) return 91;
            if (!host::open_channel(kUnit, "at_the_end.txt", "new", "write")) return 92;
            host::close_all();
            return 0;
        },
        10);
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(folder_files(), (std::map<std::string, std::string>{{"at_the_end.txt", ""}, {"closed.txt", ""}}));
}

}  // namespace
}  // namespace vuk
