// System information: GetVersion, GetWinFlags, GetFreeSpace. The platform presents itself as
// Windows 3.10 in 386 enhanced mode on DOS 5.0 with an 80486 and a coprocessor.
#pragma once

#include "platform/win16/types.h"

constexpr DWORD WF_PMODE = 0x0001;
constexpr DWORD WF_CPU286 = 0x0002;
constexpr DWORD WF_CPU386 = 0x0004;
constexpr DWORD WF_CPU486 = 0x0008;
constexpr DWORD WF_STANDARD = 0x0010;
constexpr DWORD WF_WIN286 = 0x0010;
constexpr DWORD WF_ENHANCED = 0x0020;
constexpr DWORD WF_WIN386 = 0x0020;
constexpr DWORD WF_CPU086 = 0x0040;
constexpr DWORD WF_CPU186 = 0x0080;
constexpr DWORD WF_LARGEFRAME = 0x0100;
constexpr DWORD WF_SMALLFRAME = 0x0200;
constexpr DWORD WF_80x87 = 0x0400;
constexpr DWORD WF_PAGING = 0x0800;
constexpr DWORD WF_WLO = 0x8000;

// The Windows version in the low word (major version 3 in its low byte, minor 10 in its high
// byte) and the DOS version 5.0 in the high word (major in the high byte): 0x05000A03.
DWORD GetVersion();
// WF_PMODE | WF_CPU486 | WF_ENHANCED | WF_80x87.
DWORD GetWinFlags();
// The memory available on the host (MemAvailable of /proc/meminfo), in bytes, capped to 32 bits.
// `flags` (GMEM_NOT_BANKED) makes no difference.
DWORD GetFreeSpace(UINT flags);
// Our extension: GetFreeSpace without the cap, the host's available memory in 64 bits.
uint64_t GetFreeSpace64(UINT flags);
