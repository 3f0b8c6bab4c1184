// Pens, brushes and the object functions shared by all kinds: stock objects, deletion, GetObject.
#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi_state.h"

using gdi::GdiObject;

namespace {

// Creates pens and brushes as entries of one object table and serves the calls that work on every
// kind of object. Creation fills a GdiObject, sets its kind and adds it; the kind then tells
// GetObject which record to build. Deletion depends on two things kept in the object, its stock
// flag and its count of selections.
uint16_t addObject(GdiObject o) { return gdi::state().objects.add(std::move(o)); }

}  // namespace

HGDIOBJ GetStockObject(int object) {
    if (object < 0 || object >= int(std::size(gdi::state().stock)) || object == gdi::kDefaultBitmap) return 0;
    return gdi::state().stock[object];
}

HPEN CreatePen(int style, int width, COLORREF color) {
    if (style < int(PS_SOLID) || style > int(PS_INSIDEFRAME)) return 0;
    GdiObject o;
    o.kind = GdiObject::Kind::Pen;
    // A width of 0 or less becomes 1, and the top byte of the colour is dropped: 0x02FF0000 is
    // kept as 0xFF0000.
    o.pen = gdi::Pen{UINT(style), std::max(1, width), color & 0xFFFFFF};
    return addObject(std::move(o));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    return pen ? CreatePen(int(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor) : HPEN(0);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    GdiObject o;
    o.kind = GdiObject::Kind::Brush;
    o.brush = gdi::Brush{BS_SOLID, color & 0xFFFFFF};
    return addObject(std::move(o));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return 0;
    if (brush->lbStyle == BS_SOLID) return CreateSolidBrush(brush->lbColor);
    // Only solid and null brushes are made; other styles fail with 0.
    if (brush->lbStyle != BS_NULL) return 0;
    GdiObject o;
    o.kind = GdiObject::Kind::Brush;
    o.brush = gdi::Brush{BS_NULL, 0};
    return addObject(std::move(o));
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* o = gdi::findObject(object.value);
    if (!o) return FALSE;
    // Deleting a stock object reports success but leaves it in the table, so its handle stays
    // usable.
    if (o->stock) return TRUE;
    // A selected object stays, because a device context still refers to it.
    if (o->selections > 0) return FALSE;
    gdi::state().objects.remove(object.value);
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
    GdiObject* o = gdi::findObject(object.value);
    if (!o || size <= 0) return 0;
    // Copies at most `size` bytes, so a short buffer gets the start of the record. With a null
    // buffer nothing is written, but the count is still returned.
    auto copyOut = [&](const auto& record) {
        const int n = std::min(size, int(sizeof(record)));
        if (buffer) std::memcpy(buffer, &record, size_t(n));
        return n;
    };
    switch (o->kind) {
    case GdiObject::Kind::Bitmap: {
        const gdi::Bitmap& b = o->bitmap;
        BITMAP bm;
        bm.bmWidth = b.width;
        bm.bmHeight = b.height;
        bm.bmPlanes = 1;
        bm.bmBitsPixel = b.mono ? 1 : 32;
        // Mono rows are rounded up to whole 16-bit words: a width of 17 gives 4 bytes, against 68
        // in colour.
        bm.bmWidthBytes = b.mono ? (b.width + 15) / 16 * 2 : b.width * 4;
        return copyOut(bm);
    }
    case GdiObject::Kind::Pen: {
        LOGPEN p;
        p.lopnStyle = o->pen.style;
        p.lopnWidth.x = o->pen.width;
        p.lopnColor = o->pen.color;
        return copyOut(p);
    }
    case GdiObject::Kind::Brush: {
        LOGBRUSH b;
        b.lbStyle = o->brush.style;
        b.lbColor = o->brush.color;
        return copyOut(b);
    }
    case GdiObject::Kind::Font: return 0;
    }
    return 0;
}
