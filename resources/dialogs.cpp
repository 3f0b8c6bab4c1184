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

// Choose Directory: the directory tree on the left, the shortcuts on the right. Both lists are
// sorted, notify their parent and show tabs as columns.
constexpr DWORD kChooserList = LBS_SORT | LBS_USETABSTOPS | WS_TABSTOP;
constexpr DialogItemTemplate kChooserItems[] = {
    dlg::LText("&Directories", 201, 6, 26, 96, 8),
    dlg::ListBox(CHOOSER_DIRECTORIES, 6, 36, 96, 98, kChooserList),
    dlg::LText("Current Directory", 202, 6, 4, 96, 8),
    dlg::LText(".", CHOOSER_CURRENT, 6, 13, 214, 8, SS_NOPREFIX),
    dlg::PushButton("Change D&irectory", CHOOSER_CHANGE_DIRECTORY, 6, 134, 96, 14),
    dlg::DefPushButton("&Ok", IDOK, 6, 152, 30, 14, WS_GROUP),
    dlg::PushButton("&Cancel", IDCANCEL, 39, 152, 30, 14),
    dlg::PushButton("Help", DIALOG_HELP, 72, 152, 30, 14),
    dlg::LText("&Shortcuts", 203, 110, 26, 110, 8),
    dlg::ListBox(CHOOSER_SHORTCUTS, 110, 36, 110, 50, kChooserList),
    dlg::LText("Na&me:", 204, 110, 90, 26, 8),
    dlg::EditText(CHOOSER_NAME, 138, 88, 82, 12, ES_AUTOHSCROLL | ES_LOWERCASE),
    dlg::PushButton("&New", CHOOSER_NEW, 110, 104, 54, 14),
    dlg::PushButton("D&elete", CHOOSER_DELETE, 166, 104, 54, 14),
    dlg::PushButton("Choose Sho&rtcut", CHOOSER_CHOOSE_SHORTCUT, 110, 152, 110, 14),
    dlg::PushButton("C&hange Name", CHOOSER_CHANGE_NAME, 110, 120, 110, 14),
    dlg::PushButton("Change P&ath", CHOOSER_CHANGE_PATH, 110, 136, 110, 14),
};
constexpr DialogTemplate kChooser{kDialogStyle | DS_CENTER, 0, 0, 226, 170, "Choose Directory", kChooserItems};

// The About box: four centred lines and OK, which opens the picture.
// clang-format off
constexpr DialogItemTemplate kAboutItems[] = {
    dlg::CText("Microsoft Windows", 201, 4, 8, 120, 8),
    dlg::CText("ZAN File Management", 202, 4, 20, 120, 8),
    dlg::CText("Version 2.0P", 203, 4, 32, 120, 8),
    dlg::CText("The Kestrel", 204, 4, 44, 120, 8),
    dlg::DefPushButton("OK", IDOK, 44, 60, 40, 14, WS_GROUP),
};
// clang-format on
constexpr DialogTemplate kAbout{kDialogStyle | DS_CENTER, 0, 0, 128, 80, "Kestrel for Windows", kAboutItems};

// The picture: no controls; the dialog takes the size of the bitmap when it opens.
constexpr DialogTemplate kPicture{WS_POPUP | WS_CAPTION | DS_CENTER, 0, 0, 68, 80, "The Kestrel", {}};

