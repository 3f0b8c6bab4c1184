// SDL keys to Windows virtual keys.
#include "platform/display/sdl_keys.h"

#include <SDL.h>

namespace {

// Virtual keys of the Windows API (public values).
// clang-format off
enum : int {
    // Letters and digits need no constants: their virtual keys equal the ASCII codes of 'A' to 'Z'
    // and '0' to '9'.
    VK_BACK = 0x08, VK_TAB = 0x09, VK_CLEAR = 0x0C, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
    VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21,
    VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
    VK_DOWN = 0x28, VK_SNAPSHOT = 0x2C, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_LWIN = 0x5B, VK_RWIN = 0x5C,
    VK_APPS = 0x5D, VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F, VK_F1 = 0x70, VK_F13 = 0x7C, VK_NUMLOCK = 0x90, VK_SCROLL = 0x91,
    VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD, VK_OEM_PERIOD = 0xBE,
    VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE,
    VK_OEM_102 = 0xE2,
};
// clang-format on

VirtualKey key(int vk, bool extended = false) { return VirtualKey{vk, extended}; }

// The keypad, which depends on Num Lock.
bool keypad(int32_t k, bool numLock, VirtualKey& out) {
    // Each row holds the virtual key with Num Lock on, then the one with it off. The 5 has no
    // cursor key, so it gives VK_CLEAR.
    static constexpr struct {
        int32_t code;
        int withNum;
        int withoutNum;
    } pad[] = {
        {SDLK_KP_0, VK_NUMPAD0 + 0, VK_INSERT},  {SDLK_KP_1, VK_NUMPAD0 + 1, VK_END},
        {SDLK_KP_2, VK_NUMPAD0 + 2, VK_DOWN},    {SDLK_KP_3, VK_NUMPAD0 + 3, VK_NEXT},
        {SDLK_KP_4, VK_NUMPAD0 + 4, VK_LEFT},    {SDLK_KP_5, VK_NUMPAD0 + 5, VK_CLEAR},
        {SDLK_KP_6, VK_NUMPAD0 + 6, VK_RIGHT},   {SDLK_KP_7, VK_NUMPAD0 + 7, VK_HOME},
        {SDLK_KP_8, VK_NUMPAD0 + 8, VK_UP},      {SDLK_KP_9, VK_NUMPAD0 + 9, VK_PRIOR},
        {SDLK_KP_PERIOD, VK_DECIMAL, VK_DELETE},
    };
    for (const auto& p : pad)
        if (p.code == k) {
            // The extended flag stays false here. That is what tells keypad 7 without Num Lock
            // from the Home key of the cursor block: both give VK_HOME, but named() sets the flag
            // for the latter.
            out = key(numLock ? p.withNum : p.withoutNum);
            return true;
        }
    // These keys ignore Num Lock. Enter shares VK_RETURN with the main Return key, and only the
    // extended flag keeps them apart.
    switch (k) {
    case SDLK_KP_MULTIPLY: out = key(VK_MULTIPLY); return true;
    case SDLK_KP_PLUS: out = key(VK_ADD); return true;
    case SDLK_KP_MINUS: out = key(VK_SUBTRACT); return true;
    case SDLK_KP_DIVIDE: out = key(VK_DIVIDE, true); return true;
    case SDLK_KP_ENTER: out = key(VK_RETURN, true); return true;
    default: return false;
    }
}

// Keys named by their key code.
bool named(int32_t k, VirtualKey& out) {
    switch (k) {
    case SDLK_RETURN: out = key(VK_RETURN); return true;
    case SDLK_ESCAPE: out = key(VK_ESCAPE); return true;
    case SDLK_BACKSPACE: out = key(VK_BACK); return true;
    case SDLK_TAB: out = key(VK_TAB); return true;
    case SDLK_SPACE: out = key(VK_SPACE); return true;
    case SDLK_UP: out = key(VK_UP, true); return true;
    case SDLK_DOWN: out = key(VK_DOWN, true); return true;
    case SDLK_LEFT: out = key(VK_LEFT, true); return true;
    case SDLK_RIGHT: out = key(VK_RIGHT, true); return true;
    case SDLK_INSERT: out = key(VK_INSERT, true); return true;
    case SDLK_DELETE: out = key(VK_DELETE, true); return true;
    case SDLK_HOME: out = key(VK_HOME, true); return true;
    case SDLK_END: out = key(VK_END, true); return true;
    case SDLK_PAGEUP: out = key(VK_PRIOR, true); return true;
    case SDLK_PAGEDOWN: out = key(VK_NEXT, true); return true;
    // Both Shift keys give the same result, so the side is lost; for Ctrl and Alt the extended
    // flag marks the right one.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: out = key(VK_SHIFT); return true;
    case SDLK_LCTRL: out = key(VK_CONTROL); return true;
    case SDLK_RCTRL: out = key(VK_CONTROL, true); return true;
    case SDLK_LALT: out = key(VK_MENU); return true;
    case SDLK_RALT: out = key(VK_MENU, true); return true;
    case SDLK_LGUI: out = key(VK_LWIN, true); return true;
    case SDLK_RGUI: out = key(VK_RWIN, true); return true;
    case SDLK_APPLICATION: out = key(VK_APPS, true); return true;
    case SDLK_CAPSLOCK: out = key(VK_CAPITAL); return true;
    case SDLK_NUMLOCKCLEAR: out = key(VK_NUMLOCK, true); return true;
    case SDLK_SCROLLLOCK: out = key(VK_SCROLL); return true;
    case SDLK_PAUSE: out = key(VK_PAUSE); return true;
    case SDLK_PRINTSCREEN: out = key(VK_SNAPSHOT, true); return true;
    default: break;
    }
    // SDL numbers F1 to F12 in one run, so the offset carries over: F5 gives 0x70 + 4 = 0x74.
    if (k >= SDLK_F1 && k <= SDLK_F12) {
        out = key(VK_F1 + (k - SDLK_F1));
        return true;
    }
    // A separate range, because SDL's codes for F13 to F24 do not follow on from F12, although the
    // virtual keys do (0x7B, then 0x7C).
    if (k >= SDLK_F13 && k <= SDLK_F24) {
        out = key(VK_F13 + (k - SDLK_F13));
        return true;
    }
    // SDL's letter key codes are lower case, while virtual keys use the upper case codes: SDLK_c
    // gives 'C', 0x43.
    if (k >= SDLK_a && k <= SDLK_z) {
        out = key('A' + (k - SDLK_a));
        return true;
    }
    return false;
}

// Digits and punctuation by their position on the keyboard.
bool positional(int s, VirtualKey& out) {
    // Scan codes run from 1 to 9 with 0 after them, so 0 has its own case below. Going by position
    // keeps the digit keys working on layouts where the unshifted key types a symbol.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) {
        out = key('1' + (s - SDL_SCANCODE_1));
        return true;
    }
    switch (s) {
    case SDL_SCANCODE_0: out = key('0'); return true;
    case SDL_SCANCODE_SEMICOLON: out = key(VK_OEM_1); return true;
    case SDL_SCANCODE_EQUALS: out = key(VK_OEM_PLUS); return true;
    case SDL_SCANCODE_COMMA: out = key(VK_OEM_COMMA); return true;
    case SDL_SCANCODE_MINUS: out = key(VK_OEM_MINUS); return true;
    case SDL_SCANCODE_PERIOD: out = key(VK_OEM_PERIOD); return true;
    case SDL_SCANCODE_SLASH: out = key(VK_OEM_2); return true;
    case SDL_SCANCODE_GRAVE: out = key(VK_OEM_3); return true;
    case SDL_SCANCODE_LEFTBRACKET: out = key(VK_OEM_4); return true;
    case SDL_SCANCODE_BACKSLASH: out = key(VK_OEM_5); return true;
    case SDL_SCANCODE_RIGHTBRACKET: out = key(VK_OEM_6); return true;
    case SDL_SCANCODE_APOSTROPHE: out = key(VK_OEM_7); return true;
    case SDL_SCANCODE_NONUSBACKSLASH: out = key(VK_OEM_102); return true;
    default: return false;
    }
}

}  // namespace

