// GDI: device contexts, pens, brushes, text, bitmaps, icons, cursors and system colours.
//
// Our GDI draws into 32-bit framebuffers: the screen surface (through the window manager's screen
// DCs) and the pixels of bitmaps (through memory DCs). Coordinates are pixels (MM_TEXT only);
// rectangles exclude their right and bottom edges. Text is ANSI (Windows-1252) in the system font.
#pragma once

#include "platform/win16/types.h"

// ---------------------------------------------------------------------------------------------
// Records

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmFirstChar = 0;
    BYTE tmLastChar = 0;
    BYTE tmDefaultChar = 0;
    BYTE tmBreakChar = 0;
    BYTE tmPitchAndFamily = 0;
    BYTE tmCharSet = 0;
    int tmOverhang = 0;
    int tmDigitizedAspectX = 0;
    int tmDigitizedAspectY = 0;
};

struct LOGPEN {
    UINT lopnStyle = 0;
    POINT lopnWidth;  // only x counts
    COLORREF lopnColor = 0;
};

struct LOGBRUSH {
    UINT lbStyle = 0;
    COLORREF lbColor = 0;
    int lbHatch = 0;
};

struct BITMAP {
    int bmType = 0;
    int bmWidth = 0;
    int bmHeight = 0;
    int bmWidthBytes = 0;
    BYTE bmPlanes = 0;
    BYTE bmBitsPixel = 0;
    void* bmBits = nullptr;
};

// The device-independent bitmap header, laid out as in the resource bytes (40 bytes).
struct BITMAPINFOHEADER {
    DWORD biSize = 0;
    LONG biWidth = 0;
    LONG biHeight = 0;  // positive: rows stored bottom-up; negative: top-down
    WORD biPlanes = 0;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};
static_assert(sizeof(RGBQUAD) == 4);

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];  // the palette continues past the end of the record
};

// ---------------------------------------------------------------------------------------------
// Constants

// Stock objects
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int SYSTEM_FIXED_FONT = 16;

// Pen styles
constexpr UINT PS_SOLID = 0;
constexpr UINT PS_DASH = 1;
constexpr UINT PS_DOT = 2;
constexpr UINT PS_DASHDOT = 3;
constexpr UINT PS_DASHDOTDOT = 4;
constexpr UINT PS_NULL = 5;
constexpr UINT PS_INSIDEFRAME = 6;

// Brush styles
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;

// Background modes
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Binary raster operations (pen or brush P with destination D)
constexpr int R2_BLACK = 1;
constexpr int R2_NOTMERGEPEN = 2;
constexpr int R2_MASKNOTPEN = 3;
constexpr int R2_NOTCOPYPEN = 4;
constexpr int R2_MASKPENNOT = 5;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTMASKPEN = 8;
constexpr int R2_MASKPEN = 9;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_NOP = 11;
constexpr int R2_MERGENOTPEN = 12;
constexpr int R2_COPYPEN = 13;
constexpr int R2_MERGEPENNOT = 14;
constexpr int R2_MERGEPEN = 15;
constexpr int R2_WHITE = 16;

// Ternary raster operations (brush P, source S, destination D); any of the 256 codes works.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// DrawText
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_TABSTOP = 0x0080;  // bits 8-15 hold the characters per tab stop
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_EXTERNALLEADING = 0x0200;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// Device-independent bitmaps
constexpr DWORD BI_RGB = 0;
constexpr DWORD CBM_INIT = 0x04;
constexpr UINT DIB_RGB_COLORS = 0;

// System colours (GetSysColor); COLOR_x + 1 passed as an HBRUSH paints in that colour.
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;

// System icons and cursors (LoadIcon / LoadCursor with a null instance)
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline const LPCSTR IDI_HAND = MAKEINTRESOURCE(32513);
inline const LPCSTR IDI_QUESTION = MAKEINTRESOURCE(32514);
inline const LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline const LPCSTR IDI_ASTERISK = MAKEINTRESOURCE(32516);

inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCE(32515);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCE(32516);
inline const LPCSTR IDC_SIZE = MAKEINTRESOURCE(32640);
inline const LPCSTR IDC_ICON = MAKEINTRESOURCE(32641);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCE(32645);
inline const LPCSTR IDC_SIZEALL = MAKEINTRESOURCE(32646);
inline const LPCSTR IDC_NO = MAKEINTRESOURCE(32648);

// ---------------------------------------------------------------------------------------------
// Device contexts

// A memory DC drawing into the bitmap selected into it (a 1x1 monochrome bitmap at first).
HDC CreateCompatibleDC(HDC reference);
// An information context: answers GetTextMetrics and GetTextExtent, draws nothing. Only the
// driver "DISPLAY" exists; other names give 0.
HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData);
// The same as CreateIC for "DISPLAY", except that the DC draws on the whole screen.
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData);
// Deletes a DC made by CreateCompatibleDC, CreateIC or CreateDC; its selected objects stay alive.
BOOL DeleteDC(HDC dc);
// Selects a pen, brush, font or (memory DCs only) bitmap; returns the one it replaces, 0 on error.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// The colour of text and of monochrome bitmaps' black pixels; returns the old one.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
// The colour behind text, in the gaps of styled pens and of monochrome bitmaps' white pixels.
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
// OPAQUE fills behind text and pen gaps with the background colour, TRANSPARENT leaves them.
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
// How pens and brushes combine with the pixels (R2_x) in lines and Rectangle; returns the old mode.
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);
// Pushes the DC's state (objects, colours, modes, position); returns its level, 0 on error.
int SaveDC(HDC dc);
// Pops to `level` (a negative level counts back from the latest save).
BOOL RestoreDC(HDC dc, int level);

// ---------------------------------------------------------------------------------------------
// Objects

// The stock pens, brushes and fonts; all stock fonts but the fixed ones are the system font.
HGDIOBJ GetStockObject(int object);
// Pen of PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL or PS_INSIDEFRAME; styled
// pens wider than one pixel draw solid.
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
// A brush of one colour (colours are exact: nothing is dithered).
HBRUSH CreateSolidBrush(COLORREF color);
// BS_SOLID and BS_NULL brushes; other styles give 0.
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
// Deletes a pen, brush, font or bitmap. Stock objects are ignored (TRUE); an object selected into
// a DC is not deleted (FALSE).
BOOL DeleteObject(HGDIOBJ object);
// Copies a BITMAP, LOGPEN or LOGBRUSH of the object into `buffer`; returns the bytes copied.
int GetObject(HGDIOBJ object, int size, void* buffer);

// ---------------------------------------------------------------------------------------------
// Drawing

// Fills with the brush (or a system colour given as COLOR_x + 1), right and bottom edges excluded.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// One pixel wide frame inside the rectangle, in the brush.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// Outline in the current pen, inside filled with the current brush, through the ROP2 mode.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
// Sets the current position; returns the old one as MAKELONG(x, y).
DWORD MoveTo(HDC dc, int x, int y);
// MoveTo with the old position through `old` (may be null).
BOOL MoveToEx(HDC dc, int x, int y, POINT* old);
// The current position as MAKELONG(x, y).
DWORD GetCurrentPosition(HDC dc);
// A line in the current pen from the current position up to (not including) (x, y).
BOOL LineTo(HDC dc, int x, int y);
// Inverts every pixel of the rectangle (XOR with white).
void InvertRect(HDC dc, const RECT* rect);
// Inverts every other pixel along the rectangle's edges; drawing it twice restores the pixels.
void DrawFocusRect(HDC dc, const RECT* rect);
// Combines the current brush with the destination by a raster operation.
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
// Returns the colour set, or (COLORREF)-1 outside the clip area.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
// Returns the pixel's colour, or (COLORREF)-1 outside the clip area.
COLORREF GetPixel(HDC dc, int x, int y);

