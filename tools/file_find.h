// File find (command 65, dialog 53 FILEFINDPROC): a name and an extension template, the drives
// to search and filters of the attributes; the search walks each chosen drive's tree and lists
// every matching file with its directory, and on request the matching members of the ARC, LZH
// and ZIP archives it meets. "&Change Dir" takes the active panel to the file.
//
// The search runs inside the handler of "Sear&ch" and takes one waiting message at a time between
// two steps (per drive, per directory, per file found, per archive pattern), so that the dialog
// stays alive and "Cancel" reaches it. While it runs, "Sear&ch" reads "Cancel", and a click on it,
// a selection the user makes in the found list, Escape or the dialog's close ask it to stop; the
// lines found so far stay, and the count of the found list's lines is shown.
//
// A found line is the file's name as the directory search gives it, padded to 13 characters, a
// TAB, and the directory with its trailing backslash, in the display set and lower case; the
// member lines of an archive (" - " and the member's name) follow their archive's line.
#pragma once

#include "platform/dos.h"
#include "platform/win16.h"

// The seven check boxes FIND_FIRST_BOX + i as the bits i of the search options.
constexpr int SEARCH_FROM_CURRENT = 0x01;  // "from c&urrent directory"
constexpr int SEARCH_ARCHIVES = 0x02;      // "Search &Archives"
constexpr int SEARCH_ARCHIVE_FLAG = 0x04;  // "Ar&chiv"
constexpr int SEARCH_HIDDEN = 0x08;        // "&Hidden"
constexpr int SEARCH_SYSTEM = 0x10;        // "S&ystem"
constexpr int SEARCH_READONLY = 0x20;      // "Read&only"
constexpr int SEARCH_EXACTLY = 0x40;       // "Match flags e&xactly"

// The dialog's search state.
constexpr WORD SEARCH_IDLE = 0;
constexpr WORD SEARCH_RUNNING = 1;
constexpr WORD SEARCH_CANCEL = 2;  // asked to stop
constexpr WORD SEARCH_FULL = 3;    // the found list is full, or memory ran out

// Results of the walk's routines.
constexpr int WALK_GO_ON = 0;
constexpr int WALK_FULL = 1;       // the search state is then SEARCH_FULL
constexpr int WALK_CANCELLED = 5;  // asked to stop, or the dialog is gone

// The template: the name part, "." and the extension part (without one when it is empty), upper
// case, OEM; the name part is cut so that the whole fits FIND_TEMPLATE_LENGTH characters.
constexpr int FIND_TEMPLATE_LENGTH = 19;
// The directory being searched: drive, ":" and path with its trailing backslash, at most this
// many characters; a directory whose path would be longer is not entered.
constexpr int FIND_PATH_LENGTH = 80;
// A found line: the name padded to FOUND_NAME_WIDTH characters, a TAB, the directory.
constexpr int FOUND_NAME_WIDTH = 13;
constexpr int FOUND_DIRECTORY_AT = FOUND_NAME_WIDTH + 1;
// The found list's tab stop, in dialog units.
constexpr int FOUND_TAB_STOP = 56;

// Runs dialog 53 over `frame`; when it ends on a found file, the active panel re-reads the file's
// directory (now current) and puts its cursor on the file.
void FileFindCommand(HWND frame);

// The dialog procedure of dialog 53. It ends with 1 after "&Change Dir" or a double click on a
// file's line (app.sharedText then holds the file's name, lower case, OEM), else with 0.
BOOL FILEFINDPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The dialog's search state, kept in the dialog's own window word.
WORD GetSearchState(HWND dialog);
void SetSearchState(HWND dialog, WORD state);

// The template of the fields' texts (ANSI, as typed) into `templ` (FIND_TEMPLATE_LENGTH + 1).
void BuildFindTemplate(const char* name, const char* extension, char* templ);
// The DOS attributes a directory search of the search adds to the normal files: hidden, system,
// read-only and archive as their boxes are checked, never the directory bit.
BYTE SearchAttributeMask(int options);

// Searches every drive selected in the drives list, in the list's order, until one search ends
// with a result other than WALK_GO_ON, which is returned.
int SearchSelectedDrives(HWND dialog, LPCSTR templ, int options);
// Searches drive `drive` (a letter) from its root, or with SEARCH_FROM_CURRENT from its current
// directory, which it is again afterwards; `path` is the caller's buffer of FIND_PATH_LENGTH + 1
// characters. A drive that cannot be entered is skipped (WALK_GO_ON). When the found list filled
// up, message 4 "Could not display all items" is shown.
int SearchDrive(HWND dialog, char* path, LPCSTR templ, char drive, int options);
// Lists the files of the current directory, named by `path` (ending with a backslash), and walks
// its subdirectories (hidden and system ones too) depth-first, in the order of the directory search.
int WalkDirectory(HWND dialog, char* path, LPCSTR templ, int options);
// Lists the files of the current directory that match the template and the attribute filters
// and, with SEARCH_ARCHIVES, each archive with its matching members; `find` is the walk's record.
int SearchDirectoryFiles(HWND dialog, const char* path, LPCSTR templ, int options, DosFindData& find);
