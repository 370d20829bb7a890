/*
 * Builds the stress tensor type table and empties the data set. In modes 4 and 5 the thirteen id
 * and name pairs are copied into IDTYPSTT and TYPSTTNAM. The current type is reset to index 0,
 * title and file name become "none", and all counts and presence flags are cleared. Other modes do
 * nothing, and idtype is never used.
 */
#include "tensors/stttype.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "tensors/sttblk.hpp"

namespace vuk {
namespace {

const Ident kId{"stttype", " 8.4", "20-08-2007"};

struct TypeRow {
    int id;
    const char* name;
};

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

}  // namespace

void stttype(int /*idtype*/, int mode) {
    if (mode != 4 && mode != 5) return;
    SttBlk1& b = sttblk1;
    submenuhead(kId);
    say(iocom.IUNITOUT, "INITIALIZING STRESS TENSOR DATA TYPE");
    b.NTYPSTT = 12;
    // Row i of kTypes becomes type index i, so the table needs NTYPSTT + 1 = 13 rows.
    for (int i = 0; i <= b.NTYPSTT; ++i) {
        b.IDTYPSTT(i) = kTypes[i].id;
        sttblk2.TYPSTTNAM(i) = kTypes[i].name;
    }
    b.ITYPSTT = 0;
    sttblk2.TITLESTT = "none";
    sttblk2.FNAMESTT = "none";
    b.NSTT = 0;
    b.NVARSTT = b.NRCOLSTT = b.NICOLSTT = b.NCCOLSTT = 0;
    b.NCOLSTT(1) = b.NCOLSTT(2) = b.NCOLSTT(3) = 0;
    b.NCCSTT = 0;
    b.LEUSTT = b.LAXSTT = b.LSHSTT = false;
}

}  // namespace vuk
