// Profiles: WIN.INI ($ZAN_HOME/win.ini, ZAN_HOME defaulting to ~/.config/zan) and private INI
// files named by DOS paths. Sections and keys compare without regard to case, blanks around names
// and values are trimmed, a value in double quotes loses them, the first occurrence of a section or
// key wins, and every write is atomic and durable (the old file or the new one, never a mixture)
// and keeps the file's other lines and line ends byte for byte. Lines end at LF, CR LF or a CR
// alone. Each write holds a lock from its read of the file to the rename of the new one, so
// writers in other processes never lose each other's keys; it waits a few seconds at most for
// another writer, then fails. Writes made while a message is dispatched are gathered and reach the
// disk together, one write per file, when the outermost dispatch ends (or sooner: when a loop
// waits for input, a program is started, the file is read, or the process ends).
#pragma once

#include "platform/win16/types.h"

// The leading decimal digits (after an optional minus sign) of the value at `key` of WIN.INI's
// `section`, as a 16-bit UINT: a negative number comes back in its unsigned 16-bit form, so
// callers that mean a signed value cast to int16_t. `deflt` (in the same form) when the key is
// missing or its value starts with no digit.
UINT GetProfileInt(LPCSTR section, LPCSTR key, int deflt);
// Copies the value (or `deflt`) into `buffer`, cut to size - 1; with a null key, the section's key
// names, each NUL-terminated, with a final NUL. A key list that does not fit is cut and still ends
// with two NULs inside the buffer; the result is then size - 2. Returns the characters copied
// (not counting the final NUL).
int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR deflt, LPSTR buffer, int size);
// Writes the value; a null value removes the key, a null key removes the section; all three null
// writes every gathered change now. FALSE when the file could not be written (it is
// then as it was) or when what is written could not be read back: a name or the value holding a
// line end, a vertical tab or a form feed, a key holding "=" or beginning with "[" or ";", a
// section holding "]".
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

// The same three on the private profile `file`: a DOS path such as c:\zan\zan.ini, or a bare name
// such as zan.ini, which lies beside WIN.INI. A name that cannot be reached reads as empty and
// cannot be written; so does one that is no regular file (a directory, a pipe, a symbolic link
// out of its drive). A file inside a drive is reached through the drive's confined walk, so no
// link swapped in meanwhile leads a read or a write out of the drive. With section, key and value
// all null, WritePrivateProfileString makes sure the file exists, creating it empty; FALSE when it
// cannot.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int deflt, LPCSTR file);
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR deflt, LPSTR buffer, int size, LPCSTR file);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