// Options: the ten option bits in two columns, the buttons on the right. "&Reread all" and
// "C&onfirmation..." are hidden when the dialog opens.
constexpr DialogItemTemplate kOptionsItems[] = {
    dlg::AutoCheckBox("M&inimize on Run", OPTIONS_FIRST_BOX + 0, 8, 8, 88, 10, WS_GROUP),
    dlg::AutoCheckBox("Auto S&how", OPTIONS_FIRST_BOX + 1, 8, 20, 88, 10),
    dlg::AutoCheckBox("Auto &Arrange", OPTIONS_FIRST_BOX + 2, 8, 32, 88, 10),
    dlg::AutoCheckBox("Save &Directory", OPTIONS_FIRST_BOX + 3, 8, 44, 88, 10),
    dlg::AutoCheckBox("Save &Filter", OPTIONS_FIRST_BOX + 4, 8, 56, 88, 10),
    dlg::AutoCheckBox("Save Sor&torder", OPTIONS_FIRST_BOX + 5, 100, 8, 88, 10),
    dlg::AutoCheckBox("&Menu Information", OPTIONS_FIRST_BOX + 6, 100, 20, 88, 10),
    dlg::AutoCheckBox("Dri&ve Menu", OPTIONS_FIRST_BOX + 7, 100, 32, 88, 10),
    dlg::AutoCheckBox("F&unction Menu", OPTIONS_FIRST_BOX + 8, 100, 44, 88, 10),
    dlg::AutoCheckBox("&Reread all", OPTIONS_REREAD_ALL, 100, 56, 88, 10),
    dlg::DefPushButton("&Ok", IDOK, 194, 6, 44, 14, WS_GROUP),
    dlg::PushButton("C&onfirmation...", OPTIONS_CONFIRMATION, 194, 60, 44, 14),
    dlg::PushButton("&Cancel", IDCANCEL, 194, 24, 44, 14),
    dlg::PushButton("Help", DIALOG_HELP, 194, 42, 44, 14),
};
constexpr DialogTemplate kOptions{kDialogStyle | DS_CENTER, 0, 0, 246, 76, "Options", kOptionsItems};

// Display Options: what the rows show (group "Info") and which entries are listed (group
// "Attributes"), for the active panel or for all.
constexpr DialogItemTemplate kDisplayOptionsItems[] = {
    dlg::GroupBox("Info", 201, 6, 4, 88, 80),
    dlg::AutoCheckBox("File&size", DISPLAY_FIRST_BOX + 0, 12, 16, 76, 10, WS_GROUP),
    dlg::AutoCheckBox("&Date && Time", DISPLAY_FIRST_BOX + 1, 12, 28, 76, 10),
    dlg::AutoCheckBox("&Flags", DISPLAY_FIRST_BOX + 2, 12, 40, 76, 10),
    dlg::AutoCheckBox("S&ymbols", DISPLAY_FIRST_BOX + 3, 12, 52, 76, 10),
    dlg::AutoCheckBox("&Short Info", DISPLAY_FIRST_BOX + 7, 12, 64, 76, 10),
    dlg::GroupBox("Attributes", 202, 100, 4, 76, 56),
    dlg::AutoCheckBox("&Hidden", DISPLAY_FIRST_BOX + 4, 106, 16, 64, 10, WS_GROUP),
    dlg::AutoCheckBox("&System", DISPLAY_FIRST_BOX + 5, 106, 28, 64, 10),
    dlg::AutoCheckBox("&Readonly", DISPLAY_FIRST_BOX + 6, 106, 40, 64, 10),
    dlg::PushButton("Change &All", DISPLAY_CHANGE_ALL, 184, 6, 50, 14, WS_GROUP),
    dlg::DefPushButton("&Ok", IDOK, 184, 24, 50, 14),
    dlg::PushButton("&Cancel", IDCANCEL, 184, 42, 50, 14),
    dlg::PushButton("Help", DIALOG_HELP, 184, 60, 50, 14),
};
constexpr DialogTemplate kDisplayOptions{kDialogStyle | DS_CENTER, 0, 0, 240, 90, "Display Options",
                                         kDisplayOptionsItems};

// Confirmation Options: the five confirmations that exist; bits 3 and 4 have no box.
constexpr DialogItemTemplate kConfirmationsItems[] = {
    dlg::AutoCheckBox("Confirm on &delete.", CONFIRM_FIRST_BOX + 0, 8, 8, 150, 10, WS_GROUP),
    dlg::AutoCheckBox("Confirm on d&irectory delete.", CONFIRM_FIRST_BOX + 1, 8, 20, 150, 10),
    dlg::AutoCheckBox("Confirm on &replace.", CONFIRM_FIRST_BOX + 2, 8, 32, 150, 10),
    dlg::AutoCheckBox("Confirm on &mouse operations.", CONFIRM_FIRST_BOX + 5, 8, 44, 150, 10),
    dlg::AutoCheckBox("Confirm on delete r&eadonly files.", CONFIRM_FIRST_BOX + 6, 8, 56, 150, 10),
    dlg::DefPushButton("&Ok", IDOK, 10, 74, 44, 14, WS_GROUP),
    dlg::PushButton("&Cancel", IDCANCEL, 61, 74, 44, 14),
    dlg::PushButton("&Help", DIALOG_HELP, 112, 74, 44, 14),
};
constexpr DialogTemplate kConfirmations{kDialogStyle | DS_CENTER, 0, 0, 166, 96, "Confirmation Options",
                                        kConfirmationsItems};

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

