/*
 * Writes the start-up banner and the end-of-run report on the standard output channel, framed by
 * at_line and rule_line. progheadxj2 prints the routine name, version and date, the start date and
 * time, and system details from runinfo3com, then waits for one input line. progtail2 compares the
 * start values in the same block (DATE0, TIME0, ICLOCK0, CPUTIME0) with the current clock and
 * processor time, so those fields must be filled before it runs. It ends with a picture chosen
 * from the end time.
 */
#include "console/banner.hpp"

#include <cstdint>
#include <string>

#include "console/console_block.hpp"
#include "console/io.hpp"
#include "console/pictures.hpp"
#include "console/run_info.hpp"
#include "console/system_info.hpp"
#include "host/system_time.hpp"

namespace vuk {
namespace {

std::string at_line() { return " " + rule('@', 50); }
std::string rule_line() { return " @" + rule('-', 49); }

// "label value unit", the value in a fixed field of 11 with 3 decimals.
void number_line(std::string_view label, float v, std::string_view unit) {
    say(iocom.IUNITOUT, label, ff(v, 11, 3), unit);
}

void time_line(std::string_view label, float seconds) {
    if (seconds <= 120.0f)
        number_line(label, seconds, "seconds");
    else
        number_line(label, seconds / 60.0f, "mn");
}

// A digit selects its own picture, with 4 and 9 sharing one; any other character falls back to the
// picture of 3.
void end_picture(char last) {
    switch (last) {
        case '0': happyface(); break;
        case '1': sator(); break;
        case '2': carmag33(); break;
        case '3': endfun1(); break;
        case '4': case '9': tetrakis(); break;
        case '5': tetratemple1(); break;
        case '6': tetratemple2(); break;
        case '7': graben(); break;
        case '8': horst(); break;
        default: endfun1(); break;
    }
}

}  // namespace

void progheadxj2() {
    const RunInfo3Com& r = runinfo3com;
    const int u = iocom.IUNITOUT;
    wline(u, at_line());
    say(u, "@");
    say(u, "@          MAIN PROGRAM:", r.ROUTNAME(1).trimmed());
    say(u, "@               Version:", r.ROUTVERS(1).trimmed());
    say(u, "@                  Date:", r.ROUTDATE(1).view());
    say(u, "@");
    wline(u, rule_line());
    say(u, "@");
    say(u, "@       Starting on", r.DATE0.view(), "at", r.TIME0.view());
    // User and host lines are printed only when IRUNINFO is 0 or 1, while the system and CPU lines
    // follow in every case.
    if (r.IRUNINFO == 0 || r.IRUNINFO == 1) {
        say(u, "@      User:", r.USERNAM.trimmed());
        say(u, "@      Host:", r.HOSTNAM.trimmed());
    }
    say(u, "@    System:", r.OSVERS.trimmed());
    say(u, "@       CPU:", r.CPUINFO.trimmed());
    say(u, "@");
    wline(u, rule_line());
    say(u, "@");
    say(u, "@                   Written by:");
    say(u, "@      the vuk developers");
    say(u, "@");
    say(u, "@                   Hosted by:");
    say(u, "@      Structural geology and seismotectonics group");
    say(u, "@      Earth sciences department");
    say(u, "@      (see the documentation of the program)");
    say(u, "@      Web site: given with the sources");
    say(u, "@");
    say(u, "@      Report of any problem is appreciated");
    say(u, "@");
    wline(u, rule_line());
    say(u, "@             HIT RETURN TO CONTINUE");
    wline(u, at_line());
    std::string line;
    // The line is read from IUNITIN, so while a command file is the standard input its next line
    // answers this pause; the text read is not used.
    dialogue_read(iocom.IUNITIN, line);  // only Return is awaited
}

void progtail2() {
    const RunInfo3Com& r = runinfo3com;
    const int u = iocom.IUNITOUT;
    wline(u, at_line());
    say(u, "@ PROGRAM", r.ROUTNAME(1).trimmed());
    say(u, "@ Version:", r.ROUTVERS(1).trimmed());
    say(u, "@ STARTED    ON:", r.DATE0.view(), "AT", r.TIME0.view());
    FText<10> date;
    FText<8> time;
    date10_time8(date, time);
    say(u, "@ TERMINATED ON:", date.view(), "AT", time.view());
    int c, rate, max;
    host::system_clock(c, rate, max);
    // With a rate of zero no tick count can be turned into seconds, so a notice replaces the
    // elapsed line.
    if (rate != 0) {
        // The counter wrapped only when it went backwards; a run within one
        // tick is no full period. 64 bits keep c + max from overflowing.
        std::int64_t diff = static_cast<std::int64_t>(c) - r.ICLOCK0;
        // Example: ICLOCK0 = 900, c = 100 and max = 1000 give diff = -800 + 1000 = 200 ticks,
        // which at rate 10 is an elapsed time of 20 seconds.
        if (diff < 0) diff += max;
        const float e = static_cast<float>(diff) / static_cast<float>(rate);
        time_line("@ ELAPSED TIME =", e);
        // This prints the wrap period in minutes, max / (60 * rate): max = 1000000 and rate = 1000
        // print 16.667 mn. Elapsed times that differ by a multiple of this period print the same.
        number_line("@       modulo  ", static_cast<float>(max) / (60.0f * static_cast<float>(rate)), "mn");
    } else {
        say(u, "@ Could not compute elapsed system clock time");
    }
    // Processor time is the difference from CPUTIME0, and it goes through the same
    // seconds-or-minutes choice.
    time_line("@ CPU TIME     =", host::cpu_time() - r.CPUTIME0);
    wline(u, rule_line());
    // The picture depends on the character at index 8 of the end time filled by date10_time8.
    end_picture(time[8]);
    wline(u, at_line());
}

}  // namespace vuk
