// The running program reading folders: two panels on one folder, entries changed from outside,
// and a folder of more entries than a listing holds.
#include <sys/xattr.h>

#include <cstdio>
#include <fstream>

#include "commands_fixture.h"
#include "core/listing_read.h"
#include "core/panel_messages.h"

namespace shelltest {
namespace {

class ListingReads : public Commands {
protected:
    // The settings file with two panels on the root of C: FL0 as given, FL1 sorted by size, larger
    // first, without hidden files.
    void twoPanels(const std::string& first) {
        writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=232\n");  // the sort orders kept
        writeFile("c/zan.ini",
                  "[ZO Zod 3]\nNUMPANELS=2\n[FL0]\n" + first + "PATH=c:\\\n[FL1]\nDISPOPT=239\nSORT=2\nPATH=c:\\\n");
    }
    static std::vector<std::string> listed(const DumpedPanel& panel) {
        std::vector<std::string> names;
        for (const testsupport::DumpFields& e : panel.entries)
            names.push_back(e.at("name") + (e.at("ext").empty() ? "" : "." + e.at("ext")));
        return names;
    }
    static const DumpedPanel& sortedBy(const std::vector<DumpedPanel>& dump, const std::string& sort) {
        for (const DumpedPanel& p : dump)
            if (p["sort"] == sort) return p;
        ADD_FAILURE() << "no panel sorted " << sort;
        static const DumpedPanel none;
        return none;
    }
    bool keepsUserXattrs() {
        file("probe");
        const bool ok = ::setxattr((c + "/probe").c_str(), "user.zan-probe", "1", 1, 0) == 0;
        fs::remove(c + "/probe");
        return ok;
    }
};

TEST_F(ListingReads, TwoPanelsOnOneFolderSeeAFileMadeBetweenTheirReadsAndKeepTheirOwnOrder) {
    twoPanels("DISPOPT=255\nSORT=128\n");
    file("small.txt", 1);
    file("large.txt", 3);
    file(".hidden", 2);
    start();
    // Both read again with nothing between them but a file made from outside.
    checks["reread"] = [&] {
        SendMessage(app.targetPanel, FLM_REREAD, 0, 0);
        file("middle.txt", 2);
        SendMessage(app.activePanel, FLM_REREAD, 0, 0);
    };
    const auto dumps = run("check reread\ndump panels\n");
    ASSERT_EQ(dumps.size(), 1u);
    const DumpedPanel& byName = sortedBy(dumps[0], "128");
    const DumpedPanel& bySize = sortedBy(dumps[0], "2");
    EXPECT_EQ(byName["active"], "1");
    const std::string hidden = listed(byName).front();  // an alias, sorted before the others
    EXPECT_EQ(listed(byName), (std::vector<std::string>{hidden, "large.txt", "middle.txt", "small.txt", "zan.ini"}));
    // Read before middle.txt was made, and without the hidden file.
    EXPECT_EQ(listed(bySize), (std::vector<std::string>{"zan.ini", "large.txt", "small.txt"}));
}

TEST_F(ListingReads, AttributesSetFromOutsideAreSeenByTheNextReread) {
    if (!keepsUserXattrs()) GTEST_SKIP() << "the file system keeps no user extended attributes";
    twoPanels("DISPOPT=255\nSORT=128\n");
    file("plain.txt", 1);
    start();
    checks["setfattr"] = [&] { ::setxattr((c + "/plain.txt").c_str(), "user.DOSATTRIB", "0x24", 4, 0); };
    const auto dumps = run("dump panels\ncheck setfattr\nkey ctrl+R\ndump panels\n");
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_EQ(active(dumps[0]).entries.size(), 2u);
    EXPECT_EQ(active(dumps[0]).entries[0].at("attr"), "a...");
    ASSERT_EQ(active(dumps[1]).entries.size(), 2u);
    EXPECT_EQ(active(dumps[1]).entries[0].at("attr"), "a..s");
}

TEST_F(ListingReads, AFolderOfMoreEntriesThanAListingHoldsIsShownSortedWithOneMessage) {
    // 65,521 files beside the settings file: the listing holds the first 65,520 the search
    // finds (f00000 to f65519), and each panel sorts them its own way.
    twoPanels("DISPOPT=255\nSORT=0\n");  // by name, larger first
    for (int i = 0; i <= MAX_LISTING_ENTRIES; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "/f%05d", i);
        std::ofstream(c + name);
    }
    std::vector<std::string> boxes;
    checks["box"] = [&] { boxes.push_back(activeWindowTexts()); };
    script("check box\nkey ESCAPE\n");  // for the message box of the start-up
    start();
    const auto dumps = run("check box\ndump panels\nkey ctrl+R\ncheck box\nkey ESCAPE\ncheck box\n");
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_NE(boxes[0].find("Could not display all items"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[1].find("Could not display all items"), std::string::npos) << "a second box at start-up";
    EXPECT_NE(boxes[2].find("Could not display all items"), std::string::npos) << "a re-read tells again";
    EXPECT_EQ(boxes[3].find("Could not display all items"), std::string::npos);
    for (const std::string& box : boxes) EXPECT_EQ(box.find("Not enough memory!"), std::string::npos);

    ASSERT_EQ(dumps.size(), 1u);
    const DumpedPanel& descending = sortedBy(dumps[0], "0");
    const DumpedPanel& bySize = sortedBy(dumps[0], "2");
    EXPECT_EQ(descending["entries"], std::to_string(MAX_LISTING_ENTRIES));
    ASSERT_EQ(descending.entries.size(), size_t(MAX_LISTING_ENTRIES));
    EXPECT_EQ(descending.entries.front().at("name"), "f65519");
    EXPECT_EQ(descending.entries.back().at("name"), "f00000");
    EXPECT_EQ(bySize["entries"], std::to_string(MAX_LISTING_ENTRIES));
    // Equal sizes go by name, here in the size's direction.
    EXPECT_EQ(bySize.entries.front().at("name"), "f65519");
    // The short-info line counts the selection of entries as in any listing.
    const auto selected = run("key SPACE\nkey SPACE\ndump panels\n");
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(active(selected[0])["info"], "0 Bytes in 2 Files");
}

}  // namespace
}  // namespace shelltest
