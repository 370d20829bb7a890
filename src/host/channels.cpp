#include "host/channels.hpp"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace vuk::host {
namespace {

constexpr int kMaxUnit = 100;
constexpr const char* kBom = "\xEF\xBB\xBF";  // UTF-8 byte-order mark

struct Channel {
    std::FILE* f = nullptr;
    std::vector<char> buf;
    // Opened on an existing file for reading and writing: the first write
    // ends the file after the record written, as a sequential file does.
    bool cut_on_write = false;
    bool readwrite = false;
    // Opened to replace a file: the records go to a temporary file beside
    // it, renamed over it when the channel closes without a write error
    // (after waiting for the data to reach the disk when `sync`).
    std::string replaces, temp;
    bool sync = false;
    // Opened "replace" or "renew" over an earlier file written in place,
    // and why.
    InPlace in_place = InPlace::no;
    // A file made by a "new" opening that holds no record yet: marked for
    // the stop (see TempSlot) until its first record or its closing, as a
    // stop would leave it empty, and a "new" opening refuses it next time.
    bool made_empty = false;
    // The first error number met by a write, a flush or the closing.
    int err = 0;
    // The last read stopped at a line longer than kMaxLineLength
    // (too_long); the reads after it first pass over the rest of that line
    // (skip_rest).
    bool too_long = false;
    bool skip_rest = false;
    // The lines begun by the reads since the opening or the last rewind
    // (the number of the line the last read read or stopped in), and
    // whether the last line read holds a control byte other than TAB.
    int lines = 0;
    bool control = false;
};

Channel g_units[kMaxUnit];

// The temporary file of each replacing channel, by unit, for the stop: a
// channel that the stop gives up (its writer waits for the disk, holding
// the write lock) is never closed, and its temporary file would stay beside
// the file it replaces; the stop removes every file marked here, and so
// the file of a "new" channel that holds no record yet. The stop
// reads a slot without the lock, while the writer may be anywhere in its
// opening or closing: the name and the file's identity are fixed fields,
// written before the flag that publishes them is set and never while it is
// set. A name is marked while its file is being made too (a making that
// waits for the disk), once nothing was found at it; the file's device and
// inode are taken from its descriptor once the making has returned. What
// stands at the name may change meanwhile (the user removes the empty file
// and saves his own there, renames another file over it, writes into it):
// the stop removes only the very file the run made, and a "new" file only
// while it still holds nothing. A file whose making has not returned is
// left: nothing tells it from one the user put there.
// The identity of a file the run made: its device and inode.
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
};

// The identity of the file open on `fd`; false when it cannot be had.
bool identity_of(int fd, FileId& id) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

