// WinHelp: the help viewer "zanhelp", a program of its own on this platform, started once per run
// and handed every request through a socket.
//
// The viewer gets one end of a stream socket as descriptor 3. Each request is one line
// "COMMAND DATA HOSTPATH" and the viewer answers each with one line, "ok TEXT" when it shows
// what was asked and "fail TEXT" when it cannot (a damaged help file); WinHelp waits for that
// answer, so its result tells whether help is shown. The viewer runs headless while the program
// does, on a screen of the same size, and in a host window of its own otherwise. When the
// program ends, the socket closes and the viewer ends with it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "platform/display/headless_display.h"
#include "platform/dos/drive_map.h"
#include "platform/kernel/module_paths.h"
#include "platform/kernel/unique_fd.h"
#include "platform/kernel/winhelp_testing.h"
#include "platform/user/help_paths.h"
#include "platform/user/idle_pollers.h"
#include "platform/win16/exec.h"

extern char** environ;

namespace user {
namespace {

constexpr const char* kViewerName = "zanhelp";
// How long WinHelp waits for the viewer's answer: its start and the first topic take a fraction
// of this, even in a build with the sanitizers.
constexpr int kAnswerTimeoutMs = 20000;
constexpr int kChannelFd = 3;

struct HelpState {
    std::string searchFolder;
    pid_t viewer = 0;
    kernel::UniqueFd channel;
    std::string lastAnswer;
    int poller = 0;  // the idle poller's number while a viewer runs
};

HelpState& helpState() {
    static HelpState s;
    return s;
}

bool isExecutable(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The first folder of the list that holds `fileName` as a regular file; its path, or empty.
std::string findFirst(const std::string& fileName, bool executable, std::initializer_list<std::string> folders) {
    for (const std::string& folder : folders) {
        std::optional<std::string> found = module::findInFolder(folder, fileName);
        if (!found) continue;
        const std::string path = folder + "/" + *found;
        if (!executable || isExecutable(path)) return path;
    }
    return {};
}

// A viewer the user closed is collected as soon as it has ended, not at the next request.
void pollViewer() {
    HelpState& s = helpState();
    if (s.viewer > 0 && ::waitpid(s.viewer, nullptr, WNOHANG) == s.viewer) {
        s.viewer = 0;
        s.channel.reset();
    }
    if (s.viewer <= 0 && s.poller) {
        removeIdlePoller(s.poller);
        s.poller = 0;
    }
}

// Closes the channel and collects the viewer, which ends when it sees the channel closed.
void dropViewer() {
    HelpState& s = helpState();
    s.channel.reset();
    if (s.viewer > 0) {
        // The viewer ends on its own once the channel is closed; do not leave it behind either way.
        for (int i = 0; i < 200 && ::waitpid(s.viewer, nullptr, WNOHANG) == 0; ++i) ::usleep(10000);
        if (::waitpid(s.viewer, nullptr, WNOHANG) == 0) {
            ::kill(s.viewer, SIGTERM);
            ::waitpid(s.viewer, nullptr, 0);
        }
    }
    s.viewer = 0;
    pollViewer();
}

bool startViewer() {
    HelpState& s = helpState();
    const std::string viewer = helpViewerPath();
    if (viewer.empty()) return false;
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return false;
    kernel::UniqueFd mine(pair[0]);
    kernel::UniqueFd theirs(pair[1]);

    std::vector<std::string> args = {viewer, "--channel", std::to_string(kChannelFd)};
    if (auto* headless = dynamic_cast<HeadlessDisplay*>(currentDisplay())) {
        args.push_back("--headless");
        args.push_back(std::to_string(headless->width()) + "x" + std::to_string(headless->height()));
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, theirs.get(), kChannelFd);
    posix_spawn_file_actions_addclosefrom_np(&actions, kChannelFd + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, viewer.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) return false;
    s.viewer = pid;
    s.channel = std::move(mine);
    if (!s.poller) s.poller = addIdlePoller(pollViewer);
    return true;
}

bool sendLine(const std::string& line) {
    HelpState& s = helpState();
    size_t sent = 0;
    while (sent < line.size()) {
        const ssize_t n = ::send(s.channel.get(), line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// The viewer's answer line, without its line end; false when it ended or took too long.
bool readAnswer(std::string& answer) {
    HelpState& s = helpState();
    answer.clear();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{s.channel.get(), POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char c;
        const ssize_t n = ::read(s.channel.get(), &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (c == '\n') return true;
        answer += c;
    }
}

// The host path of the help file: the DOS path's file when it exists, else the copy of that file
// name installed with the program.
std::string helpFileHostPath(const std::string& dosPath) {
    dos::HostEntry entry;
    if (!dosPath.empty() && dosHostEntry(dosPath, entry) == 0 && entry.kind == dos::HostEntry::Kind::File) {
        return entry.path();
    }
    const size_t cut = dosPath.find_last_of("\\/:");
    return installedHelpFile(cut == std::string::npos ? dosPath : dosPath.substr(cut + 1));
}

BOOL request(const std::string& dosPath, UINT command, DWORD data) {
    HelpState& s = helpState();
    s.lastAnswer.clear();
    if (command == HELP_QUIT) {
        if (s.viewer > 0) {
            sendLine(std::to_string(command) + " 0 -\n");
            dropViewer();
        }
        return TRUE;
    }
    // Only the requests the program makes are carried; a keyword's text would need more.
    if (command != HELP_CONTEXT && command != HELP_INDEX && command != HELP_HELPONHELP) return FALSE;
    const std::string hostPath = helpFileHostPath(dosPath);
    if (hostPath.empty() || hostPath.find('\n') != std::string::npos) return FALSE;
    const std::string line = std::to_string(command) + " " + std::to_string(data) + " " + hostPath + "\n";
    // A viewer the user closed has ended: the request fails on its channel and a new one starts.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (s.viewer <= 0 && !startViewer()) return FALSE;
        std::string answer;
        if (sendLine(line) && readAnswer(answer)) {
            s.lastAnswer = answer;
            return answer.compare(0, 3, "ok ") == 0 ? TRUE : FALSE;
        }
        dropViewer();
    }
    return FALSE;
}

}  // namespace

std::string helpViewerPath() {
    const std::string& folder = helpState().searchFolder;
    if (!folder.empty()) return findFirst(kViewerName, true, {folder});
    const std::string program = module::programFolder();
    return findFirst(kViewerName, true, {program, program + "/../lib/zan"});
}

std::string installedHelpFile(const std::string& fileName) {
    if (fileName.empty()) return {};
    const std::string& folder = helpState().searchFolder;
    if (!folder.empty()) return findFirst(fileName, false, {folder});
    const std::string program = module::programFolder();
    return findFirst(fileName, false, {program, program + "/../share/zan"});
}

void setHelpSearchFolder(const std::string& hostFolder) { helpState().searchFolder = hostFolder; }

}  // namespace user

namespace winhelp::testing {

namespace {
std::vector<Request>& recorded() {
    static std::vector<Request> requests;
    return requests;
}
}  // namespace

const std::vector<Request>& requests() { return recorded(); }
void clearRequests() { recorded().clear(); }
int viewerProcess() { return user::helpState().viewer; }
const std::string& lastAnswer() { return user::helpState().lastAnswer; }

}  // namespace winhelp::testing

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data) {
    winhelp::testing::recorded().push_back({window, helpFile ? helpFile : "", command, data});
    return user::request(helpFile ? helpFile : "", command, data);
}
