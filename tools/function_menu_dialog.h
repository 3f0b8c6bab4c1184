// Command 73 "Functions menu...": dialog 69 "Modify Function Menu", in which the rows of the
// function bar table move between the "&available" list and the "&selected" list, each shown with
// its picture and its menu text. "&Ok" stores the choice as FUNCMENU and rebuilds the bar.
#pragma once

#include <string>

#include "platform/win16.h"

// Runs dialog 69 over `frame`; returns the dialog's result (1 after "&Ok", 0 after "&Cancel").
int ModifyFunctionMenu(HWND frame);

// The dialog procedure of dialog 69.
BOOL MODFUNCMENUPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The list text of table row `row` with command `commandId`: the row as two digits and the
// command's menu text, or the string-table text of the commands without a menu item; empty when
// the command has neither (the row is then not listed).
std::string functionRowText(int row, WORD commandId);
// The label a list item shows: its text behind the two digits up to the first TAB or '.'.
std::string functionRowLabel(const char* itemText);
