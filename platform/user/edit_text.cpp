// The text model of the EDIT control: selection, insertion, deletion, words and case.
#include "platform/user/edit_text.h"

#include <algorithm>
#include <cstring>

#include "platform/win16/charset.h"
#include "platform/win16/editlist.h"

namespace user::edit {

namespace {

// Line ends of a multi-line field part words as blanks do.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// Edits the text and the undo record together but leaves anchor and caret alone, so each caller
// sets them afterwards. Typing "a" at 5 records at=5, inserted "a"; the next letter arrives at 6 =
// 5 + 1 and joins it.
void EditText::change(size_t from, size_t to, std::string_view insert) {
    // Typing goes on where the last insertion ended: one change to undo, as the user sees it.
    bool continues =
        canUndo && from == to && last.at + last.inserted.size() == from && !last.inserted.empty() && !insert.empty();
    if (continues) {
        last.inserted.append(insert);
    } else if (from == to && insert.empty()) {
        // Leaves before the record is touched, so an empty edit does not cost the user the
        // previous undo.
        return;
    } else if (canUndo && insert.empty() && last.inserted.empty() && to == last.at) {
        // Backspace after Backspace: the removed run grows to the left.
        last.removed.insert(0, text, from, to - from);
        // After removing [4,5), the next Backspace removes [3,4): its end 4 equals last.at, which
        // then moves to 3.
        last.at = from;
    } else if (canUndo && insert.empty() && last.inserted.empty() && from == last.at) {
        // The text closes up after a Delete, so the next one starts at the same position.
        last.removed.append(text, from, to - from);  // Delete after Delete
    } else {
        // The removed characters must be copied here, before the replace below overwrites them.
        last = Change{from, text.substr(from, to - from), std::string(insert)};
    }
    canUndo = true;
    text.replace(from, to - from, insert);
}

void EditText::replaceSelection(std::string_view insert) {
    size_t start = selStart();
    change(start, selEnd(), insert);
    anchor = caret = start + insert.size();
}

void EditText::reset(std::string newText) {
    text = std::move(newText);
    anchor = caret = 0;
    last = Change{};
    canUndo = false;
}

bool EditText::undo() {
    if (!canUndo) return false;
    // Swapping inserted and removed makes the next undo a redo, which is why canUndo stays set.
    // With at=2, removed "x" and inserted "abc", three characters give way to "x" and [2,3) is
    // selected. A caller needing the old sizes must read them from last beforehand.
    Change inverse{last.at, last.inserted, last.removed};
    text.replace(last.at, last.inserted.size(), last.removed);
    anchor = last.at;
    caret = last.at + last.removed.size();
    last = std::move(inverse);
    return true;
}

void EditText::select(int start, int end) {
    size_t length = text.size();
    size_t e = (end < 0 || static_cast<size_t>(end) > length) ? length : static_cast<size_t>(end);
    if (start == -1) {
        anchor = caret;
        return;
    }
    // A start below -1 also means the end of the text. Start may exceed end: select(5, 2) selects
    // [2,5) with the caret at 2.
    size_t s = (start < 0 || static_cast<size_t>(start) > length) ? length : static_cast<size_t>(start);
    anchor = s;
    caret = e;
}

void EditText::moveCaret(size_t to, bool extend) {
    caret = std::min(to, text.size());
    if (!extend) anchor = caret;
}

bool EditText::deleteBackward() {
    if (hasSelection()) {
        replaceSelection({});
        return true;
    }
    if (caret == 0) return false;
    // A line break of a multi-line field ("\r\n") goes as one.
    size_t from = caret >= 2 && text.compare(caret - 2, 2, "\r\n") == 0 ? caret - 2 : caret - 1;
    change(from, caret, {});
    anchor = caret = from;
    return true;
}

bool EditText::deleteForward() {
    if (hasSelection()) {
        replaceSelection({});
        return true;
    }
    if (caret >= text.size()) return false;
    // The check above keeps caret inside the text, as compare throws beyond its end; with one
    // character left it simply finds no match.
    size_t to = text.compare(caret, 2, "\r\n") == 0 ? caret + 2 : caret + 1;
    change(caret, to, {});
    anchor = caret;
    return true;
}

size_t previousWordStart(const std::string& text, size_t from) {
    // Blanks go first, then the word: in "ab  cd", 4 leads to 0 and 5 to 4.
    size_t i = std::min(from, text.size());
    while (i > 0 && isBlank(text[i - 1])) --i;
    while (i > 0 && !isBlank(text[i - 1])) --i;
    return i;
}

size_t nextWordStart(const std::string& text, size_t from) {
    // From inside a word this skips its rest and the blanks behind it; in the last word it ends at
    // the text's length.
    size_t i = std::min(from, text.size());
    while (i < text.size() && !isBlank(text[i])) ++i;
    while (i < text.size() && isBlank(text[i])) ++i;
    return i;
}

std::pair<size_t, size_t> wordAt(const std::string& text, size_t pos) {
    if (text.empty()) return {0, 0};
    // A position at the end counts as the last character; the empty text is handled first because
    // size() - 1 would wrap.
    size_t c = std::min(pos, text.size() - 1);
    bool blank = isBlank(text[c]);
    size_t first = c, last = c + 1;
    while (first > 0 && isBlank(text[first - 1]) == blank) --first;
    while (last < text.size() && isBlank(text[last]) == blank) ++last;
    return {first, last};
}

void applyCase(std::string& text, DWORD style) {
    if (text.empty()) return;
    if (style & ES_UPPERCASE) AnsiUpperBuff(text.data(), static_cast<UINT>(text.size()));
    else if (style & ES_LOWERCASE) AnsiLowerBuff(text.data(), static_cast<UINT>(text.size()));
}

LRESULT copyText(const std::string& text, WPARAM size, LPSTR buffer) {
    if (!buffer || size == 0) return 0;
    // One byte is kept for the zero: "hello" with size 4 copies "hel" and returns 3.
    size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return static_cast<LRESULT>(n);
}

std::string firstLine(std::string_view text) {
    // Without a line break the find yields npos, and substr takes the whole text.
    size_t end = text.find_first_of("\r\n");
    return std::string(text.substr(0, end));
}

}  // namespace user::edit
