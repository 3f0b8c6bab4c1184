// Dialogs from templates: the dialog class, creation of the window and its controls in dialog
// units, WM_INITDIALOG and its focus rule, modal dialogs with their nested loop, modeless
// dialogs, EndDialog, and the dialog records.
#include <algorithm>
#include <unordered_map>

#include "platform/user/dialog_classes.h"
#include "platform/user/dialog_internal.h"
#include "platform/user/hooks.h"
#include "platform/user/internal.h"
#include "platform/user/modal.h"

namespace dialogs {

namespace {

// The extra window bytes of the dialog class, as Windows reserves them (DLGWINDOWEXTRA).
constexpr int kDialogWindowExtra = 30;

// The records of the dialogs that exist, by window handle.
std::unordered_map<WORD, std::shared_ptr<DialogState>>& dialogTable() {
    // Built on the first call, so it does not depend on the order in which source files initialize
    // their globals.
    static std::unordered_map<WORD, std::shared_ptr<DialogState>> table;
    return table;
}

// A dialog unit is a quarter of the base width across and an eighth of the base height down.
// Multiplying before dividing keeps the fraction as long as possible: 5 units at a base width of 7
// give 35 / 4 = 8 pixels, where 7 / 4 first would give 5.
int scaleX(int units, int baseX) { return units * baseX / 4; }
int scaleY(int units, int baseY) { return units * baseY / 8; }

// The text a control is created with: an icon given by number becomes "#number".
std::string itemText(LPCSTR text) {
    if (!text) return {};
    if (IS_INTRESOURCE(text)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(text));
    return text;
}

// The owner passed in may be a control inside a window; the dialog is then owned by the top-level
// window around it. Gives 0 when there is none.
HWND topLevelOwner(HWND owner) {
    user::Window* w = user::topLevelOf(user::findWindow(owner));
    return w ? w->handle : HWND();
}

// The window rectangle of the dialog: the template's client rectangle in pixels, placed as the
// template says, grown by the frame, and (a top-level dialog) moved onto the screen. Child
// dialogs are placed in their parent's client area.
RECT placeDialog(const DialogTemplate& t, HWND dialog, HWND owner, bool child) {
    DWORD base = GetDialogBaseUnits();
    int bx = LOWORD(base), by = HIWORD(base);
    RECT window, client;
    // The frame is measured on the real window at its provisional size, so no frame metrics are
    // computed from the styles here.
    GetWindowRect(dialog, &window);
    GetClientRect(dialog, &client);
    POINT clientAt{0, 0};
    ClientToScreen(dialog, &clientAt);
    // How far the client area lies inside the window's corner. The template positions the client
    // area, so this offset is taken off again to get the window's corner.
    int left = clientAt.x - window.left, top = clientAt.y - window.top;
    // Window size minus client size is the frame. With a provisional window 400 wide, a client
    // area of 394 and 100 units at base width 8, the width is 200 + 400 - 394 = 206.
    int width = scaleX(t.cx, bx) + (window.right - window.left) - client.right;
    int height = scaleY(t.cy, by) + (window.bottom - window.top) - client.bottom;

    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (child) GetClientRect(owner, &area);
    int x = 0, y = 0;
    if (t.style & DS_CENTER) {
        RECT over = area;
        // A top-level dialog is centred over its owner, or over the screen without one; a child
        // dialog over its parent's client area.
        if (owner && !child) GetWindowRect(owner, &over);
        x = over.left + ((over.right - over.left) - width) / 2;
        y = over.top + ((over.bottom - over.top) - height) / 2;
    } else {
        POINT origin{0, 0};
        // Only an owned top-level dialog needs the conversion: a child's position is already in
        // its parent's client coordinates, and DS_ABSALIGN means screen coordinates.
        if (owner && !child && !(t.style & DS_ABSALIGN)) ClientToScreen(owner, &origin);
        x = origin.x + scaleX(t.x, bx) - left;
        y = origin.y + scaleY(t.y, by) - top;
    }
    if (!child) {
        // The lower bound is applied last, so a dialog larger than the screen keeps its left edge
        // visible: on a 640 pixel screen a width of 700 gives a limit of -60, which becomes 0.
        x = std::max(0, std::min(x, area.right - width));
        y = std::max(0, std::min(y, area.bottom - height));
    }
    return RECT{x, y, x + width, y + height};
}

// Creates the controls in template order, which the search for the default button and the tab
// order then walk. Stops at the first failure and leaves the cleanup to createDialog.
bool createControls(HINSTANCE instance, const DialogTemplate& t, HWND dialog) {
    DWORD base = GetDialogBaseUnits();
    int bx = LOWORD(base), by = HIWORD(base);
    for (const DialogItemTemplate& item : t.items) {
        if (!item.className) return false;
        std::string text = itemText(item.text);
        // WS_POPUP is removed because it cannot be combined with WS_CHILD. For a child window the
        // menu argument carries the control's id.
        HWND c = CreateWindowEx(item.exStyle | WS_EX_NOPARENTNOTIFY, item.className, text.c_str(),
                                (item.style | WS_CHILD) & ~WS_POPUP, scaleX(item.x, bx), scaleY(item.y, by),
                                scaleX(item.cx, bx), scaleY(item.cy, by), dialog, HMENU(item.id), instance, nullptr);
        // Creating a control runs window procedures, and one of them may have destroyed the
        // dialog.
        if (!c || !IsWindow(dialog)) return false;
    }
    return true;
}

// The first push button drawn as the default one is the dialog's default button.
WORD initialDefaultId(HWND dialog) {
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (dialogCode(c) & DLGC_DEFPUSHBUTTON) return static_cast<WORD>(GetDlgCtrlID(c));
    return 0;
}

std::string describeTemplate(LPCSTR name, const DialogTemplate& t) {
    if (name) return "dialog " + resourceName(name);
    return std::string("dialog \"") + (t.caption ? t.caption : "") + "\"";
}

// The record is made before the window, so that the caller can hold it and still read the result
// when creation fails.
std::shared_ptr<DialogState> newState(DLGPROC proc, LPARAM param, bool modal, LPCSTR name, const DialogTemplate& t) {
    auto s = std::make_shared<DialogState>();
    s->proc = proc;
    s->param = param;
    s->modal = modal;
    s->description = describeTemplate(name, t);
    if (name) s->templateName = resourceName(name);
    return s;
}

// "template=56 defid=1" in the window dump.
std::string dumpDialog(HWND dialog) {
    auto s = dialogState(dialog);
    if (!s) return {};
    std::string out;
    if (!s->templateName.empty()) out = "template=" + s->templateName + " ";
    return out + "defid=" + std::to_string(s->defId);
}

}  // namespace

// Returns a shared reference, so a caller's record stays alive even if the window is destroyed and
// its table entry erased meanwhile.
std::shared_ptr<DialogState> dialogState(HWND dialog) {
    auto& table = dialogTable();
    auto it = table.find(dialog.value);
    if (it == table.end()) return nullptr;
    // A record whose window went without WM_NCDESTROY must not pass to a new window of its handle.
    user::Window* w = user::findWindow(dialog);
    if (!w || !w->cls || w->cls->name != kDialogClass) {
        table.erase(it);
        return nullptr;
    }
    return it->second;
}

void attachDialogState(HWND dialog, std::shared_ptr<DialogState> state) {
    // Assignment replaces a record left over from an earlier window with the same handle.
    dialogTable()[dialog.value] = std::move(state);
}

void releaseDialogState(HWND dialog) { dialogTable().erase(dialog.value); }

std::string resourceName(LPCSTR name) {
    if (!name) return {};
    if (IS_INTRESOURCE(name)) return std::to_string(reinterpret_cast<uintptr_t>(name));
    return name;
}

const DialogTemplate* findDialogTemplate(HINSTANCE instance, LPCSTR name) {
    HRSRC r = FindResource(instance, name, RT_DIALOG);
    // The resource is read in place as a DialogTemplate, so one smaller than that structure is
    // refused. The pointer refers to the loaded resource and is not the caller's to free.
    if (!r || SizeofResource(instance, r) < sizeof(DialogTemplate)) return nullptr;
    HGLOBAL loaded = LoadResource(instance, r);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    return static_cast<const DialogTemplate*>(data);
}

// The steps depend on each other: the window must exist to be measured, the record must be
// attached before the controls and WM_INITDIALOG, and the controls must exist before a default
// button or first tab stop can be found.
HWND createDialog(HINSTANCE instance, const DialogTemplate& t, HWND owner, std::shared_ptr<DialogState> state) {
    // Visibility is held back so that the dialog does not appear half built; the template's own
    // WS_VISIBLE is looked at again at the end.
    DWORD style = (t.style & ~WS_VISIBLE) | WS_CLIPSIBLINGS;
    DWORD exStyle = (t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    bool child = (style & WS_CHILD) != 0;
    HWND parent = child ? owner : topLevelOwner(owner);
    // Made big enough for any frame first; placeDialog measures the frame and sizes the window.
    HWND dialog = CreateWindowEx(exStyle, kDialogClass, t.caption ? t.caption : "", style, 0, 0, 400, 300, parent,
                                 HMENU(), instance, nullptr);
    if (!dialog) return HWND();
    RECT r = placeDialog(t, dialog, parent, child);
    SetWindowPos(dialog, HWND(), r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // From here on dialogState finds the record, also for messages sent while the controls are
    // being created.
    attachDialogState(dialog, state);
    if (!createControls(instance, t, dialog)) {
        if (IsWindow(dialog)) DestroyWindow(dialog);
        return HWND();
    }
    state->defId = initialDefaultId(dialog);
    // Starting from no control, the search begins at the first child. The handler receives this
    // control in wParam.
    HWND first = GetNextDlgTabItem(dialog, HWND(), FALSE);
    state->initializing = true;
    LRESULT focusFirst = SendMessage(dialog, WM_INITDIALOG, first.value, state->param);
    state->initializing = false;
    // The handler may have destroyed the dialog. EndDialog alone only hides it and sets `ended`,
    // so the window passes this check.
    if (!IsWindow(dialog)) return HWND();
    // The focus the dialog is to have is its saved focus, so that its activation keeps it.
    if (focusFirst && first && IsWindow(first)) {
        state->focusSave = first;
        setDialogFocus(dialog, first);
    } else {
        // The procedure returned 0 or there is nothing to focus: whatever focus it set itself is
        // kept, and saved if it lies inside the dialog.
        HWND focus = GetFocus();
        if (focus && IsChild(dialog, focus)) state->focusSave = focus;
        updateDefaultButton(dialog, focus);
    }
    if (!IsWindow(dialog)) return HWND();
    // A modal dialog is shown by runModalDialog instead, and one already ended during
    // WM_INITDIALOG is not shown at all.
    if (!state->modal && !state->ended && (t.style & WS_VISIBLE)) ShowWindow(dialog, SW_SHOWNORMAL);
    return IsWindow(dialog) ? dialog : HWND();
}

int runModalDialog(HWND dialog, const std::shared_ptr<DialogState>& state) {
    // EndDialog may already have run during WM_INITDIALOG; then the owner is not disabled and no
    // loop starts.
    if (!state->ended) {
        HWND owner = GetWindow(dialog, GW_OWNER);
        // Only an owner disabled here is remembered. One that was disabled before, say by an outer
        // modal dialog, stays so afterwards.
        if (owner && IsWindowEnabled(owner)) {
            EnableWindow(owner, FALSE);
            state->disabledOwner = owner;
        }
        if (IsWindow(dialog) && !state->ended) ShowWindow(dialog, SW_SHOWNORMAL);
        runModalLoop(
            dialog, [&] { return state->ended || !IsWindow(dialog); },
            [dialog](MSG& msg) { return IsWindow(dialog) && IsDialogMessage(dialog, &msg); }, state->description);
    }
    // Reached with an owner still recorded when the loop ended without EndDialog, for example
    // because the window was destroyed. The field is cleared first so that the owner is enabled
    // once.
    if (HWND owner = state->disabledOwner) {
        state->disabledOwner = HWND();
        EnableWindow(owner, TRUE);
    }
    if (IsWindow(dialog)) DestroyWindow(dialog);
    return state->ended ? state->result : 0;
}

void registerDialogClasses() {
    WNDCLASS wc;
    wc.lpfnWndProc = DefDlgProc;
    wc.cbWndExtra = kDialogWindowExtra;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.lpszClassName = kDialogClass;
    user::registerClassInternal(wc);
    registerButtonClass();
    registerStaticClass();
    registerDumpHook(kDialogClass, dumpDialog);

    // Failure messages name a dialog by its template: "dialog 56 waited for input".
    auto previous = userHooks().describeWindow;
    // Chained in front of the hook set before: windows without a dialog record are passed on to
    // it.
    userHooks().describeWindow = [previous](HWND window) -> std::string {
        if (auto s = dialogState(window)) return s->description;
        return previous ? previous(window) : std::string();
    };
}

}  // namespace dialogs

using namespace dialogs;

// Average character width in the low word, height in the high word. A font 8 wide and 16 high
// makes 4 by 8 dialog units cover 8 by 16 pixels.
DWORD GetDialogBaseUnits() {
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    TEXTMETRIC tm;
    GetTextMetrics(ic, &tm);
    DeleteDC(ic);
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(tm.tmAveCharWidth), static_cast<WORD>(tm.tmHeight)));
}

