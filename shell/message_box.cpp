// The message service: ShowMessageBox with its two tables of messages, and the confirmation dialog
// 71 (MESSBOXPROC) that offers Yes, No, All, Cancel and Help.
#include "shell/message_box.h"

#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/shared_ops.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "resources/string_ids.h"
#include "shell/message_dialog.h"

namespace {

// The caption of every message.
constexpr const char* kMessageCaption = "ZO Zod 3";

// Styles of the messages below 112, by number.
constexpr WORD kBoxStyles[] = {0x00, 0x10, 0x30, 0x30, 0x30, 0x31};

// Styles of the messages from 112 on, by number - 112.
constexpr WORD kDialogStyles[] = {
    0x27, 0x27, 0x24, 0x30, 0x27, 0x31, 0x21, 0x31, 0x31, 0x30,  // 112-121
    0x30, 0x21, 0x21, 0x23, 0x30, 0x30, 0x21, 0x27, 0x30, 0x30,  // 122-131
    0x27, 0x31, 0x30, 0x31, 0x30, 0x30, 0x21, 0x30, 0x30,        // 132-140
    0x30,                                                        // 141, which has no text
};
// Messages without a style of their own (150 "Only 25 Shortcuts allowed") are notices: OK with
// the exclamation mark, like the directory chooser's other notices.
constexpr WORD kNoticeStyle = 0x30;

constexpr WORD kButtonBits = 0x0F;
constexpr WORD kIconBits = 0xF0;

// What follows the "~" is kept up to this many characters.
constexpr size_t kMaxTail = 63;

// Window words of dialog 71 at DWL_USER (the dialog's own extra bytes): its style and its help
// context, for the buttons and the painting.
constexpr int kStyleWord = 8;
constexpr int kHelpContextWord = 10;
constexpr int kIconWord = 12;

// Button sets of the style's low four bits.
bool offersOkNotYes(WORD buttons) { return buttons == 0 || buttons == 1 || buttons == 6; }

int showStandardBox(HWND owner, int number) {
    const WORD style = number >= 0 && number < static_cast<int>(std::size(kBoxStyles)) ? kBoxStyles[number] : 0;
    char text[MESSAGE_TEXT_SIZE];
    LoadString(app.instance, static_cast<UINT>(number), text, sizeof text);
    MessageBeep(style & kIconBits);
    const int answer = MessageBox(owner, text, kMessageCaption, style);
    // A box that could not be shown answers Cancel, so that nothing goes on unconfirmed.
    return answer == 0 ? MESSAGE_CANCEL : answer;
}

int showConfirmationBox(HWND owner, int number, LPCSTR text) {
    const WORD style = messageStyle(number);
    MessageBeep(style & kIconBits);
    char message[MESSAGE_TEXT_SIZE];
    LoadString(app.instance, static_cast<UINT>(number), message, sizeof message);
    if (text != nullptr) insertMessageText(message, text);
    MessageBoxRequest request{message, style, static_cast<DWORD>(number) + MESSAGE_HELP_OFFSET};
    const int answer = DialogBoxParam(app.instance, MAKEINTRESOURCE(DIALOG_MESSAGE), owner, MESSBOXPROC,
                                      reinterpret_cast<LPARAM>(&request));
    // A box that could not be made, or whose loop was ended by the end of the run, answers Cancel.
    return answer <= 0 ? MESSAGE_CANCEL : answer;
}

// --- MESSBOXPROC

HICON iconOfStyle(WORD style) {
    switch (style & kIconBits) {
    case 0x10: return LoadIcon(HINSTANCE(), IDI_HAND);
    case 0x20: return LoadIcon(HINSTANCE(), IDI_QUESTION);
    case 0x30: return LoadIcon(HINSTANCE(), IDI_EXCLAMATION);
    case 0x40: return LoadIcon(HINSTANCE(), IDI_ASTERISK);
    default: return HICON();
    }
}

void hide(HWND dialog, int id) { ShowWindow(GetDlgItem(dialog, id), SW_HIDE); }

// Closes the gaps the hidden buttons leave: the buttons still shown keep their order and sizes
// and are centred in their row, as far apart as the template puts them.
void centreButtons(HWND dialog) {
    constexpr int kRow[] = {MSGBOX_YES, MSGBOX_NO, MSGBOX_ALL, IDCANCEL, DIALOG_HELP};
    RECT first, second;
    GetWindowRect(GetDlgItem(dialog, kRow[0]), &first);
    GetWindowRect(GetDlgItem(dialog, kRow[1]), &second);
    const int gap = second.left - first.right;
    std::vector<std::pair<HWND, RECT>> shown;
    int width = 0;
    for (int id : kRow) {
        HWND button = GetDlgItem(dialog, id);
        if (!(GetWindowLong(button, GWL_STYLE) & WS_VISIBLE)) continue;
        RECT r;
        GetWindowRect(button, &r);
        MapWindowPoints(HWND(), dialog, reinterpret_cast<POINT*>(&r), 2);
        width += (shown.empty() ? 0 : gap) + (r.right - r.left);
        shown.emplace_back(button, r);
    }
    RECT client;
    GetClientRect(dialog, &client);
    int x = (client.right - width) / 2;
    for (auto& [button, r] : shown) {
        MoveWindow(button, x, r.top, r.right - r.left, r.bottom - r.top, FALSE);
        x += r.right - r.left + gap;
    }
}

BOOL onInitDialog(HWND dialog, const MessageBoxRequest& request) {
    SetWindowWord(dialog, kStyleWord, request.style);
    SetWindowWord(dialog, kHelpContextWord, static_cast<WORD>(request.helpContext));
    const WORD buttons = request.style & kButtonBits;
    switch (buttons) {
    case 0:
        hide(dialog, IDCANCEL);
        hide(dialog, MSGBOX_ALL);
        hide(dialog, MSGBOX_NO);
        break;
    case 1:
        hide(dialog, MSGBOX_ALL);
        hide(dialog, MSGBOX_NO);
        break;
    case 6: hide(dialog, MSGBOX_NO); break;
    case 4:
        hide(dialog, IDCANCEL);
        hide(dialog, MSGBOX_ALL);
        break;
    case 3: hide(dialog, MSGBOX_ALL); break;
    default: break;
    }
    if (offersOkNotYes(buttons)) SetDlgItemText(dialog, MSGBOX_YES, "&Ok");
    if (request.helpContext == 0) hide(dialog, DIALOG_HELP);
    centreButtons(dialog);
    SetWindowWord(dialog, kIconWord, iconOfStyle(request.style).value);
    hide(dialog, MSGBOX_CHECK);
    SetDlgItemText(dialog, MSGBOX_TEXT, request.text);
    // The first button is the default one and takes the focus.
    SetFocus(GetDlgItem(dialog, MSGBOX_YES));
    return FALSE;
}

BOOL onPaint(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    const HICON icon{GetWindowWord(dialog, kIconWord)};
    if (icon) {
        const DWORD base = GetDialogBaseUnits();
        DrawIcon(dc, LOWORD(base) / 2, HIWORD(base) * 6 / 8, icon);
    }
    EndPaint(dialog, &ps);
    return TRUE;
}

void onHelp(HWND dialog) {
    const DWORD context = GetWindowWord(dialog, kHelpContextWord);
    ShowHelpContext(dialog, context);
}

BOOL onCommand(HWND dialog, int id) {
    const WORD buttons = GetWindowWord(dialog, kStyleWord) & kButtonBits;
    switch (id) {
    case MSGBOX_YES: EndDialog(dialog, offersOkNotYes(buttons) ? MESSAGE_OK : MESSAGE_YES); return TRUE;
    case MSGBOX_NO: EndDialog(dialog, MESSAGE_NO); return TRUE;
    case MSGBOX_ALL: EndDialog(dialog, MESSAGE_ALL); return TRUE;
    case IDCANCEL: EndDialog(dialog, MESSAGE_CANCEL); return TRUE;
    case DIALOG_HELP: onHelp(dialog); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

WORD messageStyle(int number) {
    const int index = number - FIRST_DIALOG_MESSAGE;
    if (index >= 0 && index < static_cast<int>(std::size(kDialogStyles))) return kDialogStyles[index];
    return kNoticeStyle;
}

bool insertMessageText(char* message, const char* text) {
    const size_t messageLength = std::strlen(message);
    const size_t textLength = std::strlen(text);
    if (textLength + messageLength >= static_cast<size_t>(MESSAGE_TEXT_SIZE)) return false;
    char* mark = std::strchr(message, '~');
    if (mark == nullptr) return false;
    char tail[kMaxTail + 1];
    std::strncpy(tail, mark + 1, kMaxTail);
    tail[kMaxTail] = '\0';
    // Names come from DOS in the OEM set; the box shows ANSI.
    OemToAnsiBuff(text, mark, static_cast<UINT>(textLength));
    std::strcpy(mark + textLength, tail);
    return true;
}

BOOL MESSBOXPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog, *reinterpret_cast<const MessageBoxRequest*>(lParam));
    case WM_PAINT: return onPaint(dialog);
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam));
    default: return FALSE;
    }
}

int ShowMessageBox(HWND owner, int number, LPCSTR text) {
    const HWND focus = GetFocus();
    const int result =
        number < FIRST_DIALOG_MESSAGE ? showStandardBox(owner, number) : showConfirmationBox(owner, number, text);
    // The box may have outlived the window that had the focus.
    if (focus && IsWindow(focus)) SetFocus(focus);
    return result;
}
