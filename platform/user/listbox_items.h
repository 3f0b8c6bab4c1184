// The items of a list box: texts (or item data alone), selection flags, the storage they take
// against the list's limit, sorted positions and searches. Platform-internal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win16/types.h"

namespace user::listbox {

struct ListItem {
    std::string text;  // empty for lists without strings
    LPARAM data = 0;   // LB_SETITEMDATA, or the value itself in a list without strings
    bool selected = false;
};

// Texts compared as list boxes compare them: without regard to case (Windows-1252).
int compareNoCase(std::string_view a, std::string_view b);
bool startsWithNoCase(std::string_view text, std::string_view prefix);

// How LB_FINDSTRING and its kin compare: by prefix, or the whole text.
enum class Match { Prefix, Exact };

class ListItems {
public:
    // What an item costs besides its text (with its NUL): the bookkeeping of a 3.x list box.
    static constexpr size_t kItemOverhead = 8;
    // The local heap of a Windows 3.x list box held 64 KB.
    static constexpr size_t kDefaultLimit = 0xFFFF;

    ListItems() = default;
    ListItems(bool hasStrings, size_t limit) : hasStrings_(hasStrings), limit_(limit) {}

    int count() const { return static_cast<int>(items_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    ListItem& operator[](int index) { return items_[static_cast<size_t>(index)]; }
    const ListItem& operator[](int index) const { return items_[static_cast<size_t>(index)]; }
    bool hasStrings() const { return hasStrings_; }
    size_t used() const { return used_; }

    // Where a text goes in a sorted list: behind the items that compare equal to it.
    int sortedPosition(std::string_view text) const;
    // Inserts at `index` (0 ... count); false when the storage limit leaves no room.
    bool insert(int index, ListItem item);
    void erase(int index);
    void clear();

    // The first item after `start` (-1 = from the first item), wrapping round, whose text begins
    // with `text` (or equals it), without regard to case; -1 when none does.
    int find(int start, std::string_view text, Match match) const;
    // The same for the item data of a list without strings.
    int findData(int start, LPARAM data) const;

private:
    size_t cost(const ListItem& item) const { return kItemOverhead + (hasStrings_ ? item.text.size() + 1 : 0); }

    std::vector<ListItem> items_;
    bool hasStrings_ = true;
    size_t limit_ = kDefaultLimit;
    size_t used_ = 0;
};

}  // namespace user::listbox
