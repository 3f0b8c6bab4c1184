// The SDL display: one resizable host window is the screen.
//
// What it does:
//   - shows the screen surface as a streaming texture, scaled by an integer zoom with nearest
//     neighbour sampling, presented only when the surface changed or the window was exposed;
//   - keyboard: SDL keys become Windows virtual keys (sdl_keys.cpp); the text SDL reports right
//     after a key press becomes that key's `ch`, other text becomes Char events; Return, Escape,
//     Tab, Backspace and Ctrl+letter carry their control characters;
//   - mouse buttons (left, right, middle), moves and the wheel, in logical coordinates;
//   - resizing the host window resizes the logical screen (window size / zoom);
//   - minimising and restoring in both directions, reported only when the state changes;
//   - closing the window is a Quit event;
//   - the host window's title follows the caption of the program's main window;
//   - the host clipboard as ANSI text (CR LF inside, LF on the host);
//   - cursors as SDL cursors (colour, or monochrome when the cursor inverts), cached per id;
//   - the beep (sdl_sound.cpp);
//   - on X11, the X server's desktop of the other programs' windows (x11_desktop.cpp).
// What it leaves out on purpose:
//   - high-DPI scaling other than the zoom, full-screen mode, several host windows;
//   - mouse buttons beyond the middle one, horizontal wheel movement, touch and game controllers;
#include "platform/display/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "platform/display/host_settings.h"
#include "platform/display/sdl_keys.h"
#include "platform/display/sdl_sound.h"
#include "platform/display/sdl_video_driver.h"
#include "platform/display/sdl_x11_window.h"
#include "platform/display/x11_desktop.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/charset.h"

struct SdlDisplay::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    int width = 0;
    int height = 0;
    int zoom = 1;
    uint32_t start = 0;
    bool exposed = true;
    bool minimized = false;
    std::string title;  // ANSI, as the window manager gives it

    std::deque<InputEvent> queue;
    bool keyDownPending = false;  // the queue's last event is a key press that may get its text

    std::map<int, SDL_Cursor*> cursors;  // by id
    SDL_Cursor* uncached = nullptr;      // the last cursor without an id
    SDL_Cursor* shown = nullptr;
    bool cursorHidden = false;

    std::unique_ptr<SdlBeeper> beeper = std::make_unique<SdlBeeper>();

    ~State() {
        beeper.reset();
        for (auto& [id, c] : cursors) SDL_FreeCursor(c);
        if (uncached) SDL_FreeCursor(uncached);
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last SDL user shuts SDL down, which also releases what it opened on the host (D-Bus).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    void push(const InputEvent& e) {
        queue.push_back(e);
        keyDownPending = e.type == InputEvent::Type::KeyDown;
    }
    void translate(const SDL_Event& e);
    void translateWindow(const SDL_WindowEvent& w);
    void translateText(const char* utf8);
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) translate(e);
    }
    int logical(int v) const { return v / zoom; }
    SDL_Cursor* makeCursor(const CursorImage& image) const;
};

namespace {

InputEvent event(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

int buttonOf(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return InputEvent::Left;
    case SDL_BUTTON_RIGHT: return InputEvent::Right;
    case SDL_BUTTON_MIDDLE: return InputEvent::Middle;
    default: return 0;
    }
}

// CR LF (and lone CR) to LF for the host; LF to CR LF for the program.
std::string toHostLines(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string toProgramLines(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) out += '\r';
        out += s[i];
    }
    return out;
}

}  // namespace

void SdlDisplay::State::translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: push(event(InputEvent::Type::Quit)); break;
    case SDL_WINDOWEVENT: translateWindow(e.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const VirtualKey k = sdlKeyToVirtualKey(e.key.keysym.sym, e.key.keysym.scancode, e.key.keysym.mod);
        if (!k.vk) break;
        InputEvent ev = event(e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp);
        ev.vk = k.vk;
        ev.extended = k.extended;
        if (e.type == SDL_KEYDOWN) ev.ch = controlCharacterOf(k.vk, e.key.keysym.mod);
        push(ev);
        break;
    }
    case SDL_TEXTINPUT: translateText(e.text.text); break;
    case SDL_MOUSEMOTION: {
        InputEvent ev = event(InputEvent::Type::MouseMove);
        ev.x = logical(e.motion.x);
        ev.y = logical(e.motion.y);
        push(ev);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int b = buttonOf(e.button.button);
        if (!b) break;
        InputEvent ev =
            event(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp);
        ev.button = b;
        ev.x = logical(e.button.x);
        ev.y = logical(e.button.y);
        push(ev);
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.y == 0) break;
        InputEvent ev = event(InputEvent::Type::Wheel);
        ev.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        ev.x = logical(x);
        ev.y = logical(y);
        push(ev);
        break;
    }
    default: break;
    }
}

