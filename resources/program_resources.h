// The program's own resources, compiled in and registered as the module "ZAN30E".
#pragma once

#include "platform/win16.h"

// The module name under which the program's resources are registered.
inline constexpr const char* programModuleName = "ZAN30E";

// Registers the program's resources (once; later calls return the same instance) and returns the
// instance that WinMain receives and every LoadString, LoadMenu and DialogBox of the program uses.
HINSTANCE registerProgramResources();
