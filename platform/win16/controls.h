// Standard controls: buttons, statics, edits and list boxes; MessageBox; directory lists.
#pragma once

#include "platform/win16/types.h"
