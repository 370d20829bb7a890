/*
 * Checks the shared input/output state iocom. initsio2 fills in its start values and lists them,
 * and writesio lists them again, adding command-file lines only while a command file is open.
 */
#include <gtest/gtest.h>

#include "console/console_block.hpp"
#include "console_harness.hpp"

namespace vuk {
namespace {

TEST(InputOutputSetUp, StartValuesListed) {
    test::Console con;
    iocom.IUNITCMD = 0;
    initsio2(0);
    EXPECT_EQ(iocom.IUNITIN, 5);
    EXPECT_TRUE(iocom.LPAUSE);
    const auto l = con.lines();
    // The title follows the three-line subroutine head.
    EXPECT_EQ(l.at(3), " INITIALIZING INPUT/OUTPUT");
    // From the eighth line on comes the set-up listing: units 5 and 6, output levels, file states
    // and the pause flag, closed by a frame of 50 '@'.
    EXPECT_EQ(std::vector<std::string>(l.begin() + 7, l.end()),
              (std::vector<std::string>{
                  " INPUT/OUTPUT SET UP:", " standard  input unit        =  5", " standard output unit        =  6",
                  " error     input unit        =  5", " error    output unit        =  6",
                  " minimum output enabled      :  T", " more    output enabled      :  T",
                  " maximum output enabled      :  F", " command file open status    :  F",
                  " plot    file open status    :  F", " pause after warning or error:  T",
                  " " + std::string(50, '@')}));
}

TEST(InputOutputSetUp, CommandFileLinesWhileOneIsOpen) {
    test::Console con;
    iocom.LCMDOPEN = true;
    iocom.IUNITIN = 15;
    iocom.IUNITCMD = 15;
    iocom.ICMDLINE = 0;
    // With LCMDOPEN set, the command-file unit and index appear between its open status and the
    // plot status, and the input unit reads 15 like the command unit.
    writesio(iocom.IUNITOUT);
    EXPECT_LINES(con.lines(), {" standard  input unit        = 15", " command file open status    :  T",
                               " command file input unit     = 15", " command file input index    =  0",
                               " plot    file open status    :  F"});
}

}  // namespace
}  // namespace vuk
