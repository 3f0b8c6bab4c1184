// The handle tables of the GDI, the stock objects and the common lookups.
#include "platform/gdi/gdi_state.h"

#include "platform/gdi/font.h"

namespace gdi {

namespace {

// Resolves 16-bit handles to drawing objects and device contexts, and counts how many contexts
// have each object selected. The first call of state() builds the tables and the stock objects.
// newDC selects stock defaults and raises their counts; destroyDC lowers the counts of whatever is
// selected by then and frees the context. Code that changes a selection in between must move the
// counts too, or they drift.
uint16_t addStock(GdiState& s, GdiObject o) {
    o.stock = true;
    return s.objects.add(std::move(o));
}

GdiObject stockPen(UINT style, COLORREF color) {
    GdiObject o;
    o.kind = GdiObject::Kind::Pen;
    o.pen = Pen{style, 1, color};
    return o;
}

GdiObject stockBrush(UINT style, COLORREF color) {
    GdiObject o;
    o.kind = GdiObject::Kind::Brush;
    o.brush = Brush{style, color};
    return o;
}

GdiObject stockFont(FontFace& face) {
    GdiObject o;
    o.kind = GdiObject::Kind::Font;
    o.font.face = &face;
    return o;
}

// Works on the state passed in, because it runs while state() is still initialising its static;
// calling state() from here would re-enter that initialisation.
void createStockObjects(GdiState& s) {
    s.stock[WHITE_BRUSH] = addStock(s, stockBrush(BS_SOLID, RGB(255, 255, 255)));
    s.stock[LTGRAY_BRUSH] = addStock(s, stockBrush(BS_SOLID, RGB(192, 192, 192)));
    s.stock[GRAY_BRUSH] = addStock(s, stockBrush(BS_SOLID, RGB(128, 128, 128)));
    s.stock[DKGRAY_BRUSH] = addStock(s, stockBrush(BS_SOLID, RGB(64, 64, 64)));
    s.stock[BLACK_BRUSH] = addStock(s, stockBrush(BS_SOLID, RGB(0, 0, 0)));
    s.stock[NULL_BRUSH] = addStock(s, stockBrush(BS_NULL, 0));
    s.stock[WHITE_PEN] = addStock(s, stockPen(PS_SOLID, RGB(255, 255, 255)));
    s.stock[BLACK_PEN] = addStock(s, stockPen(PS_SOLID, RGB(0, 0, 0)));
    s.stock[NULL_PEN] = addStock(s, stockPen(PS_NULL, 0));
    s.stock[SYSTEM_FONT] = addStock(s, stockFont(systemFace()));
    // Aliases share one handle, and therefore one selection count, with the slot they copy.
    s.stock[DEVICE_DEFAULT_FONT] = s.stock[SYSTEM_FONT];
    s.stock[ANSI_VAR_FONT] = s.stock[SYSTEM_FONT];
    s.stock[OEM_FIXED_FONT] = addStock(s, stockFont(fixedFace()));
    s.stock[ANSI_FIXED_FONT] = s.stock[OEM_FIXED_FONT];
    s.stock[SYSTEM_FIXED_FONT] = s.stock[OEM_FIXED_FONT];

    // The 1x1 monochrome bitmap every memory DC starts with.
    GdiObject bm;
    bm.kind = GdiObject::Kind::Bitmap;
    bm.bitmap.width = 1;
    bm.bitmap.height = 1;
    bm.bitmap.mono = true;
    bm.bitmap.pixels.assign(1, 0);
    s.stock[kDefaultBitmap] = addStock(s, std::move(bm));
}

// Adjusts the count of DCs holding the object; a zero or unknown handle is ignored, so callers
// need no check.
void select(uint16_t handle, int delta) {
    if (GdiObject* o = findObject(handle)) o->selections += delta;
}

}  // namespace

GdiState& state() {
    static GdiState* s = [] {
        auto* created = new GdiState;  // lives for the whole run: fonts and DCs outlive static teardown
        createStockObjects(*created);
        return created;
    }();
    return *s;
}

GdiObject* findObject(uint16_t handle) { return handle ? state().objects.find(handle) : nullptr; }

// All kinds share one table, so the kind test is what stops a brush handle from being read as a
// pen.
GdiObject* findObject(uint16_t handle, GdiObject::Kind kind) {
    GdiObject* o = findObject(handle);
    return o && o->kind == kind ? o : nullptr;
}

// DCs have their own table, also numbered from 0x0100, so the same number may name both a DC and
// an object.
DeviceContext* findDC(HDC dc) { return dc ? state().dcs.find(dc.value) : nullptr; }

Pen* findPen(HPEN pen) {
    GdiObject* o = findObject(pen.value, GdiObject::Kind::Pen);
    return o ? &o->pen : nullptr;
}

Brush* findBrush(HBRUSH brush) {
    GdiObject* o = findObject(brush.value, GdiObject::Kind::Brush);
    return o ? &o->brush : nullptr;
}

Bitmap* findBitmap(HBITMAP bitmap) {
    GdiObject* o = findObject(bitmap.value, GdiObject::Kind::Bitmap);
    return o ? &o->bitmap : nullptr;
}

// Always yields a face: a missing or non-font handle falls back to the system face.
FontFace& fontOf(const DeviceContext& dc) {
    GdiObject* o = findObject(dc.state.font.value, GdiObject::Kind::Font);
    return o && o->font.face ? *o->font.face : systemFace();
}

HDC newDC(DeviceContext::Kind kind) {
    GdiState& s = state();
    DeviceContext dc;
    dc.kind = kind;
    dc.state.pen = s.stock[BLACK_PEN];
    dc.state.brush = s.stock[WHITE_BRUSH];
    dc.state.font = s.stock[SYSTEM_FONT];
    select(dc.state.pen.value, 1);
    select(dc.state.brush.value, 1);
    select(dc.state.font.value, 1);
    if (kind == DeviceContext::Kind::Memory) dc.state.bitmap = s.stock[kDefaultBitmap];
    const HDC h = s.dcs.add(std::move(dc));
    // With the table full, the three counts raised above are taken back. The bitmap's count is
    // raised only after success, so it needs no undoing.
    if (!h) {
        select(s.stock[BLACK_PEN], -1);
        select(s.stock[WHITE_BRUSH], -1);
        select(s.stock[SYSTEM_FONT], -1);
        return 0;
    }
    if (kind == DeviceContext::Kind::Memory) {
        select(s.stock[kDefaultBitmap], 1);
    }
    return h;
}

void destroyDC(HDC h) {
    DeviceContext* dc = findDC(h);
    if (!dc) return;
    // Counts are lowered before the removal, since dc points into the table and dies with its
    // entry.
    select(dc->state.pen.value, -1);
    select(dc->state.brush.value, -1);
    select(dc->state.font.value, -1);
    if (dc->state.bitmap) {
        select(dc->state.bitmap.value, -1);
        // Keeps the bitmap from naming a DC that no longer exists.
        if (Bitmap* bm = findBitmap(dc->state.bitmap)) bm->selectedInto = 0;
    }
    state().dcs.remove(h.value);
}

bool brushColor(HBRUSH brush, COLORREF& color) {
    const uint16_t v = brush.value;
    // Small values are a system colour index plus one, so 6 means index 5. They cannot clash with
    // real brushes, whose handles start at 0x0100.
    if (v >= 1 && v <= COLOR_BTNHIGHLIGHT + 1) {
        color = GetSysColor(v - 1);
        return true;
    }
    const Brush* b = findBrush(brush);
    // On failure color is left untouched, so callers must test the result before using it.
    if (!b || b->style == BS_NULL) return false;
    color = b->color;
    return true;
}

}  // namespace gdi
