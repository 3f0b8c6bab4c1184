// The LISTBOX control. Platform-internal: the window manager registers the class when it starts;
// programs use it through CreateWindow("LISTBOX", ...) and the LB_ messages.
#pragma once

#include <cstddef>

namespace user {

// Registers the class "LISTBOX" and its lines in the window dump.
void registerListBoxClass();

// The bytes of items and texts that list boxes created from now on can hold before LB_ADDSTRING
// answers LB_ERRSPACE (0 = the default of 64 KB, as a Windows 3.x list box's heap). For tests.
void setListBoxStorageLimit(size_t bytes);

}  // namespace user
