// The member lines of one archive: the names a reader finds are matched against the template
// and, when they match, converted for display and appended to the found list.
#pragma once

#include "platform/win16.h"

// How a reader's names are stored and in which order they are converted for display.
enum class MemberName {
    ARC_OEM,  // OEM text: lower-cased, then converted to ANSI
    OEM,      // OEM text: converted to ANSI, then lower-cased
    UTF8,     // UTF-8 text: converted to ANSI, then lower-cased
};

class MemberLines {
public:
    // Writes " - " into positions 0 to 2 of `line` (MEMBER_LINE_SIZE characters).
    MemberLines(HWND dialog, LPCSTR templ, LPSTR line);

    // Offers one member's name, NUL-terminated, of any length; the call may change the text.
    // When it matches the template, its line is appended to the found list. False when the list
    // refused the line: the walk ends there.
    bool offer(char* name, MemberName form);
    // The number of lines appended.
    int count() const { return count_; }

private:
    HWND dialog_;
    LPCSTR templ_;
    LPSTR line_;
    int count_ = 0;
};
