// Dialog 58: one of the four information reports, each line drawn by the dialog with a dotted
// leader between its label and its right-aligned value.
#pragma once

#include "platform/win16.h"

// Shows the report of `command` (CMD_DIRECTORY_INFO, CMD_TREE_INFO, CMD_DISK_INFO or
// CMD_SYSTEM_INFO) in dialog 58 over `owner`: keeps the command in app.dialogCommand, creates the
// dotted pen of the leaders for the dialog and deletes it afterwards.
void ShowReport(HWND owner, WORD command);

// The dialog procedure of dialog 58; WM_INITDIALOG's lParam is the dotted pen.
BOOL ANALYSEPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
