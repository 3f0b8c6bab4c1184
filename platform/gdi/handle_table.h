// A table of objects reached by 16-bit handles. Handles are handed out round-robin from `first`
// upwards, so a freed handle is not reused soon and a stale handle finds nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class HandleTable {
public:
    explicit HandleTable(uint16_t first) : first_(first), next_(first) {}

    // Stores the object; returns its handle, 0 when all handles are in use.
    uint16_t add(T object) {
        if (items_.size() >= std::size_t(0x10000 - first_)) return 0;
        while (items_.count(next_)) advance();
        const uint16_t handle = next_;
        advance();
        if (spare_.empty()) {
            items_.emplace(handle, std::move(object));
        } else {
            // A node of a removed object is used again: making and dropping an object (a DC
            // for every paint) takes no heap memory once the table has run for a while.
            typename Map::node_type node = std::move(spare_.back());
            spare_.pop_back();
            node.key() = handle;
            node.mapped() = std::move(object);
            items_.insert(std::move(node));
        }
        return handle;
    }

    // Pointers stay valid until the object is removed.
    T* find(uint16_t handle) {
        auto it = items_.find(handle);
        return it == items_.end() ? nullptr : &it->second;
    }
    const T* find(uint16_t handle) const {
        auto it = items_.find(handle);
        return it == items_.end() ? nullptr : &it->second;
    }

    bool remove(uint16_t handle) {
        typename Map::node_type node = items_.extract(handle);
        if (!node) return false;
        node.mapped() = T{};  // what the object held goes now
        if (spare_.size() < kSpareNodes) spare_.push_back(std::move(node));
        return true;
    }

    template <class F>
    void forEach(F&& f) {
        for (auto& [handle, object] : items_) f(handle, object);
    }

private:
    void advance() { next_ = next_ == 0xFFFF ? first_ : uint16_t(next_ + 1); }

    using Map = std::unordered_map<uint16_t, T>;
    static constexpr std::size_t kSpareNodes = 32;

    Map items_;
    std::vector<typename Map::node_type> spare_;
    uint16_t first_;
    uint16_t next_;
};
