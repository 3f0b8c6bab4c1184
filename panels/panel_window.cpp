// The panel window: its class, its procedure, creation and destruction, sizing, focus and the
// close rule. The panel messages, the activation and the short-info line have files of their own.
#include "panels/panel_window.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/listing_format.h"
#include "core/listing_sizes.h"
#include "core/message_service.h"
#include "core/panel_section.h"
#include "panels/panel_dump.h"
#include "panels/panel_window_internal.h"
#include "resources/pictures.h"
#include "resources/string_ids.h"

namespace {

// Runs a panel window from class registration to destruction. Creation allocates a PanelState,
// keeps its handle in a window word, adds the list control and sends the first re-read; later
// messages reach the state through that word and lock it only while they use it. The window
// procedure hands each message to its handler, and what it does not know to DefMDIChildProc.
// Destruction releases the listing and the state and clears the application's references to the
// panel.
constexpr int CLASS_NAME_SIZE = 16;

int clientWidth(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    return r.right;
}

int clientHeight(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    return r.bottom;
}

// The panel's settings, its list control and its first reading. `section` < 0 counts as 0.
void createPanel(HWND panel, int section) {
    const HCURSOR previous = SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
    // The block is movable and zero-filled: its handle is what is kept, a pointer holds only while
    // it is locked, and fields not set below start at 0.
    const HLOCAL handle = LocalAlloc(LHND, sizeof(PanelState));
    if (!handle) {
        ShowMessage(app.frame, MSG_NOT_ENOUGH_MEMORY, nullptr);
    } else {
        // Stored before the re-read is sent, because onReread finds the state through this word
        // and does nothing without it.
        SetWindowWord(panel, PANEL_WORD_STATE, handle.value);
        {
            LockedPanelState state(handle);
            // Restores the display word, and under their options the directory (made current),
            // the filter and the sort order.
            readPanelSection(std::max(section, 0), *state.get());
            // Depends on the display options, so it must follow readPanelSection.
            state->rowWidth = rowWidthFor(state->displayOptions);
            // The first re-read works out the scroll range from this height.
            state->listHeight = static_cast<WORD>(clientHeight(panel));
            state->listWidth = static_cast<WORD>(clientWidth(panel));
        }
        char listClass[CLASS_NAME_SIZE] = {};
        LoadString(app.instance, STR_LIST_CLASS, listClass, sizeof listClass);
        // Fails while the list class is not registered; the panel then lives without a list.
        const HWND list =
            CreateWindow(listClass, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL, 0, 0,
                         clientWidth(panel), clientHeight(panel), panel, HMENU(PANEL_LIST_ID), app.instance, nullptr);
        SetWindowWord(panel, PANEL_WORD_LIST, list.value);
        if (list) {
            SetFocus(list);
        }
        // Shows the current directory: the restored one when it could be made current.
        SendMessage(panel, FLM_REREAD, 1, 0);
    }
    SetCursor(previous);
    // Counted even when the allocation failed: the window is still created, and onNcDestroy takes
    // one off in either case.
    ++app.panelCount;
}

LRESULT onCreate(HWND panel, const CREATESTRUCT* create) {
    const auto* mdi = create != nullptr ? static_cast<const MDICREATESTRUCT*>(create->lpCreateParams) : nullptr;
    // The section travels in the lParam of the MDI create structure; the signed cast turns 0xFFFF
    // into -1, which createPanel takes as 0.
    const int section = mdi != nullptr ? static_cast<int16_t>(mdi->lParam) : 0;
    createPanel(panel, section);
    return 0;
}

// After the list is gone (WM_NCDESTROY reaches the children first): the state and its listing
// are released, and the application forgets the panel.
LRESULT onNcDestroy(HWND panel) {
    --app.panelCount;
    const HLOCAL handle = panelStateHandle(panel);
    // With the words cleared first, a lookup during the release finds neither state nor list.
    SetWindowWord(panel, PANEL_WORD_STATE, 0);
    SetWindowWord(panel, PANEL_WORD_LIST, 0);
    if (handle) {
        {
            LockedPanelState state(handle);
            if (state && state->entries) {
                // Must come before LocalFree, after which the same handle value can be given to
                // another block.
                forgetEntrySizes(state->entries);
                LocalFree(state->entries);
            }
        }
        // The inner block has ended, so the state is unlocked by the time it is freed.
        LocalFree(handle);
    }
    // The application holds both the window and its state handle, and both would be stale from
    // here on.
    if (app.activePanel == panel) {
        app.activePanel = HWND();
        app.activePanelState = HLOCAL();
    }
    if (app.targetPanel == panel) {
        app.targetPanel = HWND();
        app.targetPanelState = HLOCAL();
    }
    return DefMDIChildProc(panel, WM_NCDESTROY, 0, 0);
}

LRESULT onClose(HWND panel) {
    // Returning without the default handling keeps the window open, so closing stops at
    // FEWEST_PANELS.
    if (app.panelCount <= FEWEST_PANELS) {
        return 0;
    }
    return DefMDIChildProc(panel, WM_CLOSE, 0, 0);
}

LRESULT onSize(HWND panel, WPARAM kind, LPARAM size) {
    // The default procedure needs WM_SIZE as well, for the MDI handling of maximised children.
    const LRESULT result = DefMDIChildProc(panel, WM_SIZE, kind, size);
    if (kind != SIZE_MINIMIZED) {
        panel_window::layoutPanel(panel);
    }
    return result;
}

LRESULT onSetFocus(HWND panel, WPARAM previous) {
    const LRESULT result = DefMDIChildProc(panel, WM_SETFOCUS, previous, 0);
    const HWND list = panelList(panel);
    // Keyboard input belongs to the list; a panel without one keeps the focus itself.
    if (IsWindow(list)) {
        SetFocus(list);
    }
    return result;
}

void onPaint(HWND panel) {
    PAINTSTRUCT paint;
    // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
    const HDC dc = BeginPaint(panel, &paint);
    panel_window::drawShortInfo(panel, dc);
    EndPaint(panel, &paint);
}

}  // namespace

