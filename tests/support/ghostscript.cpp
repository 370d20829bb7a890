// One Ghostscript run over many PostScript files: a small driver program
// runs each file inside save ... restore under `stopped`, and prints a mark
// before each file, its error if it stops with one, and the count of pages
// shown so far after it. All of Ghostscript's output goes to one stream
// (its stdout sent to stderr), so that what it says falls between the marks
// of the file it says it about.
#include "ghostscript.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace vuk::test {
namespace {

// A word for the shell: in single quotes, each quote inside written '\''.
std::string shell_word(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A PostScript string of the text: parentheses and backslashes escaped.
std::string ps_string(const std::string& s) {
    std::string q = "(";
    for (char c : s) {
        if (c == '(' || c == ')' || c == '\\') q += '\\';
        q += c;
    }
    return q + ")";
}

// A pgm file as written by Ghostscript's pgmraw device: "P5", comment
// lines, width and height, maxval, then the bytes. An empty picture (w = 0)
// when it is not one.
Picture read_pgm(const std::string& path, int dpi) {
    Picture p;
    p.dpi = dpi;
    std::ifstream f(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(f)), {});
    std::size_t pos = 0;
    std::vector<std::string> fields;
    while (fields.size() < 4 && pos < data.size()) {
        const std::size_t e = data.find('\n', pos);
        if (e == std::string::npos) break;
        const std::string line = data.substr(pos, e - pos);
        pos = e + 1;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        for (std::string w; words >> w;) fields.push_back(w);
    }
    if (fields.size() < 4 || fields[0] != "P5") return p;
    p.w = std::stoi(fields[1]);
    p.h = std::stoi(fields[2]);
    p.px = data.substr(pos);
    if (p.px.size() != static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h)) p.w = p.h = 0;
    return p;
}

constexpr const char* kFileMark = "%%vuk-file ";
constexpr const char* kPagesMark = "%%vuk-pages ";
constexpr const char* kInkMark = "%%vuk-ink ";

// Before the driver, for the ink of the texts: `show` says the box of its
// string's outlines in the default user space (the medium) before it shows
// it, as "%%vuk-ink llx lly urx ury text".
constexpr const char* kInkShow = R"(/vukshow /show load def
/show {
  gsave currentpoint newpath moveto dup false charpath flattenpath matrix defaultmatrix setmatrix pathbbox grestore
  (%%vuk-ink ) print 4 -1 roll =only ( ) print 3 -1 roll =only ( ) print exch =only ( ) print =only ( ) print
  dup =only (\n) print flush vukshow
} bind def
)";

// The driver: each file between its marks, its error as Ghostscript's own
// message reads ("Error: /undefined in foo"), then its state undone.
constexpr const char* kDriver = R"(/VukBatch 1 dict def
/vukone {
  (%%vuk-file ) print exch =only (\n) print flush
  VukBatch /s save put
  { run } stopped {
    (Error: /) print $error /errorname get =only ( in ) print $error /command get =only (\n) print flush
    $error /newerror false put
  } if
  clear cleardictstack
  (%%vuk-pages ) print currentpagedevice /PageCount get =only (\n) print flush
  VukBatch /s get restore erasepage
} bind def
)";

}  // namespace

