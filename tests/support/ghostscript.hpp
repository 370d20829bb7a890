// PostScript files run by Ghostscript, many in one run: each file must run
// without error, and its pages may be rendered as grey levels (picture.hpp).
// Starting Ghostscript costs more than running a page, and on a busy machine
// much more: a test that checks dozens of plot files hands them to one run.
//
// Each file runs from the state in which Ghostscript starts it alone: what
// a file defines, leaves on its stacks or draws without showing is undone
// before the next (save and restore around it, the page erased), so that a
// file that leans on another's definitions fails here as it would alone.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "picture.hpp"
#include "pstext.hpp"
#include "tempdir.hpp"

namespace vuk::test {

// The ink of a text as Ghostscript draws it: the box of its glyphs'
// outlines (charpath, then pathbbox) on the medium, points from its lower
// left corner, axis-aligned however the text is turned.
struct InkBox {
    std::string text;
    PagePt lo, hi;
};

// What Ghostscript made of one file.
struct GsFile {
    std::string errors;          // "" when it ran without error, else what Ghostscript said
    std::vector<Picture> pages;  // its pages in order, when rendered
    std::vector<InkBox> inks;    // every text shown, in order, when asked for
};

// Runs the files through one Ghostscript, in order; with dpi > 0 renders
// every page at dpi dots per inch; with `inks`, reads the ink box of every
// text shown. One result per file.
std::vector<GsFile> ghostscript_files(const std::vector<std::string>& paths, int dpi = 0, bool inks = false);

// Plot files kept for one Ghostscript run later in a test: each is copied
// when added (the folder it was written in may go), with a label that names
// it in a failure and a check of its pages. run() (or the destructor, for
// the files still kept) runs them all: a file that does not run cleanly
// fails the test under its label, and each file's check is made on what
// Ghostscript rendered.
class GhostscriptBatch {
public:
    using Check = std::function<void(const GsFile&)>;
    explicit GhostscriptBatch(int dpi = 0) : dpi_(dpi) {}
    ~GhostscriptBatch() { run(); }
    GhostscriptBatch(const GhostscriptBatch&) = delete;
    GhostscriptBatch& operator=(const GhostscriptBatch&) = delete;

    void add(const std::string& path, const std::string& label, Check check = {});
    void run();

private:
    int dpi_;
    TempDir dir_{"vukgs"};
    struct Kept {
        std::string path, label;
        Check check;
    };
    std::vector<Kept> kept_;
    int copies_ = 0;
};

}  // namespace vuk::test
