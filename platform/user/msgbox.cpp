// MessageBox: the standard box of Windows 3.1, built as a dialog template at run time. Layout
// (dialog units): the icon at the top left, the text beside it word-wrapped to at most 5/8 of the
// screen's width (centred against the icon when shorter), the buttons in a row centred under both,
// margins of 6. The box is centred on the screen.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/user/dialog_internal.h"

namespace dialogs {

namespace {

constexpr WORD kTextId = 0xFFFF;  // the text and the icon have no id of their own
constexpr int kMargin = 6;
constexpr int kGap = 6;  // between the icon and the text, between buttons
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;

struct Button {
    int id;
    const char* text;
};

std::vector<Button> buttonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
    }
}

LPCSTR iconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
    }
}

// What the box's dialog procedure needs.
struct BoxInfo {
    UINT type = 0;
    HWND owner;
    std::vector<Button> buttons;
};

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

// The size of the text in pixels, word-wrapped at `maxWidth`.
SIZE measureText(const std::string& text, int maxWidth) {
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    RECT r{0, 0, maxWidth, 0};
    DrawText(ic, text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    DeleteDC(ic);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// The dialog template of a box; the items point into `text`, `caption` and `info`.
struct BoxTemplate {
    std::vector<DialogItemTemplate> items;
    DialogTemplate dialog;
};

BoxTemplate buildBox(const std::string& text, const std::string& caption, const BoxInfo& info) {
    DWORD base = GetDialogBaseUnits();
    int bx = LOWORD(base), by = HIWORD(base);
    int screenW = GetSystemMetrics(SM_CXSCREEN);
    LPCSTR icon = iconOf(info.type);
    int iconW = icon ? ceilDiv(GetSystemMetrics(SM_CXICON) * 4, bx) : 0;
    int iconH = icon ? ceilDiv(GetSystemMetrics(SM_CYICON) * 8, by) : 0;

    SIZE px = measureText(text, screenW * 5 / 8);
    int textW = ceilDiv(px.cx * 4, bx), textH = ceilDiv(px.cy * 8, by);
    int textX = kMargin + (icon ? iconW + kGap : 0);
    int contentH = std::max(textH, iconH);
    int textY = kMargin + (contentH - textH) / 2;

    int buttonW = kButtonWidth;
    for (const Button& b : info.buttons) {
        SIZE t = measureText(b.text, screenW);
        buttonW = std::max(buttonW, ceilDiv((t.cx + 2 * bx) * 4, bx));
    }
    int count = static_cast<int>(info.buttons.size());
    int rowW = count * buttonW + (count - 1) * kGap;
    int width = std::max(textX + textW + kMargin, rowW + 2 * kMargin);
    int rowY = kMargin + contentH + kGap;
    int height = rowY + kButtonHeight + kMargin;

    BoxTemplate box;
    if (icon) box.items.push_back(dlg::Icon(icon, kTextId, kMargin, kMargin));
    box.items.push_back(dlg::LText(text.c_str(), kTextId, textX, textY, textW, textH, SS_NOPREFIX));
    int defIndex = static_cast<int>((info.type & MB_DEFMASK) >> 8);
    if (defIndex >= count) defIndex = 0;
    int x = (width - rowW) / 2;
    for (int i = 0; i < count; ++i) {
        const Button& b = info.buttons[static_cast<size_t>(i)];
        DWORD group = i == 0 ? WS_GROUP : 0;
        box.items.push_back(
            i == defIndex ? dlg::DefPushButton(b.text, static_cast<WORD>(b.id), x, rowY, buttonW, kButtonHeight, group)
                          : dlg::PushButton(b.text, static_cast<WORD>(b.id), x, rowY, buttonW, kButtonHeight, group));
        x += buttonW + kGap;
    }
    // Placed at the screen's corner; WM_INITDIALOG centres it on the screen.
    box.dialog = DialogTemplate{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_ABSALIGN,
                                0,
                                0,
                                width,
                                height,
                                caption.c_str(),
                                box.items};
    return box;
}

bool hasButton(const BoxInfo& info, int id) {
    for (const Button& b : info.buttons)
        if (b.id == id) return true;
    return false;
}

void centreOnScreen(HWND box) {
    RECT r;
    GetWindowRect(box, &r);
    int w = r.right - r.left, h = r.bottom - r.top;
    int x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - w) / 2),
        y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - h) / 2);
    SetWindowPos(box, HWND(), x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Centred on the screen, with the focus on the default button.
BOOL onInitDialog(HWND box) {
    centreOnScreen(box);
    LRESULT def = SendMessage(box, DM_GETDEFID, 0, 0);
    if (HWND b = GetDlgItem(box, LOWORD(def))) SetFocus(b);
    return FALSE;
}

BOOL onCommand(HWND box, const BoxInfo& info, int id) {
    if (hasButton(info, id)) EndDialog(box, id);
    else if (id == IDCANCEL && (info.type & MB_TYPEMASK) == MB_OK) EndDialog(box, IDOK);  // Esc on a lone OK
    return TRUE;
}

// The box and its text take the colours the owner gives message boxes (CTLCOLOR_MSGBOX).
BOOL onCtlColor(const BoxInfo& info, WPARAM dc, HWND box) {
    if (!info.owner || !IsWindow(info.owner)) return FALSE;
    return static_cast<BOOL>(SendMessage(info.owner, WM_CTLCOLOR, dc, MAKELONG(box.value, CTLCOLOR_MSGBOX)));
}

BOOL messageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    auto state = dialogState(box);
    const BoxInfo* info = state ? reinterpret_cast<const BoxInfo*>(state->param) : nullptr;
    if (!info) return FALSE;
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(box);
    case WM_COMMAND: return onCommand(box, *info, static_cast<int>(LOWORD(wParam)));
    case WM_CTLCOLOR: return HIWORD(lParam) == CTLCOLOR_BTN ? FALSE : onCtlColor(*info, wParam, box);
    default: return FALSE;
    }
}

// MB_TASKMODAL without an owner: every enabled top-level window of ours is disabled meanwhile.
std::vector<HWND> disableTopLevelWindows() {
    std::vector<HWND> disabled;
    EnumWindows(
        [](HWND w, LPARAM list) {
            if (IsWindowVisible(w) && IsWindowEnabled(w)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&disabled));
    for (HWND w : disabled) EnableWindow(w, FALSE);
    return disabled;
}

}  // namespace

}  // namespace dialogs

using namespace dialogs;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    BoxInfo info;
    info.type = type;
    info.owner = IsWindow(owner) ? owner : HWND();
    info.buttons = buttonsOf(type);
    std::string body = text ? text : "";
    std::string title = caption ? caption : "Error";
    BoxTemplate box = buildBox(body, title, info);

    MessageBeep(type & MB_ICONMASK);
    std::vector<HWND> disabled;
    if (!info.owner && (type & MB_MODEMASK) == MB_TASKMODAL) disabled = disableTopLevelWindows();

    auto state = std::make_shared<DialogState>();
    state->proc = messageBoxProc;
    state->param = reinterpret_cast<LPARAM>(&info);
    state->modal = true;
    state->description = "message box \"" + title + "\"";
    HWND window = createDialog(HINSTANCE(), box.dialog, info.owner, state);
    int result = window ? runModalDialog(window, state) : 0;
    for (HWND w : disabled)
        if (IsWindow(w)) EnableWindow(w, TRUE);
    return result;
}
