// The text of a single-line edit field and its selection, without any drawing: what the keys
// and messages of the EDIT control do to them. Platform-internal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/win16/types.h"

namespace user::edit {

// The last change, for undo: at `at`, `removed` gave way to `inserted`.
struct Change {
    size_t at = 0;
    std::string removed;
    std::string inserted;
};

// `anchor` is where a selection began, `caret` where it ends and where the caret stands; the
// selection is the text between them. Both are character positions from 0 to the length.
struct EditText {
    std::string text;
    size_t anchor = 0;
    size_t caret = 0;
    // The change undo takes back; characters typed one after the other make one change.
    Change last;
    bool canUndo = false;

    size_t selStart() const { return anchor < caret ? anchor : caret; }
    size_t selEnd() const { return anchor < caret ? caret : anchor; }
    bool hasSelection() const { return anchor != caret; }
    std::string selection() const { return text.substr(selStart(), selEnd() - selStart()); }

    // Replaces the selection with `insert`; the caret ends behind it, nothing is selected.
    void replaceSelection(std::string_view insert);
    // EM_SETSEL: a start of -1 drops the selection (the caret stays); an end of -1, or any
    // position beyond the text, means the end. The caret goes to `end`.
    void select(int start, int end);
    // Moves the caret; with `extend` the anchor stays, so the selection grows or shrinks.
    void moveCaret(size_t to, bool extend);
    // Backspace: the selection, else the character before the caret. Returns whether it changed.
    bool deleteBackward();
    // Delete: the selection, else the character behind the caret. Returns whether it changed.
    bool deleteForward();
    // Sets the whole text; nothing is selected and nothing is left to undo.
    void reset(std::string newText);
    // Takes the last change back and selects what it brought back; undoing again redoes it.
    // Returns whether there was a change to undo.
    bool undo();

private:
    // Replaces [from, to) with `insert` and remembers it for undo.
    void change(size_t from, size_t to, std::string_view insert);
};

// Word movement as Ctrl+Left / Ctrl+Right do it: words are runs of characters other than blanks
// and tabs. The start of the word before `from`, and the start of the word after it.
size_t previousWordStart(const std::string& text, size_t from);
size_t nextWordStart(const std::string& text, size_t from);
// The word (or the run of blanks) holding the character at `pos`: [first, second).
std::pair<size_t, size_t> wordAt(const std::string& text, size_t pos);

// ES_UPPERCASE or ES_LOWERCASE applied to a text (Windows-1252).
void applyCase(std::string& text, DWORD style);
// WM_GETTEXT: as much of `text` as a buffer of `size` bytes holds with its terminating zero;
// returns the characters copied.
LRESULT copyText(const std::string& text, WPARAM size, LPSTR buffer);
// What a single-line field takes of a clipboard text: everything before the first line break.
std::string firstLine(std::string_view text);

}  // namespace user::edit
