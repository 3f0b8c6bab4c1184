// Read-ahead and write-behind for DOS file handles.
#include "platform/dos/buffered_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace dos {
namespace {

// Blocks of both kinds have one size, so that one pool serves them.
static_assert(READ_AHEAD_BLOCK == WRITE_BEHIND_BLOCK);
constexpr size_t kBlock = READ_AHEAD_BLOCK;
constexpr size_t kSpareBlocks = 4;

// Blocks that closed handles gave back, for the next ones: a copy of many small files opens two
// handles a file, and taking their blocks from the heap anew each time makes the host grow and
// shrink it for every file.
std::vector<std::unique_ptr<char[]>>& spareBlocks() {
    // Never destroyed: handles closed while the program ends still give their blocks back.
    static auto* blocks = new std::vector<std::unique_ptr<char[]>>();
    return *blocks;
}

std::unique_ptr<char[]> takeBlock() {
    std::vector<std::unique_ptr<char[]>>& spare = spareBlocks();
    if (spare.empty()) return std::make_unique_for_overwrite<char[]>(kBlock);
    std::unique_ptr<char[]> block = std::move(spare.back());
    spare.pop_back();
    return block;
}

void giveBack(std::unique_ptr<char[]>& block) {
    if (block && spareBlocks().size() < kSpareBlocks) spareBlocks().push_back(std::move(block));
    block.reset();
}

class BufferedFile;

// The open buffered files, so that handles on one file can keep each other in step.
std::vector<BufferedFile*>& openFiles() {
    static std::vector<BufferedFile*> files;
    return files;
}

class BufferedFile : public OpenFile {
public:
    explicit BufferedFile(std::unique_ptr<OpenFile> file) : file_(std::move(file)) { openFiles().push_back(this); }
    ~BufferedFile() override {
        std::erase(openFiles(), this);
        giveBack(ahead_);
        giveBack(pending_);
    }

    int readAt(uint64_t offset, void* buffer, size_t count, size_t& done) override {
        done = 0;
        flush();
        writeOthersOnThisFile();
        auto* out = static_cast<char*>(buffer);
        while (done < count) {
            const uint64_t at = offset + done;
            if (!holds(at)) {
                // Beyond a block that reached the end of the file there is nothing to read.
                if (aheadEnds_ && at >= aheadStart_ + aheadLength_) break;
                if (const int error = fill(at)) return error;
                if (aheadLength_ == 0) break;
            }
            const size_t from = static_cast<size_t>(at - aheadStart_);
            const size_t n = std::min(count - done, aheadLength_ - from);
            std::memcpy(out + done, ahead_.get() + from, n);
            done += n;
        }
        return 0;
    }

    int writeAt(uint64_t offset, const void* buffer, size_t count, size_t& done) override {
        done = 0;
        if (failure_) return 0;  // a block was lost: nothing more is stored
        dropAhead();
        dropOthersAheadOfThisFile();
        writeOthersOnThisFile();
        if (pendingLength_ > 0 && offset != pendingStart_ + pendingLength_ && flush() != 0) return 0;
        const auto* in = static_cast<const char*>(buffer);
        if (pendingLength_ == 0 && count >= WRITE_BEHIND_BLOCK) return file_->writeAt(offset, buffer, count, done);
        if (!pending_) pending_ = takeBlock();
        size_t taken = 0;
        while (taken < count) {
            if (pendingLength_ == 0) pendingStart_ = offset + taken;
            const size_t n = std::min(count - taken, WRITE_BEHIND_BLOCK - pendingLength_);
            std::memcpy(pending_.get() + pendingLength_, in + taken, n);
            pendingLength_ += n;
            taken += n;
            if (pendingLength_ == WRITE_BEHIND_BLOCK && flush() != 0) return 0;
        }
        done = count;
        return 0;
    }

    int size(uint64_t& bytes) override {
        flush();
        writeOthersOnThisFile();
        return file_->size(bytes);
    }