// Attributes/Date/Time of: the attribute boxes on the left, the date and the time on the right,
// each with its "Current" box. Dates and times are typed as digits and separators.
constexpr DialogItemTemplate kAttributesItems[] = {
    dlg::LText("File", ATTRIBUTES_FILE, 6, 4, 196, 8, SS_NOPREFIX),
    dlg::AutoCheckBox("C&hange Flags", ATTRIBUTES_CHANGE_FLAGS, 6, 16, 76, 10, WS_GROUP),
    dlg::AutoCheckBox("Ar&chive", ATTRIBUTES_ARCHIVE, 16, 30, 66, 10),
    dlg::AutoCheckBox("&Hidden", ATTRIBUTES_HIDDEN, 16, 42, 66, 10),
    dlg::AutoCheckBox("&System", ATTRIBUTES_SYSTEM, 16, 54, 66, 10),
    dlg::AutoCheckBox("&Readonly", ATTRIBUTES_READONLY, 16, 66, 66, 10),
    dlg::AutoCheckBox("Change &Date", ATTRIBUTES_CHANGE_DATE, 90, 16, 70, 10, WS_GROUP),
    dlg::EditText(ATTRIBUTES_DATE, 100, 28, 58, 12, ES_AUTOHSCROLL),
    dlg::AutoCheckBox("Cu&rrent", ATTRIBUTES_CURRENT_DATE, 162, 29, 42, 10),
    dlg::AutoCheckBox("Change &Time", ATTRIBUTES_CHANGE_TIME, 90, 46, 70, 10),
    dlg::EditText(ATTRIBUTES_TIME, 100, 58, 58, 12, ES_AUTOHSCROLL),
    dlg::AutoCheckBox("C&urrent", ATTRIBUTES_CURRENT_TIME, 162, 59, 42, 10),
    dlg::DefPushButton("Ch&ange", IDOK, 20, 84, 50, 14, WS_GROUP),
    dlg::PushButton("&Cancel", IDCANCEL, 80, 84, 50, 14),
    dlg::PushButton("Help", DIALOG_HELP, 140, 84, 50, 14),
};
constexpr DialogTemplate kAttributes{kDialogStyle | DS_CENTER, 0, 0, 210, 106, "Attributes/Date/Time of",
                                     kAttributesItems};

// Compare Directories: the mode and the old selection on the left, the criterion on the right.
constexpr DialogItemTemplate kCompareItems[] = {
    dlg::AutoRadioButton("&Select", COMPARE_SELECT, 8, 8, 70, 10, WS_GROUP | WS_TABSTOP),
    dlg::AutoRadioButton("&Deselect", COMPARE_DESELECT, 8, 20, 70, 10),
    dlg::AutoCheckBox("&Leave old selection", COMPARE_KEEP, 8, 40, 96, 10, WS_GROUP),
    dlg::AutoRadioButton("Na&me", COMPARE_NAME, 112, 8, 76, 10, WS_GROUP | WS_TABSTOP),
    dlg::AutoRadioButton("Compare e&xact", COMPARE_EXACT, 112, 20, 76, 10),
    dlg::AutoRadioButton("O&lder files", COMPARE_OLDER, 112, 32, 76, 10),
    dlg::AutoRadioButton("&Younger files", COMPARE_YOUNGER, 112, 44, 76, 10),
    dlg::DefPushButton("&Ok", IDOK, 14, 62, 44, 14, WS_GROUP),
    dlg::PushButton("&Cancel", IDCANCEL, 76, 62, 44, 14),
    dlg::PushButton("Help", DIALOG_HELP, 138, 62, 44, 14),
};
constexpr DialogTemplate kCompare{kDialogStyle | DS_CENTER, 0, 0, 196, 84, "Compare Directories", kCompareItems};

// Search...: the beginning of a name, typed in lower case; the dialog places itself beside the
// active panel.
constexpr DialogItemTemplate kSearchItems[] = {
    dlg::LText("&File", SEARCH_LABEL, 6, 8, 20, 8),
    dlg::EditText(SEARCH_TEXT, 28, 6, 62, 12, ES_AUTOHSCROLL | ES_LOWERCASE),
    dlg::DefPushButton("&End", IDOK, 6, 24, 40, 14, WS_GROUP),
    dlg::PushButton("&Help", DIALOG_HELP, 50, 24, 40, 14),
};
constexpr DialogTemplate kSearch{kDialogStyle, 0, 0, 96, 44, "Search...", kSearchItems};

