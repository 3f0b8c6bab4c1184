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
    std::vector<EntryInfo> info;  // by the index of the name table
    std::vector<State> state;
};

// The details of the directory `st` (its fstat) with the name table `table`: those gathered by an
// earlier search when they may still be used, else a new, unread set that later searches share.
std::shared_ptr<HostDetails> sharedHostDetails(const struct stat& st, const std::shared_ptr<const NameTable>& table);

// Something may have changed on a drive without changing a directory's stamps (this layer wrote,
// set attributes or times; input arrived): details gathered so far are not shared any more.
void noteHostChange();

}  // namespace dos
