// Region arithmetic on lists of non-overlapping rectangles.
#include "platform/gdi/region.h"

#include <algorithm>

// Does set arithmetic on pixels held as lists of rectangles, with right and bottom exclusive. The
// rectangles of a region never overlap and are never empty; add keeps this by storing only the
// uncovered parts, and subtract by cutting pieces out. Both rest on appendDifference for the
// cutting and on coalesce to join the pieces again. The same pixels can therefore be held as
// different lists, which is why equality is decided by subtraction.
bool rectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT rectIntersection(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    // Rectangles that miss each other would give crossed edges; all of these become the zero
    // rectangle.
    return rectEmpty(r) ? RECT{} : r;
}

RECT rectUnion(const RECT& a, const RECT& b) {
    // Empty rectangles are ignored, wherever they lie, so a union can start from a zero rectangle
    // without pulling in the point 0,0.
    if (rectEmpty(a)) return rectEmpty(b) ? RECT{} : b;
    if (rectEmpty(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

namespace {

// Appends the parts of `r` outside `cut` (at most four rectangles) to `out`.
void appendDifference(const RECT& r, const RECT& cut, RectList& out) {
    const RECT inner = rectIntersection(r, cut);
    if (rectEmpty(inner)) {
        out.push_back(r);
        return;
    }
    // The strips above and below take the full width, those at the sides only the height of the
    // cut, so no two overlap. Cutting 3,3,6,6 from 0,0,10,10 leaves 0,0,10,3 and 0,6,10,10, then
    // 0,3,3,6 and 6,3,10,6.
    if (r.top < inner.top) out.push_back({r.left, r.top, r.right, inner.top});
    if (inner.bottom < r.bottom) out.push_back({r.left, inner.bottom, r.right, r.bottom});
    if (r.left < inner.left) out.push_back({r.left, inner.top, inner.left, inner.bottom});
    if (inner.right < r.right) out.push_back({inner.right, inner.top, r.right, inner.bottom});
}

// Joins horizontally adjacent rectangles of equal height and vertically adjacent ones of equal
// width, so regions built from many small updates stay short.
void coalesce(RectList& rects) {
    bool merged = true;
    while (merged) {
        // Each merge restarts the search, as the grown rectangle may now fit one that was passed
        // over before. Every merge shortens the list, so the loop ends.
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                RECT& a = rects[i];
                const RECT& b = rects[j];
                const bool sideBySide =
                    a.top == b.top && a.bottom == b.bottom && (a.right == b.left || b.right == a.left);
                const bool stacked = a.left == b.left && a.right == b.right && (a.bottom == b.top || b.bottom == a.top);
                if (sideBySide || stacked) {
                    // The two share a whole edge, so their union covers no extra pixel. It must be
                    // stored before erase, which shifts the entries from j on and changes what b
                    // refers to.
                    a = rectUnion(a, b);
                    rects.erase(j);
                    merged = true;
                    break;
                }
            }
        }
    }
}

}  // namespace

RECT Region::bounds() const {
    RECT b{};
    for (const RECT& r : rects_) b = rectUnion(b, r);
    return b;
}

bool Region::contains(int x, int y) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const RECT& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
}

bool Region::intersects(const RECT& r) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const RECT& own) { return !rectEmpty(rectIntersection(own, r)); });
}

void Region::add(const RECT& r) {
    if (rectEmpty(r)) return;
    // Keep the rectangles disjoint: only the parts of r not yet covered are added.
    RectList pieces;
    pieces.push_back(r);
    // Each rectangle already held cuts the remaining pieces further. Adding 5,0,15,10 to 0,0,10,10
    // leaves 10,0,15,10, which coalesce then joins into 0,0,15,10.
    for (const RECT& own : rects_) {
        RectList next;
        for (const RECT& p : pieces) appendDifference(p, own, next);
        pieces.swap(next);
        // Everything is already covered, so the region stays as it is.
        if (pieces.empty()) return;
    }
    rects_.append(pieces.begin(), pieces.end());
    coalesce(rects_);
}

void Region::add(const Region& other) {
    for (const RECT& r : other.rects_) add(r);
}

void Region::subtract(const RECT& r) {
    if (rectEmpty(r) || rects_.empty()) return;
    // A rectangle beside the region changes nothing: no new list is made for it.
    const bool touches = std::any_of(rects_.begin(), rects_.end(),
                                     [&](const RECT& own) { return !rectEmpty(rectIntersection(own, r)); });
    if (!touches) return;
    RectList out;
    for (const RECT& own : rects_) appendDifference(own, r, out);
    rects_.swap(out);
    coalesce(rects_);
}

void Region::subtract(const Region& other) {
    for (const RECT& r : other.rects_) subtract(r);
}

void Region::intersect(const RECT& r) {
    RectList out;
    for (const RECT& own : rects_) {
        const RECT i = rectIntersection(own, r);
        if (!rectEmpty(i)) out.push_back(i);
    }
    rects_.swap(out);
}

void Region::intersect(const Region& other) {
    RectList out;
    // Neither list overlaps within itself, so the pairwise intersections do not overlap either.
    for (const RECT& own : rects_)
        for (const RECT& r : other.rects_) {
            const RECT i = rectIntersection(own, r);
            if (!rectEmpty(i)) out.push_back(i);
        }
    rects_.swap(out);
    coalesce(rects_);
}

void Region::offset(int dx, int dy) {
    // All rectangles move by the same amount, so they stay disjoint and need no coalescing.
    for (RECT& r : rects_) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
}

bool operator==(const Region& a, const Region& b) {
    // Same pixels: each is contained in the other.
    Region left = a;
    left.subtract(b);
    Region right = b;
    right.subtract(a);
    return left.empty() && right.empty();
}
