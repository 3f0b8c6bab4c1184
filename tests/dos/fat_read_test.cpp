// FAT images made by mkfs.fat and filled by mtools, read through the DOS services.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "dos_fixture.h"
#include "fat_images.h"
#include "temp_folders.h"

namespace {

using dostest::findAll;
using dostest::Found;
using testsupport::FatImage;
using testsupport::makeFatImage;

// Makes images with the host tools in a temporary folder, maps them as drive D and reads them
// back. The tools and the DOS layer take turns: dosResetDrives comes before any tool looks at an
// image that was mapped.
class FatImages : public ::testing::Test {
protected:
    void SetUp() override {
        dosResetDrives();
        dir_ = folders_.make("fat");
    }
    // Runs before the fixture's members are destroyed, so the drive lets go of the image before
    // folders_ goes.
    void TearDown() override { dosResetDrives(); }

    std::string file(const std::string& name) const { return dir_ + "/" + name; }

    // Maps drive D to the image; false with the message when it is refused.
    bool map(const FatImage& image, std::string* message = nullptr, const char* prefix = "image:") {
        // The text is handed back on success too, because a mapped image can come with a note,
        // such as the one that it is read-only.
        std::string error;
        const bool mapped = dosMapDrive('d', prefix + image.path, &error);
        if (message) *message = error;
        return mapped;
    }

    // Gives the whole content, or "<error n>" in its place. An error part way drops what was read
    // before it, so a test never mistakes a partial read for a short file.
    static std::string read(const char* path) {
        uint16_t handle = 0;
        if (const int error = dosOpen(path, DOS_ACCESS_READ, handle)) return "<error " + std::to_string(error) + ">";
        std::string content;
        // 700 is no multiple of the 512-byte sector, so most reads start and end inside a sector:
        // bytes 0 to 699, then 700 to 1399.
        char buffer[700];
        uint16_t got = 0;
        int error = 0;
        while ((error = dosRead(handle, buffer, sizeof buffer, got)) == 0 && got > 0) content.append(buffer, got);
        dosClose(handle);
        return error ? "<error " + std::to_string(error) + ">" : content;
    }

