// Plot attribute setters, colour table and colour indices, the attributes
// menu and the symbol type: range rules, modes, dialogues and the colour
// table file.
#include <fstream>
#include <functional>

#include "host/fields.hpp"
#include "plot_fixture.hpp"

namespace vuk::test {
namespace {

using Attributes = PlotTest;

// The stream is closed when it leaves scope, so the whole content is on disk before the caller's
// menu code opens the file.
void write_file(const std::string& name, const std::string& content) {
    std::ofstream f(name);
    f << content;
}

// True when at least one captured console line equals s exactly, blanks included.
bool has_line(const std::vector<std::string>& lines, const std::string& s) { return count_lines(lines, s) > 0; }

// Each setter stores through mode 1 and is then queried through mode 3, so the expected value must
// come from the stored state and not from the argument; a warning shows up as the pause prompt
// that waits for Return.
TEST_F(Attributes, SilentRangeRulesOfTheSetters) {
    // One real-valued setter case: the value passed in, the value expected after the range rule,
    // and whether a pause prompt is printed.
    struct RealCase {
        const char* what;
        void (*set)(float&, int);
        float in, out;
        bool warns;
    };
    // Worked cases: a text height of 2000 is above the maximum of 1000 and resets to 0.5, while -3
    // resets to the minimum of 0.02. A width of 0.01 or 1001 resets to 0.02. The angle -725 is
    // kept as given.
    const RealCase reals[] = {
        {"text 0.02", stextsize, 0.02f, 0.02f, true},   {"text 1000", stextsize, 1000.0f, 1000.0f, false},
        {"text 2000", stextsize, 2000.0f, 0.5f, true},  {"text -3", stextsize, -3.0f, 0.02f, true},
        {"width 0.01", slinewidth, 0.01f, 0.02f, true}, {"width 1001", slinewidth, 1001.0f, 0.02f, true},
        {"width 0.3", slinewidth, 0.3f, 0.3f, false},   {"angle -725", stextangle, -725.0f, -725.0f, false},
    };
    for (const auto& c : reals) {
        SCOPED_TRACE(c.what);
        // The single empty answer supplies the Return for at most one warning pause.
        Console con({""});
        float v = c.in;
        c.set(v, 1);
        EXPECT_EQ(v, c.out);
        // The query writes into a zeroed variable, so a mode 3 call that returned nothing would
        // fail the next check.
        float back = 0;
        c.set(back, 3);
        EXPECT_EQ(back, c.out);
        EXPECT_EQ(has_line(con.lines(), " ===> HIT RETURN TO CONTINUE"), c.warns);
    }
    struct IntCase {
        const char* what;
        void (*set)(int&, int);
        // The number of warning pauses is counted here rather than flagged, which is why each
        // case's console holds two answers.
        int in, out, warnings;
    };
    // Expected rules: fill styles 2 and 4 become 0, while 3 and -2 become 1. Justification codes
    // 12, 0 and -8 become -1, 4 and 8 become 1, and ±11 are kept. Fonts 0 and 17 become 1, while
    // 16 is kept.
    const IntCase ints[] = {
        {"fill 2", sfillstyle, 2, 0, 1},   {"fill 3", sfillstyle, 3, 1, 1},   {"fill 4", sfillstyle, 4, 0, 1},
        {"fill -2", sfillstyle, -2, 1, 1}, {"fill 0", sfillstyle, 0, 0, 0},   {"just 12", stextalign, 12, -1, 1},
        {"just 0", stextalign, 0, -1, 1},  {"just -8", stextalign, -8, -1, 1}, {"just 4", stextalign, 4, 1, 1},
        {"just 8", stextalign, 8, 1, 1},   {"just -11", stextalign, -11, -11, 0}, {"just 11", stextalign, 11, 11, 0},
        {"font 0", stextfont, 0, 1, 1},    {"font 17", stextfont, 17, 1, 1},  {"font 16", stextfont, 16, 16, 0},
    };
    for (const auto& c : ints) {
        SCOPED_TRACE(c.what);
        Console con({"", ""});
        int v = c.in;
        c.set(v, 1);
        EXPECT_EQ(v, c.out);
        // The query target starts at 99 so a query that leaves it untouched is caught.
        int back = 99;
        c.set(back, 3);
        EXPECT_EQ(back, c.out);
        EXPECT_EQ(count_lines(con.lines(), " ===> HIT RETURN TO CONTINUE"), c.warnings);
    }
    // Checks the full wording of one reset message, with its value, its bounds and the reset
    // value.
    Console con({""});
    float h = 2000.0f;
    stextsize(h, 1);
    EXPECT_LINES(con.lines(), {" TEXT HEIGHT (cm) OUT OF RANGE:", "  text height = 2000.000", "  min         =    0.020",
                               "  max         = 1000.000", " ==> RESET text height =    0.500"});
}

TEST_F(Attributes, RefusedModesChangeNothing) {
    // Six empty answers cover the six refusals, 0.9 answers the symbol-size dialogue in mode 6,
    // and the last two cover its two refusals.
    Console con({"", "", "", "", "", "", "0.9", "", ""});
    float r = 7.0f;
    int i = 7;
    // Modes 8 and -1 lie outside [0,7], so each setter prints the accepted range and leaves both
    // the argument and the stored block values untouched.
    for (auto set : {slinewidth, stextsize, stextangle}) set(r, 8);
    for (auto set : {sfillstyle, stextfont, stextalign}) set(i, -1);
    EXPECT_EQ(r, 7.0f);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(count_lines(con.lines(), " Accepted range = [0,7]"), 6);
    EXPECT_EQ(plt2blk.RLINEWIDTH, 0.02f);
    EXPECT_EQ(plt2blk.ITEXTALIGN, -1);
    con.clear();
    // The symbol size holds its dialogue in mode 6 before refusing it.
    float s = 1.0f;
    // Mode 6 reads a size into the argument before refusing to store it, while mode 7 leaves the
    // stored size at 0.4.
    ssymbolsize(s, 6);
    EXPECT_EQ(s, 0.9f);
    ssymbolsize(s, 7);
    EXPECT_EQ(plt2blk.RSYMBOLSIZE, 0.4f);
    EXPECT_LINES(con.lines(), {" SYMBOL SIZE (cm):", " Enter symbol size in cm", " inter =      6", " ===> NO ACTION",
                               " inter =      7", " ===> NO ACTION"});
    // Unlike the six setters above, the symbol-size refusals print no range line.
    for (const auto& l : con.lines()) EXPECT_NE(l, " Accepted range = [0,7]");
}

TEST_F(Attributes, PropagationModesNeedAnOpenFile) {
    {
        // Nine answers, one for each propagation warning, because no plot file is open yet.
        Console con({"", "", "", "", "", "", "", "", ""});
        float r = 0.5f;
        int i = 2;
        slinewidth(r, 7);
        stextsize(r, 6);
        stextangle(r, 7);
        stextfont(i, 7);
        sfillstyle(i, 6);
        stextalign(i, 7);
        slinecolor(i, 7);
        sfillcolor(i, 7);
        stextcolor(i, 7);
        // Each of the nine calls warns once, and the stored line colour and fill style stay at 1.
        EXPECT_EQ(count_lines(con.lines(), " TRYING TO PROPAGATE PLOT ATTRIBUTE"), 9);
        EXPECT_EQ(plt2blk.ICOLORLINE, 1);
        EXPECT_EQ(plt2blk.IFILLSTYLE, 1);
    }
    // With a file open the device attributes are sent, whatever the argument.
    Console con({"", "t.ps", ""});
    // The typed "t.ps" becomes the plot file name.
    open_default();
    float w = 0.2f;
    // The width of 0.2 cm is 0.2 × 72 / 2.54 = 5.669 points, written as 5.67. The mode 1 set and
    // the mode 7 propagation give the two copies counted below, and mode 7 sends the stored width
    // while leaving arg at 5.0.
    slinewidth(w, 1);
    float arg = 5.0f;
    slinewidth(arg, 7);
    EXPECT_EQ(arg, 5.0f);
    float q = 0;
    slinewidth(q, 3);  // a query sends nothing
    int a = 3;
    stextalign(a, 7);
    sfillstyle(a, 7);
    // Propagating alignment in mode 7 does not store the argument 3.
    EXPECT_EQ(plt2blk.ITEXTALIGN, -1);
    plend();
    const auto ps = file_lines("t.ps");
    EXPECT_EQ(count_lines(ps, "5.67 setlinewidth"), 2);
    EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
    EXPECT_EQ(count_lines(con.lines(), " TRYING TO PROPAGATE PLOT ATTRIBUTE"), 0);
}

TEST_F(Attributes, AlignmentDialogueOpensAgainAfterACodeWithoutHorizontalPart) {
    // The typed code 4 is reset to 1 and offered as the suggestion; the second Return accepts it.
    Console con({"4", "", ""});
    int j = 0;
    stextalign(j, 2);
    EXPECT_EQ(j, 1);
    EXPECT_EQ(plt2blk.ITEXTALIGN, 1);
    EXPECT_LINES(con.lines(), {" just =      4", " ===> RESET just =      1", " suggested new value:      1"});
    // Mode 4 reopens the dialogue. The typed -8 is reset to -1, and the 6 typed after the pause is
    // then stored.
    Console again({"-8", "", "6"});
    stextalign(j, 4);
    EXPECT_EQ(plt2blk.ITEXTALIGN, 6);
    EXPECT_LINES(again.lines(), {" suggested new value:     -1", " ===> RESET just =     -1"});
}

TEST_F(Attributes, DialogueLinesKeepTheirBlanks) {
    // The value follows the text's own trailing blank; the lines of the
    // justification dialogue are texts of 43 characters.
    Console con({"", "", ""});
    // Mode 2 shows the present stored values, here the defaults: text height 0.5, width 0.02 and
    // alignment -1.
    float h = 0;
    stextsize(h, 2);
    float w = 0;
    slinewidth(w, 2);
    int j = 0;
    stextalign(j, 2);
    EXPECT_LINES(con.lines(), {" present value in cm ..........     0.500", " present value in cm .......     0.020",
                               " " + padded("          SETTING TEXT ALIGNMENT", 43),
                               " " + padded(" |just| indicates where the x,y point", 43), " " + std::string(43, ' '),
                               " " + padded("   5<==textstring==6==============>7", 43),
                               " " + std::string(43, '-'), " currently stored   :     -1"});
}

TEST_F(Attributes, ColourIndexRangeRule) {
    struct Case {
        int in, out;
        bool warns;
    };
    // Out-of-range indices 25, 19 and -3 are reset (to 6, 1 and 1) and each prints the reset line;
    // 18, the top of [0,18], is kept silently.
    for (const Case& c : {Case{25, 6, true}, Case{19, 1, true}, Case{-3, 1, true}, Case{18, 18, false}}) {
        SCOPED_TRACE(c.in);
        Console con({""});
        int v = c.in;
        slinecolor(v, 1);
        EXPECT_EQ(v, c.out);
        EXPECT_EQ(plt2blk.ICOLORLINE, c.out);
        EXPECT_EQ(has_line(con.lines(), " ===> RESET color nb    =" + fi(c.out, 7)), c.warns);
    }
    // Mode 8 is refused with the range line, and the stored text colour stays at 1.
    Console con({"", ""});
    int v = 8;
    stextcolor(v, 8);
    EXPECT_LINES(con.lines(), {" inter =      8", " Accepted range = [0,7]"});
    EXPECT_EQ(plt2blk.ICOLORTEXT, 1);
    // The dialogue lists the entries in use and asks inside [0, NCOLOR].
    Console dlg({"3"});
    v = 0;
    sfillcolor(v, 2);
    EXPECT_EQ(plt2blk.ICOLORFILL, 3);
    EXPECT_LINES(dlg.lines(), {"      FILL COLOR", " current value:      8", " new     value:      8",
                               " White-bk .................   0", " Rose     .................  18",
                               " inside  [0,18]"});
}

TEST_F(Attributes, FewerColoursBringTheIndicesIntoRange) {
    Console con({"", ""});
    // Cutting the count to 4 brings the fill index 8 down to 3 and leaves LCOLOR at 1. Raising the
    // count back to 18 leaves the fill at 3, and a count of 1 drops LCOLOR to 0 and the fill to 1.
    int n = 4;
    scolornb(n, 1);
    EXPECT_EQ(plt2blk.ICOLORFILL, 3);
    EXPECT_EQ(plt2blk.LCOLOR, 1);
    n = 18;
    scolornb(n, 1);
    EXPECT_EQ(plt2blk.ICOLORFILL, 3);
    n = 1;
    scolornb(n, 1);
    EXPECT_EQ(plt2blk.LCOLOR, 0);
    EXPECT_EQ(plt2blk.ICOLORFILL, 1);
    EXPECT_LINES(con.lines(), {" The nb of colors has been reduced", " ==> checking current set up versus new max",
                               " trying to set color nb =      8", " when max color nb      =      4",
                               " ===> RESET color nb    =      3", " ==> checking done"});
    // Counts outside the bounds are clamped: 20 becomes 18 and 0 becomes 1.
    Console bounds({"", ""});
    n = 20;
    scolornb(n, 1);
    EXPECT_EQ(plt2blk.NCOLOR, 18);
    n = 0;
    scolornb(n, 1);
    EXPECT_EQ(plt2blk.NCOLOR, 1);
    EXPECT_LINES(bounds.lines(), {" trying to set nb of color  =  20", " max nb of color  =  18",
                                  " ===> RESET nb of color =  18", " min nb of color  = 1"});
}

TEST_F(Attributes, NumberAndEntryDialoguesStoreOnlyOnUpdate) {
    // The first visit sets 5 through code 10 but cancels with 98, so NCOLOR stays 18. The second
    // visit ends with 99, which stores 5 in both the block and the argument.
    Console con({"10", "5", "98", "10", "5", "99", ""});
    int n = 0;
    scolornb(n, 2);
    EXPECT_EQ(plt2blk.NCOLOR, 18);
    scolornb(n, 2);
    EXPECT_EQ(plt2blk.NCOLOR, 5);
    EXPECT_EQ(n, 5);
    EXPECT_LINES(con.lines(), {" SETTING THE NUMBER OF COLORS:", " new nb of colors to apply .....10   5",
                               " CANCEL AND EXIT ...............98", " NB of colors =   5 ==> Color plot"});

    // The answers rename entry 2 and set its percentages. The out-of-range 120 brings the outside
    // message and a new answer, and the second call's 98 cancels its renaming to "x".
    Console rgb({"20", "Sea blue", "30", "10", "20", "120", "", "30", "99", "20", "x", "98"});
    int idx = 2;
    FText<25> name;
    float r = 0, g = 0, b = 0;
    scolorrgb(idx, name, r, g, b, 2);
    EXPECT_EQ(pltcharblk.COLORNAM(2).view(), "Sea blue");
    EXPECT_EQ(plt2blk.RED(2), 10.0f);
    EXPECT_EQ(plt2blk.BLUE(2), 30.0f);
    EXPECT_LINES(rgb.lines(), {"                SETTING COLOR" + std::string(15, ' '), " MODIFYING SETTING FOR COLOR INDEX =   2",
                               " current = Red     ", " new     = Red", " current | 100.0|   0.0|   0.0|",
                               " outside [   0.00, 100.00]"});
    scolorrgb(idx, name, r, g, b, 2);  // 98: nothing stored
    EXPECT_EQ(pltcharblk.COLORNAM(2).view(), "Sea blue");
}

TEST_F(Attributes, EntrySetterChecksModeIndexAndPercentages) {
    Console con({"", "", "", ""});
    int idx = 3;
    FText<25> name("Blueish green colour");
    float r = 120, g = -5, b = 40;
    // Mode 6 lies outside [0,5] and changes nothing, and index 19 is refused against [0,18]. With
    // index 3 in mode 1, red 120 is clamped to 100, green -5 to 0, and the name keeps its first 8
    // characters.
    scolorrgb(idx, name, r, g, b, 6);
    EXPECT_LINES(con.lines(), {" inter =   6", " Accepted range = [0,5]"});
    EXPECT_EQ(pltcharblk.COLORNAM(3).view(), "Green   ");
    idx = 19;
    scolorrgb(idx, name, r, g, b, 1);
    EXPECT_LINES(con.lines(), {" trying to set color nb =  19", " When color index range = [0,  18 ]"});
    idx = 3;
    scolorrgb(idx, name, r, g, b, 1);
    EXPECT_EQ(plt2blk.RED(3), 100.0f);
    EXPECT_EQ(plt2blk.GREEN(3), 0.0f);
    EXPECT_EQ(pltcharblk.COLORNAM(3).view(), "Blueish ");
}

// A colour table file read through the colour-table menu (code 300).
class ColourFile : public PlotTest {
protected:
    // Types code 300, the file name, any answers for pauses, and 99 to leave. It checks that every
    // answer was used and that unit 20 is closed afterwards.
    std::vector<std::string> read(const std::string& content, std::vector<std::string> pauses = {}) {
        write_file("table.txt", content);
        std::vector<std::string> typed = {"300", "table.txt"};
        typed.insert(typed.end(), pauses.begin(), pauses.end());
        typed.push_back("99");
        Console con(typed);
        scolortable(0);
        EXPECT_EQ(con.unread(), "");
        EXPECT_FALSE(host::is_open(20));
        return con.lines();
    }
};

TEST_F(ColourFile, RecordsSetTheEntriesTheyNameInAnyOrder) {
    // The entries are in any order. The record for index 5 is refused. Fields may be separated by
    // commas, and names may be quoted. The record for index 1 runs over two lines: red 120 (reset
    // to 100), green 50, blue 25.
    const auto lines = read(
        "3   number of colours\n"
        "2 0 0 100 Navy\n"
        "5 1 2 3 Refused\n"
        "0, 100, 100, 100, 'White background'\n"
        "1 120\n"
        " 50 25 \"Brown/red\"\n",
        {"", "", ""});
    EXPECT_EQ(plt2blk.NCOLOR, 3);
    EXPECT_EQ(pltcharblk.COLORNAM(2).view(), "Navy    ");
    EXPECT_EQ(plt2blk.BLUE(2), 100.0f);
    EXPECT_EQ(pltcharblk.COLORNAM(0).view(), "White ba");
    EXPECT_EQ(plt2blk.RED(1), 100.0f);  // 120 reset to the bound
    EXPECT_EQ(plt2blk.BLUE(1), 25.0f);
    EXPECT_EQ(pltcharblk.COLORNAM(1).view(), "Brown/re");
    // Entries with no record, such as 3 and 5, keep their default names.
    EXPECT_EQ(pltcharblk.COLORNAM(3).view(), "Green   ");  // no record: kept
    EXPECT_EQ(pltcharblk.COLORNAM(5).view(), "Cyan    ");
    EXPECT_LINES(lines, {" OPENING color table input FILE", " trying to set color nb =   5",
                         " ==> RESET red (%) =      100.0    ", " Input file table.txt is closed", " Could read up to:   18 DATA",
                         " Actually read   :    3 DATA", " Current nb of colors:    3"});
}

TEST_F(ColourFile, RepeatCountsAndNullValuesAsInTheColumnFiles) {
    // "3*100": three values of 100; ",," a null value that keeps the entry's
    // red; a slash ends the record.
    const auto lines = read("2\n0 3*100 White\n1 ,, 0 50 'Half blue'\n2 10 20 30 Dark /\n", {""});
    // None of the repeat counts, null values or the slash produces a read error.
    for (const auto& l : lines) EXPECT_EQ(l.find("WHILE READING"), std::string::npos) << l;
    EXPECT_EQ(plt2blk.RED(0), 100.0f);
    EXPECT_EQ(plt2blk.GREEN(0), 100.0f);
    EXPECT_EQ(plt2blk.BLUE(0), 100.0f);
    EXPECT_EQ(pltcharblk.COLORNAM(0).view(), "White   ");
    EXPECT_EQ(plt2blk.GREEN(1), 0.0f);
    EXPECT_EQ(plt2blk.BLUE(1), 50.0f);
    EXPECT_EQ(pltcharblk.COLORNAM(1).view(), "Half blu");
    EXPECT_EQ(pltcharblk.COLORNAM(2).view(), "Dark    ");
}

TEST_F(ColourFile, EarlyEndKeepsWhatWasRead) {
    const auto lines = read("3\n0 90 90 90 A\n1 10 10 10 B\n", {"", ""});
    EXPECT_LINES(lines, {" END OF FILE REACHED UNEXPECTEDLY", " WHILE READING LINE NUMBER    4",
                         " Input file table.txt is closed"});
    EXPECT_EQ(plt2blk.NCOLOR, 3);
    EXPECT_EQ(pltcharblk.COLORNAM(1).view(), "B       ");
    EXPECT_EQ(plt2blk.RED(0), 90.0f);
}

TEST_F(ColourFile, UnreadableCountLeavesTheTable) {
    const auto lines = read("eighteen\n0 1 2 3 X\n", {""});
    EXPECT_LINES(lines, {" WHILE READING LINE NUMBER    1", " Input file table.txt is closed"});
    for (const auto& l : lines) EXPECT_NE(l, " END OF FILE REACHED UNEXPECTEDLY");
    EXPECT_EQ(plt2blk.NCOLOR, 18);
    EXPECT_EQ(pltcharblk.COLORNAM(0).view(), "White-bk");
    const auto bad = read("2\n0 1 2 3 X\n1 1 zz 3 Y\n2 0 0 0 Z\n", {"", ""});
    EXPECT_LINES(bad, {" WHILE READING LINE NUMBER    3"});
    EXPECT_EQ(plt2blk.NCOLOR, 2);
    EXPECT_EQ(pltcharblk.COLORNAM(0).view(), "X       ");
    EXPECT_EQ(pltcharblk.COLORNAM(2).view(), "Red     ");
}

TEST_F(Attributes, MenuFromInitialisationStartsEachDialogueFromTheDefault) {
    {
        Console quiet({"", ""});
        // This silent mode 1 call stores a non-default entry 2, so the menu's reinitialisation can
        // be seen replacing it with Red.
        FText<25> name("Crimson");
        int idx = 2;
        float r = 90, g = 10, b = 20;
        scolorrgb(idx, name, r, g, b, 1);
    }
    Console con({"21", "4", "1", "n", "21", "", "12", "2", "50", "99", "99"});
    // Starting from initialisation, the table is rebuilt with 19 colours and dialogues start from
    // the defaults. This run leaves fill index 8 and line index 2 stored.
    splotattributes(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_EQ(plt2blk.ICOLORFILL, 8);
    EXPECT_EQ(plt2blk.ICOLORLINE, 2);
    EXPECT_EQ(pltcharblk.COLORNAM(2).view(), "Red     ");
    EXPECT_LINES(con.lines(), {"  from currently stored..... 1 T", "  from initialisation....... 1 F",
                               " whether to use current(1) or initial(0) parameters ?",
                               "  from currently stored..... 1 F", "  from initialisation....... 1 T",
                               " current value:      4", " new     value:      8", " INITIALIZING COLOR TABLE WITH 19 COLORS",
                               " SETTING COLOR TABLE"});
    // A new visit starts from the stored values; odd modes do nothing.
    Console again({"99"});
    // Mode 2 opens the menu from the stored values and takes the 99. Modes 1 and 3 print nothing,
    // as the single exit line confirms.
    splotattributes(2);
    splotattributes(1);
    splotattributes(3);
    EXPECT_LINES(again.lines(), {"  from currently stored..... 1 T"});
    EXPECT_EQ(count_lines(again.lines(), " EXIT THIS SET UP  .........99"), 1);
}

TEST_F(Attributes, MenuAtOutputLevelOneShowsOnlyItsHeadAndPrompt) {
    Console con({"10", "0.2", "99"});
    // Turning off this output flag hides the attribute listing; code 10 still reads a thickness of
    // 0.2.
    iocom.LWITO(2) = false;
    splotattributes(0);
    EXPECT_EQ(plt2blk.RLINEWIDTH, 0.2f);
    for (const auto& l : con.lines()) EXPECT_NE(l, " LINE ATTRIBUTES:");
    EXPECT_LINES(con.lines(), {" @ subroutine splotattributes       v2.0 2010-01-12", " Enter your choice",
                               "           LINE THICKNESS", " Enter line thickness in cm"});
}

TEST_F(Attributes, SymbolTypeModes) {
    // The query in mode 3 returns the stored 13. Mode 7 is refused. Mode 200 leaves the typed -21
    // in the argument without storing it. Mode 5 initialises the stored type to 1, and mode 0
    // stores the typed 7.
    Console con({"", "-21", "", "7"});
    plt2blk.ISYMBOLTYPE = 13;
    int t = 0;
    ssymboltype(t, 3);
    EXPECT_EQ(t, 13);
    t = 4;
    ssymboltype(t, 7);
    EXPECT_EQ(plt2blk.ISYMBOLTYPE, 13);
    ssymboltype(t, 200);
    EXPECT_EQ(t, -21);
    EXPECT_EQ(plt2blk.ISYMBOLTYPE, 13);
    ssymboltype(t, 5);
    EXPECT_EQ(plt2blk.ISYMBOLTYPE, 1);
    ssymboltype(t, 102);
    ssymboltype(t, 2);
    EXPECT_EQ(plt2blk.ISYMBOLTYPE, 1);
    ssymboltype(t, 0);
    EXPECT_EQ(plt2blk.ISYMBOLTYPE, 7);
    EXPECT_LINES(con.lines(), {" inter =    7", " ===> NO ACTION", " ready to set type =    4",
                               " INITIALISING SYMBOL TYPE =    1", " circle   ....... other values",
                               " currently stored type =    1", " ready to  store  type =    1",
                               " Symbol type ... symbol number", " square   ..................40",
                               " Enter symbol number"});
    // Mode 102 lists the codes only.
    Console list;
    // The code listing reads no answers and prints 24 lines.
    ssymboltype(t, 102);
    EXPECT_EQ(list.lines().size(), 24u);
}

}  // namespace
}  // namespace vuk::test
