// WinExec: starting host programs (an argument vector, no shell), their stand-in windows, and
// collecting them when they end.
//
// A program is started by fork and exec: a program on a drive runs from the descriptor its
// confined walk opened (execveat), in the folder opened the same way (fchdir), so neither can be
// exchanged for a link between the check and the start. The child makes only system calls
// between fork and exec, everything it needs being made before the fork; a failed exec reports
// its error through a pipe that the exec closes.
//
// Ended programs are collected by waitpid(WNOHANG) on each started process id from an idle poller
// of the message loop; no SIGCHLD handler is installed and no other child of the process is ever
// waited for.
#include "platform/user/winexec.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "platform/kernel/charset.h"
#include "platform/kernel/profile_store.h"
#include "platform/user/desktop_mirror.h"
#include "platform/kernel/unique_fd.h"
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

// What the child needs, made before the fork.
struct ChildSetup {
    char* const* argv;
    const char* path;  // the program's host path when it runs by its path
    int program;       // the program's descriptor when it runs from it, else -1
    bool script;
    int folder;
    int input;   // /dev/null
    int report;  // the pipe's writing end (close-on-exec)
};

// Descriptors of the started program: 0 /dev/null, 1 and 2 inherited, 3 the program itself while
// it is a script (its interpreter reads it as /dev/fd/3), nothing else.
constexpr int kProgramFd = 3;
constexpr int kReportFd = 4;
constexpr int kAboveFixed = 10;

[[noreturn]] void failChild(int report) {
    const int error = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(report, &error, sizeof error);
    ::_exit(127);
}

// The child between fork and exec: default signal handling, nothing blocked, the folder, the
// descriptors, the exec. Only system calls.
[[noreturn]] void runChild(const ChildSetup& s) {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Out of the way of the fixed numbers first, then to them.
    const int report = ::fcntl(s.report, F_DUPFD_CLOEXEC, kAboveFixed);
    if (report < 0) failChild(s.report);
    const int program = s.program >= 0 ? ::fcntl(s.program, F_DUPFD_CLOEXEC, kAboveFixed) : -1;
    if (s.program >= 0 && program < 0) failChild(report);
    if (::fchdir(s.folder) != 0) failChild(report);
    if (::dup2(s.input, STDIN_FILENO) < 0) failChild(report);
    if (::dup3(report, kReportFd, O_CLOEXEC) < 0) failChild(report);
    if (program >= 0 && ::dup3(program, kProgramFd, s.script ? 0 : O_CLOEXEC) < 0) failChild(kReportFd);
    if (program < 0) ::close(kProgramFd);
    if (::close_range(kReportFd + 1, ~0U, 0) != 0) {
        for (int fd = kReportFd + 1; fd < 65536; ++fd) ::close(fd);
    }
    if (program >= 0) ::execveat(kProgramFd, "", s.argv, environ, AT_EMPTY_PATH);
    else ::execve(s.path, s.argv, environ);
    failChild(kReportFd);
}

// Starts the plan's program in its folder with standard input from /dev/null (or the plan's
// input), standard output and error inherited, no other descriptor of ours, default signal
// handling and no blocked signals. Every failure, a failed exec too, is known here.
bool spawnProgram(const LaunchPlan& plan, pid_t& pid, UINT& error) {
    std::vector<char*> argv;
    for (const std::string& word : plan.argv) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const kernel::UniqueFd input(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    int pipeFds[2];
    if (!input || ::pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = kExecInsufficientMemory;
        return false;
    }
    const kernel::UniqueFd reading(pipeFds[0]);
    kernel::UniqueFd writing(pipeFds[1]);
    const ChildSetup setup{argv.data(),  plan.executable.c_str(), plan.program ? plan.program.get() : -1,
                           plan.script,  plan.folder.get(),       plan.input ? plan.input.get() : input.get(),
                           writing.get()};
    pid = ::fork();
    if (pid < 0) {
        error = kExecInsufficientMemory;
        return false;
    }
    if (pid == 0) runChild(setup);
    writing.reset();
    int childError = 0;
    ssize_t got;
    do {
        got = ::read(reading.get(), &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    if (got == 0) return true;  // the exec closed the pipe
    ::waitpid(pid, nullptr, 0);
    error = got == sizeof childError ? spawnFailure(childError) : kExecInsufficientMemory;
    return false;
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
    // The last look before the start: an argument's name swapped for a link meanwhile is refused.
    if (!argumentsStillNamed(plan)) return kExecAccessDenied;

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
        profile::flushUpdates();  // the program may read the settings files
        return user::startProgram(commandLine, showCommand);
    } catch (const std::bad_alloc&) {
        return user::kExecOutOfMemory;
    }
}
