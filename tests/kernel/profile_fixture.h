// A temporary folder holding WIN.INI and a drive C for private profiles, with helpers to put bytes
// on disk and read them back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kernel/profile_disk.h"
#include "platform/kernel/profile_paths.h"
#include "platform/kernel/profile_testing.h"
#include "platform/win16.h"

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zan-profile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "c");
        winIni = (root / "win.ini").string();
        profile::setWinIniPath(winIni);
        // Drive C is the folder "c"; the DOS path's backslashes become slashes, its letters lower case.
        profile::setPrivateProfileResolver([this](const std::string& dos) -> std::optional<profile::Place> {
            resolved.push_back(dos);
            if (dos.size() < 3 || (dos[0] != 'c' && dos[0] != 'C') || dos[1] != ':') return std::nullopt;
            std::string rest = dos.substr(2);
            std::replace(rest.begin(), rest.end(), '\\', '/');
            for (char& ch : rest) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return profile::hostPlace((root / "c").string() + rest, profile::FolderPolicy::MustExist);
        });
        profile::testing::clearCache();
        profile::testing::failNextWrite(profile::testing::WriteFault::None);
    }

    void TearDown() override {
        profile::setWinIniPath("");
        profile::setPrivateProfileResolver(nullptr);
        profile::testing::clearCache();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    static void put(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    static std::string get(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // The names in a folder, to show that no temporary file was left behind.
    static std::vector<std::string> namesIn(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string privateString(const char* section, const char* key, const char* file, const char* deflt = "<none>",
                              int size = 256) {
        std::string buffer(static_cast<size_t>(size), '\x7f');
        const int n = GetPrivateProfileString(section, key, deflt, buffer.data(), size, file);
        EXPECT_EQ(buffer[static_cast<size_t>(n)], '\0');
        return buffer.substr(0, static_cast<size_t>(n));
    }

    std::filesystem::path root;
    std::string winIni;
    std::vector<std::string> resolved;  // the DOS paths the resolver was asked about
};
