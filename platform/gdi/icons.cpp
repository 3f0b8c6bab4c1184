// Icons: the system icons, icons from resource bytes, DrawIcon.
#include "platform/gdi/dib.h"
#include "platform/gdi/icon_cursor.h"
#include "platform/gdi/pictures.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/resource_pictures.h"

namespace gdi {

// Builds icons, keeps them in one table for the whole run, and draws and drops them by handle.
// Icons from a system id and icons from resource bytes end in the same table, and the number it
// gives out is the handle. DrawIcon looks that number up and combines the icon's two pixel arrays
// with the raster of the device context. The shared flag decides whether DestroyIcon really
// removes an entry.
PictureState& pictures() {
    static auto* p = new PictureState;  // lives for the whole run
    return *p;
}

}  // namespace gdi

namespace {

HICON systemIcon(int id) {
    gdi::PictureState& p = gdi::pictures();
    auto it = p.systemIcons.find(id);
    if (it != p.systemIcons.end()) return it->second;
    gdi::Icon icon;
    if (!gdi::makeSystemIcon(id, icon)) return 0;
    icon.shared = true;
    const uint16_t h = p.icons.add(std::move(icon));
    // A failed add (0) is not remembered, so the next request for this id tries again.
    if (h) p.systemIcons[id] = h;
    return h;
}

}  // namespace

HICON gdiIconFromResource(const void* data, size_t size, int id) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    gdi::DibHeader h;
    // The height counts image and mask rows together, so it must be even: 64 means 32 rows of
    // each.
    if (!gdi::readDibHeader(bytes, size, h) || h.height % 2 != 0) return 0;
    const int rows = h.height / 2;
    gdi::Icon icon;
    icon.width = h.width;
    icon.height = rows;
    icon.id = id;
    const size_t imageBytes = gdi::dibStride(h.width, h.bitCount) * size_t(rows);
    if (!gdi::decodeDibRows(h, bytes + h.bitsOffset, size - h.bitsOffset, rows, icon.image)) return 0;
    gdi::DibHeader mask = h;
    mask.bitCount = 1;
    mask.height = rows;
    mask.palette = {0, 0xFFFFFF};
    const size_t maskAt = h.bitsOffset + imageBytes;
    // Tested before the subtraction, since size - maskAt is unsigned and would wrap to a huge
    // length.
    if (maskAt > size || !gdi::decodeDibRows(mask, bytes + maskAt, size - maskAt, rows, icon.andMask)) return 0;
    return gdi::pictures().icons.add(std::move(icon));
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    if (!instance) return IS_INTRESOURCE(name) ? systemIcon(int(reinterpret_cast<uintptr_t>(name))) : HICON(0);
    return gdiLoadIconResource(instance, name);
}

BOOL DrawIcon(HDC h, int x, int y, HICON handle) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    const gdi::Icon* icon = gdi::pictures().icons.find(handle.value);
    gdi::Raster r;
    if (!dc || !icon || !gdi::rasterOf(*dc, r)) return FALSE;
    const RECT box{x + r.origin.x, y + r.origin.y, x + r.origin.x + icon->width, y + r.origin.y + icon->height};
    for (const RECT& c : r.clip) {
        const RECT part = rectIntersection(box, c);
        for (int py = part.top; py < part.bottom; ++py) {
            uint32_t* row = r.row(py);
            // May wrap below zero, but adding px brings it back: with box.left 10, the first row's
            // pixel 10 gives index 0.
            const size_t base = size_t(py - box.top) * size_t(icon->width) - size_t(box.left);
            for (int px = part.left; px < part.right; ++px) {
                const uint32_t image =
                    r.mono ? gdi::monoOf(icon->image[base + size_t(px)]) : icon->image[base + size_t(px)];
                // Mask 0 replaces the pixel with the image; mask 0xFFFFFF keeps it where the image
                // is 0 and inverts it where the image is white.
                row[px] = (row[px] & icon->andMask[base + size_t(px)]) ^ image;
            }
        }
    }
    gdi::touched(r);
    return TRUE;
}

BOOL DestroyIcon(HICON handle) {
    gdi::PictureState& p = gdi::pictures();
    const gdi::Icon* icon = p.icons.find(handle.value);
    if (!icon) return FALSE;
    if (!icon->shared) p.icons.remove(handle.value);
    return TRUE;
}
