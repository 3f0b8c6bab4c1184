// Aliases on a real host folder: every file listed and reachable, clashes settled by age, and
// names that stay with their files for the whole run.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "colliding_names.h"
#include "dos_fixture.h"
#include "platform/dos/names.h"

namespace dostest {
namespace {

using Names = std::vector<std::string>;

class DosAliases : public DosTest {
protected:
    // Host file `name` holding its own name, so a read shows which file a DOS name reached.
    void writeNamed(const fs::path& folder, const std::string& name) { writeHostFile(folder / name, name); }

    // Every DOS name of a directory with the host file it opens (by its content).
    static std::map<std::string, std::string> reached(const std::string& dosFolder) {
        std::map<std::string, std::string> out;
        for (const std::string& name : findNames((dosFolder + "\\*.*").c_str(), FA_HIDDEN | FA_SYSTEM))
            out[name] = readDosFile((dosFolder + "\\" + name).c_str());
        return out;
    }

    static std::set<std::string> values(const std::map<std::string, std::string>& map) {
        std::set<std::string> out;
        for (const auto& [key, value] : map) out.insert(value);
        return out;
    }
};

// A host file literally named like the alias of one of three case variants hid that variant
// (the 3-byte readme.txt), so it could not be copied, deleted or found, and deleting the folder's
// tree failed.
TEST_F(DosAliases, AFileBearingAnotherFilesAliasHidNeitherOfThem) {
    fs::create_directory(root() / "docs");
    // Created in this order, so README.txt is the oldest variant and keeps README.TXT.
    const std::string literal = dos::aliasName("readme.txt");
    const std::vector<std::string> hosts = {"README.txt", "Readme.TXT", "readme.txt", literal};
    for (const std::string& host : hosts) {
        writeNamed(root() / "docs", host);
        waitForANewBirthTime();
    }
    const std::map<std::string, std::string> names = reached("c:\\docs");
    EXPECT_EQ(names.size(), hosts.size());
    EXPECT_EQ(values(names), std::set<std::string>(hosts.begin(), hosts.end()));
    EXPECT_EQ(names.at("README.TXT"), "README.txt");
    EXPECT_EQ(names.at(literal), literal);
    EXPECT_EQ(names.at(dos::aliasName("readme.txt", 1)), "readme.txt");
    // Deleting what is listed empties the folder.
    for (const auto& [name, host] : names) EXPECT_EQ(dosDelete(("c:\\docs\\" + name).c_str()), 0) << name;
    EXPECT_EQ(dosRemoveDirectory("c:\\docs"), 0);
    EXPECT_FALSE(fs::exists(root() / "docs"));
}

TEST_F(DosAliases, TenThousandNamesOfOneBeginningAreAllListedDistinctAndReachable) {
    constexpr int kCount = 10000;
    fs::create_directory(root() / "notes");
    std::set<std::string> hosts;
    for (int i = 0; i < kCount; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "note %05d of the meeting.txt", i);
        hosts.insert(name);
        writeNamed(root() / "notes", name);
    }
    const std::map<std::string, std::string> names = reached("c:\\notes");
    ASSERT_EQ(names.size(), static_cast<size_t>(kCount));  // all listed, all distinct
    EXPECT_EQ(values(names), hosts);                       // each opens its own file
    int secondChoices = 0;
    for (const auto& [name, host] : names) {
        EXPECT_EQ(name.substr(0, 4), "NOT~") << name;
        if (name != dos::aliasName(host)) ++secondChoices;
    }
    std::printf("%d of %d names sharing their beginning took a later alias candidate (%.2f %%)\n", secondChoices,
                kCount, 100.0 * secondChoices / kCount);
    RecordProperty("laterCandidates", secondChoices);
    EXPECT_LT(secondChoices, kCount / 100);
}

// A file whose alias clashes with a listed file's, created between the listing and a delete of
// the listed name, was the one deleted when it won the name.
TEST_F(DosAliases, AClashingFileAppearingAfterTheListingIsNotTheOneDeleted) {
    const auto [listed, clashing] = collidingNames("report-final", ".pdf");
    writeNamed(root(), listed);
    const std::string alias = dos::aliasName(listed);
    ASSERT_EQ(findNames("c:\\*.*", FA_NORMAL), (Names{alias}));
    writeNamed(root(), clashing);
    ASSERT_EQ(dosDelete(("c:\\" + alias).c_str()), 0);
    EXPECT_EQ(hostNames(root()), std::set<std::string>{clashing});
    // The name it could not have stays free for the rest of the run: it keeps the one it got.
    const std::map<std::string, std::string> names = reached("c:");
    EXPECT_EQ(names, (std::map<std::string, std::string>{{dos::aliasName(clashing, 1), clashing}}));
}

TEST_F(DosAliases, ANameMadeToCollideNeverTakesTheExistingFilesAlias) {
    const auto pair = collidingNames("Downloads", "");
    const std::string existing = pair.first, made = pair.second;  // plain names: the lambda captures them
    fs::create_directory(root() / existing);
    writeNamed(root() / existing, "inside.txt");
    const std::string alias = dos::aliasName(existing);
    ASSERT_EQ(findNames("c:\\*.*", FA_DIREC), (Names{alias}));
    waitForANewBirthTime();
    fs::create_directory(root() / made);
    const std::map<std::string, std::string> expected = {{alias, existing}, {dos::aliasName(made, 1), made}};
    const auto listing = [&] {
        std::map<std::string, std::string> names;
        DosFindData data{};
        for (int error = dosFindFirst("c:\\*.*", FA_DIREC, data); error == 0; error = dosFindNext(data)) {
            std::string inside;
            if (dosGetAttributes((std::string("c:\\") + data.name + "\\inside.txt").c_str(), data.attribute) == 0)
                inside = existing;
            names[data.name] = inside.empty() ? made : inside;
        }
        return names;
    };
    EXPECT_EQ(listing(), expected);
    // In the next run too the older folder keeps it.
    dosResetDrives();
    ASSERT_TRUE(dosMapDrive('c', root().string()));
    EXPECT_EQ(listing(), expected);
}

// Deleting NOTES.TXT twice removed both host files NOTES.TXT and notes.txt: the second delete
// found the other one under the freed name.
TEST_F(DosAliases, DeletingANameTwiceRemovesOneFileNotItsCaseVariant) {
    for (const Names& oldestFirst : {Names{"NOTES.TXT", "notes.txt"}, Names{"notes.txt", "NOTES.TXT"}}) {
        SCOPED_TRACE(oldestFirst.front());
        dosResetDrives();
        fs::remove_all(root() / "n");
        fs::create_directory(root() / "n");
        ASSERT_TRUE(dosMapDrive('c', root().string()));
        for (const std::string& host : oldestFirst) {
            writeNamed(root() / "n", host);
            waitForANewBirthTime();
        }
        EXPECT_EQ(dosDelete("c:\\n\\NOTES.TXT"), 0);
        EXPECT_EQ(dosDelete("c:\\n\\NOTES.TXT"), DOSERR_FILE_NOT_FOUND);
        EXPECT_EQ(hostNames(root() / "n"), std::set<std::string>{oldestFirst.back()});
        // A new NOTES.TXT can still be made beside the file that keeps its alias.
        EXPECT_EQ(writeDosFile("c:\\n\\notes.txt", "new"), 0);
        EXPECT_EQ(readDosFile("c:\\n\\NOTES.TXT"), "new");
        EXPECT_EQ(readDosFile(("c:\\n\\" + dos::aliasName(oldestFirst.back())).c_str()), oldestFirst.back());
    }
}

TEST_F(DosAliases, TheLongNameOfAnEntryIsItsHostNameInTheDisplaysSet) {
    writeHostFile(root() / "docs" / "readme.txt");
    waitForANewBirthTime();
    writeHostFile(root() / "docs" / "README.txt");  // younger: its DOS form is taken
    writeHostFile(root() / "docs" / "Quarterly Report.xlsx");
    writeHostFile(root() / "docs" / "caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5 x\xFF\x01.txt");
    struct Case {
        std::string dosPath;
        int error;
        std::string longName;  // ANSI
        bool aliased;
    };
    const Case cases[] = {
        {"c:\\docs\\readme.txt", 0, "readme.txt", false},
        {"c:\\docs\\" + dos::aliasName("README.txt"), 0, "README.txt", true},
        {"c:\\docs\\" + dos::aliasName("Quarterly Report.xlsx"), 0, "Quarterly Report.xlsx", true},
        // é and € exist in the display's set; the rest, a byte that is no UTF-8 and a control
        // character, show as "_".
        {"c:\\docs\\" + dos::aliasName("caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5 x\xFF\x01.txt"), 0,
         "caf\xE9 \x80 _ x__.txt", true},
        {"c:\\docs", 0, "docs", false},
        {"c:\\docs\\missing.txt", DOSERR_FILE_NOT_FOUND, "", false},
        {"c:\\nowhere\\readme.txt", DOSERR_PATH_NOT_FOUND, "", false},
        {"c:\\", DOSERR_FILE_NOT_FOUND, "", false},
        {"q:\\readme.txt", DOSERR_INVALID_DRIVE, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dosPath);
        char name[260] = "?";
        bool aliased = true;
        EXPECT_EQ(dosGetLongName(c.dosPath.c_str(), name, sizeof name, aliased), c.error);
        EXPECT_EQ(name, c.longName);
        EXPECT_EQ(aliased, c.aliased);
    }
    char cut[8];
    bool aliased = false;
    ASSERT_EQ(
        dosGetLongName(("c:\\docs\\" + dos::aliasName("Quarterly Report.xlsx")).c_str(), cut, sizeof cut, aliased), 0);
    EXPECT_STREQ(cut, "Quarter");
}

// Removals mark a cached table's entries instead of moving the rest of it: what went must stay
// unseen and its name free, before and after the table is compacted.
TEST_F(DosAliases, RemovedEntriesStayUnseenAndTheirNamesFree) {
    fs::create_directory(root() / "r");
    std::vector<std::string> hosts;
    for (int i = 0; i < 10; ++i)
        hosts.push_back(i % 2 ? "file" + std::to_string(i) + ".txt" : "long-name-" + std::to_string(i) + ".txt");
    for (const std::string& host : hosts) writeNamed(root() / "r", host);
    std::map<std::string, std::string> expected = reached("c:\\r");
    ASSERT_EQ(expected.size(), 10u);
    // Three go (fewer than half: the table keeps them, unseen), one of their names is made again.
    std::vector<std::string> gone;
    for (const auto& [dosName, host] : expected)
        if (gone.size() < 3) gone.push_back(dosName);
    for (const std::string& name : gone) {
        EXPECT_EQ(dosDelete(("c:\\r\\" + name).c_str()), 0);
        EXPECT_EQ(dosDelete(("c:\\r\\" + name).c_str()), DOSERR_FILE_NOT_FOUND);
        expected.erase(name);
    }
    EXPECT_EQ(reached("c:\\r"), expected);
    EXPECT_EQ(writeDosFile(("c:\\r\\" + gone[0]).c_str(), "again"), 0);
    expected[gone[0]] = "again";
    EXPECT_EQ(reached("c:\\r"), expected);
    // Most of the rest go too, so the table is compacted.
    while (expected.size() > 2) {
        const std::string name = expected.begin()->first;
        EXPECT_EQ(dosDelete(("c:\\r\\" + name).c_str()), 0);
        expected.erase(name);
    }
    EXPECT_EQ(reached("c:\\r"), expected);
    EXPECT_EQ(hostNames(root() / "r").size(), 2u);
}

}  // namespace
}  // namespace dostest
