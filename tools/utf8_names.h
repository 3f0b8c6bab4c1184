// Names stored as UTF-8 (ZIP members with flag bit 11), converted to the display (ANSI) set.
#pragma once

// Converts a NUL-terminated UTF-8 text in place to Windows-1252. A character without a
// counterpart becomes "_", and so does every byte that is not part of a well-formed character.
// The result is never longer than the text.
void Utf8ToAnsiInPlace(char* text);
