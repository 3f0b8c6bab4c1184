// Icons and cursors: their pictures and handle tables. Platform-internal.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/gdi/handle_table.h"
#include "platform/win16/types.h"

namespace gdi {

// An icon is drawn as dest = (dest AND andMask) XOR image, pixel by pixel (0x00RRGGBB; the mask
// holds 0 or 0xFFFFFF).
struct Icon {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> image;
    std::vector<uint32_t> andMask;
    int id = 0;
    bool shared = false;  // a system icon: DestroyIcon leaves it
};

// A cursor as the display takes it: 0xAARRGGBB, alpha 0 transparent, 0x01000000 inverting.
struct Cursor {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<uint32_t> pixels;
    int id = 0;
    bool shared = false;
};

constexpr uint32_t kCursorBlack = 0xFF000000;
constexpr uint32_t kCursorWhite = 0xFFFFFFFF;
constexpr uint32_t kCursorInvert = 0x01000000;

struct PictureState {
    HandleTable<Icon> icons{0x0100};
    HandleTable<Cursor> cursors{0x0100};
    std::map<int, uint16_t> systemIcons;    // IDI_ number -> handle
    std::map<int, uint16_t> systemCursors;  // IDC_ number -> handle
    // The cursor on screen and the ShowCursor count: SetCursor and ShowCursor (platform/user)
    // keep them; DestroyCursor leaves the current cursor alone.
    HCURSOR current;
    int showCount = 0;
};

PictureState& pictures();

// The pictures of the system icons and cursors, drawn in the Windows 3.1 look; false for an
// unknown id.
bool makeSystemIcon(int id, Icon& icon);
bool makeSystemCursor(int id, Cursor& cursor);

}  // namespace gdi
