// The window table and classes: handles, registration, creation, destruction, the tree,
// window words and window text.
#include <strings.h>
#include <algorithm>
#include <cstring>

#include "platform/user/desktop_mirror.h"
#include "platform/user/hooks.h"
#include "platform/user/internal.h"
#include "platform/user/window_testing.h"

namespace user {

namespace {

// Keeps the window table, the class list, the parent, child and owner links, and each window's
// extra bytes and text, all reached through the one UserState that state() returns. findWindow
// turns a handle into a record; allocateHandle fills a slot and freeHandle moves the record to the
// graveyard, where it waits until releaseDeadWindows finds no procedure or modal loop running.
// Sending a message can run code that destroys windows, so functions keep the handle and look the
// record up again afterwards. CreateWindowEx links the record before its first messages;
// DestroyWindow hides the window, then sends WM_DESTROY downwards and WM_NCDESTROY upwards.
constexpr uint16_t kFirstHandle = 0x0100;
constexpr uint16_t kLastHandle = 0xFEFF;  // 0xFFFE and 0xFFFF are HWND_NOTOPMOST / HWND_TOPMOST

// Destroyed windows stay allocated until no call of ours can still hold them.
std::vector<std::unique_ptr<Window>>& graveyard() {
    // A Window pointer held further up the stack stays readable here, although findWindow no
    // longer returns the record.
    static std::vector<std::unique_ptr<Window>> dead;
    return dead;
}

// Class names match whatever their case, both when registering and when searching.
bool sameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// Stores the lowest byte first: 0x1234 with size 2 puts 0x34 at offset and 0x12 after it.
// readBytes reverses this. Neither checks bounds, so callers must ask inRange first.
void writeBytes(std::vector<BYTE>& bytes, int offset, uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[static_cast<size_t>(offset + i)] = static_cast<BYTE>(value >> (8 * i));
}

uint64_t readBytes(const std::vector<BYTE>& bytes, int offset, int size) {
    uint64_t v = 0;
    for (int i = 0; i < size; ++i) v |= static_cast<uint64_t>(bytes[static_cast<size_t>(offset + i)]) << (8 * i);
    return v;
}

bool inRange(const std::vector<BYTE>& bytes, int offset, int size) {
    // The sign is tested before the cast, which would turn a negative offset into a huge one. With
    // 4 bytes and size 2, offset 2 fits and 3 does not.
    return offset >= 0 && static_cast<size_t>(offset) + static_cast<size_t>(size) <= bytes.size();
}

WindowClass* classOf(const char* name) {
    if (!name) return nullptr;
    // A class may be given by its atom, carried in the pointer value itself, so such a pointer
    // must not be read as a string.
    if (IS_INTRESOURCE(name)) {
        WORD atom = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
        for (auto& c : state().classes)
            if (c->atom == atom) return c.get();
        return nullptr;
    }
    for (auto& c : state().classes)
        if (sameName(c->name, name)) return c.get();
    return nullptr;
}

// Where an overlapped window with CW_USEDEFAULT goes: cascading down the screen.
void defaultPlacement(RECT& r, bool defaultPos, bool defaultSize) {
    Window* desk = desktopWindow();
    int sw = desk->rect.right, sh = desk->rect.bottom;
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    int cx = r.right - r.left, cy = r.bottom - r.top;
    if (defaultSize) {
        cx = sw * 3 / 4;
        cy = sh * 3 / 4;
    }
    int x = r.left, y = r.top;
    if (defaultPos) {
        // Counts the steps that keep the window on the screen. With 640x480, a 480x360 window and
        // a step of 24, min(6, 5) + 1 gives 6 slots, the last at 120. A window larger than the
        // screen still gets 1, which keeps the modulo below from dividing by zero.
        int slots = std::max(1, std::min((sw - cx) / step, (sh - cy) / step) + 1);
        // The counter is shared by all windows, so successive ones step down the diagonal and
        // start again at the top left.
        int k = state().cascade++ % slots;
        x = y = k * step;
    }
    r = RECT{x, y, x + cx, y + cy};
}

void unlinkFromParent(Window* w) {
    if (Window* p = findWindow(w->parent)) {
        auto& c = p->children;
        // Later siblings move up one place, so their siblingHint may be out of date; siblingPlace
        // copes with that.
        c.erase(std::remove(c.begin(), c.end(), w->handle), c.end());
    }
}

// WM_DESTROY reaches a window before its children.
void sendDestroyDown(HWND h) {
    Window* w = findWindow(h);
    if (!w) return;
    sendTo(w, WM_DESTROY, 0, 0);
    // If the handler has already freed the window, w still points to its graveyard record, whose
    // child list can be read. The list is a copy, so children may unlink themselves during the
    // walk.
    for (HWND c : childHandles(findWindow(h) ? findWindow(h) : w)) sendDestroyDown(c);
}

// WM_NCDESTROY reaches the children first; then the window's record is released.
void sendNcDestroyUp(HWND h) {
    Window* w = findWindow(h);
    if (!w) return;
    for (HWND c : childHandles(w)) sendNcDestroyUp(c);
    w = findWindow(h);
    if (!w) return;
    sendTo(w, WM_NCDESTROY, 0, 0);
    w = findWindow(h);
    if (!w) return;
    // A child window keeps an id where others keep a menu, so only windows that aren't children
    // destroy theirs.
    if (w->menu && !isChildStyle(w) && userHooks().destroyMenu) userHooks().destroyMenu(w->menu);
    // Timers, queued messages and input state refer to the window by handle. They are cleared
    // before freeHandle, or a later window given the same number would inherit them.
    killTimersOf(h);
    purgeMessages(h);
    forgetWindowInput(h);
    unlinkFromParent(w);
    // Pairs with the increment at creation; UnregisterClass refuses a class while this count is
    // above zero.
    if (w->cls) w->cls->users--;
    freeHandle(h);
}

void markDestroying(Window* w) {
    // Marks the whole subtree before the destroy messages go out, so a nested DestroyWindow on any
    // part of it returns at once and ownedWindows skips it.
    w->destroying = true;
    ++state().treeChanges;
    noteGeometryChange();
    for (HWND c : w->children)
        if (Window* cw = findWindow(c)) markDestroying(cw);
}

void notifyParents(Window* w, WPARAM event, LPARAM lParam) {
    if (!isChildStyle(w) || (w->exStyle & WS_EX_NOPARENTNOTIFY)) return;
    HWND child = w->handle;
    HWND p = w->parent;
    // Climbs from the parent up to and including the first window that isn't a child, or one with
    // WS_EX_NOPARENTNOTIFY. The desktop is never told.
    while (Window* pw = findWindow(p)) {
        if (isDesktop(pw)) break;
        sendTo(pw, WM_PARENTNOTIFY, event, lParam);
        pw = findWindow(p);
        if (!pw || !isChildStyle(pw) || (pw->exStyle & WS_EX_NOPARENTNOTIFY)) break;
        p = pw->parent;
    }
    (void)child;
}

}  // namespace

UserState& state() {
    static UserState s;
    return s;
}

namespace {
uint64_t lookups = 0;
// Zero means no limit. allocateHandle compares it with windowsMade.
size_t windowLimit = 0;
size_t windowsMade = 0;  // handles held by windows
}  // namespace

Window* findWindow(HWND hwnd) {
    ++lookups;
    auto& t = state().windows;
    // The handle's value is the index into the table; a null handle, one past the end or an empty
    // slot all give null.
    if (!hwnd || hwnd.value >= t.size()) return nullptr;
    return t[hwnd.value].get();
}

Window* desktopWindow() {
    ensureDesktop();
    return findWindow(state().desktop);
}

bool isDesktop(const Window* w) { return w && w->handle == state().desktop; }
bool isChildStyle(const Window* w) { return w && (w->style & WS_CHILD) && !isDesktop(w); }

Window* topLevelOf(Window* w) {
    while (w && isChildStyle(w)) w = findWindow(w->parent);
    // Returns null for the desktop, and also when the climb runs out of parents.
    return isDesktop(w) ? nullptr : w;
}

bool reallyVisible(const Window* w) {
    if (!w || w->foreign) return false;
    if (isDesktop(w)) return true;
    if (!(w->style & WS_VISIBLE)) return false;
    const Window* p = findWindow(w->parent);
    while (p && !isDesktop(p)) {
        // A minimised ancestor hides what is inside it, while the window's own WS_MINIMIZE doesn't
        // count against it.
        if (!(p->style & WS_VISIBLE) || (p->style & WS_MINIMIZE)) return false;
        p = findWindow(p->parent);
    }
    // Null here means the chain broke before reaching the desktop, so the window isn't on the
    // screen.
    return p != nullptr;
}

bool enabledForInput(const Window* w) {
    // One disabled ancestor is enough to shut out input to everything below it.
    for (; w && !isDesktop(w); w = findWindow(w->parent))
        if (w->style & WS_DISABLED) return false;
    return w != nullptr;
}

POINT clientOrigin(const Window* w) {
    POINT o{0, 0};
    for (; w && !isDesktop(w); w = findWindow(w->parent)) {
        // Each client rectangle is relative to the parent's client area, so the offsets add up: a
        // child at 10 inside a window whose client starts at 104 has its origin at 114. Null and
        // the desktop give 0, 0.
        o.x += w->client.left;
        o.y += w->client.top;
    }
    return o;
}

RECT screenWindowRect(const Window* w) {
    if (isDesktop(w)) return w->rect;
    // The window's rectangle is stored in the parent's client coordinates, hence the parent's
    // origin and not its own.
    POINT o = clientOrigin(findWindow(w->parent));
    RECT r = w->rect;
    return RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
}

RECT screenClientRect(const Window* w) {
    POINT o = clientOrigin(w);
    return RECT{o.x, o.y, o.x + (w->client.right - w->client.left), o.y + (w->client.bottom - w->client.top)};
}

RECT localWindowRect(const Window* w) { return RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top}; }

