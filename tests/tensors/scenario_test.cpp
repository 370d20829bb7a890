// Main-menu 200 and 201 in the running program.
#include <gtest/gtest.h>

#include "console_harness.hpp"
#include "scenario.hpp"

namespace vuk {
namespace {

TEST(TensorScenario, ReadEulerAnglesThenWriteThem) {
    // theta 90, phi 0, psi 0: S1 vertical (x = y = 0: azimuth 0), S2 east,
    // S3 south. theta 180, phi 90, psi 0: S1 horizontal to the east, S2
    // south, S3 vertical. In single precision cos(pi/2) is -4.37e-8, so S1
    // rises by 2.5e-6 degree (written -0.000) and S3 = (-3.8e-15, 4.37e-8,
    // 1) has the azimuth 90.
    const auto r = test::run_vuk({"", "200", "1000", "eu.txt", "99", "99", "1000", "99", "201", "", "", "", "",
                                  "9999"},
                                 {{"eu.txt", "'Two tensors'\ntheta phi psi r0\n90 0 0 0.25\n180 90 0 1\n"}});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" Read data from file ..................200", " Actually read   :     2 lines",
                           " Generating ID#", " CURRENTLY LOADED STRESS TENSOR DATA TYPE", " Type name    : Si(Euler)+r0",
                           " Currently stored      2 data", " Write data to file ...................201",
                           " OUTPUT FILE NAME = eu.txt_3er.csv", " NUMBER OF SAVED DATA =      2",
                           " output file eu.txt_3er.csv closed"});
    EXPECT_EQ(r.file("eu.txt_3er.csv"),
              " 'Two tensors'\n"
              " 'theta'\t'phi'\t'psi'\t'r0'\t'id'\t'S1.azimuth'\t'S1.plunge'\t'S2.azimuth'\t'S2.plunge'\t"
              "'S3.azimuth'\t'S3.plunge'\t'label'\n"
              "   90.000\t   0.000\t   0.000\t   0.250\t   1\t   0.000\t  90.000\t  90.000\t   0.000\t 180.000\t"
              "   0.000\t'label unread => generated'\n"
              "  180.000\t  90.000\t   0.000\t   1.000\t   2\t  90.000\t  -0.000\t 180.000\t   0.000\t  90.000\t"
              "  90.000\t'label unread => generated'\n");
}

TEST(TensorScenario, NothingToWriteAndAFailedRead) {
    // 201 with no set: refused. 200 on a file whose data cannot be read
    // (two error boxes, then 99 gives up): the set is reset to none.
    const auto r = test::run_vuk({"", "201", "", "200", "1000", "bad.txt", "99", "99", "1000", "", "", "99", "", "99",
                                  "9999"},
                                 {{"bad.txt", "'t'\n'names'\n1 2 3 x\n"}});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" CANNOT WRITE THIS DATA TYPE", " ====> EXITING WITHOUT SAVING DATA",
                           " INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE",
                           " Type name    : STRESS (NONE YET)"});
}

}  // namespace
}  // namespace vuk
