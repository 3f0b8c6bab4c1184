// The multiple-document interface: MDI client, frame and child procedures.
#pragma once

#include "platform/win16/types.h"
