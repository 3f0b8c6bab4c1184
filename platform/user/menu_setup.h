// Joins menus and the MDI client to the window manager. Platform-internal.
#pragma once

namespace user {

// Registers the popup-menu class "#32768" and the "MDIClient" class, and installs the menu hooks
// of the window manager (menu bar height and painting, the menu loop, class menus). Called with
// the system classes, before the desktop exists.
void registerMenuSystem();

}  // namespace user