RECT clientInWindow(const Window* w) {
    // Both rectangles share the parent's coordinates, so subtracting gives the frame offset:
    // client.left 104 and rect.left 100 put the client area at 4.
    return RECT{w->client.left - w->rect.left, w->client.top - w->rect.top, w->client.right - w->rect.left,
                w->client.bottom - w->rect.top};
}

namespace {
// Counts the procedures running, so that destroyed windows are freed only outside all of them.
struct SendDepth {
    SendDepth() { state().sendDepth++; }
    ~SendDepth() { state().sendDepth--; }
};
}  // namespace

LRESULT sendTo(Window* w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!w || !w->proc) return 0;
    // Handle and procedure are read before the call, since the procedure may replace itself or
    // destroy the window while it runs. Without a procedure the answer is 0.
    HWND h = w->handle;
    WNDPROC proc = w->proc;
    SendDepth depth;
    return proc(h, message, wParam, lParam);
}

HWND allocateHandle() {
    auto& s = state();
    if (windowLimit && windowsMade >= windowLimit) return HWND();
    // Sized once for every 16-bit value, so a slot exists for each handle the loop can try.
    if (s.windows.size() < 0x10000) s.windows.resize(0x10000);
    for (int tries = 0; tries <= kLastHandle - kFirstHandle; ++tries) {
        uint16_t h = s.nextHandle;
        // Numbers are handed out in rotation and wrap from 0xFEFF to 0x0100, so a freed handle
        // isn't reused until the others have had their turn. This keeps stale handles from quickly
        // naming a new window.
        s.nextHandle = (h >= kLastHandle) ? kFirstHandle : static_cast<uint16_t>(h + 1);
        if (!s.windows[h]) {
            s.windows[h] = std::make_unique<Window>();
            s.windows[h]->handle = HWND(h);
            ++windowsMade;
            return HWND(h);
        }
    }
    return HWND();
}