// True when `path` itself (not a link) is still the regular file `id` and,
// with `empty_only`, holds nothing: the only file the run may remove there.
bool still_the_file(const char* path, const FileId& id, bool empty_only) {
    struct stat st;
    if (::lstat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (st.st_dev != id.dev || st.st_ino != id.ino) return false;
    return !empty_only || st.st_size == 0;
}

struct TempSlot {
    std::atomic<bool> marked{false};
    std::atomic<bool> made{false};  // id holds the file's identity
    bool empty_only = false;        // a "new" file: removed only while empty
    FileId id;
    char name[PATH_MAX];
};
TempSlot g_temps[kMaxUnit];

int unit_of(const Channel& c) { return static_cast<int>(&c - g_units); }

// Marks `name` before its file is made; `empty_only` for a "new" file.
void mark_temporary(int unit, const std::string& name, bool empty_only) {
    TempSlot& t = g_temps[unit];
    t.made = false;
    std::memcpy(t.name, name.c_str(), name.size() + 1);
    t.empty_only = empty_only;
    t.marked = true;
}

// Notes the identity of the marked file, made and open on `fd`. A file whose
// identity cannot be had stays unknown, and so is never removed by the stop.
void made_temporary(int unit, int fd) {
    TempSlot& t = g_temps[unit];
    if (identity_of(fd, t.id)) t.made = true;
}

void unmark_temporary(int unit) {
    g_temps[unit].marked = false;
    g_temps[unit].made = false;
}

// Removes the file at a marked name if the name still leads to the very
// file the run made and, for a "new" file, that file holds nothing.
void remove_if_the_runs(const TempSlot& t) {
    if (t.made.load() && still_the_file(t.name, t.id, t.empty_only)) ::unlink(t.name);
}

// Removes the temporary files still marked: those of the channels given up
// by the stop (any other one was closed before, and so unmarked).
void remove_temporaries() {
    for (TempSlot& t : g_temps) {
        if (!t.marked.load()) continue;
        remove_if_the_runs(t);
        t.marked = false;
    }
}

std::istream* g_in = &std::cin;
bool g_in_started = false;  // a line has been read from the console input
std::ostream* g_out = &std::cout;
void (*g_stop_fns[8])() = {};
int g_nstop = 0;
// The last failure of a channel operation on each thread.
thread_local Failure t_failure;
// A file made by make_own_file and not removed yet: its full path and,
// once its making has returned, its identity (device and inode), published
// by `made` (the stop may read it without the lock when the maker waits
// for the disk).
struct OwnFile {
    std::string path;
    bool made = false;
    FileId id;
};
// Changed and read under the write lock.
std::vector<OwnFile> g_own_files;
// The letters of temporary file names (tests choose them).
std::string (*g_letters)() = nullptr;
// Run where the run may wait for a slow disk (tests hold it there).
void (*g_slow_disk)(DiskStep) = nullptr;

void slow_disk(DiskStep step) {
    if (g_slow_disk) g_slow_disk(step);
}

constexpr int kConsoleOut = 6;
constexpr int kNoUnit = -1;

// How long a stop waits for a write that does not end (nobody reads the
// console, a named pipe that nobody reads): then it goes on without it, so
// that the run ends within about a second whatever blocks.
constexpr std::chrono::milliseconds kGiveUpAfter{400};

// Held while a record is written and, for good, once the run stops: a stop
// from the signal thread waits for the record being written, and no other
// thread writes after it.
std::recursive_timed_mutex g_write_lock;
// The thread that stops the run; no thread before the stop began.
std::atomic<std::thread::id> g_stopper{};
// The channel being written by the holder of the write lock (6: the console
// output), kNoUnit when none.
std::atomic<int> g_writing{kNoUnit};
// Set when the stop went on without the write lock: the channel that its
// holder was writing is given up (never written, flushed or closed again:
// the blocked thread holds its stream), the stopping thread writes the
// others without the lock.
std::atomic<bool> g_lock_given_up{false};
std::atomic<int> g_given_up{kNoUnit};
// Set by the stop once every file is closed; its exit status.
std::atomic<bool> g_files_closed{false};
std::atomic<int> g_exit_status{0};

bool stopping() { return g_stopper.load() != std::thread::id{}; }
bool stopper() { return g_stopper.load() == std::this_thread::get_id(); }
bool given_up(int unit) { return g_lock_given_up.load() && g_given_up.load() == unit; }

// The stopping thread may wait for ever in its last console write (nobody
// reads the console) once the files are closed: this ends the process in
// its place when that write has not ended after kGiveUpAfter.
[[noreturn]] void end_when_the_console_blocks() {
    auto since = std::chrono::steady_clock::now();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto now = std::chrono::steady_clock::now();
        if (!g_files_closed.load() || g_writing.load() != kConsoleOut) since = now;
        else if (now - since >= kGiveUpAfter) std::_Exit(g_exit_status.load());
    }
}

// A thread other than the stopping one waits here until the process ends;
// one that came to stop too (the signal thread, for a signal sent then)
// watches the stopping thread's last console write.
[[noreturn]] void wait_for_the_end(bool may_end = false) {
    if (may_end) end_when_the_console_blocks();
    for (;;) ::pause();
}

