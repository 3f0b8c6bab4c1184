// The lines of a multi-line edit field: where each shown line starts in the text. Lines end at
// "\r\n" (a lone "\r" or "\n" is a character like any other); with word wrap a line also ends
// before the word that would pass the field's width. Platform-internal, without any drawing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace user::edit {

// The width of each byte in pixels, as the field's font draws it.
using CharWidths = int[256];

class EditLines {
public:
    // Splits `text` afresh; `wrapWidth` 0 breaks only at line ends.
    void build(const std::string& text, const CharWidths& widths, int wrapWidth);
    // After [at, at + removed) of the text became `inserted` characters: the lines before the
    // change keep their starts, the lines after it move, only the changed lines are split anew.
    void update(const std::string& text, size_t at, size_t removed, size_t inserted, const CharWidths& widths,
                int wrapWidth);

    size_t count() const { return starts_.size(); }
    size_t start(size_t line) const { return starts_[line]; }
    // The end of the line's characters (before its "\r\n", or where it wraps).
    size_t end(size_t line, const std::string& text) const;
    // The line holding the character position `pos`.
    size_t lineOf(size_t pos) const;
    // The widest line in pixels since the last build (changes only make it grow).
    int widest() const { return widest_; }

private:
    // Appends the starts of the lines from the line start `from` on until a line would start at
    // or after `to`, and returns that line's start; -1 when the text ended first.
    size_t split(const std::string& text, size_t from, size_t to, const CharWidths& widths, int wrapWidth);

    std::vector<size_t> starts_{0};
    int widest_ = 0;
};

// The width of text[from, to) in pixels.
int textWidth(const std::string& text, size_t from, size_t to, const CharWidths& widths);

}  // namespace user::edit
