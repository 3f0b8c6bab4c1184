// The settings store on the platform's profile operations.
#include "core/settings.h"

#include <cstdio>

#include "core/app_state.h"

// Reads and writes numbers and texts in WIN.INI or the private settings file, chosen by the
// `store` argument. Each read or write first turns its section and key into text through resolve,
// with buffers of its own that must last until the profile call is done. Numbers are written by
// way of the text writer, and readDateFormat builds on the two readers.
const char* SettingName::resolve(char (&buffer)[BUFFER_SIZE]) const {
    if (!isId_) {
        return text_;
    }
    // An id that loads nothing gives an empty name instead of whatever the buffer held; that stays
    // distinct from nullptr, which stands for no name.
    if (LoadString(app.instance, id_, buffer, BUFFER_SIZE) <= 0) {
        buffer[0] = '\0';
    }
    return buffer;
}

int16_t ReadSettingInt(SettingName section, SettingName key, int deflt, SettingStore store) {
    char sectionBuffer[SettingName::BUFFER_SIZE];
    char keyBuffer[SettingName::BUFFER_SIZE];
    const char* s = section.resolve(sectionBuffer);
    const char* k = key.resolve(keyBuffer);
    const UINT value =
        store == STORE_WININI ? GetProfileInt(s, k, deflt) : GetPrivateProfileInt(s, k, deflt, app.privateSettingsPath);
    // Only the low 16 bits are kept, and as a signed number: 65535 comes back as -1, 40000 as
    // -25536.
    return static_cast<int16_t>(value);
}

int ReadSettingText(SettingName section, SettingName key, const char* deflt, char* buffer, int size,
                    SettingStore store) {
    char sectionBuffer[SettingName::BUFFER_SIZE];
    char keyBuffer[SettingName::BUFFER_SIZE];
    const char* s = section.resolve(sectionBuffer);
    const char* k = key.resolve(keyBuffer);
    if (store == STORE_WININI) {
        return GetProfileString(s, k, deflt, buffer, size);
    }
    return GetPrivateProfileString(s, k, deflt, buffer, size, app.privateSettingsPath);
}

void WriteSettingText(SettingName section, SettingName key, const char* text, SettingStore store) {
    char sectionBuffer[SettingName::BUFFER_SIZE];
    char keyBuffer[SettingName::BUFFER_SIZE];
    const char* s = section.resolve(sectionBuffer);
    const char* k = key.resolve(keyBuffer);
    if (store == STORE_WININI) {
        WriteProfileString(s, k, text);
    } else {
        WritePrivateProfileString(s, k, text, app.privateSettingsPath);
    }
}

void WriteSettingInt(SettingName section, SettingName key, WORD value, SettingStore store) {
    // The largest value, 65535, needs five digits and the NUL. A value above 32767 reads back
    // negative through ReadSettingInt until it is cast to WORD again.
    char text[8];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    WriteSettingText(section, key, text, store);
}

void readDateFormat(DateFormat& format) {
    const int iDate = ReadSettingInt(SECTION_INTL, KEY_IDATE, 1, STORE_WININI);
    // Only the first character counts; an empty value keeps the default, since a missing
    // separator would end every date text after its first field.
    char separator[2];
    ReadSettingText(SECTION_INTL, KEY_SDATE, ".", separator, sizeof separator, STORE_WININI);
    format.dateSeparator = separator[0] != '\0' ? separator[0] : '.';
    ReadSettingText(SECTION_INTL, KEY_STIME, ".", separator, sizeof separator, STORE_WININI);
    format.timeSeparator = separator[0] != '\0' ? separator[0] : '.';
    // The order compares iDate as an unsigned number.
    setDateOrder(format, static_cast<WORD>(iDate));
}
