// Writing FAT images through the DOS services, checked by fsck.fat and read back by mtools.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "dos_fixture.h"
#include "fat_images.h"
#include "platform/dos/packed_time.h"
#include "platform/kernel/charset.h"
#include "temp_folders.h"

namespace {

using testsupport::FatImage;
using testsupport::makeFatImage;

// What the image should hold: paths relative to the root ("D1/F3.TXT"), upper case.
struct ModelEntry {
    // A directory uses the same entry with empty content; for it the attributes stay FA_NORMAL.
    bool directory = false;
    std::string content;
    // DOS sets the archive bit on a file that is made or written, so a new file starts with it.
    uint8_t attributes = FA_ARCH;
    // Date and time are in the packed DOS form, as dosFindFirst gives them, so they can be
    // compared without conversion.
    uint16_t date = 0;
    uint16_t time = 0;
};
using Model = std::map<std::string, ModelEntry>;

// Turns a model path into a DOS one: "D1/F3.TXT" becomes "d:\D1\F3.TXT", and the empty path, the
// root, becomes "d:\".
std::string dosPath(const std::string& path) {
    std::string dos = "d:\\" + path;
    for (char& c : dos)
        if (c == '/') c = '\\';
    return dos;
}

// A path without a slash lies in the root, which the model writes as an empty string.
std::string parentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Holds the helpers that change an image through DOS handles and the comparison by host tools. A
// test maps an image, works on it, calls dosResetDrives, and only then lets the tools look.
class FatWrites : public ::testing::Test {
protected:
    void SetUp() override {
        dosResetDrives();
        dir_ = folders_.make("fatw");
    }
    void TearDown() override { dosResetDrives(); }

    // Also demands an empty message, so an image that was mapped with a note, such as a read-only
    // one, fails here and not at the first write.
    void map(const FatImage& image) {
        std::string error;
        ASSERT_TRUE(dosMapDrive('d', "image:" + image.path, &error)) << error;
        EXPECT_EQ(error, "");
    }

    // Writes in one call and closes the handle even after an error. Gives 0, the first DOS error
    // met, or -1 for a short write; an error from the close counts only if nothing failed before.
    // With no bytes, the DOS rule applies that a write of length zero sets the file's length to
    // the position.
    static int writeAt(const std::string& path, uint32_t position, const std::string& bytes, bool create) {
        uint16_t handle = 0;
        int error = create ? dosCreate(dosPath(path).c_str(), FA_NORMAL, handle)
                           : dosOpen(dosPath(path).c_str(), DOS_ACCESS_READWRITE, handle);
        if (error) return error;
        uint32_t at = 0;
        error = dosSeek(handle, int32_t(position), DOS_SEEK_SET, at);
        uint16_t written = 0;
        if (!error) error = dosWrite(handle, bytes.data(), uint16_t(bytes.size()), written);
        if (!error && written != bytes.size()) error = -1;
        const int closed = dosClose(handle);
        return error ? error : closed;
    }

    static int setDateTime(const std::string& path, uint16_t date, uint16_t time) {
        uint16_t handle = 0;
        // Opening for reading is enough to set the date, so this also works on files the random
        // test has made read-only.
        if (const int error = dosOpen(dosPath(path).c_str(), DOS_ACCESS_READ, handle)) return error;
        const int error = dosSetFileDateTime(handle, date, time);
        dosClose(handle);
        return error;
    }

    static std::string readBack(const std::string& path) {
        uint16_t handle = 0;
        // Any failure to open reads as "<missing>", which no content in these tests equals.
        if (dosOpen(dosPath(path).c_str(), DOS_ACCESS_READ, handle)) return "<missing>";
        std::string content;
        char buffer[1000];
        uint16_t got = 0;
        while (dosRead(handle, buffer, sizeof buffer, got) == 0 && got > 0) content.append(buffer, got);
        dosClose(handle);
        return content;
    }

