// Frames from axis angles and axis angles from frames. An axis of azimuth a
// (clockwise from north) and plunge p (positive down) is the unit vector
// (cos a cos p, sin a cos p, sin p) in (north, east, down).
#include "tensors/tensor_frames.hpp"

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"
#include "geometry/vectors.hpp"
#include "host/fields.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {
namespace {

// Frame column j of tensor i from the angles stored for axis j.
void axis_to_column(int i, int j) {
    SttBlk1& b = sttblk1;
    const float a = b.RSTT(i, sttcol(b.IVAZSTT(j)));
    const float p = b.RSTT(i, sttcol(b.IVPLSTT(j)));
    float* c = b.SGSTT.at(1, j, i);
    ll2ccn(&c[0], &c[1], &c[2], &a, &p, 1);
}

void report_not_perpendicular(int i, float n) {
    static constexpr Ident kId{"ap132sg", " 1.3", "2017-12-31"};
    const int u = iocom.IUNITOUT;
    errorhead(kId);
    say(u, "S2 = S3 x S1");
    say(u, "index =", fi(i, 6));
    say(u, "||S2|| =", ff(n, 10, 5));
    say(u, "=> S3 & S1 ARE NOT PERPENDICULAR");
    if (n == 0.0f) {
        say(u, "=> S3 // S1 OR S1 = 0 OR S3 = 0 ?");
        say(u, "=> RESETTING SG = I");
    } else {
        say(u, "=> CORRECTING S2 = S2/||S2||");
    }
    errortail00();
}

}  // namespace

void ap2sg2(int i1, int i2) {
    for (int i = i1; i <= i2; ++i)
        for (int j = 1; j <= 3; ++j) axis_to_column(i, j);
}

void ap132sg(int i1, int i2) {
    for (int i = i1; i <= i2; ++i) {
        axis_to_column(i, 1);
        axis_to_column(i, 3);
        float* f = sttframe(i);
        vecprod3d(f + 3, f + 6, f, 1);  // S2 = S3 x S1
        float n = 0;
        vecnorm(&n, f + 3, 3, 1);  // sine of the angle between S1 and S3
        if (n < 0.9f || n > 1.1f) report_not_perpendicular(i, n);
        if (n == 0.0f) {
            mnnidentity(f, 3);
            continue;
        }
        for (int k = 3; k < 6; ++k) f[k] = f[k] / n;
    }
}

void sg2ap2(int i1, int i2) {
    if (i2 < i1) return;
    SttBlk1& b = sttblk1;
    for (int i = i1; i <= i2; ++i) {
        const float* f = sttframe(i);
        for (int j = 1; j <= 3; ++j) {
            const float* c = f + 3 * (j - 1);
            cc2lln(&b.RSTT(i, sttcol(b.IVAZSTT(j))), &b.RSTT(i, sttcol(b.IVPLSTT(j))), &c[0], &c[1], &c[2], 1);
        }
    }
    // 2 pi as 360 degrees converted: the bound the angle columns are kept in.
    const float twopi = rad(360.0f);
    for (int j = 1; j <= 3; ++j) {
        float* az = sttrcol(b.IVAZSTT(j)) + (i1 - 1);
        modulr(az, az, twopi, i2 - i1 + 1);
    }
}

}  // namespace vuk
