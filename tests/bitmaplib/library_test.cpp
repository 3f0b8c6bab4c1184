// ZANBMP.DLL as the program sees it: loaded by LoadLibrary from the build tree, every bitmap by
// id, the second set of drive pictures, the function bar table, and the entry and exit.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <string>
#include <vector>

#include "bitmaplib/dib_reader.h"
#include "platform/kernel/module_paths.h"
#include "platform/win16.h"

namespace {

// Checks the built library by two routes. The fixture loads it with LoadLibrary and looks
// resources up by id, while two tests open the same file with dlopen to reach its exported
// resource table and entry points directly. checkBitmap turns a bitmap into palette indices after
// checking its header, palette and padding, so that pictures can be compared by content. The
// module search folder is global state: it must be set before LoadLibrary and is cleared again
// after use.
const std::string kLibraryPath = std::string(ZANBMP_FOLDER) + "/ZANBMP.DLL";

const uint32_t kVgaPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

struct Size {
    uint32_t width, height;
};

// Ids 1 to 5, 6 to 9 and 10 upwards each share a size. The second drive pictures are 32 x 16 and
// are not covered here, so their test passes that size itself.
Size expectedSize(int id) {
    if (id <= 5) return {31, 17};
    if (id <= 9) return {20, 14};
    return {32, 20};
}

// Checks a bitmap resource's DIB fields and returns its pixels (palette indices, top row first).
std::vector<unsigned> checkBitmap(const void* data, DWORD size, Size want, const std::string& what) {
    SCOPED_TRACE(what);
    auto dib = dib::Dib::read(static_cast<const uint8_t*>(data), size, false);
    // ASSERT_ macros need a function returning void, so the failure is added by hand and an empty
    // vector returned.
    if (!dib) {
        ADD_FAILURE() << "not a readable DIB";
        return {};
    }
    EXPECT_EQ(dib->h.size, 40u);
    EXPECT_EQ(dib->h.width, want.width);
    EXPECT_EQ(dib->h.height, want.height);
    EXPECT_EQ(dib->h.planes, 1u);
    EXPECT_EQ(dib->h.bitCount, 4u);
    EXPECT_EQ(dib->h.compression, 0u);
    // Rows are padded to 4 bytes: 31 pixels take 124 bits, so 16 bytes, and 17 rows make 272.
    EXPECT_EQ(dib->h.sizeImage, (want.width * 4 + 31) / 32 * 4 * want.height);
    EXPECT_EQ(dib->h.clrUsed, 16u);
    // The resource ends with the image, without spare bytes behind it.
    EXPECT_EQ(dib->totalSize, size);
    for (unsigned i = 0; i < 16; ++i) EXPECT_EQ(dib->colour(i), kVgaPalette[i]) << "palette entry " << i;
    EXPECT_TRUE(dib->paddingClear());
    std::vector<unsigned> pixels;
    for (uint32_t y = 0; y < dib->height(); ++y) {
        for (uint32_t x = 0; x < dib->width(); ++x) pixels.push_back(dib->index(x, y));
    }
    return pixels;
}

class BitmapLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        module::setModuleSearchFolder(ZANBMP_FOLDER);
        library_ = LoadLibrary("ZANBMP.DLL");
        // A handle below 32 is an error code. A failure here skips the test body, but TearDown
        // still runs and therefore repeats the check before freeing.
        ASSERT_GE(static_cast<int>(library_), 32) << "LoadLibrary error " << static_cast<int>(library_);
    }
    void TearDown() override {
        if (static_cast<int>(library_) >= 32) FreeLibrary(library_);
        module::setModuleSearchFolder("");
    }

    // The resource's data and size, or null.
    const void* resource(WORD id, LPCSTR type, DWORD* size) {
        // `*size` is left unchanged when the resource is not found, so callers start it at 0.
        HRSRC found = FindResource(library_, MAKEINTRESOURCE(id), type);
        if (!found) return nullptr;
        *size = SizeofResource(library_, found);
        return LockResource(LoadResource(library_, found));
    }

    HINSTANCE library_;
};

TEST_F(BitmapLibrary, EveryBitmapHasItsSizeAndSixteenColoursAndNoTwoAreAlike) {
    std::vector<std::vector<unsigned>> seen;
    for (int id = 1; id <= 51; ++id) {
        DWORD size = 0;
        const void* data = resource(static_cast<WORD>(id), RT_BITMAP, &size);
        ASSERT_NE(data, nullptr) << "bitmap " << id;
        std::vector<unsigned> pixels = checkBitmap(data, size, expectedSize(id), "bitmap " + std::to_string(id));
        // seen[other] holds the picture of id other + 1. Pictures of different sizes have
        // different pixel counts and cannot match.
        for (size_t other = 0; other < seen.size(); ++other) {
            EXPECT_NE(pixels, seen[other]) << "bitmaps " << other + 1 << " and " << id << " are the same picture";
        }
        seen.push_back(pixels);
    }
    DWORD size = 0;
    // The ids just outside the range, 52 and 0, must find nothing.
    EXPECT_EQ(resource(52, RT_BITMAP, &size), nullptr);
    EXPECT_EQ(resource(0, RT_BITMAP, &size), nullptr);
}

