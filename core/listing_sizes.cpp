// The sizes of 4 GiB and more that FileEntry::size cannot hold, in a table of the application.
#include "core/listing_sizes.h"

#include <algorithm>
#include <cstring>

#include "core/app_state.h"

// Keeps 64-bit sizes for entries whose 32-bit field is too narrow, as rows in app.largeSizes.
// setEntrySize writes field and table together, and entrySize searches the table only when the
// field holds ENTRY_SIZE_LARGE. Rows are matched by name and extension, so both must be filled in
// before setEntrySize is called.
static_assert(sizeof(LargeEntrySize::name) == ENTRY_NAME_SIZE);
static_assert(sizeof(LargeEntrySize::extension) == ENTRY_EXTENSION_SIZE);

namespace {

bool sameEntry(const LargeEntrySize& large, HLOCAL listing, const FileEntry& entry) {
    return large.listing == listing && std::strncmp(large.name, entry.name, sizeof large.name) == 0 &&
           std::strncmp(large.extension, entry.extension, sizeof large.extension) == 0;
}

}  // namespace

uint64_t entrySize(HLOCAL listing, const FileEntry& entry) {
    if (entry.size != ENTRY_SIZE_LARGE) return entry.size;
    for (const LargeEntrySize& large : app.largeSizes)
        if (sameEntry(large, listing, entry)) return large.size;
    // A file of exactly 0xFFFFFFFF bytes has no row: the field is its true size.
    return entry.size;
}

void setEntrySize(HLOCAL listing, FileEntry& entry, uint64_t size) {
    entry.size = static_cast<DWORD>(std::min<uint64_t>(size, ENTRY_SIZE_LARGE));
    // Dropping the earlier row first keeps one row at most per entry, and none once it has shrunk.
    std::erase_if(app.largeSizes, [&](const LargeEntrySize& large) { return sameEntry(large, listing, entry); });
    if (size <= ENTRY_SIZE_LARGE) return;
    LargeEntrySize large{listing, {}, {}, size};
    std::memcpy(large.name, entry.name, sizeof large.name);
    std::memcpy(large.extension, entry.extension, sizeof large.extension);
    app.largeSizes.push_back(large);
}

// A freed handle can be given out again, and rows left behind could then match entries of another
// listing.
void forgetEntrySizes(HLOCAL listing) {
    std::erase_if(app.largeSizes, [&](const LargeEntrySize& large) { return large.listing == listing; });
}
