// Run information drawn on plot pages and written as text lines.
#include "../plot/plot_fixture.hpp"
#include "console/run_info.hpp"
#include "host/channels.hpp"
#include "plotheader/run_info_plot.hpp"

namespace vuk::test {
namespace {

// Fixture that resets the shared run-information block before each test and sets user, host,
// system, command 110 and only the main-program level, so each test starts from the same state.
class RunInfoHeader : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        RunInfo3Com& r = runinfo3com;
        // Assigning a fresh block clears IRUNINFO and any levels an earlier test stored; without
        // it a previous test's settings would change the lines written here.
        r = RunInfo3Com{};
        r.USERNAM = "geologist";
        r.HOSTNAM = "fieldhost";
        r.OSVERS = "Linux_6.1";
        r.CPUINFO = "Core i7";
        r.ICMND = 110;
        level(1, "vuk", "38.4", "2024-09-14");
    }
    // Stores name, version and date for level i and makes i the current level, so calls for 1, 2,
    // 3 in turn leave IROUTLEV at 3; tests wanting another current level overwrite IROUTLEV
    // afterwards.
    static void level(int i, const char* name, const char* vers, const char* date) {
        runinfo3com.ROUTNAME(i) = name;
        runinfo3com.ROUTVERS(i) = vers;
        runinfo3com.ROUTDATE(i) = date;
        runinfo3com.IROUTLEV = i;
    }
    // The lines writeruninfo2 writes into a report file.
    std::vector<std::string> report() {
        // The channel is closed before reading so the written lines are in the file; removing it
        // afterwards leaves nothing behind for the next call, which opens it again as new.
        EXPECT_TRUE(host::open_channel(23, "report.txt", "new", "write"));
        writeruninfo2(23);
        host::close_channel(23);
        auto l = file_lines("report.txt");
        std::filesystem::remove("report.txt");
        return l;
    }
    // The texts drawn on a page and their anchors ("x y moveto" before each).
    std::vector<std::string> page(void (*draw)(), std::vector<std::string> extra = {}) {
        std::vector<std::string> typed = {"", "t.ps"};
        typed.insert(typed.end(), extra.begin(), extra.end());
        typed.push_back("");
        // The old console is destroyed before the new one is built from the typed answers, any
        // extra answers going before the final empty one.
        con_.reset();
        con_ = std::make_unique<Console>(typed);
        open_default();
        draw();
        plend();
        // An empty remainder means every typed answer was consumed, so a missing or unexpected
        // pause fails here.
        EXPECT_EQ(con_->unread(), "");
        EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
        std::vector<std::string> r;
        const auto ps = file_lines("t.ps");
        // Each shown text is paired with the line two above it, its moveto, since the setfont line
        // sits between them; this assumes no "show" within the first two lines.
        for (std::size_t i = 0; i < ps.size(); ++i)
            if (ps[i].ends_with(" show")) r.push_back(ps[i - 2] + " | " + ps[i]);
        return r;
    }
    std::unique_ptr<Console> con_;
};

// rfind from position 0 can only match at the start, so this is a prefix test.
bool starts(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

TEST_F(RunInfoHeader, ReportLinesFollowTheCodeAndTheLevels) {
    Console con;
    level(2, "fsxsttanaly", "35.1", "2023-01-02");
    level(3, "fsxsttwrite", " 1.2", "2022-03-04");
    auto l = report();
    ASSERT_EQ(l.size(), 7u);
    EXPECT_TRUE(starts(l[0], " Run on ")) << l[0];
    // Twelve characters of fixed text around a 10-character date and an 8-character time.
    EXPECT_EQ(l[0].size(), 30u);  // date 10 and time 8
    EXPECT_EQ(std::vector<std::string>(l.begin() + 1, l.end()),
              (std::vector<std::string>{" By geologist on fieldhost", " System : Linux_6.1 Core i7",
                                        " Main program : vuk v38.4 on 2024-09-14",
                                        " Subroutine 1 : fsxsttanaly v35.1 on 2023-01-02",
                                        " Subroutine 2 : fsxsttwrite v1.2 on 2022-03-04", " Command = 110"}));
    // With code 3 and current level 2 only four lines remain, the System line moving to index 1.
    runinfo3com.IRUNINFO = 3;
    runinfo3com.IROUTLEV = 2;
    l = report();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1], " System : Linux_6.1 Core i7");
    EXPECT_EQ(l[3], " Subroutine 1 : fsxsttanaly v35.1 on 2023-01-02");
}

