// Main-menu 101 as a user types it: the menu, the composed file name, the
// file never replaced, appending while the file stays open, the refusals
// and the warning of a fixed-column file that loses ids.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_menu.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_types.hpp"
#include "faults/fault_writer.hpp"
#include "faults_support.hpp"
#include "filelimit.hpp"
#include "host/channels.hpp"
#include "host/fields.hpp"
#include "scenario.hpp"
#include "tempdir.hpp"

namespace vuk {
namespace {

using test::Console;

class Writer : public test::FaultSet {
protected:
    void SetUp() override {
        test::FaultSet::SetUp();
        Console quiet;
        fswrite0(5);
    }
    test::WorkDir dir_{"vuk_fswritemenu"};
};

void set_type(int id) {
    Console quiet;
    fstype(id, 1);
}

// A type-100 set of two data from "faults.txt".
void two_faults() {
    set_type(100);
    FsBlk1& b = fsblk1;
    fsblk2.TITLEFS = "My faults";
    fsblk2.FNAMEFS = "faults.txt";
    const float sdr[2][3] = {{0.5f, 1.0f, 0.3f}, {3.5f, 0.2f, -2.0f}};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) b.RFS(i, j) = sdr[i - 1][j - 1];
        b.IFS(i, 1) = i;
    }
    b.NFS = 2;
}

std::vector<std::string> menu101(const std::vector<std::string>& typed) {
    Console con(typed);
    int choice = 101;
    EXPECT_TRUE(maindispatch(choice));
    EXPECT_EQ(con.unread(), "");
    return con.lines();
}

std::string content(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

int count(const std::vector<std::string>& lines, const std::string& l) {
    int n = 0;
    for (const auto& x : lines) n += x == l;
    return n;
}

TEST_F(Writer, WritesToTheComposedNameAndClosesTheFile) {
    two_faults();
    // Return writes format 1, Return takes the offered name, Return closes,
    // Return leaves.
    const auto lines = menu101({"", "", "", ""});
    EXPECT_LINES(lines, {" FAULT DATA OUTPUT", " Output file name    : " + padded("vuk_fs.txt", 97),
                         " FAULT DATA STATUS", " Current format name : " + padded("SDR: Strike,Dip,Rake + az,plng", 35),
                         " Current format index:      1", " modify data format:",
                         " Format............................Command",
                         "  " + padded("SDR: Strike,Dip,Rake + az,plng", 35) + "... 1",
                         "  " + padded("EF: Original Etchecopar's faille", 35) + "... 4",
                         " SET UP IS OK ==> WRITE TO FILE ......1000", " OPENING fault data output FILE",
                         " OUTPUT FILE NAME = " + padded("faults.txt_fs_sdr.csv", 97), " WRITING COMPLETED",
                         " NUMBER OF SAVED DATA =      2", " close output file ?",
                         " output file faults.txt_fs_sdr.csv closed",
                         // after a completed write the menu shows the file just written
                         " Output file name    : " + padded("faults.txt_fs_sdr.csv", 97)});
    const std::string file = content("faults.txt_fs_sdr.csv");
    EXPECT_EQ(file.substr(0, 13), " 'My faults'\n");
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 4);
}

TEST_F(Writer, AFullDiskIsReportedWithTheFileNameAndNoCompletion) {
    two_faults();
    // The file may hold 40 bytes, less than the title, names and two data:
    // write, offered name, the error box's pause, leave (offered 99).
    std::vector<std::string> lines;
    {
        const test::FileSizeLimit full(40);
        ASSERT_TRUE(full.ok());
        lines = menu101({"", "", "", ""});
    }
    EXPECT_LINES(lines, {" OPENING fault data output FILE", " COULD NOT WRITE TO OUTPUT FILE (FILE TOO LARGE)",
                         " File name = faults.txt_fs_sdr.csv", " ==> OUTPUT FILE CLOSED, DATA NOT ALL SAVED"});
    EXPECT_EQ(count(lines, " WRITING COMPLETED"), 0);
    EXPECT_EQ(count(lines, " NUMBER OF SAVED DATA =      2"), 0);
    EXPECT_EQ(count(lines, " close output file ?"), 0);
    EXPECT_FALSE(host::is_open(55));  // the output channel was closed
    EXPECT_EQ(content("faults.txt_fs_sdr.csv").size(), 40u);
}