    // Compares the image, unmapped, with the model: fsck.fat, mdir's names, mattrib's
    // attributes, and mcopy's bytes and times.
    void compareWithTools(const FatImage& image, const Model& model) {
        // The image must be unmapped by now, or the tools could miss changes still held in memory.
        // A failed ASSERT here leaves this function only, not the test that called it.
        std::string report;
        ASSERT_EQ(image.check(&report), 0) << report;
        std::set<std::string> expected;
        // mdir prints directories with a slash at the end, so the expected names get one too. Sets
        // are compared, so the order on the disk does not matter.
        for (const auto& [path, entry] : model) expected.insert("::/" + path + (entry.directory ? "/" : ""));
        std::set<std::string> listed;
        std::istringstream names(image.mtools("mdir", "-/ -a -b ::/"));
        for (std::string line; std::getline(names, line);)
            if (!line.empty()) listed.insert(line);
        ASSERT_EQ(listed, expected);
        std::istringstream attributes(image.mtools("mattrib", "-/ ::/"));
        for (std::string line; std::getline(attributes, line);) {
            const size_t at = line.find("::/");
            // Passes over lines without a path and the line for the root itself, which has no
            // entry in the model.
            if (at == std::string::npos || line.size() == at + 3) continue;
            std::string path = line.substr(at + 3);
            uint8_t bits = 0;
            // The letters mattrib prints ahead of the path are the attributes; other characters
            // there add no bit.
            for (char c : line.substr(0, at))
                bits |= c == 'A' ? FA_ARCH : c == 'R' ? FA_RDONLY : c == 'H' ? FA_HIDDEN : c == 'S' ? FA_SYSTEM : 0;
            ASSERT_TRUE(model.count(path)) << path;
            // 0x27 is read-only, hidden, system and archive together. The directory bit is left
            // out, as these letters do not show it.
            EXPECT_EQ(bits, model.at(path).attributes & 0x27) << path;
        }
        const std::string copy = folders_.make("back");
        // -m makes mcopy carry the files' times over to the copies, which the comparison below
        // relies on.
        image.mtools("mcopy", "-s -n -m ::/ " + testsupport::shellQuoted(copy));
        for (const auto& [path, entry] : model) {
            if (entry.directory) continue;
            const std::string host = copy + "/" + path;
            EXPECT_EQ(testsupport::readTextFile(host), entry.content) << path;
            struct stat st {};
            ASSERT_EQ(::stat(host.c_str(), &st), 0) << path;
            // The host time is packed back into the DOS form, with its steps of two seconds, so
            // both sides have the same precision.
            const dos::PackedDateTime packed = dos::packDateTime(st.st_mtime);
            EXPECT_EQ(packed.date, entry.date) << path;
            EXPECT_EQ(packed.time, entry.time) << path;
        }
    }

