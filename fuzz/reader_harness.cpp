// The fuzzing harness of the archive readers.
#include "fuzz/reader_harness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/app_state.h"
#include "platform/automation.h"
#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "resources/dialogs.h"
#include "resources/program_resources.h"
#include "tools/archive_members.h"

namespace {

// What every input is read with: a headless screen, drive C on a temporary folder, and a window
// with the found list. Made once for the process and never torn down (the folder is removed at
// the exit).
struct Harness {
    HeadlessSession* session = nullptr;
    std::string folder;
    HWND dialog;
    HWND list;
};

Harness& harness() {
    static Harness* h = [] {
        auto* made = new Harness;
        made->session = new HeadlessSession;
        char pattern[] = "/tmp/zan-fuzz-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        made->folder = pattern;
        std::atexit([] { std::filesystem::remove_all(harness().folder); });
        dosResetDrives();
        if (!dosMapDrive('c', made->folder)) std::abort();
        dosSelectDisk(2);
        app = AppState{};
        app.instance = registerProgramResources();
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.hInstance = app.instance;
        wc.lpszClassName = "FuzzFind";
        if (!RegisterClass(&wc)) std::abort();
        made->dialog = CreateWindow("FuzzFind", "", WS_POPUP, 0, 0, 400, 300, HWND(), HMENU(), app.instance, nullptr);
        made->list = CreateWindow("LISTBOX", "", WS_CHILD, 0, 0, 380, 280, made->dialog, HMENU(FIND_FOUND_LIST),
                                  app.instance, nullptr);
        if (!made->dialog || !made->list) std::abort();
        return made;
    }();
    return *h;
}

[[noreturn]] void unsound(const char* what, int result, const char* line) {
    std::fprintf(stderr, "unsound reader result: %s (result %d, line \"%s\")\n", what, result, line ? line : "");
    std::abort();
}

}  // namespace

int fuzzArchiveReader(ArchiveReader reader, const char* fileName, size_t headerSize, const uint8_t* data, size_t size) {
    Harness& h = harness();
    {
        std::ofstream out(h.folder + "/" + fileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    SendMessage(h.list, LB_RESETCONTENT, 0, 0);
    char line[MEMBER_LINE_SIZE];
    std::memset(line, 'L', sizeof line - 1);  // the caller's buffer holds its own line
    line[sizeof line - 1] = '\0';
    const int result = reader(h.dialog, fileName, "*.*", line);

    const int count = static_cast<int>(SendMessage(h.list, LB_GETCOUNT, 0, 0));
    // The file exists, so the result counts the lines appended.
    if (result != count) unsound("the result is not the number of lines", result, nullptr);
    // Every member is read from a header of its own.
    if (static_cast<size_t>(count) > size / headerSize) unsound("more members than headers fit", result, nullptr);
    for (int i = 0; i < count; ++i) {
        char text[512] = {};
        const LRESULT length = SendMessage(h.list, LB_GETTEXTLEN, i, 0);
        if (length < 3 || length >= MEMBER_LINE_SIZE) unsound("a line's length", result, nullptr);
        SendMessage(h.list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        if (std::strncmp(text, " - ", 3) != 0) unsound("a line without \" - \"", result, text);
        for (const char* c = text; *c; ++c)
            if (static_cast<unsigned char>(*c) < 32 || *c == 127) unsound("a control character", result, text);
    }
    return 0;
}
