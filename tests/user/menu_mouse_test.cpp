// Menus used with the mouse: the bar opens its popups, releases choose, grayed items stay.
#include "menu_test_support.h"

namespace menutest {
namespace {

using MenuMouse = MenuTest;

TEST_F(MenuMouse, ClickOnBarOpensPopupAndClickOnItemPostsCommand) {
    makeFrame();
    std::vector<HWND> seen;
    clickAt(barPoint(kFile));
    idleSteps.push_back([&] {
        seen = popups();
        ASSERT_EQ(seen.size(), 1u);
        clickAt(popupItem(seen[0], 0));
    });
    pump();
    EXPECT_TRUE(session.starvations().empty());
    EXPECT_EQ(commands(frame), (std::vector<UINT>{10}));
    EXPECT_TRUE(popups().empty());
}

}  // namespace
}  // namespace menutest
