// The start-up sequence, step by step; each step completes before the next.
#include <algorithm>
#include <cstring>

#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "core/operation_entries.h"
#include "core/screen_metrics.h"
#include "core/settings.h"
#include "fileops/copy_move.h"
#include "fileops/copy_move_tree.h"
#include "resources/accelerators.h"
#include "resources/command_ids.h"
#include "resources/menu.h"
#include "resources/pictures.h"
#include "resources/string_ids.h"
#include "shell/change_fast.h"
#include "shell/frame_window.h"
#include "shell/message_box.h"
#include "shell/setup_dialog.h"
#include "shell/win_main.h"
#include "tools/drive_bar.h"
#include "tools/function_bar.h"

namespace {

constexpr int kShortDirLimit = 63;

constexpr WORD kDragCursorIds[DRAG_CURSOR_COUNT] = {CURSOR_LIST,     CURSOR_DROPCOPY,   CURSOR_DROPMOVE, CURSOR_NODROP,
                                                    CURSOR_SELECTUP, CURSOR_SELECTDOWN, CURSOR_SELECT};

bool createFrame() {
    char className[16], title[64];
    LoadString(app.instance, STR_FRAME_CLASS, className, sizeof className);
    LoadString(app.instance, STR_FRAME_TITLE, title, sizeof title);
    app.frame = CreateWindow(className, title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, HWND(), HMENU(), app.instance, nullptr);
    return static_cast<bool>(app.frame);
}

void fillPopupTable() {
    app.menuBar = GetMenu(app.frame);
    for (int i = POPUP_FILE; i <= POPUP_HELP; ++i) app.popupTable[i] = GetSubMenu(app.menuBar, i);
    app.popupTable[POPUP_SORT] = GetSubMenu(app.popupTable[POPUP_FILE], FILE_POS_SORT);
    app.popupTable[POPUP_FILTER] = GetSubMenu(app.popupTable[POPUP_FILE], FILE_POS_FILTER);
}

void createMdiClient() {
    CLIENTCREATESTRUCT client;
    client.hWindowMenu = GetSubMenu(app.menuBar, MENU_POS_WINDOW);
    client.idFirstChild = CMD_FIRST_WINDOW;
    RECT area;
    GetClientRect(app.frame, &area);
    app.mdiClient = CreateWindow("mdiClient", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0,
                                 area.right, area.bottom, app.frame, HMENU(MDI_CLIENT_ID), app.instance, &client);
}

void createWindowBrush() {
    LOGBRUSH brush;
    brush.lbStyle = BS_SOLID;
    brush.lbColor = GetSysColor(COLOR_WINDOW);
    app.windowBrush = CreateBrushIndirect(&brush);
}

// The help file lies beside the private settings file.
void setHelpPath() {
    char file[16];
    LoadString(app.instance, STR_HELP_FILE, file, sizeof file);
    std::strcpy(app.helpPath, app.privateSettingsPath);
    char* slash = std::strrchr(app.helpPath, '\\');
    if (slash) std::strcpy(slash + 1, file);
    else std::strcpy(app.helpPath, file);
}

void createDriveList() {
    const int charWidth = app.metrics.charWidth, lineHeight = app.metrics.lineHeight;
    app.driveListBox = CreateWindow("LISTBOX", nullptr, WS_CHILD | LBS_SORT, 0, 4 * lineHeight, 8 * charWidth,
                                    4 * lineHeight, app.frame, HMENU(DRIVE_LIST_ID), app.instance, nullptr);
    ScanDrives();
}

void restorePanels() {
    int count = ReadSettingInt(ZAN_SECTION, KEY_NUMPANELS, 2, STORE_PRIVATE);
    // A hand-edited NUMPANELS below the fewest panels still opens them.
    count = std::max(count, static_cast<int>(FEWEST_PANELS));
    // From the last section to section 0, which ends on top and active. A hand-edited NUMPANELS
    // beyond the windows or the memory the platform has opens as many panels as it can: the
    // first panel that cannot be made (no window, or no state, whose message was shown once)
    // ends the restoring.
    for (int k = count - 1; k >= 0; --k) {
        const int panelsBefore = app.panelCount;
        const LRESULT activeBefore = LOWORD(SendMessage(app.mdiClient, WM_MDIGETACTIVE, 0, 0));
        SendMessage(app.frame, WM_COMMAND, CMD_RESTORE_PANEL, k);
        // A new panel becomes the active child; one that was made without its state counts.
        const bool noWindow = LOWORD(SendMessage(app.mdiClient, WM_MDIGETACTIVE, 0, 0)) == activeBefore;
        const bool noState = app.panelCount != panelsBefore && !app.activePanelState;
        if (noWindow || noState) break;
    }
}

// Shows the frame; a normal show becomes maximised when the last run ended maximised. The resize
// it causes tiles the restored panels: Auto Arrange is on for this one call.
void showFrame(int showCommand) {
    if (showCommand == SW_SHOWNORMAL && (app.options & OPTION_FRAME_MAXIMISED)) showCommand = SW_SHOWMAXIMIZED;
    const OptionBits autoArrange = app.options & OPTION_AUTO_ARRANGE;
    app.options |= OPTION_AUTO_ARRANGE;
    ShowWindow(app.frame, showCommand);
    // Our window manager sends WM_SIZE when a window is created rather than at its first show,
    // and the frame was created before its bars and panels: lay it out for its shown size now.
    if (!IsIconic(app.frame)) {
        RECT client;
        GetClientRect(app.frame, &client);
        SendMessage(app.frame, WM_SIZE, IsZoomed(app.frame) ? SIZE_MAXIMIZED : SIZE_RESTORED,
                    MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    }
    // Only Auto Arrange goes back: the show may have changed Frame Maximised, which follows the
    // frame's size.
    app.options = static_cast<OptionBits>((app.options & ~OPTION_AUTO_ARRANGE) | autoArrange);
}

}  // namespace

bool StartProgram(HINSTANCE instance, int showCommand, HACCEL& accelerators) {
    app.instance = instance;
    // The program's messages are shown by the shell's message box from the start.
    SetMessageService(ShowMessageBox);
    // The file list's drop reaches the copy and move operations through the entries of core/.
    SetCopyMoveEntries(CopyMoveEntries{CopyMoveFiles, CopyMoveTree});
    // 1-3: the drag cursors, the bitmap library, the hourglass.
    for (int i = 0; i < DRAG_CURSOR_COUNT; ++i)
        app.dragCursors[i] = LoadCursor(instance, MAKEINTRESOURCE(kDragCursorIds[i]));
    app.bitmapLibrary = LoadLibrary("ZANBMP.DLL");
    app.waitCursor = LoadCursor(HINSTANCE(), IDC_WAIT);
    const HCURSOR previousCursor = SetCursor(app.waitCursor);
    // 4-8: the metrics, the frame, its popups, the MDI client, the brush.
    MeasureScreenMetrics();
    if (!createFrame()) return false;
    fillPopupTable();
    createMdiClient();
    createWindowBrush();
    // 9-13: the cells, the settings of WIN.INI, the help path.
    MeasureCellSizes();
    readDateFormat(app.dateFormat);
    app.options = static_cast<OptionBits>(ReadSettingInt(ZAN_SECTION, KEY_OPTIONS, OPTIONS_DEFAULT, STORE_WININI));
    ReadSettingText(ZAN_SECTION, KEY_SHORTDIR, "", app.privateSettingsPath, kShortDirLimit + 1, STORE_WININI);
    setHelpPath();
    // 14-17: the drive list and the bars, then the cursor back.
    createDriveList();
    if (app.options & OPTION_DRIVE_MENU) CreateDriveBar(app.frame);
    if (app.options & OPTION_FUNCTION_MENU) LoadFunctionBar(app.frame);
    else EnableMenuItem(app.menuBar, CMD_FUNCTIONS_MENU, MF_BYCOMMAND | MF_GRAYED);
    SetCursor(previousCursor);
    // 18: the first start asks for the settings file. The help path stays as it was.
    char shortDir[kShortDirLimit + 1];
    ReadSettingText(ZAN_SECTION, KEY_SHORTDIR, "", shortDir, sizeof shortDir, STORE_WININI);
    if (shortDir[0] == '\0') SetupCommand(app.frame, SETUP_AT_START);
    // 19-20: the private settings and the panels.
    app.confirmations =
        static_cast<ConfirmBits>(ReadSettingInt(ZAN_SECTION, KEY_CONFIRM, CONFIRMATIONS_DEFAULT, STORE_PRIVATE));
    app.restoringPanels = true;
    restorePanels();
    app.restoringPanels = false;
    app.folderToldNotAll.clear();
    // 21-22: the show.
    showFrame(showCommand);
    ShowWindow(app.mdiClient, SW_SHOW);
    if (app.functionBar) ShowWindow(app.functionBar, SW_SHOW);
    if (app.driveBar) ShowWindow(app.driveBar, SW_SHOW);
    UpdateWindow(app.frame);
    // 23-24: the accelerators and the Auto Show timer.
    accelerators = LoadAccelerators(instance, MAKEINTRESOURCE(ACCELERATORS_FRAME));
    if (app.options & OPTION_AUTO_SHOW) startAutoShowTimer(app.frame);
    // 25: the Change-fast popup of the directory shortcuts.
    BuildChangeFastPopup();
    return true;
}
