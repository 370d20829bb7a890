// The type table of the stress tensor set and the layout of its variables.
// Two families share one scheme each, k being the number of variables before
// the second angle block:
//   Euler-first (200, 202, 203; k = 4, 6, 7): theta, phi, psi, r0,
//     coordinates, az s1..s3, pl s1..s3, ftm, id #, label;
//   axis-first (250, 252, 253; k = 7, 9, 10): az/pl of S1, S2, S3, r0,
//     coordinates, theta, phi, psi, ftm, id #, label.
// The extended types (id + 10) append AzShmax (real), iSv and Vquality
// (integers).
#include "tensors/tensor_types.hpp"

#include <string>

#include "columns/data_status.hpp"
#include "columns/data_type.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/table_index.hpp"
#include "host/fields.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {
namespace {

// Identifies this module in the heads of the warning, error and menu boxes it prints.
const Ident kId{"stttype", " 8.4", "20-08-2007"};

// One row of the type table: modes 4 and 5 of stttype copy the id into IDTYPSTT and the name into
// TYPSTTNAM, at the row's position as table index.
struct TypeRow {
    int id;
    const char* name;
};

// The row position is the table index, 0 to kLastType. Each extended id is its base id + 10, and
// extend_type relies on that.
constexpr TypeRow kTypes[] = {
    {0, "STRESS (NONE YET)"},
    {200, "Si(Euler)+r0"},
    {202, "Si(Euler)+r0+2cc"},
    {203, "Si(Euler)+r0+3cc"},
    {210, "Si(Euler)+r0+aSh,iv"},
    {212, "Si(Euler)+r0+2cc+aSh,iv"},
    {213, "Si(Euler)+r0+3cc+aSh,iv"},
    {250, "Si(Az,Pl)+r0"},
    {252, "Si(Az,Pl)+r0+2cc"},
    {253, "Si(Az,Pl)+r0+3cc"},
    {260, "Si(Az,Pl)+r0+aSh,iv"},
    {262, "Si(Az,Pl)+r0+2cc+aSh,iv"},
    {263, "Si(Az,Pl)+r0+3cc+aSh,iv"},
};
// The last table index: 13 rows, so 12. It must change together with kTypes.
constexpr int kLastType = 12;

// Only these ids can be laid out directly. An extended id is reached only through extend_type.
bool is_base(int id) { return id == 200 || id == 202 || id == 203 || id == 250 || id == 252 || id == 253; }

// A line of a text and an integer in 4 characters.
void line_i4(std::string_view text, int v) { say(iocom.IUNITOUT, text, fi(v, 4)); }

// Empties the set's identity and count but leaves the variable layout alone. Callers lay it out
// afterwards or clear it.
void empty_set() {
    SttBlk1& b = sttblk1;
    sttblk2.TITLESTT = "none";
    sttblk2.FNAMESTT = "none";
    b.NSTT = 0;
}

// One variable: name, kind (1 real, 2 integer, 3 text) and column.
void var(int v, const char* name, int kind, int col) {
    sttblk2.VARSTTNAM(v) = name;
    sttblk1.IVASTTTYPE(v) = kind;
    sttblk1.JSTTACOL(v) = col;
}

// The full layout of a base type.
void lay_out(int id) {
    SttBlk1& b = sttblk1;
    // The last digit of a base id is its coordinate count: 200 gives 0, 252 gives 2, 203 gives 3.
    const int ncc = id % 10;  // 0, 2 or 3 coordinates
    b.NCCSTT = ncc;
    // Euler-first family. For 202, k = 6: theta..r0 are 1-4, x and y are 5-6, az s1..s3 are 7-9,
    // pl s1..s3 are 10-12, ftm is 13, id # is 14 and label is 15.
    if (id < 250) {
        const int k = 4 + ncc;
        var(1, "theta", 1, 1);
        var(2, "phi", 1, 2);
        var(3, "psi", 1, 3);
        var(4, "r0", 1, 4);
        static const char* const kCc[3] = {"X-longitude", "Y-latitude", "Z-Depth"};
        for (int c = 1; c <= ncc; ++c) {
            var(4 + c, kCc[c - 1], 1, 4 + c);
            b.IVCCSTT(c) = 4 + c;
        }
        static const char* const kAz[3] = {"az s1", "az s2", "az s3"};
        static const char* const kPl[3] = {"pl s1", "pl s2", "pl s3"};
        for (int j = 1; j <= 3; ++j) {
            // Each real variable sits in the real column of its own number, so NRCOLSTT below
            // equals ftm.
            var(k + j, kAz[j - 1], 1, k + j);
            var(k + 3 + j, kPl[j - 1], 1, k + 3 + j);
            b.IVEUSTT(j) = j;
            b.IVAZSTT(j) = k + j;
            b.IVPLSTT(j) = k + 3 + j;
        }
        b.IVR0STT = 4;
        b.IVFTMSTT = k + 7;
    } else {
        // Axis-first family. For 253, k = 10: the az/pl pairs are 1-6, r0 is 7, x y z are 8-10,
        // theta phi psi are 11-13 and ftm is 14.
        const int k = 7 + ncc;
        static const char* const kAp[6] = {"az s1", "pl s1", "az s2", "pl s2", "az s3", "pl s3"};
        for (int v = 1; v <= 6; ++v) var(v, kAp[v - 1], 1, v);
        var(7, "r0", 1, 7);
        static const char* const kCc[3] = {"X-long", "Y-lat", "Z-Depth"};
        for (int c = 1; c <= ncc; ++c) {
            var(7 + c, kCc[c - 1], 1, 7 + c);
            b.IVCCSTT(c) = 7 + c;
        }
        static const char* const kEu[3] = {"theta", "phi", "psi"};
        for (int j = 1; j <= 3; ++j) {
            var(k + j, kEu[j - 1], 1, k + j);
            b.IVEUSTT(j) = k + j;
            // Azimuth and plunge alternate, so S2's azimuth is variable 3 and its plunge is
            // variable 4.
            b.IVAZSTT(j) = 2 * j - 1;
            b.IVPLSTT(j) = 2 * j;
        }
        b.IVR0STT = 7;
        b.IVFTMSTT = k + 4;
    }
    const int ftm = b.IVFTMSTT;
    var(ftm, "ftm", 1, ftm);
    b.IVIDSTT = ftm + 1;
    // id # and label each take column 1 of their own column kind (integer, text), not a real
    // column.
    var(ftm + 1, "id #", 2, 1);
    b.IVLABSTT = ftm + 2;
    var(ftm + 2, "label", 3, 1);
    b.NVARSTT = ftm + 2;
    b.NRCOLSTT = ftm;
    b.NICOLSTT = 1;
    b.NCCOLSTT = 1;
    // Both angle blocks exist in every base type. The Sh flag stays false until extend_type.
    b.LEUSTT = b.LAXSTT = true;
    b.LSHSTT = false;
}

// Type 0: empty, no variables.
void set_none() {
    SttBlk1& b = sttblk1;
    b.ITYPSTT = 0;
    empty_set();
    b.LEUSTT = b.LAXSTT = b.LSHSTT = false;
    // Type 0 has no variables and no columns of any kind.
    b.NVARSTT = b.NRCOLSTT = b.NICOLSTT = b.NCCOLSTT = b.NCCSTT = 0;
}

void set_type(int inew, int mode) {
    SttBlk1& b = sttblk1;
    const int iold = b.ITYPSTT;
    const int id = b.IDTYPSTT(inew);
    // Re-setting the type already in force keeps the data. Modes 4 and 5, or a type with id 0,
    // always rebuild and empty the set.
    if (inew == iold && mode != 4 && mode != 5 && id != 0) return;
    if (id == 0) {
        set_none();
    } else if (is_base(id)) {
        b.ITYPSTT = inew;
        empty_set();
        lay_out(id);
    } else {
        const int u = iocom.IUNITOUT;
        warninghead(kId);
        say(u, "DATA TYPE SETTING:");
        say(u, "INITIAL DATA TYPE =", sttblk2.TYPSTTNAM(iold).view());
        say(u, "FINAL   DATA TYPE =", sttblk2.TYPSTTNAM(inew).view());
        say(u, "CANNOT SET THIS TYPE");
        say(u, "===> NO ACTION");
        say(u, "===> KEEP INITIAL DATA TYPE");
        warningtail00();
    }
}

void extend_type(int inew) {
    SttBlk1& b = sttblk1;
    const int iold = b.ITYPSTT;
    const int idold = b.IDTYPSTT(iold), idnew = b.IDTYPSTT(inew);
    // Only a base type can be extended, and only to its own id + 10. A mismatch, for example 202
    // to 213, is reported and nothing changes.
    if (!is_base(idold) || idnew != idold + 10) {
        const int u = iocom.IUNITOUT;
        errorhead(kId);
        say(u, "DATA EXTENSION FAILURE:");
        say(u, "INITIAL DATA TYPE =", sttblk2.TYPSTTNAM(iold).view());
        say(u, "FINAL   DATA TYPE =", sttblk2.TYPSTTNAM(inew).view());
        say(u, "===> NO ACTION");
        errortail00();
        return;
    }
    // The appended variables take new columns, so existing values stay put. For 202 (n = 15, m =
    // 1), AzShmax becomes variable 16 in real column 14, iSv becomes variable 17 in integer column
    // 2, and Vquality becomes variable 18 in integer column 3.
    const int n = b.NVARSTT, m = b.NICOLSTT;
    b.ITYPSTT = inew;
    b.NVARSTT = n + 3;
    b.LSHSTT = true;
    for (int j = 1; j <= 3; ++j) b.IVSHSTT(j) = n + j;
    b.NRCOLSTT = b.NRCOLSTT + 1;
    var(n + 1, "AzShmax", 1, b.NRCOLSTT);
    var(n + 2, "iSv", 2, m + 1);
    var(n + 3, "Vquality", 2, m + 2);
    b.NICOLSTT = m + 2;
}

// The interactive choice of a type, starting from index.
void select_type(int& index) {
    SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    // Repeats until typeselect1 leaves an index in 0..NTYPSTT. A bad index is reported and
    // replaced by 0 before asking again.
    for (;;) {
        submenuhead(kId);
        if (iocom.LWITO(2))
            typestatus1("CURRENT", "STRESS TENSOR", sttblk2.TYPSTTNAM(index).view(), b.IDTYPSTT(index), index,
                        b.NTYPSTT, u, 3);
        int id = b.IDTYPSTT(index);
        typeselect1(index, id, "STRESS TENSOR", sttblk2.TYPSTTNAM.at(0), b.IDTYPSTT.at(0), b.NTYPSTT, 0, 0);
        if (index >= 0 && index <= b.NTYPSTT) return;
        warninghead(kId);
        line_i4("OUT OF BOUNDS TYPE INDEX =", index);
        line_i4("RESET TYPE INDEX         =", 0);
        say(u, "==> BACK TO SELECTION");
        warningtail00();
        index = 0;
    }
}

}  // namespace