void freeHandle(HWND hwnd) {
    auto& t = state().windows;
    if (!hwnd || hwnd.value >= t.size() || !t[hwnd.value]) return;
    // The record is moved, not deleted: the slot is free at once, while callers still on the stack
    // can finish with their pointer.
    graveyard().push_back(std::move(t[hwnd.value]));
    --windowsMade;
}

void releaseDeadWindows() {
    // A running procedure or modal loop may hold a Window pointer, so records are deleted only
    // when there is neither.
    if (state().sendDepth == 0 && state().modal.empty()) graveyard().clear();
}

void ensureDesktop() {
    auto& s = state();
    if (s.desktop) return;
    // Classes registered here must go through registerClassInternal. RegisterClass calls
    // ensureDesktop, and with the desktop handle still unset that would recurse without end.
    registerSystemClasses();
    HWND h = allocateHandle();
    Window* w = findWindow(h);
    s.desktop = h;
    w->cls = classOf("#32769");
    if (w->cls) w->cls->users++;
    w->proc = w->cls ? w->cls->proc : nullptr;
    int width = 640, height = 480;
    screenSize(width, height);
    w->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_POPUP;
    w->rect = w->client = w->normalRect = RECT{0, 0, width, height};
    // The desktop starts with its whole area due for painting and erasing.
    w->update = Region(w->rect);
    w->erase = true;
}

WindowClass* findClass(const char* name) { return classOf(name); }

void syncDesktopSize() {
    int width = 0, height = 0;
    screenSize(width, height);
    Window* desk = desktopWindow();
    if (desk->rect.right != width || desk->rect.bottom != height) desktopResized(width, height);
}

std::string mainWindowTitle() {
    for (HWND h : childHandles(desktopWindow())) {
        const Window* w = findWindow(h);
        if (!w || w->foreign || w->isIconTitle || !(w->style & WS_VISIBLE) || w->owner) continue;
        // WS_CAPTION is made of two bits, so both must be set; a plain nonzero test would accept a
        // window with only a border.
        if ((w->style & WS_CAPTION) == WS_CAPTION) return w->text;
    }
    return std::string();
}

// Builds a record that has no class and gets no creation messages, linked at the end of its
// parent's children. A null parent means the desktop; an unknown parent or a full table gives a
// null handle.
HWND createForeignWindow(const std::string& title, HWND parent) {
    ensureDesktop();
    Window* p = parent ? findWindow(parent) : desktopWindow();
    if (!p) return HWND();
    HWND h = allocateHandle();
    Window* w = findWindow(h);
    if (!w) return HWND();
    w->foreign = true;
    w->parent = p->handle;
    w->text = title;
    w->style = parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE;
    findWindow(w->parent)->children.push_back(h);
    w->siblingHint = findWindow(w->parent)->children.size() - 1;
    noteGeometryChange();
    return h;
}

bool isInSubtree(const Window* root, const Window* w) {
    for (; w; w = findWindow(w->parent))
        if (w == root) return true;
    return false;
}

