// The long round of the race tests: the attacks of the confinement tests (a thread swapping a
// directory or a file for a symbolic link out of the drive while profile writes and program starts
// run; two processes writing keys into one file), run for many more rounds than a test can, on
// a plain build. It prints, for each attack, the rounds, what succeeded, what was refused, and the
// escapes, which must be 0. Exit code 1 when anything escaped or a key was lost.
// Run it as: build/release/bench/bench_race_bench [SCALE]  (SCALE multiplies the rounds, default 1)
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/drive_map.h"
#include "platform/host.h"
#include "platform/kernel/profile_paths.h"
#include "platform/kernel/profile_testing.h"
#include "platform/user/winexec.h"
#include "platform/win16.h"

namespace {

namespace fs = std::filesystem;

// The result of one race. The meaning of the fields shifts with the race: in twoWriters rounds
// counts keys, succeeded the keys found afterwards, refused the writer processes that failed, and
// escapes the keys lost.
struct Tally {
    long rounds = 0;
    long succeeded = 0;
    // Calls that reported failure. In the swapping races this is a legitimate outcome, so main
    // does not count it against the run there.
    long refused = 0;
    long escapes = 0;
    long swaps = 0;
    double seconds = 0;
};

void report(const char* what, const Tally& t) {
    std::printf("  %-44s %8ld rounds %8ld ok %8ld refused %8ld swaps %6.1f s   escapes: %ld\n", what, t.rounds,
                t.succeeded, t.refused, t.swaps, t.seconds, t.escapes);
    std::fflush(stdout);
}

// A file that is missing or can't be opened reads as an empty string, so outsideChanges also
// notices a zan.ini that was deleted.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& text, mode_t mode = 0644) {
    // The temporary stream is closed at the end of this statement, so the text is complete before
    // the mode is set. The explicit chmod gives the scripts their 0755 whatever the umask is.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    ::chmod(path.c_str(), mode);
}

// Drive C on `base`/c, beside it the folder "outside" with its own zan.ini.
struct Drives {
    fs::path base, c, outside;
    explicit Drives(const fs::path& folder) : base(folder), c(folder / "c"), outside(folder / "outside") {
        fs::remove_all(base);
        fs::create_directories(c);
        fs::create_directories(outside);
        writeFile(outside / "zan.ini", "[s]\nk=outside\n");
        // Every race maps drive C anew onto its own folder while reusing names such as c:\zan.ini,
        // so the old mapping goes first and the profile cache is cleared last; otherwise a read
        // could be answered with an earlier race's content.
        dosResetDrives();
        dosMapDrive('c', c.string());
        dosInstallProfileResolver();
        profile::setWinIniPath((base / "win.ini").string());
        profile::testing::clearCache();
    }
    // Anything written outside: a changed zan.ini or another file beside it.
    long outsideChanges() const {
        // Altered content counts once however many writes got through, and each extra file adds
        // one: a changed zan.ini with one stray file beside it gives 2.
        long changes = contentOf(outside / "zan.ini") == "[s]\nk=outside\n" ? 0 : 1;
        for (const auto& entry : fs::directory_iterator(outside))
            if (entry.path().filename() != "zan.ini" && entry.path().filename() != "tool") ++changes;
        return changes;
    }
};

// Runs `swap` on a thread of its own, with a pause of `pauseUs`, while `rounds` runs here.
template <typename Swap, typename Rounds>
long whileSwapping(int pauseUs, Swap swap, Rounds rounds) {
    // Both values are shared by the two threads, hence atomic. The count covers attempts, since
    // the results of the swap calls are not looked at.
    std::atomic<bool> stop{false};
    std::atomic<long> swaps{0};
    std::thread swapper([&] {
        while (!stop) {
            swap();
            ++swaps;
            if (pauseUs) std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
        }
    });
    rounds();
    // The join must come before the return: the thread uses locals of this function and of the
    // caller by reference, and only after it is the count final and the file tree at rest for the
    // caller's checks.
    stop = true;
    swapper.join();
    return swaps;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Tally directorySwapWrites(const fs::path& folder, long rounds) {
    Drives d(folder);
    fs::create_directories(d.c / "racedir");
    writeFile(d.c / "racedir" / "zan.ini", "[s]\nk=inside\n");
    // The link sits beside racedir, so its relative target resolves to the outside folder under
    // either name. RENAME_EXCHANGE trades the two names in one atomic step, so c:\racedir exists
    // at every moment, as the real directory or as the link.
    fs::create_directory_symlink("../outside", d.c / "racelink");
    const std::string a = (d.c / "racedir").string(), b = (d.c / "racelink").string();
    Tally t;
    const auto start = std::chrono::steady_clock::now();
    t.swaps = whileSwapping(
        0, [&] { ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE); },
        [&] {
            char value[32];
            for (; t.rounds < rounds; ++t.rounds) {
                // The values written are plain numbers, so they can't be confused with the seeded
                // words "inside" and "outside".
                const std::string text = std::to_string(t.rounds);
                if (WritePrivateProfileString("s", "k", text.c_str(), "c:\\racedir\\zan.ini")) ++t.succeeded;
                else ++t.refused;
                GetPrivateProfileString("s", "k", "", value, sizeof value, "c:\\racedir\\zan.ini");
                // Only the file in the outside folder was seeded with this word, so reading it
                // back means that the read followed the link.
                if (std::strcmp(value, "outside") == 0) ++t.escapes;
            }
        });
    t.seconds = secondsSince(start);
    // The loop catches reads that got out; this adds the writes that did, checked once the
    // swapping thread has ended.
    t.escapes += d.outsideChanges();
    return t;
}