int stttype(int id, int mode) {
    SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    const bool setting = mode >= 0 && mode <= 5;
    const bool extending = mode == 10 || mode == 11;
    // Any other mode returns the given id untouched without reading the table.
    if (!setting && !extending) return id;

    int index = 0;
    if (mode == 0 || mode == 1 || extending) {
        int flag = 0;
        // Finds the table index of id. A nonzero flag means the id is not in the table, and the
        // call falls back to index 0.
        ival2ind1(index, id, b.IDTYPSTT.at(0), 0, b.NTYPSTT, flag);
        if (flag != 0) {
            errorhead(kId);
            line_i4("STRESS TENSOR data id =", id);
            say(u, "NO SUCH DATA TYPE AVALAIBLE");
            say(u, "==> RESETTING TO:");
            line_i4("    index =", 0);
            line_i4("    id    =", 0);
            say(u, "    name  =", sttblk2.TYPSTTNAM(0).view());
            errortail00();
            index = 0;
        }
    } else if (mode == 2 || mode == 3) {
        index = b.ITYPSTT;
    } else {
        submenuhead(kId);
        say(u, "INITIALIZING STRESS TENSOR DATA TYPE");
        // Modes 4 and 5 rebuild the table from kTypes, zero the column counts and start from type
        // 0.
        b.NTYPSTT = kLastType;
        for (int i = 0; i <= kLastType; ++i) {
            b.IDTYPSTT(i) = kTypes[i].id;
            sttblk2.TYPSTTNAM(i) = kTypes[i].name;
        }
        b.NCOLSTT(1) = b.NCOLSTT(2) = b.NCOLSTT(3) = 0;
        index = 0;
    }

    // Even modes (0, 2, 4, 10) pass through the selection menu, which may change index. Odd modes
    // keep it as found.
    if (mode % 2 == 0) select_type(index);

    if (setting) set_type(index, mode);
    else extend_type(index);
    // Returns the id at the chosen index even when set_type or extend_type refused it. The type in
    // force is ITYPSTT.
    return b.IDTYPSTT(index);
}

}  // namespace vuk
