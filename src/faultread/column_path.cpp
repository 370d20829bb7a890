// Column formats of fault-slip files: strike, dip and rake (and the other
// real variables of the type) in columns of numbers, read by the column
// data reader. Two formats give the dip direction in place of the strike;
// strike = dip direction - 90 degrees, left unreduced for the completion.
// Labels of the two-plane types are never read: they become 1..n.
#include <string>

#include "columns/column_reader.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "faultread/read_context.hpp"
#include "faults/fault_set.hpp"

namespace vuk {
namespace {

// One pair of type and format: the number of real variables read (0: all
// of the type's, -1: all but the added rake), whether the file gives only
// the first nodal plane, whether the strike column holds a dip direction,
// and the default file column of each variable (0: the variable's number).
struct ColumnPair {
    int type, format;
    int nvar;
    int second_plane;
    bool dipdir;
    int fcol[9];
};

constexpr ColumnPair kPairs[] = {
    {100, 1, 0, 0, false, {}},
    {110, 1, 0, 0, false, {}},
    {150, 1, 0, 0, false, {}},
    {300, 1, 0, 0, false, {}},
    {300, 2, 3, 1, false, {}},
    // The coordinates lead the variables and close the file's records.
    {313, 1, 0, 0, false, {7, 8, 9, 1, 2, 3, 4, 5, 6}},
    {313, 2, 6, 1, false, {4, 5, 6, 1, 2, 3}},
    {320, 1, 0, 0, false, {}},
    {323, 1, 0, 0, false, {7, 8, 9, 1, 2, 3, 4, 5, 6}},
    {400, 1, 2, 0, false, {}},
    {411, 1, 3, 0, false, {3, 1, 2}},
    {400, 2, -1, 0, true, {2, 1}},
    {411, 2, -1, 0, true, {3, 2, 1}},
};

const ColumnPair* find_pair(int type, int format) {
    for (const ColumnPair& p : kPairs)
        if (p.type == type && p.format == format) return &p;
    return nullptr;
}

}  // namespace

void number_labels() {
    FsBlk1& b = fsblk1;
    FsBlk2& t = fsblk2;
    const int j = b.JFSACOL(b.IVLABFS);
    t.CFSCOLNAM(j) = "added label";
    for (int i = 1; i <= b.NFS; ++i) t.CFS(i, j) = std::to_string(i);
}

PathEnd read_columns(ReadContext& c) {
    FsBlk1& b = fsblk1;
    FsBlk2& t = fsblk2;
    const int u = iocom.IUNITOUT;
    const int type = b.IDTYPFS(b.ITYPFS);
    const ColumnPair* p = find_pair(type, b.IFMTRFS);
    if (p == nullptr) return PathEnd::reset;

    FsReadHeader& h = fsreadheader;
    h.set(3, 2, 1, 2);
    int nvar = p->nvar == 0 ? b.NRVARFS : p->nvar == -1 ? b.NRVARFS - 1 : p->nvar;
    for (int k = 1; k <= nvar; ++k) b.JFSFCOL(k) = p->fcol[k - 1] != 0 ? p->fcol[k - 1] : k;

    // The reader's menus show the strike column as what it holds.
    const int vstrike = b.IVAZI(b.IPLANFS);
    const FText<10> strike_name = t.VARFSNAM(vstrike);
    if (p->dipdir) t.VARFSNAM(vstrike) = "dip_direction";

    int status = 0;
    readreal6(status, t.TITLEFS, t.FNAMEFS, c.role.view(), kFsReadUnit, h.ndisp, h.iskip, h.ititle, h.iheader,
              b.JFSACOL.at(1), b.JFSFCOL.at(1), t.VARFSNAM.at(1), nvar, 11, b.RFS.col(1), t.RFSCOLNAM.at(1), b.NFS,
              b.NCOLFS(1), kMaxFs, 13, 1, 0);
    t.VARFSNAM(vstrike) = strike_name;
    if (status != 0) return PathEnd::reset;

    if (type == 300 || type == 313 || type == 320 || type == 323) number_labels();
    submenuhead(kFsRead);
    if (p->dipdir) {
        say(u, "Converting dip direction to strike");
        float* s = b.RFS.col(b.JFSACOL(vstrike));
        for (int i = 0; i < b.NFS; ++i) s[i] = s[i] - 90.0f;
    }
    c.second_plane = p->second_plane;
    c.degrees = 1;
    c.make_ids = 1;
    fscomplete(c);
    return PathEnd::completed;
}

}  // namespace vuk
