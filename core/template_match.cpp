// The wildcard template matcher.
#include "core/template_match.h"

#include <cstring>
#include <string_view>

namespace {

// Copies at most size - 1 bytes of `part` and terminates.
void copyPart(std::string_view part, char* out, size_t size) {
    const size_t length = part.size() < size ? part.size() : size - 1;
    if (length > 0) {
        std::memcpy(out, part.data(), length);
    }
    out[length] = '\0';
}

// The name part and the extension part of a text, split at its first ".".
struct Parts {
    std::string_view name;
    std::string_view extension;
};

Parts split(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, dot), text.substr(dot + 1)};
}

bool matchView(std::string_view pattern, std::string_view text) {
    for (size_t i = 0;; ++i) {
        if (i == pattern.size()) {
            return i == text.size();
        }
        if (pattern[i] == '*') {
            return true;  // what follows the star is never looked at
        }
        if (i == text.size()) {
            // A trailing run of wildcards may match nothing.
            return pattern.find_first_not_of("?*", i) == std::string_view::npos;
        }
        if (pattern[i] != '?' && pattern[i] != text[i]) {
            return false;
        }
    }
}

}  // namespace

void splitTemplate(const char* text, char* namePart, char* extensionPart, size_t partSize) {
    const Parts parts = split(text);
    copyPart(parts.name, namePart, partSize);
    copyPart(parts.extension, extensionPart, partSize);
}

bool matchPart(const char* pattern, const char* text) { return matchView(pattern, text); }

bool matchTemplate(const char* templ, const char* name) {
    const Parts t = split(templ);
    const Parts n = split(name);
    return matchView(t.name, n.name) && matchView(t.extension, n.extension);
}
