// Opening, paging and closing of the plot file, the page-format defaults
// file, and the closing at the end of a run.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "filelimit.hpp"
#include "host/channels.hpp"
#include "plot_fixture.hpp"
#include "unprivileged.hpp"

namespace vuk::test {
namespace {

const std::vector<std::string> kPortraitHeader = {"%!PS-Adobe-3.0",
                                                   "%%Pages: (atend)",
                                                   "%%BoundingBox:    0    0  595  842",
                                                   "%%Orientation: Portrait",
                                                   "%%DocumentMedia: A4 595 842 0 () ()",
                                                   "%%EndComments",
                                                   "% Initialize coordinate system and scales",
                                                   " 0.000  0.000  0.000 setrgbcolor",
                                                   "% Ready to go",
                                                   "%%Page:   1   1"};
const std::vector<std::string> kTrailer1 = {"showpage", "%%End Page", "%%Trailer", "%%Pages:   1", "%%EOF"};

void write_file(const std::string& name, const std::string& content) {
    std::ofstream f(name);
    f << content;
}

std::string read_file(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

using PlotFile = PlotTest;

TEST_F(PlotFile, FirstOpeningWritesDefaultsFileAndAClosedFileHasOnePage) {
    Console con({"", "t.ps", ""});
    open_default();
    EXPECT_TRUE(iocom.LPLOTOPEN);
    plend();
    EXPECT_FALSE(iocom.LPLOTOPEN);
    EXPECT_LINES(con.lines(), {" Orientation and size = Portrait A4         ", " Use default settings ?",
                               " updating or creating tarvo9_ini.txt", " tarvo9_ini.txt updated or created",
                               " OPENING PostScript plot FILE", " UPDATING SUBPLOT SCALING",
                               " UPDATING PLOT ATTRIBUTESS", " Ready to close the PostScript plot file",
                               " Enter CR = Return to close the PostScript file", " The PostScript plot file is closed"});
    EXPECT_EQ(file_lines("tarvo9_ini.txt"), (std::vector<std::string>{"  1 'Portrait A4'", " "}));
    std::vector<std::string> want = kPortraitHeader;
    want.push_back("0.57 setlinewidth");
    want.insert(want.end(), kTrailer1.begin(), kTrailer1.end());
    EXPECT_EQ(file_lines("t.ps"), want);
    EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
}

TEST_F(PlotFile, ChangedPageFormatIsWrittenAndKeptForTheNextOpening) {
    {
        Console con({"n", "4", "", ""});
        open_default();
        plend();
        EXPECT_LINES(con.lines(), {"         Updating Default Settings:", " Page orientation and size ....... Command",
                                   " Portrait A4          .................. 1",
                                   " Landscape US Letter  .................. 4"});
    }
    EXPECT_EQ(file_lines("tarvo9_ini.txt"), (std::vector<std::string>{"  4 'Landscape US Letter'", " "}));
    const auto ps = file_lines("t.ps");
    EXPECT_LINES(ps, {"%%BoundingBox:    0    0  612  792", " 612    0 translate 90 rotate", "% Ready to go"});
    EXPECT_EQ(ghostscript_errors(path("t.ps")), "");

    // Next opening with the defaults: format 4 again, the file untouched.
    Console con({"", "u.ps", ""});
    open_default("u.ps");
    plend();
    EXPECT_LINES(con.lines(), {" Orientation and size = Landscape US Letter "});
    for (const auto& l : con.lines()) EXPECT_EQ(l.find("updating or creating"), std::string::npos);
    EXPECT_LINES(file_lines("u.ps"), {"%%BoundingBox:    0    0  612  792", " 612    0 translate 90 rotate"});
    EXPECT_EQ(ghostscript_errors(path("u.ps")), "");

    // The defaults declined and the format they held picked again: the file
    // is written all the same (here from a shorter form of format 4).
    write_file("tarvo9_ini.txt", "4\n");
    Console same({"n", "4", "", ""});
    open_default("v.ps");
    plend();
    EXPECT_EQ(same.unread(), "");
    EXPECT_LINES(same.lines(), {" updating or creating tarvo9_ini.txt", " tarvo9_ini.txt updated or created"});
    EXPECT_EQ(file_lines("tarvo9_ini.txt"), (std::vector<std::string>{"  4 'Landscape US Letter'", " "}));
    EXPECT_EQ(ghostscript_errors(path("v.ps")), "");
}

TEST_F(PlotFile, BadDefaultsFileMeansPortraitA4WithAWarningAndIsRewritten) {
    // An empty or damaged file is said (a warning and its pause); a good one
    // is taken silently.
    for (const char* content : {"7\n", "word\n", "", "\n\n", "  3 'Landscape A4'\n"}) {
        SCOPED_TRACE(content);
        write_file("tarvo9_ini.txt", content);
        const bool good = std::string(content).find('3') != std::string::npos;
        Console con(good ? std::vector<std::string>{"", "t.ps", ""} : std::vector<std::string>{"", "", "t.ps", ""});
        open_default();
        plend();
        EXPECT_EQ(con.unread(), "");
        const auto lines = con.lines();
        const std::string warning = " PAGE-FORMAT DEFAULTS FILE EMPTY OR DAMAGED: tarvo9_ini.txt";
        EXPECT_EQ(count_lines(lines, warning), good ? 0 : 1);
        if (!good) EXPECT_LINES(lines, {warning, " ==> BUILT-IN DEFAULT USED: Portrait A4", " tarvo9_ini.txt updated or created"});
        EXPECT_EQ(file_lines("tarvo9_ini.txt")[0], good ? "  3 'Landscape A4'" : "  1 'Portrait A4'");
        EXPECT_LINES(file_lines("t.ps"), {good ? " 595    0 translate 90 rotate" : "%%BoundingBox:    0    0  595  842"});
        EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
    }
}

// A folder at the defaults file's name is read as no defaults file, and
// cannot be replaced: the box that says so names the cause; Return resumes
// and the plot is made in the built-in format, the folder left as it was.
TEST_F(PlotFile, ADefaultsFileThatIsAFolderIsSaidToBeNoRegularFile) {
    std::filesystem::create_directory("tarvo9_ini.txt");
    // The defaults, the resumption, the box's pause, the plot file's name,
    // the closing.
    Console con({"", "", "", "t.ps", ""});
    open_default();
    plend();
    EXPECT_EQ(con.unread(), "");
    const std::string dots = " " + std::string(42, '.');
    const auto boxes = box_bodies(con.lines());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (std::vector<std::string>{
                            " FAILED TO OPEN plot init FILE", " NOT A REGULAR FILE",
                            " File name = " + padded("tarvo9_ini.txt", 250), " for unit =   50",
                            " RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED", dots, " RESUME ?",
                            " Enter (0/1)(n/y)(N/Y)", " or return for default value or h for help", " Default = Yes",
                            " New value =  Yes", dots, " RESUMING EXECUTION", " ===> HIT RETURN TO CONTINUE"}));
    EXPECT_LINES(con.lines(), {" Could not update or create tarvo9_ini.txt",
                               " => altered defaults are not saved for next run", " The PostScript plot file is closed"});
    EXPECT_TRUE(std::filesystem::is_directory("tarvo9_ini.txt"));
    EXPECT_LINES(file_lines("t.ps"), {"%%BoundingBox:    0    0  595  842"});
    EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
}

// The files of the working folder, sorted.
std::vector<std::string> folder_names() {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(".")) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// A defaults file that the user may not read holds defaults saved by an
// earlier run, which nobody can see: the box names the cause, the built-in
// format is offered, and the file is never written over, neither when the
// defaults are taken nor when a format is picked (that format serves this
// plot only). A file the user may read but not write (his own read-only
// file, another user's file in his folder), and a link to such a file, are
// read as usual, and kept as they are, the link a link and its target with
// its owner and mode, when a format is picked: a box names the cause, and
// the format serves this plot only. A damaged one is kept too, with the
// built-in format; the lines of a format not saved come only when one was
// picked. On a thread without privileges, as root reads and writes any
// file. The rows with another user's file need a test that may give a file
// to another user (root): elsewhere they are skipped, the others run.
TEST_F(PlotFile, ADefaultsFileTheUserMayNotReadOrWriteIsSaidAndKept) {
    namespace fs = std::filesystem;
    const uid_t me = ::geteuid();
    const uid_t other_user = me == 65534 ? 65533 : 65534;
    struct Case {
        const char* what;
        fs::perms mode;
        bool other_user;     // the file belongs to another user
        const char* target;  // tarvo9_ini.txt a link to this file; nullptr: the file itself
        const char* content;  // nullptr: a saved Landscape A4
        std::vector<std::string> answers;
        std::vector<std::vector<std::string>> boxes;  // the boxes shown, in order
        const char* offered;     // the format offered as default
        const char* not_saved;   // why a picked format is not saved; nullptr: no such lines
        const char* bounding_box;
        const char* turn;  // landscape formats only
    };
    const std::string saved = "  3 'Landscape A4'\n \n";
    const std::vector<std::string> unreadable = {
        " PAGE-FORMAT DEFAULTS FILE UNREADABLE: tarvo9_ini.txt (PERMISSION DENIED)",
        " ==> BUILT-IN DEFAULT USED: Portrait A4", " ==> THE FILE IS LEFT AS IT IS", " ===> HIT RETURN TO CONTINUE"};
    const std::vector<std::string> not_writable = {
        " PAGE-FORMAT DEFAULTS FILE NOT WRITABLE: tarvo9_ini.txt (PERMISSION DENIED)",
        " ==> FORMAT USED FOR THIS PLOT ONLY: Portrait US Letter", " ==> THE FILE IS LEFT AS IT IS",
        " ===> HIT RETURN TO CONTINUE"};
    const std::vector<std::string> damaged = {" PAGE-FORMAT DEFAULTS FILE EMPTY OR DAMAGED: tarvo9_ini.txt",
                                              " ==> BUILT-IN DEFAULT USED: Portrait A4",
                                              " ===> HIT RETURN TO CONTINUE"};
    const std::vector<std::string> damaged_not_writable = {
        " PAGE-FORMAT DEFAULTS FILE NOT WRITABLE: tarvo9_ini.txt (PERMISSION DENIED)",
        " ==> FORMAT USED FOR THIS PLOT ONLY: Portrait A4", " ==> THE FILE IS LEFT AS IT IS",
        " ===> HIT RETURN TO CONTINUE"};
    const char* const portrait_a4 = "%%BoundingBox:    0    0  595  842";
    const char* const letter = "%%BoundingBox:    0    0  612  792";
    const char* const landscape_a4 = " 595    0 translate 90 rotate";
    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms others_read = read_only | fs::perms::owner_write;
    const std::vector<std::string> pick_letter = {"n", "2", "", "t.ps", ""};
    const Case cases[] = {
        // unreadable: the box's pause first
        {"unreadable, defaults taken", fs::perms::none, false, nullptr, nullptr, {"", "", "t.ps", ""}, {unreadable},
         "Portrait A4", nullptr, portrait_a4, nullptr},
        {"unreadable, a format picked", fs::perms::owner_write, false, nullptr, nullptr, {"", "n", "4", "t.ps", ""},
         {unreadable}, "Portrait A4", "read", letter, " 612    0 translate 90 rotate"},
        // readable, not writable: the box's pause after the format picked
        {"read-only, a format picked", read_only, false, nullptr, nullptr, pick_letter, {not_writable},
         "Landscape A4", "written", letter, nullptr},
        {"another user's, a format picked", others_read, true, nullptr, nullptr, pick_letter, {not_writable},
         "Landscape A4", "written", letter, nullptr},
        {"read-only, defaults taken", read_only, false, nullptr, nullptr, {"", "t.ps", ""}, {}, "Landscape A4", nullptr,
         portrait_a4, landscape_a4},
        {"a link to his own read-only file, a format picked", read_only, false, "mine.txt", nullptr, pick_letter,
         {not_writable}, "Landscape A4", "written", letter, nullptr},
        {"a link to another user's file in another folder, a format picked", others_read, true, "other/defaults.txt",
         nullptr, pick_letter, {not_writable}, "Landscape A4", "written", letter, nullptr},
        // damaged: its box's pause, the defaults taken, the box that keeps it
        {"read-only and damaged, defaults taken", read_only, false, nullptr, "word\n", {"", "", "", "t.ps", ""},
         {damaged, damaged_not_writable}, "Portrait A4", nullptr, portrait_a4, nullptr},
    };
    std::vector<std::string> skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"t.ps", "tarvo9_ini.txt", "mine.txt", "other"}) fs::remove_all(name);
        const std::string content = c.content ? c.content : saved;
        const std::string file = c.target ? c.target : "tarvo9_ini.txt";
        if (c.target) {
            fs::create_directories(fs::path(file).parent_path().empty() ? "." : fs::path(file).parent_path());
            fs::create_symlink(file, "tarvo9_ini.txt");
        }
        write_file(file, content);
        fs::permissions(file, c.mode);
        const uid_t owner = c.other_user ? other_user : me;
        if (::chown(file.c_str(), owner, static_cast<gid_t>(-1)) != 0) {
            skipped.push_back(std::string(c.what) + " (" + std::strerror(errno) + ")");
            continue;
        }
        Console con(c.answers);
        const bool ran = without_privileges([] {
            open_default();
            plend();
        });
        if (!ran) GTEST_SKIP() << "the test's thread could not drop its privileges (capset refused)";
        EXPECT_EQ(fs::is_symlink("tarvo9_ini.txt"), c.target != nullptr);
        std::error_code no_link;
        if (c.target) {
            EXPECT_EQ(fs::read_symlink("tarvo9_ini.txt", no_link), fs::path(c.target));
        }
        struct stat after;
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_mode & 07777, static_cast<unsigned>(c.mode));
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(con.unread(), "");
        const auto lines = con.lines();
        EXPECT_EQ(box_bodies(lines), c.boxes);
        EXPECT_LINES(lines, {std::string(" Orientation and size = ") + padded(c.offered, 20)});
        EXPECT_EQ(count_lines(lines, " updating or creating tarvo9_ini.txt"), 0);
        EXPECT_EQ(count_lines(lines, " tarvo9_ini.txt updated or created"), 0);
        // The lines of a format not saved come only when one was picked.
        const std::vector<std::string> not_saved = {" Could not update or create tarvo9_ini.txt",
                                                    " => altered defaults are not saved for next run",
                                                    " => Proceeding"};
        if (c.not_saved) {
            EXPECT_LINES(lines, {not_saved[0], std::string(" => it cannot be ") + c.not_saved + ": it is left as it is",
                                 not_saved[1], not_saved[2]});
        } else {
            for (const std::string& l : not_saved) EXPECT_EQ(count_lines(lines, l), 0) << l;
        }
        EXPECT_EQ(read_file(file), content);
        std::vector<std::string> names = {"t.ps", "tarvo9_ini.txt"};
        if (c.target) names.push_back(fs::path(c.target).begin()->string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(folder_names(), names);
        EXPECT_LINES(file_lines("t.ps"), {c.bounding_box});
        if (c.turn) EXPECT_LINES(file_lines("t.ps"), {c.turn});
        EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
    }
    if (!skipped.empty()) {
        std::string rows;
        for (const std::string& r : skipped) rows += "\n  " + r;
        GTEST_SKIP() << "the other rows ran; these need a file given to another user, which only root may do:" << rows;
    }
}

