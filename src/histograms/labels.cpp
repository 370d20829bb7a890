// The eight frame labels of a histogram, each a text of 25 characters with a
// drawn flag (1 drawn, 0 not). In an X-Y frame label 5 is the X axis label,
// 8 the Y axis label and 6 the title ("N = total"); in a rose frame 1..4
// stand at the ends of the page axes and 5..8 in the corners.
#include "console/prompts.hpp"
#include "histograms/histograms.hpp"
#include "histograms/shared_helpers.hpp"

namespace vuk {

using namespace hst;

namespace {

const Ident kLabelId{"shstlabel", " 2.1", "2015-02-17"};

struct BuiltIn {
    const char* text;
    int flag;
};
const BuiltIn kBuiltIn[8] = {{"East", 1}, {"North", 1}, {"---", 0}, {"---", 0},
                             {"X-Axis", 1}, {"---", 0}, {"---", 0}, {"N", 0}};

const char* const kPicture[10] = {
    "| ROSE DIAGRAM: |    X-Y BOX:   |", "| 7     2     6 |       6       |", "|       |       |   |-------|   |",
    "|  3----|----1  | 8 |       | 8 |", "|       |       |   |-------|   |", "| 8     4     5 |       5       |",
    "|                               |", "|          5: X axis            |", "|          8: Y axis            |",
    "|          6: N = Ntotal        |"};

}  // namespace

// text: the caller's length (at least 25), in and out; flag and index in and
// out (the index comes back reset to 6 or as changed in the menu).
void shstlabel(TextRef text, int& flag, int& index, int n, int mode) {
    const int u = iocom.IUNITOUT;
    BlkHst8& h = blkhst8;
    if (!in_use(n)) return label_number_refusal(kLabelId, n);
    int m = mode;
    if (index < 1 || index > 8) {
        errorhead(kLabelId);
        say(u, "histogram nb =", i3(n));
        say(u, "label number =", i3(index));
        outside_line("outside [", 1, 8);
        index = 6;
        say(u, "==> label number reset to =", i3(index));
        m = 2;
        errortail00();
    }
    if (m == 2 || m == 3) {
        text = h.LABELHST0(index, n).view();
        flag = h.ONLABELHST0(index, n) ? 1 : 0;
    } else if (m == 4 || m == 5) {
        submenuhead(kLabelId);
        say(u, "INITIALIZING HISTOGRAM FRAME: label");
        text = kBuiltIn[index - 1].text;
        flag = kBuiltIn[index - 1].flag;
    } else if (flag < 0 || flag > 1) {
        errorhead(kLabelId);
        say(u, "histogram nb   =", i3(n));
        say(u, "label number   =", i3(index));
        say(u, "drawing switch =", i3(flag));
        say(u, "should be in [0,1]");
        flag = 0;
        say(u, "==>reset to =", i3(flag));
        m = 2;
        errortail00();
    }
    if (m % 2 == 0) {
        menu_loop(
            kLabelId,
            [&] {
                say(u, kDash43);
                say(u, "HISTOGRAM LABELS SETTING");
                say(u, kDash43);
                say(u, "histogram nb =", i3(n));
                say(u, "current number of histograms =", i3(h.NHST0));
                say(u, "maximum number of histograms =", i3(kMaxHst));
                say(u, kDash43);
                say(u, "POSITIONS <-> INDEX:");
                say(u, kDash43);
                for (const char* l : kPicture) say(u, l);
                say(u, kDash43);
                say(u, "label index...........1", i3(index));
                say(u, "label text............2", text.view());
                say(u, "draw label (0/1)......3", i3(flag));
                say(u, kDash43);
                say(u, "EXIT ................99");
            },
            [&](int irep) {
                int st = 0;
                if (irep == 1) inintegvindef(index, "label index", index, 1, 8, st);
                if (irep == 2) {
                    const std::string cur(text.view());
                    inchardef(text, "text to draw", cur, st);
                }
                if (irep == 3) inintegvindef(flag, "whether to draw label (0=no/1=yes)", flag, 0, 1, st);
            });
    }
    h.ONLABELHST0(index, n) = flag == 1;
    h.LABELHST0(index, n) = text.view();
}

}  // namespace vuk