    testsupport::TempFolders folders_;
    std::string dir_;
};

// Random sequences of operations on an image and on a model agree, and the tools find the image
// clean and holding exactly the model.
TEST_F(FatWrites, RandomOperationsMatchAModelAndTheToolsAgree) {
    // Looked at between seeds only, so a seed that was begun is finished and compared.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    for (unsigned seed = 1; seed <= 6 && std::chrono::steady_clock::now() < deadline; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        // Seeds 3 and 6 use a 16 MB FAT16 volume with one sector to a cluster, which makes long
        // chains; the others use FAT12 floppies.
        const bool fat16 = seed % 3 == 0;
        const FatImage image =
            makeFatImage(dir_ + "/m" + std::to_string(seed) + ".img", fat16 ? 16384 : 1440, fat16 ? "-F 16 -s 1" : "");
        map(image);
        Model model;
        // Picks a random path of the wanted kind. For directories the empty string is the root and
        // a valid choice; for files it means there are none. The model is a sorted map, so a seed
        // gives the same choices on every run.
        const auto pick = [&](bool directory) -> std::string {
            std::vector<std::string> paths{""};
            for (const auto& [path, entry] : model)
                if (entry.directory == directory) paths.push_back(path);
            if (!directory) paths.erase(paths.begin());
            return paths.empty() ? "" : paths[random() % paths.size()];
        };
        const auto newName = [&](const std::string& dir) {
            // Only 80 names are possible in a directory, so names are soon used again after
            // deletes and moves; the callers skip those still taken.
            const std::string name = "N" + std::to_string(random() % 40) + (random() % 2 ? ".TXT" : "");
            return dir.empty() ? name : dir + "/" + name;
        };
        const auto bytes = [&](size_t count) {
            std::string text(count, ' ');
            for (char& c : text) c = char('a' + random() % 26);
            return text;
        };
        // The clock at the time of a write cannot be predicted, so the model takes the stamp from
        // the image. That the tools see the same one is checked at the end.
        const auto stamp = [&](const std::string& path) {
            // 0x37 asks for every kind of entry except a volume label.
            DosFindData data{};
            ASSERT_EQ(dosFindFirst(dosPath(path).c_str(), 0x37, data), 0) << path;
            model[path].date = data.date;
            model[path].time = data.time;
        };
        for (int step = 0; step < 400; ++step) {
            const int op = int(random() % 10);
            const std::string file = pick(false);
            const std::string dir = pick(true);
            if ((op == 8 || op == 9) && file.empty()) continue;
            // The steps that need a file become a create while there is none, so a run does not
            // stall on an empty volume.
            if (op == 0 || (op < 4 && file.empty())) {  // create
                const std::string path = newName(dir);
                // Creating over an existing file would empty it, which the model does not follow
                // here.
                if (model.count(path)) continue;
                const std::string content = bytes(random() % 3000);
                ASSERT_EQ(writeAt(path, 0, content, true), 0) << path;
                model[path] = ModelEntry{false, content, FA_ARCH};
                stamp(path);
            } else if (op == 1) {  // extend or overwrite
                ModelEntry& entry = model[file];
                // May lie up to 1999 bytes past the end, so some writes leave a gap.
                const uint32_t at = uint32_t(random() % (entry.content.size() + 2000));
                const std::string content = bytes(random() % 4000);
                const int expected = entry.attributes & FA_RDONLY ? DOSERR_ACCESS_DENIED : 0;
                ASSERT_EQ(writeAt(file, at, content, false), expected) << file;
                if (expected) continue;
                // The gap has to read as zeros: with 100 bytes in the file and a write at 150,
                // bytes 100 to 149 become 0 and must not show old disk content.
                if (at > entry.content.size()) entry.content.resize(at, '\0');
                // Replaces what overlaps and appends the rest. With 1000 bytes, a write of 500 at
                // 800 replaces 200 and grows the file to 1300.
                entry.content.replace(at, std::min(content.size(), entry.content.size() - at), content);
                entry.attributes |= FA_ARCH;
                stamp(file);
            } else if (op == 2) {  // truncate
                ModelEntry& entry = model[file];
                const uint32_t at = uint32_t(random() % (entry.content.size() + 1));
                const int expected = entry.attributes & FA_RDONLY ? DOSERR_ACCESS_DENIED : 0;
                // An empty write at a position cuts the file there; the position may be 0 or the
                // old end.
                ASSERT_EQ(writeAt(file, at, "", false), expected) << file;
                if (expected) continue;
                entry.content.resize(at);
                entry.attributes |= FA_ARCH;
                stamp(file);
            } else if (op == 3) {  // delete
                const int expected = model[file].attributes & FA_RDONLY ? DOSERR_ACCESS_DENIED : 0;
                ASSERT_EQ(dosDelete(dosPath(file).c_str()), expected) << file;
                if (!expected) model.erase(file);
            } else if (op == 4 || op == 5) {  // rename or move a file or a directory
                const std::string from = op == 4 ? file : dir;
                // Empty means there is no file, or that the root was picked, which cannot be
                // renamed.
                if (from.empty()) continue;
                // Half of the time the new name stays in the same directory; otherwise the entry
                // moves to a random one.
                const std::string to = newName(random() % 2 ? parentOf(from) : pick(true));
                // Skips targets that exist and a directory moved into itself, which would cut it
                // off from the tree.
                if (model.count(to) || to.starts_with(from + "/")) continue;
                ASSERT_EQ(dosRename(dosPath(from).c_str(), dosPath(to).c_str()), 0) << from << " -> " << to;
                // Moved entries are gathered apart, so the loop does not meet them again under
                // their new paths.
                Model moved;
                for (auto it = model.begin(); it != model.end();) {
                    // The slash keeps a directory N1 from taking N12 along. With N1 moved to
                    // N2/N3, the entry N1/N4.TXT becomes N2/N3/N4.TXT.
                    if (it->first == from || it->first.starts_with(from + "/")) {
                        moved[to + it->first.substr(from.size())] = it->second;
                        it = model.erase(it);
                    } else {
                        ++it;
                    }
                }
                model.merge(moved);
            } else if (op == 6) {  // make a directory
                const std::string path = newName(dir);
                // New directories are made at most four levels deep; a move can still bring one
                // deeper.
                if (model.count(path) || std::count(path.begin(), path.end(), '/') > 3) continue;
                ASSERT_EQ(dosMakeDirectory(dosPath(path).c_str()), 0) << path;
                model[path] = ModelEntry{true, "", FA_NORMAL};
                stamp(path);
                model[path].attributes = FA_NORMAL;
            } else if (op == 7) {  // remove a directory
                if (dir.empty()) continue;
                bool empty = true;
                // A directory is empty when no model path starts with its own path and a slash.
                for (const auto& [path, entry] : model) empty = empty && !path.starts_with(dir + "/");
                ASSERT_EQ(dosRemoveDirectory(dosPath(dir).c_str()), empty ? 0 : DOSERR_ACCESS_DENIED) << dir;
                if (empty) model.erase(dir);
            } else if (op == 8) {  // attributes
                // Read-only comes up once in 16 times, so most later writes and deletes go through
                // while some still meet the refusal.
                const uint8_t bits = uint8_t(random() % 16 == 0 ? FA_RDONLY : 0) |
                                     uint8_t(random() % 2 ? FA_HIDDEN : 0) | uint8_t(random() % 2 ? FA_SYSTEM : 0) |
                                     uint8_t(random() % 2 ? FA_ARCH : 0);
                ASSERT_EQ(dosSetAttributes(dosPath(file).c_str(), bits), 0) << file;
                model[file].attributes = bits;
            } else {  // date and time
                // Years 5 to 44 count from 1980, and days stop at 28, so every date exists in its
                // month. The seconds are stored halved, from 0 to 29.
                const uint16_t date =
                    uint16_t((random() % 40 + 5) << 9 | (random() % 12 + 1) << 5 | (random() % 28 + 1));
                const uint16_t time = uint16_t((random() % 24) << 11 | (random() % 60) << 5 | (random() % 30));
                ASSERT_EQ(setDateTime(file, date, time), 0) << file;
                model[file].date = date;
                model[file].time = time;
            }
        }
        // First read through the DOS layer while the drive is still mapped. The tools then check
        // separately what reached the image.
        for (const auto& [path, entry] : model) {
            if (entry.directory) continue;
            ASSERT_EQ(readBack(path), entry.content) << path;
        }
        dosResetDrives();
        compareWithTools(image, model);
    }
}

