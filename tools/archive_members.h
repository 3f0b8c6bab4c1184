// The archive directory readers: the members of ARC, LZH and ZIP archives whose names match a
// search template, appended to the file find dialog's found list as member lines.
//
// What file find uses:
//   - ArchiveKindOf tells from an archive's file name which reader reads it (0: none).
//   - ListArchiveMembers picks the reader and runs it; ReadArcMembers, ReadLzhMembers and
//     ReadZipMembers are the three readers, with the same arguments and result.
//   - Every line a reader appends reads " - " and the member's name in the display (ANSI) set,
//     lower case: it is written into the caller's 128-character line buffer (positions 0 to 2
//     " - ", the name from position 3, NUL-terminated) and appended with LB_ADDSTRING to the end
//     of the list box FIND_FOUND_LIST of the dialog. A found line of a file never begins with a
//     blank, so a line that does is a member line.
//   - Matching: the template (upper case, OEM, NUL-terminated, as file find builds it) is matched
//     by matchTemplate against the member's name exactly as the archive stores it (no case
//     folding): split at its first ".", whatever the length of its parts, a directory part
//     included (a ZIP member SRC/MAIN.C is the name "SRC/MAIN" with the extension "C").
//
// What the readers do, beyond reading the headers of the archive's member directory:
//   - The archive is opened relative to the current DOS directory, read only through the DOS
//     services (a symbolic link, a device or a FIFO is refused there), and closed again. Only
//     headers are read; nothing is decompressed or verified, nothing is allocated, no message is
//     pumped and nothing is shown to the user.
//   - A name longer than the 124 characters behind " - " is matched whole and listed cut to 124.
//   - Control characters of a name (below 32, and 127) are listed as "?", so that a name cannot
//     break the found list's lines or columns.
//   - A header cut short by the end of the file ends the walk; what was listed before stays. So do
//     a read error and an archive position that would pass 4 GiB.
//   - When the list box refuses a line (it is full), the walk ends; that line is not counted.
//   - Every walk moves forward by at least one header per step, so it ends at the end of the
//     file whatever the file holds.
#pragma once

#include "platform/win16.h"

// Archive kinds (ArchiveKindOf).
constexpr int ARCHIVE_NONE = 0;
constexpr int ARCHIVE_ARC = 1;
constexpr int ARCHIVE_LZH = 2;
constexpr int ARCHIVE_ZIP = 3;

// The size of the caller's line buffer, and the longest member name a line shows.
constexpr int MEMBER_LINE_SIZE = 128;
constexpr int MEMBER_NAME_SHOWN = MEMBER_LINE_SIZE - 4;

// The kind of an archive by its file name (as the DOS directory search returns it, upper case):
// the text behind the first "." compared case-sensitively with the extensions of the patterns
// STR_ARC_PATTERN "*.ARC", STR_LZH_PATTERN "*.LZH" and STR_ZIP_PATTERN "*.ZIP". ARCHIVE_NONE
// for a name without "." or with another extension.
int ArchiveKindOf(LPCSTR fileName);

// Lists the members of the archive `fileName` (a bare name in the current directory) that match
// `templ`, through the reader of its kind; `line` is the caller's MEMBER_LINE_SIZE buffer. The
// number of member lines appended; 0 when none matched, when the archive's kind has no reader
// or when its format test fails; 1 when the archive cannot be opened (and nothing is appended).
int ListArchiveMembers(HWND dialog, LPCSTR fileName, LPCSTR templ, LPSTR line);

// ARC: 29-byte headers from the start of the file, each followed by its compressed data; a
// method byte of 0 ends the archive. Names are lower-cased, then converted to ANSI.
int ReadArcMembers(HWND dialog, LPCSTR fileName, LPCSTR templ, LPSTR line);

// LZH (level-0 headers): lists nothing unless the first member's method is "-lh1-"; then every
// member, whatever its method, each header taken as 22 + name length + 2 bytes. Names are
// converted to ANSI, then lower-cased.
int ReadLzhMembers(HWND dialog, LPCSTR fileName, LPCSTR templ, LPSTR line);

// ZIP: lists nothing unless the file begins with a local or central file header. The local
// headers and their data are passed over; the names come from the central directory, in its
// order. An archive whose local headers do not carry the data's size (written as a stream, or
// ZIP64) is listed from the central directory that its end record names, with the same result.
// A name stored as UTF-8 (flag bit 11) is converted from UTF-8 to ANSI (a character without a
// counterpart becomes "_"), others from OEM to ANSI; then lower-cased.
int ReadZipMembers(HWND dialog, LPCSTR fileName, LPCSTR templ, LPSTR line);
