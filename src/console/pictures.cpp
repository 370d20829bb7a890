/*
 * Draws fixed text pictures on the output channel. Each routine keeps its lines in an array and
 * hands them to draw with an indent, and draw brackets them with a line of two blanks above and
 * below. The happy and sad faces share one 18-line face whose twelfth and fourteenth lines come
 * from the caller. The routines keep no state and may be called in any order.
 */
#include "console/pictures.hpp"

#include <string>

#include "console/io.hpp"
#include "console/console_block.hpp"

namespace vuk {
namespace {

// An empty line, the lines after k blanks, an empty line.
template <std::size_t N>
void draw(int k, const char* const (&lines)[N]) {
    const int u = iocom.IUNITOUT;
    // One indent for every line keeps the shape of the picture. Callers pass 4 to 21.
    const std::string indent(static_cast<std::size_t>(k), ' ');
    wline(u, "  ");
    // Lines are written whole, so the trailing blanks in a picture reach the output.
    for (const char* l : lines) wline(u, indent + l);
    wline(u, "  ");
}

}  // namespace

namespace {

// The face of the happy and the sad picture; they differ only in the lines
// of the mouth corners (12) and of the mouth (14).
void face(const char* line12, const char* line14) {
    // Unlike the other tables this one is not static, because two of its entries come from the
    // arguments of each call.
    const char* const kLines[] = {
        "            &&&&&&&&&&&&            ",
        "        &&                &&        ",
        "     &&                      &&     ",
        "   &&                          &&   ",
        "  &&                            &&  ",
        " &&                              && ",
        " &        &&&          &&&        & ",
        "&&        &&&          &&&        &&",
        "&&                                &&",
        "&&                                &&",
        "&&                                &&",
        line12,
        " &&      &&&            &&&      && ",
        line14,
        "   &&                          &&   ",
        "     &&                      &&     ",
        "        &&                &&        ",
        "            &&&&&&&&&&&&            "};
    // An indent of 8 plus rows 36 characters wide gives lines of 44 characters.
    draw(8, kLines);
}

}  // namespace

void happyface() {
    face(" &     &&                  &&     & ", "  &&        &&&&&&&&&&&&        &&  ");
}

void sator() {
    // Row i equals column i, and the whole square reads the same backwards.
    static const char* const kLines[] = {
        "S A T O R",
        "A R E P O",
        "T E N E T",
        "O P E R A",
        "R O T A S"};
    draw(21, kLines);
}

// Every row, column and diagonal sums to 15: 8+1+6, 3+5+7, 8+3+4 and 8+5+2, for example.
void carmag33() {
    static const char* const kLines[] = {
        "-------------",
        "| 8 | 1 | 6 |",
        "|---|---|---|",
        "| 3 | 5 | 7 |",
        "|---|---|---|",
        "| 4 | 9 | 2 |",
        "-------------"};
    draw(19, kLines);
}

void endfun1() {
    // The backslashes are doubled in the literals, so each one is shown once.
    static const char* const kLines[] = {
        "                \\|/ ____ \\|/    -     -     ",
        "       \\|/       @~/ ,. \\~@   o' \\,=./ `o   ",
        "      (o -)     /_( \\__/ )_\\     (o o)      ",
        "|-oo0--(_)--0oo----\\--U-/----oo0--(_)--0oo-|",
        "|                                          |",
        "|            THAT'S ALL FOLKS !            |",
        "|                                          |",
        "|------------------------------------------|"};
    draw(4, kLines);
}

void tetrakis() {
    // Rows of 1, 2, 3 and 4 points, ten in all, each row starting two columns further left, form a
    // triangle.
    static const char* const kLines[] = {
        "      O      ",
        "    O   O    ",
        "  O   O   O  ",
        "O   O   O   O"};
    draw(19, kLines);
}

void tetratemple1() {
    // The same ten points stand above a beam, five rows of columns and a base.
    static const char* const kLines[] = {
        "          O          ",
        "       O     O       ",
        "    O     O     O    ",
        " O     O     O     O ",
        " =================== ",
        "   | |   | |   | |   ",
        "   | |   | |   | |   ",
        "   | |   | |   | |   ",
        "   | |   | |   | |   ",
        "   | |   | |   | |   ",
        " =================== ",
        "====================="};
    draw(15, kLines);
}

void tetratemple2() {
    // The temple is drawn again with a slanted side in slashes, so its rows are five columns
    // wider.
    static const char* const kLines[] = {
        "               O          ",
        "            O /   O       ",
        "         O   /       O    ",
        "      O     /           O ",
        "     /     O           / /",
        "    /   O     O       / / ",
        "   / O     O     O   / /  ",
        "  O     O     O     O /   ",
        "  ===================/    ",
        "    | |   | |   | | ||    ",
        "    | |   | |   | | ||===/",
        "    | |   | |   | |     / ",
        "   /| |   | |   | |    /  ",
        "  / | |   | |   | |   /   ",
        " /===================/    ",
        "=====================     "};
    draw(13, kLines);
}

void graben() {
    // The blocks step down from both sides toward a sunken middle block.
    static const char* const kLines[] = {
        "-+                                    +-",
        "@@\\-----+                      +-----/@@",
        "@@@\\@@@@@\\---+            +---/@@@@@/@@@",
        "====\\@@@@@\\@@@\\----------/@@@/@@@@@/====",
        "#####\\=====\\@@@\\@@@@@@@@/@@@/=====/#####",
        "######\\#####\\===\\@@@@@@/===/#####/######",
        "#######\\#####\\###\\====/###/#####/#######",
        "########\\#####\\###\\##/###/#####/########"};
    draw(6, kLines);
}

void horst() {
    // The middle block stands highest and the blocks step down toward both sides.
    static const char* const kLines[] = {
        "           +----------------+           ",
        "        +---\\@@@@@@@@@@@@@@/---+        ",
        "   +-----\\@@@\\@@@@@@@@@@@@/@@@/-----+   ",
        "----\\@@@@@\\@@@\\==========/@@@/@@@@@/----",
        "@@@@@\\@@@@@\\===\\########/===/@@@@@/@@@@@",
        "@@@@@@\\=====\\###\\######/###/=====/@@@@@@",
        "=======\\#####\\###\\####/###/#####/=======",
        "########\\#####\\###\\##/###/#####/########"};
    draw(6, kLines);
}

void sorryface() {
    face(" &          &&&&&&&&&&&&          & ", "  &&   &&                  &&   &&  ");
}

}  // namespace vuk
