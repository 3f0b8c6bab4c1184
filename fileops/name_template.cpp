// The name template.
#include "fileops/name_template.h"

namespace {

// Writes characters into a bounded buffer and remembers when one did not fit.
class NameWriter {
public:
    NameWriter(char* out, size_t size) : out_(out), size_(size) {}
    void put(char c) {
        // One byte is kept for the terminator: a buffer of 13 takes 12 characters, and one of 0
        // takes none.
        if (length_ + 1 >= size_) {
            overflow_ = true;
            return;
        }
        out_[length_++] = c;
    }
    bool finish() {
        // An overflow empties the result, so a cut-off name is never handed on.
        if (size_ > 0) out_[overflow_ ? 0 : length_] = '\0';
        return !overflow_ && size_ > 0;
    }

private:
    char* out_;
    size_t size_;
    size_t length_ = 0;
    bool overflow_ = false;
};

bool atPartEnd(char c) { return c == '.' || c == '\0'; }

}  // namespace

// Source and template advance side by side. "report.txt" through "a?c.*" writes "a", "e" and "c",
// skips "ort", writes the dot and then "txt", giving "aec.txt".
bool ApplyNameTemplate(const char* sourceName, const char* templ, char* out, size_t size) {
    NameWriter writer(out, size);
    const char* s = sourceName;
    const char* t = templ;
    while (*t != '\0') {
        switch (*t) {
        // Whatever follows the star in the same part of the template is dropped, so "*x.txt" works
        // like "*.txt".
        case '*':
            while (!atPartEnd(*s)) writer.put(*s++);
            while (!atPartEnd(*t)) ++t;
            break;
        case '?':
            if (!atPartEnd(*s)) writer.put(*s++);
            ++t;
            break;
        case '.':
            while (*s != '\0' && *s != '.') ++s;
            // A source without an extension stays at its end while the dot is still written:
            // "README" through "*.*" gives "README.".
            if (*s == '.') ++s;
            writer.put('.');
            ++t;
            break;
        default:
            writer.put(*t++);
            if (!atPartEnd(*s)) ++s;
            break;
        }
    }
    return writer.finish();
}
