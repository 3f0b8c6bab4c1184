// Cursors: the system cursors, cursors from resource bytes, and freeing them. Which cursor the
// display shows is USER's (platform/user/cursor.cpp).
#include <algorithm>

#include "platform/gdi/dib.h"
#include "platform/gdi/icon_cursor.h"
#include "platform/gdi/pictures.h"
#include "platform/gdi/resource_pictures.h"

namespace {

// Hands out cursor handles from one shared table. A system cursor is built when its id is first
// asked for and remembered, so later requests get the same handle, while resource bytes are
// decoded into a new cursor on each call. LoadCursor takes the first way when no instance is
// given. DestroyCursor removes only a cursor that is neither shared nor the current one.
HCURSOR systemCursor(int id) {
    gdi::PictureState& p = gdi::pictures();
    auto it = p.systemCursors.find(id);
    if (it != p.systemCursors.end()) return it->second;
    gdi::Cursor cursor;
    if (!gdi::makeSystemCursor(id, cursor)) return 0;
    cursor.shared = true;
    const uint16_t h = p.cursors.add(std::move(cursor));
    if (h) p.systemCursors[id] = h;
    return h;
}

}  // namespace

HCURSOR gdiCursorFromResource(const void* data, size_t size, int id) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (!bytes || size < 4) return 0;
    gdi::DibHeader h;
    // Four hotspot bytes precede the DIB. Its height counts both masks, so 64 stored rows make a
    // cursor 32 high.
    if (!gdi::readDibHeader(bytes + 4, size - 4, h) || h.bitCount != 1 || h.height % 2 != 0) return 0;
    const int rows = h.height / 2;
    // The masks are bits, whatever colours the palette names.
    h.palette = {0, 0xFFFFFF};
    const uint8_t* bits = bytes + 4 + h.bitsOffset;
    const size_t available = size - 4 - h.bitsOffset;
    // The XOR mask comes first: at 32 x 32 it takes 4 * 32 = 128 bytes, and the AND mask starts
    // right after.
    const size_t maskBytes = gdi::dibStride(h.width, 1) * size_t(rows);
    std::vector<uint32_t> xorMask, andMask;
    if (!gdi::decodeDibRows(h, bits, available, rows, xorMask)) return 0;
    if (available < maskBytes || !gdi::decodeDibRows(h, bits + maskBytes, available - maskBytes, rows, andMask))
        return 0;
    gdi::Cursor c;
    c.width = h.width;
    c.height = rows;
    // A hotspot beyond the picture is pulled back to its last column or row.
    c.hotX = std::min(int(bytes[0] | bytes[1] << 8), h.width - 1);
    c.hotY = std::min(int(bytes[2] | bytes[3] << 8), rows - 1);
    c.id = id;
    c.pixels.resize(xorMask.size());
    for (size_t i = 0; i < xorMask.size(); ++i) {
        const bool a = andMask[i] != 0, x = xorMask[i] != 0;
        // With the AND bit clear, the XOR bit picks white or black; with it set, the XOR bit picks
        // inversion or 0.
        c.pixels[i] = a ? (x ? gdi::kCursorInvert : 0) : (x ? gdi::kCursorWhite : gdi::kCursorBlack);
    }
    return gdi::pictures().cursors.add(std::move(c));
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    if (!instance) return IS_INTRESOURCE(name) ? systemCursor(int(reinterpret_cast<uintptr_t>(name))) : HCURSOR(0);
    return gdiLoadCursorResource(instance, name);
}

BOOL DestroyCursor(HCURSOR cursor) {
    gdi::PictureState& p = gdi::pictures();
    const gdi::Cursor* c = p.cursors.find(cursor.value);
    if (!c) return FALSE;
    // Reported as done but kept, because systemCursors goes on handing out this handle.
    if (c->shared) return TRUE;
    if (p.current == cursor) return FALSE;  // the cursor on screen stays until another replaces it
    p.cursors.remove(cursor.value);
    return TRUE;
}