namespace panel_window {

void layoutPanel(HWND panel) {
    const HWND list = panelList(panel);
    if (!list) {
        return;
    }
    int height = clientHeight(panel);
    {
        LockedPanelState state(panel);
        if (state && (state->displayOptions & DISP_SHORTINFO)) {
            // One line and one pixel stay free at the bottom: a client height of 200 with lines of
            // 16 leaves 183 for the list. A panel lower than that gets a list of height 0.
            height = std::max(0, height - (app.metrics.lineHeight + 1));
        }
    }
    MoveWindow(list, 0, 0, clientWidth(panel), height, TRUE);
}

}  // namespace panel_window

bool RegisterPanelClass(HINSTANCE instance) {
    char className[CLASS_NAME_SIZE] = {};
    LoadString(instance, STR_PANEL_CLASS, className, sizeof className);
    WNDCLASS wc;
    // A change of size repaints the whole client area, as the short-info line moves with the
    // bottom edge.
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ZEBFLWNDPROC;
    // Reserves the window words that hold the state handle and the list.
    wc.cbWndExtra = PANEL_EXTRA_BYTES;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(instance, MAKEINTRESOURCE(ICON_PANEL));
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = className;
    if (RegisterClass(&wc) == 0) {
        return false;
    }
    // Reached only when the class is registered, so a failure leaves the dump command out too.
    RegisterPanelDump();
    return true;
}

LRESULT ZEBFLWNDPROC(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    using namespace panel_window;
    switch (message) {
    case WM_CREATE: return onCreate(panel, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_NCDESTROY: return onNcDestroy(panel);
    case WM_CLOSE: return onClose(panel);
    case WM_SIZE: return onSize(panel, wParam, lParam);
    case WM_SETFOCUS: return onSetFocus(panel, wParam);
    case WM_PAINT: onPaint(panel); return 0;
    case WM_MDIACTIVATE: onMdiActivate(panel, wParam != 0); return 0;
    // wParam 1 first adopts the current DOS directory, lParam 1 also marks the drive on the bar.
    case FLM_REREAD: return onReread(panel, wParam == 1, lParam == 1);
    case FLM_PATHRELATION: return onPathRelation(panel, reinterpret_cast<LPCSTR>(lParam));
    case FLM_FINDENTRY: return onFindEntry(panel, wParam, lParam);
    // Sign extension makes 0xFFFF -1, which onChangeDrive refuses as out of range.
    case FLM_CHANGEDRIVE: return onChangeDrive(panel, static_cast<int>(static_cast<int16_t>(wParam)));
    case FLM_MARKTARGET: onMarkTarget(panel, wParam == 1); return 0;
    case FLM_SAVESETTINGS: onSaveSettings(panel, static_cast<int16_t>(wParam)); return 0;
    case FLM_SETDISPLAY: onSetDisplay(panel, static_cast<WORD>(wParam)); return 0;
    case FLM_FSCHANGED: return onFsChanged(panel, reinterpret_cast<const ChangeNotice*>(lParam));
    default: return DefMDIChildProc(panel, message, wParam, lParam);
    }
}

HLOCAL panelStateHandle(HWND panel) { return HLOCAL(GetWindowWord(panel, PANEL_WORD_STATE)); }

HWND panelList(HWND panel) { return HWND(GetWindowWord(panel, PANEL_WORD_LIST)); }

LockedPanelState::LockedPanelState(HLOCAL handle) : handle_(handle) {
    // A null handle or a failed lock leaves state_ null, which callers test before use.
    if (handle_) {
        state_ = static_cast<PanelState*>(LocalLock(handle_));
    }
}

LockedPanelState::~LockedPanelState() {
    // Unlocks only what was locked, so nested locks on the same state stay balanced.
    if (state_ != nullptr) {
        LocalUnlock(handle_);
    }
}
