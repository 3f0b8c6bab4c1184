// The line index of the multi-line EDIT control.
#include "platform/user/edit_lines.h"

#include <algorithm>
#include <cstring>

namespace user::edit {

namespace {

constexpr size_t kEnded = static_cast<size_t>(-1);

// The position of the next "\r\n" at or after `from`, or the text's length.
size_t hardBreak(const std::string& text, size_t from) {
    const char* data = text.data();
    size_t n = text.size();
    while (from < n) {
        const void* nl = std::memchr(data + from, '\n', n - from);
        if (!nl) return n;
        size_t at = static_cast<size_t>(static_cast<const char*>(nl) - data);
        if (at > 0 && data[at - 1] == '\r') return at - 1;
        from = at + 1;
    }
    return n;
}

}  // namespace

int textWidth(const std::string& text, size_t from, size_t to, const CharWidths& widths) {
    int w = 0;
    for (size_t i = from; i < to; ++i) w += widths[static_cast<unsigned char>(text[i])];
    return w;
}

size_t EditLines::split(const std::string& text, size_t from, size_t to, const CharWidths& widths, int wrapWidth) {
    const size_t n = text.size();
    size_t p = from;
    for (;;) {
        starts_.push_back(p);
        size_t e = hardBreak(text, p);
        size_t next = e < n ? e + 2 : kEnded;
        int w = textWidth(text, p, e, widths);
        if (wrapWidth > 0 && w > wrapWidth) {
            // Wrap before the word that passes the width; a word wider than the field is cut.
            int run = 0;
            size_t i = p, lastBlank = std::string::npos;
            while (i < e && run + widths[static_cast<unsigned char>(text[i])] <= wrapWidth) {
                if (text[i] == ' ' || text[i] == '\t') lastBlank = i;
                run += widths[static_cast<unsigned char>(text[i++])];
            }
            next = lastBlank != std::string::npos ? lastBlank + 1 : std::max(i, p + 1);
            w = textWidth(text, p, next, widths);
        }
        widest_ = std::max(widest_, w);
        if (next == kEnded) return kEnded;
        p = next;  // at the text's end after a final line break: an empty last line
        if (p >= to) return p;
    }
}

void EditLines::build(const std::string& text, const CharWidths& widths, int wrapWidth) {
    starts_.clear();
    widest_ = 0;
    split(text, 0, kEnded, widths, wrapWidth);
}

void EditLines::update(const std::string& text, size_t at, size_t removed, size_t inserted, const CharWidths& widths,
                       int wrapWidth) {
    std::vector<size_t> old = std::move(starts_);
    starts_.clear();
    size_t line = static_cast<size_t>(std::upper_bound(old.begin(), old.end(), at) - old.begin()) - 1;
    // With word wrap the line before may now take the first word of the changed one.
    if (line > 0 && wrapWidth > 0) --line;
    starts_.assign(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(line));
    size_t stop = split(text, old[line], at + inserted, widths, wrapWidth);
    while (stop != kEnded) {
        // A line behind the change that starts where an old one started (moved by the change):
        // the lines from there on are the old ones, since a line's split depends only on the
        // text from its start.
        size_t oldPos = stop - inserted + removed;
        auto same = std::lower_bound(old.begin(), old.end(), oldPos);
        if (same != old.end() && *same == oldPos) {
            for (auto it = same; it != old.end(); ++it) starts_.push_back(*it - removed + inserted);
            return;
        }
        stop = split(text, stop, stop + 1, widths, wrapWidth);
    }
}

size_t EditLines::end(size_t line, const std::string& text) const {
    if (line + 1 >= starts_.size()) return text.size();
    size_t next = starts_[line + 1];
    return next >= 2 && text[next - 2] == '\r' && text[next - 1] == '\n' ? next - 2 : next;
}

size_t EditLines::lineOf(size_t pos) const {
    return static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), pos) - starts_.begin()) - 1;
}

}  // namespace user::edit
