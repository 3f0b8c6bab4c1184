// The template dialog (dialog 57, SELECTPROC): a name part and an extension part, in four
// variants: Select and Unselect (with the check box "Directories ?"), Filter, and the new name of
// a directory. Shared by the commands of the shell, the panels' filter and the directory
// operations, so it lives below them.
#pragma once

#include "platform/win16.h"

// Runs the dialog over `owner` in the variant `command` (CMD_SELECT, CMD_UNSELECT,
// CMD_TEMPLATE_FILTER or CMD_RENAME_DIRECTORY), which it stores in app.dialogCommand. The initial
// text is lastSelectTemplate (or "*.*" when that is empty) for Select and Unselect, otherwise
// what the caller put into app.sharedText (OEM). Returns 1 when confirmed: app.sharedText holds
// the template (OEM; the name part alone when the extension part is empty), and for Select and
// Unselect lastSelectTemplate holds it too and app.dialogCommand the kind to select (KIND_DIRECTORY
// when "Directories ?" was checked, else KIND_FILE). Returns 0 when cancelled; nothing is stored.
int TemplateDialog(HWND owner, WORD command);

BOOL SELECTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
