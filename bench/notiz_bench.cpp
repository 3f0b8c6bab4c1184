// notiz and a 10 MiB text file: how long the user waits for the file to open and show, and for
// one Page Down at its end.
//
// Open: the notiz program itself, started headless on the file and ending once the first screen
// is painted, beside its anchor, the same program started without a file, the two alternating;
// the difference is the open-and-paint time. The file was just written, so it is in the page
// cache, as a file a user opens from the file manager mostly is.
// Page Down: the editor field notiz shows, with the file's text and the caret on its last page,
// one Page Down to the screen, beside the same key in a field of a one-page text.
// Goals: open within 500 ms, Page Down within one frame (16.7 ms).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/bench_support.h"
#include "notiz/notiz_file.h"
#include "platform/automation.h"
#include "platform/win16.h"

namespace {

constexpr size_t kFileSize = 10u * 1024 * 1024;

std::string makeTextFile(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    std::string line;
    size_t written = 0;
    for (int n = 0; written < kFileSize; ++n) {
        line = "Line " + std::to_string(n) + ": the quick brown fox jumps over the lazy dog, again and again.\r\n";
        out << line;
        written += line.size();
    }
    return path;
}

// Runs notiz headless on `file` (none when empty) with an empty script: it starts, opens, paints
// and ends.
void runNotiz(const std::string& script, const std::string& file) {
    pid_t child = ::fork();
    if (child == 0) {
        if (file.empty())
            ::execl(NOTIZ_PROGRAM, "notiz", "--headless", "--script", script.c_str(), static_cast<char*>(nullptr));
        else
            ::execl(NOTIZ_PROGRAM, "notiz", "--headless", "--script", script.c_str(), file.c_str(),
                    static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}

// One Page Down in a notiz field holding `text` with the caret on its last page, in ms.
double pageDownAtTheEnd(const std::string& text, int repetitions) {
    HeadlessSession session(640, 480);
    HWND edit = CreateWindow(
        "EDIT", "",
        WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_NOHIDESEL,
        0, 0, 640, 480, HWND(), HMENU(), HINSTANCE(), nullptr);
    SendMessage(edit, WM_SETFONT, GetStockObject(SYSTEM_FIXED_FONT).value, FALSE);
    SetWindowText(edit, text.c_str());
    SetFocus(edit);
    session.pump();
    LRESULT lines = SendMessage(edit, EM_GETLINECOUNT, 0, 0);
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        // The caret back to 40 lines before the end (not timed), then the one timed Page Down.
        LRESULT start = SendMessage(edit, EM_LINEINDEX, static_cast<WPARAM>(lines > 40 ? lines - 40 : 0), 0);
        SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(start), start);
        session.pump();
        times.push_back(bench::medianMs(1, [&] {
            SendMessage(edit, WM_KEYDOWN, VK_NEXT, 0);
            UpdateWindow(edit);
        }));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main() {
    char folder[] = "/tmp/zan-notiz-bench-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    const std::string file = makeTextFile(std::string(folder) + "/ten.txt");
    const std::string script = std::string(folder) + "/script";
    std::ofstream(script) << "# nothing: start, paint, end\n";

    std::vector<double> withFile, without;
    for (int round = 0; round < 7; ++round) {
        without.push_back(bench::medianMs(1, [&] { runNotiz(script, ""); }));
        withFile.push_back(bench::medianMs(1, [&] { runNotiz(script, file); }));
    }
    std::sort(withFile.begin(), withFile.end());
    std::sort(without.begin(), without.end());
    const double open = withFile[withFile.size() / 2], anchor = without[without.size() / 2];
    std::printf("notiz on a 10 MiB text file, headless, whole program (median of 7, alternating):\n");
    std::printf("  start, open, paint, end:   %8.1f ms\n", open);
    std::printf("  anchor, without a file:    %8.1f ms\n", anchor);
    std::printf("  open and paint:            %8.1f ms   (goal: 500 ms)\n", open - anchor);

    notiz::LoadedFile loaded;
    std::string error;
    if (!notiz::loadTextFile(file, loaded, error)) return 1;
    std::string onePage;
    for (int n = 0; n < 60; ++n) onePage += "Line " + std::to_string(n) + "\r\n";
    double small = 0, large = 0;
    for (int round = 0; round < 3; ++round) {
        small += pageDownAtTheEnd(onePage, 21);
        large += pageDownAtTheEnd(loaded.text, 21);
    }
    std::printf("one Page Down near the end, to the screen (median of 21, 3 rounds alternating):\n");
    std::printf("  in the 10 MiB text:        %8.2f ms   (goal: one frame, 16.7 ms)\n", large / 3);
    std::printf("  anchor, a 60-line text:    %8.2f ms\n", small / 3);
    std::filesystem::remove_all(folder);
    return 0;
}
