// Sizes of 4 GiB and more. FileEntry::size is 32 bits wide: an entry of such a size holds
// ENTRY_SIZE_LARGE there, and its true size is kept beside the listing, by the listing's block
// and the entry's name and extension (which no two entries of one directory share).
#pragma once

#include <cstdint>

#include "core/listing_records.h"

constexpr DWORD ENTRY_SIZE_LARGE = 0xFFFFFFFF;

// The size of an entry of the listing in the block `listing` (a PanelState's entries).
uint64_t entrySize(HLOCAL listing, const FileEntry& entry);
// Gives an entry of the listing its size: FileEntry::size, and the side table when it is large.
void setEntrySize(HLOCAL listing, FileEntry& entry, uint64_t size);
// Forgets the large sizes of a listing: it is read again, or its block is freed.
void forgetEntrySizes(HLOCAL listing);