std::vector<GsFile> ghostscript_files(const std::vector<std::string>& paths, int dpi, bool inks) {
    std::vector<GsFile> out(paths.size());
    if (paths.empty()) return out;
    TempDir work("vukgsrun");
    std::set<std::string> folders;
    std::string driver = std::string(inks ? kInkShow : "") + kDriver;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::filesystem::path p = std::filesystem::absolute(paths[i]);
        folders.insert(p.parent_path().string() + "/");
        driver += std::to_string(i) + " " + ps_string(p.string()) + " vukone\n";
    }
    {
        std::ofstream d(work / "driver.ps");
        d << driver;
    }
    std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE -sstdout=%stderr";
    cmd += dpi > 0 ? " -sDEVICE=pgmraw -r" + std::to_string(dpi) + " -sOutputFile=" + shell_word(work / "p%06d.pgm")
                   : std::string(" -sDEVICE=nullpage");
    for (const std::string& f : folders) cmd += " " + shell_word("--permit-file-read=" + f);
    cmd += " " + shell_word(work / "driver.ps") + " 2>&1; echo \"%%vuk-rc $?\"";

    std::string said;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) said += buf;
        pclose(p);
    }
    // Each file's lines between its mark and its page count; a file whose
    // count never came was cut short (Ghostscript stopped in it).
    std::vector<bool> ended(paths.size(), false);
    std::istringstream lines(said);
    std::size_t at = paths.size();  // the file being run
    int shown = 0;                   // pages shown before it
    std::string rest;                // what Ghostscript said outside every file
    for (std::string l; std::getline(lines, l);) {
        if (l.rfind(kFileMark, 0) == 0) {
            at = std::stoul(l.substr(std::string(kFileMark).size()));
        } else if (l.rfind(kPagesMark, 0) == 0 && at < paths.size()) {
            const int total = std::stoi(l.substr(std::string(kPagesMark).size()));
            for (int k = shown + 1; k <= total && dpi > 0; ++k) {
                char name[32];
                std::snprintf(name, sizeof name, "p%06d.pgm", k);
                out[at].pages.push_back(read_pgm(work / name, dpi));
            }
            shown = total;
            ended[at] = true;
            at = paths.size();
        } else if (l.rfind(kInkMark, 0) == 0 && at < paths.size()) {
            std::istringstream words(l.substr(std::string(kInkMark).size()));
            InkBox b;
            words >> b.lo.x >> b.lo.y >> b.hi.x >> b.hi.y;
            words.get();  // the blank before the text
            std::getline(words, b.text);
            out[at].inks.push_back(b);
        } else if (l.rfind("%%vuk-rc ", 0) == 0) {
            if (l != "%%vuk-rc 0") rest += "Ghostscript ended with status " + l.substr(9) + "\n";
        } else if (at < paths.size()) {
            out[at].errors += l + "\n";
        } else {
            rest += l + "\n";
        }
    }
    // Only what reads as an error counts, as when Ghostscript runs a file
    // alone and says nothing else of note.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!ended[i]) out[i].errors += "Ghostscript did not finish this file\n" + rest;
        else if (out[i].errors.find("Error") == std::string::npos) out[i].errors.clear();
    }
    return out;
}

Picture render(const std::string& ps, const std::string& pgm, int dpi, int page) {
    const std::vector<GsFile> r = ghostscript_files({ps}, dpi);
    if (!r[0].errors.empty() || page < 1 || static_cast<std::size_t>(page) > r[0].pages.size()) {
        Picture none;
        none.dpi = dpi;
        return none;
    }
    const Picture& p = r[0].pages[static_cast<std::size_t>(page - 1)];
    std::ofstream f(pgm, std::ios::binary);
    f << "P5\n" << p.w << " " << p.h << "\n255\n" << p.px;
    return p;
}

void GhostscriptBatch::add(const std::string& path, const std::string& label, Check check) {
    const std::string copy = dir_ / ("f" + std::to_string(++copies_) + ".ps");
    std::error_code ec;
    std::filesystem::copy_file(path, copy, ec);
    if (ec) {
        ADD_FAILURE() << label << ": cannot keep " << path << " for Ghostscript (" << ec.message() << ")";
        return;
    }
    kept_.push_back({copy, label, std::move(check)});
}

void GhostscriptBatch::run() {
    if (kept_.empty()) return;
    std::vector<Kept> kept;
    kept.swap(kept_);
    std::vector<std::string> paths;
    for (const Kept& k : kept) paths.push_back(k.path);
    const std::vector<GsFile> r = ghostscript_files(paths, dpi_);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(kept[i].label);
        EXPECT_EQ(r[i].errors, "");
        if (kept[i].check) kept[i].check(r[i]);
        std::error_code ec;
        std::filesystem::remove(kept[i].path, ec);
    }
}

}  // namespace vuk::test
