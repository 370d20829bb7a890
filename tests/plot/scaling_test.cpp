// Sub-plot scaling: window and affine maps, their dialogues, the reset and
// update of all 40 sub-plots, and the refusal of an empty user interval.
#include "plot_fixture.hpp"

namespace vuk::test {
namespace {

using Scaling = PlotTest;

// Origin and 2 x 2 matrix of a sub-plot's user-to-cm map. The defaulted == compares all six floats
// exactly, so a restored or reset map must match bit for bit.
struct Map {
    float o1, o2, m11, m12, m21, m22;
    bool operator==(const Map&) const = default;
};

// Sub-plot indices run from 1 to kNSubplots, the same range the reset test walks.
Map map_of(int k) {
    return {plt1blk.US0TOCM(1, k),    plt1blk.US0TOCM(2, k),    plt1blk.USTOCM(1, 1, k),
            plt1blk.USTOCM(1, 2, k), plt1blk.USTOCM(2, 1, k), plt1blk.USTOCM(2, 2, k)};
}

// Sets the window of the current sub-plot silently on a 15 x 15 cm paper at (2, 2).
void window(float xumin, float xumax, float yumin, float yumax, int ixy) {
    // Every window call shares this paper, so each x scale below is 15 cm divided by the x
    // interval.
    float xcm0 = 2, ycm0 = 2, xl = 15, yl = 15;
    sus2cm3(xcm0, ycm0, xl, yl, xumin, xumax, yumin, yumax, ixy, 1);
}

// Maps the single user point (xu, 0) to cm and keeps only the x coordinate.
float cm_x(float xu) {
    float y = 0, xc, yc;
    us2cm(&xc, &yc, &xu, &y, 1);
    return xc;
}

TEST_F(Scaling, WindowScalesWithAndWithoutEqualScales) {
    // Worked cases: 0..10 across 15 cm gives 1.5, and 0..20 gives 0.75. With ixy 1 both axes take
    // the smaller 0.75, so user x 10 lands at 2 + 7.5 = 9.5 cm. The reversed interval 10..0 gives
    // -0.75. ixy 2 scales like ixy 0 but is stored as 2.
    struct Case {
        float xumin, xumax, yumin, yumax;
        int ixy;
        float sx, sy, x, xcm;  // scales, and where user x lands in cm
    };
    const Case cases[] = {
        {-10, 10, -10, 10, 1, 0.75f, 0.75f, 10, 17},
        {0, 10, 0, 20, 0, 1.5f, 0.75f, 10, 17},
        {0, 10, 0, 20, 1, 0.75f, 0.75f, 10, 9.5f},
        {10, 0, 0, 20, 1, -0.75f, 0.75f, 0, 9.5f},
        {0, 10, 0, 20, 2, 1.5f, 0.75f, 10, 17},
    };
    Console con;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ixy);
        window(c.xumin, c.xumax, c.yumin, c.yumax, c.ixy);
        EXPECT_FLOAT_EQ(plt1blk.USTOCM(1, 1, 1), c.sx);
        EXPECT_FLOAT_EQ(plt1blk.USTOCM(2, 2, 1), c.sy);
        EXPECT_FLOAT_EQ(cm_x(c.x), c.xcm);
        // xumin always lands on the origin at 2 cm, even for the reversed interval.
        EXPECT_FLOAT_EQ(cm_x(c.xumin), 2.0f);
        EXPECT_EQ(plt1blk.ISOXY(1), c.ixy);
    }
    // A query returns the window; setting it back gives the same map.
    const Map before = map_of(1);
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    int ixy = 0;
    // Mode 3 only reads: it returns the last window (xumax 10) and the stored flag 2.
    sus2cm3(a, b, c, d, e, f, g, h, ixy, 3);
    EXPECT_EQ(f, 10.0f);
    EXPECT_EQ(ixy, 2);
    // Writing the queried values back with mode 1 must rebuild exactly the same map.
    sus2cm3(a, b, c, d, e, f, g, h, ixy, 1);
    EXPECT_EQ(map_of(1), before);
}

TEST_F(Scaling, EmptyUserIntervalIsRefusedAndTheMapKept) {
    Console con({"", "", "", "t.ps", ""});
    window(0, 10, 0, 20, 0);
    const Map before = map_of(1);
    // Both a zero-width x interval and a zero-height y interval are refused, leaving the map and
    // the stored extremes as they were.
    window(5, 5, 0, 20, 0);
    window(0, 10, -3, -3, 1);
    EXPECT_EQ(map_of(1), before);
    EXPECT_EQ(plt1blk.USEXTR(2, 1, 1), 10.0f);
    EXPECT_EQ(plt1blk.USEXTR(1, 2, 1), 0.0f);
    // Both refusals print the header, but only the first one's xumin/xumax values appear in the
    // expected lines.
    EXPECT_EQ(count_lines(con.lines(), " EMPTY OR INVALID USER INTERVAL:"), 2);
    EXPECT_LINES(con.lines(), {" xumin =     5.000 xumax =     5.000", " ===> NO ACTION", " ==> previous scaling kept"});
    // Drawing afterwards goes on with the kept map, without any message.
    open_default();
    con.clear();
    float x[3] = {0, 5, 10}, y[3] = {0, 20, 0};
    usline(x, y, 3);
    plend();
    for (const auto& l : con.lines()) EXPECT_EQ(l.find("HIT RETURN"), std::string::npos) << l;
    // Points are cm times 28.35. Origin 2 cm gives 56.70. User (5, 20) gives 9.5 cm and 17 cm,
    // which is 269.33 and 481.95.
    EXPECT_LINES(file_lines("t.ps"), {"56.70 56.70 moveto", "269.33 481.95 lineto", "481.95 56.70 lineto"});
    // An empty result means Ghostscript interprets the file without any error.
    EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
}

