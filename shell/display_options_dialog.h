// The display options dialog 65 "Display Options" (command 70): what a panel's rows show and
// which entries it lists, for the active panel or for every panel.
#pragma once

#include "platform/win16.h"

// Results of dialog 65.
constexpr int DISPLAY_CHANGE_ACTIVE = 1;  // "&Ok"
constexpr int DISPLAY_CHANGE_EVERY = 2;   // "Change &All"

// Runs dialog 65 over `frame` on the active panel's display options and gives the new ones to the
// active panel (OK) or to every panel, minimised ones too (Change All). Nothing without an
// active panel. 1 after OK or Change All, 0 otherwise.
int DisplayOptionsCommand(HWND frame);

// The procedure of dialog 65: app.dialogCommand holds the display word when it opens, and the
// new one (the eight boxes, FOCUS_SHOWN set) when it ends with DISPLAY_CHANGE_ACTIVE or
// DISPLAY_CHANGE_EVERY.
BOOL DISPOPTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
