// The small operations that every part of the program shares: local memory blocks, dialog
// controls, lower-casing names, and comparing path prefixes.
#pragma once

#include <vector>

#include "platform/win16.h"

struct PanelState;

// Allocates a block of `bytes` of local memory with `flags` and locks it. Returns the block's
// address and its handle in `handle`; when either step fails the block is released again and
// the result is nullptr with `handle` none.
void* AllocLockedLocal(UINT flags, UINT bytes, HLOCAL& handle);
// Unlocks and frees a block from AllocLockedLocal; a handle of none does nothing.
void FreeLockedLocal(HLOCAL handle);

// Longest string-table text LoadDialogText puts into a control.
constexpr int DIALOG_TEXT_LENGTH = 63;
// Sets the text of control `id` of `dialog` to string `stringId`, at most DIALOG_TEXT_LENGTH
// characters.
void LoadDialogText(HWND dialog, int id, UINT stringId);

// The id of the first checked button among the ids `first` to `last` of `dialog`; -1 when none
// is checked.
int FirstCheckedButton(HWND dialog, int first, int last);

// Selects the whole text of the edit control `id` of `dialog`.
void SelectEditText(HWND dialog, int id);

// Opens the help file (app.helpPath) with WinHelp's `command` and `data`; when it opened, app.helpUsed
// is set so that the help window is closed when the program ends.
void ShowHelp(HWND owner, UINT command, DWORD data);
// What a dialog's Help button does: the topic `context` over the dialog, which stays open.
inline void ShowHelpContext(HWND dialog, DWORD context) { ShowHelp(dialog, HELP_CONTEXT, context); }

// Lower-cases a text of the file system's (OEM) set by way of the display set, so that letters
// above 127 stay the same letters in the file system's set.
void lowerOemText(char* text);

// The panels among the children of the MDI client, topmost first: the windows without an owner
// (the title window of a minimised panel is owned by its panel).
std::vector<HWND> PanelWindows();

// The window word at which every panel keeps the handle of its PanelState (0 when it has none).
constexpr int PANEL_WORD_STATE = 0;
// The panel window whose PanelState is `state`; none when no panel has it.
HWND PanelWindowOf(const PanelState& state);
// Repaints a panel window and the windows inside it (its file list).
void RepaintPanel(HWND panel);

// Results of comparePrefix.
constexpr int PREFIX_NONE = 0;    // `prefix` does not begin `text`
constexpr int PREFIX_PROPER = 1;  // `prefix` begins `text`, which goes on
constexpr int PREFIX_EQUAL = 2;   // the texts are equal

// How `prefix` stands to `text`, byte for byte.
int comparePrefix(const char* prefix, const char* text);
