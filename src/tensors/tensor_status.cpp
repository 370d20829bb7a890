// The status listing of the tensor set, shared by the main menu and the writer.
#include "tensors/tensor_status.hpp"

#include "columns/data_status.hpp"
#include "console/console_block.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {

void sttstatus(int ilist, int mode) { sttstatus(ilist, mode, iocom.IUNITOUT); }

void sttstatus(int ilist, int mode, int unit) {
    const SttBlk1& b = sttblk1;
    const SttBlk2& t = sttblk2;
    datastatus4("STRESS TENSOR", t.TYPSTTNAM(b.ITYPSTT), b.IDTYPSTT(b.ITYPSTT), t.FNAMESTT, t.TITLESTT, b.NSTT,
                kMaxStt, t.VARSTTNAM.at(1), b.NVARSTT, 20, b.IVASTTTYPE.at(1), b.JSTTACOL.at(1),
                t.RSTTCOLNAM.at(1), b.NCOLSTT(1), kSttRCols, t.ISTTCOLNAM.at(1), b.NCOLSTT(2), 4,
                t.CSTTCOLNAM.at(1), b.NCOLSTT(3), 2, ilist, unit, mode);
}

}  // namespace vuk
