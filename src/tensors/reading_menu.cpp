// The reading menu of the tensor set and the derivation chain that follows
// every read: the axes or Euler angles read are turned into the frame of
// each tensor, the Euler angles are normalised so that S1 and S3 plunge
// downward, the frame is rebuilt from them and the axis angles recomputed.
// Axes read from a file serve only to find the Euler angles: S1 and one
// angle of S2 fix them, S3 and the other angle of S2 are recomputed.
#include "tensors/reading_menu.hpp"

#include <string>

#include "columns/data_status.hpp"
#include "columns/data_type.hpp"
#include "columns/column_reader.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "geometry/euler.hpp"
#include "geometry/matrix.hpp"
#include "geometry/vectors.hpp"
#include "host/fields.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_frames.hpp"
#include "tensors/tensor_types.hpp"

namespace vuk {
namespace {

const Ident kId{"sttread", " 8.8", "2016-11-02"};

// Settings kept from one call to the next for the whole run.
struct ReadSettings {
    int ndisp = 3, iskip = 2, ititle = 1, iheader = 2;  // header layout of column files
    float tol1 = kOrthCos1;  // |cos| between two axes beyond which they are reported (~1 degree off 90)
    float tol2 = kOrthCos2;  // beyond which the report waits for Return (~1.5 degrees)
    float r0arb = 0.5f;    // r0 given to tensors read from files without r0
};
ReadSettings g_set;

struct Format {
    int id;
    int nfmt;
    const char* names[4];
};
constexpr Format kFormats[] = {
    {200, 1, {"3ER: theta,phi,psi,r0"}},
    {202, 1, {"3ER2C: theta,phi,psi,r0,x,y"}},
    {203, 1, {"3ER3C: theta,phi,psi,r0,x,y,z"}},
    {250, 2, {"3(AP)R: a1,p1,a2,p2,a3,p3,r0", "2(AP)-PT: a1,p1,a3,p3"}},
    {252, 1, {"3(AP)R2C: a1,p1,a2,p2,a3,p3,r0,x,y"}},
    {253, 4, {"3(AP)R3C:a1,p1,a2,p2,a3,p3,r0,x,y,z", "CMT-ndk-PBT", "CMT-dek-PBT", "2(AP)3C-PT: a1,p1,a3,p3,x,y,z"}},
};

bool axis_first(int id) { return id == 250 || id == 252 || id == 253; }

// Two-axis formats: S1 and S3 only.
bool two_axes(int id, int ifmt) { return (id == 250 && ifmt == 2) || (id == 253 && ifmt == 4); }

// Columns read from a column file: the first variables of the type.
int column_count(int id) {
    switch (id) {
        case 200: return 4;
        case 202: return 6;
        case 203: return 7;
        case 250: return 7;
        case 252: return 9;
        default: return 10;  // 253
    }
}

// Format list of a readable type; false for any other type.
bool build_formats(int id) {
    for (const Format& f : kFormats) {
        if (f.id != id) continue;
        sttblk1.NFMTSTT = f.nfmt;
        for (int k = 1; k <= f.nfmt; ++k) sttblk2.FMTSTTNAM(k) = f.names[k - 1];
        return true;
    }
    return false;
}

void refuse(int index) {
    const SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    warninghead(kId);
    typestatus1("CANNOT READ", "STRESS TENSOR", sttblk2.TYPSTTNAM(index).view(), b.IDTYPSTT(index), index,
                b.NTYPSTT, u, 3);
    if (b.LSHSTT) {
        say(u, "CANNOT DEAL WITH Sv, Sh INPUT");
        say(u, "=> USE SAME DATA FILE");
        say(u, "=> BUT DO NOT READ Sv, Sh");
    } else {
        say(u, "===> VERIFY DATA TYPE");
    }
    warningtail00();
}

void select_type(int& index, int& id, int mode) {
    typeselect1(index, id, "STRESS TENSOR", sttblk2.TYPSTTNAM.at(0), sttblk1.IDTYPSTT.at(0), sttblk1.NTYPSTT, 1,
                mode);
}

// The format table of the chosen type; a type that cannot be read is
// refused and another chosen until one can.
void formats_of_choice(int& index, int& id) {
    while (!build_formats(id)) {
        refuse(index);
        select_type(index, id, 0);
    }
    if (sttblk1.IFMTRSTT > sttblk1.NFMTSTT || sttblk1.IFMTRSTT < 1) sttblk1.IFMTRSTT = 1;
}

void show_menu(int index) {
    const SttBlk1& b = sttblk1;
    const SttBlk2& t = sttblk2;
    const int u = iocom.IUNITOUT;
    submenuhead(kId);
    if (!iocom.LWITO(2)) return;
    const std::string dashes = dashline();
    typestatus1("CURRENTLY LOADED", "STRESS TENSOR", t.TYPSTTNAM(b.ITYPSTT).view(), b.IDTYPSTT(b.ITYPSTT),
                b.ITYPSTT, b.NTYPSTT, u, 3);
    say(u, "Currently stored", fi(b.NSTT, 6), "data");
    say(u, dashes);
    say(u, "I - DATA TYPE");
    say(u, dashes);
    say(u, "CURRENT DEFAULT TYPE:");
    typestatus1("READY TO READ", "STRESS TENSOR", t.TYPSTTNAM(index).view(), b.IDTYPSTT(index), index, b.NTYPSTT,
                u, 5);
    say(u, "Can read at most", fi(kMaxStt, 6), "data lines");
    say(u, "- - - - - - - - - - - - - - - - - - - - -");
    say(u, "CHANGE TYPE ..........................100");
    say(u, dashes);
    say(u, "II - DATA FORMAT");
    say(u, dashes);
    say(u, "CURRENT DEFAULT FORMAT:");
    say(u, "Format name  :", t.FMTSTTNAM(b.IFMTRSTT).view());
    say(u, "Format index :", fi(b.IFMTRSTT, 6));
    say(u, "- - - - - - - - - - - - - - - - - - - - -");
    say(u, "CHANGE FORMAT                     Command");
    for (int k = 1; k <= b.NFMTSTT; ++k) say(u, std::string(t.FMTSTTNAM(k).view()) + "...." + fi(k, 2));
    if (b.IDTYPSTT(index) == 253 && (b.IFMTRSTT == 2 || b.IFMTRSTT == 3)) {
        say(u, dashes);
        say(u, "Arbitrary value for r0 .........200", fg(g_set.r0arb, 8, 3));
    }
    say(u, dashes);
    say(u, "TYPE+FORMAT OK => READ FILE ...1000");
    say(u, "EXIT ............................99");
    menutail();
}

// Column files: the first variables of the type, through the column reader.
bool read_columns(std::string_view role) {
    SttBlk1& b = sttblk1;
    SttBlk2& t = sttblk2;
    int n = column_count(b.IDTYPSTT(b.ITYPSTT));
    for (int k = 1; k <= n; ++k) b.JSTTFCOL(k) = k;
    int st = 0;
    readreal6(st, t.TITLESTT, t.FNAMESTT, role, 12, g_set.ndisp, g_set.iskip, g_set.ititle, g_set.iheader,
              b.JSTTACOL.at(1), b.JSTTFCOL.at(1), t.VARSTTNAM.at(1), n, 20, b.RSTT.v, t.RSTTCOLNAM.at(1), b.NSTT,
              b.NCOLSTT(1), kMaxStt, kSttRCols, 1, 0);
    if (st != 0) return false;
    submenuhead(kId);
    say(iocom.IUNITOUT, "Generating labels");
    const int c = b.JSTTACOL(b.IVLABSTT);
    t.CSTTCOLNAM(c) = "label_generated";
    for (int i = 1; i <= b.NSTT; ++i) t.CSTT(i, c) = "label unread => generated";
    return true;
}

void failure_end() {
    stttype(0, 1);
    warninghead(kId);
    say(iocom.IUNITOUT, "INPUT FILE HAS NOT BEEN READ");
    say(iocom.IUNITOUT, "====> DATA RESET TO NONE");
    warningtail00();
}

void read_file() {
    SttBlk1& b = sttblk1;
    const std::string role = std::string(sttblk2.TYPSTTNAM(b.ITYPSTT).trimmed()) + " data input";
    const FText<35> role35(role);
    const int id = b.IDTYPSTT(b.ITYPSTT);
    const int ifmt = b.IFMTRSTT;
    const bool ok = ifmt == 1 ? read_columns(role35.view()) : sttreadfixed(ifmt, g_set.r0arb);
    if (!ok) {
        failure_end();
        return;
    }
    sttderive(two_axes(id, ifmt), g_set.tol1, g_set.tol2);
}

void explain_non_orthogonal(int u) {
    static const char* const kLines[12] = {
        " Found non orthogonal Si axis",      "=> these errors in data are not ", "   taken into account because",
        "   only S1 azimuth and plunge",      "   and  either S2 azimuth",        "        or     S2 plunge",
        "   are used to build the S frame",   "=> To evaluate this correction",  "   output the current stress axis",
        "   azimuth and plunge in a file",    "   and compare them",              "   with the input file values"};
    for (const char* l : kLines) say(u, l);
}

}  // namespace

void sttderive(bool twoaxes, float tol1, float tol2) {
    SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    const int n = b.NSTT;

    say(u, "Generating ID#");
    const int cid = b.JSTTACOL(b.IVIDSTT);
    sttblk2.ISTTCOLNAM(cid) = "ID_generated";
    for (int i = 1; i <= n; ++i) b.ISTT(i, cid) = i;

    float* th = sttrcol(b.IVEUSTT(1));
    float* ph = sttrcol(b.IVEUSTT(2));
    float* ps = sttrcol(b.IVEUSTT(3));
    if (axis_first(b.IDTYPSTT(b.ITYPSTT))) {
        say(u, "Converting azimuth, plunge to radians");
        for (int k = 1; k <= 3; ++k) {
            if (twoaxes && k == 2) continue;
            deg2rad(sttrcol(b.IVAZSTT(k)), sttrcol(b.IVAZSTT(k)), n);
            deg2rad(sttrcol(b.IVPLSTT(k)), sttrcol(b.IVPLSTT(k)), n);
        }
        say(u, "Building SG:");
        if (twoaxes) {
            say(u, "    S1,S3 (azimuth,plunge) -> Coords");
            say(u, "    S2 = S3 x S1");
            ap132sg(1, n);
            say(u, "    S2 coords -> (azimuth,plunge)");
            for (int i = 1; i <= n; ++i) {
                const float* s2 = sttframe(i) + 3;
                cc2lln(&b.RSTT(i, sttcol(b.IVAZSTT(2))), &b.RSTT(i, sttcol(b.IVPLSTT(2))), &s2[0], &s2[1], &s2[2],
                       1);
            }
        } else {
            say(u, "    S1,S2,S3 (azimuth,plunge) -> SG");
            ap2sg2(1, n);
        }
        int level = 0;
        m33corth2(b.SGSTT.v, 1, n, tol1, tol2, level);
        if (level == 1) {
            say(u, rule('-', 33));
            explain_non_orthogonal(u);
            say(u, rule('-', 33));
        } else if (level == 2) {
            warninghead(kId);
            explain_non_orthogonal(u);
            warningtail00();
        }
        say(u, "Computing: (azimuth,plunge) -> Euler");
        // An S2 a little off perpendicular to S1 would push the arc sine of
        // its plunge past +-1: ap2eu231 takes the nearest bound, which is the
        // nearest frame with that S1.
        ap2eu231(th, ph, ps, sttrcol(b.IVAZSTT(1)), sttrcol(b.IVPLSTT(1)), sttrcol(b.IVAZSTT(2)),
                 sttrcol(b.IVPLSTT(2)), n, kMaxStt);
    } else {
        say(u, "Converting Euler angles to radians");
        deg2rad(th, th, n);
        deg2rad(ph, ph, n);
        deg2rad(ps, ps, n);
    }
    say(u, "Normalizing Euler's angles");
    say(u, "S1 and S3 down");
    say(u, "theta in [0,2pi[");
    say(u, "phi   in [0,pi/2]");
    say(u, "psi   in [-pi/2,pi/2]");
    eu2neu(th, ph, ps, n);
    eu2s13upeu(th, ph, ps, n);
    say(u, "Building SG: Euler -> SG");
    eu2se231(b.SGSTT.v, th, ph, ps, n, kMaxStt);
    say(u, "Computing: SG -> (azimuth,plunge)");
    say(u, "Normalizing in [0,360[, [-90,+90]");
    sg2ap2(1, n);
    menutail();
}

void sttread0(int mode) {
    SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(u, "INITIALIZING STRESS TENSOR DATA INPUT");
        b.NFMTSTT = 1;
        b.IFMTRSTT = 1;
        g_set = ReadSettings{};
        return;
    }

    int index = b.ITYPSTT, id = b.IDTYPSTT(index);
    if (id == 0) {
        id = 200;
        select_type(index, id, 1);
        b.IFMTRSTT = 1;
    }
    formats_of_choice(index, id);
    for (;;) {
        show_menu(index);
        int cmd = 0, st = 0;
        ininteg1(cmd, "command", st);
        if (cmd == 99) return;
        if (cmd >= 1 && cmd <= b.NFMTSTT) {
            b.IFMTRSTT = cmd;
        } else if (cmd == 100) {
            select_type(index, id, 0);
            formats_of_choice(index, id);
        } else if (cmd == 200) {
            inrealvindef(g_set.r0arb, "arbitrary r0 value", g_set.r0arb, 0.0f, 1.0f, st);
        } else if (cmd == 1000) {
            stttype(id, 1);
            read_file();
        } else {
            warninghead(kId);
            say(u, "UNKNOWN ANSWER !");
            say(u, "==> BACK TO MENU WITHOUT ACTION");
            warningtail00();
        }
    }
}

}  // namespace vuk
