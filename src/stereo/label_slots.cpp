/*
 * Drives the console label menu of a frame and prints the lines that frame menus share. It writes
 * through the pointers of a LabelSlots, so the caller's slot arrays change in place.
 * edit_label_slot picks a starting text and flag from the mode, checks the slot number and the
 * flag, may loop in the menu, and then stores the result in the slot chosen last.
 */
#include "stereo/label_slots.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"

namespace vuk {

int menu_choice() {
    // 99 is both the starting value and the default, and callers take it as exit.
    int k = 99, st;
    inintegdef(k, "your choice", 99, st);
    return k;
}

const char* tf_flag(bool b) { return b ? "T" : "F"; }

void clear_label_slots(const LabelSlots& s, int first) {
    // A first above count clears nothing.
    for (int k = first; k <= s.count; ++k) {
        s.flags[k - 1] = false;
        s.texts[k - 1] = "None";
    }
}

void frame_label_table(const LabelSlots& s, const char* const* frame_names) {
    const int u = iocom.IUNITOUT;
    const std::string dashes = rule('-', 43);
    say(u, dashes);
    say(u, "STEREO FRAME PARAMETERS");
    say(u, dashes);
    say(u, "position   :     label     :?:command");
    // The position column uses frame_names, not the slot's own names, which only the label menu
    // shows.
    for (int k = 1; k <= s.count; ++k)
        wline(u, " " + padded(frame_names[k - 1], 11) + ":" + std::string(s.texts[k - 1].view()) + ":" +
                     tf_flag(s.flags[k - 1]) + ":.." + std::to_string(k));
}

void frame_menu_end() {
    const int u = iocom.IUNITOUT;
    say(u, rule('-', 43));
    say(u, "EXIT ..........................99");
    menutail();
}

void edit_label_slot(const LabelSlots& s, TextRef text, int& flag, int& index, int mode) {
    const int u = iocom.IUNITOUT;
    const std::string dashes = rule('-', 43);
    int m = mode;
    if (index < 1 || index > s.count) {
        errorhead(s.id);
        say(u, "label number =", fi(index, 4));
        say(u, "label number must be in [1," + std::to_string(s.count) + "]");
        // A bad number falls back to the last slot. m = 2 then reads that slot's stored text and
        // flag and opens the menu, so the caller's values are dropped.
        index = s.count;
        say(u, "==> label number reset to =", fi(index, 4));
        errortail00();
        m = 2;
    }
    if (m == 2 || m == 3) {
        text = s.texts[index - 1].view();
        flag = s.flags[index - 1] ? 1 : 0;
    } else if (m == 4 || m == 5) {
        submenuhead(s.id);
        say(u, s.init_line);
        // Only this one slot is reset: slot 3 with ndrawn 2 becomes undrawn with text None.
        const bool drawn = index <= s.ndrawn;
        flag = drawn ? 1 : 0;
        text = drawn ? s.defaults[index - 1] : "None";
    } else if (flag < 0 || flag > 1) {
        errorhead(s.id);
        say(u, "draw or not (0/1) =", fi(flag, 4));
        say(u, "should be in [0,1]");
        flag = 0;
        say(u, "==>reset to =", fi(flag, 4));
        errortail00();
        // m = 2 is set after the read branch has been passed, so the menu opens with the caller's
        // text and a flag of 0.
        m = 2;
    }
    if (m % 2 == 0) {
        for (;;) {
            submenuhead(s.id);
            say(u, dashes);
            say(u, "STEREO FRAME LABELS");
            say(u, dashes);
            say(u, "label position        :", s.names[index - 1]);
            say(u, "label index...........1", fi(index, 4));
            say(u, "label text............2", text.view());
            say(u, "draw label (0/1)......3", fi(flag, 4));
            say(u, dashes);
            say(u, "EXIT ................99");
            menutail();
            const int c = menu_choice();
            int st;
            if (c == 99) break;
            if (c == 1) {
                // The text and flag being edited go to the slot chosen last.
                inintegvindef(index, "label index", index, 1, s.count, st);
            } else if (c == 2) {
                const std::string cur(text.view());
                inchardef(text, "text to draw", cur, st);
            } else if (c == 3) {
                inintegvindef(flag, "whether to draw label (0=no/1=yes)", flag, 0, 1, st);
            }
        }
    }
    // This store happens in every mode, including odd modes that never show the menu.
    s.flags[index - 1] = flag == 1;
    s.texts[index - 1] = text.view();
}

}  // namespace vuk
