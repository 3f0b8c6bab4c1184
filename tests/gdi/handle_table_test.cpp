/*
 * Checks that a handle table destroys a removed object at once and gives later objects fresh
 * handles, so a stale handle finds nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/handle_table.h"

namespace {

struct Held {
    std::shared_ptr<int> value;
};

TEST(HandleTable, RemovedObjectsGoAtOnceAndTheirHandlesFindNothingWhenTheirNodesServeAgain) {
    HandleTable<Held> table(0x0100);
    const auto value = std::make_shared<int>(7);
    const uint16_t first = table.add(Held{value});
    ASSERT_EQ(first, 0x0100);
    // One reference is the local's and one the table's copy, so the count shows when the table
    // lets go.
    EXPECT_EQ(value.use_count(), 2);
    EXPECT_TRUE(table.remove(first));
    EXPECT_EQ(value.use_count(), 1) << "the removed object still holds what it had";
    EXPECT_FALSE(table.remove(first));
    EXPECT_EQ(table.find(first), nullptr);
    // The next objects take the next handles (the old one is not reused soon), each its own.
    const uint16_t second = table.add(Held{std::make_shared<int>(8)});
    const uint16_t third = table.add(Held{std::make_shared<int>(9)});
    EXPECT_EQ(second, 0x0101);
    EXPECT_EQ(third, 0x0102);
    EXPECT_EQ(table.find(first), nullptr);
    ASSERT_NE(table.find(second), nullptr);
    EXPECT_EQ(*table.find(second)->value, 8);
    EXPECT_EQ(*table.find(third)->value, 9);
    int count = 0;
    // The removed object is not visited, which leaves the second and third.
    table.forEach([&](uint16_t, Held&) { ++count; });
    EXPECT_EQ(count, 2);
}

}  // namespace
