// Reader of numeric column data files: header lines (shown and skipped),
// title line, column-name line, the correspondence of file columns to the
// caller's variables and array columns, free-format records.
#pragma once
#include <string_view>

#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

// Most file columns, variables per record and values per record.
constexpr int kMaxFileCol = 99;

// The reader's set-up, kept between its stages and from one reading to the
// next: header layout, correspondence, the record being read.
struct ReadRealSetup {
    int ndisp = 3;    // leading lines shown by the header display
    int iskip = 2;    // header lines before the data
    int ititle = 1;   // title line, 0 = none
    int iheader = 2;  // column-name line, 0 = none
    Arr1<int, kMaxFileCol> JCOL{};   // array column of each variable
    Arr1<int, kMaxFileCol> JFCOL{};  // file column of each variable
    int nvar = 0;                    // variables stored from each record
    int nfcol = 0;                   // values read from each record
    Arr1<float, kMaxFileCol> RR{};   // the record being read, by file column
    Arr1<FText<11>, kMaxFileCol> NAMVAR;   // variable names
    Arr1<FText<11>, kMaxFileCol> NAMFCOL;  // file column names
};

extern ReadRealSetup readrealsetup;

// Header layout with its menu (even modes); stores the layout in
// readrealsetup. status receives the status of the last header display.
void sfheader1(int& status, int& ndisp, int& iskip, int& ititle, int& iheader, std::string_view fname, int unit,
               int mode);

// Shows the first ndisp lines of the open file, each labelled with its role;
// leaves the file rewound. status 1 when a line could not be read.
void showfhead1(int& status, std::string_view fname, int unit, int ndisp, int iskip, int ititle, int iheader);

// The title: first free-format text of line ititle ("Untitled" without it).
// status 1 title line unreadable, 2 a line before it unreadable. The file is
// left rewound (or untouched when ititle < 1).
void getftitle1(int& status, TextRef title, std::string_view fname, int unit, int ititle, int mode);

// Names of file columns 1..count ("File.col.j" by default) from line iheader
// on. status 1 names unreadable, 2 a line before them unreadable.
void getfnamcol(int& status, FText<11>* names, int dim, int count, std::string_view fname, int unit, int iheader,
                int mode);

// Column correspondence: array column (jcola) and file column (jfcola) of
// each of the n variables, with its dialogue (even modes; iedit tells what
// may be changed). Array column names come back named after the file
// columns that feed them. status 1 when the title or the names could not be
// read.
void scol2var2(int& status, int* jcola, int* jfcola, FText<10>* namvara, int& n, int nvarmax, FText<10>* namrcol,
               int& ncoluse, int maxcol, std::string_view fname, int unit, int iedit, int inter);

// Reads the records of the open file into rdat (ndmax rows, maxcol columns,
// by columns) through the correspondence of readrealsetup, then closes it.
// status 0 read, 1 a line could not be read (file left open and rewound),
// 2 an array column had to be lowered (read all the same).
void getfreal(int& status, int& nread, int& ncoluse, float* rdat, int ndmax, int maxcol, std::string_view fname,
              int unit, int mode);

// Reads a column data file into rdat: opening, header layout, title,
// correspondence, go-ahead, records; after a failure offers to try again,
// to take another file or to give up. status 0 read, 1 not read.
void readreal6(int& status, TextRef title, TextRef fname, std::string_view label, int unit, int& ndisp, int& iskip,
               int& ititle, int& iheader, int* jcola, int* jfcola, FText<10>* namvara, int& nvar, int nvarmax,
               float* rdat, FText<10>* namrcol, int& nread, int& ncoluse, int ndmax, int maxcol, int iedit,
               int mode);

}  // namespace vuk