// Takes the write lock for a write to `unit`, or waits for the end once a
// stop has begun in another thread. The mutex is not fair: a writer that
// gives it back and takes it again at once won it over the waiting stop
// time after time, and when each of its records waited for a slow disk the
// stop came seconds late. Writers now stand aside, so the stop waits for
// one record at most. The stopping thread that went on without the lock
// writes without it.
class WriteLock {
public:
    explicit WriteLock(int unit) {
        if (stopping()) {
            if (!stopper()) wait_for_the_end();
            if (g_lock_given_up.load()) return;
        }
        g_write_lock.lock();
        locked_ = true;
        before_ = g_writing.exchange(unit);
    }
    ~WriteLock() {
        if (!locked_) return;
        g_writing = before_;
        g_write_lock.unlock();
    }
    // The channel written from here on under this lock.
    void writing(int unit) {
        if (locked_) g_writing = unit;
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    bool locked_ = false;
    int before_ = kNoUnit;
};

// The stop's hold on the write lock: it waits for the record being written;
// a write still going on after kGiveUpAfter is given up (see above).
void take_or_give_up_the_lock() {
    if (g_write_lock.try_lock_for(kGiveUpAfter)) return;
    g_given_up = g_writing.load();
    g_lock_given_up = true;
}

// A console output that failed (its reader went away) ends the run.
void check_console_out() {
    if (!g_out->fail() || stopping()) return;
    stop(2);
}

bool valid(int unit) { return unit >= 0 && unit < kMaxUnit; }
bool console_in(int unit) { return unit == 5; }
bool console_out(int unit) { return unit == kConsoleOut; }

std::string clean_name(std::string_view name) {
    std::size_t b = name.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = name.find_last_not_of(' ');
    return std::string(name.substr(b, e - b + 1));
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

bool is_folder(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Closes a descriptor whose opening failed after all, keeping errno; null.
std::FILE* close_failed(int fd) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return nullptr;
}

// The stream of an open descriptor; null, the descriptor closed and errno
// kept, when none could be made.
std::FILE* stream_of(int fd, const char* fmode) {
    std::FILE* f = ::fdopen(fd, fmode);
    return f ? f : close_failed(fd);
}

// Notes why an opening failed, for last_failure; false.
bool refused_opening(int error, bool not_regular = false) {
    t_failure = {Failure::Step::opening, not_regular ? 0 : error, not_regular};
    return false;
}

// What open_file found at a name that is no regular file: a folder fails
// with EISDIR; anything else (a named pipe, a device, a socket) sets
// not_regular.
std::FILE* not_a_file(const struct stat& st, bool& not_regular) {
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
    } else {
        not_regular = true;
        errno = ENXIO;
    }
    return nullptr;
}

// Opens a file with open(2) flags; null, with errno set, on failure.
// With not_regular (every opening that may read), a regular file and
// nothing else: a named pipe (whose opening waits for a writer, and whose
// reads wait while a writer holds it open, where no stop can end them), a
// device (/dev/zero never ends) or a socket is refused with *not_regular
// set, checked before the opening and again on what was opened, so that a
// name changed meanwhile is caught too; the opening itself never waits
// (O_NONBLOCK, taken off once the file is known to be regular). A file
// opened only to be written may be anything but a folder: a write that
// waits is given up by the stop. Every opening that may create or empty a
// file adds O_NOFOLLOW: a symbolic link at the name, even one to nowhere,
// makes it fail instead of writing to wherever the link points.
std::FILE* open_file(const std::string& path, int flags, const char* fmode, bool* not_regular) {
    if (!not_regular) {
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        return fd < 0 ? nullptr : stream_of(fd, fmode);
    }
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return not_a_file(st, *not_regular);
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) return nullptr;
    if (::fstat(fd, &st) != 0) return close_failed(fd);
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return not_a_file(st, *not_regular);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return stream_of(fd, fmode);
}

constexpr int kCreate = O_CREAT | O_NOFOLLOW;

// Opens a file to be written from its start. An earlier regular file is
// removed and a new one made in its place rather than emptied: the new file
// is never shared through a hard link, and closing it does not make the file
// system write out the whole file at once (as it does for a file emptied and
// written again), which made the end of a run wait on a large plot file.
// A file the user may not write is kept, as it was when it was emptied.
std::FILE* open_fresh(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        if (::access(path.c_str(), W_OK) != 0 || ::unlink(path.c_str()) != 0) return nullptr;
        return open_file(path, O_RDWR | kCreate | O_EXCL, "w+", nullptr);
    }
    return open_file(path, O_RDWR | kCreate | O_TRUNC, "w+", nullptr);
}

// Six letters and digits, others at every call, for a temporary file name.
std::string six_letters() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<unsigned long long> calls{0};
    unsigned long long v = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                           (static_cast<unsigned long long>(::getpid()) << 40) ^ (++calls * 0x9E3779B97F4A7C15ULL);
    std::string s(6, 'x');
    for (char& c : s) {
        c = kLetters[v % 62];
        v /= 62;
    }
    return s;
}