TEST_F(RunInfoHeader, ReportBeyondThreeLevelsOrWithoutLevel) {
    Console con({"", ""});
    level(2, "a", "1.0", "2020-01-01");
    level(3, "b", "2.0", "2020-01-02");
    // Subroutines are numbered from the main program, so routine level 4 shows as subroutine level
    // 3 and the three stored levels as up to 2; this case pauses for RETURN.
    runinfo3com.IROUTLEV = 4;
    auto l = report();
    EXPECT_LINES(l, {" Main program : vuk v38.4 on 2024-09-14", " Subroutine 1 : a v1.0 on 2020-01-01",
                     " Subroutine 2 : b v2.0 on 2020-01-02", " Current subroutine level     =    3",
                     " Information only up to level =    2", " Command = 110"});
    EXPECT_LINES(con.lines(), {" Current subroutine level     =    3", " Information only up to level =    2",
                               " ===> HIT RETURN TO CONTINUE"});
    runinfo3com.IROUTLEV = 0;
    runinfo3com.IRUNINFO = 2;
    l = report();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2], " *** program information ERROR : routine level < 1 ***");
    EXPECT_LINES(con.lines(), {" Current routine level =    0", " Can store up to level =    3",
                               " => No program information"});
    // The histogram listing writes it on the standard output.
    con.clear();
    runinfo3com.IROUTLEV = 1;
    // Passing the standard-output unit sends the lines to the console instead of a file.
    writeruninfo2(iocom.IUNITOUT);
    EXPECT_LINES(con.lines(), {" System : Linux_6.1 Core i7", " Main program : vuk v38.4 on 2024-09-14",
                               " Command = 110"});
}

TEST_F(RunInfoHeader, PageHeaderAtHalfHeightWithItsCommand) {
    runinfo3com.IRUNINFO = 2;
    level(2, "fsdisplay", "1.0", "2020-01-01");
    const auto t = page([] {
        cmplotruninfo2(1.0f, 20.0f);
        // The routine leaves the text size at the header's 0.5 cm rather than restoring it.
        EXPECT_EQ(plt2blk.RTEXTSIZE, 0.5f);
    });
    ASSERT_EQ(t.size(), 3u);
    // Half of 0.5 cm: 7 points; lines 0.375 cm apart.
    EXPECT_TRUE(starts(t[0], "28.35 567.00 moveto | (Run on ")) << t[0];
    EXPECT_EQ(t[1], "28.35 556.37 moveto | (System : Linux_6.1 Core i7) show");
    EXPECT_EQ(t[2], "28.35 545.74 moveto | (vuk_38.4 -> fsdisplay_1.0 Command = 110) show");
    const auto ps = file_lines("t.ps");
    EXPECT_EQ(count_lines(ps, "7 /Helvetica findfont exch scalefont setfont"), 3);
}

TEST_F(RunInfoHeader, PageHeaderLinesWrapAtSixtyCharacters) {
    runinfo3com.IRUNINFO = 0;
    level(1, "vukmainprog", "38.4", "2024-09-14");
    level(2, "abcdefghijk", "12.3", "2020-01-01");
    level(3, "lmnopqrstuv", "45.6", "2020-01-01");
    runinfo3com.IROUTLEV = 4;
    // The extra empty answer is for the pause a fourth, unstored level brings.
    const auto t = page([] { cmplotruninfo2(1.0f, 20.0f); }, {""});
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[1], "28.35 556.37 moveto | (by geologist on fieldhost) show");
    EXPECT_EQ(t[3], "28.35 535.11 moveto | (vukmainprog_38.4 -> abcdefghijk_12.3) show");
    EXPECT_EQ(t[4], "28.35 524.48 moveto | (-> lmnopqrstuv_45.6 -> x Command = 110) show");
    // Three levels fit with the command on a line of its own.
    runinfo3com.IROUTLEV = 3;
    const auto u = page([] { cmplotruninfo2(1.0f, 20.0f); });
    ASSERT_EQ(u.size(), 5u);
    // This chain is 56 characters; appending " Command = 110" would make 70, past sixty, so the
    // command wraps.
    EXPECT_EQ(u[3], "28.35 535.11 moveto | (vukmainprog_38.4 -> abcdefghijk_12.3 -> lmnopqrstuv_45.6) show");
    EXPECT_EQ(u[4], "28.35 524.48 moveto | (Command = 110) show");
}

TEST_F(RunInfoHeader, PageHeaderWithoutRoutineLevel) {
    runinfo3com.IROUTLEV = 0;
    runinfo3com.IRUNINFO = 3;
    const auto t = page([] { cmplotruninfo2(2.0f, 10.0f); }, {""});
    ASSERT_EQ(t.size(), 3u);
    // (2, 10) cm is 56.70, 283.50 points; two line spacings of 10.63 lower give 262.24.
    EXPECT_EQ(t[2], "56.70 262.24 moveto | (*** program information ERROR : routine level < 1 ***) show");
    EXPECT_LINES(con_->lines(), {" Current routine level =    0", " => No program information"});
}

TEST_F(RunInfoHeader, TextBlockLinesAtTheHeaderSpacing) {
    const auto t = page([] {
        float h = 1.0f;
        stextsize(h, 1);
        cmplotcharinfo2("first line", 1, 1.0f, 20.0f);
        cmplotcharinfo2("third line  ", 3, 1.0f, 20.0f, 99.0f);
        // Unlike the header routine, this one restores the text size set before it.
        EXPECT_EQ(plt2blk.RTEXTSIZE, 1.0f);
    });
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], "28.35 567.00 moveto | (first line) show");
    EXPECT_EQ(t[1], "28.35 524.48 moveto | (third line) show");  // 1.5 cm lower
}

}  // namespace
}  // namespace vuk::test