// Returns a copy, so callers can run program code for each child while the real list changes.
std::vector<HWND> childHandles(const Window* w) { return w ? w->children : std::vector<HWND>{}; }

std::vector<HWND> ownedWindows(const Window* w) {
    std::vector<HWND> out;
    if (!w) return out;
    // No list of owned windows is kept, so the whole table is scanned. Windows already being
    // destroyed are left out, which keeps DestroyWindow from visiting them again.
    for (auto& slot : state().windows)
        if (slot && slot->owner == w->handle && !slot->destroying) out.push_back(slot->handle);
    return out;
}

std::string describeWindow(HWND hwnd) {
    Window* w = findWindow(hwnd);
    if (!w) return "window " + std::to_string(hwnd.value);
    if (w->cls) {
        // The hook is asked first, for windows with a class; an empty answer falls back to the
        // class name and quoted text.
        if (auto d = userHooks().describeWindow) {
            std::string s = d(hwnd);
            if (!s.empty()) return s;
        }
    }
    std::string cls = w->cls ? w->cls->name : std::string("foreign");
    return cls + " \"" + w->text + "\"";
}

}  // namespace user

using namespace user;

WORD RegisterClass(const WNDCLASS* wc) {
    // Creating the desktop registers the system classes first, so a program can't take one of
    // their names before them.
    ensureDesktop();
    return wc ? registerClassInternal(*wc) : 0;
}

WORD user::registerClassInternal(const WNDCLASS& cls) {
    const WNDCLASS* wc = &cls;
    if (!wc->lpszClassName || !wc->lpfnWndProc || wc->cbWndExtra < 0 || wc->cbClsExtra < 0) return 0;
    // An atom, an empty name or a name already registered is refused. The duplicate test ignores
    // case, so "edit" clashes with "Edit".
    if (IS_INTRESOURCE(wc->lpszClassName) || !*wc->lpszClassName || classOf(wc->lpszClassName)) return 0;
    auto c = std::make_unique<WindowClass>();
    c->name = wc->lpszClassName;
    c->atom = state().nextAtom++;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    if (wc->lpszMenuName) {
        // The menu is kept either as a number or as a copied name, so the caller's string need not
        // outlive the call.
        if (IS_INTRESOURCE(wc->lpszMenuName))
            c->menuId = static_cast<WORD>(reinterpret_cast<uintptr_t>(wc->lpszMenuName));
        else c->menuName = wc->lpszMenuName;
    }
    c->windowExtra = wc->cbWndExtra;
    c->classExtra.assign(static_cast<size_t>(wc->cbClsExtra), 0);
    WORD atom = c->atom;
    state().classes.push_back(std::move(c));
    return atom;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    WindowClass* c = classOf(className);
    // Windows point straight at their class record, so it can't go while any exist. Names
    // beginning with "#", such as the desktop's, can't be unregistered at all.
    if (!c || c->users > 0 || c->name.starts_with("#")) return FALSE;
    auto& v = state().classes;
    v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* wc) {
    ensureDesktop();
    WindowClass* c = classOf(className);
    if (!c || !wc) return FALSE;
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->cbClsExtra = static_cast<int>(c->classExtra.size());
    wc->cbWndExtra = c->windowExtra;
    wc->hInstance = c->instance;
    wc->hIcon = c->icon;
    wc->hCursor = c->cursor;
    wc->hbrBackground = c->background;
    // This name and the class name below point into the class record, so they are valid only until
    // the class is unregistered.
    wc->lpszMenuName = c->menuId ? MAKEINTRESOURCE(c->menuId) : (c->menuName.empty() ? nullptr : c->menuName.c_str());
    wc->lpszClassName = c->name.c_str();
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    Window* w = findWindow(hwnd);
    if (!w || !buffer || size <= 0) return 0;
    std::string name = w->cls ? w->cls->name : w->foreignClass;
    // One byte is kept for the terminator: size 5 turns "Button" into "Butt" and returns 4.
    int n = std::min<int>(static_cast<int>(name.size()), size - 1);
    std::memcpy(buffer, name.data(), static_cast<size_t>(n));
    buffer[n] = 0;
    return n;
}

WORD GetClassWord(HWND hwnd, int index) {
    Window* w = findWindow(hwnd);
    if (!w || !w->cls) return 0;
    WindowClass* c = w->cls;
    switch (index) {
    case GCW_HBRBACKGROUND: return c->background.value;
    case GCW_HCURSOR: return c->cursor.value;
    case GCW_HICON: return c->icon.value;
    case GCW_HMODULE: return c->instance.value;
    case GCW_CBWNDEXTRA: return static_cast<WORD>(c->windowExtra);
    case GCW_CBCLSEXTRA: return static_cast<WORD>(c->classExtra.size());
    case GCW_STYLE: return static_cast<WORD>(c->style);
    // The named indices are negative, so any other negative index fails inRange and gives 0; from
    // zero up it is an offset into the class's extra bytes.
    default: return inRange(c->classExtra, index, 2) ? static_cast<WORD>(readBytes(c->classExtra, index, 2)) : 0;
    }
}