// A temporary file beside `path` for the channel that replaces it, made
// exclusively (never through a link) as a new file is made, its mode from
// the user's umask; over a regular file it takes that file's permissions.
// Null, with errno set, when none could be made. The name is marked for
// the stop (see TempSlot) from before the file is made until the closing.
std::FILE* open_temporary(int unit, const std::string& path, std::string& temp) {
    std::string name;
    int fd = -1;
    for (int tries = 0; fd < 0; ++tries) {
        name = path + "." + (g_letters ? g_letters() : six_letters());
        if (name.size() >= PATH_MAX) {
            errno = ENAMETOOLONG;
            return nullptr;
        }
        struct stat found;
        if (::lstat(name.c_str(), &found) == 0) {
            errno = EEXIST;
        } else {
            mark_temporary(unit, name, false);
            fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0) {
                unmark_temporary(unit);
            } else {
                slow_disk(DiskStep::creating);
                made_temporary(unit, fd);
                slow_disk(DiskStep::making);
            }
        }
        if (fd < 0 && (errno != EEXIST || tries == 100)) return nullptr;
    }
    struct stat earlier;
    if (::lstat(path.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode)) ::fchmod(fd, earlier.st_mode & 0777);
    std::FILE* f = ::fdopen(fd, "w+");
    if (!f) {
        const int err = errno;
        ::close(fd);
        remove_if_the_runs(g_temps[unit]);
        unmark_temporary(unit);
        errno = err;
        return nullptr;
    }
    temp = name;
    return f;
}

// Opens channel c to replace the file at `path` through a temporary file.
std::FILE* open_replacing(Channel& c, const std::string& path, bool sync) {
    std::FILE* f = open_temporary(unit_of(c), path, c.temp);
    if (f) {
        c.replaces = path;
        c.sync = sync;
    }
    return f;
}

// Makes the file of a "new" channel, `rd` for writing only. The name is
// marked for the stop before the file is made (a making that waits for the
// disk may end after a stop that gave up waiting) and only once nothing was
// found at it: the stop never removes a file the run did not make. Null,
// with errno set, on failure.
std::FILE* open_new(int unit, const std::string& path, bool rd) {
    struct stat found;
    if (::lstat(path.c_str(), &found) == 0) {
        errno = EEXIST;
        return nullptr;
    }
    if (path.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    mark_temporary(unit, path, true);
    const int fd = ::open(path.c_str(), (rd ? O_WRONLY : O_RDWR) | kCreate | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int err = errno;
        unmark_temporary(unit);
        errno = err;
        return nullptr;
    }
    slow_disk(DiskStep::creating);
    made_temporary(unit, fd);
    slow_disk(DiskStep::making);
    std::FILE* f = stream_of(fd, rd ? "w" : "w+");
    if (!f) {
        const int err = errno;
        remove_if_the_runs(g_temps[unit]);
        unmark_temporary(unit);
        errno = err;
        return nullptr;
    }
    g_units[unit].made_empty = true;
    return f;
}

// The folder that holds `path`.
std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// True when this thread holds CAP_FOWNER, with which the owner of a file
// does not matter to the kernel.
bool holds_fowner() {
    __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &head, data) != 0) return false;
    return (data[CAP_FOWNER / 32].effective >> (CAP_FOWNER % 32)) & 1u;
}

// True when the kernel would refuse to rename another file over the regular
// file `path` (of status `file`) whatever the folder's permissions: in a
// folder with the sticky bit (as /tmp) only the owner of the file or of the
// folder, or a user holding CAP_FOWNER, may replace or remove a file.
bool rename_refused(const std::string& path, const struct stat& file) {
    struct stat folder;
    if (::stat(folder_of(path).c_str(), &folder) != 0 || (folder.st_mode & S_ISVTX) == 0) return false;
    const uid_t me = ::geteuid();
    return file.st_uid != me && folder.st_uid != me && !holds_fowner();
}

// Opens channel c for "replace" (which waits for the disk at the closing)
// or "renew" over `path`. Anything but an earlier regular file: "replace"
// replaces it (a link, not what it leads to), "renew" makes a new file. An
// earlier regular file is replaced through a temporary file beside it; when
// that cannot be, because no file can be made in its folder or the folder
// would refuse the rename, a file the user may write is emptied and written
// in place, c.in_place saying why. "renew" keeps a file the user may not
// write, as a new opening would.
std::FILE* open_over(Channel& c, const std::string& path, bool replace, bool& not_regular) {
    struct stat earlier;
    if (::lstat(path.c_str(), &earlier) != 0 || !S_ISREG(earlier.st_mode))
        return replace ? open_replacing(c, path, true) : open_fresh(path);
    if (!replace && ::access(path.c_str(), W_OK) != 0) return nullptr;
    InPlace why = InPlace::no;
    if (rename_refused(path, earlier)) {
        why = InPlace::sticky_folder;
    } else {
        if (std::FILE* f = open_replacing(c, path, replace)) return f;
        if (errno != EACCES && errno != EPERM) return nullptr;
        why = InPlace::folder_not_writable;
    }
    if (::access(path.c_str(), W_OK) != 0) return nullptr;
    std::FILE* f = open_file(path, O_RDWR | O_TRUNC | O_NOFOLLOW, "w+", &not_regular);
    if (f) {
        c.in_place = why;
        c.sync = replace;
    }
    return f;
}