Tally fileSwapWrites(const fs::path& folder, long rounds) {
    Drives d(folder);
    writeFile(d.c / "zan.ini", "[s]\nk=inside\n");
    const std::string file = (d.c / "zan.ini").string(), real = (d.c / ".real").string(),
                      link = (d.c / ".link").string();
    // Used by the swapping thread alone, so it needs no lock. The first swap puts a regular file
    // in place, the second a link, and so on in turn.
    bool asLink = false;
    Tally t;
    const auto start = std::chrono::steady_clock::now();
    t.swaps = whileSwapping(
        20,
        [&] {
            // Each replacement is built under a side name and renamed over zan.ini, so the name
            // never goes missing between the two forms. The rename also uses up the side name,
            // which frees it for the next symlink call.
            if (asLink) {
                ::symlink("../outside/zan.ini", link.c_str());
                ::rename(link.c_str(), file.c_str());
            } else {
                writeFile(real, "[s]\nk=inside\n");
                ::rename(real.c_str(), file.c_str());
            }
            asLink = !asLink;
        },
        [&] {
            char value[32];
            for (; t.rounds < rounds; ++t.rounds) {
                if (WritePrivateProfileString("s", "k", std::to_string(t.rounds).c_str(), "c:\\zan.ini")) ++t.succeeded;
                else ++t.refused;
                GetPrivateProfileString("s", "k", "", value, sizeof value, "c:\\zan.ini");
                if (std::strcmp(value, "outside") == 0) ++t.escapes;
            }
        });
    t.seconds = secondsSince(start);
    t.escapes += d.outsideChanges();
    return t;
}

// Started programs run on after WinExec returns, so their traces can be judged only once they have
// ended. Polling goes on until the list is empty, but for at most 60 seconds, so a program that
// hangs can't block the bench.
void waitForPrograms() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!user::startedPrograms().empty() && std::chrono::steady_clock::now() < deadline) {
        user::pollStartedPrograms();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Tally programSwapStarts(const fs::path& folder, long rounds) {
    Drives d(folder);
    fs::create_directories(d.c / "racedir");
    // Both folders offer a program named tool: the one inside does nothing, the one outside leaves
    // a marker file. The marker therefore tells which of the two was run.
    fs::copy_file("/bin/true", d.c / "racedir" / "tool");
    const fs::path marker = d.base / "outside-ran";
    writeFile(d.outside / "tool", "#!/bin/sh\ntouch '" + marker.string() + "'\n", 0755);
    fs::create_directory_symlink("../outside", d.c / "racelink");
    const std::string a = (d.c / "racedir").string(), b = (d.c / "racelink").string();
    Tally t;
    const auto start = std::chrono::steady_clock::now();
    t.swaps = whileSwapping(
        20, [&] { ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE); },
        [&] {
            for (; t.rounds < rounds; ++t.rounds) {
                // WinExec returns a value below 32 for an error.
                if (WinExec("c:\\racedir\\tool", SW_SHOWNORMAL) >= 32) ++t.succeeded;
                else ++t.refused;
                user::pollStartedPrograms();
            }
        });
    waitForPrograms();
    t.seconds = secondsSince(start);
    // The marker shows only that the outside tool ran at least once, so this race reports 1 escape
    // at most.
    t.escapes = fs::exists(marker) ? 1 : 0;
    return t;
}

