// Device contexts: memory DCs, information contexts, display DCs, object selection, colours,
// modes and saved states.
#include <strings.h>
#include <cstring>

#include "platform/gdi/gdi_state.h"

using gdi::DeviceContext;
using gdi::GdiObject;

namespace {

// Creates and deletes device contexts and keeps their drawing state: selected objects, colours,
// modes and a stack of saved copies. Calls on an existing context look up its handle first and
// return 0 or FALSE when there is none. Selection goes through swapSelected, which keeps each
// object's selections count in step with the handles in the current states. Bitmaps pass through
// selectBitmap before that, as it also tracks which context holds them. RestoreDC brings a saved
// state back through the same functions.
bool isDisplay(LPCSTR driver) { return driver && strcasecmp(driver, "DISPLAY") == 0; }

// A handle that finds no object is skipped, so callers may pass an empty slot.
void adjust(uint16_t handle, int delta) {
    if (GdiObject* o = gdi::findObject(handle)) o->selections += delta;
}

// Replaces the handle in `slot` by `handle`, keeping the selection counts; returns the old one.
template <class H>
H swapSelected(H& slot, H handle) {
    const H old = slot;
    // Selecting the object that is already there takes one off and adds one, so its count ends
    // unchanged.
    adjust(old.value, -1);
    adjust(handle.value, 1);
    slot = handle;
    return old;
}

HGDIOBJ selectBitmap(HDC h, DeviceContext& dc, HBITMAP bitmap) {
    if (dc.kind != DeviceContext::Kind::Memory) return 0;
    GdiObject* o = gdi::findObject(bitmap.value, GdiObject::Kind::Bitmap);
    if (!o) return 0;
    // A bitmap that is not stock sits in one DC at a time; selecting it again into the DC that
    // holds it is allowed.
    if (!o->stock && o->bitmap.selectedInto && o->bitmap.selectedInto != h) return 0;
    // The old bitmap is released before the new one is claimed. In the other order, reselecting
    // the same bitmap would wipe out the claim just made.
    if (gdi::Bitmap* old = gdi::findBitmap(dc.state.bitmap)) old->selectedInto = 0;
    if (!o->stock) o->bitmap.selectedInto = h;
    return swapSelected(dc.state.bitmap, bitmap);
}

// Makes a restored state's handles valid again: deleted objects give way to the defaults.
void validate(gdi::DcState& s, HDC h, DeviceContext::Kind kind) {
    const gdi::GdiState& g = gdi::state();
    if (!gdi::findObject(s.pen.value, GdiObject::Kind::Pen)) s.pen = g.stock[BLACK_PEN];
    if (!gdi::findObject(s.brush.value, GdiObject::Kind::Brush)) s.brush = g.stock[WHITE_BRUSH];
    if (!gdi::findObject(s.font.value, GdiObject::Kind::Font)) s.font = g.stock[SYSTEM_FONT];
    if (kind == DeviceContext::Kind::Memory) {
        GdiObject* bm = gdi::findObject(s.bitmap.value, GdiObject::Kind::Bitmap);
        // A bitmap that another DC took since the save gives way as well: selectBitmap would
        // refuse it and leave the present bitmap in place.
        if (!bm || (!bm->stock && bm->bitmap.selectedInto && bm->bitmap.selectedInto != h))
            s.bitmap = g.stock[gdi::kDefaultBitmap];
    }
}

}  // namespace

HDC CreateCompatibleDC(HDC) { return gdi::newDC(DeviceContext::Kind::Memory); }

HDC CreateIC(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
    return isDisplay(driver) ? gdi::newDC(DeviceContext::Kind::Info) : HDC(0);
}

HDC CreateDC(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
    if (!isDisplay(driver)) return 0;
    const HDC h = gdi::newDC(DeviceContext::Kind::Screen);
    if (DeviceContext* dc = gdi::findDC(h)) dc->wholeScreen = true;
    return h;
}

BOOL DeleteDC(HDC h) {
    DeviceContext* dc = gdi::findDC(h);
    // A context marked windowDC is refused and stays as it is.
    if (!dc || dc->windowDC) return FALSE;
    gdi::destroyDC(h);
    return TRUE;
}