// The error number of a failed write, flush or closing of channel c: the
// first one its writes met, else errno now (EIO when none was given).
int write_error(const Channel& c) {
    if (c.err != 0) return c.err;
    return errno != 0 ? errno : EIO;
}

// Ends a channel's file; false when its records did not all reach it, with
// why (when given) saying where and why it failed. A replacing channel
// renames its temporary file over the file it replaces (a link there is
// replaced, not followed) only when `commit` and all went well, and removes
// it otherwise.
bool end_file(Channel& c, bool commit, Failure* why = nullptr) {
    if (commit) slow_disk(DiskStep::closing);
    std::FILE* f = c.f;
    Failure failed;
    const auto note = [&](Failure::Step step, int error) {
        if (failed.step == Failure::Step::none) failed = {step, error, false};
    };
    errno = 0;
    bool ok = std::fflush(f) == 0 && !std::ferror(f);
    if (!ok) note(Failure::Step::writing, write_error(c));
    if (ok && c.sync && ::fsync(::fileno(f)) != 0) {
        ok = false;
        note(Failure::Step::writing, errno);
    }
    errno = 0;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        note(Failure::Step::writing, write_error(c));
    }
    if (!c.temp.empty()) {
        if (ok && commit && std::rename(c.temp.c_str(), c.replaces.c_str()) != 0) {
            ok = false;
            note(Failure::Step::replacing, errno);
        }
        ok = ok && commit;
        if (!ok) remove_if_the_runs(g_temps[unit_of(c)]);
        unmark_temporary(unit_of(c));
    } else if (c.made_empty) {
        // Closed by its writer, or by the end of a run that was not stopped,
        // the empty file stays; closed by a stop it goes, if it is still the
        // run's own and empty.
        if (!commit && stopping()) remove_if_the_runs(g_temps[unit_of(c)]);
        unmark_temporary(unit_of(c));
    }
    c.f = nullptr;
    c.buf.clear();
    c.temp.clear();
    c.replaces.clear();
    c.sync = false;
    c.in_place = InPlace::no;
    c.made_empty = false;
    c.err = 0;
    c.too_long = c.skip_rest = c.control = false;
    c.lines = 0;
    if (!ok && why) *why = failed;
    return ok;
}

// Removes the files made by make_own_file and not removed yet.
// Each goes only while its name still leads to the very file the run made:
// one the user saved or renamed there meanwhile stays, and so does whatever
// stands at a name whose making has not returned.
void remove_own_files() {
    for (OwnFile& f : g_own_files) {
        if (std::atomic_ref<bool>(f.made).load() && still_the_file(f.path.c_str(), f.id, false))
            ::unlink(f.path.c_str());
    }
    g_own_files.clear();
}

// `name` as a full path: a file made for the run is removed by the stop,
// whatever the working folder is then.
std::string full_path(const std::string& name) {
    if (!name.empty() && name[0] == '/') return name;
    char buf[4096];
    if (!::getcwd(buf, sizeof buf)) return name;
    return std::string(buf) + "/" + name;
}

// Writes all of `text` to the descriptor; false (errno set) when it could
// not.
bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Closes every file channel but one given up by the stop; a replacement
// not closed by its writer is unfinished: the earlier file stays.
void close_files(WriteLock& lock) {
    for (int unit = 0; unit < kMaxUnit; ++unit) {
        Channel& c = g_units[unit];
        if (!c.f || given_up(unit)) continue;
        lock.writing(unit);
        end_file(c, false);
    }
}

// Writes out what the console output holds, unless the stop gave it up.
void flush_console(WriteLock& lock) {
    if (given_up(kConsoleOut)) return;
    lock.writing(kConsoleOut);
    g_out->flush();
}

}  // namespace

bool has_control_byte(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 32 || c == 127) return true;
    return false;
}

void bind_console(std::istream* in, std::ostream* out) {
    g_in = in ? in : &std::cin;
    g_out = out ? out : &std::cout;
    g_in_started = false;
}

