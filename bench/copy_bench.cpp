// Copying and moving files with the program against cp, cp -r and mv on the same data, in one
// run: one big file, and many small files in one folder, copied from drive C to drive D; then the
// small files moved into another folder of drive C.
//
// The program runs in this process as a user has it: its real start-up (headless), two panels
// on the source and the target folder, everything selected, then the operation as a drop starts
// it (without the target dialog): the progress window with its texts, the idle loop, the copy
// through the DOS layer, the notices and the target panel reading its directory again. The time
// runs from the start of the operation to the end of the painting that follows it. The tools run
// as processes on the same data. Both sides alternate; before each run the target is emptied,
// the disk is synced and the source files' pages are dropped from the cache (posix_fadvise), so
// that both read cold data. Prints figures; asserts nothing.
//
//   bench_copy_bench [--big-mib N] [--files N] [--rounds N] [--folder PATH] [--only big|small|move]
#include <cstring>

#include "core/operation_word.h"
#include "fileops/copy_move.h"
#include "program_bench.h"

namespace {

using namespace bench;

struct Options {
    size_t bigMiB = 1024;
    int files = 10000;
    int rounds = 3;
    std::string folder = "/tmp/zan-copy-bench";
    std::string only;  // "big", "small" or "move": that part alone
};

void makeData(const Options& o) {
    const fs::path c = fs::path(o.folder) / "c";
    fs::create_directories(c / "small");
    fs::create_directories(fs::path(o.folder) / "d");
    const fs::path big = c / "big" / "big.dat";
    if (!fs::exists(big) || fs::file_size(big) != o.bigMiB << 20) {
        fs::create_directories(big.parent_path());
        std::ofstream out(big, std::ios::binary);
        std::vector<char> block(1 << 20);
        for (size_t i = 0; i < o.bigMiB; ++i) {
            for (size_t j = 0; j < block.size(); j += 64) block[j] = static_cast<char>(i + j / 64);
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
    }
    size_t present = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(c / "small")) ++present;
    if (present != static_cast<size_t>(o.files)) {
        fs::remove_all(c / "small");
        fs::create_directories(c / "small");
        const std::string content(4096, 'z');
        for (int i = 0; i < o.files; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "f%05d.dat", i);
            std::ofstream(c / "small" / name, std::ios::binary) << content;
        }
    }
}

// The operation on every file of the active panel (or on the cursor file when `all` is off), as a
// drop starts it (without the target dialog).
double operate(Program& program, WORD command, bool all) {
    program.selectAll(all);
    return program.timed([&](PanelState& source, PanelState& target) {
        CopyMoveFiles(app.frame, source, target, command | OPERATION_NO_TARGET_DIALOG, app.confirmations);
    });
}

size_t filesIn(const fs::path& folder) {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.is_regular_file();
    return n;
}

// A run that did not do its work is no measurement.
void expectFiles(const fs::path& folder, size_t count, const char* what) {
    if (filesIn(folder) == count) return;
    std::fprintf(stderr, "%s: %zu files in %s, not %zu\n", what, filesIn(folder), folder.c_str(), count);
    std::exit(3);
}

void report(const char* what, const std::vector<double>& zan, const std::vector<double>& tool, const char* toolName) {
    const double z = median(zan), t = median(tool);
    std::printf("  %-44s zan %8.1f ms   %-6s %8.1f ms   time ratio %.2f (goal: at most 1.25)\n", what, z, toolName, t,
                z / t);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--big-mib")) o.bigMiB = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--files")) o.files = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--rounds")) o.rounds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--folder")) o.folder = argv[i + 1];
        else if (!std::strcmp(argv[i], "--only")) o.only = argv[i + 1];
    }
    makeData(o);
    const fs::path c = fs::path(o.folder) / "c", d = fs::path(o.folder) / "d";
    Program program(o.folder);
    std::printf(
        "copy and move through the program's whole operation (headless) and through the tools,\n"
        "source data cold, median of %d alternating rounds\n",
        o.rounds);

    // One big file from C to D: the program copies the cursor file.
    std::vector<double> zanBig, cpBig;
    for (int round = 0; round < o.rounds && (o.only.empty() || o.only == "big"); ++round) {
        for (int side = 0; side < 2; ++side) {
            emptyFolder(d);
            dropFromCache(c / "big");
            if ((round + side) % 2 == 0) {
                program.show("c:\\big\\", "d:\\");
                // The cursor on the file, after "..".
                SendMessage(panelList(app.activePanel), WM_KEYDOWN, VK_DOWN, 0);
                zanBig.push_back(operate(program, CMD_COPY, false));
                expectFiles(d, 1, "the program's copy");
            } else {
                cpBig.push_back(runTool({"cp", (c / "big" / "big.dat").string(), d.string()}));
            }
        }
    }

    // The small files from C to D.
    std::vector<double> zanSmall, cpSmall;
    for (int round = 0; round < o.rounds && (o.only.empty() || o.only == "small"); ++round) {
        for (int side = 0; side < 2; ++side) {
            emptyFolder(d);
            dropFromCache(c / "small");
            if ((round + side) % 2 == 0) {
                program.show("c:\\small\\", "d:\\");
                zanSmall.push_back(operate(program, CMD_COPY, true));
                expectFiles(d, static_cast<size_t>(o.files), "the program's copy");
            } else {
                cpSmall.push_back(runTool({"cp", "-r", (c / "small").string(), (d / "small").string()}));
            }
        }
    }

    // The small files moved within drive C, and back again untimed.
    std::vector<double> zanMove, mvMove;
    const fs::path moved = c / "moved";
    for (int round = 0; round < o.rounds && (o.only.empty() || o.only == "move"); ++round) {
        for (int side = 0; side < 2; ++side) {
            emptyFolder(moved);
            if ((round + side) % 2 == 0) {
                program.show("c:\\small\\", "c:\\moved\\");
                zanMove.push_back(operate(program, CMD_RENAME, true));
                expectFiles(moved, static_cast<size_t>(o.files), "the program's move");
            } else {
                std::vector<std::string> args = {"mv", "-t", moved.string()};
                for (const auto& e : fs::directory_iterator(c / "small")) args.push_back(e.path().string());
                mvMove.push_back(runTool(args));
                expectFiles(moved, static_cast<size_t>(o.files), "mv");
            }
            for (const auto& e : fs::directory_iterator(moved)) fs::rename(e.path(), c / "small" / e.path().filename());
        }
    }

    std::printf("\n");
    char what[96];
    std::snprintf(what, sizeof what, "one file of %zu MiB, C to D", o.bigMiB);
    if (!zanBig.empty()) report(what, zanBig, cpBig, "cp");
    std::snprintf(what, sizeof what, "%d files of 4 KiB, C to D", o.files);
    if (!zanSmall.empty()) report(what, zanSmall, cpSmall, "cp -r");
    std::snprintf(what, sizeof what, "%d files of 4 KiB moved within C", o.files);
    if (!zanMove.empty()) report(what, zanMove, mvMove, "mv");
    return 0;
}
