// Free-format reading of one read statement from a file channel, the one
// reader of the column data files and the colour tables: texts, integers and
// reals separated by blanks, tabs or one comma, quoted texts, repeat counts
// (r*value, r* for r null values), a slash that ends the read, null values
// that leave their variable unchanged. A read starts on a new line and goes
// on over the following lines until it has all its items; what is left on
// the last line used is dropped.
#pragma once
#include <string>
#include <string_view>

#include "base/fixed_text.hpp"
#include "host/channels.hpp"

namespace vuk {

// One read statement: construct one per record.

class ListRead {
public:
    explicit ListRead(int unit) : unit_(unit) {}

    // Next real; a null value or a slash leaves v unchanged.
    host::ReadStatus real(float& v);
    // Next integer; a null value or a slash leaves v unchanged.
    host::ReadStatus integer(int& v);
    // Next text; a null value or a slash leaves t unchanged.
    host::ReadStatus text(TextRef t);
    // A read of no item: passes over one line.
    host::ReadStatus none();

private:
    enum class Got { item, null, slash, eof, error };
    Got next(std::string& item, bool& quoted);
    template <typename T>
    host::ReadStatus number(T& v, bool (*parse)(std::string_view, T&));
    bool fetch_line();  // false at the end of the file (status in st_)
    void end_item();

    int unit_;
    std::string line_;
    std::size_t pos_ = 0;
    bool have_line_ = false;
    bool need_sep_ = false;  // an item was read and its comma not yet seen
    bool slash_ = false;     // the read was ended by a slash
    int repeat_ = 0;         // copies of rep_ still to hand out
    bool rep_null_ = false;
    bool rep_quoted_ = false;
    std::string rep_;
    host::ReadStatus st_ = host::ReadStatus::ok;
};

// One read of n reals into v[0..n).
host::ReadStatus read_reals(int unit, float* v, int n);

}  // namespace vuk
