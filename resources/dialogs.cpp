// The program's dialog templates. Positions and sizes are dialog units.
#include "resources/dialogs.h"

#include <iterator>

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// Setup ZAN: three paths, typed in lower case.
constexpr DWORD kPathField = ES_AUTOHSCROLL | ES_LOWERCASE;
constexpr DialogItemTemplate kSetupItems[] = {
    dlg::LText("&ZAN.INI - Path", 201, 6, 8, 62, 8),
    dlg::EditText(SETUP_SETTINGS_PATH, 70, 6, 150, 12, kPathField),
    dlg::LText("&Editor - Path", 202, 6, 26, 62, 8),
    dlg::EditText(SETUP_EDITOR, 70, 24, 150, 12, kPathField),
    dlg::LText("&Viewer - Path", 203, 6, 44, 62, 8),
    dlg::EditText(SETUP_VIEWER, 70, 42, 150, 12, kPathField),
    dlg::DefPushButton("&Ok", IDOK, 30, 64, 44, 14, WS_GROUP),
    dlg::PushButton("&Cancel", IDCANCEL, 92, 64, 44, 14),
    dlg::PushButton("Help", DIALOG_HELP, 154, 64, 44, 14),
};
constexpr DialogTemplate kSetup{kDialogStyle | DS_CENTER, 0, 0, 228, 86, "Setup ZAN", kSetupItems};

// The confirmation box: the icon is painted at (2, 6), left of the text; the buttons the
// message does not offer are hidden when the box opens.
constexpr DialogItemTemplate kMessageItems[] = {
    dlg::LText(nullptr, MSGBOX_TEXT, 26, 6, 144, 36),
    dlg::AutoCheckBox(nullptr, MSGBOX_CHECK, 26, 42, 144, 8).without(WS_VISIBLE),
    dlg::DefPushButton("&Yes", MSGBOX_YES, 4, 54, 30, 14, WS_GROUP),
    dlg::PushButton("&No", MSGBOX_NO, 38, 54, 30, 14),
    dlg::PushButton("&All", MSGBOX_ALL, 72, 54, 30, 14),
    dlg::PushButton("&Cancel", IDCANCEL, 106, 54, 30, 14),
    dlg::PushButton("&Help", DIALOG_HELP, 140, 54, 30, 14),
};
constexpr DialogTemplate kMessage{kDialogStyle | DS_CENTER, 0, 0, 174, 75, "ZO Zod 3", kMessageItems};

// Available Windows: the window lines, and the buttons beside them.
constexpr DWORD kWindowLines = LBS_SORT | LBS_USETABSTOPS;
constexpr DialogItemTemplate kWindowListItems[] = {
    dlg::LText("Available &Windows", WINDOW_LIST_LABEL, 6, 4, 120, 8),
    dlg::ListBox(WINDOW_LIST, 6, 14, 200, 124, kWindowLines | WS_TABSTOP),
    dlg::PushButton("&Show", WINDOW_SHOW, 212, 14, 56, 14, WS_GROUP),
    dlg::PushButton("&More", WINDOW_MORE, 212, 32, 56, 14),
    dlg::PushButton("&Children", WINDOW_CHILDREN, 212, 50, 56, 14),
    dlg::PushButton("&No Children", WINDOW_NO_CHILDREN, 212, 68, 56, 14),
    dlg::PushButton("&All Children", WINDOW_ALL_CHILDREN, 212, 86, 56, 14),
    dlg::DefPushButton("&End", IDOK, 212, 106, 56, 14),
    dlg::PushButton("Help", DIALOG_HELP, 212, 124, 56, 14),
};
constexpr DialogTemplate kWindowList{kDialogStyle | DS_CENTER, 0, 0, 274, 144, "Available Windows", kWindowListItems};