// A full image ends a write short (the DOS "disk full" path) and stays clean.
TEST_F(FatWrites, AFullImageEndsWritesShortAndStaysClean) {
    const FatImage image = makeFatImage(dir_ + "/full.img", 360);
    image.put("::/KEEP.TXT", "kept before");
    map(image);
    DosDiskFree free{};
    ASSERT_EQ(dosGetDiskFree(4, free), 0);
    // All the free clusters in bytes; BIG.DAT must end up exactly this long.
    const uint32_t room = uint32_t(free.availableClusters) * free.sectorsPerCluster * free.bytesPerSector;
    uint16_t handle = 0;
    ASSERT_EQ(dosCreate("d:\\big.dat", FA_NORMAL, handle), 0);
    // Twenty blocks make 1,200,000 bytes, more than three times the disk, so the loop is sure to
    // meet the end.
    const std::string block(60000, 'b');
    // Writes are held back in blocks: the write that meets the full disk, or else the close,
    // reports it.
    for (int i = 0; i < 20; ++i) {
        uint16_t written = 0;
        ASSERT_EQ(dosWrite(handle, block.data(), uint16_t(block.size()), written), 0);
        if (written < block.size()) break;
    }
    EXPECT_EQ(dosClose(handle), DOSERR_WRITE_FAULT);
    // The entry is made, but there is no cluster for its one byte. MORE.TXT stays in the root and
    // is counted below.
    EXPECT_EQ(writeAt("MORE.TXT", 0, "x", true), DOSERR_WRITE_FAULT);
    // A directory needs a cluster for its own entries, so it cannot be made on a full disk.
    EXPECT_EQ(dosMakeDirectory("d:\\newdir"), DOSERR_ACCESS_DENIED);
    // The root has room for 112 entries and no more.
    int made = 0;
    // Empty files take an entry but no cluster, so they can still be made until the root itself is
    // full.
    for (int i = 0; i < 200; ++i)
        if (dosCreate(("d:\\e" + std::to_string(i)).c_str(), FA_NORMAL, handle) == 0 && dosClose(handle) == 0) ++made;
    EXPECT_EQ(made, 112 - 3);  // beside KEEP.TXT, BIG.DAT and MORE.TXT
    dosResetDrives();
    std::string report;
    EXPECT_EQ(image.check(&report), 0) << report;
    EXPECT_EQ(image.get("::/KEEP.TXT"), "kept before");
    EXPECT_EQ(image.get("::/BIG.DAT").size(), room);
}

