// Archives written byte by byte for the readers' tests: ARC headers, LZH level-0 headers (which
// today's tools no longer write with "-lh1-" members) and ZIP records, each as its format
// lays it out. Member data is filler: the readers never look at it. Every builder records where
// the header of each listed member ends, so that a test knows which members a file cut short
// at any length still lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace archives {

inline void put16(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}
inline void put32(std::string& out, uint32_t value) {
    put16(out, static_cast<uint16_t>(value & 0xFFFF));
    put16(out, static_cast<uint16_t>(value >> 16));
}
inline void put64(std::string& out, uint64_t value) {
    put32(out, static_cast<uint32_t>(value));
    put32(out, static_cast<uint32_t>(value >> 32));
}

struct Built {
    std::string bytes;
    // For every member that the reader lists: the offset right behind the last byte the reader
    // must read to list it (its header, and its name where the format stores it apart).
    std::vector<size_t> headerEnds;
    // The first offset from which the reader's walk can list anything at all (ZIP: the central
    // directory; for the others 0).
    size_t listingStart = 0;

    // How many members the file cut to `length` bytes lists.
    size_t listedWhenCutTo(size_t length) const {
        if (length < listingStart) return 0;
        size_t n = 0;
        while (n < headerEnds.size() && headerEnds[n] <= length) ++n;
        return n;
    }
};

// ARC: 29-byte headers (marker 0x1A, method, 13-byte name, compressed size, date, time, CRC,
// length), the data behind each, and the end marker 0x1A 0x00.
class ArcBuilder {
public:
    // `name` is cut to the 13 bytes of the field (a name of 13 has no NUL).
    ArcBuilder& member(const std::string& name, size_t dataSize = 7, uint8_t method = 2) {
        std::string& b = built_.bytes;
        b += '\x1A';
        b += static_cast<char>(method);
        std::string field = name.substr(0, 13);
        field.resize(13, '\0');
        b += field;
        put32(b, static_cast<uint32_t>(dataSize));
        put16(b, 0x5A21);  // date
        put16(b, 0x6000);  // time
        put16(b, 0x1234);  // CRC
        put32(b, static_cast<uint32_t>(dataSize));
        if (method != 0) built_.headerEnds.push_back(b.size());
        b += std::string(dataSize, 'd');
        return *this;
    }
    Built end() {
        built_.bytes += std::string("\x1A\x00", 2);
        return built_;
    }

private:
    Built built_;
};

// LZH with level-0 headers: header size (the bytes behind the first two), checksum (the sum of
// those bytes), method, compressed size, original size, time and date, attribute, level 0, name
// length, name, CRC; the data behind each header; a 0 byte at the end.
class LzhBuilder {
public:
    LzhBuilder& member(const std::string& method, const std::string& name, size_t dataSize = 9) {
        std::string header = method.substr(0, 5);
        put32(header, static_cast<uint32_t>(dataSize));
        put32(header, static_cast<uint32_t>(dataSize));
        put32(header, 0x5A216000);  // date and time
        header += '\x20';           // attribute
        header += '\x00';           // level 0
        header += static_cast<char>(name.size());
        header += name;
        put16(header, 0xBEEF);  // CRC
        uint8_t sum = 0;
        for (char c : header) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(c));
        std::string& b = built_.bytes;
        b += static_cast<char>(header.size());
        b += static_cast<char>(sum);
        b += header;
        built_.headerEnds.push_back(b.size());
        b += std::string(dataSize, 'd');
        return *this;
    }
    Built end() {
        built_.bytes += '\x00';
        return built_;
    }

private:
    Built built_;
};

// ZIP: local headers with their data, then the central directory and its end record.
class ZipBuilder {
public:
    struct Member {
        std::string name;
        std::string data = "data";
        uint16_t flags = 0;          // 0x0008: sizes in a descriptor behind the data; 0x0800: UTF-8 name
        std::string localExtra;      // the local header's extra field
        std::string centralExtra;    // the central header's extra field
        std::string comment;         // the central header's comment
        bool zip64 = false;          // the local header's sizes are 0xFFFFFFFF (in a ZIP64 extra field)
        std::string localName = "";  // the local header's name when it differs
        uint32_t localOffset = 0;
    };

    ZipBuilder& member(Member m) {
        std::string& b = built_.bytes;
        m.localOffset = static_cast<uint32_t>(b.size());
        const bool descriptor = m.flags & 0x0008;
        const std::string localName = m.localName.empty() ? m.name : m.localName;
        std::string extra = m.localExtra;
        if (m.zip64) {
            put16(extra, 0x0001);
            put16(extra, 16);
            put64(extra, m.data.size());
            put64(extra, m.data.size());
        }
        b += std::string("PK\x03\x04", 4);
        put16(b, m.zip64 ? 45 : 20);
        put16(b, m.flags);
        put16(b, 0);  // stored
        put16(b, 0x6000);
        put16(b, 0x5A21);
        put32(b, descriptor ? 0 : 0x12345678);
        const uint32_t size = m.zip64 ? 0xFFFFFFFF : descriptor ? 0 : static_cast<uint32_t>(m.data.size());
        put32(b, size);
        put32(b, size);
        put16(b, static_cast<uint16_t>(localName.size()));
        put16(b, static_cast<uint16_t>(extra.size()));
        b += localName + extra + m.data;
        if (descriptor) {
            b += std::string("PK\x07\x08", 4);
            put32(b, 0x12345678);
            put32(b, static_cast<uint32_t>(m.data.size()));
            put32(b, static_cast<uint32_t>(m.data.size()));
        }
        members_.push_back(m);
        return *this;
    }
    ZipBuilder& member(const std::string& name, const std::string& data = "data") {
        Member m;
        m.name = name;
        m.data = data;
        return member(m);
    }

    // The central directory (its headers in `order` of the members, by default as added) and the
    // end record with `comment`.
    Built end(std::vector<size_t> order = {}, const std::string& comment = "") {
        if (order.empty())
            for (size_t i = 0; i < members_.size(); ++i) order.push_back(i);
        std::string& b = built_.bytes;
        const uint32_t start = static_cast<uint32_t>(b.size());
        built_.listingStart = start;
        for (size_t i : order) {
            const Member& m = members_[i];
            b += std::string("PK\x01\x02", 4);
            put16(b, 0x031E);
            put16(b, 20);
            put16(b, m.flags);
            put16(b, 0);
            put16(b, 0x6000);
            put16(b, 0x5A21);
            put32(b, 0x12345678);
            put32(b, static_cast<uint32_t>(m.data.size()));
            put32(b, static_cast<uint32_t>(m.data.size()));
            put16(b, static_cast<uint16_t>(m.name.size()));
            put16(b, static_cast<uint16_t>(m.centralExtra.size()));
            put16(b, static_cast<uint16_t>(m.comment.size()));
            put16(b, 0);
            put16(b, 0);
            put32(b, 0);
            put32(b, m.localOffset);
            b += m.name;
            built_.headerEnds.push_back(b.size());
            b += m.centralExtra + m.comment;
        }
        const uint32_t size = static_cast<uint32_t>(b.size()) - start;
        b += std::string("PK\x05\x06", 4);
        put16(b, 0);
        put16(b, 0);
        put16(b, static_cast<uint16_t>(order.size()));
        put16(b, static_cast<uint16_t>(order.size()));
        put32(b, size);
        put32(b, start);
        put16(b, static_cast<uint16_t>(comment.size()));
        b += comment;
        return built_;
    }

private:
    Built built_;
    std::vector<Member> members_;
};

}  // namespace archives
