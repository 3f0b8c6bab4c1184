// FAT image volumes: a DOS drive that shows a FAT12 or FAT16 disk image.
//
// What works:
// - Floppy and hard-disk images, bare or with a partition table (the first FAT12 or FAT16
//   partition); every entry under its 8.3 name, attributes, dates and the volume label as the
//   image holds them; free space and cluster size as they are; floppy-sized bare images are
//   removable.
// - Long names that other systems wrote stay as they are; an entry that is deleted or renamed
//   loses its long name with it.
// - Writes in an order that a killed process cannot turn into lost data: data clusters before
//   the table entries that link them, both table copies, the directory entry last; a file that
//   shrinks or goes loses its directory entry's hold on clusters before they are freed. What a
//   kill can leave is lost clusters, and during a move of an entry to another directory both
//   entries (fsck.fat keeps the first).
// - One writer: the image is locked for the run (fat_image.h). An image whose check finds damage
//   that writing could spread is mounted read-only, and any damage met later gives a DOS error.
//
// Deliberately absent:
// - Host entries: files on an image have no host path, so programs on it cannot be started and
//   settings files on it are not used.
// - Changing the volume label, FAT32, sharing modes (an open file can be neither deleted nor
//   renamed, as with SHARE loaded).
#include "platform/dos/fat_volume.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>

#include "platform/dos/fat_directory.h"
#include "platform/dos/packed_time.h"
#include "platform/kernel/charset.h"

namespace dos {
namespace {

using namespace fat;

constexpr uint64_t kLargestFloppy = 2949120;  // 2.88 MB
constexpr uint8_t kKeptAttributes = FA_RDONLY | FA_HIDDEN | FA_SYSTEM | FA_ARCH;
constexpr size_t kZeroBlock = 64 * 1024;

// What the volume, its open files and its listings share: files and searches outlive the
// drive's mapping, as the DOS services promise.
struct State {
    std::unique_ptr<Image> image;
    std::unique_ptr<Directories> dirs;
    std::map<std::pair<uint32_t, size_t>, int> openFiles;  // (directory, slot) -> handles

    bool busy(const Directory& dir, size_t slot) const { return openFiles.count({dir.first, slot}) != 0; }
};
using StatePtr = std::shared_ptr<State>;

// An entry found by its path: its directory and slot (-1 when it does not exist).
struct Found {
    DirectoryPtr dir;
    long slot = -1;
    Fcb name{};
    RawEntry& entry() const { return dir->slots[size_t(slot)]; }
};

void stampNow(RawEntry& entry) {
    const PackedDateTime now = packDateTime(std::time(nullptr));
    entry.date = now.date;
    entry.time = now.time;
    entry.accessDate = now.date;
}

RawEntry newEntry(const Fcb& name, uint8_t attributes, uint16_t cluster) {
    RawEntry entry{};
    setEntryName(entry, name);
    entry.attributes = attributes;
    entry.cluster = cluster;
    stampNow(entry);
    entry.createDate = entry.date;
    entry.createTime = entry.time;
    return entry;
}

EntryInfo infoOf(const RawEntry& entry) {
    EntryInfo info;
    info.attributes = entry.attributes & (kKeptAttributes | FA_DIREC);
    info.size = entry.attributes & FA_DIREC ? 0 : entry.size;
    info.date = entry.date;
    info.time = entry.time;
    return info;
}

// Frees a chain whose entry no longer holds it; lost clusters at worst when it is damaged.
bool freeChain(Image& image, uint32_t first, size_t keep = 0) {
    if (first == 0) return true;
    std::vector<uint32_t> clusters;
    image.chain(first, clusters);
    if (keep > 0 && keep <= clusters.size()) image.setEntry(clusters[keep - 1], image.endMark());
    for (size_t i = keep; i < clusters.size(); ++i) image.setEntry(clusters[i], kFreeCluster);
    return image.flushTable();
}

class FatFile : public OpenFile {
public:
    FatFile(StatePtr state, DirectoryPtr dir, size_t slot, bool writable)
        : state_(std::move(state)), dir_(std::move(dir)), slot_(slot), writable_(writable) {
        ++state_->openFiles[{dir_->first, slot_}];
    }
    ~FatFile() override {
        if (!released_) close();
    }

