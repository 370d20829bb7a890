// Checks of a completed fault-slip set that report and change nothing:
// dips outside [0, 90] degrees (a typing error such as 600 for 60 is kept as
// read, and no writer could write it back), and fault-plane solutions whose
// two nodal planes are not perpendicular (a file of one plane a line read
// with a two-plane format pairs the planes of consecutive events; blanks
// replaced by TABs in fixed columns give planes such as 175/0/0 and 0/0/0),
// and data read from a fixed-column line that holds a TAB: FPFIT gives one
// plane, whose columns such a line shifts or cuts off (270/0/0 from a line
// that ends before them), and no second plane shows it.
// The perpendicularity tolerances are those of the tensor reader's
// orthogonality check: beyond about 1 degree a note, beyond about 1.5
// degrees a warning box.
//
// n1, n2: downward normals of planes 1 and 2 (third columns of their frames).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "faultread/read_context.hpp"
#include "faults/fault_set.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"
#include "geometry/vectors.hpp"
#include "host/fields.hpp"

namespace vuk {
namespace {

constexpr int kShown = 10;  // data numbers shown in a report

// Data found by a check: how many, their first numbers, the worst grade
// (1 a note, 2 a warning box).
struct Found {
    int count = 0;
    int grade = 0;
    std::array<int, kShown> first{};
    void add(int i, int g) {
        if (count < kShown) first[static_cast<std::size_t>(count)] = i;
        ++count;
        grade = std::max(grade, g);
    }
};

// A dip is in [0, 90] degrees when its radians lie in [0, rad(90)]: the
// conversion keeps the order, so a dip of exactly 90 read in degrees passes.
// Not a number is outside.
Found dips_outside() {
    const FsBlk1& b = fsblk1;
    float top = 0.0f;
    deg2rad1(top, 90.0f);
    const auto outside = [top](float d) { return !(d >= 0.0f && d <= top); };
    Found f;
    for (int i = 1; i <= b.NFS; ++i) {
        bool bad = false;
        for (int p = 1; p <= b.NPLANFS; ++p) bad = bad || outside(b.RFS(i, b.JFSACOL(b.IVDIP(p))));
        if (b.LSTRATFS) bad = bad || outside(b.RFS(i, b.JFSACOL(b.IVSTRFS(2))));
        if (bad) f.add(i, 2);
    }
    return f;
}

// Fault-plane solutions (types 300 and 313; the conjugate planes of 320 and
// 323 are not perpendicular by nature) whose normals make a cosine beyond
// the tolerances.
Found planes_not_perpendicular() {
    const FsBlk1& b = fsblk1;
    Found f;
    const int id = b.IDTYPFS(b.ITYPFS);
    if ((id != 300 && id != 313) || b.NPLANFS != 2) return f;
    for (int i = 1; i <= b.NFS; ++i) {
        float c = 0.0f;
        scalprodn(&c, b.EGFS.at(1, 3, i, 1), b.EGFS.at(1, 3, i, 2), 3, 1);  // n1 . n2
        const int g = orthgrade(c, kOrthCos1, kOrthCos2);
        if (g > 0) f.add(i, g);
    }
    return f;
}

// The data whose line held a TAB, as the reader found them.
Found tabbed_lines(const std::vector<int>& data) {
    Found f;
    for (const int i : data) f.add(i, 2);
    return f;
}

void numbers(const Found& f) {
    std::string s;
    for (int k = 0; k < std::min(f.count, kShown); ++k) s += fi(f.first[static_cast<std::size_t>(k)], 6);
    if (f.count > kShown) s += " ...";
    say(iocom.IUNITOUT, "data numbers:" + s);
}

// A warning box for grade 2, lines between rules of dashes for grade 1.
void report(const Found& f, const char* what, std::initializer_list<std::string> advice) {
    if (f.count == 0) return;
    const int u = iocom.IUNITOUT;
    if (f.grade == 2) warninghead(kFsRead);
    else say(u, rule('-', 33));
    say(u, what, fi(f.count, 6), "DATA");
    numbers(f);
    for (const std::string& a : advice) say(u, a);
    if (f.grade == 2) warningtail00();
    else say(u, rule('-', 33));
}

}  // namespace

void fscheckread(const ReadContext& c) {
    report(dips_outside(), "DIP OUTSIDE [0,90] DEGREES IN",
           {"==> DATA KEPT AS READ", "==> NEED TO CORRECT INPUT FILE"});
    const bool coords = fsblk1.IDTYPFS(fsblk1.ITYPFS) == 313;
    report(planes_not_perpendicular(), "NODAL PLANES NOT PERPENDICULAR IN",
           {"==> PLANES OF DIFFERENT EVENTS OR MISREAD COLUMNS",
            std::string("==> ONE PLANE A LINE: READ WITH FORMAT ") + (coords ? "SDR3C" : "SDR"),
            "==> DATA KEPT AS READ"});
    report(tabbed_lines(c.tabbed), "TAB IN FIXED COLUMNS IN",
           {"==> BLANKS REPLACED BY TABS SHIFT THE COLUMNS", "==> DATA KEPT AS READ",
            "==> NEED TO CORRECT INPUT FILE"});
}

}  // namespace vuk
