// Dialog templates, modal and modeless dialogs and the dialog manager.
#pragma once

#include "platform/win16/types.h"
