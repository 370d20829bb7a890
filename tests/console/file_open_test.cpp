#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tempdir.hpp"
#include "base/fixed_text.hpp"
#include "console/file_open.hpp"
#include "console/console_block.hpp"
#include "console_harness.hpp"
#include "console_test_util.hpp"
#include "host/channels.hpp"
#include "unprivileged.hpp"

namespace vuk {
namespace {

namespace fs = std::filesystem;
using test::rep;
using test::sp;

// Each test runs in a fresh folder of its own.
class FileOpening : public testing::Test {
protected:
    void TearDown() override { host::close_all(); }
    static void write(const std::string& name, const std::string& content) {
        fs::create_directories(fs::path(name).parent_path().empty() ? "." : fs::path(name).parent_path());
        std::ofstream(name) << content;
    }
    static std::string read_first(int unit) {
        std::string l;
        host::read_line(unit, l);
        return l;
    }
    static std::string name_line(const std::string& name) { return " File name = " + name + sp(250 - static_cast<int>(name.size())); }

    test::WorkDir dir_{"vukopen"};
};

TEST_F(FileOpening, InsistingOpeningAsksAgainUntilANameOpens) {
    write("data/run1/faults.txt", "first line");
    test::Console con({"missing.txt", "", "data/run1/faults.txt"});
    FText<80> name("none");
    opef2(name, "FAULT+SLIP data input", 12, "old", 0);
    EXPECT_EQ(name.trimmed(), "faults.txt");
    EXPECT_EQ(read_first(12), "first line");
    EXPECT_LINES(con.lines(),
                 {" @ subroutine opef2" + sp(16) + " v5.2 2023-04-25", " OPENING FAULT+SLIP data input FILE",
                  " Enter FAULT+SLIP data input file name", " Default = none", " New value = missing.txt" + sp(239),
                  " ///" + sp(10) + "subroutine opef2" + sp(8) + sp(10) + "///",
                  " COULD NOT OPEN FAULT+SLIP data input FILE", " NO SUCH FILE OR DIRECTORY",
                  name_line("missing.txt"), " for unit =   12", " ===> RETRYING", " ===> HIT RETURN TO CONTINUE",
                  " OPENING FAULT+SLIP data input FILE", " Default = missing.txt"});
}

TEST_F(FileOpening, TypedNameWithAControlByteIsRefusedAndAskedAgain) {
    // An escape sequence would hide part of the name on the terminal; the
    // echo shows it in caret form and the name is asked again.
    test::Console con({"bad\x1b[2J.ps", "", "good.ps"});
    FText<80> name("none");
    opef2(name, "plot", 20, "unknown", 0);
    EXPECT_EQ(name.trimmed(), "good.ps");
    EXPECT_LINES(con.lines(), {" New value = bad^[[2J.ps" + sp(240), " FILE NAME HOLDS A CONTROL CHARACTER",
                               " ===> ASKING AGAIN", " New value = good.ps" + sp(243)});
    host::close_all();
    int files = 0;
    for (const auto& e : fs::directory_iterator(".")) files += e.path().filename() == "good.ps" ? 1 : 100;
    EXPECT_EQ(files, 1) << "only good.ps was created";
}

TEST_F(FileOpening, NewNeverOverwritesAnExistingFile) {
    write("report.txt", "keep me");
    test::Console con({"", "", "other.txt"});
    FText<50> name("report.txt");
    opef2(name, "report", 23, "new", 0);
    EXPECT_EQ(name.trimmed(), "other.txt");
    host::write_line(23, "new content");
    host::close_channel(23);
    std::ifstream in("report.txt");
    std::string l;
    std::getline(in, l);
    EXPECT_EQ(l, "keep me");
    EXPECT_TRUE(fs::exists("other.txt"));
    EXPECT_LINES(con.lines(), {" COULD NOT OPEN report FILE", " ===> RETRYING"});
}

TEST_F(FileOpening, EmptyNameNeverOpens) {
    test::Console con({"", "", "ok.txt"});
    FText<20> name;  // all blank, as the optimal-stress plot file starts
    opef2(name, "PostScript plot", 50, "unknown", 0);
    EXPECT_EQ(name.trimmed(), "ok.txt");
    EXPECT_LINES(con.lines(), {" ichar =  32 => use default value", " COULD NOT OPEN PostScript plot FILE"});

    test::Console con2;
    FText<20> blank;
    int ierr = 0;
    opef1(blank, "PostScript plot", 51, "unknown", "write", 1, -1, ierr);
    EXPECT_EQ(ierr, 1);
}

TEST_F(FileOpening, SilentOpeningWritesNothing) {
    write("in.txt", "x");
    test::Console con;
    FText<30> name("./sub/../in.txt");
    fs::create_directory("sub");
    opef2(name, "data", 12, "old", 7);
    EXPECT_EQ(name.trimmed(), "in.txt");
    EXPECT_TRUE(con.lines().empty());
}

TEST_F(FileOpening, QuestionCutAtFortyCharacters) {
    write("f.txt", "x");
    test::Console con({"f.txt"});
    FText<80> name("none");
    opef2(name, "FAULT+SLIP+RAKE.RANGE data input", 12, "old", 0);
    // 32 characters of label and " file name" make 42: the last two are cut.
    EXPECT_LINES(con.lines(), {" Enter FAULT+SLIP+RAKE.RANGE data input file na"});
}

TEST_F(FileOpening, InsistingOpeningWithoutDialogueStops) {
    FText<20> name("missing.txt");
    EXPECT_EXIT(test::typed_to_stderr({""}, [&] { opef2(name, "colour table", 20, "old", 7); }),
                testing::ExitedWithCode(1),
                "^ \\*{50}\n.*COULD NOT OPEN colour table FILE\n NO SUCH FILE OR DIRECTORY\n"
                " File name = missing.txt *\n for unit =   20\n"
                " ===> STOPPING EXECUTION\n ===> HIT RETURN TO CONTINUE\n \\*{50}\n.*&&&&.*\n  \n$");
    EXPECT_EXIT(test::typed_to_stderr({""}, [&] { opef2(name, "colour table", 20, "old", 1); }),
                testing::ExitedWithCode(1), "OPENING colour table FILE.*STOPPING EXECUTION");
}

// A file to be read must be a regular file: reading a named pipe waits for
// a writer for ever, a device such as /dev/zero never ends. Such a name is
// refused and asked again, the default offered before kept (only the user
// knows another name); a link to a regular file is read. Without dialogue
// the opening fails and the run stops, as for a file that does not open.
TEST_F(FileOpening, DataFileThatIsNotARegularFileIsRefused) {
    ASSERT_EQ(::mkfifo("pipe.txt", 0600), 0);
    write("data.txt", "first line");
    fs::create_symlink("pipe.txt", "topipe.txt");
    fs::create_symlink("data.txt", "link.txt");
    test::Console con({"pipe.txt", "", "/dev/zero", "", "topipe.txt", "", "link.txt"});
    FText<80> name("data.txt");
    opef2(name, "FAULT+SLIP data input", 12, "old", 0);
    EXPECT_EQ(con.unread(), "");
    ASSERT_EQ(name.trimmed(), "link.txt");  // else reading the pipe would wait for ever
    EXPECT_EQ(read_first(12), "first line");
    std::vector<std::string> want;
    for (const std::string typed : {"pipe.txt", "/dev/zero", "topipe.txt"}) {
        want.insert(want.end(), {" New value = " + typed + sp(250 - static_cast<int>(typed.size())),
                                 " NOT A REGULAR FILE: " + typed, " IT CANNOT BE OPENED AS FAULT+SLIP data input FILE",
                                 " ===> GIVE ANOTHER NAME", " ===> HIT RETURN TO CONTINUE",
                                 " OPENING FAULT+SLIP data input FILE", " Default = data.txt"});
    }
    EXPECT_LINES(con.lines(), want);
    EXPECT_TRUE(fs::is_fifo("pipe.txt"));

    FText<80> fifo("pipe.txt");
    EXPECT_EXIT(test::typed_to_stderr({""}, [&] { opef2(fifo, "data", 12, "old", 1); }),
                testing::ExitedWithCode(1), "OPENING data FILE.*COULD NOT OPEN data FILE.*STOPPING EXECUTION");
}

// Every opening names the cause when the name typed is no file it can
// take. A folder, a named pipe, a device is no regular file; anything else
// has the system's reason; at a name that must be new, anything found
// there (a folder, a pipe, a device, a file, a link that leads nowhere) is
// a file that exists. A pipe or a device to be read gets a box of its own
// and the name is asked again; any other failure gets the box that
// retries, and where the caller then gives up with a stop level, the box
// that says so names the cause again. The openings are called as the
// program calls them, on a thread without privileges, so that the file no
// one may read binds root too.
TEST_F(FileOpening, EveryFailedOpeningNamesItsCause) {
    fs::create_directory("dir");
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    write("data.txt", "first line");
    write("locked.txt", "x");
    fs::permissions("locked.txt", fs::perms::none);
    fs::create_symlink("nowhere", "dangling");
    const std::string opens, own_box = "(the box of a file that is no regular file)";
    struct Kind {
        std::string path;
        std::string old_cause, new_cause;  // opens: no box
    };
    const std::string exists = "FILE EXISTS", none = "NO SUCH FILE OR DIRECTORY";
    const Kind kinds[] = {
        {"dir", "NOT A REGULAR FILE", exists},  {"pipe", own_box, exists},     {"/dev/null", own_box, exists},
        {"data.txt", opens, exists},           {"dangling", none, exists},    {"missing.txt", none, opens},
        {"locked.txt", "PERMISSION DENIED", exists},
    };
    struct Opening {
        const char* what;
        std::string label;
        int unit;
        bool fresh;               // status "new", else "old"
        int opener;               // opef1 or opef2
        int stoplevel;            // opef1: after giving up
    };
    const Opening openings[] = {
        {"data file", "FAULT+SLIP data input", 12, false, 2, 0},
        {"colour table", "color table input", 20, false, 2, 0},
        {"report", "result output", 23, true, 2, 0},
        {"command file", "alternate standard input", 15, false, 1, -1},
        {"line file", "UTIG coastline", 2, false, 1, 0},
    };
    const std::string pause = " ===> HIT RETURN TO CONTINUE";
    for (const Opening& o : openings) {
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::string(o.what) + ", " + k.path);
            const std::string& cause = o.fresh ? k.new_cause : k.old_cause;
            const std::string good = o.fresh ? "fresh.txt" : "data.txt";
            const std::string unit = " for unit =" + sp(5 - static_cast<int>(std::to_string(o.unit).size())) +
                                     std::to_string(o.unit);
            std::vector<std::string> typed = {k.path};
            std::vector<std::vector<std::string>> boxes;
            if (!cause.empty()) typed = {k.path, "", good};  // the box's pause, then a name that opens
            if (cause == own_box) {
                boxes.push_back({" NOT A REGULAR FILE: " + k.path, " IT CANNOT BE OPENED AS " + o.label + " FILE",
                                 " ===> GIVE ANOTHER NAME", pause});
            } else if (!cause.empty()) {
                boxes.push_back({" COULD NOT OPEN " + o.label + " FILE", " " + cause, name_line(k.path), unit,
                                 o.opener == 2 ? " ===> RETRYING" : " ===> RETRYING TO OPEN THE FILE", pause});
                if (o.opener == 1) typed = {k.path, "", "0"};  // no retry
                if (o.opener == 1 && o.stoplevel == 0) {
                    typed.insert(typed.end(), {"", ""});  // resumes, and the pause
                    const std::string dots = " " + rep('.', 42);
                    boxes.push_back({" FAILED TO OPEN " + o.label + " FILE", " " + cause, name_line(k.path), unit,
                                     " RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED", dots, " RESUME ?",
                                     " Enter (0/1)(n/y)(N/Y)", " or return for default value or h for help",
                                     " Default = Yes", " New value =  Yes", dots, " RESUMING EXECUTION", pause});
                }
            }
            test::Console con(typed);
            FText<80> name("data.txt");
            int ierr = 0;
            ASSERT_TRUE(test::without_privileges([&] {
                if (o.opener == 2) opef2(name, o.label, o.unit, o.fresh ? "new" : "old", 0);
                else opef1(name, o.label, o.unit, "old", "read", 0, o.stoplevel, ierr);
            }));
            host::close_all();
            EXPECT_EQ(con.unread(), "");
            const auto got = test::box_bodies(con.lines());
            ASSERT_EQ(got.size(), boxes.size());
            for (std::size_t b = 0; b < boxes.size(); ++b) EXPECT_EQ(got[b], boxes[b]) << "box " << b + 1;
            const bool gave_up = o.opener == 1 && boxes.size() > 0 && cause != own_box;
            EXPECT_EQ(ierr, gave_up ? 1 : 0);
            EXPECT_EQ(name.trimmed(), gave_up ? "data.txt" : cause.empty() ? k.path : good);
            for (const char* made : {"fresh.txt", "missing.txt"}) fs::remove(made);
        }
    }
}

