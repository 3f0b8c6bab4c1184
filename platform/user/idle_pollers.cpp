// The list of idle pollers the message loop runs.
#include "platform/user/idle_pollers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace user {
namespace {

struct Pollers {
    std::vector<std::pair<int, IdlePoller>> list;
    int nextId = 1;
};

Pollers& pollers() {
    static Pollers p;
    return p;
}

}  // namespace

int addIdlePoller(IdlePoller poller) {
    Pollers& p = pollers();
    int id = p.nextId++;
    p.list.emplace_back(id, std::move(poller));
    return id;
}

void removeIdlePoller(int id) {
    auto& list = pollers().list;
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; }),
               list.end());
}

bool idlePollersRegistered() { return !pollers().list.empty(); }

void runIdlePollers() {
    // A poller may change the list: run what was registered when the pass began and is still there.
    std::vector<int> ids;
    for (const auto& entry : pollers().list) ids.push_back(entry.first);
    for (int id : ids) {
        auto& list = pollers().list;
        auto it = std::find_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; });
        if (it == list.end()) continue;
        IdlePoller poller = it->second;  // the poller may remove itself while it runs
        poller();
    }
}

}  // namespace user
