// What the reading paths of the fault-slip reading menu share with its
// driver: the routine identity, the header set-up of the data files, and the
// reading context that a path fills before it hands over to the exits and
// to the completion of the set.
#pragma once
#include <vector>

#include "base/fixed_text.hpp"
#include "console/io.hpp"

namespace vuk {

// Identity of the reading menu, shown on every box of its paths.
inline constexpr Ident kFsRead{"fsread", "12.7", "2016-10-18"};

// Input channel of every fault-slip data file.
inline constexpr int kFsReadUnit = 12;

// Header layout of a data file, kept for the run and handed by reference to
// the column reader and the header readers; each path sets its own values
// before it reads.
struct FsReadHeader {
    int ndisp = 3;    // lines shown in the header menu
    int iskip = 2;    // header lines before the data
    int ititle = 1;   // line of the title, 0 = none
    int iheader = 2;  // line of the column names, 0 = none
    void set(int nd, int sk, int ti, int he) {
        ndisp = nd;
        iskip = sk;
        ititle = ti;
        iheader = he;
    }
};
extern FsReadHeader fsreadheader;

// One read command, from the path to the exits and the completion.
struct ReadContext {
    int second_plane = 0;  // 1: the file gave one nodal plane, the other is derived
    int degrees = 1;       // 1: angles read in degrees, 0: already radians
    int make_ids = 1;      // 1: identity numbers 1..n are created
    int record = 0;        // record being read (record entry of the read-error exit)
    bool record_tab = false;  // that record holds a TAB among its fixed columns
    FText<35> message;     // message of the read-error exit (message entry)
    FText<35> role;        // opening role: type name and " data input"
    std::vector<int> tabbed;  // data whose fixed-column line holds a TAB among the columns read (FPFIT)
};

// How a reading path ends.
enum class PathEnd {
    completed,      // read, reported and completed by the path itself (column formats)
    success,        // read: the driver closes the file, reports and completes
    record_error,   // a record could not be read: "WHILE READING DATA NUMBER " and the record
    message_error,  // a header, title or data read failed: the path's own message
    reset,          // nothing read: the set is emptied without an error box
};

// Completion of a read set: angles normalised and in radians, fault frames,
// the second nodal plane where the file gave one plane, the fictitious rake
// of the plane types, identity numbers. Prints one line per step and closes
// the report box opened by the caller.
void fscomplete(const ReadContext& c);

// Checks of the completed set, after its report: the data with a dip outside
// [0, 90] degrees, the fault-plane solutions whose nodal planes are not
// perpendicular, and the data read from fixed-column lines that hold a TAB
// (c.tabbed), each counted with its first data numbers (a warning box, or a
// note for planes between about 1 and 1.5 degrees off). The data stay as
// read.
void fscheckread(const ReadContext& c);

// Column formats, including the two that give a dip direction: prepares and
// runs the column reader for the loaded type and format.
PathEnd read_columns(ReadContext& c);

// Labels 1..n written in decimal, and the label column named "added label",
// for the two-plane types whose files carry no label.
void number_labels();

// Catalogue formats of fault-plane solutions: Global CMT (dek, ndk), FPFIT
// and HASH, one event per record; and the GF-CDA planes with a coordinate.
PathEnd read_catalogue(ReadContext& c);
PathEnd read_gfcda(ReadContext& c);

// Opens the input file of a fixed-format path on the input channel, asking
// for its name (the set's file name offered) until it opens; the set's file
// name becomes the name opened.
void open_input(const ReadContext& c);

// Letter-notation and trend-and-plunge formats: the file is opened, its
// header set up, its title read and its header lines skipped, then the
// record reader of the format reads the data.
PathEnd read_records(ReadContext& c);

}  // namespace vuk
