// Character sets: the OEM code page of the DOS file system and the ANSI set (Windows-1252) of the
// display. Characters with no counterpart in the other set become "_" (never a wildcard and never
// an unrelated letter).
#pragma once

#include "platform/win16/types.h"

// Converts a NUL-terminated OEM text to ANSI; source and destination may be the same buffer.
BOOL OemToAnsi(LPCSTR oem, LPSTR ansi);
// Converts a NUL-terminated ANSI text to OEM; source and destination may be the same buffer.
BOOL AnsiToOem(LPCSTR ansi, LPSTR oem);
// Converts `length` OEM bytes to ANSI.
void OemToAnsiBuff(LPCSTR oem, LPSTR ansi, UINT length);
// Converts `length` ANSI bytes to OEM.
void AnsiToOemBuff(LPCSTR ansi, LPSTR oem, UINT length);
// Lower-cases a NUL-terminated ANSI text in place and returns it.
LPSTR AnsiLower(LPSTR text);
// Upper-cases a NUL-terminated ANSI text in place and returns it.
LPSTR AnsiUpper(LPSTR text);
// Lower-cases `length` ANSI bytes in place; returns `length`.
UINT AnsiLowerBuff(LPSTR text, UINT length);
// Upper-cases `length` ANSI bytes in place; returns `length`.
UINT AnsiUpperBuff(LPSTR text, UINT length);
// True when the ANSI character is a letter.
BOOL IsCharAlpha(char c);
