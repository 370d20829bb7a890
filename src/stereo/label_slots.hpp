// Label slots of the drawn frames (stereonet and triangular diagram): a
// text of 15 characters and a draw flag per slot, edited through one label
// menu, and the small pieces that both frame menus print alike.
#pragma once
#include <string>
#include <string_view>

#include "base/fixed_text.hpp"
#include "console/io.hpp"

namespace vuk {

// One set of label slots, numbered 1..count, kept in a frame block.
struct LabelSlots {
    const Ident& id;               // identity of the label routine
    int count;                     // number of slots
    const char* const* names;      // position names shown by the label menu
    const char* init_line;         // line printed by modes 4 and 5
    const char* const* defaults;   // default texts of the slots drawn by default
    int ndrawn;                    // slots 1..ndrawn are drawn by default, the others read "None"
    bool* flags;                   // flag of slot k at flags[k - 1]
    FText<15>* texts;              // text of slot k at texts[k - 1]
};

// Reads (modes 2, 3), resets (4, 5) or takes from the caller (other modes)
// one slot's text and flag; even modes, a bad slot number or a bad flag open
// the label menu. The text and flag are stored in the slot at the end.
void edit_label_slot(const LabelSlots& s, TextRef text, int& flag, int& index, int mode);

// Slots first..count: not drawn, text "None".
void clear_label_slots(const LabelSlots& s, int first);

// Head of a frame menu: title between dashes, the column line and one line
// per slot (position name, text, T or F, slot number).
void frame_label_table(const LabelSlots& s, const char* const* frame_names);

// End of a frame menu: dashes, the exit line and the menu tail.
void frame_menu_end();

// "your choice", default 99.
int menu_choice();
// T or F, as the menus show a logical.
const char* tf_flag(bool b);

}  // namespace vuk
