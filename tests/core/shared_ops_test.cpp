// The small shared operations: memory blocks, dialog controls, lower-casing and path prefixes.
#include <gtest/gtest.h>

#include <cstring>

#include "core/app_state.h"
#include "core/shared_ops.h"
#include "platform/automation.h"
#include "resources/program_resources.h"
#include "resources/string_ids.h"

namespace {

// The result tells a path below the prefix from the same path. A prefix longer than the text gives
// PREFIX_NONE, as "\\dos\\sub\\" does against "\\dos\\".
TEST(SharedOps, ComparePrefixTellsNoneProperAndEqual) {
    struct {
        const char* prefix;
        const char* text;
        int result;
    } const cases[] = {
        {"\\dos\\", "\\dos\\", PREFIX_EQUAL}, {"\\dos\\", "\\dos\\sub\\", PREFIX_PROPER},
        {"\\", "\\dos\\", PREFIX_PROPER},     {"\\dos\\sub\\", "\\dos\\", PREFIX_NONE},
        {"\\do\\", "\\dos\\", PREFIX_NONE},   {"", "", PREFIX_EQUAL},
    };
    for (const auto& c : cases) EXPECT_EQ(comparePrefix(c.prefix, c.text), c.result) << c.prefix << " " << c.text;
}

TEST(SharedOps, LowerOemTextKeepsLettersAboveTheAsciiRange) {
    // Code page 437: 0x8E is "Ä" and 0x84 "ä"; 0x9A "Ü" and 0x81 "ü".
    char text[] = "README.\x8E\x9A";
    // The text is changed in place. Lower-casing A to Z alone would leave the last two bytes as
    // they were, so these show that the code page is taken into account.
    lowerOemText(text);
    EXPECT_STREQ(text, "readme.\x84\x81");
}

// Allocation and locking are one step for the caller, who gets the data pointer as the result and
// the handle through the last argument. The handle is what must be freed.
TEST(SharedOps, LockedLocalBlocksAreNoneWhenEitherStepFails) {
    HLOCAL handle;
    auto* data = static_cast<char*>(AllocLockedLocal(LMEM_MOVEABLE | LMEM_ZEROINIT, 16, handle));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(handle);
    // The last of the 16 bytes is checked to show that zeroing covers the block to its end.
    EXPECT_EQ(data[15], 0);
    FreeLockedLocal(handle);
    // Freeing an empty handle is allowed, so callers can clean up without testing it first.
    FreeLockedLocal(HLOCAL());

    // The handle still holds its earlier value here, so the check below shows that a failed call
    // clears it.
    SetAllocationFailure(1);
    EXPECT_EQ(AllocLockedLocal(LMEM_MOVEABLE, 16, handle), nullptr);
    EXPECT_FALSE(handle);
    // The failure setting outlasts the call, so it is switched off again before other tests
    // allocate.
    SetAllocationFailure(0);
}

TEST(SharedOps, DialogControlsTextCheckedButtonAndSelection) {
    HeadlessSession session;
    app = AppState{};
    app.instance = registerProgramResources();
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "OpsParent";
    ASSERT_NE(RegisterClass(&wc), 0);
    const HWND parent =
        CreateWindow("OpsParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, HWND(), HMENU(), HINSTANCE(), nullptr);
    for (int id = 201; id <= 203; ++id)
        CreateWindow("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON, 0, 20 * (id - 201), 100, 20, parent,
                     HMENU(id), HINSTANCE(), nullptr);
    const HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 100, 200, 20, parent, HMENU(101),
                                   HINSTANCE(), nullptr);

    // With no button checked in the range the result is -1 and not an id.
    EXPECT_EQ(FirstCheckedButton(parent, 201, 203), -1);
    CheckDlgButton(parent, 203, 1);
    EXPECT_EQ(FirstCheckedButton(parent, 201, 203), 203);
    // CheckDlgButton leaves the other buttons alone, so 202 and 203 are now both checked and the
    // lower id is returned.
    CheckDlgButton(parent, 202, 1);
    EXPECT_EQ(FirstCheckedButton(parent, 201, 203), 202);
    // Both ends of the range are included. Button 201 is unchecked, and those checked beyond the
    // range do not count.
    EXPECT_EQ(FirstCheckedButton(parent, 201, 201), -1);

    LoadDialogText(parent, 101, INFO_FIRST_POPUP + 1);
    char text[128] = {};
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "File and tree management");

    SelectEditText(parent, 101);
    // EM_GETSEL returns the start in the low word and the end in the high word. From 0 to the text
    // length means that everything is selected.
    const LRESULT selection = SendMessage(edit, EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), std::strlen(text));
    DestroyWindow(parent);
}

}  // namespace
