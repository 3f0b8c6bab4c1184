// The module registry: finding, loading and freeing resources, and modules side by side.
#include <gtest/gtest.h>

#include <string>

#include "platform/win16.h"

namespace {

// Sizes are taken with sizeof, so they include the terminating null: 9 bytes here for 8 letters.
const char kBitmapBytes[] = "BM-seven";
const char kNamedData[] = "named";
const WORD kTable[] = {2, 32, 1, 33, 2};

// Number 7 appears under two types, so a lookup has to match the type as well. The last entry
// gives size 3 for a 6-byte array, so its reported size can only come from the entry, not from the
// data.
const ResourceEntry kFirst[] = {
    {RT_BITMAP, MAKEINTRESOURCE(7), kBitmapBytes, sizeof kBitmapBytes},
    {RT_RCDATA, MAKEINTRESOURCE(7), kTable, sizeof kTable},
    {RT_DIALOG, "CopyTo", kNamedData, sizeof kNamedData},
    {"CUSTOM", MAKEINTRESOURCE(1), kNamedData, 3},
};

TEST(ModuleRegistry, FindsResourcesByNumberOrNameAndType) {
    HINSTANCE inst = RegisterModule("FIRST", kFirst, std::size(kFirst));
    // In Win16, instance values below 32 are error codes, so a usable handle starts at 32.
    ASSERT_GE(static_cast<int>(inst), 32);

    struct Case {
        LPCSTR name;
        LPCSTR type;
        const void* data;  // null: not found
        DWORD size;
    };
    // Names and types each come as a number or as text. "#10" finds the RT_RCDATA entry because
    // that type is number 10, while a plain "7" is compared as text and matches nothing.
    const Case cases[] = {
        {MAKEINTRESOURCE(7), RT_BITMAP, kBitmapBytes, sizeof kBitmapBytes},
        {MAKEINTRESOURCE(7), RT_RCDATA, kTable, sizeof kTable},  // same number, other type
        {"#7", RT_RCDATA, kTable, sizeof kTable},                // "#n" names a number
        {MAKEINTRESOURCE(7), "#10", kTable, sizeof kTable},
        {"copyto", RT_DIALOG, kNamedData, sizeof kNamedData},  // names ignore case
        {MAKEINTRESOURCE(1), "custom", kNamedData, 3},
        {MAKEINTRESOURCE(8), RT_BITMAP, nullptr, 0},
        {MAKEINTRESOURCE(7), RT_ICON, nullptr, 0},
        {"CopyTo", RT_MENU, nullptr, 0},
        {"7", RT_BITMAP, nullptr, 0},  // a text is not a number
        {"CopyT", RT_DIALOG, nullptr, 0},
        {nullptr, RT_BITMAP, nullptr, 0},
    };
    for (const Case& c : cases) {
        // A numeric name is a small integer cast to a pointer and must not be read as a string.
        // The null name takes the numeric branch too and is traced as 0.
        SCOPED_TRACE(IS_INTRESOURCE(c.name) ? std::to_string(reinterpret_cast<uintptr_t>(c.name)) : c.name);
        HRSRC res = FindResource(inst, c.name, c.type);
        if (c.data == nullptr) {
            EXPECT_FALSE(res);
            continue;
        }
        ASSERT_TRUE(res);
        EXPECT_EQ(SizeofResource(inst, res), c.size);
        HGLOBAL loaded = LoadResource(inst, res);
        ASSERT_TRUE(loaded);
        // This compares addresses, not contents: locking has to give back the registered array
        // itself, so a copy would fail here.
        EXPECT_EQ(LockResource(loaded), c.data);
        // FreeResource returns FALSE on success, which is why a good free is checked with
        // EXPECT_FALSE.
        EXPECT_FALSE(FreeResource(loaded));
    }
}

TEST(ModuleRegistry, LoadedResourceIsSharedUntilTheLastFree) {
    HINSTANCE inst = RegisterModule("FIRST", kFirst, std::size(kFirst));
    HRSRC res = FindResource(inst, MAKEINTRESOURCE(7), RT_RCDATA);
    HGLOBAL a = LoadResource(inst, res);
    HGLOBAL b = LoadResource(inst, res);
    ASSERT_TRUE(a);
    // Both loads give one handle with a count of two: the first free leaves one, the second leaves
    // none, and a third has nothing to free.
    EXPECT_EQ(a, b);
    EXPECT_FALSE(FreeResource(a));
    EXPECT_EQ(LockResource(b), kTable);  // one load still holds it
    EXPECT_FALSE(FreeResource(b));
    EXPECT_EQ(LockResource(a), nullptr);
    EXPECT_TRUE(FreeResource(a));  // already freed: reported as not freed
    // A new load gets a fresh handle, not the stale one.
    HGLOBAL c = LoadResource(inst, res);
    ASSERT_TRUE(c);
    EXPECT_NE(c, a);
    EXPECT_EQ(LockResource(c), kTable);
}

TEST(ModuleRegistry, ModulesSideBySideKeepTheirOwnResources) {
    const char otherBytes[] = "BM-other";
    // Same type and number as an entry of kFirst, so only the instance can tell the two bitmaps
    // apart.
    const ResourceEntry second[] = {{RT_BITMAP, MAKEINTRESOURCE(7), otherBytes, sizeof otherBytes}};
    HINSTANCE one = RegisterModule("FIRST", kFirst, std::size(kFirst));
    HINSTANCE two = RegisterModule("SECOND", second, std::size(second));
    ASSERT_GE(static_cast<int>(two), 32);
    ASSERT_NE(one, two);

    HRSRC inOne = FindResource(one, MAKEINTRESOURCE(7), RT_BITMAP);
    HRSRC inTwo = FindResource(two, MAKEINTRESOURCE(7), RT_BITMAP);
    ASSERT_TRUE(inOne);
    ASSERT_TRUE(inTwo);
    // Distinct handles are what let a module refuse one that came from another module, as checked
    // below.
    EXPECT_NE(inOne, inTwo);
    EXPECT_EQ(LockResource(LoadResource(two, inTwo)), otherBytes);
    EXPECT_EQ(LockResource(LoadResource(one, inOne)), kBitmapBytes);
    // A resource handle belongs to its own module only.
    EXPECT_FALSE(LoadResource(two, inOne));
    EXPECT_EQ(SizeofResource(two, inOne), 0u);
    EXPECT_FALSE(FindResource(two, "CopyTo", RT_DIALOG));

    // Module lookup ignores case and accepts the name with ".DLL" added.
    EXPECT_EQ(GetModuleHandle("second"), two);
    EXPECT_EQ(GetModuleHandle("SECOND.DLL"), two);
    EXPECT_EQ(GetModuleHandle("First"), one);
    EXPECT_FALSE(GetModuleHandle("THIRD"));
    EXPECT_FALSE(RegisterModule("first", second, std::size(second)));  // the name is taken
}

TEST(ModuleRegistry, UnregisteredModuleLeavesOnlyStaleHandles) {
    HINSTANCE one = RegisterModule("FIRST", kFirst, std::size(kFirst));
    HRSRC res = FindResource(one, MAKEINTRESOURCE(7), RT_BITMAP);
    HGLOBAL loaded = LoadResource(one, res);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(UnregisterModule(one));
    EXPECT_FALSE(UnregisterModule(one));

    EXPECT_FALSE(GetModuleHandle("FIRST"));
    EXPECT_FALSE(FindResource(one, MAKEINTRESOURCE(7), RT_BITMAP));
    EXPECT_FALSE(LoadResource(one, res));
    // The resource was never freed; unregistering its module alone ends the handle.
    EXPECT_EQ(LockResource(loaded), nullptr);
    EXPECT_EQ(SizeofResource(one, res), 0u);

    // Registering again gives a new instance; the old handle still finds nothing.
    HINSTANCE again = RegisterModule("FIRST", kFirst, std::size(kFirst));
    ASSERT_TRUE(again);
    EXPECT_NE(again, one);
    EXPECT_FALSE(FindResource(one, MAKEINTRESOURCE(7), RT_BITMAP));
    // The same entry gets a different resource handle after registering again, so one kept from
    // the old instance cannot be mistaken for it.
    EXPECT_NE(FindResource(again, MAKEINTRESOURCE(7), RT_BITMAP), res);
}

TEST(ModuleRegistry, RejectsWhatCannotBeAModule) {
    EXPECT_FALSE(RegisterModule(nullptr, kFirst, std::size(kFirst)));
    EXPECT_FALSE(RegisterModule("", kFirst, std::size(kFirst)));
    EXPECT_FALSE(RegisterModule("NOTABLE", nullptr, 3));
    // A null table is accepted when the count is zero; with a count of 3 it is refused.
    HINSTANCE empty = RegisterModule("EMPTY", nullptr, 0);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(FindResource(empty, MAKEINTRESOURCE(1), RT_STRING));
    EXPECT_FALSE(FindResource(0, MAKEINTRESOURCE(7), RT_BITMAP));
    EXPECT_FALSE(LoadResource(0, 0));
    EXPECT_EQ(LockResource(0), nullptr);
}

}  // namespace
