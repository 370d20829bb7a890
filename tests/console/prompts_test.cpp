/*
 * Checks the integer, real and text prompts against a scripted console. Each test queues typed
 * lines in test::Console, calls one prompt, and compares the value, the status and the lines
 * written. Level-two lines, the dotted separators and the default hints, appear unless
 * iocom.LWITO(2) is set false. An unreadable or refused answer writes an error box whose pause
 * uses up one typed line before the question is asked again. EXPECT_EQ on lines() checks the whole
 * transcript, while EXPECT_LINES only checks that the listed lines appear in order. When keyboard
 * input ends, the run exits with status 2.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/fixed_text.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console_harness.hpp"
#include "console_test_util.hpp"

namespace vuk {
namespace {

using test::rep;
using test::sp;

// The separator written before and after a prompt at level two: one blank and then 42 dots.
const std::string kSep = " " + std::string(42, '.');

// Right-aligns the digits in the 12-character field used by the integer default and echo lines;
// for "7" that gives 11 blanks and then 7.
std::string int12(const std::string& digits) { return sp(12 - static_cast<int>(digits.size())) + digits; }

TEST(IntegerPrompt, ReturnTakesTheDefaultWithLevelTwoLines) {
    // A single empty line counts as Return: the default 7 is taken, st goes from -1 to 0, and the
    // whole transcript is framed by two separators.
    test::Console con({""});
    int v = 0, st = -1;
    inintegdef(v, "  number of bins ", 7, st);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(con.lines(), (std::vector<std::string>{kSep, " Enter number of bins", " or return for default value",
                                                    " Default = " + int12("7"), " New value =  " + int12("7"),
                                                    kSep}));
}

// One typed answer and the value the prompt must leave after it.
struct Answer {
    const char* typed;
    int want;
};

TEST(IntegerPrompt, AnswersAsTyped) {
    // The default is 5 and the value held before the call is 42, so every case shows which of the
    // two, if either, was used.
    const Answer cases[] = {
        {"12", 12},
        {" 7", 5},          // a leading blank takes the default
        {"12 34", 12},      // the rest of the line is ignored
        {"12,34", 12},
        {"-3", -3},
        {"/", 42},          // slash: the value before the call
        {"1234567890123456789012", 5},   // cut after 20: reads as 12345678901234567890: too large
    };
    for (const auto& c : cases) {
        // After the answer come a Return for the error box's pause and then 5 for the retry; an
        // accepted answer reads only the first line.
        test::Console con({c.typed, "", "5"});
        // v starts at 42 so that the slash case can show the previous value being kept.
        int v = 42, st;
        inintegdef(v, "n", 5, st);
        EXPECT_EQ(v, c.want) << "[" << c.typed << "]";
    }
}

TEST(IntegerPrompt, UnreadableAnswerRetriesAfterTheErrorBox) {
    // "abc" cannot be read, so an error box appears, "" answers its pause, the question comes
    // again and "8" is read.
    test::Console con({"abc", "", "8"});
    int v = 0, st;
    inintegdef(v, "count", 3, st);
    EXPECT_EQ(v, 8);
    // The box header puts the routine name in 14 characters after "subroutine": here three blanks,
    // the 10-character name and one blank.
    EXPECT_LINES(con.lines(), {" Enter count", " ***" + sp(10) + "subroutine   inintegdef " + sp(10) + "***",
                               " could not read count", " ==> RETRYING", " ===> HIT RETURN TO CONTINUE",
                               " Enter count", " New value =  " + int12("8")});
    // Nothing is left over, so the pause took exactly one line.
    EXPECT_EQ(con.unread(), "");
}

TEST(IntegerPrompt, IntervalRefusesOutsideValuesAndTheDefault) {
    // Return picks the default 5, which is outside [0,3] and is refused like a typed value; ""
    // answers the pause, "4" is refused in the same way, another "" answers the pause, and only
    // then is "3" accepted.
    test::Console con({"", "", "4", "", "3"});
    int v = 0, st;
    inintegvindef(v, "run info code", 5, 0, 3, st);
    EXPECT_EQ(v, 3);
    const std::string head = " ***" + sp(10) + "subroutine inintegvindef" + sp(10) + "***";
    EXPECT_LINES(con.lines(),
                 {" Enter run info code", " inside  [0,3]", " Default = " + int12("5"), head,
                  " run info code = " + int12("5"), " outside [0,3]", " Enter run info code", head,
                  " run info code = " + int12("4"), " outside [0,3]", " New value =  " + int12("3")});
}

// A default outside the interval is refused like a typed value; the
// question then offers the bound nearest to it, so that Return is taken.
// The typed lines: Return (refused), the box's pause, Return; two more
// Returns and a value that lies inside would follow if Return were refused
// again.
TEST(IntervalPrompt, RefusedDefaultGivesWayToTheNearestBound) {
    const std::vector<std::string> typed = {"", "", "", "", "2"};
    struct IntCase {
        int def, lo, hi, want;
    };
    // The default 5 on [0,3] gives way to 3 and the default -2 gives way to 0; the default 7 on
    // [7,7] is inside the interval, so the first Return takes it directly.
    for (const IntCase& c : {IntCase{5, 0, 3, 3}, IntCase{-2, 0, 3, 0}, IntCase{7, 7, 7, 7}}) {
        test::Console con(typed);
        int v = 0, st;
        inintegvindef(v, "count", c.def, c.lo, c.hi, st);
        EXPECT_EQ(v, c.want) << "default " << c.def;
        // The lines are checked only when the default was refused; the bound offered afterwards
        // uses the same 12-wide default field.
        if (c.def != c.want) EXPECT_LINES(con.lines(), {" outside [0,3]", " Default = " + int12(std::to_string(c.want))});
    }
    struct RealCase {
        float def, want;
        std::string shown;  // the second default line
    };
    // The real version works the same way: 1.0e38 is offered 90 and -10 is offered 0, and both are
    // shown in the three-decimal form chosen for [0,90].
    for (const RealCase& c : {RealCase{1.0e38f, 90.0f, " Default =  90.000"},
                              RealCase{-10.0f, 0.0f, " Default =   0.000"}}) {
        test::Console con(typed);
        float v = 45.0f;
        int st;
        inrealvindef(v, "friction angle in degrees in [0,90]", c.def, 0.0f, 90.0f, st);
        EXPECT_EQ(v, c.want) << "default " << c.def;
        EXPECT_LINES(con.lines(), {" outside [  0.000, 90.000]", c.shown});
    }
}

TEST(IntegerPrompt, IntervalBoundsShownInFull) {
    struct Case {
        int lo, hi;
        const char* line;
    };
    // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    const Case cases[] = {
        {-2147483647 - 1, 2147483647, " inside  [-2147483648,2147483647]"},
        {-10, 999999, " inside  [-10, 999999]"},  // counted one too wide just below 10^6
        {1, 1000000, " inside  [1,1000000]"},
    };
    for (const auto& c : cases) {
        test::Console con({"1"});
        int v, st;
        inintegvindef(v, "n", 1, c.lo, c.hi, st);
        EXPECT_EQ(con.lines().at(2), c.line);
    }
}

TEST(IntegerPrompt, WithoutDefaultSkipsEmptyLines) {
    // ininteg1 has no default, so the empty and all-blank lines are skipped; "42 junk" is read as
    // 42 and "next" is left unread.
    test::Console con({"", "   ", "42 junk", "next"});
    int v = 0, st;
    ininteg1(v, "your choice", st);
    EXPECT_EQ(v, 42);
    EXPECT_EQ(con.lines(), (std::vector<std::string>{kSep, " Enter your choice", " New value =  " + int12("42"), kSep}));
    EXPECT_EQ(con.unread(), "next\n");
}

TEST(IntegerPrompt, WithoutDefaultIntervalRetries) {
    // Order of use: "x" is unreadable, "" answers the pause, "9" is outside [0,5], "" answers the
    // pause, and "2" is accepted.
    test::Console con({"x", "", "9", "", "2"});
    int v = 0, st;
    inintegvin1(v, "colour index", 0, 5, st);
    EXPECT_EQ(v, 2);
    EXPECT_LINES(con.lines(), {" Enter colour index", " inside  [0,5]", " could not read colour index",
                               " colour index = " + int12("9"), " outside [0,5]", " New value =  " + int12("2")});
}

// An interval whose maximum lies below its minimum admits no answer: the
// prompt keeps the default after an error box and reads only its pause.
TEST(IntegerPrompt, EmptyIntervalKeepsTheDefaultWithoutAsking) {
    test::Console con({"", "7"});
    int v = 1, st;
    inintegvindef(v, "final tensor to analyze", 1, 1, 0, st);
    EXPECT_EQ(v, 1);
    EXPECT_LINES(con.lines(), {" final tensor to analyze", " empty interval [1,0]", " ==> DEFAULT VALUE KEPT"});
    EXPECT_EQ(con.unread(), "7\n");
    test::Console con2({"", "7"});
    float r = 2.0f;
    // For the real prompt the default 3.0 replaces the held 2.0, even though no answer is read.
    inrealvindef(r, "x", 3.0f, 1.0f, 0.0f, st);
    EXPECT_EQ(r, 3.0f);
    EXPECT_EQ(con2.unread(), "7\n");
    test::Console con3({"", "7"});
    v = 4;
    // inintegvin1 has no default, so with 5 > 2 the value held before the call, 4, is kept.
    inintegvin1(v, "n", 5, 2, st);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(con3.unread(), "7\n");
}

TEST(IntegerPrompt, LevelTwoOffLeavesPromptIntervalAndEcho) {
    test::Console con({""});
    // With level two off, the separators, the hint line and the Default line are left out.
    iocom.LWITO(2) = false;
    int v, st;
    inintegvindef(v, "n", 2, 0, 3, st);
    EXPECT_EQ(con.lines(), (std::vector<std::string>{" Enter n", " inside  [0,3]", " New value =  " + int12("2")}));
}

TEST(RealPrompt, GeneralFormDefaultAndEcho) {
    test::Console con({"", "2.5e-3"});
    float v = 0.0f;
    int st;
    // The first call takes the default 30 on Return; the second reads 2.5e-3, whose echo switches
    // to exponent form.
    inrealdef(v, "angle", 30.0f, st);
    EXPECT_EQ(v, 30.0f);
    inrealdef(v, "angle", 30.0f, st);
    EXPECT_EQ(v, 2.5e-3f);
    EXPECT_LINES(con.lines(), {" Default =  30.0000    ", " New value =   30.0000    ",
                               " New value =  0.250000E-02"});
}

TEST(RealPrompt, NotANumberAndInfinityAreUnreadable) {
    // "nan" and "inf" are refused like unreadable text; each is followed by a Return for the box's
    // pause.
    test::Console con({"nan", "", "inf", "", "1.5"});
    float v = 0.0f;
    int st;
    inrealdef(v, "size", 1.0f, st);
    EXPECT_EQ(v, 1.5f);
    EXPECT_LINES(con.lines(), {" could not read size", " could not read size", " New value =   1.50000    "});
}

TEST(RealPrompt, IntervalLinesByMagnitude) {
    struct Case {
        float lo, hi, def;
        const char* interval;
        const char* dflt;
    };
    // The number of decimals and the field width follow the bounds' magnitude. On [0.02,1000] the
    // lower bound is shown as "0.0", the default 0.35 as "0.3" and 12 as "0.1E+02". A NaN bound
    // takes the widest form, while the default keeps the form used for [0,1].
    const Case cases[] = {
        {0.0f, 1.0f, 0.5f, " inside  [ 0.000, 1.000]", " Default =  0.500"},
        {0.0f, 90.0f, 45.0f, " inside  [  0.000, 90.000]", " Default =  45.000"},
        {0.0f, 100.0f, 50.0f, " inside  [   0.00, 100.00]", " Default =   50.00"},
        {0.02f, 1000.0f, 0.5f, " inside  [      0.0,1000.00]", " Default =              0.5    "},
        {0.02f, 1000.0f, 0.35f, " inside  [      0.0,1000.00]", " Default =              0.3    "},
        {0.02f, 1000.0f, 12.0f, " inside  [      0.0,1000.00]", " Default =              0.1E+02"},
        {-5000.0f, 5000.0f, 0.0f, " inside  [  -5000.0,5000.00]", " Default =               0.    "},
        // an upper bound too wide for 7 characters takes the 9-wide field
        {0.0f, 20000.0f, 0.0f, " inside  [      0.0,  20000.0]", " Default =               0.    "},
        {0.0f, 2.0e6f, 1.0e6f, " inside  [          0.0,    2000000.0]", " Default =              0.1E+07"},
        {0.0f, 2.0e10f, 5.0f, " inside  [              0.    ,             0.2E+11]",
         " Default =               5.    "},
        {std::nanf(""), 1.0f, 0.5f, " inside  [                 NaN,              1.    ]", " Default =  0.500"},
    };
    for (const auto& c : cases) {
        test::Console con({""});
        float v = 0.0f;
        int st;
        inrealvindef(v, "x", c.def, c.lo, c.hi, st);
        const auto l = con.lines();
        EXPECT_EQ(l.at(2), c.interval);
        EXPECT_EQ(l.at(4), c.dflt);
        // The single Return always takes the default, because every default here lies inside its
        // interval.
        EXPECT_EQ(v, c.def);
    }
}

TEST(RealPrompt, DefaultFieldFollowsTheValueHeldBeforeThePrompt) {
    test::Console con({""});
    float v = 500.0f;  // the value's content widens the default field
    int st;
    inrealvindef(v, "x", 0.5f, 0.0f, 1.0f, st);
    // The same default on [0,1] is shown as " 0.500" when v starts at 0, as in the table above.
    EXPECT_EQ(con.lines().at(4), " Default =    0.50");
}

TEST(RealPrompt, TextSizeRefusesBelowAndAcceptsTheUpperBound) {
    // 0.01 is below 0.02 and is refused, "" answers the pause, and 1000 is accepted because it
    // equals the upper bound, so the bounds are inclusive.
    test::Console con({"0.01", "", "1000"});
    float v = 0.35f;
    int st;
    inrealvindef(v, "text size", 0.35f, 0.02f, 1000.0f, st);
    EXPECT_EQ(v, 1000.0f);
    EXPECT_LINES(con.lines(), {" text size = 0.100000E-01", " outside [      0.0,1000.00]",
                               " New value =   1000.00    "});
}

TEST(TextPrompt, DefaultAnnouncedByItsCharacterCode) {
    // Return leaves a blank as the first character; its code 32 is echoed before the default is
    // used, and the result is padded with blanks to the 10-character FText.
    test::Console con({""});
    FText<10> name("old.txt");
    int st;
    inchardef(name, "file name", name.view(), st);  // value and default alike
    EXPECT_EQ(name.view(), "old.txt   ");
    EXPECT_EQ(con.lines(), (std::vector<std::string>{kSep, " Enter file name", " or return for default value",
                                                    " Default = old.txt", " ichar =  32 => use default value",
                                                    " New value = old.txt   ", kSep}));
}

TEST(TextPrompt, CarriageReturnIsAnEmptyAnswerAndLevelTwoOff) {
    // A lone carriage return counts as an empty answer, like Return.
    test::Console con({"\r"});
    iocom.LWITO(2) = false;
    FText<4> t;
    int st;
    inchardef(t, "label", "abcdefgh", st);  // a default longer than the value is cut
    EXPECT_EQ(t.view(), "abcd");
    EXPECT_EQ(con.lines(), (std::vector<std::string>{" Enter label", " ichar =  32 => use default value",
                                                    " New value = abcd"}));
}

TEST(TextPrompt, AnswerKeptToEightyCharacters) {
    const std::string longline = rep('a', 79) + "bcdefghij";  // 88 characters
    // Only the first 80 of the 88 typed characters are kept (79 'a' and a 'b'), and the remaining
    // 170 of the 250 are filled with blanks.
    test::Console con({longline});
    FText<250> t;
    int st;
    inchardef(t, "title", "none", st);
    EXPECT_EQ(t.view(), rep('a', 79) + "b" + sp(170));
}

TEST(TextPrompt, WithoutDefaultTakesTheLineAsItIs) {
    // inchar1 takes each line as it is, unlike ininteg1: "abc" is cut to the one-character FText,
    // and the empty line that follows blanks all of "xyz".
    test::Console con({"abc", ""});
    FText<1> c;
    int st;
    inchar1(c, "CR = Return to close the PostScript file", st);
    EXPECT_EQ(c.view(), "a");
    FText<3> d("xyz");
    inchar1(d, "x", st);
    EXPECT_EQ(d.view(), "   ");
    EXPECT_LINES(con.lines(), {" Enter CR = Return to close the PostScript file", " New value = a", " New value =    "});
}

TEST(PromptDeathTest, EndOfKeyboardInputEndsTheRunWithStatusTwo) {
    int v, st;
    // With no typed lines left, the prompt is still written to stderr before the run exits with
    // status 2; the second case uses up its two empty lines and then meets the end of input.
    EXPECT_EXIT(test::typed_to_stderr({}, [&] { inintegdef(v, "count", 1, st); }), testing::ExitedWithCode(2),
                "Enter count");
    EXPECT_EXIT(test::typed_to_stderr({"", ""}, [&] { ininteg1(v, "your choice", st); }),
                testing::ExitedWithCode(2), "");
    FText<5> t;
    EXPECT_EXIT(test::typed_to_stderr({}, [&] { inchardef(t, "name", "x", st); }), testing::ExitedWithCode(2), "");
}

}  // namespace
}  // namespace vuk
