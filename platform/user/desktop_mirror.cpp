// The mirror of the host desktop: one table of host ids and handles, brought up to date from the
// host desktop's updates.
#include "platform/user/desktop_mirror.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/display/display.h"
#include "platform/user/idle_pollers.h"
#include "platform/user/internal.h"

namespace user {
namespace {

struct MirrorState {
    std::unique_ptr<HostDesktop> desktop;
    // The display generation the mirror follows; another one installs that display's desktop.
    uint32_t generation = 0;
    bool followed = false;
    std::unordered_map<uint64_t, HWND> byId;
    std::unordered_map<WORD, uint64_t> byHandle;
    int poller = 0;
};

MirrorState& mirror() {
    static MirrorState s;
    return s;
}

// The mirrored window of host id `id`, if it still exists.
Window* mirrored(uint64_t id) {
    const auto it = mirror().byId.find(id);
    if (it == mirror().byId.end()) return nullptr;
    Window* w = findWindow(it->second);
    return w && w->foreign ? w : nullptr;
}

void forget(HWND hwnd) {
    MirrorState& m = mirror();
    const auto it = m.byHandle.find(hwnd.value);
    if (it == m.byHandle.end()) return;
    m.byId.erase(it->second);
    m.byHandle.erase(it);
}

// Destroys a mirrored window with its mirrored children.
void destroyMirrored(HWND hwnd) {
    Window* w = findWindow(hwnd);
    if (!w || !w->foreign) {
        forget(hwnd);
        return;
    }
    for (HWND c : childHandles(w)) destroyMirrored(c);
    forget(hwnd);
    DestroyWindow(hwnd);
}

void apply(Window* w, const HostWindow& host, bool child) {
    w->text = host.title;
    w->foreignClass = host.className;
    w->style &= ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    if (host.visible) w->style |= WS_VISIBLE;
    if (host.iconic && !child) w->style |= WS_MINIMIZE;
    if (host.maximized && !child) w->style |= WS_MAXIMIZE;
}

// Makes the mirrored children of `parent` (0: the top-level windows) the host's `windows`, in
// their order behind the windows that are not mirrored.
void syncLevel(HWND parent, const std::vector<HostWindow>& windows) {
    MirrorState& m = mirror();
    Window* p = parent ? findWindow(parent) : desktopWindow();
    if (!p) return;
    std::unordered_set<uint64_t> seen;
    std::vector<HWND> order;
    for (const HostWindow& host : windows) {
        if (!seen.insert(host.id).second) continue;
        Window* w = mirrored(host.id);
        if (w && w->parent != p->handle) {
            destroyMirrored(w->handle);  // it moved to another parent
            w = nullptr;
        }
        if (!w) {
            const HWND h = createForeignWindow(host.title, parent);
            if (!(w = findWindow(h))) continue;
            m.byId[host.id] = h;
            m.byHandle[h.value] = host.id;
        }
        apply(w, host, parent.value != 0);
        order.push_back(w->handle);
    }
    if (!(p = parent ? findWindow(parent) : desktopWindow())) return;
    for (HWND h : childHandles(p)) {
        const auto it = m.byHandle.find(h.value);
        if (it != m.byHandle.end() && !seen.count(it->second)) destroyMirrored(h);
    }
    if (!(p = parent ? findWindow(parent) : desktopWindow())) return;
    // Our own windows first, in their order; then the mirrored ones in the host's.
    std::vector<HWND>& children = p->children;
    std::stable_partition(children.begin(), children.end(), [&](HWND h) { return !m.byHandle.count(h.value); });
    const auto firstMirrored =
        std::find_if(children.begin(), children.end(), [&](HWND h) { return m.byHandle.count(h.value) != 0; });
    children.erase(firstMirrored, children.end());
    children.insert(children.end(), order.begin(), order.end());
}

void poll() {
    MirrorState& m = mirror();
    if (!m.desktop) return;
    std::vector<HostWindow> windows;
    if (m.desktop->update(windows)) syncLevel(HWND(), windows);
}

void replace(std::unique_ptr<HostDesktop> desktop) {
    MirrorState& m = mirror();
    std::vector<WORD> handles;
    for (const auto& [handle, id] : m.byHandle) handles.push_back(handle);
    for (WORD h : handles) destroyMirrored(HWND(h));
    m.byId.clear();
    m.byHandle.clear();
    m.desktop = std::move(desktop);
    if (m.desktop && !m.poller) m.poller = addIdlePoller(poll);
    if (!m.desktop && m.poller) {
        removeIdlePoller(m.poller);
        m.poller = 0;
    }
    poll();
}

}  // namespace

void installDesktopMirror(std::unique_ptr<HostDesktop> desktop) {
    MirrorState& m = mirror();
    m.generation = displayGeneration();
    m.followed = true;
    replace(std::move(desktop));
}

void followHostDesktop() {
    MirrorState& m = mirror();
    if (m.followed && m.generation == displayGeneration()) return;
    m.generation = displayGeneration();
    m.followed = true;
    Display* d = currentDisplay();
    std::unique_ptr<HostDesktop> desktop = d ? d->openHostDesktop() : nullptr;
    if (desktop || m.desktop) replace(std::move(desktop));
}

bool desktopMirrored() { return mirror().desktop != nullptr; }

bool isMirrored(HWND hwnd) { return mirror().byHandle.count(hwnd.value) != 0; }

void refreshMirroredChildren(HWND hwnd) {
    MirrorState& m = mirror();
    const auto it = m.byHandle.find(hwnd.value);
    if (!m.desktop || it == m.byHandle.end()) return;
    syncLevel(hwnd, m.desktop->children(it->second));
}

BOOL showMirroredWindow(HWND hwnd, int command) {
    Window* w = findWindow(hwnd);
    if (!w) return FALSE;
    const BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    MirrorState& m = mirror();
    const auto it = m.byHandle.find(hwnd.value);
    if (!m.desktop || it == m.byHandle.end()) return wasVisible;
    switch (command) {
    case SW_SHOWNORMAL:
    case SW_SHOW:
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
    case SW_RESTORE:
        m.desktop->show(it->second);
        // What the host now shows arrives with its next update; until then the mirror says so.
        w->style = (w->style | WS_VISIBLE) & ~WS_MINIMIZE;
        break;
    default: break;
    }
    return wasVisible;
}

}  // namespace user
