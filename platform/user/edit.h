// The EDIT control (single-line edit fields). Platform-internal: the window manager registers the
// class when it starts; programs use it through CreateWindow("EDIT", ...) and the EM_ messages.
#pragma once

namespace user {

// Registers the class "EDIT" and its line in the window dump.
void registerEditClass();

}  // namespace user