    int readAt(uint64_t offset, void* buffer, size_t count, size_t& done) override {
        done = 0;
        const RawEntry& e = entry();
        if (offset >= e.size) return 0;
        const size_t n = size_t(std::min<uint64_t>(count, e.size - offset));
        if (!currentChain() || !state_->image->readChain(chain_, offset, buffer, n)) return DOSERR_READ_FAULT;
        done = n;
        return 0;
    }

    int writeAt(uint64_t offset, const void* buffer, size_t count, size_t& done) override {
        done = 0;
        if (!writable_ || state_->image->readOnly()) return DOSERR_ACCESS_DENIED;
        if (!currentChain()) return DOSERR_WRITE_FAULT;
        Image& image = *state_->image;
        const RawEntry& e = entry();
        const uint64_t cb = image.geometry().clusterBytes;
        const uint64_t size = e.size;
        // What fits: the clusters the file has and the free ones.
        const uint64_t room = (chain_.size() + image.freeClusters()) * cb;
        if (offset >= room) return 0;
        count = size_t(std::min<uint64_t>(count, room - offset));
        const uint64_t end = offset + count;
        const uint64_t needed = (std::max(end, size) + cb - 1) / cb;
        std::vector<uint32_t> fresh;
        if (needed > chain_.size() &&
            !image.findFree(uint32_t(needed - chain_.size()), chain_.empty() ? 0 : chain_.back(), fresh))
            return 0;
        std::vector<uint32_t> whole = chain_;
        whole.insert(whole.end(), fresh.begin(), fresh.end());
        // Data first, into clusters that nothing links yet where the file grows.
        if (offset > size && !writeZeros(whole, size, offset - size)) return DOSERR_WRITE_FAULT;
        if (!image.writeChain(whole, offset, buffer, count)) return DOSERR_WRITE_FAULT;
        if (!fresh.empty()) {
            for (size_t i = 0; i < fresh.size(); ++i)
                image.setEntry(fresh[i], i + 1 < fresh.size() ? fresh[i + 1] : image.endMark());
            if (!chain_.empty()) image.setEntry(chain_.back(), fresh[0]);
            if (!image.flushTable()) return DOSERR_WRITE_FAULT;
        }
        RawEntry& changed = entry();
        if (changed.cluster == 0) changed.cluster = uint16_t(whole[0]);
        changed.size = uint32_t(std::max(end, size));
        if (!storeEntry()) return DOSERR_WRITE_FAULT;
        done = count;
        return 0;
    }

    int size(uint64_t& bytes) override {
        bytes = entry().size;
        return 0;
    }

    int truncate(uint64_t bytes) override {
        if (!writable_ || state_->image->readOnly()) return DOSERR_ACCESS_DENIED;
        const uint64_t size = entry().size;
        if (bytes > size) {
            // Growing is writing zeros: the same order, and a full disk stops it short.
            const std::vector<uint8_t> zeros(kZeroBlock);
            for (uint64_t at = size; at < bytes;) {
                size_t done = 0;
                if (const int error =
                        writeAt(at, zeros.data(), size_t(std::min<uint64_t>(kZeroBlock, bytes - at)), done))
                    return error;
                if (done == 0) return 0;
                at += done;
            }
            return 0;
        }
        Image& image = *state_->image;
        const uint64_t cb = image.geometry().clusterBytes;
        const size_t keep = size_t((bytes + cb - 1) / cb);
        RawEntry& e = entry();
        const uint32_t first = e.cluster;
        // The entry lets go of the clusters before they are freed.
        e.size = uint32_t(bytes);
        if (keep == 0) e.cluster = 0;
        if (!storeEntry()) return DOSERR_WRITE_FAULT;
        return freeChain(image, first, keep) ? 0 : DOSERR_WRITE_FAULT;
    }

    int getDateTime(uint16_t& date, uint16_t& time) override {
        date = entry().date;
        time = entry().time;
        return 0;
    }

    // As in DOS, a handle open for reading may set the date and time too.
    int setDateTime(uint16_t date, uint16_t time) override {
        if (state_->image->readOnly()) return DOSERR_ACCESS_DENIED;
        RawEntry& e = entry();
        e.date = date;
        e.time = time;
        timeSet_ = true;
        // Stored with the next change of the entry, at the latest at the close.
        dateHeld_ = true;
        return 0;
    }