WORD SetClassWord(HWND hwnd, int index, WORD value) {
    Window* w = findWindow(hwnd);
    if (!w || !w->cls) return 0;
    WindowClass* c = w->cls;
    WORD old = GetClassWord(hwnd, index);
    switch (index) {
    case GCW_HBRBACKGROUND: c->background = HBRUSH(value); break;
    case GCW_HCURSOR: c->cursor = HCURSOR(value); break;
    case GCW_HICON: c->icon = HICON(value); break;
    case GCW_STYLE: c->style = value; break;
    default:
        // The two size indices have no case above, so setting them ends here: they are negative,
        // fail the range test and change nothing.
        if (!inRange(c->classExtra, index, 2)) return 0;
        writeBytes(c->classExtra, index, value, 2);
    }
    return old;
}

LONG_PTR GetClassLong(HWND hwnd, int index) {
    Window* w = findWindow(hwnd);
    if (!w || !w->cls) return 0;
    if (index == GCL_WNDPROC) return reinterpret_cast<LONG_PTR>(w->cls->proc);
    if (index == GCL_MENUNAME) return w->cls->menuId;
    // Other negative indices hold 16-bit values and share the word version.
    if (index < 0) return GetClassWord(hwnd, index);
    return inRange(w->cls->classExtra, index, 4) ? static_cast<LONG>(readBytes(w->cls->classExtra, index, 4)) : 0;
}

LONG_PTR SetClassLong(HWND hwnd, int index, LONG_PTR value) {
    Window* w = findWindow(hwnd);
    if (!w || !w->cls) return 0;
    LONG_PTR old = GetClassLong(hwnd, index);
    if (index == GCL_WNDPROC) {
        // Only windows created afterwards use the new procedure, since CreateWindowEx copies it
        // into each window.
        w->cls->proc = reinterpret_cast<WNDPROC>(value);
    } else if (index < 0) {
        SetClassWord(hwnd, index, static_cast<WORD>(value));
    } else {
        if (!inRange(w->cls->classExtra, index, 4)) return 0;
        writeBytes(w->cls->classExtra, index, static_cast<uint32_t>(value), 4);
    }
    return old;
}

HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height, HWND parent,
                  HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, className, title, style, x, y, width, height, parent, menuOrId, instance, param);
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height,
                    HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    ensureDesktop();
    syncDesktopSize();
    WindowClass* cls = classOf(className);
    if (!cls) return HWND();
    bool child = (style & WS_CHILD) != 0;
    Window* parentWin = parent ? findWindow(parent) : nullptr;
    if (parent && !parentWin) return HWND();
    if (child && !parentWin) return HWND();
    // A child needs a real parent other than the desktop; any other combination fails before
    // anything is allocated.
    if (parentWin && isDesktop(parentWin) && child) return HWND();

    HWND owner;
    if (!child) {
        // A parent given for a window that isn't a child names its owner. If it is itself a child,
        // the top-level window above it becomes the owner, and the new window hangs under the
        // desktop.
        if (parentWin && !isDesktop(parentWin)) owner = topLevelOf(parentWin)->handle;
        parentWin = desktopWindow();
        if (!(style & WS_POPUP)) style |= WS_CAPTION | WS_CLIPSIBLINGS;  // overlapped windows always have both
    }

    RECT r{x, y, x + width, y + height};
    bool overlapped = !child && !(style & WS_POPUP);
    bool defaultPos = x == CW_USEDEFAULT, defaultSize = width == CW_USEDEFAULT;
    // CW_USEDEFAULT in x discards y as well, and in width discards height. Overlapped windows then
    // get a cascade place or three quarters of the screen; others stay at 0, 0 or with an empty
    // size.
    if (defaultPos) r.left = r.top = 0;
    if (defaultSize) r.right = r.left, r.bottom = r.top;
    else if (defaultPos) r = RECT{0, 0, width, height};
    if (overlapped && (defaultPos || defaultSize)) defaultPlacement(r, defaultPos, defaultSize);

    HWND h = allocateHandle();
    if (!h) return HWND();
    Window* w = findWindow(h);
    w->cls = cls;
    cls->users++;
    w->proc = cls->proc;
    w->instance = instance;
    w->parent = parentWin->handle;
    w->owner = owner;
    // The three show states are held back until the end, so the creation messages see a hidden
    // window in its normal state. ShowWindow or the minimise and maximise calls apply them last.
    w->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    w->exStyle = exStyle;
    // The same argument is a control id for a child and a menu handle for any other window.
    if (child) w->id = static_cast<WORD>(menuOrId.value);
    else w->menu = menuOrId;
    w->extra.assign(static_cast<size_t>(cls->windowExtra), 0);
    // A window scroll bar starts with the range 0..100; a window without one has 0..0.
    if (!(style & WS_VSCROLL)) w->vscroll.max = 0;
    if (!(style & WS_HSCROLL)) w->hscroll.max = 0;
    w->rect = w->normalRect = r;
    // A first estimate, replaced by calcClientRect once WM_NCCREATE has been accepted.
    w->client = defaultClientRect(w, r);
    if (child) parentWin->children.push_back(h);  // children start at the bottom: creation order is tab order
    else parentWin->children.insert(parentWin->children.begin(), h);
    w->siblingHint = child ? parentWin->children.size() - 1 : 0;
    noteGeometryChange();

    if (!child && !w->menu && userHooks().loadMenu) {
        // The class's menu is used only when the caller gave none, and a numeric id comes before a
        // name.
        if (cls->menuId) w->menu = userHooks().loadMenu(instance, MAKEINTRESOURCE(cls->menuId));
        else if (!cls->menuName.empty()) w->menu = userHooks().loadMenu(instance, cls->menuName.c_str());
    }

    if (overlapped || (style & WS_THICKFRAME)) {
        MINMAXINFO mm{};
        sendMinMaxInfo(w, mm);
        if (!(w = findWindow(h))) return HWND();
        // The lower bound is the smaller of the two limits, so it can't pass the upper one: a
        // minimum of 100 with a maximum of 80 yields 80.
        int cx =
            std::clamp<int>(r.right - r.left, std::min(mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x), mm.ptMaxTrackSize.x);
        int cy =
            std::clamp<int>(r.bottom - r.top, std::min(mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y), mm.ptMaxTrackSize.y);
        if (!defaultSize || overlapped) {
            r.right = r.left + cx;
            r.bottom = r.top + cy;
        }
        w->rect = w->normalRect = r;
    }

    // Carries the adjusted rectangle and the full style, show bits included. It lives on this
    // stack frame, so procedures may use it only while handling WM_NCCREATE and WM_CREATE.
    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = child ? parent : owner;
    cs.x = r.left;
    cs.y = r.top;
    cs.cx = r.right - r.left;
    cs.cy = r.bottom - r.top;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = title;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;

    // A zero answer stops the creation before WM_CREATE; the linked record is then taken down
    // through the normal DestroyWindow path.
    if (!sendTo(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(h);
        return HWND();
    }
    if (!(w = findWindow(h))) return HWND();
    w->client = calcClientRect(w, w->rect);
    // From here on, each step may run program code that destroys the window, so the record is
    // looked up again each time and creation gives up with a null handle.
    if (!(w = findWindow(h))) return HWND();
    if (sendTo(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        return HWND();
    }
    if (!(w = findWindow(h))) return HWND();
    sendTo(w, WM_SIZE, SIZE_RESTORED,
           MAKELPARAM(static_cast<WORD>(w->client.right - w->client.left),
                      static_cast<WORD>(w->client.bottom - w->client.top)));
    if (!(w = findWindow(h))) return HWND();
    sendTo(w, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->client.left), static_cast<WORD>(w->client.top)));
    if (!(w = findWindow(h))) return HWND();
    notifyParents(w, WM_CREATE, MAKELPARAM(h.value, w->id));
    if (!(w = findWindow(h))) return HWND();

    // A visible window goes through ShowWindow. A hidden one only takes on the minimised or
    // maximised state.
    if (style & WS_MINIMIZE) {
        if (style & WS_VISIBLE) ShowWindow(h, SW_SHOWMINIMIZED);
        else minimizeWindow(w);
    } else if (style & WS_MAXIMIZE) {
        if (style & WS_VISIBLE) ShowWindow(h, SW_SHOWMAXIMIZED);
        else maximizeWindow(w);
    } else if (style & WS_VISIBLE) {
        ShowWindow(h, SW_SHOW);
    }
    // Showing the window can destroy it too, so the handle is returned only if it still has a
    // record.
    return findWindow(h) ? h : HWND();
}

