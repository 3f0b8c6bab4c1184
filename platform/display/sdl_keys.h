// The SDL display's keyboard translation: SDL key codes, scan codes and modifier states (passed as
// plain integers, so this header needs no SDL) to Windows virtual keys. Platform-internal; a pure
// function, tested without a window.
#pragma once

#include <cstdint>

struct VirtualKey {
    int vk = 0;             // 0: a key Windows has no virtual key for
    bool extended = false;  // on the extended part of the keyboard (cursor block, right Ctrl/Alt, keypad Enter and /)
};

// `keycode` is an SDL_Keycode, `scancode` an SDL_Scancode, `mod` the SDL_Keymod state. Letters and
// named keys follow the key code (the layout); digits and punctuation fall back to the key's
// position (scan code), as the OEM virtual keys of a US keyboard. The keypad digits give
// VK_NUMPAD0-9 with Num Lock on and the cursor keys without it.
VirtualKey sdlKeyToVirtualKey(int32_t keycode, int scancode, uint16_t mod);

// The character Windows types for a virtual key that SDL gives no text for: Return 13, Escape 27,
// Tab 9, Backspace 8, Ctrl+A..Z 1..26 (Ctrl without Alt); 0 for all other keys.
uint8_t controlCharacterOf(int vk, uint16_t mod);