    // The layer writes through to the image at once: what is written is on the host already.
    int commit() override {
        if (dateHeld_ && !state_->dirs->writeSlots(*dir_, slot_, 1)) return DOSERR_WRITE_FAULT;
        dateHeld_ = false;
        return state_->image->sync() ? 0 : DOSERR_WRITE_FAULT;
    }

    bool identity(uint64_t& device, uint64_t& inode) override {
        device = reinterpret_cast<uintptr_t>(state_.get());
        inode = uint64_t(dir_->first) << 32 | slot_;
        return true;
    }

    int close() override {
        const bool stored = !dateHeld_ || state_->dirs->writeSlots(*dir_, slot_, 1);
        dateHeld_ = false;
        release();
        return stored ? 0 : DOSERR_WRITE_FAULT;
    }

private:
    RawEntry& entry() const { return dir_->slots[slot_]; }

    void release() {
        if (released_) return;
        released_ = true;
        const auto key = std::make_pair(dir_->first, slot_);
        if (--state_->openFiles[key] <= 0) state_->openFiles.erase(key);
    }

    // The chain as the table now has it; false when it is damaged.
    bool currentChain() {
        Image& image = *state_->image;
        const uint32_t first = entry().cluster;
        if (first == chainFirst_ && image.tableGeneration() == chainGeneration_) return true;
        chainFirst_ = first;
        chainGeneration_ = image.tableGeneration();
        if (first == 0) {
            chain_.clear();
            return true;
        }
        if (image.chain(first, chain_)) return true;
        chainGeneration_ = ~uint64_t(0);
        return false;
    }

    bool writeZeros(const std::vector<uint32_t>& clusters, uint64_t offset, uint64_t count) {
        const std::vector<uint8_t> zeros(kZeroBlock);
        for (uint64_t done = 0; done < count;) {
            const size_t n = size_t(std::min<uint64_t>(kZeroBlock, count - done));
            if (!state_->image->writeChain(clusters, offset + done, zeros.data(), n)) return false;
            done += n;
        }
        return true;
    }

    // The entry after a change of the file's data: archive bit, and the time of the change
    // unless a time was set through the handle.
    bool storeEntry() {
        RawEntry& e = entry();
        e.attributes |= FA_ARCH;
        if (!timeSet_) stampNow(e);
        dateHeld_ = false;
        return state_->dirs->writeSlots(*dir_, slot_, 1);
    }

    StatePtr state_;
    DirectoryPtr dir_;
    size_t slot_;
    bool writable_;
    bool timeSet_ = false;
    bool dateHeld_ = false;  // a date set and not yet stored
    bool released_ = false;
    std::vector<uint32_t> chain_;
    uint32_t chainFirst_ = 0;
    uint64_t chainGeneration_ = ~uint64_t(0);
};

class FatListing : public DirectoryListing {
public:
    FatListing(DirectoryPtr dir) : dir_(std::move(dir)), generation_(dir_->generation) {
        for (size_t i = 0; i < dir_->slots.size(); ++i) {
            const SlotKind kind = slotKind(dir_->slots[i]);
            if (kind == SlotKind::End) break;
            if (kind == SlotKind::Entry) entries_.push_back({entryName(dir_->slots[i]), i});
        }
        std::sort(entries_.begin(), entries_.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
    }

    size_t count() const override { return entries_.size(); }
    const Fcb& name(size_t index) const override { return entries_[index].name; }
    bool info(size_t index, EntryInfo& out) override {
        if (dir_->removed) return false;
        long slot = long(entries_[index].slot);
        if (dir_->generation != generation_) slot = Directories::find(*dir_, entries_[index].name);
        if (slot < 0) return false;
        out = infoOf(dir_->slots[size_t(slot)]);
        return true;
    }
    bool self(EntryInfo& out) override {
        if (dir_->removed) return false;
        out = EntryInfo{FA_DIREC, 0, 0x21, 0};
        if (dir_->first != 0 && !dir_->slots.empty()) out = infoOf(dir_->slots[0]);
        return true;
    }

private:
    struct Item {
        Fcb name;
        size_t slot;
    };
    DirectoryPtr dir_;
    uint64_t generation_;
    std::vector<Item> entries_;
};

class FatVolume : public Volume {
public:
    explicit FatVolume(StatePtr state) : s_(std::move(state)) {}