TEST_F(PlotFile, FailedRewriteOfTheDefaultsKeepsTheEarlierFileAndSaysSo) {
    // A full disk (no byte may be written) while format 3 is chosen: the
    // error box and its pause, the earlier file as it was, no temporary
    // file left, and the chosen format used for this plot all the same.
    write_file("tarvo9_ini.txt", "  4 'Landscape US Letter'\n \n");
    Console con({"n", "3", "", "t.ps", ""});
    {
        const FileSizeLimit full(0);
        ASSERT_TRUE(full.ok());
        open_default();
    }
    plend();
    EXPECT_EQ(con.unread(), "");
    const auto lines = con.lines();
    EXPECT_LINES(lines, {" updating or creating tarvo9_ini.txt", " COULD NOT WRITE tarvo9_ini.txt (FILE TOO LARGE)",
                         " ==> THE FILE STAYS AS IT WAS", " Could not update or create tarvo9_ini.txt",
                         " => altered defaults are not saved for next run", " => Proceeding"});
    EXPECT_EQ(count_lines(lines, " tarvo9_ini.txt updated or created"), 0);
    EXPECT_EQ(file_lines("tarvo9_ini.txt"), (std::vector<std::string>{"  4 'Landscape US Letter'", " "}));
    EXPECT_EQ(folder_names(), (std::vector<std::string>{"t.ps", "tarvo9_ini.txt"}));
    EXPECT_LINES(file_lines("t.ps"), {"%%BoundingBox:    0    0  595  842", " 595    0 translate 90 rotate"});
    EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
}

