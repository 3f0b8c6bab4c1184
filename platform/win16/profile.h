// Profiles: WIN.INI ($ZAN_HOME/win.ini, ZAN_HOME defaulting to ~/.config/zan) and private INI
// files named by DOS paths. Sections and keys compare without regard to case, whitespace around
// "=" is trimmed, the first occurrence wins, and every write is atomic and durable.
#pragma once

#include "platform/win16/types.h"

// The number at `key` of WIN.INI's `section`, or `deflt` when the key is missing or not a number.
UINT GetProfileInt(LPCSTR section, LPCSTR key, int deflt);
// Copies the value (or `deflt`) into `buffer`, cut to size - 1; with a null key, the section's key
// names, each NUL-terminated, with a final NUL, cut to the buffer. Returns the characters copied.
int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR deflt, LPSTR buffer, int size);
// Writes the value; a null value removes the key, a null key removes the section.
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

// The same three on the private profile `file`.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int deflt, LPCSTR file);
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR deflt, LPSTR buffer, int size, LPCSTR file);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
