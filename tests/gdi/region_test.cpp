/*
 * Exercises Region as a set of pixels: rectangles are added, subtracted, intersected and shifted,
 * and the result is judged mainly by its area and by point tests. The rectangle list itself is
 * checked where its length matters, for merged rows and for a region of many rectangles.
 */
#include <gtest/gtest.h>

#include "platform/gdi/region.h"

namespace {

// Summing works as a pixel count because the rectangles of a region must not overlap; an overlap
// would be counted twice and fail the tests.
long area(const Region& r) {
    long a = 0;
    for (const RECT& x : r.rects()) a += long(x.right - x.left) * (x.bottom - x.top);
    return a;
}

TEST(Region, OverlappingAddsCountPixelsOnce) {
    Region r(RECT{0, 0, 10, 10});
    r.add(RECT{5, 5, 15, 15});
    EXPECT_EQ(area(r), 100 + 100 - 25);
    EXPECT_EQ(r.bounds(), (RECT{0, 0, 15, 15}));
    EXPECT_TRUE(r.contains(12, 12));
    EXPECT_FALSE(r.contains(12, 2));
}

TEST(Region, SubtractLeavesAFrame) {
    Region r(RECT{0, 0, 10, 10});
    r.subtract(RECT{2, 2, 8, 8});
    EXPECT_EQ(area(r), 100 - 36);
    EXPECT_FALSE(r.contains(5, 5));
    EXPECT_TRUE(r.contains(1, 5));
    EXPECT_FALSE(r.intersects(RECT{3, 3, 7, 7}));
}

TEST(Region, IntersectAndOffset) {
    Region a(RECT{0, 0, 10, 10});
    a.add(RECT{20, 0, 30, 10});
    Region b(RECT{5, 5, 25, 25});
    a.intersect(b);
    // Both pieces keep a 5x5 corner: x 5 to 10 and x 20 to 25, each with y 5 to 10.
    EXPECT_EQ(area(a), 25 + 25);
    a.offset(100, 0);
    EXPECT_TRUE(a.contains(106, 6));
    EXPECT_FALSE(a.contains(6, 6));
}

TEST(Region, AdjacentRowsMergeIntoOneRectangle) {
    // Invalidating a list row by row must not leave one rectangle per row.
    Region r;
    for (int y = 0; y < 100; y += 10) r.add(RECT{0, y, 50, y + 10});
    ASSERT_EQ(r.rects().size(), 1u);
    EXPECT_EQ(r.rects()[0], (RECT{0, 0, 50, 100}));
}

TEST(Region, EqualityIsByPixels) {
    Region a(RECT{0, 0, 10, 10});
    Region b(RECT{0, 0, 10, 5});
    b.add(RECT{0, 5, 10, 10});
    EXPECT_TRUE(a == b);
    b.subtract(RECT{0, 0, 1, 1});
    EXPECT_FALSE(a == b);
    // Left equals right, so the rectangle holds no pixels despite its height.
    EXPECT_TRUE(Region(RECT{5, 5, 5, 9}).empty());
}

TEST(Region, ManyRectanglesSurviveCopiesMovesAndSwaps) {
    // A chequerboard of 50 squares: more rectangles than a region keeps in place.
    Region board;
    for (int y = 0; y < 10; ++y)
        for (int x = y % 2; x < 10; x += 2) board.add(RECT{x * 4, y * 4, x * 4 + 4, y * 4 + 4});
    // Squares that touch just at their corners cannot merge, so all 50 stay separate.
    ASSERT_EQ(board.rects().size(), 50u);
    Region copy = board;
    Region moved = std::move(copy);
    EXPECT_EQ(moved, board);
    EXPECT_EQ(area(moved), 50 * 16);
    Region small(RECT{0, 0, 4, 4});
    small = moved;  // a few in place, then many
    EXPECT_EQ(small, board);
    moved = Region(RECT{1, 1, 2, 2});  // many, then one
    EXPECT_EQ(area(moved), 1);
    // Removes the upper five rows of squares, 25 in all.
    board.subtract(RECT{0, 0, 40, 20});
    EXPECT_EQ(area(board), 25 * 16);
    board.intersect(Region(RECT{0, 20, 40, 40}));
    EXPECT_EQ(area(board), 25 * 16);
    // Row 5 of the board starts at x = 1, so its first square begins at pixel 4.
    EXPECT_TRUE(board.contains(4, 20));
    EXPECT_FALSE(board.contains(0, 20));
}

}  // namespace
