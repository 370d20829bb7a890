// Small pictures printed at the end of a run and with unrecoverable errors.
#pragma once

namespace vuk {

void happyface();
void sator();
void carmag33();
void endfun1();
void tetrakis();
void tetratemple1();
void tetratemple2();
void graben();
void horst();
void sorryface();

}  // namespace vuk