    int truncate(uint64_t bytes) override {
        if (flush() != 0) return failure_;
        writeOthersOnThisFile();
        dropAhead();
        dropOthersAheadOfThisFile();
        return file_->truncate(bytes);
    }

    int getDateTime(uint16_t& date, uint16_t& time) override {
        flush();
        writeOthersOnThisFile();
        return file_->getDateTime(date, time);
    }

    int setDateTime(uint16_t date, uint16_t time) override {
        flush();
        return file_->setDateTime(date, time);
    }

    int close() override {
        flush();
        const int closed = file_->close();
        return failure_ ? failure_ : closed;
    }

    int commit() override {
        if (flush() != 0) return failure_;
        return file_->commit();
    }

    bool identity(uint64_t& device, uint64_t& inode) override {
        if (!knowsIdentity_) knowsIdentity_ = file_->identity(device_, inode_) ? 1 : -1;
        device = device_;
        inode = inode_;
        return knowsIdentity_ > 0;
    }

    // Writes the block held for writing. 0, or the failure, which stays: every later write then
    // stores nothing and the close reports it.
    int flush() {
        if (pendingLength_ == 0 || failure_) {
            pendingLength_ = 0;
            return failure_;
        }
        size_t written = 0;
        const int error = file_->writeAt(pendingStart_, pending_.get(), pendingLength_, written);
        if (error != 0 || written < pendingLength_) failure_ = DOSERR_WRITE_FAULT;
        pendingLength_ = 0;
        return failure_;
    }

    void dropAhead() {
        aheadLength_ = 0;
        aheadEnds_ = false;
    }
    bool holdsWrites() const { return pendingLength_ > 0; }
    bool holdsReads() const { return aheadLength_ > 0 || aheadEnds_; }

private:
    bool holds(uint64_t at) const { return at >= aheadStart_ && at < aheadStart_ + aheadLength_; }

    int fill(uint64_t at) {
        if (!ahead_) ahead_ = takeBlock();
        dropAhead();
        size_t got = 0;
        if (const int error = file_->readAt(at, ahead_.get(), READ_AHEAD_BLOCK, got)) return error;
        aheadStart_ = at;
        aheadLength_ = got;
        aheadEnds_ = got < READ_AHEAD_BLOCK;
        return 0;
    }

    bool sameFileAs(BufferedFile& other) {
        uint64_t device = 0, inode = 0, otherDevice = 0, otherInode = 0;
        if (!identity(device, inode) || !other.identity(otherDevice, otherInode)) return false;
        return device == otherDevice && inode == otherInode;
    }

    // What other handles hold for writing to this file goes to the file first.
    void writeOthersOnThisFile() {
        for (BufferedFile* other : openFiles())
            if (other != this && other->holdsWrites() && sameFileAs(*other)) other->flush();
    }
    void dropOthersAheadOfThisFile() {
        for (BufferedFile* other : openFiles())
            if (other != this && other->holdsReads() && sameFileAs(*other)) other->dropAhead();
    }

    std::unique_ptr<OpenFile> file_;
    std::unique_ptr<char[]> ahead_;  // aheadLength_ bytes read ahead from aheadStart_
    size_t aheadLength_ = 0;
    uint64_t aheadStart_ = 0;
    bool aheadEnds_ = false;           // the block read ahead reached the end of the file
    std::unique_ptr<char[]> pending_;  // pendingLength_ bytes to be written at pendingStart_
    size_t pendingLength_ = 0;
    uint64_t pendingStart_ = 0;
    int failure_ = 0;
    int knowsIdentity_ = 0;  // 0 not asked yet, 1 known, -1 unknown
    uint64_t device_ = 0;
    uint64_t inode_ = 0;
};

}  // namespace

std::unique_ptr<OpenFile> bufferedFile(std::unique_ptr<OpenFile> file) {
    return std::make_unique<BufferedFile>(std::move(file));
}

}  // namespace dos
