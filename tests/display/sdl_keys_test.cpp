// The SDL display's key translation, a pure function of SDL's key code, scan code and modifiers.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/display/sdl_keys.h"

namespace {

TEST(SdlKeys, KeysBecomeWindowsVirtualKeys) {
    struct Case {
        // Used only to name the failing row.
        const char* name;
        // Decides letters by the keyboard's layout: SDLK_z on the physical Y key gives 'Z', not
        // 'Y'.
        SDL_Keycode key;
        // The physical key decides where the key code names no usable character: the ampersand on
        // the 1 key of an AZERTY keyboard gives '1', and the umlaut on the semicolon key gives
        // 0xBA.
        SDL_Scancode scan;
        // Matters in this table for the keypad digits: keypad 3 is 0x63 with Num Lock and page
        // down, 0x22, without it.
        uint16_t mod;
        // Letters and digits use their ASCII codes, letters in upper case; 0 means the key has no
        // virtual key.
        int vk;
        // Tells apart keys that share a virtual key: Return and keypad Enter are both 0x0D, and
        // only Enter is extended. In the same way 0x22 is extended from the page down key but not
        // from keypad 3.
        bool extended;
    } cases[] = {
        {"letter", SDLK_q, SDL_SCANCODE_Q, KMOD_NONE, 'Q', false},
        {"letter of the layout (z on a German keyboard)", SDLK_z, SDL_SCANCODE_Y, KMOD_NONE, 'Z', false},
        {"digit", SDLK_7, SDL_SCANCODE_7, KMOD_NONE, '7', false},
        {"digit row of an AZERTY keyboard", SDLK_AMPERSAND, SDL_SCANCODE_1, KMOD_NONE, '1', false},
        {"F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, 0x70, false},
        {"F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, 0x7B, false},
        {"up", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, 0x26, true},
        {"page down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_NONE, 0x22, true},
        {"insert", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE, 0x2D, true},
        {"delete", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, 0x2E, true},
        {"home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NONE, 0x24, true},
        {"return", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, 0x0D, false},
        {"keypad enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, 0x0D, true},
        {"escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, 0x1B, false},
        {"tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, 0x09, false},
        {"backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 0x08, false},
        {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, 0x20, false},
        {"left shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_NONE, 0x10, false},
        {"right control", SDLK_RCTRL, SDL_SCANCODE_RCTRL, KMOD_NONE, 0x11, true},
        {"alt", SDLK_LALT, SDL_SCANCODE_LALT, KMOD_NONE, 0x12, false},
        {"keypad plus", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, 0x6B, false},
        {"keypad minus", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, KMOD_NONE, 0x6D, false},
        {"keypad star", SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, KMOD_NONE, 0x6A, false},
        {"keypad 3 with Num Lock", SDLK_KP_3, SDL_SCANCODE_KP_3, KMOD_NUM, 0x63, false},
        {"keypad 3 without Num Lock", SDLK_KP_3, SDL_SCANCODE_KP_3, KMOD_NONE, 0x22, false},
        {"period", SDLK_PERIOD, SDL_SCANCODE_PERIOD, KMOD_NONE, 0xBE, false},
        {"backslash", SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, KMOD_NONE, 0xDC, false},
        {"o umlaut on a German keyboard", SDLK_SEMICOLON + 0x1000, SDL_SCANCODE_SEMICOLON, KMOD_NONE, 0xBA, false},
        {"no virtual key", SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY, KMOD_NONE, 0, false},
    };
    for (const Case& c : cases) {
        // Nothing is pressed and no display is opened; each row stands alone, so their order does
        // not matter.
        const VirtualKey k = sdlKeyToVirtualKey(c.key, c.scan, c.mod);
        EXPECT_EQ(k.vk, c.vk) << c.name;
        EXPECT_EQ(k.extended, c.extended) << c.name;
    }
}

TEST(SdlKeys, ControlCharactersOfKeysWithoutText) {
    EXPECT_EQ(controlCharacterOf(0x0D, KMOD_NONE), 13);
    EXPECT_EQ(controlCharacterOf(0x1B, KMOD_NONE), 27);
    // Shift does not change the tab character.
    EXPECT_EQ(controlCharacterOf(0x09, KMOD_LSHIFT), 9);
    EXPECT_EQ(controlCharacterOf(0x08, KMOD_NONE), 8);
    // Ctrl with a letter gives its place in the alphabet: 'A' is 65 - 64 = 1 and 'Z' is 90 - 64 =
    // 26. Left and right Ctrl count alike.
    EXPECT_EQ(controlCharacterOf('A', KMOD_LCTRL), 1);
    EXPECT_EQ(controlCharacterOf('Z', KMOD_RCTRL), 26);
    // AltGr can arrive as right Alt together with left Ctrl. Taken as plain Ctrl, Q would type 17
    // besides the character AltGr produces.
    EXPECT_EQ(controlCharacterOf('Q', KMOD_RALT | KMOD_LCTRL), 0) << "AltGr types its own text";
    EXPECT_EQ(controlCharacterOf('A', KMOD_NONE), 0) << "letters get their text from SDL";
    // 0x70 is F1 here, but also the ASCII code of a small p. The Ctrl rule must therefore accept
    // the upper case range only, or Ctrl+F1 would type a control character.
    EXPECT_EQ(controlCharacterOf(0x70, KMOD_LCTRL), 0);
}

}  // namespace