TEST_F(FileOpening, GivingUpWithNegativeStopLevelProceeds) {
    test::Console con({"nodir/x.ps", "", "0"});
    FText<50> name("vuk.ps");
    int ierr = 0;
    opef1(name, "PostScript plot", 50, "unknown", "write", 0, -1, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(name.trimmed(), "vuk.ps");
    const std::string dashes = " " + rep('-', 43);
    EXPECT_LINES(con.lines(), {" @ subroutine opef1" + sp(16) + " v1.1 2024-05-29", " OPENING PostScript plot FILE",
                               " COULD NOT OPEN PostScript plot FILE", name_line("nodir/x.ps"), " for unit =   50",
                               " ===> RETRYING TO OPEN THE FILE", " ===> HIT RETURN TO CONTINUE",
                               " Retry (1) or proceed without retrying (0) ?", " New value =  No ", dashes,
                               " Could not open PostScript plot file", " => Proceeding", dashes});
    EXPECT_EQ(con.lines().back(), dashes);
}

TEST_F(FileOpening, RetryThenSuccess) {
    test::Console con({"nodir/x.ps", "", "", "good.ps"});
    FText<50> name("vuk.ps");
    int ierr = 1;
    opef1(name, "PostScript plot", 50, "unknown", "write", 0, 1, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(name.trimmed(), "good.ps");
    EXPECT_TRUE(host::is_open(50));
    EXPECT_LINES(con.lines(), {" New value =  Yes", " OPENING PostScript plot FILE", " Default = nodir/x.ps"});
}

TEST_F(FileOpening, SilentGiveUpPrintsNothing) {
    test::Console con;
    FText<50> name("nothere.txt");
    int ierr = 0;
    opef1(name, "UTIG coastline", 2, "old", "read", 7, -1, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_TRUE(con.lines().empty());
    // Any other mode announces, asks nothing and gives up at once.
    test::Console con2({"unread"});
    opef1(name, "UTIG coastline", 2, "old", "read", 1, -1, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_LINES(con2.lines(), {" OPENING UTIG coastline FILE", " Could not open UTIG coastline file"});
    EXPECT_EQ(con2.unread(), "unread\n");
}

TEST_F(FileOpening, GivingUpWithStopLevelOneMayGoOn) {
    test::Console con({"n", ""});
    FText<50> name("nothere.txt");
    int ierr = 0;
    opef1(name, "alternate standard input", 15, "old", "read", 1, 1, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_LINES(con.lines(), {" FAILED TO OPEN alternate standard input FILE", " NO SUCH FILE OR DIRECTORY",
                               name_line("nothere.txt"), " for unit =   15", " UNRECOVERABLE ERROR ==> QUITTING ADVISED",
                               " ENTERING THE TWILIGHT ZONE OF COMPUTING !"});
}

TEST_F(FileOpening, GivingUpWithStopLevelOneStopsOnReturn) {
    FText<50> name("nothere.txt");
    int ierr = 0;
    EXPECT_EXIT(test::typed_to_stderr({"", ""}, [&] { opef1(name, "map", 2, "old", "read", 1, 1, ierr); }),
                testing::ExitedWithCode(1), "FAILED TO OPEN map FILE.*EXECUTION STOPPED BY USER");
}

TEST_F(FileOpening, RetryQuestionAnsweredAtTheKeyboardDuringACommandFile) {
    write("cmd.txt", "nodir/a.ps\ngood.ps\n");
    ASSERT_TRUE(host::open_channel(15, "cmd.txt", "old", "read"));
    test::Console con({"", "1"});  // keyboard: the pause and the retry answer
    iocom.IUNITCMD = 15;
    iocom.IUNITIN = 15;
    iocom.LCMDOPEN = true;
    FText<50> name("vuk.ps");
    int ierr = 1;
    opef1(name, "PostScript plot", 50, "unknown", "write", 0, 1, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(name.trimmed(), "good.ps");
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" ===> HIT RETURN TO RESUME COMMANDS", " New value =  Yes"});
}

// A typed name that does not fit is refused with its reason and asked
// again; it is never opened cut (the cut name would be another file, its
// extension lost). A typed answer holds 80 characters; a file to be
// written must also fit the caller's name text (50 for a plot file), which
// offers it next time, without its folder. The refusal names the limit
// that was passed.
TEST_F(FileOpening, NameLongerThanItsFieldIsRefusedAndAskedAgain) {
    const std::string n80 = rep('a', 76) + ".txt", n81 = rep('b', 77) + ".txt", n51 = rep('c', 47) + ".dat";
    write(n80.substr(0, 79) + "x", "");  // an old file of 80 characters, to be read
    struct Case {
        int opener;  // 1 or 2: opef1 or opef2
        std::string status, typed;
        int room;
        std::string limit;  // the refusal's words after "FILE NAME", empty when accepted
    };
    const std::string over80 = "LONGER THAN 80", over50 = "LONGER THAN 50";
    const Case cases[] = {
        {2, "new", n81, 80, over80},      {2, "new", "sub/" + n80, 250, over80},   // 84 typed, cut at 80
        {2, "new", n80, 80, ""},        {2, "old", n80.substr(0, 79) + "x", 80, ""},
        {2, "old", n81 + "yy", 80, over80}, {1, "unknown", n51, 50, over50},
        {1, "unknown", n51.substr(1), 50, ""}, {1, "unknown", rep('d', 90), 250, over80},
        // A plot path of 86 characters: the 80 of the path were passed, not
        // the 50 of the name without its folder (that is 82 long, but cut).
        {1, "unknown", "sub/" + rep('e', 79) + ".ps", 50, over80},
        {1, "unknown", "sub/" + n51, 50, "WITHOUT ITS FOLDER " + over50},
        {1, "unknown", "sub/" + n51.substr(1), 50, ""},
    };
    fs::create_directory("sub");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string fallback = c.status == "old" ? n80.substr(0, 79) + "x" : "fallback.txt";
        test::Console con({c.typed, "", ""});
        FText<250> name(fallback);
        TextRef ref(name.c, c.room);
        int ierr = 0;
        if (c.opener == 2) opef2(ref, "data", 12, c.status, 0);
        else opef1(ref, "PostScript plot", 50, c.status, "write", 0, -1, ierr);
        EXPECT_EQ(ierr, 0);
        host::close_all();
        const std::string refusal = " FILE NAME " + c.limit + " CHARACTERS";
        if (c.limit.empty()) {
            EXPECT_FALSE(test::has_subsequence(con.lines(), {" ===> ASKING AGAIN"}));
            EXPECT_EQ(std::string(ref.view().substr(0, c.typed.size())), fs::path(c.typed).filename().string());
            continue;
        }
        // Refused, then Return takes the default offered again: the caller's.
        EXPECT_LINES(con.lines(), {refusal, " ===> ASKING AGAIN", " Default = " + fallback});
        EXPECT_EQ(trim(ref.view()), fallback);
        for (const auto& e : fs::recursive_directory_iterator(".")) {
            const std::string path = e.path().lexically_relative(".").string();
            if (!e.is_directory()) EXPECT_NE(c.typed.rfind(path, 0), 0u) << "written cut: " << path;
        }
        fs::remove(fallback);
    }
}

// After a refused name the question offers a name that can be used: the
// default offered before when it can, else the first free name numbered
// after it. A file to be read keeps its default; a failed opening that is
// not a refusal (no such folder) offers the failed name again.
TEST_F(FileOpening, RefusedNameIsNotOfferedAgain) {
    write("report.txt", "a report\n");
    write("old.ps", "%!PS\n");
    write("vuk_1.ps", "another report\n");
    write("in.txt", "x");
    fs::create_symlink("report.txt", "link.ps");
    fs::create_symlink("report.txt", "vuk.ps");
    struct Case {
        const char* what;
        std::vector<std::string> typed;
        std::string def;
        bool plot;  // the plot file (opef1, PostScript files replaced), else a data file (opef2)
        std::string status, want;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a link typed, then Return: the caller's default, which can be used", {"link.ps", "", ""}, "old.ps", true,
         "unknown", "old.ps", {" EXISTING FILE KEPT: link.ps", " ===> GIVE ANOTHER NAME", " Default = old.ps"}},
        {"the default itself a link, vuk_1.ps a report: vuk_2.ps", {"", "", ""}, "vuk.ps", true, "unknown",
         "vuk_2.ps", {" EXISTING FILE KEPT: vuk.ps", " Default = vuk_2.ps"}},
        {"an existing report under new: the next free name", {"", "", ""}, "report.txt", false, "new",
         "report_1.txt", {" COULD NOT OPEN data FILE", " ===> RETRYING", " Default = report_1.txt"}},
        {"a control byte, then Return: the default before", {"x\x01y.txt", "", ""}, "in.txt", false, "old",
         "in.txt", {" FILE NAME HOLDS A CONTROL CHARACTER", " Default = in.txt"}},
        {"no such folder: the failed name again (it may be made meanwhile)", {"nodir/x.ps", "", "", "good.ps"},
         "vuk.ps", true, "unknown", "good.ps", {" New value =  Yes", " Default = nodir/x.ps"}},
    };
    const auto plot = [](std::string_view p) { return host::file_starts_with(p, "%!"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Console con(c.typed);
        FText<50> name(c.def);
        int ierr = 0;
        if (c.plot) opef1(name, "PostScript plot", 50, c.status, "write", 0, -1, ierr, plot);
        else opef2(name, "data", 12, c.status, 0);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(name.trimmed(), c.want);
        EXPECT_LINES(con.lines(), c.lines);
        host::close_all();
    }
    EXPECT_EQ(test::read_file("report.txt"), "a report\n");
    EXPECT_EQ(test::read_file("vuk_1.ps"), "another report\n");
}

TEST_F(FileOpening, EndOfKeyboardInputAtTheNameQuestion) {
    FText<50> name("x");
    EXPECT_EXIT(test::typed_to_stderr({}, [&] { opef2(name, "data", 12, "old", 0); }), testing::ExitedWithCode(2),
                "Enter data file name");
}

}  // namespace
}  // namespace vuk