TEST_F(BitmapLibrary, FunctionBarTableHoldsTheFortyTwoRowsInOrder) {
    // Row by row: command id, bitmap id.
    const uint16_t rows[42][2] = {
        {26, 22},  {27, 23},  {28, 24},  {150, 47}, {19, 17},  {21, 18},  {22, 19}, {18, 46}, {23, 20},
        {152, 49}, {151, 48}, {24, 21},  {17, 16},  {32, 10},  {33, 11},  {34, 12}, {35, 13}, {36, 14},
        {37, 15},  {38, 25},  {39, 26},  {40, 27},  {41, 28},  {48, 29},  {49, 30}, {51, 31}, {64, 51},
        {65, 32},  {66, 33},  {67, 34},  {68, 35},  {72, 36},  {69, 37},  {70, 38}, {74, 50}, {80, 39},
        {81, 40},  {82, 41},  {144, 42}, {145, 43}, {146, 44}, {147, 45},
    };
    DWORD size = 0;
    const auto* bytes = static_cast<const uint8_t*>(resource(4, RT_RCDATA, &size));
    ASSERT_NE(bytes, nullptr);
    // One count word and 42 pairs of words make 170 bytes; the exact size keeps the reads below in
    // bounds.
    ASSERT_EQ(size, 2u * (1 + 2 * 42));
    EXPECT_EQ(dib::u16(bytes), 42u);
    for (int r = 0; r < 42; ++r) {
        // Row r starts behind the count word at 2 + 4 * r, so the last row, 41, has its words at
        // 166 and 168.
        EXPECT_EQ(dib::u16(bytes + 2 + 4 * r), rows[r][0]) << "command of row " << r;
        EXPECT_EQ(dib::u16(bytes + 4 + 4 * r), rows[r][1]) << "bitmap of row " << r;
    }
}

TEST_F(BitmapLibrary, SecondDrivePicturesFollowTheFirstSetAndAreNotFoundById) {
    // The resource table as the library hands it over.
    void* handle = dlopen(kLibraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto table = reinterpret_cast<ZanModuleResourcesProc>(dlsym(handle, ZAN_MODULE_RESOURCES_EXPORT));
    ASSERT_NE(table, nullptr);
    size_t count = 0;
    const ResourceEntry* entries = table(&count);
    ASSERT_EQ(count, 51u + 5u + 1u);

    for (size_t i = 0; i < count; ++i) {
        uintptr_t wantType = i < 56 ? 2 : 10;  // RT_BITMAP, RT_RCDATA
        // Entries 0 to 50 have ids 1 to 51, entries 51 to 55 repeat ids 1 to 5, and entry 56 is
        // the function bar table with id 4.
        uintptr_t wantId = i < 51 ? i + 1 : i < 56 ? i - 50 : 4;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(entries[i].type), wantType) << "entry " << i;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(entries[i].name), wantId) << "entry " << i;
    }
    for (size_t i = 51; i < 56; ++i) {
        std::vector<unsigned> second =
            checkBitmap(entries[i].data, entries[i].size, {32, 16}, "second bitmap " + std::to_string(i - 50));
        EXPECT_FALSE(second.empty());
        // A lookup by id finds the first set's picture.
        DWORD size = 0;
        const void* found = resource(static_cast<WORD>(i - 50), RT_BITMAP, &size);
        // Comparing addresses works only while both handles reach the same loaded copy of the
        // library. Entry 51 shares id 1 with entry 0, and the lookup must give entry 0.
        EXPECT_EQ(found, entries[i - 51].data);
    }
    // The entries point into the library, so it is closed after their last use.
    dlclose(handle);
}

// Does without the fixture, whose own load would still hold the module when the last check expects
// it gone.
TEST(BitmapLibraryEntry, LibMainAndWepReportSuccessAndFreeLibraryUnloadsIt) {
    void* handle = dlopen(kLibraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto entry = reinterpret_cast<ZanLibMainProc>(dlsym(handle, ZAN_LIBMAIN_EXPORT));
    auto wep = reinterpret_cast<ZanWepProc>(dlsym(handle, ZAN_WEP_EXPORT));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(wep, nullptr);
    EXPECT_EQ(entry(0x1234), 1);
    EXPECT_EQ(wep(WEP_FREE_DLL), 1);
    dlclose(handle);

    module::setModuleSearchFolder(ZANBMP_FOLDER);
    // The name is in lower case here and without extension in GetModuleHandle; both must lead to
    // the same module.
    HINSTANCE library = LoadLibrary("zanbmp.dll");
    ASSERT_GE(static_cast<int>(library), 32);
    EXPECT_EQ(GetModuleHandle("ZANBMP"), library);
    FreeLibrary(library);
    EXPECT_EQ(static_cast<int>(GetModuleHandle("ZANBMP")), 0);
    module::setModuleSearchFolder("");
}

}  // namespace