// The report: its lines are drawn by the dialog; the caption is the report's.
constexpr DWORD kReportLines = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
constexpr DialogItemTemplate kReportItems[] = {
    dlg::ListBox(REPORT_LIST, 6, 6, 204, 118, kReportLines | WS_TABSTOP),
    dlg::DefPushButton("&Ok", IDOK, 6, 130, 44, 14, WS_GROUP),
    dlg::PushButton("&More", REPORT_MORE, 86, 130, 44, 14),
    dlg::PushButton("Help", DIALOG_HELP, 166, 130, 44, 14),
};
constexpr DialogTemplate kReport{kDialogStyle | DS_CENTER, 0, 0, 216, 150, nullptr, kReportItems};

// Start Programs: the radio buttons and the check box are plain; the dialog sets them itself.
constexpr DialogItemTemplate kStartItems[] = {
    dlg::LText("&Program", 401, 6, 6, 60, 8),
    dlg::EditText(START_PROGRAM, 6, 16, 200, 12, ES_AUTOHSCROLL),
    dlg::LText("Pa&rameter", 402, 6, 34, 60, 8),
    dlg::EditText(START_PARAMETERS, 6, 44, 200, 12, ES_AUTOHSCROLL),
    dlg::RadioButton("&Normal", START_NORMAL, 8, 64, 60, 10, WS_GROUP | WS_TABSTOP),
    dlg::RadioButton("&Icon", START_ICON, 8, 76, 60, 10),
    dlg::RadioButton("&Maximized", START_MAXIMIZED, 8, 88, 60, 10),
    dlg::CheckBox("Minimize &ZAN", START_MINIMIZE_ZAN, 90, 64, 80, 10, WS_GROUP),
    dlg::DefPushButton("&Ok", IDOK, 6, 106, 60, 14, WS_GROUP),
    dlg::PushButton("&Abbrechen", IDCANCEL, 76, 106, 60, 14),
    dlg::PushButton("Help", DIALOG_HELP, 146, 106, 60, 14),
};
constexpr DialogTemplate kStart{kDialogStyle | DS_CENTER, 0, 0, 212, 126, "Start Programs", kStartItems};

// Modify Function Menu: two lists of rows, each row drawn with its picture.
constexpr DWORD kFunctionRows = LBS_SORT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
constexpr DialogItemTemplate kFunctionMenuItems[] = {
    dlg::LText("&available", FUNCTION_AVAILABLE_LABEL, 6, 4, 100, 8),
    dlg::ListBox(FUNCTION_AVAILABLE, 6, 14, 112, 128, kFunctionRows | WS_TABSTOP),
    dlg::PushButton("&>>", FUNCTION_ADD, 124, 50, 28, 14, WS_GROUP),
    dlg::PushButton("&<<", FUNCTION_REMOVE, 124, 72, 28, 14),
    dlg::LText("&selected", FUNCTION_SELECTED_LABEL, 158, 4, 100, 8),
    dlg::ListBox(FUNCTION_SELECTED, 158, 14, 112, 128, kFunctionRows | WS_TABSTOP),
    dlg::DefPushButton("&Ok", IDOK, 44, 148, 52, 14, WS_GROUP),
    dlg::PushButton("&Cancel", IDCANCEL, 112, 148, 52, 14),
    dlg::PushButton("&Help", DIALOG_HELP, 180, 148, 52, 14),
};
constexpr DialogTemplate kFunctionMenu{kDialogStyle | DS_CENTER, 0, 0, 276, 168, "Modify Function Menu",
                                       kFunctionMenuItems};

const ResourceEntry kDialogs[] = {
    DialogResource(DIALOG_WINDOW_LIST, kWindowList),
    DialogResource(DIALOG_REPORT, kReport),
    DialogResource(DIALOG_START, kStart),
    DialogResource(DIALOG_SETUP, kSetup),
    DialogResource(DIALOG_FUNCTION_MENU, kFunctionMenu),
    DialogResource(DIALOG_MESSAGE, kMessage),
};

}  // namespace

const ResourceEntry* programDialogResources(size_t* count) {
    *count = std::size(kDialogs);
    return kDialogs;
}
