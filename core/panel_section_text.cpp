// The text forms of a panel's settings section.
#include "core/panel_section_text.h"

#include <cstdio>
#include <cstring>

#include "core/listing_filter.h"
#include "core/select_template.h"

// Converts between a panel's fields and the short texts of its settings section. The sort order is
// stored as a signed decimal number, the filter as a mode digit followed by its text, and the path
// with its drive in front. Parsing turns unusable text into the fallback order or no filter. In a
// section name a negative k counts as 0.
void panelSectionName(int k, char (&out)[SECTION_NAME_SIZE]) {
    std::snprintf(out, sizeof out, "FL%u", static_cast<unsigned>(k < 0 ? 0 : static_cast<WORD>(k)));
}

void formatSortSetting(BYTE sortOrder, char (&out)[SORT_TEXT_SIZE]) {
    // Written as a signed byte: 0x80 becomes "-128" and 0x82 becomes "-126".
    std::snprintf(out, sizeof out, "%d", static_cast<int>(static_cast<int8_t>(sortOrder)));
}

BYTE parseSortSetting(const char* text, BYTE fallback) {
    const char* p = text;
    while (*p == ' ') ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (*p < '0' || *p > '9') {
        return fallback;
    }
    unsigned value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = (value * 10 + static_cast<unsigned>(*p - '0')) & 0xFFFF;  // a 16-bit number
    }
    // Only the low byte is kept, so "-126" and "130" both give 0x82.
    return static_cast<BYTE>(negative ? 0u - value : value);
}

void formatFilterSetting(BYTE filterMode, const char* filterText, const char* programList,
                         char (&out)[FILTER_SETTING_SIZE]) {
    const char* text = "";
    if (filterMode == FILTER_TEMPLATE) {
        text = filterText;
    } else if (filterMode == FILTER_PROGRAMS) {
        // The panel holds its program list in split form, so the caller's unsplit text is written
        // instead.
        text = programList;
    } else {
        // An unknown mode becomes 0, which keeps the first character a digit.
        filterMode = FILTER_NONE;
    }
    // The template is at most 12 characters, the field is 13 bytes: cut within the field.
    std::snprintf(out, sizeof out, "%c%.*s", '0' + filterMode, FILTER_TEXT_SIZE - 1, text);
}

void parseFilterSetting(const char* text, PanelState& state) {
    std::memset(state.filterText, 0, sizeof state.filterText);
    const char digit = text[0];
    if (digit != '0' + FILTER_PROGRAMS && digit != '0' + FILTER_TEMPLATE) {
        state.filterMode = FILTER_NONE;
        return;
    }
    state.filterMode = static_cast<BYTE>(digit - '0');
    // At most 12 of the 13 bytes are copied, so a zero from the memset ends the text. "2*.txt"
    // gives FILTER_TEMPLATE and "*.txt".
    std::memcpy(state.filterText, text + 1, strnlen(text + 1, sizeof state.filterText - 1));
    if (state.filterMode == FILTER_PROGRAMS) {
        splitProgramList(state.filterText);
    } else {
        // A template the dialog could not have given (edited by hand) is cut as the dialog cuts.
        cutTemplateParts(state.filterText);
    }
}

void formatPathSetting(const PanelState& state, char (&out)[PATH_SETTING_SIZE]) {
    std::snprintf(out, sizeof out, "%c:%.*s", state.drive, PANEL_PATH_SIZE - 1, state.path);
}