void SdlDisplay::State::translateWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        const int nw = std::max(1, logical(w.data1)), nh = std::max(1, logical(w.data2));
        exposed = true;
        if (nw == width && nh == height) break;
        width = nw;
        height = nh;
        InputEvent ev = event(InputEvent::Type::Resize);
        ev.width = nw;
        ev.height = nh;
        push(ev);
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!minimized) push(event(InputEvent::Type::Minimize));
        minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (minimized) push(event(InputEvent::Type::Restore));
        minimized = false;
        exposed = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED: exposed = true; break;
    default: break;
    }
}

void SdlDisplay::State::translateText(const char* utf8) {
    const std::string ansi = charset::utf8ToAnsi(utf8);
    size_t i = 0;
    if (keyDownPending && !queue.empty() && queue.back().ch == 0 && !ansi.empty()) {
        queue.back().ch = uint8_t(ansi[0]);
        i = 1;
    }
    for (; i < ansi.size(); ++i) {
        InputEvent ev = event(InputEvent::Type::Char);
        ev.ch = uint8_t(ansi[i]);
        push(ev);
    }
    keyDownPending = false;
}

SDL_Cursor* SdlDisplay::State::makeCursor(const CursorImage& c) const {
    const int z = zoom, w = c.width * z, h = c.height * z;
    auto at = [&](int x, int y) { return c.pixels[size_t(y / z) * size_t(c.width) + size_t(x / z)]; };
    const bool inverts = std::any_of(c.pixels, c.pixels + size_t(c.width) * size_t(c.height),
                                     [](uint32_t p) { return p == 0x01000000; });
    if (inverts && w % 8 == 0) {
        // SDL's monochrome cursor: data 1 mask 1 black, 0 1 white, 1 0 inverted, 0 0 transparent.
        std::vector<Uint8> data(size_t(w / 8) * size_t(h)), mask(data.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t p = at(x, y);
                const size_t byte = size_t(y) * size_t(w / 8) + size_t(x / 8);
                const Uint8 bit = Uint8(0x80 >> (x % 8));
                const bool invert = p == 0x01000000, opaque = (p >> 24) == 0xFF;
                const bool black = opaque && (p & 0xFFFFFF) < 0x808080;
                if (black || invert) data[byte] |= bit;
                if (opaque) mask[byte] |= bit;
            }
        return SDL_CreateCursor(data.data(), mask.data(), w, h, c.hotX * z, c.hotY * z);
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        for (int x = 0; x < w; ++x) {
            const uint32_t p = at(x, y);
            row[x] = p == 0x01000000 ? 0xFF000000 : p;  // no inversion in colour cursors: black
        }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(s, c.hotX * z, c.hotY * z);
    SDL_FreeSurface(s);
    return cursor;
}

namespace {

// Starts SDL's video on the first driver of videoDriversToTry that works; false with the error
// of the last one, or a line of our own when there is no display at all.
bool initVideo(std::string& error) {
    const VideoEnvironment environment = currentVideoEnvironment();
    const std::vector<std::string> drivers = videoDriversToTry(environment);
    error = "no X11 or Wayland display to open a window on";
    for (const std::string& driver : drivers) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            // SDL's offscreen and dummy drivers show a window nobody sees: only when asked for.
            const char* current = SDL_GetCurrentVideoDriver();
            const bool invisible =
                current && (SDL_strcmp(current, "offscreen") == 0 || SDL_strcmp(current, "dummy") == 0);
            if (!invisible || !environment.requested.empty()) return true;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            continue;
        }
        error = SDL_GetError();
    }
    return false;
}

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::open(const SdlDisplayOptions& options, std::string& error) {
    if (!initVideo(error)) return nullptr;
    auto s = std::make_unique<State>();
    SDL_Rect usable{0, 0, 1024, 768};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 1024, 768};
    int width = options.width > 0 ? options.width : 1024;
    int height = options.height > 0 ? options.height : 768;
    int zoom = options.zoom > 0 ? options.zoom : host::displayZoom();
    if (zoom <= 0) zoom = usable.w >= 2 * width && usable.h >= 2 * height ? 2 : 1;
    s->zoom = std::clamp(zoom, 1, 8);
    if (options.width <= 0) width = std::max(320, std::min(width, usable.w / s->zoom));
    // Leave room for the host window's title bar.
    if (options.height <= 0) height = std::max(240, std::min(height, (usable.h - 48) / s->zoom));
    s->width = width;
    s->height = height;

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    s->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * s->zoom,
                                 height * s->zoom, SDL_WINDOW_RESIZABLE);
    if (!s->window) {
        error = SDL_GetError();
        return nullptr;
    }
    s->renderer = SDL_CreateRenderer(s->window, -1, 0);
    if (!s->renderer) s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_SOFTWARE);
    if (!s->renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_StartTextInput();
    s->start = SDL_GetTicks();
    return std::unique_ptr<SdlDisplay>(new SdlDisplay(std::move(s)));
}

