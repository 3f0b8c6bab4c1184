// Basic types of the Windows 3.x API as our platform layer declares them.
//
// Handles are 16-bit values from the platform's handle tables, one distinct type per kind of
// object, 0 meaning none. WPARAM is unsigned and LPARAM/LRESULT signed, both pointer-sized, so an
// LPARAM can carry a pointer; message parameters are packed as Windows 3.x packs them.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using BOOL = int;
using UINT = unsigned int;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using COLORREF = DWORD;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// A 16-bit handle of one kind. Integers convert to it implicitly (so 0 and casts from WPARAM work
// as in C); it converts back to integers only explicitly, and never to a handle of another kind.
template <class Kind>
struct Handle16 {
    uint16_t value = 0;

    constexpr Handle16() = default;
    constexpr Handle16(std::nullptr_t) {}
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    constexpr Handle16(T v) : value(static_cast<uint16_t>(v)) {}

    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    explicit constexpr operator T() const {
        return static_cast<T>(value);
    }
    explicit constexpr operator bool() const { return value != 0; }
    constexpr bool operator!() const { return value == 0; }

    friend constexpr bool operator==(Handle16, Handle16) = default;
    friend constexpr auto operator<=>(Handle16, Handle16) = default;
};

struct HwndKind {};
struct HmenuKind {};
struct HdcKind {};
struct HbitmapKind {};
struct HpenKind {};
struct HbrushKind {};
struct HfontKind {};
struct HiconKind {};
struct HcursorKind {};
struct HinstanceKind {};
struct HlocalKind {};
struct HglobalKind {};
struct HrsrcKind {};
struct HaccelKind {};
struct HrgnKind {};

using HWND = Handle16<HwndKind>;
using HMENU = Handle16<HmenuKind>;
using HDC = Handle16<HdcKind>;
using HBITMAP = Handle16<HbitmapKind>;
using HPEN = Handle16<HpenKind>;
using HBRUSH = Handle16<HbrushKind>;
using HFONT = Handle16<HfontKind>;
using HICON = Handle16<HiconKind>;
using HCURSOR = Handle16<HcursorKind>;
using HINSTANCE = Handle16<HinstanceKind>;
using HMODULE = HINSTANCE;
using HLOCAL = Handle16<HlocalKind>;
using HGLOBAL = Handle16<HglobalKind>;
using HRSRC = Handle16<HrsrcKind>;
using HACCEL = Handle16<HaccelKind>;
using HRGN = Handle16<HrgnKind>;

// Any GDI object (pen, brush, font, bitmap, region): what SelectObject and DeleteObject take.
// Every GDI handle converts to it implicitly; it converts back only by an explicit cast.
struct HGDIOBJ {
    uint16_t value = 0;

    constexpr HGDIOBJ() = default;
    constexpr HGDIOBJ(std::nullptr_t) {}
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    constexpr HGDIOBJ(T v) : value(static_cast<uint16_t>(v)) {}
    constexpr HGDIOBJ(HPEN h) : value(h.value) {}
    constexpr HGDIOBJ(HBRUSH h) : value(h.value) {}
    constexpr HGDIOBJ(HFONT h) : value(h.value) {}
    constexpr HGDIOBJ(HBITMAP h) : value(h.value) {}
    constexpr HGDIOBJ(HRGN h) : value(h.value) {}

    template <class Kind>
    explicit constexpr operator Handle16<Kind>() const {
        return Handle16<Kind>(value);
    }
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    explicit constexpr operator T() const {
        return static_cast<T>(value);
    }
    explicit constexpr operator bool() const { return value != 0; }
    constexpr bool operator!() const { return value == 0; }

    friend constexpr bool operator==(HGDIOBJ, HGDIOBJ) = default;
    friend constexpr auto operator<=>(HGDIOBJ, HGDIOBJ) = default;
};

template <class Kind>
struct std::hash<Handle16<Kind>> {
    size_t operator()(Handle16<Kind> h) const noexcept { return h.value; }
};

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);
using FARPROC = void*;

struct POINT {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
    friend constexpr bool operator==(const SIZE&, const SIZE&) = default;
};

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

struct MSG {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

// Message parameter packing, as in Windows 3.x.
template <class T>
constexpr WORD LOWORD(T v) {
    return static_cast<WORD>(static_cast<uintptr_t>(v) & 0xFFFF);
}
template <class T>
constexpr WORD HIWORD(T v) {
    return static_cast<WORD>((static_cast<uintptr_t>(v) >> 16) & 0xFFFF);
}
template <class T>
constexpr BYTE LOBYTE(T v) {
    return static_cast<BYTE>(static_cast<uintptr_t>(v) & 0xFF);
}
template <class T>
constexpr BYTE HIBYTE(T v) {
    return static_cast<BYTE>((static_cast<uintptr_t>(v) >> 8) & 0xFF);
}
constexpr LONG MAKELONG(WORD low, WORD high) {
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return MAKELONG(low, high); }
constexpr LRESULT MAKELRESULT(WORD low, WORD high) { return MAKELONG(low, high); }
constexpr WORD MAKEWORD(BYTE low, BYTE high) { return static_cast<WORD>(low | (static_cast<WORD>(high) << 8)); }
// The signed coordinates of a mouse message's lParam.
constexpr POINT MAKEPOINT(LPARAM l) { return POINT{static_cast<int16_t>(LOWORD(l)), static_cast<int16_t>(HIWORD(l))}; }

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r | (static_cast<DWORD>(g) << 8) | (static_cast<DWORD>(b) << 16));
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// Resource ids given as numbers travel in a name pointer, as MAKEINTRESOURCE does.
inline LPCSTR MAKEINTRESOURCE(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(id)); }
inline bool IS_INTRESOURCE(LPCSTR name) { return (reinterpret_cast<uintptr_t>(name) >> 16) == 0; }
