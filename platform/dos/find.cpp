// Find first / find next over volume listings.
//
// A search walks one directory listing in DOS name order, preceded by the volume label (root,
// label bit in the mask) and by "." and ".." (subdirectories, directory bit in the mask). It
// always holds the next match ready, so the search ends - and its table entry is freed - as
// soon as its last match is delivered; a caller that abandons a search early leaves an entry
// that the table reuses when it is full (least recently used first).
#include "platform/dos/find.h"

#include <cstring>
#include <list>
#include <memory>
#include <optional>

#include "platform/dos.h"
#include "platform/dos/path.h"

namespace dos {
namespace {

constexpr size_t kMaxSearches = 128;
constexpr uint32_t kCheck = 0x5A4E4653;
constexpr uint8_t kLookedAtAttributes = FA_HIDDEN | FA_SYSTEM | FA_DIREC;

// The record's reserved bytes: drive (1 = A), the delivered entry's full size (48 bits; the size
// field stops at 0xFFFFFFFF), the attribute mask (as DOS keeps it), then the search number and a
// check of it.
constexpr size_t kDriveByte = 0;
constexpr size_t kSizeBytes = 1;
constexpr size_t kSizeByteCount = 6;
constexpr uint64_t kLargestFullSize = (uint64_t(1) << 48) - 1;
constexpr uint64_t kLargestSize = 0xFFFFFFFFu;
constexpr size_t kMaskByte = 12;
constexpr size_t kIdBytes = 13;
constexpr size_t kCheckBytes = 17;

struct Match {
    EntryInfo info;
    std::string name;
};

struct Search {
    uint32_t id = 0;
    std::unique_ptr<DirectoryListing> listing;
    Fcb pattern{};
    uint8_t mask = 0;
    bool directoriesOnly = false;
    bool root = false;
    std::string label;  // in 11-byte form when the label belongs to the search, else empty
    EntryInfo labelInfo;
    size_t step = 0;  // 0 label, 1 ".", 2 "..", 3 + i the listing's entry i
    std::optional<Match> next;
};

struct SearchTable {
    std::list<Search> searches;  // most recently used first
    uint32_t lastId = 0;
};

SearchTable& table() {
    static SearchTable instance;
    return instance;
}

void putWord(uint8_t* bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t getWord(const uint8_t* bytes) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return value;
}

uint32_t idOf(const DosFindData& data) {
    const uint32_t id = getWord(data.reserved + kIdBytes);
    return id != 0 && getWord(data.reserved + kCheckBytes) == (id ^ kCheck) ? id : 0;
}

void setId(DosFindData& data, uint32_t id) {
    putWord(data.reserved + kIdBytes, id);
    putWord(data.reserved + kCheckBytes, id ? id ^ kCheck : 0);
}

std::list<Search>::iterator findSearch(uint32_t id) {
    std::list<Search>& searches = table().searches;
    for (auto it = searches.begin(); it != searches.end(); ++it)
        if (it->id == id) return it;
    return searches.end();
}

// A label as DOS search reports it: the 11 characters split into 8 and 3 at a dot, blanks
// at the end of each part dropped.
std::string labelName(const std::string& label) {
    std::string base = label.substr(0, 8);
    std::string ext = label.size() > 8 ? label.substr(8) : "";
    while (!base.empty() && base.back() == ' ') base.pop_back();
    while (!ext.empty() && ext.back() == ' ') ext.pop_back();
    return ext.empty() ? base : base + "." + ext;
}

bool attributesWanted(uint8_t attributes, uint8_t mask) { return (attributes & kLookedAtAttributes & ~mask) == 0; }

// Moves the search to its next match; leaves `next` empty when there is none.
void advance(Search& search) {
    search.next.reset();
    while (!search.next) {
        const size_t step = search.step++;
        if (step == 0) {
            if (search.label.empty()) continue;
            Fcb fcb;
            std::memcpy(fcb.data(), search.label.data(), fcb.size());
            if (matchesPattern(search.pattern, fcb)) search.next = Match{search.labelInfo, labelName(search.label)};
        } else if (step <= 2) {
            if (search.root || !(search.mask & FA_DIREC) || search.mask == FA_LABEL) continue;
            if (!matchesPattern(search.pattern, dotFcb(static_cast<int>(step)))) continue;
            EntryInfo info;
            if (!search.listing->self(info)) return;
            info.attributes = FA_DIREC;
            search.next = Match{info, step == 1 ? "." : ".."};
        } else {
            const size_t index = step - 3;
            if (search.mask == FA_LABEL || index >= search.listing->count()) return;
            const Fcb& name = search.listing->name(index);
            if (!matchesPattern(search.pattern, name)) continue;
            if (search.directoriesOnly && !search.listing->mayBeDirectory(index)) continue;
            EntryInfo info;
            if (!search.listing->info(index, info)) continue;  // gone when its details were read
            if (!attributesWanted(info.attributes, search.mask)) continue;
            if (search.directoriesOnly && !(info.attributes & FA_DIREC)) continue;
            search.next = Match{info, fcbToName(name)};
        }
    }
}

// Hands the search's ready match to the caller and looks for the one after it.
void deliver(std::list<Search>::iterator it, DosFindData& data) {
    const Match& match = *it->next;
    data.attribute = match.info.attributes;
    data.time = match.info.time;
    data.date = match.info.date;
    data.size = static_cast<uint32_t>(std::min(match.info.size, kLargestSize));
    const uint64_t full = std::min(match.info.size, kLargestFullSize);
    for (size_t i = 0; i < kSizeByteCount; ++i) data.reserved[kSizeBytes + i] = static_cast<uint8_t>(full >> (8 * i));
    std::memset(data.name, 0, sizeof data.name);
    std::memcpy(data.name, match.name.data(), std::min(match.name.size(), sizeof data.name - 1));
    advance(*it);
    if (it->next) {
        table().searches.splice(table().searches.begin(), table().searches, it);
        setId(data, it->id);
    } else {
        table().searches.erase(it);
        setId(data, 0);
    }
}

}  // namespace

void endAllSearches() { table().searches.clear(); }

size_t activeSearches() { return table().searches.size(); }

}  // namespace dos

