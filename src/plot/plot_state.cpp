/*
 * Defines the one instance of each plot state block, all value-initialised.
 */
#include "plot/plot_state.hpp"

namespace vuk {

Plt1Blk plt1blk{};
Plt2Blk plt2blk{};
PltCharBlk pltcharblk{};
PltBuff1 pltbuff1{};
PsParams90 psparams_90{};

}  // namespace vuk
