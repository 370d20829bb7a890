// Run information on plot pages and at the head of reports.
#include "plotheader/run_info_plot.hpp"

#include <string>

#include "base/fixed_text.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/run_info.hpp"
#include "console/system_info.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"

namespace vuk {
namespace {

// Identity given to the error and warning boxes raised from cmplotruninfo2; kWriteruninfo below
// does the same for writeruninfo2.
const Ident kCmplotruninfo{"cmplotrunin", " 2.5", "2021-02-28"};
const Ident kWriteruninfo{"writeruninf", " 2.3", "2021-02-28"};

constexpr int kLevels = 3;  // routine levels kept in the run information
using Line = FText<60>;     // the working line

// Stands in for the routine chain when the routine level is below 1, both on the plot and in the
// written report.
constexpr std::string_view kLevelError = "*** program information ERROR : routine level < 1 ***";

// The command code in 4 columns, trimmed.
std::string command() { return std::string(trim(fi(runinfo3com.ICMND, 4))); }

// Routine level i as one chain link, " -> NAME_VERS", ready to be appended to the working line by
// Writer::fit.
std::string piece(int i) {
    const RunInfo3Com& r = runinfo3com;
    return " -> " + std::string(r.ROUTNAME(i).trimmed()) + "_" + std::string(r.ROUTVERS(i).trimmed());
}

// Goes to the console channel IUNITOUT, not to the channel of writeruninfo2.
void levelerror(const Ident& id) {
    const int u = iocom.IUNITOUT;
    errorhead(id);
    say(u, "Current routine level =", fi(runinfo3com.IROUTLEV, 4));
    say(u, "Can store up to level =", fi(kLevels, 4));
    say(u, "=> No program information");
    errortail00();
}

// Counts subroutine levels, so level 1, the main program, is left out: with IROUTLEV 5 it reports
// 4 and 2.
void levelwarning(const Ident& id) {
    const int u = iocom.IUNITOUT;
    warninghead(id);
    say(u, "Current subroutine level     =", fi(runinfo3com.IROUTLEV - 1, 4));
    say(u, "Information only up to level =", fi(kLevels - 1, 4));
    warningtail00();
}

// Lines of the header drawn one below the other.
struct Writer {
    float x, y, dy;
    // Each drawn line moves y down by dy, so consecutive calls stack lines downwards.
    void draw(const Line& l) {
        cmtext2(x, y, l.view());
        y -= dy;
    }
    // Adds a piece to the working line, or draws the line and begins a new
    // one with the piece when it does not fit in 60 characters.
    void fit(Line& l, const std::string& p) {
        const std::string_view t = l.trimmed();
        // Example: a 50-character line and a 14-character piece make 64, so the line is drawn and
        // the piece starts the next one.
        if (t.size() + p.size() <= 60) {
            l = std::string(t) + p;
        } else {
            draw(l);
            l = p;
        }
    }
};

// Half the current text height made current; returns the full height.
float halfheight() {
    float h = 0.0f;
    // Mode 3 reads the current height into h; mode 1 then makes half of it current.
    stextsize(h, 3);
    float half = h / 2.0f;
    stextsize(half, 1);
    return h;
}

}  // namespace

void cmplotruninfo2(float x, float y) {
    const RunInfo3Com& r = runinfo3com;
    float h = halfheight();
    // Line spacing is 1.5 half-heights: a text height of 0.4 gives 0.3.
    Writer w{x, y, 1.5f * (h / 2.0f)};
    FText<10> date;
    FText<8> time;
    date10_time8(date, time);
    // IRUNINFO 0 shows both the user and command lines, 1 the user line only, 2 the command only,
    // and any other value neither.
    const bool user = r.IRUNINFO == 0 || r.IRUNINFO == 1;
    const bool cmnd = r.IRUNINFO == 0 || r.IRUNINFO == 2;
    Line l;
    l = "Run on " + date.str() + " at " + time.str();
    w.draw(l);
    if (user) {
        l = "by " + std::string(r.USERNAM.trimmed()) + " on " + std::string(r.HOSTNAM.trimmed());
        w.draw(l);
    }
    l = "System : " + std::string(r.OSVERS.trimmed()) + " " + std::string(r.CPUINFO.trimmed());
    w.draw(l);
    if (r.IROUTLEV < 1) {
        levelerror(kCmplotruninfo);
        l = kLevelError;
    } else {
        l = std::string(r.ROUTNAME(1).trimmed()) + "_" + std::string(r.ROUTVERS(1).trimmed());
        // Above kLevels the loop stops at level 2 and the kLevels link is appended with " -> x":
        // IROUTLEV 5 gives main, level 2, level 3 -> x.
        const int top = r.IROUTLEV <= kLevels ? r.IROUTLEV : 2;
        for (int i = 2; i <= top; ++i) w.fit(l, piece(i));
        if (r.IROUTLEV > kLevels) {
            w.fit(l, piece(kLevels) + " -> x");
            levelwarning(kCmplotruninfo);
        }
        if (cmnd) w.fit(l, " Command = " + command());
    }
    // Draws whatever the working line holds last, the error text included.
    w.draw(l);
    // Restores the full height read by halfheight.
    stextsize(h, 1);
}

void cmplotcharinfo2(std::string_view text, int n, float x, float y, float) {
    float h = halfheight();
    cmtext2(x, y - 1.5f * (h / 2.0f) * static_cast<float>(n - 1), text);
    stextsize(h, 1);
}

void writeruninfo2(int unit) {
    const RunInfo3Com& r = runinfo3com;
    // Each line is built in the working line and written trimmed.
    auto put = [unit](std::string_view s) { say(unit, Line(s).trimmed()); };
    FText<10> date;
    FText<8> time;
    date10_time8(date, time);
    put("Run on " + date.str() + " at " + time.str());
    if (r.IRUNINFO == 0 || r.IRUNINFO == 1)
        put("By " + std::string(r.USERNAM.trimmed()) + " on " + std::string(r.HOSTNAM.trimmed()));
    put("System : " + std::string(r.OSVERS.trimmed()) + " " + std::string(r.CPUINFO.trimmed()));
    if (r.IROUTLEV < 1) {
        levelerror(kWriteruninfo);
        put(kLevelError);
        // Returns before the routine and command lines, so a level error leaves only date, user
        // and system.
        return;
    }
    auto level = [&r](int i) {
        return std::string(r.ROUTNAME(i).trimmed()) + " v" + std::string(r.ROUTVERS(i).trimmed()) + " on " +
               r.ROUTDATE(i).str();
    };
    put("Main program : " + level(1));
    // Level 1 is the main program, so at most kLevels - 1 subroutine lines follow: IROUTLEV 2
    // gives one, and IROUTLEV 5 gives two.
    const int top = r.IROUTLEV < kLevels ? r.IROUTLEV : kLevels;
    for (int i = 2; i <= top; ++i) put("Subroutine " + std::to_string(i - 1) + " : " + level(i));
    if (r.IROUTLEV > kLevels) {
        levelwarning(kWriteruninfo);
        // Repeats the warning's numbers on the report's own channel, since the warning box goes to
        // IUNITOUT.
        say(unit, "Current subroutine level     =", fi(r.IROUTLEV - 1, 4));
        say(unit, "Information only up to level =", fi(kLevels - 1, 4));
    }
    if (r.IRUNINFO == 0 || r.IRUNINFO == 2) put("Command = " + command());
}

}  // namespace vuk