TEST_F(Scaling, PaperLengthZeroReportsTheSingularMatrix) {
    Console con({"n", ""});
    float xcm0 = 2, ycm0 = 2, xl = 0, yl = 15, x1 = 0, x2 = 10, y1 = 0, y2 = 10;
    int ixy = 0;
    // A zero paper length makes the x scale zero, so the map's matrix is singular and cannot be
    // inverted.
    sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 1);
    EXPECT_LINES(con.lines(), {" => Cannot Invert B", " ENTERING THE TWILIGHT ZONE OF COMPUTING !"});
}

TEST_F(Scaling, AffineResetOfOneOrAllSubplots) {
    Console con;
    int nb = 7;
    // Sub-plots 7 and 8 both get 15 cm per user unit before the resets.
    ssubplot(nb, 1);
    window(0, 1, 0, 1, 0);
    nb = 8;
    ssubplot(nb, 1);
    window(0, 1, 0, 1, 0);
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    // Mode 5 resets only the current sub-plot (8) to the identity matrix with origin (10, 10) cm.
    // Sub-plot 7 keeps its scale of 15.
    sus2cm1(a, b, c, d, e, f, 5);
    EXPECT_EQ(map_of(8), (Map{10, 10, 1, 0, 0, 1}));
    EXPECT_EQ(map_of(7).m11, 15.0f);
    // Mode 7 resets all sub-plots and leaves sub-plot 8 current.
    sus2cm1(a, b, c, d, e, f, 7);
    for (int k = 1; k <= kNSubplots; ++k) EXPECT_EQ(map_of(k), (Map{10, 10, 1, 0, 0, 1})) << k;
    EXPECT_EQ(plt1blk.ISUBPLOT, 8);
    EXPECT_EQ(plt1blk.CMTOUS(1, 1, 7), 1.0f);  // derived maps follow
    // The inverse of xcm = xu + 10 is xu = xcm - 10, hence -10.
    EXPECT_EQ(plt1blk.CM0TOUS(2, 7), -10.0f);
}

TEST_F(Scaling, InitialisationAndUpdateOfAllSubplots) {
    Console con({"", "", "", "", "", "t.ps", ""});
    // Values 6, 0 and 8 are each refused with the list of accepted values. Mode 7 is refused as
    // well while no plot file is open.
    for (int bad : {6, 0, 8}) splotscaling(bad);
    splotscaling(7);
    EXPECT_EQ(count_lines(con.lines(), " Accepted values = 4,5,7"), 3);
    EXPECT_LINES(con.lines(), {" inter =   6", " TRYING TO UPDATE PLOT SCALING", " WITH CLOSED PLOT FILE"});
    EXPECT_EQ(pltcharblk.SUBPLOTITLE(1).view(), FText<20>().view());

    window(0, 10, 0, 10, 1);  // sub-plot 1 (current at start)
    open_default();           // update (7): the map set before reaches the device
    float x = 10, y = 0, xd, yd;
    us2de(&xd, &yd, &x, &y, 1);
    // User x 10 with 1.5 cm per unit lands at 17 cm, which the device gives in points.
    EXPECT_FLOAT_EQ(xd, 17.0f * 28.35f);
    // Mode 5 reinitialises every sub-plot: titles Subplot_k padded to 20 characters, the identity
    // map at 10 cm (283.5 points), and sub-plot 1 current.
    splotscaling(5);
    EXPECT_EQ(pltcharblk.SUBPLOTITLE(1).view(), "Subplot_1           ");
    EXPECT_EQ(pltcharblk.SUBPLOTITLE(40).view(), "Subplot_40          ");
    for (int k : {1, 23, 40}) {
        EXPECT_EQ(map_of(k), (Map{10, 10, 1, 0, 0, 1}));
        EXPECT_FLOAT_EQ(plt1blk.US0TODE(1, k), 283.5f);
    }
    EXPECT_EQ(plt1blk.ISUBPLOT, 1);
    plend();
    EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
}

