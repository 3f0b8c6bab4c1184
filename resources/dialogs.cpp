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

const ResourceEntry kDialogs[] = {
    DialogResource(DIALOG_SETUP, kSetup),
    DialogResource(DIALOG_MESSAGE, kMessage),
};

}  // namespace

const ResourceEntry* programDialogResources(size_t* count) {
    *count = std::size(kDialogs);
    return kDialogs;
}