TEST_F(PlotFile, RewriteReplacesALinkedDefaultsFileNeverItsTarget) {
    // A link to a user's file, and a link to nowhere: the link itself is
    // replaced by the new defaults; the user's file stays, nothing is made
    // at the place the dangling link names.
    struct Case {
        const char* target;
        bool exists;
    };
    for (const Case c : {Case{"mine.txt", true}, Case{"nowhere.txt", false}}) {
        SCOPED_TRACE(c.target);
        std::filesystem::remove("tarvo9_ini.txt");
        if (c.exists) write_file(c.target, "  2 my own notes\n");
        std::filesystem::create_symlink(c.target, "tarvo9_ini.txt");
        Console con({"n", "3", "t.ps", ""});
        open_default();
        plend();
        EXPECT_EQ(con.unread(), "");
        EXPECT_FALSE(std::filesystem::is_symlink("tarvo9_ini.txt"));
        EXPECT_EQ(file_lines("tarvo9_ini.txt"), (std::vector<std::string>{"  3 'Landscape A4'", " "}));
        if (c.exists) EXPECT_EQ(file_lines(c.target), (std::vector<std::string>{"  2 my own notes"}));
        else EXPECT_FALSE(std::filesystem::exists(c.target));
    }
}

TEST_F(PlotFile, SecondOpeningAndSecondClosingOnlyWarn) {
    Console con({"", "t.ps", "", "", ""});
    open_default();
    open_default("other.ps");
    EXPECT_TRUE(iocom.LPLOTOPEN);
    plend();
    plend();
    EXPECT_LINES(con.lines(), {" Plot file or window is already opened", " ==> appending to current plot file/window",
                               " The PostScript plot file is closed", " The plot window or file is already closed"});
    EXPECT_FALSE(std::filesystem::exists("other.ps"));
    const auto ps = file_lines("t.ps");
    EXPECT_EQ(count_lines(ps, "%!PS-Adobe-3.0"), 1);
    EXPECT_EQ(count_lines(ps, "%%Page:   1   1"), 1);
    EXPECT_EQ(count_lines(ps, "%%Trailer"), 1);
    EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
}

