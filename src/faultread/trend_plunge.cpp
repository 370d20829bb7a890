// Trend and plunge of the slip line to the Aki rake, and the reader of the
// trend-and-plunge fault files.
//
// d: slip trend minus strike (positive on the dip side), p: plunge of the
// hanging wall's slip vector (positive down: a normal component), dip: dip
// of the plane; radians unless a name says degrees. In single precision the
// arguments of the arc cosines and arc sines below can leave [-1, 1] by a
// rounding (a slip along the strike, a slip along the normal); they are
// held inside so that the limiting angle comes out, never a NaN.
#include "faultread/trend_plunge.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "base/fixed_text.hpp"
#include "host/list_read.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "faultread/format_box.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "host/free_format.hpp"

namespace vuk {
namespace {

const Ident kDap2r{"dap2r", " 3.1", "2018-05-30"};
const Ident kRtpfs2ak{"rtpfs2ak", " 4.0", "2018-05-30"};

constexpr float kDeg3 = 0.05235988f;   // 3 degrees: a slip nearly in its plane, a plunge slightly off
constexpr float kDeg10 = 0.17453292f;  // 10 degrees: beyond it, severely off

float clamp1(float x) { return std::fmax(-1.0f, std::fmin(1.0f, x)); }

void angle_line(std::string_view label, float radians) { say(iocom.IUNITOUT, label, ff(deg(radians), 10, 3)); }
void index_line(std::string_view label, int i) { say(iocom.IUNITOUT, label, fi(i, 5)); }

// Rake by the plunge, on planes steeper than 60 degrees.
float plunge_rule(int i, int& flag, float d, float& p, float dip) {
    const float pi = anglerad.pi;
    const float h = anglerad.pi_2;
    float q = std::sin(p) / std::sin(dip);
    if (std::fabs(q) > 1) {
        errorhead(kDap2r);
        say(iocom.IUNITOUT, "PLUNGE STEEPER THAN DIP:");
        index_line("index          =", i);
        angle_line("trend-strike   =", d);
        angle_line("dip            =", dip);
        angle_line("plunge         =", p);
        angle_line("|plunge|-|dip| =", std::fabs(p) - std::fabs(dip));
        flag = 1;
        p = p < 0 ? -dip : dip;
        q = p < 0 ? -1.0f : 1.0f;
        say(iocom.IUNITOUT, "===> RESETTING PLUNGE:");
        angle_line("plunge =", p);
        errortail00();
    }
    const float w = -std::asin(clamp1(q));
    // By the quarter of d and the sign of p; a conflicting pair keeps the
    // plunge's sense (normal or reverse) and d tells only forward or back.
    if (d <= -h) {
        if (p <= 0) return pi - w;
        flag = 2;
        return -(pi + w);
    }
    if (d < 0) {
        if (p >= 0) flag = 2;
        return w;
    }
    if (d <= h) {
        if (p < 0) flag = 2;
        return w;
    }
    if (p >= 0) return w == 0 ? pi : -(pi + w);
    flag = 2;
    return pi - w;
}

void report_conflict(int i, float d, float p, float dip, float rake) {
    const float pi = anglerad.pi;
    const bool nearly_strike_slip =
        (std::fabs(d) <= kDeg3 || std::fabs(std::fabs(d) - pi) <= kDeg3) && std::fabs(p) <= kDeg3;
    const int u = iocom.IUNITOUT;
    if (nearly_strike_slip) {
        warninghead(kDap2r);
        say(u, "NEARLY STRIKE SLIP WITH ");
        say(u, "ERRONEOUS DIP SLIP COMPONENT :");
        say(u, "=> CORRECTING DIP SLIP");
    } else {
        errorhead(kDap2r);
        say(u, "CONFLICTING MOVEMENT TYPE AND STRIKE");
        say(u, "=> CORRECTING BY");
        say(u, "   DISREGARDING STRIKE AND");
        say(u, "   PRESERVING PLUNGE + MOVEMENT TYPE");
    }
    index_line("index        =", i);
    angle_line("trend-strike =", d);
    angle_line("plunge       =", p);
    angle_line("dip          =", dip);
    angle_line("rake         =", rake);
    if (nearly_strike_slip) warningtail00();
    else errortail00();
}

}  // namespace

void tpd2ang(float* angle, const float* d, const float* p, const float* dip, int n) {
    for (int i = 0; i < n; ++i) {
        // c = cosine of the angle between the slip vector and the downward normal.
        const float c = std::sin(p[i]) * std::cos(dip[i]) - std::sin(dip[i]) * std::cos(p[i]) * std::sin(d[i]);
        angle[i] = std::fabs(std::acos(clamp1(c)) - anglerad.pi_2);
    }
}

void dap2r2(float* rake, int* flags, float* d, float* p, const float* dip, int n) {
    if (n < 1) return;
    moducr(d, d, anglerad.twopi, n);
    for (int i = 0; i < n; ++i) {
        flags[i] = 0;
        if (dip[i] > anglerad.pi_3) {
            rake[i] = plunge_rule(i + 1, flags[i], d[i], p[i], dip[i]);
            if (flags[i] == 2) report_conflict(i + 1, d[i], p[i], dip[i], rake[i]);
        } else {
            // The cosine of the rake is v = e c / sqrt(1 - (1 - e^2) c^2)
            // (e = cos dip, c = cos d) and its sine |sin d| / sqrt(...). The
            // rake is taken as atan2(|sin d|, e c), the same angle: near a
            // slip along the strike the arc cosine of v would lose half its
            // digits in single precision (0.02 degree) or, with v rounded
            // beyond 1, give no number at all.
            const float a = std::atan2(std::fabs(std::sin(d[i])), std::cos(dip[i]) * std::cos(d[i]));
            rake[i] = d[i] >= 0 ? -a : a;
        }
    }
}

namespace {

// One record as read, degrees.
struct TpRecord {
    float dipdir, dip, trend, plunge;
    int mvt, id;
};

enum class RecordRead { ok, eof, error };

// One free-format record of four reals and two integers. A value left out
// (an empty field) is a read error: the record would be incomplete.
RecordRead read_record(int unit, int layout, TpRecord& r) {
    ListRead rd(unit);
    float v[4];
    for (float& x : v) {
        x = std::nanf("");
        const host::ReadStatus st = rd.real(x);
        if (st == host::ReadStatus::eof) return RecordRead::eof;
        if (st == host::ReadStatus::error || std::isnan(x)) return RecordRead::error;
    }
    int iv[2];
    for (int& k : iv) {
        FText<20> t("?");
        const host::ReadStatus st = rd.text(t);
        if (st == host::ReadStatus::eof) return RecordRead::eof;
        if (st == host::ReadStatus::error || !parse_int(t.trimmed(), k)) return RecordRead::error;
    }
    if (layout == 1) r = {v[0], v[1], v[2], v[3], iv[0], iv[1]};
    else r = {v[1], v[0], v[3], v[2], iv[0], iv[1]};
    return RecordRead::ok;
}

const char* const kRejectComment[] = {"", "Movement type out of [1,4]", "Dip out of [0,90]", "Plunge out of [0,90]",
                                      "Trend - strike out of [0,180]"};

void dashes(int n) { say(iocom.IUNITOUT, rule('-', n)); }

// Table layouts: each line starts with one blank, which is also the blank
// before its first field; every field is preceded by one blank except the
// header labels "mvt" and "id". Header labels are right-aligned in their
// field (cut to it when longer), comments and actions left-aligned.
std::string cut(std::string_view s, int w) { return padded(s, w); }
std::string right(std::string_view s, int w) {
    const int n = static_cast<int>(s.size());
    return n >= w ? std::string(s.substr(0, static_cast<std::size_t>(w))) : std::string(static_cast<std::size_t>(w - n), ' ') + std::string(s);
}
// One field after its blank.
std::string field(std::string_view s) { return " " + std::string(s); }

void rejection_table(const std::vector<TpRecord>& rec, const std::vector<int>& cause, int n) {
    const int u = iocom.IUNITOUT;
    errorhead(kRtpfs2ak);
    dashes(79);
    say(u, "         REJECTED ERRONEOUS INPUT DATA");
    say(u, "    SHOULD CORRECT THE INPUT FILE MANUALLY");
    dashes(79);
    wline(u, field(right("#inp", 4)) + field(right("dipaz", 6)) + field(right("dip", 5)) +
                 field(right("trend", 6)) + field(right("plunge", 5)) + right("mvt", 3) + right("id", 5) +
                 field(cut("comment", 7)) + std::string(24, ' ') + "to do");
    dashes(79);
    for (int i = 0; i < n; ++i) {
        if (cause[i] == 0) continue;
        const TpRecord& r = rec[i];
        wline(u, field(fi(i + 1, 4)) + field(ff(r.dipdir, 6, 1)) + field(ff(r.dip, 5, 1)) +
                     field(ff(r.trend, 6, 1)) + field(ff(r.plunge, 5, 1)) + field(fi(r.mvt, 1)) + field(fi(r.id, 5)) +
                     field(cut(kRejectComment[cause[i]], 30)) + field("FIX ERROR"));
    }
    dashes(79);
    errortail00();
}

struct SummaryRow {
    const char* comment;
    const char* action;
};

}  // namespace

void rtpfs2ak(float* strike, float* dip, float* rake, int* id, int& count, int& status, int capacity, int channel,
              int layout) {
    const int u = iocom.IUNITOUT;
    status = 0;
    if (layout != 1 && layout != 2) {
        incorrect_format_box(kRtpfs2ak, layout);
        count = 0;
        status = 2;
        return;
    }
    say(u, "Reading input file begins");

    const int cap = capacity > 0 ? capacity : 0;
    std::vector<TpRecord> rec(static_cast<std::size_t>(cap));
    int n = 0;
    bool ended = false;
    for (int r = 1; r <= cap; ++r) {
        const RecordRead st = read_record(channel, layout, rec[static_cast<std::size_t>(r - 1)]);
        if (st == RecordRead::ok) {
            n = r;
            continue;
        }
        ended = true;
        if (st == RecordRead::eof) {
            say(u, "Reading from input file is complete");
            say(u, "Last read line = ", fi(n, 6));
        } else {
            errorhead(kRtpfs2ak);
            say(u, "Last read line = ", fi(n, 6));
            wline(u, " Error when trying to read the " + fi(r, 6) + "th data line");
            say(u, "Unrecoverable error");
            say(u, "===> ABORTING FILE READING");
            say(u, "===> INPUT IS INCOMPLETE");
            errortail00();
            status = 1;
        }
        break;
    }
    if (!ended) {
        warninghead(kRtpfs2ak);
        say(u, "Last read line = ", fi(n, 6));
        say(u, "Stopped at max nb of data =", fi(cap, 6));
        say(u, "===> DATA ARE MOST PROBABLY NOT FULLY READ");
        warningtail00();
        status = 1;
    }
    if (n < 1) {
        warninghead(kRtpfs2ak);
        say(u, "END OF INPUT:");
        say(u, "NO DATA HAVE BEEN READ");
        warningtail00();
        status = 2;
        return;
    }

    // Record check: the first failing test gives the cause. d = trend minus
    // strike, in (-180, 180]; a sum that overflows cannot be placed either.
    std::vector<int> cause(static_cast<std::size_t>(n), 0);
    std::vector<float> dazim(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const TpRecord& r = rec[static_cast<std::size_t>(i)];
        float d = r.trend - r.dipdir + 90.0f;
        moducr(&d, &d, 360.0f, 1);
        dazim[static_cast<std::size_t>(i)] = d;
        int& c = cause[static_cast<std::size_t>(i)];
        if (r.mvt < 1 || r.mvt > 4) c = 1;
        else if (r.dip < 0 || r.dip > 90) c = 2;
        else if (r.plunge < 0 || r.plunge > 90) c = 3;
        else if (!(d >= 0)) c = 4;
        if (c != 0) status = 1;
    }
    if (status == 1) rejection_table(rec, cause, n);

    std::vector<int> line(static_cast<std::size_t>(n));
    std::vector<float> slp(static_cast<std::size_t>(n));
    int k = 0;
    for (int i = 0; i < n; ++i) {
        if (cause[static_cast<std::size_t>(i)] != 0) continue;
        const TpRecord& r = rec[static_cast<std::size_t>(i)];
        line[static_cast<std::size_t>(k)] = i;
        dazim[static_cast<std::size_t>(k)] = r.trend - r.dipdir + 90.0f;
        slp[static_cast<std::size_t>(k)] = r.plunge;
        strike[k] = r.dipdir - 90.0f;
        dip[k] = r.dip;
        id[k] = r.id;
        ++k;
    }
    count = k;
    moducr(dazim.data(), dazim.data(), 360.0f, count);

    // Sense of slip: the hanging wall moved against the measured line.
    for (int j = 0; j < count; ++j) {
        const int m = rec[static_cast<std::size_t>(line[static_cast<std::size_t>(j)])].mvt;
        float& d = dazim[static_cast<std::size_t>(j)];
        if (m == 1 || (m == 3 && d < 90) || (m == 4 && d > 90)) {
            d = d == 0 ? 180.0f : d - 180.0f;
            float& p = slp[static_cast<std::size_t>(j)];
            if (p != 0) p = -p;
        }
    }

    modulr(strike, strike, 360.0f, count);
    deg2rad(strike, strike, count);
    deg2rad(dip, dip, count);
    deg2rad(dazim.data(), dazim.data(), count);
    deg2rad(slp.data(), slp.data(), count);

    std::vector<int> ptag(static_cast<std::size_t>(count), 0);
    for (int j = 0; j < count; ++j) {
        float& p = slp[static_cast<std::size_t>(j)];
        const float e = std::fabs(p) - dip[j];
        if (e > 0) {
            ptag[static_cast<std::size_t>(j)] = e <= kDeg3 ? 1 : e <= kDeg10 ? 2 : 3;
            p = p < 0 ? -dip[j] : dip[j];
        }
    }
    std::vector<float> angle(static_cast<std::size_t>(count));
    tpd2ang(angle.data(), dazim.data(), slp.data(), dip, count);
    std::vector<int> flags(static_cast<std::size_t>(count), 0);
    dap2r2(rake, flags.data(), dazim.data(), slp.data(), dip, count);

    int level = 0;
    for (int j = 0; j < count; ++j) {
        const float a = angle[static_cast<std::size_t>(j)];
        if (ptag[static_cast<std::size_t>(j)] >= 1 || a > kDeg10 || flags[static_cast<std::size_t>(j)] >= 1) level = 2;
        else if (a > kDeg3 && level == 0) level = 1;
    }
    if (level == 2 && status == 0) status = 1;

    // Summary of the stored data with a problem.
    if (level == 2) errorhead(kRtpfs2ak);
    else if (level == 1) warninghead(kRtpfs2ak);
    dashes(105);
    say(u, "   ACCEPTED INPUT DATA: SUMMARY OF PROBLEMS");
    say(u, "  ERRONEOUS DATA ARE AUTOMATICALLY CORRECTED");
    say(u, "  YET SHOULD CORRECT THE INPUT FILE MANUALLY");
    dashes(105);
    say(u, "#inp = input file data #   #sto = stored index #");
    say(u, "Asp = (slip,plane) angle   Dazim = trend - strike");
    say(u, "Asp threshold 1 =", ff(deg(kDeg3), 10, 3));
    say(u, "Asp threshold 2 =", ff(deg(kDeg10), 10, 3));
    say(u, "Calculations rely on plunge for dip > 60 deg");
    say(u, "                     trend  for dip < 60 deg");
    dashes(105);
    wline(u, field(right("#sto", 4)) + field(right("#inp", 4)) + field(right("dipdir", 5)) +
                 field(right("dip", 4)) + field(right("trend", 5)) + field(right("plunge", 4)) + right("mvt", 3) +
                 right("id", 5) + field(right("Dazim", 6)) + field(right("plunge", 5)) + field(right("Asp", 4)) +
                 field(cut("comment", 7)) + std::string(31, ' ') + "to do");
    static const SummaryRow kPlungeTag[] = {{"", ""},
                                            {"Plunge slightly out of [0,dip]", "FIX ERROR"},
                                            {"Plunge moderately out of [0,dip]", "FIX ERROR"},
                                            {"Plunge severely out of [0,dip]", "FIX ERROR"}};
    static const SummaryRow kAngleClass5 = {"Slip moderately out of plane", "VERIFY"};
    static const SummaryRow kAngleClass6 = {"Slip severely out of plane", "FIX ERROR"};
    static const SummaryRow kFlag[] = {{"", ""},
                                       {"Plunge out of [0,dip]", "FIX ERROR"},
                                       {"Conflicting movement and strike/trend", "FIX ERROR"}};
    for (int j = 0; j < count; ++j) {
        const TpRecord& r = rec[static_cast<std::size_t>(line[static_cast<std::size_t>(j)])];
        const float a = angle[static_cast<std::size_t>(j)];
        const SummaryRow* cls = a > kDeg10 ? &kAngleClass6 : a > kDeg3 ? &kAngleClass5 : nullptr;
        const int tag = ptag[static_cast<std::size_t>(j)];
        const int fl = flags[static_cast<std::size_t>(j)];
        std::vector<const SummaryRow*> rows;
        if (tag >= 1) rows.push_back(&kPlungeTag[tag]);
        if (cls) rows.push_back(cls);
        if (fl >= 1) rows.push_back(&kFlag[fl]);
        for (std::size_t x = 0; x < rows.size(); ++x) {
            // Comment and action: a continuation row puts them under the
            // columns of the full row (after 58 characters and a blank).
            const std::string tail = field(cut(rows[x]->comment, 37)) + field(cut(rows[x]->action, 9));
            if (x > 0) {
                wline(u, std::string(58, ' ') + tail);
                continue;
            }
            wline(u, field(fi(j + 1, 4)) + field(fi(line[static_cast<std::size_t>(j)] + 1, 4)) +
                         field(ff(r.dipdir, 5, 1)) + field(ff(r.dip, 4, 1)) + field(ff(r.trend, 5, 1)) +
                         field(ff(r.plunge, 4, 1)) + field(fi(r.mvt, 1)) + field(fi(id[j], 5)) +
                         field(ff(deg(dazim[static_cast<std::size_t>(j)]), 6, 1)) +
                         field(ff(deg(slp[static_cast<std::size_t>(j)]), 5, 1)) + field(ff(deg(a), 4, 1)) + tail);
        }
    }
    dashes(105);
    if (level == 2) errortail00();
    else if (level == 1) warningtail00();
}

}  // namespace vuk
