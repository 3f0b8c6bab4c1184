// The details of a host directory's entries (what the directory search reports of each: status
// and attributes), gathered once per reading of the directory and shared by the searches that
// follow while nothing changed: two panels on one folder read its entries' details once.
//
// Details are shared while the directory has the same stamps (modification and change time,
// size) and the same name table, and while neither this layer changed anything on a drive nor
// input arrived since they were gathered. A change of an entry from outside (its attributes,
// its data) leaves the directory's stamps as they were, so it is seen by the next reading after
// the user did something, which is when a user can have asked for one.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/dos/name_table.h"
#include "platform/dos/volume.h"

namespace dos {

struct HostDetails {
    enum class State : uint8_t { Unread, Present, Missing };
    // One entry's details, packed in 16 bytes (a folder of 100,000 entries keeps 1.6 MB of them).
    struct Entry {
        uint64_t size = 0;
        uint16_t date = 0;
        uint16_t time = 0;
        uint8_t attributes = 0;
        State state = State::Unread;
    };
    std::vector<Entry> entries;  // by the index of the name table
    static_assert(sizeof(Entry) == 16);

    EntryInfo info(size_t index) const {
        const Entry& e = entries[index];
        return EntryInfo{e.attributes, e.size, e.date, e.time};
    }
    void setPresent(size_t index, const EntryInfo& info) {
        entries[index] = Entry{info.size, info.date, info.time, info.attributes, State::Present};
    }
};

// The details of the directory `st` (its fstat) with the name table `table`: those gathered by an
// earlier search when they may still be used, else a new, unread set that later searches share.
std::shared_ptr<HostDetails> sharedHostDetails(const struct stat& st, const std::shared_ptr<const NameTable>& table);

// Something may have changed on a drive without changing a directory's stamps (this layer wrote,
// set attributes or times; input arrived): details gathered so far are not shared any more.
void noteHostChange();

}  // namespace dos
