// The SDL display on SDL's offscreen "dummy" video driver: event translation and presentation.
// No host window is needed; where the driver is missing the tests are skipped.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/display/sdl_display.h"
#include "platform/gdi/surface.h"

namespace {

class SdlDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both drivers must be named before the display is opened, since SDL reads these variables
        // when it starts its subsystems; the 1 replaces a value already set.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        SdlDisplayOptions options;
        options.width = 200;
        options.height = 100;
        // Host coordinates are twice the display's, so a 200 by 100 display answers to host
        // positions up to 399, 199.
        options.zoom = 2;
        display = SdlDisplay::open(options, error);
        // A skip raised in SetUp also keeps the test body from running, so the tests may use
        // display without checking it.
        if (!display) GTEST_SKIP() << "no SDL video: " << error;
        // Drops what opening the window has queued; the tests count events exactly.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    std::unique_ptr<SdlDisplay> display;

    // Zeroes the event first, so fields not set here hold no leftovers. SDL copies the event into
    // its queue, so a local one will do.
    static void pushKey(Uint32 type, SDL_Keycode key, SDL_Scancode scan, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = scan;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    static void pushText(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Bounded by the event's fixed text array: longer text would be cut, not overrun it.
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        SDL_PushEvent(&e);
    }
    // Takes events until none is ready; the timeout of 0 keeps the last call from waiting.
    std::vector<InputEvent> drain() {
        std::vector<InputEvent> out;
        InputEvent e;
        while (display->nextEvent(e, 0)) out.push_back(e);
        return out;
    }
};

TEST_F(SdlDisplayTest, TextJoinsTheKeyPressItFollows) {
    pushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT);
    pushText("A");
    pushKey(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A);
    pushText("\xC3\xA9\xE2\x82\xAC");  // composed text without a key: e acute, euro
    pushKey(SDL_KEYDOWN, SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL);
    const std::vector<InputEvent> events = drain();
    // Five SDL events go in and five come out, but not one for one: "A" merges into its key press,
    // while the composed text splits into two Char events.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(events[0].vk, 'A');
    EXPECT_EQ(events[0].ch, 'A');
    EXPECT_EQ(events[1].type, InputEvent::Type::KeyUp);
    EXPECT_EQ(events[2].type, InputEvent::Type::Char);
    // The bytes C3 A9 are U+00E9, which has the same value in Windows-1252; the euro, U+20AC, has
    // to be mapped.
    EXPECT_EQ(events[2].ch, 0xE9);
    EXPECT_EQ(events[3].ch, 0x80) << "the euro sign of Windows-1252";
    EXPECT_EQ(events[4].vk, 'C');
    // No text event was pushed for this key, so the character comes from the key itself: 'C' is
    // the third letter.
    EXPECT_EQ(events[4].ch, 3) << "Ctrl+C types 3";
}

TEST_F(SdlDisplayTest, WithoutX11ThereIsNoHostDesktop) {
    // The dummy video driver has no window system to read other programs' windows from.
    EXPECT_EQ(display->openHostDesktop(), nullptr);
}

TEST_F(SdlDisplayTest, MouseCoordinatesLoseTheZoom) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    // Odd positions round down: 101 / 2 is 50 and 41 / 2 is 20. The motion to 399, 199 lands on
    // the last column and row, 199 and 99, still inside the display.
    e.button.x = 101;
    e.button.y = 41;
    SDL_PushEvent(&e);
    // Starts from zeros again, because the event is a union and the button's values would
    // otherwise lie under the motion's fields.
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 399;
    e.motion.y = 199;
    SDL_PushEvent(&e);
    const std::vector<InputEvent> events = drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::ButtonDown);
    EXPECT_EQ(events[0].button, InputEvent::Right);
    EXPECT_EQ(events[0].x, 50);
    EXPECT_EQ(events[0].y, 20);
    EXPECT_EQ(events[1].x, 199);
    EXPECT_EQ(events[1].y, 99);
}

TEST_F(SdlDisplayTest, WindowEvents) {
    // The two data values matter for the size change alone; the other window events leave them 0.
    auto window = [](Uint8 what, int a = 0, int b = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = a;
        e.window.data2 = b;
        SDL_PushEvent(&e);
    };
    // Halved by the zoom and rounded down, 641 by 480 becomes 320 by 240.
    window(SDL_WINDOWEVENT_SIZE_CHANGED, 641, 480);
    window(SDL_WINDOWEVENT_MINIMIZED);
    // A repeated minimize is swallowed: five SDL events yield four.
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const std::vector<InputEvent> events = drain();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputEvent::Type::Resize);
    EXPECT_EQ(events[0].width, 320);
    EXPECT_EQ(events[0].height, 240);
    // The display's own width follows the resize, not just the event.
    EXPECT_EQ(display->width(), 320);
    EXPECT_EQ(events[1].type, InputEvent::Type::Minimize);
    EXPECT_EQ(events[2].type, InputEvent::Type::Restore);
    EXPECT_EQ(events[3].type, InputEvent::Type::Quit);
}

TEST_F(SdlDisplayTest, PresentsChangedSurfacesAndTakesCursors) {
    Surface s;
    s.resize(200, 100, 0x336699);
    display->present(s);
    EXPECT_FALSE(s.changed);
    uint32_t pixels[4] = {0xFF000000, 0xFFFFFFFF, 0x01000000, 0};
    CursorImage cursor;
    cursor.width = 2;
    cursor.height = 2;
    // The image only points at the array, which must stay alive during setCursor; its four values
    // fill the 2 by 2 cursor.
    cursor.pixels = pixels;
    cursor.id = 7;
    display->setCursor(cursor);
    // A cursor image without size or pixels must be accepted too, here right after a real one.
    display->setCursor(CursorImage{});
    display->beep(0x30);  // silent without a device, never failing
    // This clock is not virtual, so the test can set only a generous upper bound.
    EXPECT_LT(display->now(), 60000u);
}

}  // namespace
