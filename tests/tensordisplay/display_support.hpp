// Shared set-up of the tensor display tests: an empty tensor set of a given
// type and tensors added by their axes in degrees.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "../tensors/tensors_support.hpp"
#include "console/console_block.hpp"
#include "geometry/angles.hpp"
#include "plot/plot.hpp"
#include "presets/standard_axes.hpp"
#include "presets/standard_histograms.hpp"
#include "presets/page_layout.hpp"
#include "stereo/projection.hpp"
#include "stereo/triangle.hpp"
#include "tensordisplay/stress_axis_symbols.hpp"
#include "tensordisplay/sh_sv.hpp"
#include "tensordisplay/display_menu.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_frames.hpp"

namespace vuk::test {


// Axis k (1..3) of a tensor: azimuth and plunge in degrees.
struct AxisDeg {
    float az, pl;
};

// Appends a tensor with the given axes (degrees), r0 and id; its frame is
// built from the axes.
inline int add_tensor(AxisDeg s1, AxisDeg s2, AxisDeg s3, float r0 = 0.5f, int id = 0) {
    SttBlk1& b = sttblk1;
    const int i = ++b.NSTT;
    const AxisDeg ax[3] = {s1, s2, s3};
    for (int k = 1; k <= 3; ++k) {
        b.RSTT(i, sttcol(b.IVAZSTT(k))) = rad(ax[k - 1].az);
        b.RSTT(i, sttcol(b.IVPLSTT(k))) = rad(ax[k - 1].pl);
        b.RSTT(i, sttcol(b.IVEUSTT(k))) = rad(10.0f * static_cast<float>(k));
    }
    b.RSTT(i, sttcol(b.IVR0STT)) = r0;
    b.ISTT(i, sttcol(b.IVIDSTT)) = id == 0 ? i : id;
    ap2sg2(i, i);
    return i;
}

// The start-up resets the display relies on, in the program's order: plot
// attributes, page layout, standard axes, stress symbols, Sh/Sv settings,
// display settings, histograms, stereonet and triangle projections.
inline void display_startup() {
    Console quiet;
    trigoset();
    splotattributes(5);
    svukplot(5);
    svukaxis(5);
    sstt(5);
    stt2shv(5);
    sttdisplay(5);
    svukhst(5);
    int p = 0;
    sspro(p, 5);
    sfrohproj(p, 5);
    sfrohrep(9);
}

// Sh/Sv computed for the loaded base type (its type becomes id + 10).
inline void compute_shsv() {
    Console quiet({"100", "99"});
    stt2shv(0);
}

// Closes the open plot file (the console block is reset by the harness, so
// the open flag is set again for the closing).
inline void close_plot() {
    Console c({""});
    iocom.LPLOTOPEN = true;
    plend();
}

// A fresh set of the given base type (empty).
inline void tensor_set(int id) {
    fresh_tensor_set();
    set_tensor_type(id);
}

}  // namespace vuk::test