using namespace dos;

namespace {

int findFirst(const char* searchPath, uint8_t attributes, bool directoriesOnly, DosFindData& data) {
    // A new search in a record ends the one the record held.
    if (const uint32_t old = idOf(data)) {
        const auto it = findSearch(old);
        if (it != table().searches.end()) table().searches.erase(it);
    }
    std::memset(data.reserved, 0, sizeof data.reserved);

    ResolvedPath dir;
    std::string patternText;
    if (const int error = resolveSearch(searchPath, dir, patternText)) return error;
    if (patternText.empty()) return DOSERR_NO_MORE_FILES;
    const std::optional<Fcb> pattern = parsePattern(patternText);
    if (!pattern) return DOSERR_FILE_NOT_FOUND;

    Search search;
    if (const int error = dir.volume->list(dir.components, search.listing)) return error;
    search.pattern = *pattern;
    search.mask = attributes;
    search.directoriesOnly = directoriesOnly;
    if (directoriesOnly) search.listing->limitToDirectories();
    search.root = dir.components.empty();
    if (search.root && (attributes & FA_LABEL) && !directoriesOnly) {
        const std::string label = driveLabel(dir.drive);
        if (!label.empty()) {
            search.label = label + std::string(11 - label.size(), ' ');
            search.labelInfo = dir.volume->rootInfo();
            search.labelInfo.attributes = FA_LABEL;
            search.labelInfo.size = 0;
        }
    }
    advance(search);
    if (!search.next) return DOSERR_NO_MORE_FILES;

    data.reserved[kDriveByte] = static_cast<uint8_t>(dir.drive + 1);
    data.reserved[kMaskByte] = attributes;
    SearchTable& t = table();
    if (t.searches.size() >= kMaxSearches) t.searches.pop_back();
    search.id = ++t.lastId == 0 ? ++t.lastId : t.lastId;
    t.searches.push_front(std::move(search));
    deliver(t.searches.begin(), data);
    return 0;
}

}  // namespace

int dosFindFirst(const char* searchPath, uint8_t attributes, DosFindData& data) {
    return findFirst(searchPath, attributes, false, data);
}

int dosFindFirstDirectory(const char* searchPath, uint8_t attributes, DosFindData& data) {
    return findFirst(searchPath, attributes | FA_DIREC, true, data);
}

uint64_t dosFoundSize(const DosFindData& data) {
    if (data.size != kLargestSize) return data.size;
    uint64_t full = 0;
    for (size_t i = 0; i < kSizeByteCount; ++i) full |= uint64_t(data.reserved[kSizeBytes + i]) << (8 * i);
    return std::max(full, kLargestSize);
}

int dosFindNext(DosFindData& data) {
    const uint32_t id = idOf(data);
    const auto it = id ? findSearch(id) : table().searches.end();
    if (it == table().searches.end()) return DOSERR_NO_MORE_FILES;
    deliver(it, data);
    return 0;
}