// ---------------------------------------------------------------------------------------------
// Text (the system font; a negative `count` means a NUL-terminated text)

// Draws the text with its top-left corner at (x, y); in OPAQUE mode the text's cell is filled with
// the background colour first.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
// The text's width and height as MAKELONG(width, height).
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);
// The text's width and height as a SIZE.
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, SIZE* size);
// The metrics of the DC's font (the system font: height 16, ascent 13, average width 7).
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// TextOut with tab stops: none = every 8 average characters, one = every tabs[0] pixels, several
// = those positions; all relative to `tabOrigin`. Returns MAKELONG(width, height).
LONG TabbedTextOut(HDC dc, int x, int y, LPCSTR text, int count, int tabCount, const int* tabs, int tabOrigin);
DWORD GetTabbedTextExtent(HDC dc, LPCSTR text, int count, int tabCount, const int* tabs);
// Formats text in a rectangle (DT_ flags; `count` -1 = NUL-terminated); returns the text's height
// (an empty text has no lines: 0).
int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);

// ---------------------------------------------------------------------------------------------
// Bitmaps

// A colour bitmap from a device-independent bitmap of 1, 4 or 8 bits per pixel (BI_RGB); with
// CBM_INIT its pixels come from `bits` through the palette of `info`. Returns 0 for a format we
// do not read.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage);
// A black bitmap of the DC's kind (colour for screen DCs, the selected bitmap's kind otherwise).
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// A monochrome (1 plane, 1 bit) or colour (32 bits, 0x00RRGGBB) bitmap; `bits` are rows of
// bmWidthBytes (even) bytes, top-down, or null for black.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// Combines a source rectangle with the destination by a raster operation. Monochrome sources
// paint their black pixels in the destination's text colour and white ones in its background
// colour; colour sources drawn into monochrome bitmaps give white where they match the source's
// background colour.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop);
// BitBlt with nearest-neighbour scaling; a negative size mirrors, running back from its start pixel.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sourceWidth,
                int sourceHeight, DWORD rop);

// A bitmap resource of the module (RT_BITMAP: the DIB bytes without a file header).
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);

// ---------------------------------------------------------------------------------------------
// Icons and cursors

// A system icon (IDI_x, null instance; drawn in the Windows 3.1 look, 32x32) or an icon resource
// of the module (RT_ICON: a DIB of double height, colour image over a 1-bit AND mask).
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
// Draws the icon with its top-left corner at (x, y): transparent where its mask is set.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// Frees an icon; shared icons (system icons, loaded resources) stay.
BOOL DestroyIcon(HICON icon);
// A system cursor (IDC_x, null instance) or a cursor resource of the module (RT_CURSOR: a WORD
// hot spot x, a WORD hot spot y, then a 1-bit DIB of double height, XOR mask over AND mask).
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// Frees a cursor; shared cursors stay, and so does the one on screen (FALSE).
BOOL DestroyCursor(HCURSOR cursor);

// ---------------------------------------------------------------------------------------------
// Rectangles

void SetRect(RECT* rect, int left, int top, int right, int bottom);
void SetRectEmpty(RECT* rect);
void CopyRect(RECT* dest, const RECT* source);
void InflateRect(RECT* rect, int dx, int dy);
void OffsetRect(RECT* rect, int dx, int dy);
// True when the point lies inside (right and bottom edges excluded).
BOOL PtInRect(const RECT* rect, POINT point);
// The common part; an empty rectangle (all zero) and FALSE when there is none.
BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b);
// The smallest rectangle holding both; empty rectangles do not count.
BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b);
// True when the rectangle has no width or no height.
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);

// ---------------------------------------------------------------------------------------------
// System colours

// The colours of the Windows 3.1 default scheme (0 for an unknown index).
COLORREF GetSysColor(int index);
