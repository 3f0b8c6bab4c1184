// The classes the system provides before any program registers its own: one registration call
// per part of the window manager, in the order they build on each other.
#include "platform/user/dialog_classes.h"
#include "platform/user/edit.h"
#include "platform/user/internal.h"
#include "platform/user/listbox.h"
#include "platform/user/menu_setup.h"

namespace user {

void registerSystemClasses() {
    registerDesktopClasses();
    registerMenuSystem();
    dialogs::registerDialogClasses();
    registerEditClass();
    registerListBoxClass();
}

}  // namespace user
