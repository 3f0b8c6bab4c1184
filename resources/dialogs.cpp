// The program's dialog templates. Positions and sizes are dialog units.
#include "resources/dialogs.h"

#include <iterator>

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The target dialog: the heading, "to:" and a field for a path of up to 127 characters.
constexpr DialogItemTemplate kTargetItems[] = {
    dlg::LText("Copy selected files", TARGET_HEADING, 8, 6, 200, 8, SS_NOPREFIX),
    dlg::LText("&to:", TARGET_LABEL, 8, 22, 18, 8),
    dlg::EditText(TARGET_TEXT, 28, 20, 180, 12, ES_AUTOHSCROLL),
    dlg::DefPushButton("&Ok", IDOK, 32, 42, 44, 14, WS_GROUP),
    dlg::PushButton("&Cancel", IDCANCEL, 86, 42, 44, 14),
    dlg::PushButton("Help", DIALOG_HELP, 140, 42, 44, 14),
};
constexpr DialogTemplate kTarget{kDialogStyle | DS_CENTER, 0, 0, 216, 64, "ZO Zod 3", kTargetItems};

// The template dialog: a name part of 8 and an extension part of 3 characters, typed in lower
// case; the check box gets its text when the dialog opens.
constexpr DWORD kTemplatePart = ES_AUTOHSCROLL | ES_LOWERCASE;
constexpr DialogItemTemplate kTemplateItems[] = {
    dlg::CText(nullptr, TEMPLATE_LINE, 6, 6, 156, 8, SS_NOPREFIX),
    dlg::LText("&Name/Template", 201, 10, 20, 80, 8),
    dlg::EditText(TEMPLATE_NAME, 10, 30, 48, 12, kTemplatePart),
    dlg::CText(".", 202, 58, 32, 8, 8),
    dlg::EditText(TEMPLATE_EXTENSION, 66, 30, 28, 12, kTemplatePart),
    dlg::AutoCheckBox(nullptr, TEMPLATE_DIRECTORIES, 102, 32, 62, 10),
    dlg::DefPushButton("&Ok", IDOK, 10, 50, 44, 14, WS_GROUP),
    dlg::PushButton("&Cancel", IDCANCEL, 62, 50, 44, 14),
    dlg::PushButton("Help", DIALOG_HELP, 114, 50, 44, 14),
};
constexpr DialogTemplate kTemplate{kDialogStyle | DS_CENTER, 0, 0, 168, 72, "ZO Zod 3", kTemplateItems};

// The progress window: modeless and shown at once; the paths are cut at the right edge.
constexpr DWORD kProgressPath = SS_LEFTNOWORDWRAP | SS_NOPREFIX;
constexpr DialogItemTemplate kProgressItems[] = {
    dlg::CText("Copy", PROGRESS_HEADING, 8, 6, 200, 8),
    dlg::Control("F", PROGRESS_SOURCE, "STATIC", kProgressPath | WS_GROUP, 8, 18, 200, 8),
    dlg::CText("to", PROGRESS_TO, 8, 30, 200, 8),
    dlg::Control("T", PROGRESS_TARGET, "STATIC", kProgressPath | WS_GROUP, 8, 42, 200, 8),
    dlg::DefPushButton("&Cancel", IDCANCEL, 84, 56, 48, 14, WS_GROUP),
};
constexpr DialogTemplate kProgress{kDialogStyle | DS_CENTER | WS_VISIBLE, 0, 0, 216, 76, "ZO Zod 3", kProgressItems};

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
    DialogResource(DIALOG_TARGET, kTarget),     DialogResource(DIALOG_TEMPLATE, kTemplate),
    DialogResource(DIALOG_PROGRESS, kProgress), DialogResource(DIALOG_SETUP, kSetup),
    DialogResource(DIALOG_MESSAGE, kMessage),
};

}  // namespace

const ResourceEntry* programDialogResources(size_t* count) {
    *count = std::size(kDialogs);
    return kDialogs;
}