    int checkDirectory(const DosPath& dir) override {
        DirectoryPtr found;
        return openDirectory(dir, dir.size(), found);
    }

    int makeDirectory(const DosPath& dir) override {
        if (dir.empty()) return DOSERR_ACCESS_DENIED;
        Found at;
        if (const int error = locate(dir, at)) return error;
        if (at.slot >= 0 || readOnly()) return DOSERR_ACCESS_DENIED;
        Image& image = *s_->image;
        std::vector<uint32_t> fresh;
        if (!image.findFree(1, 0, fresh)) return DOSERR_ACCESS_DENIED;
        // The new directory's cluster is written and taken before its entry appears.
        std::vector<RawEntry> slots(image.geometry().clusterBytes / sizeof(RawEntry));
        slots[0] = newEntry(dotFcb(1), FA_DIREC, uint16_t(fresh[0]));
        slots[1] = newEntry(dotFcb(2), FA_DIREC, uint16_t(at.dir->first));
        if (!image.write(image.geometry().clusterOffset(fresh[0]), slots.data(), slots.size() * sizeof(RawEntry)))
            return DOSERR_WRITE_FAULT;
        image.setEntry(fresh[0], image.endMark());
        if (!image.flushTable()) return DOSERR_WRITE_FAULT;
        size_t slot = 0;
        if (const int error = s_->dirs->add(*at.dir, newEntry(at.name, FA_DIREC, uint16_t(fresh[0])), slot)) {
            image.setEntry(fresh[0], kFreeCluster);
            image.flushTable();
            return error;
        }
        return 0;
    }

    int removeDirectory(const DosPath& dir) override {
        Found at;
        if (const int error = locateExisting(dir, at, DOSERR_PATH_NOT_FOUND)) return error;
        const RawEntry& e = at.entry();
        if (!(e.attributes & FA_DIREC)) return DOSERR_PATH_NOT_FOUND;
        if ((e.attributes & FA_RDONLY) || readOnly()) return DOSERR_ACCESS_DENIED;
        const uint32_t first = e.cluster;
        if (first != 0) {
            const DirectoryPtr inside = s_->dirs->load(first);
            if (!inside) return DOSERR_ACCESS_DENIED;
            for (const RawEntry& slot : inside->slots) {
                const SlotKind kind = slotKind(slot);
                if (kind == SlotKind::End) break;
                if (kind == SlotKind::Entry || kind == SlotKind::Label) return DOSERR_ACCESS_DENIED;
            }
        }
        if (!s_->dirs->remove(*at.dir, size_t(at.slot))) return DOSERR_WRITE_FAULT;
        s_->dirs->forget(first);
        return freeChain(*s_->image, first) ? 0 : DOSERR_WRITE_FAULT;
    }

    int deleteFile(const DosPath& file) override {
        Found at;
        if (const int error = locateExisting(file, at, DOSERR_FILE_NOT_FOUND)) return error;
        const RawEntry& e = at.entry();
        if ((e.attributes & (FA_DIREC | FA_RDONLY)) || readOnly() || s_->busy(*at.dir, size_t(at.slot)))
            return DOSERR_ACCESS_DENIED;
        const uint32_t first = e.cluster;
        if (!s_->dirs->remove(*at.dir, size_t(at.slot))) return DOSERR_WRITE_FAULT;
        return freeChain(*s_->image, first) ? 0 : DOSERR_WRITE_FAULT;
    }

