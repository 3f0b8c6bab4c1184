// The one application state of the run.
#include "core/app_state.h"

AppState app;
