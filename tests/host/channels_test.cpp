// File channels: statuses, accesses, records and the end of a file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "corrupt.hpp"
#include "host/channels.hpp"
#include "tempdir.hpp"
#include "unprivileged.hpp"

namespace vuk {
namespace {

class Channels : public ::testing::Test {
protected:
    void TearDown() override { host::close_channel(30); }
    static void put(const std::string& name, const std::string& text) { std::ofstream(name) << text; }
    static std::string get(const std::string& name) {
        std::ifstream f(name);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    test::WorkDir dir_{"vuk_chan"};
};

TEST_F(Channels, StatusesDecideWhetherTheFileMayExist) {
    put("there.txt", "a\n");
    EXPECT_FALSE(host::open_channel(30, "missing.txt", "old", "read"));
    EXPECT_FALSE(host::open_channel(30, "there.txt", "new", "write"));  // never overwritten
    EXPECT_EQ(get("there.txt"), "a\n");
    EXPECT_FALSE(host::open_channel(30, "   ", "unknown", "write"));  // an empty name
    EXPECT_FALSE(host::open_channel(30, ".", "unknown", "write"));    // a folder
    EXPECT_FALSE(host::open_channel(30, "missing.txt", "OLD ", "read "));  // specifiers are words
    EXPECT_FALSE(std::ifstream("missing.txt").good());                     // and nothing was made
    ASSERT_TRUE(host::open_channel(30, "  there.txt  ", "old", "read"));
    EXPECT_FALSE(host::open_channel(30, "there.txt", "old", "read"));  // the channel is taken
}

TEST(ConsoleChannel, AFailedStreamEndsTheInput) {
    // A console stream that failed never gives another line: reading it
    // again must not report a retryable error for ever.
    std::istringstream in("never read\n");
    in.setstate(std::ios::badbit);
    std::ostringstream out;
    host::bind_console(&in, &out);
    std::string l;
    EXPECT_EQ(host::read_line(5, l), host::ReadStatus::eof);
    host::bind_console(nullptr, nullptr);
}

TEST(ConsoleChannel, KeyboardLinesLoseTheirCarriageReturnAndTheByteOrderMark) {
    // Typed on a terminal in CR LF mode, or piped from a file saved with a
    // byte-order mark: only the first line's mark is no content.
    std::istringstream in("\xEF\xBB\xBFmy.ps\r\n5\r\n\xEF\xBB\xBFx\n\r\n");
    std::ostringstream out;
    host::bind_console(&in, &out);
    std::string l;
    for (const std::string want : {"my.ps", "5", "\xEF\xBB\xBFx", ""}) {
        ASSERT_EQ(host::read_line(5, l), host::ReadStatus::ok);
        EXPECT_EQ(l, want);
    }
    EXPECT_EQ(host::read_line(5, l), host::ReadStatus::eof);
    host::bind_console(nullptr, nullptr);
}

TEST_F(Channels, NamesWithControlBytesNeverOpen) {
    for (const std::string& name : {std::string("a\0b.ps", 6), std::string("a\x1b[2Jb.ps"), std::string("a.ps\r"),
                                   std::string("a\tb"), std::string("a\x7f")}) {
        EXPECT_FALSE(host::open_channel(30, name, "unknown", "write")) << name;
        host::close_channel(30);
    }
    EXPECT_TRUE(std::filesystem::is_empty(".")) << "no file was created";
}

TEST_F(Channels, ReadsRecordsAndTellsTheEndOfTheFile) {
    put("d.txt", "one\r\ntwo\n\nlast");
    ASSERT_TRUE(host::open_channel(30, "d.txt", "old", "read"));
    std::string l;
    const char* want[] = {"one", "two", "", "last"};
    for (const char* w : want) {
        ASSERT_EQ(host::read_line(30, l), host::ReadStatus::ok);
        EXPECT_EQ(l, w);
    }
    EXPECT_EQ(host::read_line(30, l), host::ReadStatus::eof);
    host::rewind_channel(30);
    ASSERT_EQ(host::read_line(30, l), host::ReadStatus::ok);
    EXPECT_EQ(l, "one");
    EXPECT_EQ(host::read_line(31, l), host::ReadStatus::error);  // nothing open there
}

TEST_F(Channels, UnknownWithoutAccessKeepsTheFileUntilItIsWritten) {
    put("u.txt", "old line 1\nold line 2\nold line 3\n");
    ASSERT_TRUE(host::open_channel(30, "u.txt", "unknown"));
    std::string l;
    ASSERT_EQ(host::read_line(30, l), host::ReadStatus::ok);
    EXPECT_EQ(l, "old line 1");
    host::rewind_channel(30);
    host::write_line(30, "new");  // the file now ends after this record
    host::close_channel(30);
    EXPECT_EQ(get("u.txt"), "new\n");
}

TEST_F(Channels, UnknownForWritingStartsAnEmptyFile) {
    put("w.txt", "previous content\n");
    ASSERT_TRUE(host::open_channel(30, "w.txt", "unknown", "write"));
    host::write_line(30, "x");
    host::close_channel(30);
    EXPECT_EQ(get("w.txt"), "x\n");
}

// An earlier file renewed where the user may not write, on a thread that
// holds no privilege (root would write anything): a file the user may not
// write is kept and the opening fails; in a folder the user may not write,
// where nothing can be made beside it, a file the user may write is
// emptied and written in place. Beside a file of a folder the user may
// write, the channel writes beside it.
TEST_F(Channels, RenewWhereTheUserMayNotWrite) {
    namespace fs = std::filesystem;
    fs::create_directory("ro");
    put("locked.ps", "%!\nearlier\n");
    put("free.ps", "%!\nearlier\n");
    put("ro/open.ps", "%!\nearlier\n");
    fs::permissions("locked.ps", fs::perms(0444));
    fs::permissions("ro", fs::perms(0555));
    struct Seen {
        bool opened = false, beside = false, in_place = false, closed = false;
    };
    Seen locked, free, in_ro;
    const auto renew = [](const char* name, Seen& s) {
        s.opened = host::open_channel(30, name, "renew", "write");
        s.beside = host::writes_beside(30);
        s.in_place = host::writes_in_place(30) == host::InPlace::folder_not_writable;
        host::write_line(30, "%!PS-Adobe-3.0");
        s.closed = host::close_channel(30) && s.opened;
    };
    const bool ran = test::without_privileges([&] {
        renew("locked.ps", locked);
        renew("free.ps", free);
        renew("ro/open.ps", in_ro);
    });
    fs::permissions("ro", fs::perms(0755));
    ASSERT_TRUE(ran);
    EXPECT_FALSE(locked.opened);
    EXPECT_EQ(get("locked.ps"), "%!\nearlier\n");
    EXPECT_TRUE(free.opened && free.beside && !free.in_place && free.closed);
    EXPECT_EQ(get("free.ps"), "%!PS-Adobe-3.0\n");
    EXPECT_TRUE(in_ro.opened && !in_ro.beside && in_ro.in_place && in_ro.closed);
    EXPECT_EQ(get("ro/open.ps"), "%!PS-Adobe-3.0\n");
    EXPECT_EQ(std::distance(fs::directory_iterator("ro"), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace vuk

namespace vuk {
namespace {

// A file line is read up to 65536 characters, more than any record of the
// files read takes. A longer one is not read whole (one endless line would
// fill the memory): the read fails and says why, the reads after it pass
// over the rest of the line, failing while each finds more than 65536
// characters of it, and the line after it is read as usual, whatever its
// line end.
TEST_F(Channels, ALineLongerThanAnyRecordIsNotReadWhole) {
    constexpr std::size_t kBound = 65536;
    const std::string at_bound(kBound, 'a'), huge(3'000'000, 'c');
    put("long.txt", at_bound + "\n" + std::string(kBound + 1, 'b') + "\r\nnext\n" + huge + "\rlast\n" + huge);
    ASSERT_TRUE(host::open_channel(30, "long.txt", "old", "read"));
    std::string l;
    ASSERT_EQ(host::read_line(30, l), host::ReadStatus::ok);
    EXPECT_TRUE(l == at_bound) << l.size() << " characters read";
    EXPECT_FALSE(host::line_too_long(30));
    // Reads until one that does not fail: how many failed.
    const auto failures = [&l] {
        int n = 0;
        host::ReadStatus st;
        while ((st = host::read_line(30, l)) == host::ReadStatus::error) {
            ++n;
            EXPECT_TRUE(host::line_too_long(30));
            EXPECT_LE(l.capacity(), 4 * kBound) << "the line was read whole";
            if (n > 100) break;
        }
        EXPECT_FALSE(host::line_too_long(30));
        return std::make_pair(n, st);
    };
    // The line one character too long: one failure, then "next". The line
    // of 3 000 000 characters, passed over 65536 characters a read (and one
    // more that a read may look at): 45 reads fail, 46 at the most.
    using P = std::pair<int, host::ReadStatus>;
    EXPECT_EQ(failures(), P(1, host::ReadStatus::ok));
    EXPECT_TRUE(l == "next") << l.substr(0, 20) << "... of " << l.size() << " characters";
    const P past_huge = failures();
    EXPECT_GE(past_huge.first, 45);
    EXPECT_LE(past_huge.first, 46);
    EXPECT_EQ(past_huge.second, host::ReadStatus::ok);
    EXPECT_TRUE(l == "last") << l.substr(0, 20) << "... of " << l.size() << " characters";
    EXPECT_EQ(failures().second, host::ReadStatus::eof);  // the file ends inside a line too long
    host::close_channel(30);
    EXPECT_FALSE(host::line_too_long(30));
}

// Every opening that may read takes a regular file only. Reading a named
// pipe waits for a writer, or while one holds it open for its data, where
// no stop can end the wait; a device such as /dev/zero never ends. Each is
// refused at once and says why; a folder fails as before, with its own
// cause; a link to a regular file is read. Opened only to be written, a
// named pipe is taken as before (a write that waits is given up by the
// stop). In a child with a time limit: an opening that waits fails the test
// instead of holding it.
TEST_F(Channels, OnlyRegularFilesAreOpenedToBeRead) {
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    ASSERT_EQ(::mkfifo("held", 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, "sock");
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    put("data.txt", "first line\n");
    std::filesystem::create_symlink("data.txt", "link.txt");
    std::filesystem::create_symlink("held", "topipe");
    const test::ChildEnd end = test::run_in_child(
        [] {
            // A writer holds "held" open, as a program feeding it would.
            const int writer = ::open("held", O_RDWR);
            if (writer < 0) return 10;
            int code = 20;
            for (const char* name : {"pipe", "held", "topipe", "/dev/zero", "sock"}) {
                for (const auto& [status, access] : std::vector<std::pair<const char*, const char*>>{
                         {"old", "read"}, {"old", ""}, {"old", "write"}, {"unknown", "read"}, {"unknown", ""}}) {
                    ++code;
                    if (host::open_channel(30, name, status, access)) return code;
                    const host::Failure f = host::last_failure();
                    if (!f.not_regular || f.step != host::Failure::Step::opening) return 100 + code;
                }
            }
            if (host::open_channel(30, ".", "old", "read")) return 1;
            const host::Failure folder = host::last_failure();
            if (folder.not_regular || folder.error != EISDIR) return 2;
            std::string l;
            if (!host::open_channel(30, "link.txt", "old", "read") || host::read_line(30, l) != host::ReadStatus::ok ||
                l != "first line")
                return 3;
            host::close_channel(30);
            if (!host::open_channel(30, "held", "unknown", "write")) return 4;
            host::write_line(30, "taken");
            host::close_channel(30);
            char got[6] = {};
            if (::read(writer, got, 5) != 5 || std::string(got) != "taken") return 5;
            return 0;
        },
        10);
    ::close(sock);
    EXPECT_FALSE(end.timed_out) << "an opening waited";
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.status, 0) << "see the code returned by the child";
    EXPECT_TRUE(std::filesystem::is_fifo("pipe"));
}

TEST_F(Channels, LineEndsOfOtherSystemsAndAByteOrderMark) {
    put("mac.txt", "\xEF\xBB\xBFtitle\rstrike\tdip\r\n10 20\r30 40");
    ASSERT_TRUE(host::open_channel(30, "mac.txt", "old", "read"));
    std::string l;
    const char* want[] = {"title", "strike\tdip", "10 20", "30 40"};
    for (const char* w : want) {
        ASSERT_EQ(host::read_line(30, l), host::ReadStatus::ok);
        EXPECT_EQ(l, w);
    }
    EXPECT_EQ(host::read_line(30, l), host::ReadStatus::eof);
}

}  // namespace
}  // namespace vuk
