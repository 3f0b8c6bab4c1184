// The window classes of the dialog manager: the dialog class, BUTTON and STATIC, with their dump
// hooks. Platform-internal: the window manager registers them with its own system classes.
#pragma once

namespace dialogs {

// Registers the classes (before the desktop exists: no API call that creates it may run here).
void registerDialogClasses();

}  // namespace dialogs
