// The host's desktop mirrored as foreign windows: the other programs' top-level windows of the
// window system our host window lives in (platform/display/host_desktop.h), with 16-bit handles,
// their titles, classes and states, kept current while the message loop runs, their children read
// when they are asked for, and ShowWindow passed on to the real window. Without a host desktop
// (headless, Wayland) nothing is mirrored, and WinExec's stand-ins take the started programs'
// place. Platform-internal.
#pragma once

#include <memory>

#include "platform/display/host_desktop.h"
#include "platform/win16/types.h"

namespace user {

// Mirrors `desktop` (null: none) from now on, in place of any desktop mirrored before, whose
// windows go. The desktop of the installed display takes its place when another display is
// installed.
void installDesktopMirror(std::unique_ptr<HostDesktop> desktop);
// Mirrors the installed display's desktop when the display has changed since the last call, and
// takes the host desktop's news. Every look of the queue for a message calls this.
void followHostDesktop();
// A host desktop is mirrored.
bool desktopMirrored();

// `hwnd` is a mirrored window (a host window or one of its children).
bool isMirrored(HWND hwnd);
// Reads the children of a mirrored window from the host anew: the children that still exist
// keep their handles, new ones get handles at the back, gone ones are destroyed.
void refreshMirroredChildren(HWND hwnd);
// ShowWindow of a foreign window: a mirrored one is shown on the host (mapped and raised without
// the focus) for the commands that show a window; a stand-in does not change. Returns whether the
// window was visible before.
BOOL showMirroredWindow(HWND hwnd, int command);

}  // namespace user
