// notiz's frame: the menus, the multi-line edit field filling the client area, and the commands.
#include "notiz/notiz_window.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "notiz/notiz_file.h"
#include "platform/win16.h"

namespace notiz {

namespace {

// Runs a one-window text editor: menu choices arrive in the window procedure, go to the command
// dispatcher, and from there read or replace the text held by the edit field. The field itself is
// the only store of the current text; one shared state object keeps its path, byte form and flags
// beside it. Loading passes through show(), which sets that state before it builds the field.
// Saving takes the text back out, turns it into bytes and updates the state only after the write
// succeeded. New, Open and closing first ask whether changed text may go.
constexpr const char* kFrameClass = "NotizFrame";
constexpr const char* kProgram = "Notiz";
// The field's notifications reach the frame as WM_COMMAND with this id, so it must differ from all
// Command values, which start at 100.
constexpr WORD kEditId = 1;

enum Command : UINT {
    CmdNew = 100,
    CmdOpen,
    CmdSave,
    CmdSaveAs,
    CmdExit,
    CmdUndo = 200,
    CmdCut,
    CmdCopy,
    CmdPaste,
    CmdDelete,
    CmdSelectAll,
    CmdWordWrap,
    CmdFind = 300,
    CmdFindNext,
};

// A one-line question in a small dialog: the answer in `text`, false when cancelled.
struct Question {
    const char* caption;
    const char* label;
    // Read to fill the dialog's field and written only on OK, so after a cancel the caller's
    // string is unchanged.
    std::string* text;
};

// The state of the one frame of the run.
struct Notiz {
    Question* question = nullptr;  // the dialog's now open
    HWND frame;
    // Null until the first createEdit, and replaced by each later one: read it afresh after show()
    // or a change of word wrap.
    HWND edit;
    std::string path;  // the host file, empty for a new text
    // Taken from the loaded file and kept through Save As, so a text that came with "\n" line ends
    // is written that way under its new name too.
    TextForm form;
    bool readOnly = false;
    bool wordWrap = false;
    // Kept after a search, so Find offers it again and Find Next can repeat it.
    std::string findWhat;
};

// The state is built on the first call and outlives a run, which is why runNotiz resets it.
Notiz& notiz() {
    static Notiz state;
    return state;
}

int message(const std::string& text, UINT flags) { return MessageBox(notiz().frame, text.c_str(), kProgram, flags); }

std::string editText() {
    HWND e = notiz().edit;
    // One byte more than the text, because GetWindowText also writes a closing NUL: for 5
    // characters the buffer has 6 bytes, and the resize to the returned count brings it back to 5.
    std::string text(static_cast<size_t>(SendMessage(e, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowText(e, text.data(), static_cast<int>(text.size()))));
    return text;
}

void updateTitle() {
    Notiz& n = notiz();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name;
    // "/a/b.txt" gives "b.txt".
    std::string name = n.path.empty() ? "(Untitled)" : n.path.substr(n.path.rfind('/') + 1);
    std::string title = std::string(kProgram) + " - " + name + (n.readOnly ? " [read-only]" : "");
    SetWindowText(n.frame, title.c_str());
}

// The edit field, made anew for a change of word wrap (the style decides it for the field's life).
void createEdit(const std::string& text) {
    Notiz& n = notiz();
    DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL;
    // Without these two styles a multi-line field breaks long lines at its right edge, which is
    // the word wrap; with them long lines run on and scroll sideways.
    if (!n.wordWrap) style |= WS_HSCROLL | ES_AUTOHSCROLL;
    if (n.readOnly) style |= ES_READONLY;
    RECT r;
    GetClientRect(n.frame, &r);
    HWND old = n.edit;
    n.edit = CreateWindow("EDIT", "", style, 0, 0, r.right, r.bottom, n.frame, HMENU(kEditId), HINSTANCE(), nullptr);
    SendMessage(n.edit, WM_SETFONT, GetStockObject(SYSTEM_FIXED_FONT).value, FALSE);
    SetWindowText(n.edit, text.c_str());
    // The old field goes only after its successor is in n.edit, so n.edit does not name a
    // destroyed window in between.
    if (old) DestroyWindow(old);
    SetFocus(n.edit);
}

// Makes a loaded or empty text the current one. The flags must be set before createEdit, which
// reads readOnly for the field's style, and before updateTitle, which shows path and readOnly.
void show(LoadedFile file, const std::string& path) {
    Notiz& n = notiz();
    n.path = path;
    n.form = file.form;
    n.readOnly = file.readOnly;
    createEdit(file.text);
    updateTitle();
}

// Loads into a local first, so after a failure the text on screen, its path and its flags stay as
// they were.
bool open(const std::string& path) {
    LoadedFile file;
    std::string error;
    if (!loadTextFile(path, file, error)) {
        message(error, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    show(std::move(file), path);
    return true;
}

BOOL questionProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG: {
        auto* q = reinterpret_cast<Question*>(lParam);
        // The pointer comes only with WM_INITDIALOG, so it is kept in the shared state for the
        // WM_COMMAND that ends the dialog.
        notiz().question = q;
        SetDlgItemText(dialog, 101, q->text->c_str());
        SetWindowText(dialog, q->caption);
        SetDlgItemText(dialog, 100, q->label);
        return TRUE;
    }
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            if (wParam == IDOK) {
                Question* q = notiz().question;
                // An answer is cut to 1023 characters and the closing NUL.
                char buffer[1024] = {};
                GetDlgItemText(dialog, 101, buffer, sizeof buffer);
                *q->text = buffer;
            }
            // The button's id becomes the dialog's result, which ask() compares with IDOK.
            EndDialog(dialog, static_cast<int>(wParam));
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

bool ask(const char* caption, const char* label, std::string& text) {
    static const DialogItemTemplate items[] = {
        dlg::LText("", 100, 6, 8, 60, 10),
        dlg::EditText(101, 66, 6, 170, 12, ES_AUTOHSCROLL),
        dlg::DefPushButton("OK", IDOK, 246, 6, 40, 14),
        dlg::PushButton("Cancel", IDCANCEL, 246, 24, 40, 14),
    };
    static const DialogTemplate dialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 20, 20, 292, 44, "", items};
    // The question may live on the stack because the dialog is modal: the call below returns only
    // after it has ended.
    Question q{caption, label, &text};
    return DialogBoxIndirectParam(HINSTANCE(), &dialog, notiz().frame, questionProc, reinterpret_cast<LPARAM>(&q)) ==
           IDOK;
}

// Writes the text in its remembered form and makes `path` the current file. When the write fails,
// path, flags and the modified mark stay, so the user can try again.
bool saveAs(const std::string& path) {
    Notiz& n = notiz();
    std::string error;
    if (!saveFileAtomically(path, fileBytes(editText(), n.form), error)) {
        message(error, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    n.path = path;
    // The text now belongs to a file that was just written, so a field opened for viewing becomes
    // editable, without being made anew.
    n.readOnly = false;
    SendMessage(n.edit, EM_SETREADONLY, FALSE, 0);
    // Clears the mark that textMayGo reads; otherwise closing right after a save would still ask.
    SendMessage(n.edit, EM_SETMODIFY, FALSE, 0);
    updateTitle();
    return true;
}

// Whether the text may be saved at all, with the reason for the user when not.
bool savable() {
    Notiz& n = notiz();
    if (n.form.nulBytes) {
        message(
            "This file holds NUL bytes, which notiz shows as DEL; saving it would change them, so notiz "
            "does not save it.",
            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

bool saveAsCommand() {
    if (!savable()) return false;
    // A copy, offered as the first answer: a cancelled dialog must not change the current path.
    std::string path = notiz().path;
    if (!ask("Save As", "File &name:", path) || path.empty()) return false;
    return saveAs(path);
}

// The NUL check comes first, since neither Save nor Save As can get past it; a text without a name
// goes to Save As, and a read-only one is refused with a hint to it.
bool saveCommand() {
    Notiz& n = notiz();
    if (!savable()) return false;
    if (n.path.empty()) return saveAsCommand();
    if (n.readOnly) {
        message(n.path + " is read-only: notiz does not save it. Save As saves the text under another name.",
                MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return saveAs(n.path);
}

// "Save changes?" before the text goes; false when the user cancels (or the save failed).
bool textMayGo() {
    Notiz& n = notiz();
    if (!SendMessage(n.edit, EM_GETMODIFY, 0, 0)) return true;
    std::string name = n.path.empty() ? "(Untitled)" : n.path;
    switch (
        message("The text in " + name + " has changed.\n\nSave the changes?", MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    // For an untitled text this opens Save As, and cancelling there gives false as well, so the
    // text stays.
    case IDYES: return saveCommand();
    case IDNO: return true;
    default: return false;
    }
}

// Finds the text after the selection, case aside; the found text is selected.
void findNext() {
    Notiz& n = notiz();
    if (n.findWhat.empty()) return;
    std::string text = editText();
    DWORD start = 0, end = 0;
    SendMessage(n.edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    std::string lowerText = text, lowerWhat = n.findWhat;
    // Both strings are lowered in place, byte for byte, so their lengths stay and a position found
    // in the lowered copy is valid in the field.
    AnsiLowerBuff(lowerText.data(), static_cast<UINT>(lowerText.size()));
    AnsiLowerBuff(lowerWhat.data(), static_cast<UINT>(lowerWhat.size()));
    // Starting at the selection's end makes a repeated search move on: in "abcABC" with 0 to 3
    // selected, "abc" is next found at 3 and selects 3 to 6. The search does not wrap round to the
    // start.
    size_t at = lowerText.find(lowerWhat, end);
    if (at == std::string::npos) {
        message("Cannot find \"" + n.findWhat + "\".", MB_OK | MB_ICONASTERISK);
        return;
    }
    SendMessage(n.edit, EM_SETSEL, at, static_cast<LPARAM>(at + n.findWhat.size()));
}

void onCommand(UINT id) {
    Notiz& n = notiz();
    switch (id) {
    case CmdNew:
        // An empty LoadedFile has lineFeeds off and is not read-only, so a new text is editable
        // and keeps "\r\n" when saved.
        if (textMayGo()) show(LoadedFile{}, "");
        return;
    case CmdOpen: {
        std::string path;
        // The question about changes comes before the one for the name; a cancel in either, or an
        // empty name, leaves the current text.
        if (textMayGo() && ask("Open", "File &name:", path) && !path.empty()) open(path);
        return;
    }
    case CmdSave: saveCommand(); return;
    case CmdSaveAs: saveAsCommand(); return;
    // Goes through WM_CLOSE so that leaving by the menu asks about changes just as closing the
    // window does.
    case CmdExit: SendMessage(n.frame, WM_CLOSE, 0, 0); return;
    case CmdUndo: SendMessage(n.edit, WM_UNDO, 0, 0); return;
    case CmdCut: SendMessage(n.edit, WM_CUT, 0, 0); return;
    case CmdCopy: SendMessage(n.edit, WM_COPY, 0, 0); return;
    case CmdPaste: SendMessage(n.edit, WM_PASTE, 0, 0); return;
    case CmdDelete: SendMessage(n.edit, WM_CLEAR, 0, 0); return;
    case CmdSelectAll: SendMessage(n.edit, EM_SETSEL, 0, -1); return;
    case CmdWordWrap: {
        // The new field starts unmodified and without a selection, so both are read from the old
        // one first and set again after createEdit.
        bool modified = SendMessage(n.edit, EM_GETMODIFY, 0, 0) != 0;
        DWORD start = 0, end = 0;
        SendMessage(n.edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        n.wordWrap = !n.wordWrap;
        CheckMenuItem(GetMenu(n.frame), CmdWordWrap, MF_BYCOMMAND | (n.wordWrap ? MF_CHECKED : 0));
        createEdit(editText());
        SendMessage(n.edit, EM_SETMODIFY, modified, 0);
        // The old offsets still fit, because wrapping changes only how lines are shown and not the
        // text.
        SendMessage(n.edit, EM_SETSEL, start, static_cast<LPARAM>(end));
        return;
    }
    case CmdFind:
        if (ask("Find", "Fi&nd what:", n.findWhat)) findNext();
        return;
    case CmdFindNext:
        // With nothing searched for yet, F3 or Find Next opens the Find dialog instead.
        if (n.findWhat.empty()) onCommand(CmdFind);
        else findNext();
        return;
    default: return;
    }
}

// Sets the Edit items just before a menu drops down, from the field's state at that moment. Copy
// needs only a selection; Cut and Delete also need a writable text, and Undo needs one with
// something to undo.
void onInitMenu(HMENU menu) {
    Notiz& n = notiz();
    DWORD start = 0, end = 0;
    SendMessage(n.edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    UINT selection = start != end ? MF_ENABLED : MF_GRAYED;
    UINT writable = n.readOnly ? MF_GRAYED : MF_ENABLED;
    EnableMenuItem(menu, CmdUndo, MF_BYCOMMAND | (SendMessage(n.edit, EM_CANUNDO, 0, 0) ? writable : MF_GRAYED));
    EnableMenuItem(menu, CmdCut, MF_BYCOMMAND | (n.readOnly ? MF_GRAYED : selection));
    EnableMenuItem(menu, CmdCopy, MF_BYCOMMAND | selection);
    EnableMenuItem(menu, CmdDelete, MF_BYCOMMAND | (n.readOnly ? MF_GRAYED : selection));
    EnableMenuItem(menu, CmdPaste, MF_BYCOMMAND | writable);
}

LRESULT frameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Notiz& n = notiz();
    switch (msg) {
    case WM_SIZE:
        // The frame gets its first WM_SIZE while it is being created, before there is a field.
        if (n.edit) MoveWindow(n.edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        // The frame takes no typing itself, so the focus it receives is passed on to the field.
        if (n.edit) SetFocus(n.edit);
        return 0;
    case WM_COMMAND:
        if (wParam != kEditId) onCommand(static_cast<UINT>(wParam));
        return 0;
    case WM_INITMENUPOPUP: onInitMenu(HMENU(static_cast<WORD>(wParam))); return 0;
    case WM_CLOSE:
        // When the user cancels or the save fails, the message is still answered here, so the
        // default handling does not destroy the window.
        if (textMayGo()) DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

HMENU buildMenus() {
    HMENU bar = CreateMenu(), file = CreateMenu(), edit = CreateMenu(), search = CreateMenu();
    AppendMenu(file, MF_STRING, CmdNew, "&New");
    AppendMenu(file, MF_STRING, CmdOpen, "&Open...");
    AppendMenu(file, MF_STRING, CmdSave, "&Save");
    AppendMenu(file, MF_STRING, CmdSaveAs, "Save &As...");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, CmdExit, "E&xit");
    AppendMenu(edit, MF_STRING, CmdUndo, "&Undo\tCtrl+Z");
    AppendMenu(edit, MF_SEPARATOR, 0, nullptr);
    AppendMenu(edit, MF_STRING, CmdCut, "Cu&t\tCtrl+X");
    AppendMenu(edit, MF_STRING, CmdCopy, "&Copy\tCtrl+C");
    AppendMenu(edit, MF_STRING, CmdPaste, "&Paste\tCtrl+V");
    AppendMenu(edit, MF_STRING, CmdDelete, "De&lete\tDel");
    AppendMenu(edit, MF_SEPARATOR, 0, nullptr);
    AppendMenu(edit, MF_STRING, CmdSelectAll, "Select &All");
    AppendMenu(edit, MF_STRING, CmdWordWrap, "&Word Wrap");
    AppendMenu(search, MF_STRING, CmdFind, "&Find...");
    AppendMenu(search, MF_STRING, CmdFindNext, "Find &Next\tF3");
    // With MF_POPUP the id argument carries the handle of the menu to attach.
    AppendMenu(bar, MF_POPUP, static_cast<UINT>(file.value), "&File");
    AppendMenu(bar, MF_POPUP, static_cast<UINT>(edit.value), "&Edit");
    AppendMenu(bar, MF_POPUP, static_cast<UINT>(search.value), "&Search");
    return bar;
}

}  // namespace

int runNotiz(const std::string& path) {
    WNDCLASS wc;
    wc.lpfnWndProc = frameProc;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = kFrameClass;
    RegisterClass(&wc);
    Notiz& n = notiz();
    // Clears what an earlier run left, before the frame's first messages reach frameProc and read
    // this state.
    n = Notiz{};
    n.frame = CreateWindow(kFrameClass, kProgram, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, HWND(), buildMenus(), HINSTANCE(), nullptr);
    ShowWindow(n.frame, SW_SHOWMAXIMIZED);
    // An empty text comes first, so the frame has a field even when opening `path` fails.
    show(LoadedFile{}, "");
    if (!path.empty()) open(path);
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0)) {
        // F3 is caught before dispatch because the key message is addressed to the focused edit
        // field, and the frame's procedure would not see it.
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_F3) {
            onCommand(CmdFindNext);
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    n = Notiz{};
    // GetMessage ended the loop on WM_QUIT, whose wParam is the code given to PostQuitMessage,
    // here 0.
    return static_cast<int>(msg.wParam);
}

}  // namespace notiz
