// The two kinds of report line.
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/listing_format.h"
#include "tools/reports.h"

namespace {

// Room for a 64-bit number's digits, and for its grouped form (18.446.744.073.709.551.615).
constexpr int DIGITS_SIZE = 21;
// Twenty digits, six separating dots and the NUL.
constexpr int GROUPED_SIZE = 27;

void addLine(HWND list, const char* line) { SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line)); }

// "label\tr" in `buffer`; returns where the value goes.
char* startValueLine(char* buffer, UINT textId) {
    const int length = LoadString(app.instance, textId, buffer, REPORT_LABEL_LENGTH + 1);
    // The tab replaces the NUL that LoadString wrote, so the line has no end until the caller puts
    // a value at the returned place.
    buffer[length] = '\t';
    buffer[length + 1] = 'r';
    return buffer + length + 2;
}

}  // namespace

void AddLabelLine(HWND list, UINT textId) {
    char line[REPORT_LINE_SIZE];
    LoadString(app.instance, textId, line, sizeof line);
    addLine(list, line);
}

void AddValueLine(HWND list, char* buffer, UINT textId, uint64_t value) {
    char* at = startValueLine(buffer, textId);
    char digits[GROUPED_SIZE];
    std::snprintf(digits, DIGITS_SIZE, "%" PRIu64, value);
    const char* grouped = groupThousands(digits, sizeof digits, digits);
    // The longest case fits REPORT_LINE_SIZE: 39 label characters, tab and 'r', 26 of grouped
    // number and the NUL make 68 of 80 bytes.
    std::strcpy(at, grouped ? grouped : digits);
    addLine(list, buffer);
}

void AddTextValueLine(HWND list, UINT textId, const char* value) {
    char line[REPORT_LINE_SIZE];
    char* at = startValueLine(line, textId);
    // A 39-character label leaves 80 - 41 - 1 = 38 characters; a longer value is cut there.
    const size_t room = sizeof line - static_cast<size_t>(at - line) - 1;
    std::strncpy(at, value, room);
    // strncpy writes no NUL when the value fills the room.
    at[room] = '\0';
    addLine(list, line);
}
