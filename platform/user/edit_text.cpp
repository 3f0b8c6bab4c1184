// The text model of the EDIT control: selection, insertion, deletion, words and case.
#include "platform/user/edit_text.h"

#include <algorithm>

#include "platform/win16/charset.h"
#include "platform/win16/editlist.h"

namespace user::edit {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void EditText::replaceSelection(std::string_view insert) {
    size_t start = selStart();
    text.replace(start, selEnd() - start, insert);
    anchor = caret = start + insert.size();
}

void EditText::select(int start, int end) {
    size_t length = text.size();
    size_t e = (end < 0 || static_cast<size_t>(end) > length) ? length : static_cast<size_t>(end);
    if (start == -1) {
        anchor = caret;
        return;
    }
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
    text.erase(caret - 1, 1);
    anchor = --caret;
    return true;
}

bool EditText::deleteForward() {
    if (hasSelection()) {
        replaceSelection({});
        return true;
    }
    if (caret >= text.size()) return false;
    text.erase(caret, 1);
    anchor = caret;
    return true;
}

size_t previousWordStart(const std::string& text, size_t from) {
    size_t i = std::min(from, text.size());
    while (i > 0 && isBlank(text[i - 1])) --i;
    while (i > 0 && !isBlank(text[i - 1])) --i;
    return i;
}

size_t nextWordStart(const std::string& text, size_t from) {
    size_t i = std::min(from, text.size());
    while (i < text.size() && !isBlank(text[i])) ++i;
    while (i < text.size() && isBlank(text[i])) ++i;
    return i;
}

std::pair<size_t, size_t> wordAt(const std::string& text, size_t pos) {
    if (text.empty()) return {0, 0};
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

std::string firstLine(std::string_view text) {
    size_t end = text.find_first_of("\r\n");
    return std::string(text.substr(0, end));
}

}  // namespace user::edit