TEST_F(Scaling, ResetWithDialogueAsksOncePerSubplot) {
    std::vector<std::string> typed(40, "");
    Console con(typed);
    splotscaling(4);
    // Mode 4 asks once per sub-plot. An empty unread buffer shows exactly 40 answers were
    // consumed.
    EXPECT_EQ(count_lines(con.lines(), " Do you want to alter this ?"), 40);
    EXPECT_EQ(con.unread(), "");
}

TEST_F(Scaling, AffineDialogueShowsAndEditsTheMap) {
    // After "y", the six values fill in order xcm0, ycm0, xx, xy, yx, yy. The caller's first
    // argument receives the new xcm0.
    Console con({"y", "1", "2", "3", "4", "5", "6"});
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    sus2cm1(a, b, c, d, e, f, 4);
    EXPECT_EQ(map_of(1), (Map{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(a, 1.0f);
    EXPECT_LINES(con.lines(), {"           CONVERSION SET UP               ",
                               " |  on  | <---------------- |   used   |",
                               "  |xcm|     |xx   xy|   |xu|   |xcm0|", "             Current set up:",
                               " |xcm|   |  1.000   0.000|   |xu|   | 10.000|",
                               " |   | = |               | * |  | + |       |",
                               " |ycm|   |  0.000   1.000|   |yu|   | 10.000|", " Do you want to alter this ?",
                               " Enter xcm0", " Enter yy"});
}

TEST_F(Scaling, WindowDialogueWarnsAboutAnOddFlagAndAcceptsOnlyZeroOrOne) {
    Console con({"", "y", "-5", "5", "0", "10", "1", "1", "10", "10", "2", "", "0"});
    window(-10, 10, -10, 10, 2);
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    int ixy = 0;
    // The first visit shows the stored flag 2 with its warning, and Return keeps everything.
    sus2cm3(a, b, c, d, e, f, g, h, ixy, 2);  // first visit: Return keeps it
    EXPECT_LINES(con.lines(), {"    _|_________________|_  yumax =    10.000",
                               "    -10.000            10.000", "  xumin =   -10.000  yumin =   -10.000",
                               "     |      15.000",
                               " WARNING: ixy =         2  neither 0 nor 1",
                               "       will have same effect as ixy = 0"});
    EXPECT_EQ(plt1blk.ISOXY(1), 2);
    // The second visit edits the window: xumin -5, xcm0 1 and 10 cm for 10 units, so user 5 lands
    // at 11 cm. Flag 2 is refused as outside [0,1] before 0 is accepted.
    sus2cm3(a, b, c, d, e, f, g, h, ixy, 2);
    EXPECT_EQ(con.unread(), "");
    EXPECT_EQ(ixy, 0);
    EXPECT_EQ(plt1blk.USEXTR(1, 1, 1), -5.0f);
    EXPECT_EQ(plt1blk.USEXTR(2, 2, 1), 10.0f);
    EXPECT_FLOAT_EQ(cm_x(5), 11.0f);  // 10 cm for 10 units from xcm0 = 1
    EXPECT_LINES(con.lines(), {" Enter Whether X scale = Y scale", " outside [0,1]"});
}

TEST_F(Scaling, UnitsOfTheCurrentSubplotAreGivenBackOrRefused) {
    // Origin (3, 4) cm, 2 cm per user unit along x, 5 along y: user (1, 0)
    // lands at (5, 4) cm and user (0, 1) at (3, 9) cm.
    float x0 = 3, y0 = 4, xx = 2, xy = 0, yx = 0, yy = 5;
    // Mode 1 sets the current sub-plot's map silently from the caller's values.
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    // Modes 2 and 3 with matrix 1 both hand back the origin and the matrix.
    for (const int inter : {2, 3}) {
        float o[2] = {-1, -1}, m[4] = {-1, -1, -1, -1};
        splotunits(o, m, 1, inter);
        EXPECT_EQ(o[0], 3.0f);
        EXPECT_EQ(o[1], 4.0f);
        // By columns: the image of the x unit, then of the y unit.
        EXPECT_EQ(o[0] + m[0], 5.0f);
        EXPECT_EQ(o[1] + m[1], 4.0f);
        EXPECT_EQ(o[0] + m[2], 3.0f);
        EXPECT_EQ(o[1] + m[3], 9.0f);
    }
    // Other modes and matrices: a warning, the caller's arrays untouched.
    struct Row {
        int imat, inter;
    };
    // Each row is refused with a warning and one pause, and the output arrays keep their -1
    // markers.
    for (const Row r : {Row{1, 0}, Row{1, 1}, Row{2, 3}, Row{4, 2}}) {
        Console con({""});
        float o[2] = {-1, -1}, m[4] = {-1, -1, -1, -1};
        splotunits(o, m, r.imat, r.inter);
        EXPECT_LINES(con.lines(), {" inter =" + std::string(6, ' ') + std::to_string(r.inter),
                                   " imat  =" + std::string(6, ' ') + std::to_string(r.imat), " ===> NO ACTION"});
        EXPECT_EQ(o[0], -1.0f);
        EXPECT_EQ(m[3], -1.0f);
    }
}
}  // namespace
}  // namespace vuk::test