SdlDisplay::SdlDisplay(std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlDisplay::~SdlDisplay() = default;

int SdlDisplay::width() const { return state_->width; }
int SdlDisplay::height() const { return state_->height; }
int SdlDisplay::zoom() const { return state_->zoom; }

bool SdlDisplay::nextEvent(InputEvent& ev, uint32_t timeoutMs) {
    State& s = *state_;
    s.pump();
    if (s.queue.empty() && timeoutMs != 0) {
        SDL_Event e;
        const int got = timeoutMs == kWaitForever
                            ? SDL_WaitEvent(&e)
                            : SDL_WaitEventTimeout(&e, int(std::min<uint32_t>(timeoutMs, 0x7FFFFFFF)));
        if (got) {
            s.translate(e);
            s.pump();  // the text of a key press arrives with it
        }
    }
    if (s.queue.empty()) return false;
    ev = s.queue.front();
    s.queue.pop_front();
    if (s.queue.empty()) s.keyDownPending = false;
    return true;
}

void SdlDisplay::present(Surface& surface) {
    State& s = *state_;
    if (!surface.changed && !s.exposed) return;
    if (surface.width <= 0 || surface.height <= 0) return;
    if (!s.texture || s.textureWidth != surface.width || s.textureHeight != surface.height) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, surface.width,
                                      surface.height);
        s.textureWidth = surface.width;
        s.textureHeight = surface.height;
        if (!s.texture) return;
    }
    SDL_UpdateTexture(s.texture, nullptr, surface.pixels.data(), surface.width * 4);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    const SDL_Rect dest{0, 0, surface.width * s.zoom, surface.height * s.zoom};
    SDL_RenderCopy(s.renderer, s.texture, nullptr, &dest);
    SDL_RenderPresent(s.renderer);
    surface.changed = false;
    s.exposed = false;
}

uint32_t SdlDisplay::now() const { return SDL_GetTicks() - state_->start; }

void SdlDisplay::setCursor(const CursorImage& image) {
    State& s = *state_;
    if (!image.pixels || image.width <= 0 || image.height <= 0) {
        if (!s.cursorHidden) SDL_ShowCursor(SDL_DISABLE);
        s.cursorHidden = true;
        return;
    }
    if (s.cursorHidden) SDL_ShowCursor(SDL_ENABLE);
    s.cursorHidden = false;
    SDL_Cursor* c = nullptr;
    if (image.id > 0) {
        auto it = s.cursors.find(image.id);
        if (it == s.cursors.end()) {
            c = s.makeCursor(image);
            if (c) s.cursors[image.id] = c;
        } else {
            c = it->second;
        }
    } else {
        SDL_Cursor* made = s.makeCursor(image);
        if (made) {
            SDL_SetCursor(made);
            if (s.uncached) SDL_FreeCursor(s.uncached);
            s.uncached = made;
            s.shown = made;
        }
        return;
    }
    if (!c) c = SDL_GetDefaultCursor();
    if (c != s.shown) SDL_SetCursor(c);
    s.shown = c;
}

void SdlDisplay::mousePosition(int& x, int& y) const {
    SDL_GetMouseState(&x, &y);
    x = state_->logical(x);
    y = state_->logical(y);
}

void SdlDisplay::beep(unsigned type) { state_->beeper->beep(type); }

std::string SdlDisplay::clipboardText() const {
    if (!SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string utf8 = text;
    SDL_free(text);
    return charset::utf8ToAnsi(toProgramLines(utf8));
}

void SdlDisplay::setClipboardText(const std::string& ansi) {
    SDL_SetClipboardText(charset::ansiToUtf8(toHostLines(ansi)).c_str());
}

void SdlDisplay::setTitle(const std::string& ansi) {
    if (ansi == state_->title) return;
    state_->title = ansi;
    SDL_SetWindowTitle(state_->window, charset::ansiToUtf8(ansi).c_str());
}

std::unique_ptr<HostDesktop> SdlDisplay::openHostDesktop() {
    const unsigned long own = sdlX11Window(state_->window);
    if (!own) return nullptr;
    std::string error;
    return openX11Desktop(nullptr, own, error);
}

void SdlDisplay::raise() {
    State& s = *state_;
    if (s.minimized) setMinimized(false);
    SDL_RaiseWindow(s.window);
}

void SdlDisplay::setMinimized(bool minimized) {
    State& s = *state_;
    if (minimized == s.minimized) return;
    s.minimized = minimized;  // set first, so the window event it causes is not reported back
    if (minimized) {
        SDL_MinimizeWindow(s.window);
    } else {
        SDL_RestoreWindow(s.window);
    }
}
