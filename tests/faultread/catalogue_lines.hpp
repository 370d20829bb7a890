// Lines of the catalogue and fault-plane-solution formats, written field by
// field at the columns of the formats' published descriptions.
#pragma once
#include <string>

namespace vuk::test {

// A line of `width` blanks with texts placed right-aligned so that each ends
// at the column given (1-based).
struct Line {
    std::string s;
    explicit Line(int width = 80) : s(static_cast<std::size_t>(width), ' ') {}
    Line& at(int last_col, const std::string& t) {
        s.replace(static_cast<std::size_t>(last_col) - t.size(), t.size(), t);
        return *this;
    }
    Line& from(int first_col, const std::string& t) {
        s.replace(static_cast<std::size_t>(first_col - 1), t.size(), t);
        return *this;
    }
};

// Global CMT ndk, five lines per event. Line 1: hypocentre catalogue (1-4),
// date (6-15), time (17-26), latitude (28-33), longitude (35-41), depth
// (43-47), magnitudes (49-55), region (57-80). Lines 2-4: event name,
// centroid, moment tensor (not read). Line 5: version, principal axes,
// scalar moment, then strike (58-60), dip (62-63), rake (65-68) of the first
// nodal plane and strike (70-72), dip (74-75), rake (77-80) of the second.
inline std::string ndk_event(const std::string& date, const std::string& time, const std::string& lat,
                      const std::string& lon, const std::string& depth, const int (&np)[6]) {
    std::string e = Line().from(1, "PDE").from(6, date).from(17, time).at(33, lat).at(41, lon).at(47, depth)
                        .from(49, "5.0 0.0").from(57, "EL SALVADOR").s + "\n";
    e += "C200501010120A   B:  4    4  40 S: 27   33  50 M:  0    0   0 CMT: 1 TRIHD:  0.6\n";
    e += "CENTROID:     -0.3 0.9  13.76 0.06  -89.08 0.09 162.8 12.5 FREE S-20050322125201\n";
    e += "23  0.838 0.201 -0.005 0.231 -0.833 0.270  1.050 0.121 -0.369 0.161  0.044 0.240\n";
    e += Line().from(1, "V10   1.581 56  12  -0.537 23 140  -1.044 24 241   1.312")
             .at(60, std::to_string(np[0])).at(63, std::to_string(np[1])).at(68, std::to_string(np[2]))
             .at(72, std::to_string(np[3])).at(75, std::to_string(np[4])).at(80, std::to_string(np[5])).s + "\n";
    return e;
}

// Global CMT dek, four lines per event: the event code and region (10-28),
// latitude (30-35), longitude (37-43), depth (45-49) on line 1; the planes,
// strike (50-53), dip (54-56), rake (58-61) of each, on line 4.
inline std::string dek_event(const std::string& label, const std::string& lat, const std::string& lon,
                      const std::string& depth, const int (&np)[6]) {
    std::string e = Line().from(1, "MLI").from(10, label).at(35, lat).at(43, lon).at(49, depth).s + "\n";
    e += "  (centroid line)\n  (moment tensor line)\n";
    e += Line().from(1, "principal axes and moment")
             .at(53, std::to_string(np[0])).at(56, std::to_string(np[1])).at(61, std::to_string(np[2]))
             .at(65, std::to_string(np[3])).at(68, std::to_string(np[4])).at(73, std::to_string(np[5])).s + "\n";
    return e;
}

// FPFIT: date 1-8, hour 10-11, minute 12-13, seconds 14-19, latitude
// degrees 20-22, letter 23, minutes 24-28, longitude degrees 29-32, letter
// 33, minutes 34-38, depth 39-45, dip direction 84-86, dip 88-89, rake 90-93.
inline std::string fpfit_line(const std::string& latdeg, char ns, const std::string& latmin, const std::string& londeg,
                       char ew, const std::string& lonmin, int dipdir, int dip, int rake) {
    Line l(93);
    l.from(1, "19940107").from(10, "0305").at(19, "9.87").at(22, latdeg).from(23, std::string(1, ns))
        .at(28, latmin).at(32, londeg).from(33, std::string(1, ew)).at(38, lonmin).at(45, "12.50")
        .at(86, std::to_string(dipdir)).at(89, std::to_string(dip)).at(93, std::to_string(rake));
    return l.s + "\n";
}

// HASH: year 1-4, month 6-7, day 9-10, hour 12-13, minute 15-16, seconds
// 18-23, an id 25-32, latitude 34-42, longitude 44-53, depth 55-61, a
// value 63-68, strike 70-73, dip 75-77, rake 79-82, then quality fields.
inline std::string hash_line(const std::string& strike, int dip, int rake) {
    Line l(100);
    l.from(1, "2003 11 29 23 02 17.120 12345678  34.12345 -116.54321   7.250  0.120")
        .at(73, strike).at(77, std::to_string(dip)).at(82, std::to_string(rake)).from(84, " 12  34   5  0.10    7  0.20 A");
    return l.s + "\n";
}

}  // namespace vuk::test
