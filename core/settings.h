// The settings store: the four operations through which the program reads and writes WIN.INI
// (store 0) and its private settings file (store 1, named by app.privateSettingsPath), the names
// of the sections and keys, and the reading of the date and time rules.
#pragma once

#include <cstddef>

#include "core/settings_bits.h"
#include "platform/win16.h"
#include "resources/string_ids.h"

enum SettingStore { STORE_WININI = 0, STORE_PRIVATE = 1 };

// The program's own section, in WIN.INI and in the private file.
constexpr const char* ZAN_SECTION = "ZO Zod 3";

// A section or key name: a text, a string-table id (SECTION_..., KEY_...), or none (nullptr).
class SettingName {
public:
    constexpr SettingName(std::nullptr_t) {}
    constexpr SettingName(const char* text) : text_(text) {}
    constexpr SettingName(int id) : id_(static_cast<WORD>(id)), isId_(true) {}

    // Room for a name loaded by id: at most 15 characters.
    static constexpr int BUFFER_SIZE = 16;

    // The name as text, loaded into `buffer` when it is an id; nullptr for none.
    const char* resolve(char (&buffer)[BUFFER_SIZE]) const;

private:
    const char* text_ = nullptr;
    WORD id_ = 0;
    bool isId_ = false;
};

// The number at the key, or `deflt` when the key is missing.
int16_t ReadSettingInt(SettingName section, SettingName key, int deflt, SettingStore store);

// Copies the value (or `deflt` when the key is missing) into `buffer`, at most size - 1
// characters, and returns the number copied. With no key: the names of the section's keys, each
// followed by a NUL and the list by a second NUL, cut to the buffer.
int ReadSettingText(SettingName section, SettingName key, const char* deflt, char* buffer, int size,
                    SettingStore store);

// Writes the text; with no text (nullptr) removes the key.
void WriteSettingText(SettingName section, SettingName key, const char* text, SettingStore store);

// Writes the 16-bit value as an unsigned decimal number.
void WriteSettingInt(SettingName section, SettingName key, WORD value, SettingStore store);

// Reads the date and time display rules from WIN.INI section "intl" (iDate, sDate, sTime).
void readDateFormat(DateFormat& format);
