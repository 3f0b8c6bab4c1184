// The panel messages and the change notice: how the frame, the dialogs, the file list and the
// file operations talk to a panel window.
#pragma once

#include "platform/win16.h"

constexpr UINT FLM_REREAD = WM_USER;  // wParam 1: adopt the current DOS directory; lParam 1: mark the drive bar
constexpr UINT FLM_PATHRELATION = WM_USER + 1;  // lParam: "d:\path\"; 0 unrelated, 1 proper prefix, 2 equal
constexpr UINT FLM_FINDENTRY = WM_USER + 2;     // wParam: start index or -1; lParam: the beginning of a name
constexpr UINT FLM_CHANGEDRIVE = WM_USER + 3;   // wParam: drive number, 1 = a; 0 done, 1 not available
constexpr UINT FLM_MARKTARGET = WM_USER + 4;    // wParam 1 mark, 0 unmark
constexpr UINT FLM_SAVESETTINGS = WM_USER + 5;  // wParam: section number
constexpr UINT FLM_SETDISPLAY = WM_USER + 6;    // wParam: the new display word
constexpr UINT FLM_FSCHANGED = WM_USER + 7;     // lParam: a ChangeNotice*; result as FLM_PATHRELATION

// Codes of a ChangeNotice.
constexpr WORD CHG_COPIED = 1;
constexpr WORD CHG_REMOVED = 2;
constexpr WORD CHG_CHANGED = 3;     // the contents of that directory changed
constexpr WORD CHG_TREE = 17;       // a tree at that directory changed
constexpr WORD CHG_TREE_GONE = 18;  // that directory and everything below it no longer exist there

// What a file operation tells every panel after it changed the disk.
struct ChangeNotice {
    WORD code;
    char directory[128];  // drive letter, ":", path with its trailing backslash, OEM
};