    int rename(const DosPath& from, const DosPath& to) override {
        if (from.empty() || to.empty()) return DOSERR_ACCESS_DENIED;
        Found source;
        if (const int error = locateExisting(from, source, DOSERR_FILE_NOT_FOUND)) return error;
        Found target;
        if (const int error = locate(to, target)) return error;
        if (target.slot >= 0 || readOnly() || s_->busy(*source.dir, size_t(source.slot))) return DOSERR_ACCESS_DENIED;
        Directories& dirs = *s_->dirs;
        if (source.dir == target.dir) {
            // In place: the old long name goes first, so no long name ever stands for the new one.
            if (!dirs.removeLongName(*source.dir, size_t(source.slot))) return DOSERR_WRITE_FAULT;
            setEntryName(source.entry(), target.name);
            source.entry().caseFlags = 0;
            return dirs.writeSlots(*source.dir, size_t(source.slot), 1) ? 0 : DOSERR_WRITE_FAULT;
        }
        // To another directory: the new entry first, then the moved directory's "..", then the
        // old entry; a kill in between leaves two entries of one file, never none.
        RawEntry moved = source.entry();
        setEntryName(moved, target.name);
        moved.caseFlags = 0;
        size_t slot = 0;
        if (const int error = dirs.add(*target.dir, moved, slot)) return error;
        if ((moved.attributes & FA_DIREC) && moved.cluster != 0) {
            const DirectoryPtr inside = dirs.load(moved.cluster);
            if (inside && inside->slots.size() > 1 && slotKind(inside->slots[1]) == SlotKind::Dot) {
                inside->slots[1].cluster = uint16_t(target.dir->first);
                if (!dirs.writeSlots(*inside, 1, 1)) return DOSERR_WRITE_FAULT;
            }
        }
        return dirs.remove(*source.dir, size_t(source.slot)) ? 0 : DOSERR_WRITE_FAULT;
    }

    int getAttributes(const DosPath& entry, uint8_t& attributes) override {
        if (entry.empty()) {
            attributes = FA_DIREC;
            return 0;
        }
        Found at;
        if (const int error = locateExisting(entry, at, DOSERR_FILE_NOT_FOUND)) return error;
        attributes = infoOf(at.entry()).attributes;
        return 0;
    }

    int setAttributes(const DosPath& entry, uint8_t attributes) override {
        if (entry.empty()) return DOSERR_ACCESS_DENIED;
        Found at;
        if (const int error = locateExisting(entry, at, DOSERR_FILE_NOT_FOUND)) return error;
        RawEntry& e = at.entry();
        const bool directory = e.attributes & FA_DIREC;
        if ((attributes & FA_DIREC) && !directory) return DOSERR_ACCESS_DENIED;
        if (readOnly()) return DOSERR_ACCESS_DENIED;
        e.attributes = uint8_t((e.attributes & ~kKeptAttributes) | (attributes & kKeptAttributes));
        return s_->dirs->writeSlots(*at.dir, size_t(at.slot), 1) ? 0 : DOSERR_WRITE_FAULT;
    }

    int create(const DosPath& file, uint8_t attributes, std::unique_ptr<OpenFile>& out) override {
        if (file.empty()) return DOSERR_ACCESS_DENIED;
        Found at;
        if (const int error = locate(file, at)) return error;
        if (readOnly()) return DOSERR_ACCESS_DENIED;
        const uint8_t kept = uint8_t((attributes & kKeptAttributes) | FA_ARCH);
        size_t slot = 0;
        if (at.slot >= 0) {
            RawEntry& e = at.entry();
            if (e.attributes & (FA_DIREC | FA_RDONLY)) return DOSERR_ACCESS_DENIED;
            const uint32_t first = e.cluster;
            e.cluster = 0;
            e.size = 0;
            e.attributes = kept;
            stampNow(e);
            if (!s_->dirs->writeSlots(*at.dir, size_t(at.slot), 1) || !freeChain(*s_->image, first))
                return DOSERR_WRITE_FAULT;
            slot = size_t(at.slot);
        } else if (const int error = s_->dirs->add(*at.dir, newEntry(at.name, kept, 0), slot)) {
            return error;
        }
        out = std::make_unique<FatFile>(s_, at.dir, slot, true);
        return 0;
    }

    int open(const DosPath& file, uint8_t access, std::unique_ptr<OpenFile>& out) override {
        Found at;
        if (const int error = locateExisting(file, at, DOSERR_FILE_NOT_FOUND)) return error;
        const RawEntry& e = at.entry();
        const bool writing = access != DOS_ACCESS_READ;
        if ((e.attributes & FA_DIREC) || (writing && ((e.attributes & FA_RDONLY) || readOnly())))
            return DOSERR_ACCESS_DENIED;
        out = std::make_unique<FatFile>(s_, at.dir, size_t(at.slot), writing);
        return 0;
    }

