/*
 * Exercises errortailstop, which ends an error report according to its level. Level 0 asks whether
 * to resume, with Yes as the default. Level 1 asks whether to stop, and a No leads to the
 * twilight-zone warning. Level 2 stops without asking, and any other level writes and reads
 * nothing. Every path that writes ends with a pause and a row of 50 stars, and the stopping paths
 * end the run with status 1.
 */
#include <gtest/gtest.h>

#include "console/console_block.hpp"
#include "console/stop_levels.hpp"
#include "console_harness.hpp"
#include "console_test_util.hpp"

namespace vuk {
namespace {

using test::rep;

// The closing row: one blank and 50 stars.
const std::string kStars = " " + rep('*', 50);
// One line of the ampersand picture written ahead of the level 1 message.
const std::string kSadMouth = "         &          &&&&&&&&&&&&          & ";

TEST(StopLevel, ZeroResumesOnReturn) {
    // Return accepts Yes, the second "" answers the pause, and "after" must remain unread.
    test::Console con({"", "", "after"});
    errortailstop(0);
    EXPECT_LINES(con.lines(), {" RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED", " RESUME ?", " Default = Yes",
                               " New value =  Yes", " RESUMING EXECUTION", " ===> HIT RETURN TO CONTINUE", kStars});
    EXPECT_EQ(con.lines().back(), kStars);
    EXPECT_EQ(con.unread(), "after\n");
}

TEST(StopLevel, OneAnsweredNoEntersTheTwilightZone) {
    test::Console con({"n", ""});
    errortailstop(1);
    const auto l = con.lines();
    EXPECT_LINES(l, {kSadMouth, " UNRECOVERABLE ERROR ==> QUITTING ADVISED", " STOP ?", " New value =  No ",
                     " ENTERING THE TWILIGHT ZONE OF COMPUTING !", " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE",
                     " RESUMING EXECUTION", " ===> HIT RETURN TO CONTINUE", kStars});
    EXPECT_EQ(l.back(), kStars);
}

TEST(StopLevel, OtherLevelsWriteAndReadNothing) {
    // Levels other than 0, 1 and 2 write nothing, and the typed "x" is left for later readers.
    for (int level : {3, -1, 7}) {
        test::Console con({"x"});
        errortailstop(level);
        EXPECT_TRUE(con.lines().empty());
        EXPECT_EQ(con.unread(), "x\n");
    }
}

TEST(StopLevel, QuestionsReadTheKeyboardWhileACommandFileRuns) {
    test::Console con({"", ""});
    // While a command file is open on unit 15, the questions still read the console's typed lines,
    // and the pause then asks for a Return to resume commands.
    iocom.LCMDOPEN = true;
    iocom.IUNITIN = 15;
    errortailstop(0);
    EXPECT_LINES(con.lines(), {" RESUMING EXECUTION", " ===> HIT RETURN TO RESUME COMMANDS", kStars});
}

TEST(StopLevelDeathTest, StoppingPathsEndWithStatusOne) {
    // The trailing $ in each pattern requires the star row to be the last output before the exit
    // with status 1.
    EXPECT_EXIT(test::typed_to_stderr({"n", ""}, [] { errortailstop(0); }), testing::ExitedWithCode(1),
                "EXECUTION STOPPED BY USER\n AFTER RECOVERABLE ERROR\n ===> HIT RETURN TO CONTINUE\n \\*{50}\n$");
    EXPECT_EXIT(test::typed_to_stderr({"", ""}, [] { errortailstop(1); }), testing::ExitedWithCode(1),
                "EXECUTION STOPPED BY USER\n AFTER UNRECOVERABLE ERROR\n Copying the above information\n"
                " and sending it to the program author\n might be helpful\n ===> HIT RETURN TO CONTINUE\n \\*{50}\n$");
    EXPECT_EXIT(test::typed_to_stderr({""}, [] { errortailstop(2); }), testing::ExitedWithCode(1),
                "&&&&&&&&&&&&.*UNRECOVERABLE ERROR\n EXECUTION STOPPED BY PROGRAM\n Copying the above information\n"
                " and sending it to the program author\n might be helpful\n ===> HIT RETURN TO CONTINUE\n"
                " \\*{50}\n$");
}

}  // namespace
}  // namespace vuk
