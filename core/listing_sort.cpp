// Sorting a listing: compareEntries and an in-place quicksort over the FileEntry array.
#include "core/listing_sort.h"

#include <cstring>
#include <utility>

#include "core/listing_sizes.h"

namespace {

int compareNumbers(uint64_t a, uint64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// The primary and secondary key comparison, in ascending direction. Sizes of 4 GiB and more
// are looked up in the listing's side table.
int compareKeys(const FileEntry& a, const FileEntry& b, BYTE key, HLOCAL listing) {
    int c = 0;
    switch (key) {
    case SORT_NAME:
        c = std::strcmp(a.name, b.name);  // strcmp compares bytes as unsigned
        return c != 0 ? c : std::strcmp(a.extension, b.extension);
    case SORT_EXTENSION: c = std::strcmp(a.extension, b.extension); return c != 0 ? c : std::strcmp(a.name, b.name);
    case SORT_SIZE:
        c = compareNumbers(entrySize(listing, a), entrySize(listing, b));
        return c != 0 ? c : std::strcmp(a.name, b.name);
    case SORT_DATETIME:
        c = static_cast<int16_t>(a.date - b.date);
        if (c == 0) {
            c = static_cast<int16_t>(a.time - b.time);
        }
        return c != 0 ? c : std::strcmp(a.name, b.name);
    default: return 0;
    }
}

// Below this many entries a range is finished by insertion sort.
constexpr ptrdiff_t INSERTION_LIMIT = 12;

// The order of steps 1 and 2 of the comparison (kinds, then ".."), or 0 when the keys decide.
int compareKindsAndUpDirectory(const FileEntry& a, const FileEntry& b) {
    const int c = b.kind - a.kind;
    if (c != 0 || (a.name[0] != '.' && b.name[0] != '.')) {
        return c;
    }
    return static_cast<int8_t>(a.name[0]) - static_cast<int8_t>(b.name[0]);
}

int compareIn(HLOCAL listing, const FileEntry& a, const FileEntry& b, BYTE key, SortDirection direction) {
    if (const int c = compareKindsAndUpDirectory(a, b); c != 0) {
        return c;
    }
    const int c = compareKeys(a, b, key, listing);
    return direction == SortDirection::Ascending ? c : -c;
}

struct Sorter {
    BYTE key;
    SortDirection direction;
    HLOCAL listing;

    int compare(const FileEntry& a, const FileEntry& b) const { return compareIn(listing, a, b, key, direction); }

    void insertionSort(FileEntry* a, ptrdiff_t lo, ptrdiff_t hi) const {
        for (ptrdiff_t i = lo + 1; i <= hi; ++i) {
            const FileEntry moving = a[i];
            ptrdiff_t j = i - 1;
            while (j >= lo && compare(a[j], moving) > 0) {
                a[j + 1] = a[j];
                --j;
            }
            a[j + 1] = moving;
        }
    }

    // Sorts a[lo..hi]. It recurses only into the smaller part and loops on the larger, so the
    // depth stays below log2 of the count whatever the input.
    void quicksort(FileEntry* a, ptrdiff_t lo, ptrdiff_t hi) const {
        while (hi - lo >= INSERTION_LIMIT) {
            const ptrdiff_t mid = lo + (hi - lo) / 2;
            // Median of three: sorted and reverse-sorted input split evenly.
            if (compare(a[mid], a[lo]) < 0) std::swap(a[mid], a[lo]);
            if (compare(a[hi], a[lo]) < 0) std::swap(a[hi], a[lo]);
            if (compare(a[hi], a[mid]) < 0) std::swap(a[hi], a[mid]);
            const FileEntry pivot = a[mid];
            ptrdiff_t i = lo;
            ptrdiff_t j = hi;
            while (i <= j) {
                // Each scan stops at the latest at the element the last swap put in its way (the
                // pivot itself on the first pass), so both stay in range even where the ".."
                // rule makes the order intransitive.
                while (compare(a[i], pivot) < 0) ++i;
                while (compare(a[j], pivot) > 0) --j;
                if (i <= j) {
                    std::swap(a[i], a[j]);
                    ++i;
                    --j;
                }
            }
            if (j - lo < hi - i) {
                quicksort(a, lo, j);
                lo = i;
            } else {
                quicksort(a, i, hi);
                hi = j;
            }
        }
        insertionSort(a, lo, hi);
    }
};

}  // namespace

int compareEntries(const FileEntry& a, const FileEntry& b, BYTE key, SortDirection direction) {
    return compareIn(HLOCAL(), a, b, key, direction);
}

void sortEntryArray(FileEntry* entries, size_t count, BYTE sortOrder, HLOCAL listing) {
    const BYTE key = sortOrder & SORT_KEY_MASK;
    if (key >= SORT_UNSORTED || count < 2) {
        return;
    }
    const Sorter sorter{key, (sortOrder & SORT_ASCENDING) ? SortDirection::Ascending : SortDirection::Descending,
                        listing};
    sorter.quicksort(entries, 0, static_cast<ptrdiff_t>(count) - 1);
}

void sortEntries(PanelState& state) {
    if (!state.entries || state.entryCount == 0) {
        return;
    }
    auto* entries = static_cast<FileEntry*>(LocalLock(state.entries));
    if (entries == nullptr) {
        return;
    }
    sortEntryArray(entries, state.entryCount, state.sortOrder, state.entries);
    LocalUnlock(state.entries);
}