// Returns the replaced object of the same kind, so the caller can select it back later. A refusal
// returns 0 and changes nothing.
HGDIOBJ SelectObject(HDC h, HGDIOBJ object) {
    DeviceContext* dc = gdi::findDC(h);
    GdiObject* o = gdi::findObject(object.value);
    if (!dc || !o) return 0;
    switch (o->kind) {
    case GdiObject::Kind::Pen: return swapSelected(dc->state.pen, HPEN(object.value));
    case GdiObject::Kind::Brush: return swapSelected(dc->state.brush, HBRUSH(object.value));
    case GdiObject::Kind::Font: return swapSelected(dc->state.font, HFONT(object.value));
    case GdiObject::Kind::Bitmap: return selectBitmap(h, *dc, HBITMAP(object.value));
    }
    return 0;
}

COLORREF SetTextColor(HDC h, COLORREF color) {
    DeviceContext* dc = gdi::findDC(h);
    if (!dc) return 0;
    const COLORREF old = dc->state.textColor;
    // Only the three colour bytes are kept: 0x02FFFFFF is stored as 0xFFFFFF.
    dc->state.textColor = color & 0xFFFFFF;
    return old;
}

COLORREF GetTextColor(HDC h) {
    DeviceContext* dc = gdi::findDC(h);
    return dc ? dc->state.textColor : 0;
}

COLORREF SetBkColor(HDC h, COLORREF color) {
    DeviceContext* dc = gdi::findDC(h);
    if (!dc) return 0;
    const COLORREF old = dc->state.bkColor;
    dc->state.bkColor = color & 0xFFFFFF;
    return old;
}

COLORREF GetBkColor(HDC h) {
    DeviceContext* dc = gdi::findDC(h);
    return dc ? dc->state.bkColor : 0;
}

int SetBkMode(HDC h, int mode) {
    DeviceContext* dc = gdi::findDC(h);
    // 0 is neither of the two modes, so a refusal cannot be mistaken for an old mode.
    if (!dc || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
    const int old = dc->state.bkMode;
    dc->state.bkMode = mode;
    return old;
}

int GetBkMode(HDC h) {
    DeviceContext* dc = gdi::findDC(h);
    return dc ? dc->state.bkMode : 0;
}

int SetROP2(HDC h, int mode) {
    DeviceContext* dc = gdi::findDC(h);
    if (!dc || mode < R2_BLACK || mode > R2_WHITE) return 0;
    const int old = dc->state.rop2;
    dc->state.rop2 = mode;
    return old;
}

int GetROP2(HDC h) {
    DeviceContext* dc = gdi::findDC(h);
    return dc ? dc->state.rop2 : 0;
}

int SaveDC(HDC h) {
    DeviceContext* dc = gdi::findDC(h);
    if (!dc) return 0;
    // The copy holds its handles without raising their selections counts, which is why RestoreDC
    // must validate them.
    dc->saved.push_back(dc->state);
    return int(dc->saved.size());
}

BOOL RestoreDC(HDC h, int level) {
    DeviceContext* dc = gdi::findDC(h);
    if (!dc) return FALSE;
    const int count = int(dc->saved.size());
    // Negative levels count back from the newest: with 3 states saved, -1 means level 3 and -3
    // means level 1.
    if (level < 0) level = count + 1 + level;
    if (level < 1 || level > count) return FALSE;
    // Copied out first, since the resize drops this entry along with the newer ones. Restoring
    // level 2 of 3 leaves one saved state.
    gdi::DcState restored = dc->saved[size_t(level - 1)];
    dc->saved.resize(size_t(level - 1));
    validate(restored, h, dc->kind);
    // Assigning the whole state at once would leave the selections counts on the objects selected
    // before.
    swapSelected(dc->state.pen, restored.pen);
    swapSelected(dc->state.brush, restored.brush);
    swapSelected(dc->state.font, restored.font);
    if (dc->kind == DeviceContext::Kind::Memory) selectBitmap(h, *dc, restored.bitmap);
    dc->state.textColor = restored.textColor;
    dc->state.bkColor = restored.bkColor;
    dc->state.bkMode = restored.bkMode;
    dc->state.rop2 = restored.rop2;
    dc->state.position = restored.position;
    return TRUE;
}