bool open_channel(int unit, std::string_view name, std::string_view status, std::string_view access) {
    if (!valid(unit) || console_in(unit) || console_out(unit)) return refused_opening(EBADF);
    if (g_units[unit].f) return refused_opening(EBUSY);  // a channel holds one file at a time
    const std::string path = clean_name(name);
    if (path.empty()) return refused_opening(ENOENT);
    if (has_control_byte(path)) return refused_opening(EINVAL);
    // Specifiers are read as words, whatever their case and blanks.
    const std::string st = lower(clean_name(status));
    // A folder never opens; at a name that must be new it is, as anything
    // found there, a file that exists.
    if (is_folder(path)) return refused_opening(st == "new" ? EEXIST : EISDIR);
    // Opened under the write lock, which a stop holds while it closes the
    // files: a temporary file made here is either known to the channel
    // when the stop closes it (and removed), or never made.
    const WriteLock lock(unit);
    const std::string acc = lower(clean_name(access));
    const bool rd = acc == "read";
    const bool wr = acc == "write";
    Channel& c = g_units[unit];
    std::FILE* f = nullptr;
    bool readwrite = true;
    bool not_regular = false;
    if (st == "old") {
        if (!exists(path)) return refused_opening(ENOENT);
        f = open_file(path, rd ? O_RDONLY : O_RDWR, rd ? "r" : "r+", &not_regular);
        readwrite = !rd;
        if (!f && !rd && !not_regular) {
            f = open_file(path, O_RDONLY, "r", &not_regular);  // read-only file
            readwrite = false;
        }
    } else if (st == "new") {
        f = open_new(unit, path, rd);
        readwrite = !rd;
    } else if (st == "replace" || st == "renew") {
        // A plot file ("renew") may be hundreds of MB: the end of the run
        // does not wait for it to reach the disk.
        f = open_over(c, path, st == "replace", not_regular);
    } else {  // "unknown" and anything else
        if (rd) {
            if (!exists(path)) {
                const int fd = ::open(path.c_str(), O_WRONLY | kCreate | O_CLOEXEC, 0666);
                if (fd < 0) return refused_opening(errno);
                ::close(fd);
            }
            f = open_file(path, O_RDONLY, "r", &not_regular);
            readwrite = false;
        } else if (!wr && exists(path)) {
            // keep the content until something is written
            f = open_file(path, O_RDWR | O_NOFOLLOW, "r+", &not_regular);
        } else {
            f = open_fresh(path);
        }
    }
    if (!f) return refused_opening(errno, not_regular);
    c.buf.assign(1 << 16, 0);
    std::setvbuf(f, c.buf.data(), _IOFBF, c.buf.size());
    c.f = f;
    c.readwrite = readwrite;
    c.cut_on_write = c.readwrite;
    c.too_long = c.skip_rest = c.control = false;
    c.lines = 0;
    c.err = 0;
    return true;
}

bool is_open(int unit) {
    if (console_in(unit) || console_out(unit)) return true;
    return valid(unit) && g_units[unit].f != nullptr;
}

bool writes_beside(int unit) { return valid(unit) && g_units[unit].f && !g_units[unit].temp.empty(); }

InPlace writes_in_place(int unit) {
    return valid(unit) && g_units[unit].f ? g_units[unit].in_place : InPlace::no;
}

