// A list of rectangles that holds its first few in place and takes heap memory only beyond
// them: regions and clip lists are made and dropped for every paint and every drawing call, and
// nearly all of them have a handful of rectangles.
#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/win16/types.h"

class RectList {
public:
    RectList() = default;
    RectList(const RectList& other) { append(other.begin(), other.end()); }
    RectList(RectList&& other) noexcept { take(other); }
    RectList& operator=(const RectList& other) {
        if (this != &other) {
            clear();
            append(other.begin(), other.end());
        }
        return *this;
    }
    RectList& operator=(RectList&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~RectList() { release(); }

    const RECT* begin() const { return data_; }
    const RECT* end() const { return data_ + size_; }
    RECT* begin() { return data_; }
    RECT* end() { return data_ + size_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const RECT& operator[](size_t i) const { return data_[i]; }
    RECT& operator[](size_t i) { return data_[i]; }

    // Keeps the memory taken, so a list used again does not take it again.
    void clear() { size_ = 0; }
    void push_back(const RECT& r) {
        if (size_ == capacity_) grow();
        data_[size_++] = r;
    }
    void append(const RECT* first, const RECT* last) {
        for (; first != last; ++first) push_back(*first);
    }
    void erase(size_t i) {
        std::copy(data_ + i + 1, data_ + size_, data_ + i);
        --size_;
    }
    void swap(RectList& other) {
        RectList held(std::move(other));
        other = std::move(*this);
        *this = std::move(held);
    }

private:
    static constexpr size_t kInPlace = 8;

    void grow() {
        const size_t capacity = capacity_ * 2;
        RECT* grown = new RECT[capacity];
        std::copy(data_, data_ + size_, grown);
        if (data_ != inPlace_) delete[] data_;
        data_ = grown;
        capacity_ = capacity;
    }
    void release() {
        if (data_ != inPlace_) delete[] data_;
        data_ = inPlace_;
        capacity_ = kInPlace;
        size_ = 0;
    }
    // Takes what `other` holds and leaves it empty.
    void take(RectList& other) {
        if (other.data_ == other.inPlace_) {
            std::copy(other.inPlace_, other.inPlace_ + other.size_, inPlace_);
        } else {
            data_ = other.data_;
            capacity_ = other.capacity_;
            other.data_ = other.inPlace_;
            other.capacity_ = kInPlace;
        }
        size_ = other.size_;
        other.size_ = 0;
    }

    RECT inPlace_[kInPlace];
    RECT* data_ = inPlace_;
    size_t size_ = 0;
    size_t capacity_ = kInPlace;
};