    testsupport::TempFolders folders_;
    std::string dir_;
};

// One kind of image: its size in KiB, what mkfs.fat is told, whether it sits in a partition, and
// whether the DOS layer should call the drive removable.
struct SizeClass {
    const char* name;
    uint32_t kib;
    const char* options;
    bool partitioned;
    bool floppy;
};

// Every size class mkfs.fat makes, read before anything writes to it.
TEST_F(FatImages, EverySizeClassReadsAsTheToolsWroteIt) {
    // The sizes also name the image files, so they must differ from each other. The 1 GiB volume
    // with 64 sectors to a cluster has clusters of 32 KiB.
    const SizeClass classes[] = {
        {"160K", 160, "", false, true},
        {"360K", 360, "", false, true},
        {"720K", 720, "", false, true},
        {"1200K", 1200, "", false, true},
        {"1440K", 1440, "", false, true},
        {"2880K", 2880, "", false, true},
        {"FAT16 small", 16384, "-F 16", false, false},
        {"FAT16 large", 1024 * 1024, "-F 16 -s 64", false, false},
        {"FAT12 partition", 8192, "-F 12", true, false},
        {"FAT16 partition", 65536, "-F 16", true, false},
    };
    // Too long for a 16-bit size, and spread over several clusters in every class: even with 32
    // KiB clusters it needs three.
    const std::string big(70000, 'x');
    for (const SizeClass& c : classes) {
        SCOPED_TRACE(c.name);
        const FatImage image = makeFatImage(file(std::string("img") + std::to_string(c.kib)), c.kib,
                                            std::string(c.options) + " -n ZANDISK", c.partitioned);
        image.mtools("mmd", "::/SUB");
        image.put("::/README.TXT", "hello, disk");
        image.put("::/SUB/BIG.DAT", big);
        image.mtools("mattrib", "+r +h ::/README.TXT");
        // mcopy leaves the archive bit set, as README.TXT shows below; clearing it here lets
        // BIG.DAT appear as FA_NORMAL.
        image.mtools("mattrib", "-a ::/SUB/BIG.DAT");
        // Taken before the mapping, so the free space mdir prints is that of the image as the
        // tools left it.
        const std::string mdir = image.mtools("mdir", "-a ::/");
        ASSERT_TRUE(map(image));

        // The lists are compared in order: the label first, then README.TXT ahead of SUB, although
        // SUB was made first.
        EXPECT_EQ(
            findAll("d:\\*.*", FA_HIDDEN | FA_SYSTEM | FA_DIREC | FA_LABEL),
            (std::vector<Found>{
                {"ZANDISK", FA_LABEL, 0}, {"README.TXT", FA_RDONLY | FA_HIDDEN | FA_ARCH, 11}, {"SUB", FA_DIREC, 0}}));
        EXPECT_EQ(findAll("d:\\sub\\*.*", FA_DIREC),
                  (std::vector<Found>{{".", FA_DIREC, 0}, {"..", FA_DIREC, 0}, {"BIG.DAT", FA_NORMAL, big.size()}}));
        EXPECT_EQ(read("d:\\readme.txt"), "hello, disk");
        EXPECT_EQ(read("d:\\sub\\big.dat"), big);

        // Free space as mdir counts it, in the image's own clusters.
        DosDiskFree free{};
        // This call counts drives from A = 1, so D is 4, while the bits of dosMappedDrives count
        // from A = 0.
        ASSERT_EQ(dosGetDiskFree(4, free), 0);
        const uint64_t freeBytes = uint64_t(free.availableClusters) * free.sectorsPerCluster * free.bytesPerSector;
        std::string digits;
        // mdir splits the number into groups with spaces. Each line end clears what was gathered,
        // so only the last line counts, and "1 457 664 bytes free" becomes "1457664".
        for (char ch : mdir.substr(0, mdir.find(" bytes free")))
            if (ch == '\n') digits.clear();
            else if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
        EXPECT_EQ(digits, std::to_string(freeBytes)) << mdir;
        // Starts at 9, which is neither answer, so a call that stores nothing is noticed. DOS
        // answers 0 for a removable drive and 1 for a fixed one.
        uint16_t removable = 9;
        ASSERT_EQ(dosIoctlRemovable(4, removable), 0);
        EXPECT_EQ(removable, c.floppy ? 0 : 1);
        dosResetDrives();
        EXPECT_EQ(image.check(), 0);
    }
}

// Long names written by other systems are shown by their 8.3 names and go with their files.
TEST_F(FatImages, LongNamesAreShownByTheirShortNamesAndRemovedWithTheirFiles) {
    const FatImage image = makeFatImage(file("long.img"), 1440);
    image.put("::/A long report.text", "long");
    image.put("::/Another long one.txt", "other");
    image.put("::/Kept long name.txt", "kept");
    ASSERT_TRUE(map(image));
    const std::vector<Found> found = findAll("d:\\*.*", FA_NORMAL);
    ASSERT_EQ(found.size(), 3u);
    // The spaces are dropped, six characters are kept before "~1", and the extension is cut to
    // three: "A long report.text" becomes ALONGR~1.TEX.
    EXPECT_EQ(found[0].name, "ALONGR~1.TEX");
    EXPECT_EQ(read("d:\\alongr~1.tex"), "long");
    // A rename gives the file a new name altogether, so its old long name must go: the listing
    // below shows plain SHORT.TXT.
    EXPECT_EQ(dosRename("d:\\anothe~1.txt", "d:\\short.txt"), 0);
    EXPECT_EQ(dosDelete("d:\\alongr~1.tex"), 0);
    // Writing to a file and changing its attributes keep its long name.
    uint16_t handle = 0;
    uint16_t written = 0;
    ASSERT_EQ(dosOpen("d:\\keptlo~1.txt", DOS_ACCESS_READWRITE, handle), 0);
    // Starts at offset 0 and is longer than the old "kept", so the file is overwritten and grows
    // to 13 bytes.
    EXPECT_EQ(dosWrite(handle, "KEPT and more", 13, written), 0);
    EXPECT_EQ(dosClose(handle), 0);
    EXPECT_EQ(dosSetAttributes("d:\\keptlo~1.txt", FA_HIDDEN), 0);
    dosResetDrives();
    std::string report;
    // fsck.fat would report long-name entries left behind by the delete or the rename.
    EXPECT_EQ(image.check(&report), 0) << report;
    const std::string listing = image.mtools("mdir", "-a -b ::/");
    // The -a is needed because the kept file is hidden by now.
    EXPECT_EQ(listing, "::/SHORT.TXT\n::/Kept long name.txt\n");
    EXPECT_EQ(image.get("::/SHORT.TXT"), "other");
    EXPECT_EQ(image.get("::/Kept long name.txt"), "KEPT and more");
}

// An image that is no FAT12 or FAT16 volume is refused with a message naming it.
TEST_F(FatImages, ImagesThatAreNoFatVolumesAreRefusedByName) {
    const std::string garbage = file("garbage.img");
    // Exactly the 1,474,560 bytes of a 1440K floppy, so the size alone must not get it accepted.
    std::ofstream(garbage) << std::string(1474560, 'Z');
    const FatImage fat32 = makeFatImage(file("fat32.img"), 65536, "-F 32");
    for (const std::string& path : {garbage, fat32.path, file("missing.img")}) {
        std::string message;
        EXPECT_FALSE(map(FatImage{path}, &message));
        EXPECT_NE(message.find("drive D: " + path), std::string::npos) << message;
        // A refused image leaves no drive behind on the letter.
        EXPECT_EQ(dosDriveKind('d'), DOS_DRIVE_NONE);
    }
}

// Boot sectors whose figures make no FAT12 or FAT16 volume are refused with a message saying so.
TEST_F(FatImages, BootSectorsThatDescribeNoVolumeAreRefused) {
    // Bytes to put over the boot sector at an offset, with two-byte figures low byte first: BC 02
    // is 0x02BC = 700.
    struct Damage {
        const char* name;
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    // Each row spoils one figure of a good 1440K boot sector. The last gives 10 sectors in all,
    // fewer than the reserved sector and the two FATs of 9 sectors, which need 19.
    const Damage damages[] = {
        {"bytes per sector 0", 11, {0, 0}},
        {"bytes per sector 700", 11, {0xBC, 0x02}},
        {"sectors per cluster 0", 13, {0}},
        {"sectors per cluster 3", 13, {3}},
        {"no reserved sectors", 14, {0, 0}},
        {"no FATs", 16, {0}},
        {"no root entries", 17, {0, 0}},
        {"no sectors", 19, {0, 0}},
        {"fewer sectors than the FATs", 19, {10, 0}},
    };
    const FatImage pristine = makeFatImage(file("boot.img"), 1440);
    const std::string bytes = testsupport::readTextFile(pristine.path);
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        // Starts from the good bytes each time, so a refusal is due to this row and not to an
        // earlier one.
        std::string damaged = bytes;
        for (size_t i = 0; i < d.bytes.size(); ++i) damaged[d.offset + i] = char(d.bytes[i]);
        testsupport::writeTextFile(pristine.path, damaged);
        std::string message;
        EXPECT_FALSE(map(pristine, &message));
        EXPECT_NE(message.find(pristine.path + " is no FAT12 or FAT16 disk image"), std::string::npos) << message;
        // Refusing an image must not alter it, so the file is compared byte for byte.
        EXPECT_EQ(testsupport::readTextFile(pristine.path), damaged);
    }
}

// An image asked for read-only, or a file without write permission, is read and never written.
TEST_F(FatImages, ReadOnlyImagesAreReadAndNeverWritten) {
    const FatImage image = makeFatImage(file("ro.img"), 720);
    image.put("::/KEEP.TXT", "kept");
    // Taken before the first mapping; both halves of the test compare the file with it after the
    // drive is released, when held-back writes would have reached it.
    const std::string before = testsupport::readTextFile(image.path);
    ASSERT_TRUE(map(image, nullptr, "image-ro:"));
    EXPECT_EQ(read("d:\\keep.txt"), "kept");
    uint16_t handle = 0;
    // Each way of changing the volume is tried and gets the same error. The open for writing fails
    // at once, before any write is attempted.
    EXPECT_EQ(dosCreate("d:\\new.txt", FA_NORMAL, handle), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosDelete("d:\\keep.txt"), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosOpen("d:\\keep.txt", DOS_ACCESS_WRITE, handle), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosMakeDirectory("d:\\dir"), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosSetAttributes("d:\\keep.txt", FA_HIDDEN), DOSERR_ACCESS_DENIED);
    dosResetDrives();
    EXPECT_EQ(testsupport::readTextFile(image.path), before);

    // A file without write permission is mapped read-only, with a note that says so.
    ::chmod(image.path.c_str(), 0444);
    std::string note;
    // Uses the plain "image:" prefix, so the read-only state comes from the file's permission and
    // not from what was asked.
    ASSERT_TRUE(map(image, &note));
    EXPECT_NE(note.find(image.path + ": the file is read-only"), std::string::npos) << note;
    EXPECT_EQ(dosDelete("d:\\keep.txt"), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(read("d:\\keep.txt"), "kept");
    dosResetDrives();
    EXPECT_EQ(testsupport::readTextFile(image.path), before);
}

// Damage that writing could spread mounts the image read-only, naming it; nothing is written.
TEST_F(FatImages, DamagedChainsMountReadOnlyAndAreNeverWritten) {
    struct Damage {
        const char* name;
        uint32_t cluster;  // FAT12 entry to change
        uint32_t value;
    };
    // mkfs.fat puts the first file at cluster 2; its 3 clusters end at 4.
    const Damage damages[] = {
        {"loop", 4, 2},
        {"past the end", 4, 0xFF0},
        {"into a free cluster", 4, 300},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        const FatImage image = makeFatImage(file(std::string(d.name) + ".img"), 1440);
        // 1500 bytes take three 512-byte clusters, 2 to 4. OTHER.DAT follows in one of its own, so
        // its chain stays whole.
        image.put("::/FILE.DAT", std::string(1500, 'f'));
        image.put("::/OTHER.DAT", std::string(10, 'o'));
        {
            // The stream lives in its own block, so it is closed and its bytes are in the file
            // before the image is read and mapped.
            std::fstream f(image.path, std::ios::in | std::ios::out | std::ios::binary);
            // Both FATs get the same change, so they still agree and the broken chain is the only
            // damage.
            for (uint32_t copy = 0; copy < 2; ++copy) {
                // The FATs start after one 512-byte boot sector and are 9 sectors long; an entry
                // takes a byte and a half. Cluster 4 lies 6 bytes in, at 518 in the first copy and
                // 5126 in the second.
                const std::streamoff at = 512 + copy * 9 * 512 + d.cluster + d.cluster / 2;
                unsigned char pair[2];
                f.seekg(at);
                f.read(reinterpret_cast<char*>(pair), 2);
                // Two entries share three bytes, so the nibble of the neighbour has to be kept. An
                // odd entry starts in the high half of the first byte. An even one fills the first
                // byte and the low half of the second: 300 = 0x12C puts 2C, then 1. The rows above
                // use cluster 4, the even case.
                if (d.cluster & 1) {
                    pair[0] = uint8_t((pair[0] & 0x0F) | ((d.value << 4) & 0xF0));
                    pair[1] = uint8_t(d.value >> 4);
                } else {
                    pair[0] = uint8_t(d.value);
                    pair[1] = uint8_t((pair[1] & 0xF0) | ((d.value >> 8) & 0x0F));
                }
                f.seekp(at);
                f.write(reinterpret_cast<char*>(pair), 2);
            }
        }
        const std::string before = testsupport::readTextFile(image.path);
        std::string note;
        ASSERT_TRUE(map(image, &note));
        EXPECT_NE(note.find(image.path), std::string::npos) << note;
        EXPECT_NE(note.find("read-only"), std::string::npos) << note;
        // Files whose chains are whole can still be read from the damaged volume.
        EXPECT_EQ(read("d:\\other.dat"), std::string(10, 'o'));
        EXPECT_EQ(dosDelete("d:\\other.dat"), DOSERR_ACCESS_DENIED);
        // The broken chain has to end in an error, not in an endless read or in a short file that
        // looks complete.
        EXPECT_EQ(read("d:\\file.dat").substr(0, 6), "<error");
        dosResetDrives();
        EXPECT_EQ(testsupport::readTextFile(image.path), before);
    }
}

// A boot sector whose FAT is too small for its clusters is read, never written.
TEST_F(FatImages, AFatTooSmallForItsClustersMountsReadOnly) {
    const FatImage image = makeFatImage(file("small.img"), 1440);
    image.put("::/FILE.TXT", "file");
    std::string bytes = testsupport::readTextFile(image.path);
    // One sector holds 341 entries of 12 bits, while a disk of this size has more than 2800
    // clusters.
    bytes[22] = 1;  // sectors per FAT: 1 instead of 9
    testsupport::writeTextFile(image.path, bytes);
    std::string note;
    ASSERT_TRUE(map(image, &note));
    EXPECT_NE(note.find("FAT is too small"), std::string::npos) << note;
    // The result is not compared: with shorter FATs the root directory is looked for at sector 3
    // instead of 19, so other bytes are read as entries. The listing just has to come back and
    // write nothing.
    findAll("d:\\*.*", 0x3F);
    uint16_t handle = 0;
    EXPECT_EQ(dosCreate("d:\\new.txt", FA_NORMAL, handle), DOSERR_ACCESS_DENIED);
    dosResetDrives();
    EXPECT_EQ(testsupport::readTextFile(image.path), bytes);
}

// Random byte flips in the boot sector, the FAT and the directories never crash, hang or write.
TEST_F(FatImages, RandomDamageNeverCrashesHangsOrWrites) {
    const FatImage image = makeFatImage(file("flip.img"), 1440, "-n FLIPS");
    image.mtools("mmd", "::/DIR ::/DIR/DEEP");
    // The files run from 1 byte to 3301 bytes, so their chains are one to seven clusters long.
    for (int i = 0; i < 12; ++i) image.put("::/DIR/F" + std::to_string(i) + ".TXT", std::string(300 * i + 1, 'a' + i));
    image.put("::/A long name here.txt", "x");
    const std::string pristine = testsupport::readTextFile(image.path);
    // The boot sector, both FATs and the root directory, and the first data clusters.
    const size_t regions[][2] = {{0, 512}, {512, 9 * 512 * 2}, {19 * 512, 14 * 512}, {33 * 512, 8 * 512}};
    std::mt19937 random(20);
    for (int round = 0; round < 200; ++round) {
        std::string damaged = pristine;
        // The rounds go through the regions in turn. With one to eight flips a round, the boot
        // sector gets 1 or 5 of them, the FATs 2 or 6, the root 3 or 7, and the data 4 or 8.
        const auto& region = regions[round % 4];
        for (int flips = 0; flips < 1 + round % 8; ++flips)
            damaged[region[0] + random() % region[1]] ^= char(1 << (random() % 8));
        testsupport::writeTextFile(image.path, damaged);
        // Refusing a damaged image is a fair answer; only images that were accepted are read.
        if (!map(image)) continue;
        // What is found and read is not judged, as the flips may have changed it. The calls have
        // to return, whatever the entries and chains now say.
        std::vector<Found> found = findAll("d:\\*.*", 0x3F);
        for (const Found& f : findAll("d:\\dir\\*.*", 0x3F)) found.push_back(f);
        for (const Found& f : found)
            if (!(f.attribute & FA_DIREC)) read(("d:\\dir\\" + f.name).c_str());
        DosDiskFree free{};
        dosGetDiskFree(4, free);
        dosResetDrives();
        // Compared after the drive was released, so a write held back until then would show as
        // well.
        EXPECT_EQ(testsupport::readTextFile(image.path), damaged) << "round " << round;
    }
}

}  // namespace