TEST_F(Writer, KeptOpenTheNextWriteIsAppendedAndLeavingCloses) {
    two_faults();
    // No to closing; format 2; Return writes (warning and its pause); no;
    // 99 leaves and closes.
    const auto lines = menu101({"", "", "n", "2", "", "", "n", "99"});
    EXPECT_LINES(lines, {" WRITING COMPLETED", " output file faults.txt_fs_sdr.csv is already opened",
                         " ==>  data will be appended to it", " WRITING COMPLETED",
                         " output file faults.txt_fs_sdr.csv closed"});
    const std::string file = content("faults.txt_fs_sdr.csv");
    // Two complete pieces, the second with the id column.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 8);
    const std::size_t second = file.find(" 'My faults'\n", 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(file.find("'fault id'", second), std::string::npos);
    EXPECT_EQ(file.find("'fault id'"), file.find("'fault id'", second));
    EXPECT_FALSE(std::filesystem::exists("faults.txt_fs_sdriap.csv"));
}

TEST_F(Writer, AnExistingFileIsNeverReplaced) {
    two_faults();
    { std::ofstream("faults.txt_fs_sdr.csv") << "keep me\n"; }
    const auto lines = menu101({"", "", "", "other.csv", "", ""});
    EXPECT_LINES(lines, {" COULD NOT OPEN fault data output FILE", " ===> RETRYING", " OUTPUT FILE NAME = " + padded("other.csv", 97)});
    EXPECT_EQ(content("faults.txt_fs_sdr.csv"), "keep me\n");
    EXPECT_EQ(content("other.csv").substr(0, 13), " 'My faults'\n");
    // The same pair again in the same visit: the composed name exists now.
    const auto again = menu101({"1000", "", "", "third.csv", "", ""});
    EXPECT_LINES(again, {" COULD NOT OPEN fault data output FILE", " OUTPUT FILE NAME = " + padded("third.csv", 97)});
    EXPECT_EQ(content("faults.txt_fs_sdr.csv"), "keep me\n");
}

TEST_F(Writer, TypesAndFormatsThatCannotBeWritten) {
    for (int id : {0, 110, 411}) {
        set_type(id);
        const auto lines = menu101({""});
        EXPECT_LINES(lines, {" DATA TYPE ID   = " + fi(id, 3),
                             " CANNOT WRITE THIS DATA TYPE", " ====> EXITING WITHOUT SAVING DATA"});
        EXPECT_EQ(count(lines, " FAULT DATA OUTPUT"), 0);
    }
    set_type(150);
    fsblk2.FNAMEFS = "bed.txt";
    const auto lines = menu101({"", "", "99"});
    EXPECT_LINES(lines, {"  " + padded("SDRSD: Strike,Dip,Rake,Strike,Dip", 35) + "... 1",
                         " FORMAT NAME    = " + padded("SDRSD: Strike,Dip,Rake,Strike,Dip", 35),
                         " CANNOT WRITE THIS FORMAT", " ==> NO ACTION", " ====> DATA ARE UNSAVED"});
    EXPECT_TRUE(std::filesystem::is_empty("."));
    // Answers the menu does not offer.
    two_faults();
    const auto bad = menu101({"0", "", "5", "", "98", "", "101", "", "900", "99"});
    EXPECT_EQ(count(bad, " UNKNOWN ANSWER !"), 4);
    EXPECT_LINES(bad, {" FORMAT ABBREVIATIONS:", " 2(SDR)3C = 2(Strike,Dip,Rake),X,Y,Z"});
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(Writer, FormatIndexLivesForTheRun) {
    two_faults();
    menu101({"3", "99"});
    set_type(400);
    EXPECT_LINES(menu101({"99"}), {" Current format name : " + padded("EMP: Modified Etchecopar", 35)});
    set_type(300);
    EXPECT_LINES(menu101({"99"}), {" Current format index:      1"});
}

TEST_F(Writer, NoFileHoldsAFieldOfAsterisks) {
    set_type(400);
    FsBlk1& b = fsblk1;
    fsblk2.FNAMEFS = "planes";
    for (int i = 1; i <= 1001; ++i) {
        b.RFS(i, 1) = 1.0f, b.RFS(i, 2) = 0.5f, b.RFS(i, 3) = 0.0f;
        b.IFS(i, 1) = i;
    }
    b.NFS = 1001;
    // Format 4: the id 1000 does not fit its three columns. The error box
    // and its pause, the menu again with 1000 offered, leave.
    const auto lines = menu101({"4", "", "", "99"});
    EXPECT_LINES(lines, {" VALUE TOO WIDE FOR ITS FIELD", " data number  =   1000", " fault id = 1000",
                         " OUTPUT FILE HAS NOT BEEN WRITTEN", " ====> DATA ARE UNSAVED",
                         " ==> TO KEEP THE IDS WRITE FORMAT: EMP: Modified Etchecopar",
                         " SET UP IS OK ==> WRITE TO FILE ......1000"});
    EXPECT_EQ(count(lines, " WRITING COMPLETED"), 0);
    EXPECT_FALSE(std::filesystem::exists("planes_fp_ef.csv"));
    // A dip of 175 radians (10026.76 degrees: 175 x 57.2957795) fits
    // neither f6.1 (format 1) nor two columns (format 4).
    b.NFS = 3;
    EXPECT_EQ(count(menu101({"1", "", "", "", ""}), " WRITING COMPLETED"), 1);
    const std::string first = content("planes_fp_sd.csv");
    b.RFS(2, 2) = 175.0f;
    const auto refused = menu101({"1", "", "", "99"});
    EXPECT_LINES(refused, {" VALUE TOO WIDE FOR ITS FIELD", " data number  =      2", " dip = 10026.76",
                           " OUTPUT FILE HAS NOT BEEN WRITTEN"});
    EXPECT_EQ(count(refused, " WRITING COMPLETED"), 0);
    EXPECT_EQ(content("planes_fp_sd.csv"), first);
    const auto ef = menu101({"4", "", "", "99"});
    EXPECT_LINES(ef, {" VALUE TOO WIDE FOR ITS FIELD", " data number  =      2", " dip = 10027"});  // whole degrees
    EXPECT_FALSE(std::filesystem::exists("planes_fp_ef.csv"));
    // Files of up to 999 data with every value in its field are written.
    b.RFS(2, 2) = 0.5f;
    b.NFS = 999;
    const auto fine = menu101({"4", "", "", "", ""});
    EXPECT_EQ(count(fine, " WRITING COMPLETED"), 1);
    EXPECT_EQ(content("planes_fp_ef.csv").find('*'), std::string::npos);
}

TEST(WriterProgram, GeneratedDataWrittenThroughTheMainMenu) {
    // 120: 100 data of type 100; 101: format 1 to the offered name.
    const auto r = test::run_vuk({"", "120", "100", "99", "101", "", "", "", "", "9999"});
    EXPECT_EQ(r.status, 0);
    ASSERT_TRUE(r.exists("None_Generated_fs_sdr.csv"));
    const std::string f = r.file("None_Generated_fs_sdr.csv");
    EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), 102);
    EXPECT_EQ(f.substr(0, 14), " 'Synthetic'\n ");
}

TEST_F(Writer, StartUpAnnouncesOnly) {
    Console con;
    fswrite0(4);
    const auto l = con.lines();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), " INITIALIZING FAULT DATA OUTPUT");
    EXPECT_EQ(fsblk1.IFMTWFS, 1);
}

}  // namespace
}  // namespace vuk