TEST_F(PlotFile, DrawingOnTwoPages) {
    // newpage: 0 adds a page; 2 keeps drawing on the same page.
    Console con({"", "t.ps", "0", "2", ""});
    open_default();
    float x[3] = {1, 2, 2}, y[3] = {1, 1, 2};
    cmline(x, y, 3);
    cmtext2(3, 3, "page one");
    newpage();
    cmpolygon(x, y, 3);
    newpage();
    cmtext2(5, 5, "still page two");
    plend();
    const auto ps = file_lines("t.ps");
    EXPECT_LINES(ps, {"%%Page:   1   1", "newpath", "(page one) show", "gsave showpage", "%%End Page", "grestore",
                      "%%Page:   2   2", "closepath gsave", "(still page two) show", "showpage", "%%Trailer",
                      "%%Pages:   2", "%%EOF"});
    EXPECT_EQ(count_lines(ps, "gsave showpage"), 1);
    EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
}

// Page numbers keep 3 characters up to 999 and take what they need beyond:
// a long run of pages never writes asterisks.
TEST_F(PlotFile, PageNumbersBeyondThreeDigitsAreWrittenWhole) {
    Console con({"", "t.ps", ""});
    open_default();
    for (int p = 2; p <= 1000; ++p) intnewpage();
    plend();
    const auto ps = file_lines("t.ps");
    EXPECT_LINES(ps, {"%%Page:   1   1", "%%Page: 999 999", "%%Page: 1000 1000", "%%Pages: 1000", "%%EOF"});
    for (const auto& l : ps) EXPECT_EQ(l.find('*'), std::string::npos) << l;
}

TEST_F(PlotFile, NewFileFromNewPageClosesTheFirstAndOffersNextPlot) {
    Console con({"", "t.ps", "1", "", "", "", ""});
    open_default();
    float w = 0.1f;
    slinewidth(w, 1);
    newpage();
    EXPECT_TRUE(iocom.LPLOTOPEN);
    plend();
    EXPECT_LINES(file_lines("t.ps"), {"%%Pages:   1", "%%EOF"});
    ASSERT_TRUE(std::filesystem::exists("Next_plot"));
    EXPECT_LINES(file_lines("Next_plot"), {"%%Page:   1   1", "2.84 setlinewidth", "%%EOF"});
    EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
    EXPECT_EQ(ghostscript_errors(path("Next_plot")), "");
}

TEST_F(PlotFile, HeaderTellsViewersTheOrientationAndThePageSize) {
    // Page sizes in points: A4 595 x 842, Letter 612 x 792; landscape pages
    // are drawn rotated on the portrait page, which viewers turn back.
    struct Case {
        int format;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, {"%%Orientation: Portrait", "%%DocumentMedia: A4 595 842 0 () ()", "%%EndComments"}},
        {2,
         {"%%Orientation: Portrait", "%%DocumentMedia: Letter 612 792 0 () ()", "%%EndComments",
          "<< /PageSize [612 792] >> setpagedevice"}},
        {3,
         {"%%Orientation: Landscape", "%%DocumentMedia: A4 595 842 0 () ()", "%%EndComments",
          "<< /PageSize [595 842] >> setpagedevice", " 595    0 translate 90 rotate"}},
        {4,
         {"%%Orientation: Landscape", "%%DocumentMedia: Letter 612 792 0 () ()", "%%EndComments",
          "<< /PageSize [612 792] >> setpagedevice", " 612    0 translate 90 rotate"}},
    };
    for (const Case& c : cases) {
        Console con({"n", std::to_string(c.format), "", ""});
        open_default();
        plend();
        const auto ps = file_lines("t.ps");
        ASSERT_FALSE(ps.empty());
        EXPECT_EQ(ps[0], "%!PS-Adobe-3.0");
        EXPECT_LINES(ps, c.lines);
        const bool asks = std::find(ps.begin(), ps.end(), "<< /PageSize [595 842] >> setpagedevice") != ps.end() ||
                          std::find(ps.begin(), ps.end(), "<< /PageSize [612 792] >> setpagedevice") != ps.end();
        EXPECT_EQ(asks, c.format != 1) << "portrait A4 files make no page-size request";
        EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
    }
}

TEST_F(PlotFile, WriteErrorIsReportedAndNoSuccessLine) {
    // A full disk takes the opening of a new file and refuses every write:
    // the error shows when the file is written out at its closing.
    write_file("tarvo9_ini.txt", "  1 'Portrait A4'\n \n");
    Console con({"", "", ""});
    FText<50> name("t.ps");
    {
        const FileSizeLimit full(0);
        ASSERT_TRUE(full.ok());
        plinit(name, 5);
        ASSERT_TRUE(iocom.LPLOTOPEN);
        float x[2] = {1, 2}, y[2] = {1, 2};
        cmline(x, y, 2);
        plend();
    }
    EXPECT_FALSE(iocom.LPLOTOPEN);
    EXPECT_LINES(con.lines(), {" COULD NOT WRITE THE PLOT FILE (FILE TOO LARGE)", " File name = t.ps",
                               " ==> THE PLOT FILE IS INCOMPLETE"});
    EXPECT_EQ(count_lines(con.lines(), " The PostScript plot file is closed"), 0);
}

// Lines drawn until the open plot file holds at least `bytes`.
void draw_lines(long bytes, const char* name) {
    float x[2] = {1, 2}, y[2] = {1, 2};
    for (int i = 0; std::filesystem::file_size(name) < static_cast<std::uintmax_t>(bytes); ++i) {
        for (int k = 0; k < 50; ++k) {
            x[1] = 2.0f + 0.01f * static_cast<float>(i * 50 + k);
            cmline(x, y, 2);
        }
        intnewpage();  // writes the page out
    }
}