BOOL DestroyWindow(HWND hwnd) {
    Window* w = findWindow(hwnd);
    if (!w || isDesktop(w)) return FALSE;
    // A second call, for instance from a WM_DESTROY handler, reports success and leaves the work
    // to the call already running.
    if (w->destroying) return TRUE;
    if (w->foreign) {
        // A foreign window's children are foreign too: they go with it.
        for (HWND c : childHandles(w)) DestroyWindow(c);
        if (!(w = findWindow(hwnd))) return TRUE;
        unlinkFromParent(w);
        freeHandle(hwnd);
        return TRUE;
    }

    // Ancestors hear of it before the window is marked, while it is still whole. A handler may
    // destroy it at this point, hence the test below.
    notifyParents(w, WM_DESTROY, MAKELPARAM(hwnd.value, w->id));
    if (!(w = findWindow(hwnd)) || w->destroying) return TRUE;
    markDestroying(w);

    if (w->style & WS_VISIBLE)
        setWindowPos(w, HWND(), w->rect, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!(w = findWindow(hwnd))) return TRUE;
    // Owned windows go first, each destroyed completely.
    for (HWND o : ownedWindows(w)) DestroyWindow(o);
    if (!(w = findWindow(hwnd))) return TRUE;

    // Capture, focus, activation and the caret leave before WM_DESTROY goes out, so input no
    // longer rests on a window being torn down.
    releaseCaptureIn(w);
    moveFocusOutOf(w);
    if (!(w = findWindow(hwnd))) return TRUE;
    if (state().active == hwnd) activateNext(w);
    if (!(w = findWindow(hwnd))) return TRUE;
    destroyCaretIn(w);

    sendDestroyDown(hwnd);
    sendNcDestroyUp(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return findWindow(hwnd) != nullptr; }

BOOL IsChild(HWND parent, HWND hwnd) {
    Window* p = findWindow(parent);
    Window* w = findWindow(hwnd);
    if (!p || !w || p == w) return FALSE;
    // Only WS_CHILD links are followed, so an owned popup isn't a child of its owner, and a window
    // isn't a child of itself.
    while (isChildStyle(w)) {
        w = findWindow(w->parent);
        if (w == p) return TRUE;
    }
    return FALSE;
}

HWND GetParent(HWND hwnd) {
    Window* w = findWindow(hwnd);
    if (!w) return HWND();
    if (isChildStyle(w)) return w->parent;
    return w->owner;
}

HWND SetParent(HWND child, HWND newParent) {
    Window* w = findWindow(child);
    if (!w || isDesktop(w)) return HWND();
    Window* np = newParent ? findWindow(newParent) : desktopWindow();
    // A parent inside the window's own subtree would close the tree into a loop, and every climb
    // to the desktop would then run forever.
    if (!np || isInSubtree(w, np)) return HWND();
    HWND old = w->parent;
    bool visible = reallyVisible(w);
    // The visible area is taken before the window is unlinked; afterwards the place it left on the
    // screen could no longer be worked out.
    Region oldArea = visible ? visibleRegion(w, false, false) : Region();
    unlinkFromParent(w);
    w->parent = np->handle;
    ++state().treeChanges;
    noteGeometryChange();
    // The same order as at creation: children join at the bottom, other windows at the top.
    if (isChildStyle(w)) np->children.push_back(child);
    else np->children.insert(np->children.begin(), child);
    if (!oldArea.empty()) invalidateScreenArea(oldArea, w);
    if (reallyVisible(w)) invalidateWhole(w);
    return old;
}

HWND GetDesktopWindow() { return desktopWindow()->handle; }

namespace user {

std::vector<HWND>::const_iterator siblingPlace(const std::vector<HWND>& siblings, Window* w) {
    const size_t hint = w->siblingHint;
    // One insertion or removal ahead of the window shifts it by one place, so the neighbours are
    // tried before a full search. With hint 0, hint - 1 wraps to a huge number and fails the
    // bounds test.
    for (size_t i : {hint, hint + 1, hint - 1}) {
        if (i < siblings.size() && siblings[i] == w->handle) {
            w->siblingHint = i;
            return siblings.begin() + static_cast<std::ptrdiff_t>(i);
        }
    }
    auto it = std::find(siblings.begin(), siblings.end(), w->handle);
    if (it != siblings.end()) w->siblingHint = static_cast<size_t>(it - siblings.begin());
    return it;
}

}  // namespace user

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = findWindow(hwnd);
    if (!w) return HWND();
    if (relation == GW_CHILD) {
        // A mirrored window's children are read from its window system when they are asked for.
        if (w->foreign && isMirrored(hwnd)) {
            refreshMirroredChildren(hwnd);
            // The refresh may have dropped the window itself.
            if (!(w = findWindow(hwnd))) return HWND();
        }
        return w->children.empty() ? HWND() : w->children.front();
    }
    if (relation == GW_OWNER) return w->owner;
    Window* p = findWindow(w->parent);
    if (!p) return HWND();
    const auto& sib = p->children;
    auto it = siblingPlace(sib, w);
    if (it == sib.end()) return HWND();
    // The window returned learns its place too, so the next step of a walk finds it at once.
    auto neighbour = [&](std::vector<HWND>::const_iterator at) {
        if (Window* n = findWindow(*at)) n->siblingHint = static_cast<size_t>(at - sib.begin());
        return *at;
    };
    switch (relation) {
    case GW_HWNDFIRST: return sib.front();
    case GW_HWNDLAST: return sib.back();
    case GW_HWNDNEXT: return (it + 1 == sib.end()) ? HWND() : neighbour(it + 1);
    case GW_HWNDPREV: return (it == sib.begin()) ? HWND() : neighbour(it - 1);
    default: return HWND();
    }
}

HWND GetTopWindow(HWND parent) {
    Window* p = parent ? findWindow(parent) : desktopWindow();
    return (p && !p->children.empty()) ? p->children.front() : HWND();
}

HWND GetNextWindow(HWND hwnd, UINT direction) { return GetWindow(hwnd, direction); }

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
    if (!proc) return FALSE;
    // Walks a copy of the list and skips windows that the callback has destroyed meanwhile.
    for (HWND h : childHandles(desktopWindow()))
        if (findWindow(h) && !proc(h, lParam)) return FALSE;
    return TRUE;
}

