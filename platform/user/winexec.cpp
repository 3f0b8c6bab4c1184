// WinExec: starting host programs with posix_spawn (an argument vector, no shell), their stand-in
// windows, and collecting them when they end.
//
// Ended programs are collected by waitpid(WNOHANG) on each started process id from an idle poller
// of the message loop; no SIGCHLD handler is installed and no other child of the process is ever
// waited for.
#include "platform/user/winexec.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "platform/kernel/charset.h"
#include "platform/user/desktop_mirror.h"
#include "platform/user/idle_pollers.h"
#include "platform/user/window.h"
#include "platform/user/winexec_plan.h"
#include "platform/win16/exec.h"

extern char** environ;

namespace user {
namespace {

constexpr UINT kFirstInstance = 0x0020;
constexpr UINT kLastInstance = 0xFFFF;

struct ExecState {
    std::vector<StartedProgram> running;
    UINT nextInstance = kFirstInstance;
    int poller = 0;  // the idle poller's number while programs run
};

ExecState& execState() {
    static ExecState s;
    return s;
}

// The next 16-bit instance number not held by a running program.
UINT allocateInstance() {
    ExecState& s = execState();
    for (;;) {
        UINT value = s.nextInstance;
        s.nextInstance = value >= kLastInstance ? kFirstInstance : value + 1;
        auto held = [value](const StartedProgram& p) { return p.instance == value; };
        if (std::none_of(s.running.begin(), s.running.end(), held)) return value;
    }
}

UINT spawnFailure(int error) {
    switch (error) {
    case ENOENT: return kExecFileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return kExecPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY: return kExecAccessDenied;
    case ENOEXEC: return kExecInvalidExe;
    default: return kExecInsufficientMemory;
    }
}

struct SpawnActions {
    posix_spawn_file_actions_t value;
    SpawnActions() { posix_spawn_file_actions_init(&value); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&value); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
};

struct SpawnAttributes {
    posix_spawnattr_t value;
    SpawnAttributes() { posix_spawnattr_init(&value); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&value); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
};

// Starts the plan's program in its folder with standard input from /dev/null, standard output
// and error inherited, no other descriptor of ours, default signal handling and no blocked
// signals. posix_spawn reports a failed exec itself, so every failure is known here.
bool spawnProgram(const LaunchPlan& plan, pid_t& pid, UINT& error) {
    SpawnActions actions;
    SpawnAttributes attributes;
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    if (posix_spawn_file_actions_addchdir_np(&actions.value, plan.workingFolder.c_str()) != 0 ||
        posix_spawn_file_actions_addopen(&actions.value, 0, "/dev/null", O_RDONLY, 0) != 0 ||
        posix_spawn_file_actions_addclosefrom_np(&actions.value, 3) != 0 ||
        posix_spawnattr_setsigmask(&attributes.value, &none) != 0 ||
        posix_spawnattr_setsigdefault(&attributes.value, &all) != 0 ||
        posix_spawnattr_setflags(&attributes.value, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) != 0) {
        error = kExecInsufficientMemory;
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& word : plan.argv) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const int failed =
        posix_spawn(&pid, plan.executable.c_str(), &actions.value, &attributes.value, argv.data(), environ);
    if (failed != 0) {
        error = spawnFailure(failed);
        return false;
    }
    return true;
}

// The stand-in of a started program: visible, titled with its command line in ANSI, and showing
// the state its show mode asked for.
HWND makeStandIn(const std::string& oemCommandLine, UINT showCommand) {
    std::string title;
    for (char c : oemCommandLine) title += static_cast<char>(charset::oemByteToAnsi(static_cast<uint8_t>(c)));
    HWND h = createForeignWindow(title);
    Window* w = findWindow(h);
    if (!w) return HWND();
    switch (showCommand) {
    case SW_HIDE: w->style &= ~WS_VISIBLE; break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: w->style |= WS_MINIMIZE; break;
    case SW_SHOWMAXIMIZED: w->style |= WS_MAXIMIZE; break;
    default: break;
    }
    return h;
}

UINT startProgram(const char* commandLine, UINT showCommand) {
    std::string text = commandLine ? commandLine : "";
    if (text.size() > kMaxCommandLine) return kExecOutOfMemory;
    LaunchPlan plan;
    UINT error = kExecOutOfMemory;
    if (!planLaunch(text, plan, error)) return error;

    ExecState& s = execState();
    s.running.reserve(s.running.size() + 1);  // once started, the program must find its place
    pid_t pid = 0;
    if (!spawnProgram(plan, pid, error)) return error;
    StartedProgram started;
    started.pid = pid;
    started.instance = allocateInstance();
    started.commandLine = text;
    // Where the host desktop is mirrored the program's own windows are listed; a stand-in would
    // list it twice.
    started.standIn = desktopMirrored() ? HWND() : makeStandIn(text, showCommand);
    s.running.push_back(started);
    if (!s.poller) s.poller = addIdlePoller(pollStartedPrograms);
    return started.instance;
}

}  // namespace

std::vector<StartedProgram> startedPrograms() { return execState().running; }

void pollStartedPrograms() {
    ExecState& s = execState();
    for (size_t i = 0; i < s.running.size();) {
        int status = 0;
        const pid_t pid = s.running[i].pid;
        const pid_t reaped = ::waitpid(pid, &status, WNOHANG);
        // ECHILD: someone collected it already (or SIGCHLD is ignored); it has ended all the same.
        if (reaped != pid && !(reaped < 0 && errno == ECHILD)) {
            ++i;
            continue;
        }
        HWND standIn = s.running[i].standIn;
        s.running.erase(s.running.begin() + static_cast<std::ptrdiff_t>(i));
        if (Window* w = findWindow(standIn); w && w->foreign) DestroyWindow(standIn);
    }
    if (s.running.empty() && s.poller) {
        removeIdlePoller(s.poller);
        s.poller = 0;
    }
}

}  // namespace user

UINT WinExec(LPCSTR commandLine, UINT showCommand) {
    try {
        return user::startProgram(commandLine, showCommand);
    } catch (const std::bad_alloc&) {
        return user::kExecOutOfMemory;
    }
}
