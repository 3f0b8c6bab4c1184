// LoadLibrary and FreeLibrary with small shared objects compiled by the system C compiler.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/kernel/module_paths.h"
#include "platform/win16.h"

namespace {

namespace fs = std::filesystem;

// A library as the bitmap library is one: a resource table, an entry and an exit, which log
// their calls to the file named by ZAN_TEST_LIBRARY_LOG. FAIL_ENTRY makes the entry fail and
// NO_TABLE leaves the resource table out.
const char kLibrarySource[] = R"(
#include <stdio.h>
#include <stdlib.h>
#include <stddef.h>
#include <stdint.h>
typedef struct { const char* type; const char* name; const void* data; uint32_t size; } Entry;
typedef struct { unsigned id; const char* text; } Text;
static const char bitmap[] = "library bitmap 2";
static const Text texts[] = {{1, "library text"}};
static const Entry entries[] = {
    {(const char*)2, (const char*)2, bitmap, sizeof bitmap},
    {(const char*)6, (const char*)1, texts, sizeof texts},
};
static void logLine(const char* what, int value) {
    const char* path = getenv("ZAN_TEST_LIBRARY_LOG");
    FILE* f = path ? fopen(path, "a") : NULL;
    if (f) { fprintf(f, "%s %d\n", what, value); fclose(f); }
}
#ifndef NO_TABLE
const Entry* zanModuleResources(size_t* count) { *count = 2; return entries; }
#endif
int LibMain(unsigned short instance) {
    logLine("LibMain", instance);
#ifdef FAIL_ENTRY
    return 0;
#else
    return 1;
#endif
}
int WEP(int exitType) { logLine("WEP", exitType); return 1; }
)";

class LibraryLoader : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zan-loader-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::ofstream(folder_ / "library.c") << kLibrarySource;
        log_ = folder_ / "calls.log";
        setenv("ZAN_TEST_LIBRARY_LOG", log_.c_str(), 1);
        module::setModuleSearchFolder(folder_.string());
        if (std::system("cc --version >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "no C compiler (cc) to build test libraries";
    }

    void TearDown() override {
        module::setModuleSearchFolder("");
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Compiles the library source into the folder under that file name.
    void build(const std::string& fileName, const std::string& defines = "") {
        std::string command = "cc -shared -fPIC -o '" + (folder_ / fileName).string() + "' " + defines + " '" +
                              (folder_ / "library.c").string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    std::string calls() const {
        std::ifstream in(log_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path folder_;
    fs::path log_;
};

TEST_F(LibraryLoader, LoadsByNameWithoutRegardToCaseAndFreesAtTheLastUse) {
    build("zanbmp.dll");
    HINSTANCE lib = LoadLibrary("ZANBMP.DLL");
    ASSERT_GE(static_cast<int>(lib), 32);
    EXPECT_EQ(calls(), "LibMain " + std::to_string(static_cast<int>(lib)) + "\n");

    HRSRC bitmap = FindResource(lib, MAKEINTRESOURCE(2), RT_BITMAP);
    ASSERT_TRUE(bitmap);
    EXPECT_STREQ(static_cast<const char*>(LockResource(LoadResource(lib, bitmap))), "library bitmap 2");
    char text[32];
    EXPECT_EQ(LoadString(lib, 1, text, sizeof text), 12);
    EXPECT_STREQ(text, "library text");
    EXPECT_EQ(GetModuleHandle("ZANBMP"), lib);

    // A second load (".DLL" added to a bare name) shares the module and its count.
    EXPECT_EQ(LoadLibrary("ZanBmp"), lib);
    FreeLibrary(lib);
    EXPECT_TRUE(FindResource(lib, MAKEINTRESOURCE(2), RT_BITMAP));
    EXPECT_EQ(calls().find("WEP"), std::string::npos);

    FreeLibrary(lib);
    EXPECT_NE(calls().find("WEP 0\n"), std::string::npos);
    EXPECT_FALSE(GetModuleHandle("ZANBMP"));
    EXPECT_FALSE(FindResource(lib, MAKEINTRESOURCE(2), RT_BITMAP));
    EXPECT_EQ(LoadString(lib, 1, text, sizeof text), 0);
    FreeLibrary(lib);  // a stale handle is ignored

    // Loading again works after the unload.
    HINSTANCE again = LoadLibrary("ZANBMP.DLL");
    ASSERT_GE(static_cast<int>(again), 32);
    EXPECT_TRUE(FindResource(again, MAKEINTRESOURCE(2), RT_BITMAP));
    FreeLibrary(again);
}

TEST_F(LibraryLoader, FailuresGiveWindowsErrorCodesAndLeaveNothingLoaded) {
    build("NOTABLE.DLL", "-DNO_TABLE");
    build("FAILS.DLL", "-DFAIL_ENTRY");
    std::ofstream(folder_ / "BROKEN.DLL") << "not a shared object";
    fs::create_directory(folder_ / "FOLDER.DLL");
    fs::create_directory(folder_ / "sub");
    build("sub/INNER.DLL");

    struct Case {
        LPCSTR name;
        int code;
    };
    const Case cases[] = {
        {"MISSING.DLL", 2},    {"FOLDER.DLL", 2},  {"", 2},         {nullptr, 2},       {"sub/INNER.DLL", 3},
        {"sub\\INNER.DLL", 3}, {"c:INNER.DLL", 3}, {"../x.dll", 3}, {"BROKEN.DLL", 11}, {"NOTABLE.DLL", 11},
        {"FAILS.DLL", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        EXPECT_EQ(static_cast<int>(LoadLibrary(c.name)), c.code);
    }
    EXPECT_FALSE(GetModuleHandle("FAILS"));
    EXPECT_FALSE(GetModuleHandle("NOTABLE"));
    // The failed entry ran, but a library that never loaded gets no WEP.
    EXPECT_NE(calls().find("LibMain"), std::string::npos);
    EXPECT_EQ(calls().find("WEP"), std::string::npos);
}

}  // namespace
