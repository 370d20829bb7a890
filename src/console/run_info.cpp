/*
 * Fills and updates the shared record runinfo3com. smaininfo2 starts a run: it puts the main
 * program at routine level 1, clears the command, sets the run-information code to 0 through
 * swpinfo, and records user, host, system version, processor, start date and time, processor time
 * and clock count. ssubinfo2 and ssubexitinfo then raise and lower the routine level, and
 * scmndinfo notes the command being served.
 */
#include "console/run_info.hpp"

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/system_info.hpp"
#include "host/system_time.hpp"

namespace vuk {

RunInfo3Com runinfo3com;

namespace {

const Ident kSwp{"swpinfo", " 1.1", "2021-02-27"};
constexpr int kLevels = 3;

// lev must lie in 1..kLevels; ssubinfo2 checks this before it calls.
void set_level(int lev, std::string_view name, std::string_view vers, std::string_view date) {
    runinfo3com.ROUTNAME(lev) = name;
    runinfo3com.ROUTVERS(lev) = vers;
    runinfo3com.ROUTDATE(lev) = date;
}

}  // namespace

void smaininfo2(std::string_view name, std::string_view vers, std::string_view date) {
    RunInfo3Com& r = runinfo3com;
    r.IROUTLEV = 1;
    set_level(1, name, vers, date);
    r.ICMND = 0;
    int code = 0;
    // Mode 5 sets the code to 0 and shows only the initialising header, not the menu, so start-up
    // asks nothing.
    swpinfo(code, 5);
    username(r.USERNAM);
    hostname(r.HOSTNAM);
    osversion(r.OSVERS);
    hardinfo(r.CPUINFO);
    date10_time8(r.DATE0, r.TIME0);
    r.CPUTIME0 = host::cpu_time();
    int rate, max;
    // Only the start count is kept; the rate and the maximum are dropped.
    host::system_clock(r.ICLOCK0, rate, max);
}

void swpinfo(int& code, int mode) {
    const int u = iocom.IUNITOUT;
    // An unknown mode leaves both code and IRUNINFO as they were.
    if (mode < 0 || mode > 5) {
        warninghead(kSwp);
        say(u, "inter =", fi(mode, 5));
        say(u, "===> NO ACTION");
        warningtail00();
        return;
    }
    if (mode == 0 || mode == 1) {
        if (code < 0 || code > 3) {
            warninghead(kSwp);
            say(u, "RUN INFO CODE OUT OF RANGE:");
            say(u, " run info code =", fi(code, 5));
            say(u, " min =", fi(0, 5));
            say(u, " max =", fi(3, 5));
            code = 0;
            say(u, "==> RESET run info code =", fi(code, 5));
            warningtail00();
        }
    } else if (mode == 2 || mode == 3) {
        code = runinfo3com.IRUNINFO;
    } else {
        code = 0;
        if (mode == 5) {
            submenuhead(kSwp);
            say(u, "INITIALISING RUN INFO");
        }
    }
    // Modes 0, 2 and 4 show the menu and ask, offering the code just settled as the default; mode
    // 2, for example, offers the stored code.
    if (mode % 2 == 0) {
        submenuhead(kSwp);
        wline(u, " " + rule('-', 43));
        say(u, "   RUN INFORMATION TO WRITE AND PLOT");
        wline(u, " " + rule('-', 43));
        say(u, "run info code current value =", fi(code, 5));
        say(u, "date+user+host+os+hardw+main+subr+cmnd...0");
        say(u, "date+user+host+os+hardw+main+subr     ...1");
        say(u, "date          +os+hardw+main+subr+cmnd...2");
        say(u, "date          +os+hardw+main+subr     ...3");
        menutail();
        int st;
        const int def = code;
        inintegvindef(code, "run info code", def, 0, 3, st);
    }
    runinfo3com.IRUNINFO = code;
}

void ssubinfo2(std::string_view name, std::string_view vers, std::string_view date) {
    RunInfo3Com& r = runinfo3com;
    r.IROUTLEV += 1;
    // Past level 3 the level still rises, only unrecorded, so the matching ssubexitinfo brings it
    // back in step.
    if (r.IROUTLEV >= 1 && r.IROUTLEV <= kLevels) {
        set_level(r.IROUTLEV, name, vers, date);
        return;
    }
    const int u = iocom.IUNITOUT;
    warninghead(Ident{name, vers, date});
    say(u, "Current routine level =", fi(r.IROUTLEV, 4));
    say(u, "Can store up to level =", fi(kLevels, 4));
    say(u, "=> Subroutine information not registered");
    warningtail00();
}

void ssubexitinfo(std::string_view name, std::string_view vers, std::string_view date) {
    RunInfo3Com& r = runinfo3com;
    // Level 1 is the main program and is never left: a call there gets an error box and the level
    // stays.
    if (r.IROUTLEV >= 2) {
        r.IROUTLEV -= 1;
        return;
    }
    const int u = iocom.IUNITOUT;
    errorhead(Ident{name, vers, date});
    say(u, "Current routine level =", fi(r.IROUTLEV, 4));
    say(u, "Cannot decrease subroutine level");
    errortail00();
}

void scmndinfo(int command) { runinfo3com.ICMND = command; }

}  // namespace vuk