TEST_F(PlotFile, FailedWriteOverAnEarlierPlotFileKeepsIt) {
    // A valid plot of some 21 kB, then a plot over it on a disk that takes
    // 32 kB per file: the failure is reported, the earlier plot stays whole
    // and no temporary file is left.
    write_file("tarvo9_ini.txt", "  1 'Portrait A4'\n \n");
    {
        Console con({"", "keep.ps", ""});
        open_default("keep.ps");
        draw_lines(21000, "keep.ps");
        plend();
    }
    const std::string earlier = read_file("keep.ps");
    ASSERT_GE(earlier.size(), 21000u);
    ASSERT_EQ(plot_file_faults(path("keep.ps")), "");
    Console con({"", "keep.ps", "", "", ""});
    {
        const FileSizeLimit small(32768);
        ASSERT_TRUE(small.ok());
        open_default("keep.ps");
        ASSERT_TRUE(iocom.LPLOTOPEN);
        float x[2] = {1, 2}, y[2] = {1, 2};
        for (int i = 0; i < 2000; ++i) cmline(x, y, 2);  // some 60 kB
        plend();
    }
    EXPECT_LINES(con.lines(), {" COULD NOT WRITE THE PLOT FILE (FILE TOO LARGE)", " File name = keep.ps",
                               " ==> THE EARLIER PLOT FILE IS KEPT AS IT WAS"});
    EXPECT_EQ(read_file("keep.ps"), earlier);
    EXPECT_EQ(folder_names(), (std::vector<std::string>{"keep.ps", "tarvo9_ini.txt"}));
}

TEST_F(PlotFile, AnEarlierPlotFileIsReplacedAtTheClosing) {
    // Until the closing the earlier plot stays at its name; then the new one
    // takes its place with its permissions. A new file is written at its
    // name from the opening, where a viewer may follow it.
    write_file("old.ps", "%!\nold drawing\n");
    std::filesystem::permissions("old.ps", std::filesystem::perms(0640));
    Console con({"", "old.ps", "0", "", "", "new.ps", "0", ""});
    open_default("old.ps");
    float x[2] = {1, 2}, y[2] = {1, 2};
    cmline(x, y, 2);
    newpage();
    EXPECT_EQ(read_file("old.ps"), "%!\nold drawing\n");
    plend();
    EXPECT_EQ(file_lines("old.ps")[0], "%!PS-Adobe-3.0");
    EXPECT_EQ(plot_file_faults(path("old.ps")), "");
    EXPECT_EQ(std::filesystem::status("old.ps").permissions(), std::filesystem::perms(0640));
    open_default("new.ps");
    cmline(x, y, 2);
    newpage();
    EXPECT_EQ(file_lines("new.ps")[0], "%!PS-Adobe-3.0");
    plend();
    EXPECT_EQ(plot_file_faults(path("new.ps")), "");
    EXPECT_EQ(folder_names(), (std::vector<std::string>{"new.ps", "old.ps", "tarvo9_ini.txt"}));
}

// An earlier plot file "ro/old.ps" in a folder that cannot be written
// (by a thread without privileges), and the stored page format.
void earlier_plot_in_a_read_only_folder() {
    write_file("tarvo9_ini.txt", "  1 'Portrait A4'\n \n");
    std::filesystem::create_directory("ro");
    write_file("ro/old.ps", "%!\nold drawing\n");
    std::filesystem::permissions("ro", std::filesystem::perms(0555));
}

TEST_F(PlotFile, InAFolderTheUserMayNotWriteTheEarlierPlotIsWrittenInPlace) {
    // No file can be made beside the earlier plot: it is written over in
    // place, with a notice that says why (no pause: nothing is asked). On a
    // thread without privileges, as root writes any folder.
    namespace fs = std::filesystem;
    earlier_plot_in_a_read_only_folder();
    // The answers after the closing's Return serve only an opening that
    // fails (pause, no retry, go on), so that it fails this test and does
    // not end the run.
    Console con({"", "ro/old.ps", "", "", "0", "n", ""});
    const bool ran = without_privileges([] {
        open_default("ro/old.ps");
        float x[2] = {1, 2}, y[2] = {1, 2};
        cmline(x, y, 2);
        plend();
    });
    fs::permissions("ro", fs::perms(0755));
    ASSERT_TRUE(ran);
    EXPECT_EQ(count_lines(con.lines(), " ===> HIT RETURN TO CONTINUE"), 0);
    EXPECT_LINES(con.lines(), {" " + std::string(50, '/'), " THE FOLDER OF THE PLOT FILE CANNOT BE WRITTEN",
                               " File name = old.ps", " ==> THE EARLIER PLOT FILE IS WRITTEN OVER IN PLACE",
                               " ==> A FAILED WRITE LEAVES IT INCOMPLETE", " " + std::string(50, '/'),
                               " The PostScript plot file is closed"});
    EXPECT_EQ(plot_file_faults(path("ro/old.ps")), "");
    EXPECT_EQ(std::distance(fs::directory_iterator("ro"), fs::directory_iterator()), 1);
}

// The inode and the owner of a file: written in place, a file keeps both;
// replaced by a rename, it is another file.
std::pair<ino_t, uid_t> identity(const std::string& name) {
    struct stat st {};
    ::stat(name.c_str(), &st);
    return {st.st_ino, st.st_uid};
}