// The window is ignored because all dialogs here share the same base units.
void MapDialogRect(HWND, RECT* rect) {
    if (!rect) return;
    DWORD base = GetDialogBaseUnits();
    int bx = LOWORD(base), by = HIWORD(base);
    rect->left = scaleX(rect->left, bx);
    rect->right = scaleX(rect->right, bx);
    rect->top = scaleY(rect->top, by);
    rect->bottom = scaleY(rect->bottom, by);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return DialogBoxParam(instance, templateName, owner, proc, 0);
}

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    const DialogTemplate* t = findDialogTemplate(instance, templateName);
    if (!t) return -1;
    auto state = newState(proc, param, true, templateName, *t);
    HWND dialog = createDialog(instance, *t, owner, state);
    // The procedure may have ended and destroyed the dialog during WM_INITDIALOG; its result then
    // counts, and -1 is left for real failures.
    if (!dialog) return state->ended ? state->result : -1;
    return runModalDialog(dialog, state);
}

int DialogBoxIndirect(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc) {
    return DialogBoxIndirectParam(instance, dialog, owner, proc, 0);
}

int DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* t, HWND owner, DLGPROC proc, LPARAM param) {
    if (!t) return -1;
    auto state = newState(proc, param, true, nullptr, *t);
    HWND dialog = createDialog(instance, *t, owner, state);
    if (!dialog) return state->ended ? state->result : -1;
    return runModalDialog(dialog, state);
}

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return CreateDialogParam(instance, templateName, owner, proc, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    const DialogTemplate* t = findDialogTemplate(instance, templateName);
    if (!t) return HWND();
    // After creation the dialog table keeps the record alive, as no modal loop holds a reference.
    return createDialog(instance, *t, owner, newState(proc, param, false, templateName, *t));
}

HWND CreateDialogIndirect(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc) {
    return CreateDialogIndirectParam(instance, dialog, owner, proc, 0);
}

HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* t, HWND owner, DLGPROC proc, LPARAM param) {
    if (!t) return HWND();
    return createDialog(instance, *t, owner, newState(proc, param, false, nullptr, *t));
}

// Does not destroy the window: for a modal dialog runModalDialog does that once it sees `ended`,
// while a modeless one stays hidden until its program destroys it.
void EndDialog(HWND dialog, int result) {
    auto state = dialogState(dialog);
    if (!state) return;
    state->result = result;
    state->ended = true;
    // The owner takes input again before the dialog goes, so that it is the one activated next.
    if (HWND owner = state->disabledOwner) {
        state->disabledOwner = HWND();
        EnableWindow(owner, TRUE);
    }
    if (IsWindow(dialog)) ShowWindow(dialog, SW_HIDE);
}