namespace {
bool enumDescendants(Window* w, WNDENUMPROC proc, LPARAM lParam) {
    for (HWND h : childHandles(w)) {
        if (!findWindow(h)) continue;
        if (!proc(h, lParam)) return false;
        // A window is reported before its descendants, and looked up again because the callback
        // may have destroyed it. One false answer ends the walk at every level.
        if (Window* c = findWindow(h); c && !enumDescendants(c, proc, lParam)) return false;
    }
    return true;
}
}  // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    Window* p = findWindow(parent);
    if (!p || !proc) return FALSE;
    return enumDescendants(p, proc, lParam) ? TRUE : FALSE;
}

HWND FindWindow(LPCSTR className, LPCSTR title) {
    for (HWND h : childHandles(desktopWindow())) {
        Window* w = findWindow(h);
        if (!w) continue;
        // Foreign windows have no class record, so a search by class name passes over them; a
        // search by title alone can find them.
        if (className && (!w->cls || !sameName(w->cls->name, className))) continue;
        if (title && w->text != title) continue;
        return h;
    }
    return HWND();
}

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = findWindow(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWW_HINSTANCE: return w->instance.value;
    case GWW_HWNDPARENT: return GetParent(hwnd).value;
    // For a window that isn't a child this slot holds the menu handle.
    case GWW_ID: return isChildStyle(w) ? w->id : w->menu.value;
    default: return inRange(w->extra, index, 2) ? static_cast<WORD>(readBytes(w->extra, index, 2)) : 0;
    }
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = findWindow(hwnd);
    if (!w) return 0;
    WORD old = GetWindowWord(hwnd, index);
    switch (index) {
    case GWW_HINSTANCE: w->instance = HINSTANCE(value); break;
    case GWW_HWNDPARENT:
        // A child's parent can't be changed here, only through SetParent, which also updates the
        // child lists.
        if (isChildStyle(w)) return 0;
        w->owner = HWND(value);
        break;
    case GWW_ID:
        if (isChildStyle(w)) w->id = value;
        else w->menu = HMENU(value);
        break;
    default:
        if (!inRange(w->extra, index, 2)) return 0;
        writeBytes(w->extra, index, value, 2);
    }
    return old;
}

LONG_PTR GetWindowLong(HWND hwnd, int index) {
    Window* w = findWindow(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    default:
        // The remaining negative indices are 16-bit fields, served by the word version.
        if (index < 0) return GetWindowWord(hwnd, index);
        return inRange(w->extra, index, 4) ? static_cast<LONG>(readBytes(w->extra, index, 4)) : 0;
    }
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) {
    Window* w = findWindow(hwnd);
    if (!w) return 0;
    LONG_PTR old = GetWindowLong(hwnd, index);
    switch (index) {
    // The previous procedure is returned, so the caller can pass messages on to it through
    // CallWindowProc.
    case GWL_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWL_STYLE:
        w->style = static_cast<DWORD>(value);
        // The new bits may change whether the window is visible or minimised, so both the geometry
        // and the iconic state count as changed.
        noteGeometryChange();
        ++state().iconicChanges;
        break;
    case GWL_EXSTYLE:
        w->exStyle = static_cast<DWORD>(value);
        noteGeometryChange();
        break;
    default:
        if (index < 0) return SetWindowWord(hwnd, index, static_cast<WORD>(value));
        if (!inRange(w->extra, index, 4)) return 0;
        writeBytes(w->extra, index, static_cast<uint32_t>(value), 4);
    }
    return old;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    // Counted as sendTo does, so windows destroyed inside the called procedure keep their records
    // until it returns.
    SendDepth depth;
    return proc(hwnd, message, wParam, lParam);
}

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    Window* w = findWindow(hwnd);
    if (!w) return FALSE;
    if (w->foreign) {
        // A foreign window's text is stored directly, with no WM_SETTEXT; null text becomes an
        // empty string for both kinds.
        w->text = text ? text : "";
        return TRUE;
    }
    return sendTo(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    Window* w = findWindow(hwnd);
    if (!w || !buffer || size <= 0) return 0;
    if (w->foreign) {
        int n = std::min<int>(static_cast<int>(w->text.size()), size - 1);
        std::memcpy(buffer, w->text.data(), static_cast<size_t>(n));
        buffer[n] = 0;
        return n;
    }
    // The buffer starts as an empty string, so it is valid even if the procedure ignores
    // WM_GETTEXT.
    buffer[0] = 0;
    return static_cast<int>(sendTo(w, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
    Window* w = findWindow(hwnd);
    if (!w) return 0;
    if (w->foreign) return static_cast<int>(w->text.size());
    return static_cast<int>(sendTo(w, WM_GETTEXTLENGTH, 0, 0));
}

namespace user::testing {
uint64_t windowLookups() { return lookups; }
// Windows already made stay. New ones fail while the count is at or above the limit, and the
// desktop counts as one; zero lifts the limit.
void limitWindows(size_t count) { windowLimit = count; }
}  // namespace user::testing