// In a folder with the sticky bit (as /tmp) only the owner of a file or of
// the folder may replace it by a rename: another user's earlier plot file
// and defaults file, which the user may write, are written over in place,
// each after a notice that says why (no pause), with nothing left beside
// them. The user's own earlier plot file in the same folder is still
// replaced beside it. On a thread without privileges (CAP_FOWNER would let
// root replace any file); the folders and the other files belong to uid
// 4321. Only root can give them to another user: run by anyone else, the
// test says so and is skipped.
TEST_F(PlotFile, InAStickyFolderAnotherUsersEarlierFilesAreWrittenInPlace) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: only root gives a folder and files to another user (chown)";
    constexpr uid_t kOther = 4321;
    write_file("tarvo9_ini.txt", "  1 'Portrait A4'\n \n");
    fs::create_directory("st");
    write_file("st/old.ps", "%!\nold drawing\n");
    write_file("st/mine.ps", "%!\nmy drawing\n");
    for (const char* f : {".", "st", "st/old.ps", "tarvo9_ini.txt"}) ASSERT_EQ(::chown(f, kOther, kOther), 0) << f;
    for (const char* f : {".", "st"}) fs::permissions(f, fs::perms(01777));
    for (const char* f : {"st/old.ps", "st/mine.ps", "tarvo9_ini.txt"}) fs::permissions(f, fs::perms(0666));
    const auto old_before = identity("st/old.ps"), mine_before = identity("st/mine.ps");
    const auto defaults_before = identity("tarvo9_ini.txt");
    // Format 3 chosen (the defaults rewritten), old.ps; then mine.ps. The
    // last Returns serve only the pauses of writes that fail, so that they
    // fail this test and do not end the run.
    Console con({"n", "3", "st/old.ps", "", "", "st/mine.ps", "", "", "", ""});
    const bool ran = without_privileges([] {
        float x[2] = {1, 2}, y[2] = {1, 2};
        for (const char* name : {"st/old.ps", "st/mine.ps"}) {
            open_default(name);
            cmline(x, y, 2);
            plend();
        }
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(con.unread(), "\n\n\n");
    const auto lines = con.lines();
    EXPECT_EQ(count_lines(lines, " ===> HIT RETURN TO CONTINUE"), 0);
    const std::string rule = " " + std::string(50, '/');
    EXPECT_LINES(lines, {" updating or creating tarvo9_ini.txt", rule, " THE FOLDER OF tarvo9_ini.txt HAS THE STICKY BIT",
                         " tarvo9_ini.txt IS ANOTHER USER'S: IT CANNOT BE REPLACED",
                         " File name = tarvo9_ini.txt", " ==> tarvo9_ini.txt IS WRITTEN OVER IN PLACE",
                         " ==> A FAILED WRITE LEAVES IT INCOMPLETE", rule, " tarvo9_ini.txt updated or created",
                         " OPENING PostScript plot FILE", rule, " THE FOLDER OF THE PLOT FILE HAS THE STICKY BIT",
                         " THE EARLIER PLOT FILE IS ANOTHER USER'S: IT CANNOT BE REPLACED", " File name = old.ps",
                         " ==> THE EARLIER PLOT FILE IS WRITTEN OVER IN PLACE",
                         " ==> A FAILED WRITE LEAVES IT INCOMPLETE", rule, " The PostScript plot file is closed",
                         " OPENING PostScript plot FILE", " The PostScript plot file is closed"});
    EXPECT_EQ(count_lines(lines, " ==> THE EARLIER PLOT FILE IS WRITTEN OVER IN PLACE"), 1) << "not for mine.ps";
    EXPECT_EQ(file_lines("tarvo9_ini.txt"), (std::vector<std::string>{"  3 'Landscape A4'", " "}));
    EXPECT_EQ(identity("tarvo9_ini.txt"), defaults_before);
    EXPECT_EQ(identity("st/old.ps"), old_before);
    EXPECT_NE(identity("st/mine.ps").first, mine_before.first) << "the user's own file is replaced beside it";
    for (const char* f : {"st/old.ps", "st/mine.ps"}) {
        EXPECT_EQ(plot_file_faults(path(f)), "") << f;
        EXPECT_LINES(file_lines(f), {" 595    0 translate 90 rotate"});
    }
    EXPECT_EQ(std::distance(fs::directory_iterator("st"), fs::directory_iterator()), 2);
    EXPECT_EQ(folder_names(), (std::vector<std::string>{"st", "tarvo9_ini.txt"}));
}

// The defaults file in a folder the user may not write: rewritten in place
// after its notice, as a plot file there is, instead of failing to open. The
// plot goes to a folder that may be written. On a thread without
// privileges, as root writes any folder.
TEST_F(PlotFile, InAFolderTheUserMayNotWriteTheDefaultsAreWrittenInPlace) {
    namespace fs = std::filesystem;
    write_file("tarvo9_ini.txt", "  1 'Portrait A4'\n \n");
    fs::create_directory("out");
    fs::permissions(".", fs::perms(0555));
    // The last answers serve only a failure (pause, resume), so that it
    // fails this test and does not end the run.
    Console con({"n", "3", "out/t.ps", "", "", ""});
    const bool ran = without_privileges([] {
        open_default("out/t.ps");
        plend();
    });
    fs::permissions(".", fs::perms(0755));
    ASSERT_TRUE(ran);
    EXPECT_EQ(con.unread(), "\n\n");
    EXPECT_LINES(con.lines(), {" THE FOLDER OF tarvo9_ini.txt CANNOT BE WRITTEN", " File name = tarvo9_ini.txt",
                               " ==> tarvo9_ini.txt IS WRITTEN OVER IN PLACE", " tarvo9_ini.txt updated or created"});
    EXPECT_EQ(file_lines("tarvo9_ini.txt"), (std::vector<std::string>{"  3 'Landscape A4'", " "}));
    EXPECT_EQ(folder_names(), (std::vector<std::string>{"out", "tarvo9_ini.txt"}));
    EXPECT_EQ(plot_file_faults(path("out/t.ps")), "");
}

// A write that fails over an earlier plot file written in place (its
// folder takes no file beside it; a disk that takes 4 kB a file): the box
// names the cause and says that the plot file is incomplete, and the file
// holds the first 4 kB of the new plot, none of the earlier one. On a
// thread without privileges, as root writes any folder.
TEST_F(PlotFile, AFailedWriteOverAnEarlierPlotInPlaceIsSaid) {
    namespace fs = std::filesystem;
    earlier_plot_in_a_read_only_folder();
    Console con({"", "ro/old.ps", "", ""});
    bool ran = false;
    {
        const FileSizeLimit small(4096);
        ASSERT_TRUE(small.ok());
        ran = without_privileges([] {
            open_default("ro/old.ps");
            float x[2] = {1, 2}, y[2] = {1, 2};
            for (int i = 0; i < 400; ++i) cmline(x, y, 2);  // some 12 kB
            plend();
        });
    }
    fs::permissions("ro", fs::perms(0755));
    ASSERT_TRUE(ran);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" THE FOLDER OF THE PLOT FILE CANNOT BE WRITTEN", " ==> A FAILED WRITE LEAVES IT INCOMPLETE",
                               " COULD NOT WRITE THE PLOT FILE (FILE TOO LARGE)", " File name = old.ps",
                               " ==> THE PLOT FILE IS INCOMPLETE", " ===> HIT RETURN TO CONTINUE"});
    EXPECT_EQ(count_lines(con.lines(), " The PostScript plot file is closed"), 0);
    const std::string left = read_file("ro/old.ps");
    EXPECT_EQ(left.size(), 4096u);
    const std::vector<std::string> ps = file_lines("ro/old.ps");
    ASSERT_GE(ps.size(), kPortraitHeader.size());
    EXPECT_EQ(std::vector<std::string>(ps.begin(), ps.begin() + static_cast<long>(kPortraitHeader.size())),
              kPortraitHeader);
    EXPECT_EQ(left.find("old drawing"), std::string::npos);
    EXPECT_EQ(left.find("%%Trailer"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator("ro"), fs::directory_iterator()), 1);
}