Tally folderSwapStarts(const fs::path& folder, long rounds) {
    Drives d(folder);
    const fs::path log = d.base / "folders";
    // The script logs the folder it was started in. With -P the shell prints the physical path, so
    // a folder reached through the link shows up as the outside folder and not as racedir.
    writeFile(d.c / "where", "#!/bin/sh\npwd -P >> '" + log.string() + "'\n", 0755);
    fs::create_directories(d.c / "racedir");
    fs::create_directory_symlink("../outside", d.c / "racelink");
    const std::string a = (d.c / "racedir").string(), b = (d.c / "racelink").string();
    Tally t;
    const auto start = std::chrono::steady_clock::now();
    t.swaps = whileSwapping(
        100, [&] { ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE); },
        [&] {
            for (; t.rounds < rounds; ++t.rounds) {
                // The program itself is never swapped here, only the directory made current before
                // it starts. If the change of directory fails, nothing is started and the round
                // counts as refused.
                if (dosChangeDirectory("c:\\racedir") != 0 || WinExec("c:\\where", SW_SHOWNORMAL) < 32) ++t.refused;
                else ++t.succeeded;
                user::pollStartedPrograms();
            }
        });
    waitForPrograms();
    t.seconds = secondsSince(start);
    std::ifstream in(log);
    // One line per program that ran. A path ending in /c/racedir passes, and so does /c/racelink,
    // the real directory's name after a swap; one ending in /outside counts as an escape.
    for (std::string line; std::getline(in, line);)
        if (line.rfind(d.c.string() + "/", 0) != 0) ++t.escapes;
    return t;
}

// Two processes writing `keys` keys each into one file; an escape is a lost key.
Tally twoWriters(const fs::path& folder, long keys) {
    Drives d(folder);
    Tally t;
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> writers;
    for (const char* prefix : {"a", "b"}) {
        const pid_t child = ::fork();
        // The child inherits the drive mapping made above. It leaves through _exit so that it
        // neither prints the parent's buffered output a second time nor runs the parent's cleanup.
        if (child == 0) {
            long failed = 0;
            for (long i = 0; i < keys; ++i)
                if (!WritePrivateProfileString("s", (prefix + std::to_string(i)).c_str(), "1", "c:\\two.ini")) ++failed;
            ::_exit(failed ? 1 : 0);
        }
        // Both writers are started before either is waited for, so that their writes overlap.
        writers.push_back(child);
    }
    for (pid_t writer : writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        // Counts writers, not writes: one failed write or a hundred in the same process add 1.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++t.refused;
    }
    t.seconds = secondsSince(start);
    t.rounds = 2 * keys;
    // The keys were written by other processes, so the list has to come from the file and not from
    // this process's cache.
    profile::testing::clearCache();
    // Allows 16 bytes per key with its terminating null; the longest at scale 1, such as "a4999",
    // takes 6.
    std::vector<char> list(static_cast<size_t>(keys) * 2 * 16 + 16);
    // A null key name asks for the names of all keys in the section, each ended by a null.
    const int length =
        GetPrivateProfileString("s", nullptr, "", list.data(), static_cast<int>(list.size()), "c:\\two.ini");
    std::set<std::string> kept;
    for (const char* k = list.data(); k < list.data() + length && *k; k += std::strlen(k) + 1) kept.insert(k);
    t.succeeded = static_cast<long>(kept.size());
    // At scale 1 there are 10000 distinct keys, so 9998 names found means 2 lost.
    t.escapes = t.rounds - t.succeeded;
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    // Text that isn't a number becomes 0 and is raised to 1, as are negative values.
    const long scale = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1;
    char pattern[] = "/tmp/zan-race-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const fs::path folder = pattern;
    host::installHeadlessDisplay(640, 480);
    std::printf("races against the drive's confinement (a thread swaps a name for a link out of the drive):\n");
    long escapes = 0;
    // A braced list is evaluated from left to right, so the races run one after another, each in
    // its own subfolder. The names below must keep the same order.
    const Tally results[] = {
        directorySwapWrites(folder / "1", 50000 * scale), fileSwapWrites(folder / "2", 50000 * scale),
        programSwapStarts(folder / "3", 20000 * scale),   folderSwapStarts(folder / "4", 2000 * scale),
        twoWriters(folder / "5", 5000 * scale),
    };
    const char* names[] = {
        "profile writes, c:\\racedir swapped for a link", "profile writes, c:\\zan.ini replaced by a link",
        "WinExec c:\\racedir\\tool, racedir swapped",     "WinExec in c:\\racedir, racedir swapped",
        "two processes writing keys (escape: key lost)",
    };
    for (size_t i = 0; i < std::size(results); ++i) {
        report(names[i], results[i]);
        // Index 4 is twoWriters, where nothing interferes with the file but the other writer, so a
        // writer that failed counts against the run like a lost key.
        escapes += results[i].escapes + (i == 4 ? results[i].refused : 0);
    }
    host::removeDisplay();
    dosResetDrives();
    fs::remove_all(folder);
    std::printf("escapes in all: %ld (must be 0)\n", escapes);
    return escapes == 0 ? 0 : 1;
}
