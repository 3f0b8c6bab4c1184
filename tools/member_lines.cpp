// Matching member names and appending their lines.
#include "tools/member_lines.h"

#include <cstring>

#include "core/shared_ops.h"
#include "core/template_match.h"
#include "resources/dialogs.h"
#include "tools/archive_members.h"
#include "tools/utf8_names.h"

namespace {

char* shownName(LPSTR line) { return line + 3; }

// Copies the first MEMBER_NAME_SHOWN characters of `name` behind " - ".
void copyShown(LPSTR line, const char* name) {
    const size_t length = strnlen(name, MEMBER_NAME_SHOWN);
    std::memcpy(shownName(line), name, length);
    shownName(line)[length] = '\0';
}

// Control characters would break the found list's lines and columns (a TAB moves the text to the
// next column): they are shown as "?".
void showControlCharacters(char* text) {
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) < 32 || *text == 127) *text = '?';
}

}  // namespace

MemberLines::MemberLines(HWND dialog, LPCSTR templ, LPSTR line) : dialog_(dialog), templ_(templ), line_(line) {
    std::memcpy(line_, " - ", 3);
}

bool MemberLines::offer(char* name, MemberName form) {
    char* shown = shownName(line_);
    if (form == MemberName::UTF8) {
        // The line shows the name in the display set; the template, in the file system's set, is
        // matched against the same name converted to that set.
        Utf8ToAnsiInPlace(name);
        copyShown(line_, name);
        AnsiToOem(name, name);
        if (!matchTemplate(templ_, name)) return true;
        AnsiLower(shown);
    } else {
        if (!matchTemplate(templ_, name)) return true;
        copyShown(line_, name);
        if (form == MemberName::ARC_OEM) {
            lowerOemText(shown);  // lower case in the file system's set, so that letters above 127 stay letters
            OemToAnsi(shown, shown);
        } else {
            OemToAnsi(shown, shown);
            AnsiLower(shown);
        }
    }
    showControlCharacters(shown);
    if (SendDlgItemMessage(dialog_, FIND_FOUND_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line_)) < 0)
        return false;
    ++count_;
    return true;
}