// File Find: the template's two parts and the buttons on top, the found list below them, the
// drives and the attribute filters on the right. The found list keeps the order of the search.
constexpr WORD kNoId = static_cast<WORD>(-1);
constexpr DialogItemTemplate kFileFindItems[] = {
    dlg::EditText(FIND_NAME, 6, 6, 60, 12, ES_AUTOHSCROLL),
    dlg::CText(".", kNoId, 66, 8, 8, 8),
    dlg::EditText(FIND_EXTENSION, 74, 6, 24, 12, ES_AUTOHSCROLL),
    dlg::PushButton("Sear&ch", FIND_SEARCH, 106, 5, 50, 14, WS_GROUP),
    dlg::PushButton("&Change Dir", FIND_CHANGE_DIR, 160, 5, 50, 14),
    dlg::DefPushButton("&End", IDOK, 214, 5, 46, 14),
    dlg::PushButton("Help", DIALOG_HELP, 264, 5, 46, 14),
    dlg::AutoCheckBox("from c&urrent directory", FIND_FIRST_BOX + 0, 6, 24, 100, 10, WS_GROUP),
    dlg::LText("F&ound", FIND_LABEL, 6, 40, 48, 8),
    dlg::Control(nullptr, FIND_STATUS, "STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | WS_GROUP, 56, 40, 156, 8),
    dlg::ListBox(FIND_FOUND_LIST, 6, 50, 206, 132, LBS_USETABSTOPS | WS_TABSTOP),
    dlg::LText("&Drives:", kNoId, 218, 40, 92, 8),
    dlg::ListBox(FIND_DRIVES, 218, 50, 92, 54, LBS_SORT | LBS_MULTIPLESEL | LBS_USETABSTOPS | WS_TABSTOP),
    dlg::AutoCheckBox("Search &Archives", FIND_FIRST_BOX + 1, 218, 110, 92, 10, WS_GROUP),
    dlg::AutoCheckBox("Ar&chiv", FIND_FIRST_BOX + 2, 218, 122, 92, 10),
    dlg::AutoCheckBox("&Hidden", FIND_FIRST_BOX + 3, 218, 134, 92, 10),
    dlg::AutoCheckBox("S&ystem", FIND_FIRST_BOX + 4, 218, 146, 92, 10),
    dlg::AutoCheckBox("Read&only", FIND_FIRST_BOX + 5, 218, 158, 92, 10),
    dlg::AutoCheckBox("Match flags e&xactly", FIND_FIRST_BOX + 6, 218, 170, 92, 10),
};
constexpr DialogTemplate kFileFind{kDialogStyle | DS_CENTER, 0, 0, 316, 188, "File Find", kFileFindItems};

const ResourceEntry kDialogs[] = {
    DialogResource(DIALOG_CHOOSE_DIRECTORY, kChooser),
    DialogResource(DIALOG_ABOUT, kAbout),
    DialogResource(DIALOG_OPTIONS, kOptions),
    DialogResource(DIALOG_DISPLAY_OPTIONS, kDisplayOptions),
    DialogResource(DIALOG_SETUP, kSetup),
    DialogResource(DIALOG_CONFIRMATIONS, kConfirmations),
    DialogResource(DIALOG_TARGET, kTarget),
    DialogResource(DIALOG_TEMPLATE, kTemplate),
    DialogResource(DIALOG_PROGRESS, kProgress),
    DialogResource(DIALOG_WINDOW_LIST, kWindowList),
    DialogResource(DIALOG_REPORT, kReport),
    DialogResource(DIALOG_START, kStart),
    DialogResource(DIALOG_FUNCTION_MENU, kFunctionMenu),
    DialogResource(DIALOG_MESSAGE, kMessage),
    DialogResource(DIALOG_PICTURE, kPicture),
    DialogResource(DIALOG_ATTRIBUTES, kAttributes),
    DialogResource(DIALOG_COMPARE, kCompare),
    DialogResource(DIALOG_SEARCH, kSearch),
    DialogResource(DIALOG_FILE_FIND, kFileFind),
};

}  // namespace

const ResourceEntry* programDialogResources(size_t* count) {
    *count = std::size(kDialogs);
    return kDialogs;
}
