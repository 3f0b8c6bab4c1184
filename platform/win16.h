// The platform's Windows 3.x API: the platform header the application includes (with
// platform/dos.h for the DOS services, platform/automation.h for its dumps and platform/host.h in
// its host entry).
#pragma once

#include "platform/win16/charset.h"
#include "platform/win16/controls.h"
#include "platform/win16/dialog.h"
#include "platform/win16/editlist.h"
#include "platform/win16/exec.h"
#include "platform/win16/gdi.h"
#include "platform/win16/mdi.h"
#include "platform/win16/memory.h"
#include "platform/win16/menu.h"
#include "platform/win16/module.h"
#include "platform/win16/profile.h"
#include "platform/win16/strings.h"
#include "platform/win16/system.h"
#include "platform/win16/types.h"
#include "platform/win16/user.h"
