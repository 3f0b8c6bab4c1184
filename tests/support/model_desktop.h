// A host desktop of the test's own, for the window manager's mirror: the test decides which
// windows the host has and sees which ones were shown.
#pragma once

#include <map>
#include <vector>

#include "platform/display/host_desktop.h"

namespace testsupport {

// What the host holds; the test changes it and sets `changed` for the next update to report it.
struct HostModel {
    std::vector<HostWindow> windows;
    std::map<uint64_t, std::vector<HostWindow>> children;
    bool changed = true;
    std::vector<uint64_t> shown;
};

class ModelDesktop : public HostDesktop {
public:
    explicit ModelDesktop(HostModel& model) : model_(model) {}
    bool update(std::vector<HostWindow>& windows) override {
        if (!model_.changed) return false;
        model_.changed = false;
        windows = model_.windows;
        return true;
    }
    std::vector<HostWindow> children(uint64_t id) override { return model_.children[id]; }
    void show(uint64_t id) override { model_.shown.push_back(id); }

private:
    HostModel& model_;
};

inline HostWindow hostWindow(uint64_t id, const char* title, const char* cls, bool visible = true, bool iconic = false,
                             bool maximized = false) {
    return HostWindow{id, title, cls, visible, iconic, maximized};
}

}  // namespace testsupport