// The new plot cannot be put in place of the earlier one: its folder was
// made read-only while the plot was drawn (on a thread without privileges,
// as root writes any folder). The box names the step and the system's
// cause; the earlier plot stays as it was.
TEST_F(PlotFile, ANewPlotThatCannotTakeTheEarliersPlaceIsSaidWithItsCause) {
    namespace fs = std::filesystem;
    write_file("tarvo9_ini.txt", "  1 'Portrait A4'\n \n");
    fs::create_directory("dir");
    write_file("dir/old.ps", "%!\nold drawing\n");
    Console con({"", "dir/old.ps", "", ""});
    const bool ran = without_privileges([] {
        open_default("dir/old.ps");
        float x[2] = {1, 2}, y[2] = {1, 2};
        cmline(x, y, 2);
        fs::permissions("dir", fs::perms(0555));
        plend();
    });
    fs::permissions("dir", fs::perms(0755));
    ASSERT_TRUE(ran);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" COULD NOT PUT THE NEW PLOT FILE IN PLACE OF THE EARLIER ONE (PERMISSION DENIED)",
                               " File name = old.ps", " ==> THE EARLIER PLOT FILE IS KEPT AS IT WAS",
                               " ===> HIT RETURN TO CONTINUE"});
    EXPECT_EQ(read_file("dir/old.ps"), "%!\nold drawing\n");
}

// The temporary file of a replaced plot takes a name that is free: a name
// already taken (here a file of the user's, the first name tried twice) is
// passed over for the next one, and the file found there stays as it was.
TEST_F(PlotFile, ATemporaryNameAlreadyTakenIsPassedOver) {
    write_file("tarvo9_ini.txt", "  1 'Portrait A4'\n \n");
    write_file("old.ps", "%!\nold drawing\n");
    write_file("old.ps.aaaaaa", "the user's\n");
    static int calls = 0;
    calls = 0;
    host::set_temporary_letters([] { return std::string(++calls <= 2 ? "aaaaaa" : "bbbbbb"); });
    // The answers after the closing's Return serve only an opening that
    // fails (pause, no retry, go on), so that it fails this test and does
    // not end the run.
    Console con({"", "old.ps", "", "", "0", "n"});
    open_default("old.ps");
    const bool beside = host::writes_beside(50);
    float x[2] = {1, 2}, y[2] = {1, 2};
    cmline(x, y, 2);
    plend();
    host::set_temporary_letters(nullptr);
    EXPECT_EQ(con.unread(), "\n0\nn\n");
    EXPECT_TRUE(beside);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(file_lines("old.ps")[0], "%!PS-Adobe-3.0");
    EXPECT_EQ(plot_file_faults(path("old.ps")), "");
    EXPECT_EQ(read_file("old.ps.aaaaaa"), "the user's\n");
    EXPECT_EQ(folder_names(), (std::vector<std::string>{"old.ps", "old.ps.aaaaaa", "tarvo9_ini.txt"}));
}

TEST_F(PlotFile, NewDefaultsFileTakesItsModeFromTheUmask) {
    // Made as any new file: 0666 less the umask's bits (by hand: 022 gives
    // 0644, 002 gives 0664, 027 gives 0640). A rewritten file keeps its mode.
    namespace fs = std::filesystem;
    struct Case {
        mode_t umask;
        unsigned mode;
    };
    for (const Case c : {Case{022, 0644}, Case{002, 0664}, Case{027, 0640}}) {
        fs::remove("tarvo9_ini.txt");
        const mode_t before = ::umask(c.umask);
        Console con({"", "t.ps", ""});
        open_default();
        plend();
        ::umask(before);
        EXPECT_EQ(static_cast<unsigned>(fs::status("tarvo9_ini.txt").permissions()), c.mode)
            << std::oct << "umask " << c.umask << ": mode " << c.mode;
    }
    fs::permissions("tarvo9_ini.txt", fs::perms(0604));
    Console con({"n", "3", "", ""});
    open_default();
    plend();
    EXPECT_EQ(file_lines("tarvo9_ini.txt")[0], "  3 'Landscape A4'");
    EXPECT_EQ(static_cast<unsigned>(fs::status("tarvo9_ini.txt").permissions()), 0604u);
}