// The layout must be asked before the position. On a French keyboard M sits where a US one has the
// semicolon: named() finds the letter and returns 'M', while positional() alone would give
// VK_OEM_1. A result with vk 0 makes the SDL display drop the key event.
VirtualKey sdlKeyToVirtualKey(int32_t keycode, int scancode, uint16_t mod) {
    VirtualKey out;
    if (keypad(keycode, (mod & KMOD_NUM) != 0, out)) return out;
    if (named(keycode, out)) return out;
    if (positional(scancode, out)) return out;
    return VirtualKey{};
}

// Used for key presses only. A nonzero result fills the event's character, so text SDL sends
// afterwards is not merged into it; 0 leaves the place free for that text.
uint8_t controlCharacterOf(int vk, uint16_t mod) {
    // Tested before the modifiers, so these four keep their character even with Ctrl or Alt held.
    switch (vk) {
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    case VK_TAB: return 9;
    case VK_BACK: return 8;
    default: break;
    }
    // Ctrl together with Alt is how AltGr can appear, and it may type an ordinary character, so
    // that case is left to SDL's text. Ctrl+C gives 0x43 - 0x41 + 1 = 3.
    const bool ctrl = (mod & KMOD_CTRL) != 0, alt = (mod & KMOD_ALT) != 0;
    if (ctrl && !alt && vk >= 'A' && vk <= 'Z') return uint8_t(vk - 'A' + 1);
    return 0;
}
