// notiz's files: reading a file as text for the editor and writing it back atomically, with the
// text turned from the file's bytes into the editor's and back without losing any of them.
#pragma once

#include <functional>
#include <string>

namespace notiz {

// The largest file notiz opens.
constexpr size_t kLargestFile = 16u * 1024 * 1024;

// How the file's bytes became the editor's text, so that saving writes them back the same way.
struct TextForm {
    bool lineFeeds = false;  // lines ended with "\n" alone: the editor's "\r\n" become "\n" again
    bool oem = false;        // OEM text shown in the display set (every byte had a counterpart)
    bool nulBytes = false;   // the file held NUL bytes, which the editor shows as DEL: not savable
};

struct LoadedFile {
    std::string text;  // the editor's text
    TextForm form;
    bool readOnly = false;  // the file may not be written: opened for viewing
};

// Reads the host file `path`. False with a message for the user in `error` (a missing or
// unreadable file, a directory, one larger than kLargestFile).
bool loadTextFile(const std::string& path, LoadedFile& file, std::string& error);

// The file's bytes for the editor's text in `form`.
std::string fileBytes(const std::string& text, const TextForm& form);

// Writes `bytes` to the host file `path` atomically: into a new file beside it, flushed, then
// renamed over the old one, which keeps its permissions and its user.DOSATTRIB; a crash or a
// full disk leaves the old file as it was. False with a message for the user in `error`.
bool saveFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

// Test hook: runs between the writing of the new file and its rename; returning false makes the
// save fail there, as a crash would leave it.
void setSaveFaultForTesting(std::function<bool()> fault);

}  // namespace notiz
