// A panel's path bookkeeping: the current DOS drive and directory, the trailing backslash, going
// up one level.
#pragma once

#include <cstddef>

#include "core/listing_records.h"

// Room for a drive, a colon and a panel path.
constexpr int DIRECTORY_TEXT_SIZE = 128;

// Mode bits of changeToPanelDirectory.
constexpr int CHANGE_DRIVE = 0x01;
constexpr int CHANGE_DIRECTORY = 0x02;

// Results of changeToPanelDirectory.
constexpr int CHANGE_DONE = 0;
constexpr int CHANGE_DRIVE_FAILED = 1;
constexpr int CHANGE_DIRECTORY_FAILED = 2;

// Makes the drive (CHANGE_DRIVE) and the directory (CHANGE_DIRECTORY) of a directory text
// current. With a state, `text` (DIRECTORY_TEXT_SIZE bytes) is first filled with its drive, ":"
// and path; without one it holds the caller's drive, colon and path ending with a backslash.
int changeToPanelDirectory(const PanelState* state, char* text, int mode);

// Appends "\" to a non-empty text unless it ends with one. False (and nothing changed) when the
// `size` bytes of the buffer have no room for it.
bool addTrailingBackslash(char* text, size_t size);
template <size_t N>
bool addTrailingBackslash(char (&text)[N]) {
    return addTrailingBackslash(text, N);
}

// Whether drive `drive` (a letter) holds the directory `path` (a panel path, ending with a
// backslash); the root always counts.
bool directoryExists(char drive, const char* path);
// Cuts the last directories off a panel path until it names a directory that exists on `drive`,
// the root at the end. True when something was cut. A folder deleted from outside while a panel
// showed it would otherwise leave the panel, and the drive's current directory, in it.
bool climbToExistingDirectory(char drive, char* path);

// Gives the active panel (app.activePanelState) the path "c:\dos" or "\dos": a leading drive and
// colon set its drive; the path is stored with a trailing backslash. False, and the panel
// unchanged, when the path does not fit the panel's path field or there is no active panel.
bool setActivePanelPath(const char* path);

// How a directory text ("c:\path\") stands to the panel's directory: PREFIX_NONE (0) for
// another drive or an unrelated path, PREFIX_PROPER (1) when the text's path is a proper prefix of
// the panel's path, PREFIX_EQUAL (2) when both are the same directory. FLM_PATHRELATION and
// FLM_FSCHANGED answer with it; the file operations ask it of the source panel's state.
int pathRelation(const PanelState& state, const char* directory);

// Results of cutLastComponent.
constexpr int CUT_DONE = 0;
constexpr int CUT_AT_ROOT = 1;
constexpr int CUT_NAME_TOO_LONG = 2;

// Removes the last directory of a path ending with a backslash (\a\b\ becomes \a\) and writes its
// name (b) to `name` when given. CUT_AT_ROOT for the root, CUT_NAME_TOO_LONG when the name does
// not fit the `nameSize` bytes of `name`; both change nothing.
int cutLastComponent(char* path, char* name, size_t nameSize);
template <size_t N>
int cutLastComponent(char* path, char (&name)[N]) {
    return cutLastComponent(path, name, N);
}
inline int cutLastComponent(char* path, std::nullptr_t) { return cutLastComponent(path, nullptr, 0); }
