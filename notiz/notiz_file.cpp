// Reading and the atomic writing of notiz's files.
#include "notiz/notiz_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/win16.h"

namespace notiz {

namespace {

constexpr const char* kDosAttributes = "user.DOSATTRIB";

// An empty function means that no fault is set. The static inside the function is made at its
// first use, so it does not depend on the order in which other statics are built.
std::function<bool()>& saveFault() {
    static std::function<bool()> fault;
    return fault;
}

std::string reason(int error) { return error == ENOSPC ? "the disk is full" : std::strerror(error); }

// "a.txt" gives ".", "/a.txt" gives "/" and "/home/a.txt" gives "/home", so the result can be
// opened as a folder and prefixed to a name.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The OEM bytes whose display-set character leads back to them.
const std::array<bool, 256>& roundTrips() {
    // Built once, at the first call: each byte is converted to the display set and back, and
    // passes when it comes out the same. loadTextFile() converts a file only if all its bytes
    // pass, so that saving can restore them.
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (int b = 0; b < 256; ++b) {
            char oem[2] = {static_cast<char>(b), 0}, ansi[2] = {}, back[2] = {};
            OemToAnsiBuff(oem, ansi, 1);
            AnsiToOemBuff(ansi, back, 1);
            t[b] = back[0] == oem[0];
        }
        return t;
    }();
    return table;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // write may be interrupted or take just a part of the bytes; the loop goes on from done.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so one is set here for the caller's message.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The old file's permissions and DOS attributes onto the new one (a new file gets the usual
// permissions of the user's umask).
void keepAttributes(const std::string& path, int fd) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        // Root keeps the owner; anyone else keeps it anyway, being the owner, or cannot.
        [[maybe_unused]] int owned = ::fchown(fd, st.st_uid, st.st_gid);
        ::fchmod(fd, st.st_mode & 07777);
        // The attribute is copied as raw bytes. When there is none, or it is longer than this
        // buffer, getxattr returns -1 and nothing is copied.
        char value[64];
        ssize_t n = ::getxattr(path.c_str(), kDosAttributes, value, sizeof value);
        if (n > 0) ::fsetxattr(fd, kDosAttributes, value, static_cast<size_t>(n), 0);
    } else {
        // The umask can be read only by setting it, so it is set to 0 and put back at once. With a
        // umask of 022 a new file gets 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
}

}  // namespace

bool loadTextFile(const std::string& path, LoadedFile& file, std::string& error) {
    // Cleared first, so that after a failure the caller holds an empty file and not the one loaded
    // before.
    file = LoadedFile{};
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "Cannot open " + path + ": " + reason(errno) + ".";
        return false;
    }
    struct stat st {};
    // The check is made on the open descriptor, so it concerns the very file that is read below.
    // Folders and devices are refused.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "Cannot open " + path + ": it is no file.";
        return false;
    }
    // Tested before the buffer of that size is allocated.
    if (static_cast<size_t>(st.st_size) > kLargestFile) {
        ::close(fd);
        error = path + " is too large for notiz: it opens files of up to 16 MiB.";
        return false;
    }
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    // The owner's missing write permission is the DOS read-only bit, also for root.
    file.readOnly = !(st.st_mode & S_IWUSR) || ::access(path.c_str(), W_OK) != 0;

    TextForm& form = file.form;
    // One CR LF anywhere makes this false and the text keeps its line ends as they are. When it is
    // true the file holds no CR LF at all, so fileBytes() can drop each CR before an LF and get
    // the same bytes back.
    form.lineFeeds = bytes.find("\r\n") == std::string::npos && bytes.find('\n') != std::string::npos;
    form.nulBytes = bytes.find('\0') != std::string::npos;
    const auto& exact = roundTrips();
    form.oem = true;
    for (unsigned char c : bytes)
        if (!exact[c]) {
            form.oem = false;  // a character the display set lacks: the bytes are shown as they are
            break;
        }
    std::string& text = file.text;
    // Room for one added CR in every 16 bytes; this is a guess that saves reallocations, and the
    // string still grows when lines are shorter.
    text.reserve(bytes.size() + (form.lineFeeds ? bytes.size() / 16 : 0));
    for (char c : bytes) {
        if (c == '\n' && form.lineFeeds) text += '\r';
        // A zero byte is shown as another character, and fileBytes() does not turn it back. That
        // is why a file with zero bytes is made read-only below.
        text += c == '\0' ? '\x7f' : c;
    }
    if (form.oem && !text.empty()) OemToAnsiBuff(text.data(), text.data(), static_cast<UINT>(text.size()));
    if (form.nulBytes) file.readOnly = true;
    return true;
}

std::string fileBytes(const std::string& text, const TextForm& form) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Undoes the loading in reverse: first "a\r\nb" becomes "a\nb" again, then the characters
        // go back to the OEM set. A CR without an LF after it stays.
        if (form.lineFeeds && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        bytes += text[i];
    }
    if (form.oem && !bytes.empty()) AnsiToOemBuff(bytes.data(), bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

bool saveFileAtomically(const std::string& givenPath, const std::string& bytes, std::string& error) {
    // A symbolic link stays one: the file it names is replaced, beside itself.
    std::string path = givenPath;
    // realpath returns null for a file that does not exist yet, and the given path is then used as
    // it is. Its result is allocated with malloc and has to be freed.
    if (char* real = ::realpath(givenPath.c_str(), nullptr)) {
        path = real;
        std::free(real);
    }
    const std::string folder = folderOf(path);
    const std::string name = path.substr(path.rfind('/') + 1);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // The new file lies in the same folder because rename cannot cross file systems. O_EXCL
        // refuses a name already in use, and the next attempt number is tried; other errors end
        // the loop.
        temp = folder + "/." + name + ".notiz" + std::to_string(::getpid()) + "." + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "Cannot save " + givenPath + ": " + reason(errno) + ".";
        return false;
    }
    // Copying a read-only mode does not hinder the writing below, because the descriptor is open
    // for writing already.
    keepAttributes(path, fd);
    // The bytes are forced to the disk before the rename, so that after a crash the name does not
    // lead to a file whose contents were still missing.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int saved = errno;
    // close stands first in the condition so that it runs even when writing failed; errno was put
    // aside before it because close may change it.
    ok = ::close(fd) == 0 && ok;
    // The test hook strikes between the finished temporary file and the rename, where the old file
    // must still be whole.
    if (ok && saveFault() && !saveFault()()) {
        saved = EIO;
        ok = false;
    }
    // rename replaces the old file in one step: whoever opens the path gets either the old
    // contents or the new, not a mixture.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        saved = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = "Cannot save " + givenPath + ": " + reason(saved ? saved : EIO) + ". The file is as it was.";
        return false;
    }
    // The rename itself reaches the disk with the folder.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported, as the new file is already in place under its name.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void setSaveFaultForTesting(std::function<bool()> fault) { saveFault() = std::move(fault); }

}  // namespace notiz