bool is_regular_file(std::string_view name) {
    struct stat st;
    const std::string p = clean_name(name);
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool file_starts_with(std::string_view name, std::string_view prefix) {
    bool not_regular = false;
    std::FILE* f = open_file(clean_name(name), O_RDONLY, "rb", &not_regular);
    if (!f) return false;
    std::string head(prefix.size(), '\0');
    const std::size_t n = std::fread(head.data(), 1, head.size(), f);
    std::fclose(f);
    return n == prefix.size() && head == prefix;
}

bool is_special_file(std::string_view name) {
    struct stat st;
    const std::string p = clean_name(name);
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

bool is_link(std::string_view name) {
    struct stat st;
    const std::string p = clean_name(name);
    return !p.empty() && ::lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool name_taken(std::string_view name) {
    struct stat st;
    const std::string p = clean_name(name);
    return !p.empty() && ::lstat(p.c_str(), &st) == 0;
}

bool may_not_write(std::string_view name) {
    struct stat st;
    const std::string p = clean_name(name);
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), W_OK) != 0 && errno == EACCES;
}

bool is_empty_file(std::string_view name) {
    struct stat st;
    const std::string p = clean_name(name);
    return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

bool close_channel(int unit) {
    if (!valid(unit) || !g_units[unit].f) return true;
    const WriteLock lock(unit);
    if (given_up(unit)) return false;
    Failure why;
    if (end_file(g_units[unit], true, &why)) return true;
    t_failure = why;
    return false;
}

// Flushes the file of an open channel; false, noted for last_failure, when
// a write or the flush has failed.
bool flushed(Channel& c) {
    errno = 0;
    if (std::fflush(c.f) == 0 && !std::ferror(c.f)) return true;
    if (c.err == 0) c.err = write_error(c);
    t_failure = {Failure::Step::writing, c.err, false};
    return false;
}

bool channel_ok(int unit) {
    if (!valid(unit) || !g_units[unit].f) return true;
    const WriteLock lock(unit);
    if (given_up(unit)) return false;
    return flushed(g_units[unit]);
}

Failure last_failure() { return t_failure; }

std::string error_words(int error) {
    if (error == 0) return "UNKNOWN CAUSE";
    std::string s = std::generic_category().message(error);
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

void rewind_channel(int unit) {
    if (!valid(unit) || !g_units[unit].f) return;
    std::rewind(g_units[unit].f);
    g_units[unit].cut_on_write = g_units[unit].readwrite;
    g_units[unit].skip_rest = false;
    g_units[unit].control = false;
    g_units[unit].lines = 0;
}

bool line_too_long(int unit) { return valid(unit) && g_units[unit].f && g_units[unit].too_long; }

int line_number(int unit) { return valid(unit) && g_units[unit].f ? g_units[unit].lines : 0; }

bool line_has_control(int unit) { return valid(unit) && g_units[unit].f && g_units[unit].control; }

ReadStatus read_line(int unit, std::string& line) {
    line.clear();
    if (console_in(unit)) {
        {
            WriteLock lock(kConsoleOut);
            flush_console(lock);
            check_console_out();
        }
        // A console stream that has failed gives no more lines: its end.
        if (!std::getline(*g_in, line)) return ReadStatus::eof;
        // Typed or piped lines lose what the files lose below: the CR of a
        // CR LF line end and the byte-order mark before the first line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!g_in_started && line.compare(0, 3, kBom) == 0) line.erase(0, 3);
        g_in_started = true;
        return ReadStatus::ok;
    }
    if (!valid(unit) || !g_units[unit].f) return ReadStatus::error;
    Channel& c = g_units[unit];
    std::FILE* f = c.f;
    c.too_long = false;
    // A line ends with LF, CR LF or a lone CR, so that text files written on
    // other systems read line by line.
    const auto line_end = [f](int ch) {
        if (ch == '\n') return true;
        if (ch != '\r') return false;
        const int next = std::getc(f);
        if (next != '\n' && next != EOF) std::ungetc(next, f);
        return true;
    };
    int ch;
    // The rest of a line too long, passed over as far as a read may go: a
    // device that never ends gives errors, never a read without end.
    for (std::size_t n = 0; c.skip_rest; ++n) {
        if ((ch = std::getc(f)) == EOF || line_end(ch)) {
            c.skip_rest = false;
        } else if (n >= static_cast<std::size_t>(kMaxLineLength)) {
            c.too_long = true;
            return ReadStatus::error;
        }
    }
    const bool at_start = std::ftell(f) == 0;
    bool any = false;
    c.control = false;
    while ((ch = std::getc(f)) != EOF) {
        if (!any) ++c.lines;
        any = true;
        if (line_end(ch)) break;
        if ((ch < 32 && ch != '\t') || ch == 127) c.control = true;
        if (line.size() >= static_cast<std::size_t>(kMaxLineLength)) {
            c.too_long = c.skip_rest = true;
            return ReadStatus::error;
        }
        line.push_back(static_cast<char>(ch));
    }
    if (!any) return std::ferror(f) ? ReadStatus::error : ReadStatus::eof;
    // The byte-order mark that some editors put before UTF-8 text is no content.
    if (at_start && line.compare(0, 3, kBom) == 0) line.erase(0, 3);
    return ReadStatus::ok;
}

void write_line(int unit, std::string_view text) {
    if (console_in(unit)) unit = kConsoleOut;
    const WriteLock lock(unit);
    if (given_up(unit)) return;
    if (console_out(unit)) {
        if (stopping() && g_out->fail()) return;
        g_out->write(text.data(), static_cast<std::streamsize>(text.size()));
        g_out->put('\n');
        check_console_out();
        return;
    }
    if (!valid(unit) || !g_units[unit].f) return;
    Channel& c = g_units[unit];
    if (c.made_empty) {
        unmark_temporary(unit);
        c.made_empty = false;
    }
    if (c.cut_on_write) {
        std::fflush(c.f);
        const long pos = std::ftell(c.f);
        if (pos >= 0 && ::ftruncate(::fileno(c.f), pos) == 0) std::fseek(c.f, pos, SEEK_SET);
        c.cut_on_write = false;
    }
    errno = 0;
    std::fwrite(text.data(), 1, text.size(), c.f);
    std::fputc('\n', c.f);
    if (c.err == 0 && std::ferror(c.f)) c.err = write_error(c);
}

bool flush(int unit) {
    WriteLock lock(unit);
    if (console_out(unit)) {
        flush_console(lock);
        check_console_out();
        return true;
    }
    if (!valid(unit) || !g_units[unit].f || given_up(unit)) return true;
    return flushed(g_units[unit]);
}

void flush_all() {
    WriteLock lock(kNoUnit);
    flush_console(lock);
    for (int unit = 0; unit < kMaxUnit; ++unit) {
        if (!g_units[unit].f || given_up(unit)) continue;
        lock.writing(unit);
        std::fflush(g_units[unit].f);
    }
}

void at_stop(void (*fn)()) {
    for (int i = 0; i < g_nstop; ++i)
        if (g_stop_fns[i] == fn) return;
    if (g_nstop < 8) g_stop_fns[g_nstop++] = fn;
}

bool make_own_file(std::string_view name, std::string_view text) {
    const std::string path = clean_name(name);
    if (path.empty() || has_control_byte(path)) {
        errno = EINVAL;
        return false;
    }
    // Made and noted under the write lock, which a stop holds: the file is
    // either noted before the stop removes the files noted, or never made.
    // It is noted before it is made, as a making that waits for the disk
    // may end after a stop that gave up waiting, and only once nothing was
    // found at the name (a file there is the user's).
    const WriteLock lock(kNoUnit);
    struct stat found;
    if (::lstat(path.c_str(), &found) == 0) {
        errno = EEXIST;
        return false;
    }
    g_own_files.push_back({full_path(path), false, {}});
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int err = errno;
        g_own_files.pop_back();
        errno = err;
        return false;
    }
    slow_disk(DiskStep::creating);
    if (OwnFile& own = g_own_files.back(); identity_of(fd, own.id)) std::atomic_ref<bool>(own.made).store(true);
    slow_disk(DiskStep::making);
    bool ok = write_all(fd, text);
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) errno = err;
    return ok;
}

bool remove_file(std::string_view name) {
    const std::string path = clean_name(name);
    const WriteLock lock(kNoUnit);
    if (::unlink(path.c_str()) != 0) return false;
    const std::string full = full_path(path);
    for (std::size_t k = 0; k < g_own_files.size(); ++k) {
        if (g_own_files[k].path != full) continue;
        g_own_files.erase(g_own_files.begin() + static_cast<std::ptrdiff_t>(k));
        break;
    }
    return true;
}

void set_temporary_letters(std::string (*fn)()) { g_letters = fn; }

void set_slow_disk(void (*fn)(DiskStep)) { g_slow_disk = fn; }

void close_all() {
    WriteLock lock(kNoUnit);
    flush_console(lock);
    close_files(lock);
}

void stop(int exit_status) {
    // The first thread to stop ends the run; another one waits for the end.
    // The same thread may stop again from a stop function.
    std::thread::id none{};
    const std::thread::id me = std::this_thread::get_id();
    if (!g_stopper.compare_exchange_strong(none, me) && none != me) wait_for_the_end(true);
    if (!g_files_closed.load()) g_exit_status = exit_status;
    // Never given back: the process ends below.
    if (!g_lock_given_up.load() && !g_write_lock.try_lock()) take_or_give_up_the_lock();
    // Each stop function runs at most once, even if it stops again itself.
    while (g_nstop > 0) {
        void (*fn)() = g_stop_fns[--g_nstop];
        fn();
    }
    {
        // The files first: the console may never take its last lines.
        WriteLock lock(kNoUnit);
        close_files(lock);
        remove_own_files();
        remove_temporaries();
        g_files_closed = true;
        // The console's last lines may never be taken even when the stop
        // took the write lock (the run was between two records when the
        // pipe filled): a watcher ends the process if they block.
        try {
            std::thread(end_when_the_console_blocks).detach();
        } catch (const std::system_error&) {
        }
        flush_console(lock);
        // Not fflush(nullptr): it would wait for the console input's lock,
        // held by a thread that waits for a keyboard line when a signal stops
        // the run. Neither stream is touched once the console was given up:
        // the blocked thread holds it.
        if (!given_up(kConsoleOut)) {
            lock.writing(kConsoleOut);
            std::fflush(stdout);
            std::fflush(stderr);
        }
    }
    std::_Exit(g_exit_status.load());
}

}  // namespace vuk::host