    int list(const DosPath& dir, std::unique_ptr<DirectoryListing>& out) override {
        DirectoryPtr found;
        if (const int error = openDirectory(dir, dir.size(), found)) return error;
        out = std::make_unique<FatListing>(std::move(found));
        return 0;
    }

    int space(DosDiskSpace& space, uint32_t& allocationUnit) override {
        const Geometry& g = s_->image->geometry();
        space.totalBytes = uint64_t(g.clusterCount) * g.clusterBytes;
        space.freeBytes = uint64_t(s_->image->freeClusters()) * g.clusterBytes;
        space.clusterBytes = g.clusterBytes;
        allocationUnit = g.clusterBytes;
        return 0;
    }

    DosDriveKind kind() override {
        const Geometry& g = s_->image->geometry();
        return !g.partitioned && g.volumeBytes() <= kLargestFloppy ? DOS_DRIVE_FLOPPY : DOS_DRIVE_FIXED;
    }

    std::string defaultLabel() override {
        const long slot = s_->dirs->labelSlot();
        if (slot < 0) return "";
        const RawEntry& e = s_->dirs->load(0)->slots[size_t(slot)];
        std::string label(reinterpret_cast<const char*>(e.name), 11);
        while (!label.empty() && label.back() == ' ') label.pop_back();
        return label;
    }

    EntryInfo rootInfo() override {
        const long slot = s_->dirs->labelSlot();
        if (slot < 0) return EntryInfo{FA_LABEL, 0, 0x21, 0};
        EntryInfo info = infoOf(s_->dirs->load(0)->slots[size_t(slot)]);
        info.attributes = FA_LABEL;
        return info;
    }

    int entryHostName(const DosPath& entry, std::string& hostName) override {
        Found at;
        if (const int error = locateExisting(entry, at, DOSERR_FILE_NOT_FOUND)) return error;
        hostName = charset::oemToUtf8(fcbToName(at.name));
        return 0;
    }

    int hostEntry(const DosPath&, HostEntry&) override { return DOSERR_ACCESS_DENIED; }

private:
    bool readOnly() const { return s_->image->readOnly(); }

    // The directory of the first `count` components: 0 or 3.
    int openDirectory(const DosPath& path, size_t count, DirectoryPtr& out) const {
        DirectoryPtr dir = s_->dirs->load(0);
        for (size_t i = 0; i < count && dir; ++i) {
            const std::optional<Fcb> name = parseName(path[i]);
            const long slot = name ? Directories::find(*dir, *name) : -1;
            if (slot < 0) return DOSERR_PATH_NOT_FOUND;
            const RawEntry& e = dir->slots[size_t(slot)];
            if (!(e.attributes & FA_DIREC) || e.cluster == 0) return DOSERR_PATH_NOT_FOUND;
            dir = s_->dirs->load(e.cluster);
        }
        if (!dir) return DOSERR_PATH_NOT_FOUND;
        out = std::move(dir);
        return 0;
    }

    // The last component of `path` in its directory, existing or not.
    int locate(const DosPath& path, Found& at) const {
        if (const int error = openDirectory(path, path.size() - 1, at.dir)) return error;
        const std::optional<Fcb> name = parseName(path.back());
        if (!name) return DOSERR_PATH_NOT_FOUND;
        at.name = *name;
        at.slot = Directories::find(*at.dir, at.name);
        return 0;
    }

    int locateExisting(const DosPath& path, Found& at, int missing) const {
        if (path.empty()) return DOSERR_ACCESS_DENIED;
        if (const int error = locate(path, at)) return error;
        return at.slot < 0 ? missing : 0;
    }

    StatePtr s_;
};

}  // namespace

std::unique_ptr<Volume> makeFatVolume(const std::string& imagePath, bool readOnly, std::string& error,
                                      std::string& note) {
    auto state = std::make_shared<State>();
    state->image = Image::open(imagePath, readOnly, error, note);
    if (!state->image) return nullptr;
    state->dirs = std::make_unique<Directories>(*state->image);
    if (const std::string damage = state->dirs->checkTree(); !damage.empty()) {
        if (!state->image->readOnly()) note = damage + " (fsck.fat repairs it)";
        state->image->stopWriting();
    }
    return std::make_unique<FatVolume>(std::move(state));
}

}  // namespace dos
