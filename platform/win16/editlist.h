// The EDIT and LISTBOX controls: styles, messages, notifications and owner-draw records.
#pragma once

#include "platform/win16/types.h"
