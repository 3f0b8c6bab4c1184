// Work the message loop does for platform services that watch something outside the queue (the
// programs WinExec started): each time a loop looks for a message (GetMessage, PeekMessage,
// WaitMessage) every registered poller runs once. Platform-internal.
#pragma once

#include <cstdint>
#include <functional>

namespace user {

// A poller must be quick, must not wait and must not throw; it may add or remove pollers.
using IdlePoller = std::function<void()>;

// While any poller is registered, a loop waiting for input wakes at least this often (ms), so
// that the poller notices changes without input arriving.
constexpr uint32_t kIdlePollInterval = 100;

// Registers a poller; the number removes it again.
int addIdlePoller(IdlePoller poller);
void removeIdlePoller(int id);
bool idlePollersRegistered();
// Runs every registered poller once.
void runIdlePollers();

}  // namespace user
