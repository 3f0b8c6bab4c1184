// A region: a set of pixels held as a list of non-overlapping rectangles (screen or window
// coordinates, right and bottom exclusive). Update regions, visible regions and clipping use it.
#pragma once

#include "platform/gdi/rect_list.h"
#include "platform/win16/types.h"

class Region {
public:
    Region() = default;
    explicit Region(const RECT& r) { add(r); }

    bool empty() const { return rects_.empty(); }
    const RectList& rects() const { return rects_; }
    // The smallest rectangle holding the region; all zero when it is empty.
    RECT bounds() const;
    bool contains(int x, int y) const;
    bool intersects(const RECT& r) const;

    void clear() { rects_.clear(); }
    void add(const RECT& r);
    void add(const Region& other);
    void subtract(const RECT& r);
    void subtract(const Region& other);
    void intersect(const RECT& r);
    void intersect(const Region& other);
    void offset(int dx, int dy);

    friend bool operator==(const Region& a, const Region& b);

private:
    RectList rects_;
};

// Rectangle arithmetic shared by the layers (the API functions SetRect, IntersectRect, ... wrap these).
bool rectEmpty(const RECT& r);
RECT rectIntersection(const RECT& a, const RECT& b);
RECT rectUnion(const RECT& a, const RECT& b);
