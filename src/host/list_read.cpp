#include "host/list_read.hpp"

#include "host/free_format.hpp"

namespace vuk {
namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool ends_item(char c) { return blank(c) || c == ',' || c == '/'; }

}  // namespace

bool ListRead::fetch_line() {
    st_ = host::read_line(unit_, line_);
    if (st_ != host::ReadStatus::ok) return false;
    pos_ = 0;
    have_line_ = true;
    return true;
}

// After an item: the blanks that follow and at most one comma belong to its
// separator.
void ListRead::end_item() {
    need_sep_ = true;
    while (pos_ < line_.size() && blank(line_[pos_])) ++pos_;
    if (pos_ < line_.size() && line_[pos_] == ',') {
        ++pos_;
        need_sep_ = false;
    }
}

ListRead::Got ListRead::next(std::string& item, bool& quoted) {
    if (slash_) return Got::slash;
    if (repeat_ > 0) {
        --repeat_;
        item = rep_;
        quoted = rep_quoted_;
        return rep_null_ ? Got::null : Got::item;
    }
    for (;;) {
        if (!have_line_ && !fetch_line()) return st_ == host::ReadStatus::eof ? Got::eof : Got::error;
        while (pos_ < line_.size() && blank(line_[pos_])) ++pos_;
        if (pos_ >= line_.size()) {  // the end of a line separates like a blank
            have_line_ = false;
            continue;
        }
        const char c = line_[pos_];
        if (c == '/') {
            slash_ = true;
            return Got::slash;
        }
        if (c == ',') {
            ++pos_;
            if (need_sep_) {  // the comma that ends the item before
                need_sep_ = false;
                continue;
            }
            while (pos_ < line_.size() && blank(line_[pos_])) ++pos_;
            return Got::null;  // nothing between two commas
        }
        break;
    }

    // A repeat count: digits followed by '*'.
    int count = 1;
    {
        std::size_t p = pos_;
        while (p < line_.size() && line_[p] >= '0' && line_[p] <= '9') ++p;
        if (p > pos_ && p < line_.size() && line_[p] == '*') {
            if (!parse_int(std::string_view(line_).substr(pos_, p - pos_), count) || count < 1) {
                return Got::error;
            }
            pos_ = p + 1;
        }
    }

    bool null = false;
    quoted = false;
    item.clear();
    if (pos_ < line_.size() && (line_[pos_] == '\'' || line_[pos_] == '"')) {
        const char q = line_[pos_++];
        quoted = true;
        while (pos_ < line_.size()) {
            if (line_[pos_] == q) {
                if (pos_ + 1 < line_.size() && line_[pos_ + 1] == q) {
                    item += q;
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            item += line_[pos_++];
        }
        end_item();
    } else if (pos_ >= line_.size() || ends_item(line_[pos_])) {
        null = true;  // "r*" alone: r null values
        end_item();
    } else {
        // An unquoted item and the separator after it, as in a typed answer;
        // a comma taken with it leaves no separator owed.
        std::string_view it;
        free_item(line_, pos_, it);
        item.assign(it);
        need_sep_ = line_[pos_ - 1] != ',';
    }
    if (count > 1) {
        repeat_ = count - 1;
        rep_ = item;
        rep_null_ = null;
        rep_quoted_ = quoted;
    }
    return null ? Got::null : Got::item;
}

// The next item read as a number by parse; a null value or a slash leaves v
// unchanged, a quoted text is no number.
template <typename T>
host::ReadStatus ListRead::number(T& v, bool (*parse)(std::string_view, T&)) {
    std::string item;
    bool quoted = false;
    switch (next(item, quoted)) {
        case Got::item: {
            T x;
            if (quoted || !parse(item, x)) return host::ReadStatus::error;
            v = x;
            return host::ReadStatus::ok;
        }
        case Got::null:
        case Got::slash: return host::ReadStatus::ok;
        case Got::eof: return host::ReadStatus::eof;
        case Got::error: break;
    }
    return host::ReadStatus::error;
}

host::ReadStatus ListRead::real(float& v) { return number(v, parse_real); }

host::ReadStatus ListRead::integer(int& v) { return number(v, parse_int); }

host::ReadStatus ListRead::text(TextRef t) {
    std::string item;
    bool quoted = false;
    switch (next(item, quoted)) {
        case Got::item: t = item; return host::ReadStatus::ok;
        case Got::null:
        case Got::slash: return host::ReadStatus::ok;
        case Got::eof: return host::ReadStatus::eof;
        case Got::error: break;
    }
    return host::ReadStatus::error;
}

host::ReadStatus ListRead::none() {
    if (have_line_ || slash_) return host::ReadStatus::ok;
    fetch_line();
    return st_;
}

host::ReadStatus read_reals(int unit, float* v, int n) {
    ListRead rd(unit);
    if (n <= 0) return rd.none();
    for (int i = 0; i < n; ++i) {
        const host::ReadStatus st = rd.real(v[i]);
        if (st != host::ReadStatus::ok) return st;
    }
    return host::ReadStatus::ok;
}

}  // namespace vuk