// A file on an image is the same file only under its own path, so a copy onto itself is found
// and a copy onto another file replaces it.
TEST_F(FatWrites, AFileOnAnImageIsTheSameFileOnlyUnderItsOwnPath) {
    const FatImage image = makeFatImage(dir_ + "/same.img", 720);
    image.mtools("mmd", "::/SUB");
    image.put("::/ONE.TXT", "one");
    image.put("::/SUB/TWO.TXT", "two");
    map(image);
    bool same = false;
    // The two spellings differ in case and go through "..", but lead to the same entry.
    ASSERT_EQ(dosSameFile("d:\\one.txt", "d:\\sub\\..\\ONE.TXT", same), 0);
    EXPECT_TRUE(same);
    ASSERT_EQ(dosSameFile("d:\\one.txt", "d:\\sub\\two.txt", same), 0);
    EXPECT_FALSE(same);
    EXPECT_EQ(dosSameFile("d:\\none.txt", "d:\\one.txt", same), DOSERR_FILE_NOT_FOUND);
    // A directory gets the same answer as a missing file: the question is for files only.
    EXPECT_EQ(dosSameFile("d:\\sub", "d:\\sub", same), DOSERR_FILE_NOT_FOUND);
}

// Names are stored in the OEM code page of the drive map, upper-cased as it upper-cases them.
TEST_F(FatWrites, NamesAreStoredInTheDriveMapsCodePage) {
    const FatImage image = makeFatImage(dir_ + "/oem.img", 1440);
    // Set before the mapping, so the drive works with this code page from the start.
    ASSERT_TRUE(charset::setOemCodePage(850));
    map(image);
    EXPECT_EQ(writeAt("\x84RGER.TXT", 0, "umlaut", true), 0);  // "ärger.txt" in code page 850
    EXPECT_EQ(dostest::findNames("d:\\*.txt", FA_NORMAL), std::vector<std::string>{"\x8eRGER.TXT"});
    // Opens the file by the capital letter with the rest in lower case, so the lookup folds case
    // too.
    EXPECT_EQ(readBack("\x8erger.txt"), "umlaut");
    dosResetDrives();
    // TearDown leaves the code page alone, so it is put back here for the tests that follow.
    charset::setOemCodePage(437);
    const std::string bytes = testsupport::readTextFile(image.path);
    // The root starts at sector 19. An entry begins with eight name bytes and three for the
    // extension, padded with spaces and without the dot.
    EXPECT_EQ(bytes.substr(19 * 512, 11), "\x8eRGER   TXT");  // the first entry of the root
    EXPECT_EQ(image.check(), 0);
}

// A file on an image has one name, so the wipe's open by the sole name opens it, and a commit
// stores what the handle wrote.
TEST_F(FatWrites, AFileOnAnImageOpensByItsSoleNameAndCommits) {
    const FatImage image = makeFatImage(dir_ + "/commit.img", 720);
    image.put("::/WIPE.ME", "secret text");
    map(image);
    uint16_t handle = 0;
    ASSERT_EQ(dosOpenSoleName("d:\\wipe.me", DOS_ACCESS_WRITE, handle), 0);
    uint16_t written = 0;
    // Just as long as "secret text", so a write in place covers all of it. Had the new bytes gone
    // to another cluster, the old text would still be found in the image.
    ASSERT_EQ(dosWrite(handle, "XXXXXXXXXXX", 11, written), 0);
    EXPECT_EQ(dosSetFileDateTime(handle, 0x1F98, 0x8000), 0);
    EXPECT_EQ(dosCommitFile(handle), 0);
    // What was committed is in the image before the handle is closed.
    const std::string bytes = testsupport::readTextFile(image.path);
    EXPECT_NE(bytes.find("XXXXXXXXXXX"), std::string::npos);
    EXPECT_EQ(bytes.find("secret text"), std::string::npos);
    EXPECT_EQ(dosClose(handle), 0);
    dosResetDrives();
    EXPECT_EQ(image.check(), 0);
    EXPECT_EQ(image.get("::/WIPE.ME"), "XXXXXXXXXXX");
}

}  // namespace
