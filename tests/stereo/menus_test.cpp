// The menus of the stereonet projection and of the triangular diagram,
// line by line: every line between the head box and the prompt.
#include <algorithm>

#include "console/console_block.hpp"
#include "stereo/projection.hpp"
#include "stereo/triangle.hpp"
#include "stereo_fixture.hpp"

namespace vuk::test {
namespace {

// Each console line begins with one blank, so the separator is written with it; kTail below closes
// every expected block, as the last line before the prompt.
const std::string kDash = " " + std::string(43, '-');
const std::string kTail = " " + std::string(50, '@');

// The n lines that follow the first line equal to `first` (itself included).
std::vector<std::string> block_from(const std::vector<std::string>& lines, const std::string& first, std::size_t n) {
    // Matching is exact, including trailing blanks, and the first equal line wins, so the anchor
    // must be a line that appears nowhere earlier in the output.
    const auto it = std::find(lines.begin(), lines.end(), first);
    // A one-line marker instead of an empty vector makes a failed EXPECT_EQ name the anchor that
    // was never printed.
    if (it == lines.end()) return {"<missing: " + first + ">"};
    // left counts the match and every line after it; min keeps the slice inside the vector, so n =
    // 5 with 3 lines left gives 3 lines and the comparison then fails on size rather than reading
    // past the end.
    const auto left = static_cast<std::size_t>(lines.end() - it);
    return std::vector<std::string>(it, it + static_cast<std::ptrdiff_t>(std::min(n, left)));
}

// Lets the expected text be written as it is printed, without its leading blank column.
std::vector<std::string> with_blank(std::initializer_list<const char*> ls) {
    std::vector<std::string> v;
    for (const char* l : ls) v.push_back(std::string(" ") + l);
    return v;
}

// Adds nothing to StereoTest; it only names the suite.
class MenuTest : public StereoTest {};

TEST_F(MenuTest, StereographicProjectionMenu) {
    // Two Returns are typed for the dialogue; elsewhere Return is shown to keep the current net.
    start({"", ""});
    int k = 0;
    // Mode 5 is the start-up reset, which leaves net 4 current.
    sspro(k, 5);
    // Drops the start-up messages so block_from searches only what mode 2 prints.
    con().clear();
    sspro(k, 2);
    // want.front() is the title, the anchor block_from looks for, and want.size() is the number of
    // lines compared.
    std::vector<std::string> want = with_blank({"STEREOGRAPHIC PROJECTION SET UP", "(azimuth,plunge) ---> (x,y) in plane"});
    want.push_back(kDash);
    for (const auto& l : with_blank({"          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
                                     "             &&&&&#&                ", "               &&& .                ",
                                     "                    .               ", "     /***************.*************/",
                                     "    /                 .           / ", "   /                  |          /  ",
                                     "  /                   V         /   ", " /                    #        /    ",
                                     "/*****************************/     "}))
        want.push_back(l);
    want.push_back(kDash);
    // Shows 4 because the mode-5 start-up above reset the stereonet to the Schmidt retrograde net.
    want.push_back(" current projection number =    4");
    want.push_back(kDash);
    for (const auto& l : with_blank({"Projection                   command", "Wulff = conformal = Inversion",
                                     "   direct     X,Y axis ............1", "   retrograde X,Y axis ............2",
                                     "Schmidt = Lambert Azimuthal equal area", "   direct     X,Y axis ............3",
                                     "   retrograde X,Y axis ............4"}))
        want.push_back(l);
    want.push_back(kTail);
    // Comparing whole vectors makes any extra, missing, changed or reordered line fail.
    EXPECT_EQ(block_from(con().lines(), want.front(), want.size()), want);
}

TEST_F(MenuTest, TriangularProjectionMenuAtBothOutputLevels) {
    // 4 chooses the Lambert projection in the mode-2 menu; the 99s leave that menu and the
    // dialogues that follow it.
    start({"4", "99", "99", "99", "99"});
    int k = 0;
    sfrohproj(k, 5);
    // Only the output of the mode-2 visit is kept for the checks.
    con().clear();
    sfrohproj(k, 2);
    std::vector<std::string> want = with_blank({"       TRIANGULAR PROJECTION        ", " (longitude,latitude) -------> (x,y)"});
    want.push_back(kDash);
    for (const auto& l : with_blank({"          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
                                     "             &&&&&#&                ", "               &&& \\                ",
                                     "                    \\               ", "     /***************\\*************/",
                                     "    /                 \\           / ", "   /                   |         /  ",
                                     "  /                    V        /   ", " /                     #       /    ",
                                     "/*****************************/     "}))
        want.push_back(l);
    want.push_back(kDash);
    // Unlike the stereonet menu, two separators follow the head box here.
    want.push_back(kDash);
    // Both numbers are 1 on this display because the choice of 4 is read only after the menu is
    // printed.
    want.push_back(" current projection number:    1");
    want.push_back(" setting projection number:    1");
    want.push_back(kDash);
    for (const auto& l : with_blank({"GENERAL:", " Gnonomic oblique ......................1",
                                     " Orthographic oblique ..................2", " Perspective oblique ...................3",
                                     "EQUIVALENT:", " Lambert azimutal equal area oblique ...4", "CONFORMAL:",
                                     " Stereographic (inversion) oblique .....5"}))
        want.push_back(l);
    want.push_back(kDash);
    want.push_back(" SET AND EXIT ..........................99");
    want.push_back(kTail);
    // Copied once, so both checks below read the same output.
    const auto lines = con().lines();
    EXPECT_EQ(block_from(lines, want.front(), want.size()), want);
    // The choice of 4 is shown as the number being set, then described.
    EXPECT_LINES(lines, {" current projection number:    1", " setting projection number:    4",
                         " LAMBERT (1772) AZIMUTHAL EQUAL AREA OBLIQUE", " 3 parameters:",
                         "   1 maximum angle from center", "   1 central meridien", "   1 central parallel"});
    // At output level 1 only the head box comes before the prompt.
    start({"99", "99", "99", "99"});
    // Switching this flag off selects the lower output level named in the comment above.
    iocom.LWITO(2) = false;
    sfrohproj(k, 2);
    const auto quiet = con().lines();
    // A count of zero for both the title and the exit line shows the menu body is not printed at
    // this level.
    EXPECT_EQ(std::count(quiet.begin(), quiet.end(), want.front()), 0);
    EXPECT_EQ(std::count(quiet.begin(), quiet.end(), " SET AND EXIT ..........................99"), 0);
}

TEST_F(MenuTest, TriangularFrameAndLabelMenus) {
    // 11 opens the frame-option list and Return answers it; 1 opens label slot 1's menu; the two
    // 99s leave that menu and then the frame menu.
    start({"11", "", "1", "99", "99"});
    int k = 0;
    sfrohproj(k, 5);
    // Mode 9 sets up the frame defaults, including the stress labels in slots 1 to 3.
    sfrohrep(9);
    con().clear();
    sfrohrep(2);
    // The :T: and :F: column shows each slot's draw flag: true for slots 1 to 3 and false for 4 to
    // 7 after start-up.
    std::vector<std::string> want = {kDash, " STEREO FRAME PARAMETERS", kDash,
                                     " position   :     label     :?:command",
                                     " X - T axis :S3 Compression :T:..1",
                                     " Y - P axis :S1 Extension   :T:..2",
                                     " Z - B axis :S2 Wrench      :T:..3",
                                     " Upper Right:None           :F:..4",
                                     " Lower Right:None           :F:..5",
                                     " Lower Left :None           :F:..6",
                                     " Upper Left :None           :F:..7",
                                     " nb of points for 360 dg curve .10     361",
                                     " frame option ..................11       1",
                                     " Small circles around vertices:",
                                     "   draw small circles ..........20 T",
                                     "   increment (deg) .............21      10",
                                     " Great circles through vertices:",
                                     " draw great circles ............30 F",
                                     "   increment (deg) .............31      10",
                                     " draw tics......................40 T",
                                     kDash,
                                     " EXIT ..........................99",
                                     kTail};
    // This output holds the frame menu, the frame-option list and the label menu, each checked by
    // its own anchor below.
    const auto lines = con().lines();
    // The menu starts right after the head box.
    EXPECT_EQ(block_from(lines, " STEREO FRAME PARAMETERS", want.size() - 1),
              std::vector<std::string>(want.begin() + 1, want.end()));
    // Shown after the answer 11; like the menu, it is anchored on its second line because the
    // separator occurs many times earlier.
    const std::vector<std::string> options = {kDash,
                                              " Frame                           index",
                                              " No frame                            0",
                                              " Triangle + small/great circles      1",
                                              " Triangle+parallels+meridians        2",
                                              " Triangle+parallels+meridians+center 3",
                                              kDash};
    EXPECT_EQ(block_from(lines, options[1], options.size() - 1),
              std::vector<std::string>(options.begin() + 1, options.end()));
    // This is the menu of slot 1 after the answer 1; the slot text is printed untrimmed, so its
    // trailing blanks are part of the expected line.
    const std::vector<std::string> label = {" STEREO FRAME LABELS",
                                            kDash,
                                            " label position        : X (T) axis",
                                            " label index...........1    1",
                                            " label text............2 S3 Compression" + std::string(21, ' '),
                                            " draw label (0/1)......3    1",
                                            kDash,
                                            " EXIT ................99",
                                            kTail};
    // Its title is not a separator, so it can serve as the anchor and the whole vector is
    // compared.
    EXPECT_EQ(block_from(lines, label.front(), label.size()), label);
}

}  // namespace
}  // namespace vuk::test