TEST_F(PlotFile, OnlyAnEarlierPlotFileIsReplaced) {
    write_file("cmd.txt", "10\n20\n");
    write_file("old.ps", "%!\nold drawing\n");
    // The command file's name is refused (warning pause), then the old plot
    // file's name is taken.
    Console con({"", "cmd.txt", "", "old.ps", ""});
    FText<50> name("t.ps");
    plinit(name, 2);
    ASSERT_TRUE(iocom.LPLOTOPEN);
    EXPECT_EQ(name.trimmed(), "old.ps");
    plend();
    EXPECT_LINES(con.lines(), {" EXISTING FILE KEPT: cmd.txt", " IT IS NOT A PostScript plot FILE",
                               " ===> GIVE ANOTHER NAME", " The PostScript plot file is closed"});
    EXPECT_EQ(file_lines("cmd.txt"), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(file_lines("old.ps")[0], "%!PS-Adobe-3.0");
    EXPECT_EQ(ghostscript_errors(path("old.ps")), "");

    // Without dialogue the opening fails and the data file stays.
    Console silent({"", "", "n", ""});
    FText<50> data("cmd.txt");
    plinit(data, 5);
    EXPECT_FALSE(iocom.LPLOTOPEN);
    EXPECT_EQ(file_lines("cmd.txt"), (std::vector<std::string>{"10", "20"}));
}

TEST_F(PlotFile, ALinkIsNeverWrittenThroughAndAnEmptyFileIsReplaced) {
    // A link to nowhere and a link to an earlier plot file are refused like
    // a data file (warning pause, the name asked again); an empty file, left
    // by a run that could not write, is taken.
    write_file("old.ps", "%!\nold drawing\n");
    std::filesystem::create_symlink("made.ps", "dangling.ps");
    std::filesystem::create_symlink("old.ps", "toold.ps");
    write_file("empty.ps", "");
    Console con({"", "dangling.ps", "", "toold.ps", "", "empty.ps", ""});
    FText<50> name("t.ps");
    plinit(name, 2);
    ASSERT_TRUE(iocom.LPLOTOPEN);
    EXPECT_EQ(name.trimmed(), "empty.ps");
    plend();
    EXPECT_EQ(con.unread(), "");
    const auto lines = con.lines();
    EXPECT_LINES(lines, {" EXISTING FILE KEPT: dangling.ps", " IT IS NOT A PostScript plot FILE",
                         " ===> GIVE ANOTHER NAME", " EXISTING FILE KEPT: toold.ps", " IT IS NOT A PostScript plot FILE",
                         " ===> GIVE ANOTHER NAME", " The PostScript plot file is closed"});
    EXPECT_FALSE(std::filesystem::exists("made.ps"));
    EXPECT_EQ(file_lines("old.ps"), (std::vector<std::string>{"%!", "old drawing"}));
    EXPECT_EQ(file_lines("empty.ps")[0], "%!PS-Adobe-3.0");
    EXPECT_EQ(plot_file_faults(path("empty.ps")), "");
}

TEST_F(PlotFile, NamedPipesAndDevicesAreRefusedLikeLinks) {
    // A write to a named pipe or a device could wait for ever (nobody reads
    // it): the name is asked again; without dialogue the opening fails.
    ASSERT_EQ(::mkfifo("pipe.ps", 0600), 0);
    Console con({"", "pipe.ps", "", "/dev/null", "", "good.ps", ""});
    FText<50> name("t.ps");
    plinit(name, 2);
    ASSERT_TRUE(iocom.LPLOTOPEN);
    EXPECT_EQ(name.trimmed(), "good.ps");
    plend();
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" EXISTING FILE KEPT: pipe.ps", " IT IS NOT A PostScript plot FILE",
                               " ===> GIVE ANOTHER NAME", " EXISTING FILE KEPT: /dev/null",
                               " IT IS NOT A PostScript plot FILE", " ===> GIVE ANOTHER NAME",
                               " The PostScript plot file is closed"});
    EXPECT_TRUE(std::filesystem::is_fifo("pipe.ps"));
    EXPECT_EQ(plot_file_faults(path("good.ps")), "");

    Console silent({"", "", "n", ""});
    FText<50> fifo("pipe.ps");
    plinit(fifo, 5);
    EXPECT_FALSE(iocom.LPLOTOPEN);
    EXPECT_TRUE(std::filesystem::is_fifo("pipe.ps"));
}

TEST_F(PlotFile, EmptyNameIsRefusedAndAskedAgain) {
    // Return on the empty default, pause, retry, then a name.
    Console con({"", "", "", "1", "good.ps", ""});
    FText<50> name;
    plinit(name, 2);
    EXPECT_TRUE(iocom.LPLOTOPEN);
    EXPECT_EQ(name.trimmed(), "good.ps");
    plend();
    EXPECT_LINES(con.lines(), {" COULD NOT OPEN PostScript plot FILE"});
    EXPECT_EQ(ghostscript_errors(path("good.ps")), "");
}

TEST_F(PlotFile, FailedOpeningThatTheUserResumesLeavesNoFileOpen) {
    // Name in a missing folder; pause; no retry; at the stop question: go on.
    Console con({"", "nodir/x.ps", "", "0", "n", ""});
    FText<50> name("x.ps");
    plinit(name, 2);
    EXPECT_FALSE(iocom.LPLOTOPEN);
    EXPECT_FALSE(psfileopen());
    float x[2] = {1, 2}, y[2] = {1, 2};
    cmline(x, y, 2);  // goes nowhere
    con.clear();
    Console again({""});
    plend();
    EXPECT_LINES(again.lines(), {" The plot window or file is already closed"});
    EXPECT_FALSE(std::filesystem::exists("x.ps"));
}

TEST_F(PlotFile, AttributesStartUpAndPropagationNeedAnOpenFile) {
    Console con({""});
    splotattributes(5);
    EXPECT_LINES(con.lines(), {" INITIALIZING PLOT ATTRIBUTESS", " INITIALIZING COLOR TABLE WITH 19 COLORS",
                               " INITIALISING LINE THICKNESS TO:    0.020 cm"});
    EXPECT_EQ(plt2blk.NCOLOR, 18);
    EXPECT_EQ(plt2blk.ICOLORFILL, 8);
    EXPECT_EQ(pltcharblk.COLORNAM(14).view(), "Chartreu");
    EXPECT_EQ(plt2blk.ITEXTALIGN, -1);
    con.clear();
    splotattributes(7);
    EXPECT_LINES(con.lines(), {" TRYING TO PROPAGATE PLOT ATTRIBUTES", "  WITH CLOSED PLOT FILE", " ===> NO ACTION"});
}

// Opens a file, draws on two pages, then asks a question that meets the
// end of the input.
void draw_until_input_ends() {
    Console con({"", "t.ps", "0"});
    FText<50> f("t.ps");
    plinit(f, 2);
    float x[2] = {1, 2}, y[2] = {1, 2};
    cmline(x, y, 2);
    newpage();
    cmline(x, y, 2);
    int v = 0;
    int st = 0;
    inintegdef(v, "anything", 0, st);
}

TEST_F(PlotFile, EndOfInputClosesTheOpenFileWithItsTrailer) {
    // A new file, then one that replaces an earlier plot file: put in its
    // place by the stop, no temporary file left.
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "replacing" : "new");
        std::filesystem::remove("t.ps");
        if (earlier) write_file("t.ps", "%!\nold drawing\n");
        EXPECT_EXIT(draw_until_input_ends(), ::testing::ExitedWithCode(2), "");
        const auto ps = file_lines("t.ps");
        ASSERT_FALSE(ps.empty());
        EXPECT_LINES(ps, {"%!PS-Adobe-3.0", "%%Page:   2   2", "stroke", "showpage", "%%Trailer", "%%Pages:   2", "%%EOF"});
        EXPECT_EQ(ps.back(), "%%EOF");
        EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
        EXPECT_EQ(folder_names(), (std::vector<std::string>{"t.ps", "tarvo9_ini.txt"}));
    }
}

}  // namespace
}  // namespace vuk::test
