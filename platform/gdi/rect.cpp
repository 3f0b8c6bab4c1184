// Rectangle helpers of the API, over the region module's rectangle arithmetic.
#include "platform/gdi/region.h"
#include "platform/win16/gdi.h"

// Offers the rectangle arithmetic of the region module through pointers. Null pointers are
// accepted throughout: functions that write then do nothing, and IsRectEmpty counts a missing
// rectangle as empty.
void SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (rect) *rect = RECT{left, top, right, bottom};
}

void SetRectEmpty(RECT* rect) {
    if (rect) *rect = RECT{};
}

void CopyRect(RECT* dest, const RECT* source) {
    if (dest && source) *dest = *source;
}

// Negative amounts shrink the rectangle; nothing stops its edges from crossing, which makes it
// empty.
void InflateRect(RECT* rect, int dx, int dy) {
    if (!rect) return;
    rect->left -= dx;
    rect->top -= dy;
    rect->right += dx;
    rect->bottom += dy;
}

void OffsetRect(RECT* rect, int dx, int dy) {
    if (!rect) return;
    rect->left += dx;
    rect->top += dy;
    rect->right += dx;
    rect->bottom += dy;
}

BOOL PtInRect(const RECT* rect, POINT p) {
    // Right and bottom are exclusive: a rectangle from 0 to 10 holds 9 but not 10.
    return rect && p.x >= rect->left && p.x < rect->right && p.y >= rect->top && p.y < rect->bottom;
}

BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b) {
    // The result is computed by value before it is stored, so dest may be a or b.
    if (!dest || !a || !b) return FALSE;
    *dest = rectIntersection(*a, *b);
    return !rectEmpty(*dest);
}

BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b) {
    if (!dest || !a || !b) return FALSE;
    *dest = rectUnion(*a, *b);
    return !rectEmpty(*dest);
}

BOOL IsRectEmpty(const RECT* rect) { return !rect || rectEmpty(*rect); }

// Two null pointers do not compare equal.
BOOL EqualRect(const RECT* a, const RECT* b) { return a && b && *a == *b; }
