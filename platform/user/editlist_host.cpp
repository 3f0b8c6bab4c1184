// The table of the controls' states, by window handle.
#include "platform/user/editlist_host.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace user::controls {

namespace {

// Keeps each control's state in `live` while its window exists, and in `detached` while a running
// message still holds a pointer to it. Moving the unique_ptr leaves the object at its address, so
// such pointers stay valid until releaseState erases it.
struct StateTable {
    std::unordered_map<uint16_t, std::unique_ptr<ControlState>> live;
    std::vector<std::unique_ptr<ControlState>> detached;  // destroyed, still in use by a message
};

StateTable& table() {
    static StateTable t;
    return t;
}

}  // namespace

// A second state for the same handle replaces the first and deletes it at once.
void attachState(HWND hwnd, std::unique_ptr<ControlState> state) { table().live[hwnd.value] = std::move(state); }

ControlState* findState(HWND hwnd) {
    auto& live = table().live;
    auto it = live.find(hwnd.value);
    return it == live.end() ? nullptr : it->second.get();
}

void detachState(HWND hwnd) {
    auto& t = table();
    auto it = t.live.find(hwnd.value);
    if (it == t.live.end()) return;
    it->second->destroyed = true;
    t.detached.push_back(std::move(it->second));
    t.live.erase(it);
}

void releaseState(ControlState* state) {
    auto& d = table().detached;
    d.erase(std::remove_if(d.begin(), d.end(), [&](const auto& p) { return p.get() == state; }), d.end());
}

}  // namespace user::controls
