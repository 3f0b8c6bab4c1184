// The private X server of the tests.
#include "xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

// Runs a private Xvfb and X11 programs as child processes. start() launches the server and reads
// its display number from a pipe; run() needs that number, so start() must have succeeded first.
// The destructor ends the programs before the server they use. waitUntil polls for changes that
// other processes make in their own time.
extern char** environ;

namespace testsupport {

namespace {

// Starts `argv` with `environment` added, standard output and error to /dev/null; 0 on failure.
// The other descriptors are inherited (Xvfb writes its display number to one).
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    // Pointers are taken only once env is complete, because growing the vector moves its strings
    // and would leave earlier pointers dangling.
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns an error number instead of setting errno. Zero can mark failure because
    // no child has process id 0.
    const int failed = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : 0;
}

void end(pid_t pid) {
    // kill() with 0 would signal the tests' own process group, so a server or program that did not
    // start is passed over.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    // The process gets about 2 seconds (200 waits of 10 ms) to leave after SIGTERM. waitpid also
    // reaps it, so no zombie remains.
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

XvfbServer::~XvfbServer() {
    for (pid_t p : programs_) end(p);
    end(server_);
}

bool XvfbServer::start(std::string& why) {
    if (!onPath("Xvfb")) {
        why = "no Xvfb";
        return false;
    }
    // A plain pipe stays open across exec, so the descriptor number given to -displayfd is valid
    // in Xvfb.
    int fds[2];
    if (::pipe(fds) != 0) {
        why = "no pipe";
        return false;
    }
    server_ =
        spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x600x24", "-nolisten", "tcp"}, {});
    ::close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    // The limit of 10 seconds applies to each byte. For "99" and a newline, two digits are
    // collected and the newline ends the loop. With the parent's write end closed, a server that
    // exits early gives end of file here instead of a full wait.
    while (server_ && ::poll(&ready, 1, 10000) > 0) {
        char c;
        if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    // server_ keeps its process id, so the destructor still ends a server that never reported a
    // number.
    if (number.empty()) {
        why = "Xvfb did not start";
        return false;
    }
    display_ = ":" + number;
    return true;
}

pid_t XvfbServer::run(const std::vector<std::string>& argv) {
    const pid_t pid = spawn(argv, {"DISPLAY=" + display_});
    if (pid) programs_.push_back(pid);
    return pid;
}

void XvfbServer::stop(pid_t pid) {
    end(pid);
    // Forgetting the id keeps the destructor from signalling a number the system may have reused.
    std::erase(programs_, pid);
}

bool waitUntil(const std::function<bool()>& done, const std::function<void()>& step,
               std::chrono::milliseconds patience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        // done() is tested before the clock, so it runs at least once even with no patience, and
        // once more after the last sleep.
        if (std::chrono::steady_clock::now() > until) return false;
        if (step) step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace testsupport
