// The item store of the LISTBOX control.
#include "platform/user/listbox_items.h"

#include <array>

#include "platform/win16/charset.h"

namespace user::listbox {

namespace {

// The lower-case form of every ANSI character, as AnsiLower makes it.
const std::array<unsigned char, 256>& lowerTable() {
    // Built on the first call and kept, so a comparison costs one lookup per character.
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        char chars[256];
        for (int i = 0; i < 256; ++i) chars[i] = static_cast<char>(i);
        // The counted form is needed because chars[0] is NUL, which would end a string conversion
        // at once.
        AnsiLowerBuff(chars, 256);
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<unsigned char>(chars[i]);
        return t;
    }();
    return table;
}

// The cast keeps characters from 0x80 up from becoming negative indexes where char is signed.
unsigned char lower(char c) { return lowerTable()[static_cast<unsigned char>(c)]; }

// The items after `start`, wrapping round, in search order.
template <class Match>
int search(int count, int start, Match&& match) {
    if (count <= 0) return -1;
    if (start < -1 || start >= count) start = -1;
    // k runs up to count, so the start item itself is tried last: with 3 items and start 1 the
    // order is 2, 0, 1.
    for (int k = 1; k <= count; ++k) {
        int i = (start + k) % count;
        if (match(i)) return i;
    }
    return -1;
}

}  // namespace

int compareNoCase(std::string_view a, std::string_view b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = lower(a[i]), y = lower(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    // When one text begins the other, the shorter sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && compareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

// Binary search that relies on the items already being in compareNoCase order. For "b" in "a",
// "B", "c": mid 1 compares equal, so lo becomes 2; mid 2 is greater, so hi becomes 2, the result.
int ListItems::sortedPosition(std::string_view text) const {
    size_t lo = 0, hi = items_.size();
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (compareNoCase(text, items_[mid].text) < 0) hi = mid;
        else lo = mid + 1;
    }
    return static_cast<int>(lo);
}

bool ListItems::insert(int index, ListItem item) {
    if (!hasStrings_) item.text.clear();
    size_t c = cost(item);
    // Checked before anything changes, so a refused insert leaves the list as it was. "abc" costs
    // 8 + 3 + 1 = 12 bytes.
    if (used_ + c > limit_ || index < 0 || index > count()) return false;
    used_ += c;
    items_.insert(items_.begin() + index, std::move(item));
    return true;
}

void ListItems::erase(int index) {
    if (!valid(index)) return;
    // The cost is taken off while the item still exists, since it depends on the text's length.
    used_ -= cost(items_[static_cast<size_t>(index)]);
    items_.erase(items_.begin() + index);
}

void ListItems::clear() {
    items_.clear();
    used_ = 0;
}

int ListItems::find(int start, std::string_view text, Match match) const {
    return search(count(), start, [&](int i) {
        const std::string& t = items_[static_cast<size_t>(i)].text;
        return match == Match::Exact ? compareNoCase(t, text) == 0 : startsWithNoCase(t, text);
    });
}

int ListItems::findData(int start, LPARAM data) const {
    return search(count(), start, [&](int i) { return items_[static_cast<size_t>(i)].data == data; });
}

}  // namespace user::listbox
