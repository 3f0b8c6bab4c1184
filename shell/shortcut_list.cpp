// The chooser's shortcut list: lines of a padded name, a tab and a path, kept in step with
// section DSC of the settings file.
#include "shell/shortcut_list.h"

#include <algorithm>
#include <string>

#include "core/message_service.h"
#include "core/shortcuts.h"
#include "resources/dialogs.h"
#include "resources/string_ids.h"

namespace chooser {

namespace {

// The path of a line begins after the padded name and the tab.
constexpr size_t kPathColumn = SHORTCUT_NAME_LENGTH + 1;
// The current directory is read one character beyond what a shortcut holds, to tell a path
// that fits from one that does not.
constexpr int kDirectorySize = SHORTCUT_PATH_LENGTH + 2;

LRESULT sendList(HWND dialog, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessage(dialog, CHOOSER_SHORTCUTS, message, wParam, lParam);
}

std::string paddedName(const std::string& name) {
    std::string padded = name;
    padded.resize(std::max(padded.size(), static_cast<size_t>(SHORTCUT_NAME_LENGTH)), ' ');
    return padded;
}

// The name is the line's first eight characters without the blanks that pad it, so that a name
// with a blank inside is found again under its whole name.
std::string nameOfLine(const std::string& line) {
    std::string name = line.substr(0, std::min(line.size(), static_cast<size_t>(SHORTCUT_NAME_LENGTH)));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::string pathOfLine(const std::string& line) { return line.size() > kPathColumn ? line.substr(kPathColumn) : ""; }

int selectedLine(HWND dialog) { return static_cast<int>(sendList(dialog, LB_GETCURSEL)); }

std::string lineText(HWND dialog, int index) {
    const LRESULT length = sendList(dialog, LB_GETTEXTLEN, static_cast<WPARAM>(index));
    if (length <= 0) return "";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    sendList(dialog, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

// The tab of the lines stops a blank beyond the widest padded name, so that the paths form a
// column.
void updateTabStop(HWND dialog) {
    const HWND list = GetDlgItem(dialog, CHOOSER_SHORTCUTS);
    const int baseWidth = LOWORD(GetDialogBaseUnits());
    if (!list || baseWidth <= 0) return;
    HDC dc = GetDC(list);
    int widest = 0;
    const auto count = static_cast<int>(sendList(dialog, LB_GETCOUNT));
    // The padded name is what stands before the tab.
    for (int i = 0; i < count; ++i) {
        const std::string line = lineText(dialog, i);
        const auto length = static_cast<int>(std::min(line.size(), static_cast<size_t>(SHORTCUT_NAME_LENGTH)));
        widest = std::max(widest, static_cast<int>(LOWORD(GetTextExtent(dc, line.c_str(), length))));
    }
    const int gap = LOWORD(GetTextExtent(dc, " ", 1));
    ReleaseDC(list, dc);
    // In dialog units, rounded up.
    int stop = ((widest + gap) * 4 + baseWidth - 1) / baseWidth;
    sendList(dialog, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
}

// Adds the line of a shortcut and selects it.
void addLine(HWND dialog, const std::string& name, const std::string& path) {
    const std::string line = paddedName(name) + '\t' + path;
    const LRESULT index = sendList(dialog, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    if (index >= 0) sendList(dialog, LB_SETCURSEL, static_cast<WPARAM>(index));
    updateTabStop(dialog);
}

// The name field's text, at most eight characters, without blanks before or after it (which no
// settings key keeps).
std::string typedName(HWND dialog) {
    char text[SHORTCUT_NAME_LENGTH + 1];
    GetDlgItemText(dialog, CHOOSER_NAME, text, sizeof text);
    std::string name = text;
    name.erase(0, name.find_first_not_of(' '));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// The current directory as the text shows it. A directory longer than a shortcut can hold would
// be stored cut to another path: it is refused with message 127, and the result is empty.
std::string currentDirectory(HWND dialog) {
    char text[kDirectorySize];
    if (GetDlgItemText(dialog, CHOOSER_CURRENT, text, sizeof text) > SHORTCUT_PATH_LENGTH) {
        ShowMessage(dialog, MSG_INVALID_PATH, nullptr);
        return "";
    }
    return text;
}

// Whether a line other than `except` begins with the padded name; says so with message 137.
bool nameTaken(HWND dialog, const std::string& padded, int except) {
    const LRESULT found =
        sendList(dialog, LB_FINDSTRING, static_cast<WPARAM>(except), reinterpret_cast<LPARAM>(padded.c_str()));
    if (found == LB_ERR || found == except) return false;
    std::string oem = padded;
    AnsiToOem(oem.c_str(), oem.data());
    ShowMessage(dialog, MSG_SHORTCUT_EXISTS, oem.c_str());
    return true;
}

}  // namespace

void fillShortcutList(HWND dialog) {
    for (const std::string& name : ReadShortcutNames()) {
        char path[SHORTCUT_PATH_LENGTH + 1];
        ReadShortcutPath(name.c_str(), path, sizeof path);
        addLine(dialog, name, path);
    }
}

void onShortcutSelected(HWND dialog) {
    const int selected = selectedLine(dialog);
    if (selected < 0) return;
    SetDlgItemText(dialog, CHOOSER_NAME, nameOfLine(lineText(dialog, selected)).c_str());
}

bool selectedShortcutPath(HWND dialog, char* buffer, size_t size) {
    const int selected = selectedLine(dialog);
    if (selected < 0 || size == 0) return false;
    const std::string path = pathOfLine(lineText(dialog, selected));
    if (path.size() >= size) return false;
    std::copy(path.begin(), path.end(), buffer);
    buffer[path.size()] = '\0';
    return true;
}

void newShortcut(HWND dialog) {
    if (sendList(dialog, LB_GETCOUNT) >= MAX_SHORTCUTS) {
        ShowMessage(dialog, MSG_ONLY_25_SHORTCUTS, nullptr);
        return;
    }
    const std::string name = typedName(dialog);
    if (name.empty()) return;
    if (nameTaken(dialog, paddedName(name), -1)) return;
    const std::string path = currentDirectory(dialog);
    if (path.empty()) return;
    addLine(dialog, name, path);
    WriteShortcut(name.c_str(), path.c_str());
}

void changeShortcutName(HWND dialog) {
    const int selected = selectedLine(dialog);
    const std::string name = typedName(dialog);
    if (selected < 0 || name.empty()) return;
    // The selected line itself may carry the name already.
    if (nameTaken(dialog, paddedName(name), selected)) return;
    const std::string line = lineText(dialog, selected);
    sendList(dialog, LB_DELETESTRING, static_cast<WPARAM>(selected));
    RemoveShortcut(nameOfLine(line).c_str());
    const std::string path = pathOfLine(line);
    WriteShortcut(name.c_str(), path.c_str());
    addLine(dialog, name, path);
}

void deleteShortcut(HWND dialog) {
    const int selected = selectedLine(dialog);
    if (selected < 0) return;
    RemoveShortcut(nameOfLine(lineText(dialog, selected)).c_str());
    sendList(dialog, LB_DELETESTRING, static_cast<WPARAM>(selected));
    sendList(dialog, LB_SETCURSEL, static_cast<WPARAM>(selected > 0 ? selected - 1 : 0));
    updateTabStop(dialog);
}

void changeShortcutPath(HWND dialog) {
    const int selected = selectedLine(dialog);
    if (selected < 0) return;
    const std::string path = currentDirectory(dialog);
    if (path.empty()) return;
    const std::string name = nameOfLine(lineText(dialog, selected));
    sendList(dialog, LB_DELETESTRING, static_cast<WPARAM>(selected));
    addLine(dialog, name, path);
    WriteShortcut(name.c_str(), path.c_str());
}

}  // namespace chooser
