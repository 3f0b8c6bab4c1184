// The program list and the panel's filter.
#include "core/listing_filter.h"

#include <cstring>

#include "core/template_match.h"

void splitProgramList(char* list) {
    // Bytes after the text may be left over from an earlier content: clear them.
    const size_t length = strnlen(list, PROGRAM_LIST_SIZE);
    std::memset(list + length, 0, PROGRAM_LIST_SIZE - length);
    list[3] = '\0';
    list[7] = '\0';
    list[11] = '\0';
}

bool isProgramExtension(const char* extension, const char* splitList) {
    for (int offset = 0; offset <= 8; offset += 4) {
        if (std::strcmp(extension, splitList + offset) == 0) {
            return true;
        }
    }
    return false;
}

bool passesFilter(const PanelState& state, const char* name, BYTE attributes) {
    if (attributes & FA_DIREC) {
        return true;
    }
    switch (state.filterMode) {
    case FILTER_PROGRAMS: {
        const char* dot = std::strchr(name, '.');
        return dot != nullptr && isProgramExtension(dot + 1, state.filterText);
    }
    case FILTER_TEMPLATE: {
        // The template is terminated within its field even when the field was filled to the brim.
        char templ[FILTER_TEXT_SIZE + 1];
        std::memcpy(templ, state.filterText, FILTER_TEXT_SIZE);
        templ[FILTER_TEXT_SIZE] = '\0';
        return matchTemplate(templ, name);
    }
    default: return true;
    }
}
