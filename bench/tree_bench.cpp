// The tree operations with the program against rm -r, cp -r and mv on the same data, in one run:
// a tree of 100 directories of 100 small files each (10,000 files), copied from drive C to drive
// D, moved within drive C, and deleted.
//
// The program runs in this process as a user has it: its real start-up (headless), two panels,
// the tree's directory selected in the source panel, then the operation without its target
// dialog and without questions: the progress window with its texts, the idle loop, the tree walk
// through the DOS layer, the notices and the panels reading their directories again. The time
// runs from the start of the operation to the end of the painting that follows it. The tools run
// as processes on the same data. Both sides alternate; before each copy the target is emptied,
// the disk is synced and the source files' pages are dropped from the cache, so that both read
// cold data. Prints figures; asserts nothing.
//
//   bench_tree_bench [--directories N] [--files N] [--rounds N] [--folder PATH] [--only copy|move|delete]
#include <cstring>

#include "core/message_service.h"
#include "core/operation_word.h"
#include "fileops/copy_move_tree.h"
#include "fileops/delete_tree.h"
#include "program_bench.h"

namespace {

using namespace bench;

struct Options {
    int directories = 100;
    int files = 100;  // in each directory
    int rounds = 3;
    std::string folder = "/tmp/zan-tree-bench";
    std::string only;
};

// The tree `root`/tree: directories d000..., each with files f000.dat... of 4 KiB.
void makeTree(const Options& o, const fs::path& root) {
    fs::remove_all(root / "tree");
    const std::string content(4096, 't');
    for (int d = 0; d < o.directories; ++d) {
        char dir[16];
        std::snprintf(dir, sizeof dir, "d%03d", d);
        fs::create_directories(root / "tree" / dir);
        for (int f = 0; f < o.files; ++f) {
            char name[16];
            std::snprintf(name, sizeof name, "f%03d.dat", f);
            std::ofstream(root / "tree" / dir / name, std::ios::binary) << content;
        }
    }
    ::sync();
}

size_t filesBelow(const fs::path& folder) {
    size_t n = 0;
    if (!fs::exists(folder)) return 0;
    for (const auto& e : fs::recursive_directory_iterator(folder)) n += e.is_regular_file();
    return n;
}

// A run that did not do its work is no measurement.
void expectFiles(const fs::path& folder, size_t count, const char* what) {
    if (filesBelow(folder) == count) return;
    std::fprintf(stderr, "%s: %zu files below %s, not %zu\n", what, filesBelow(folder), folder.c_str(), count);
    std::exit(3);
}

// The operation on the selected "tree" directory of the active panel, without its dialog.
double operate(Program& program, WORD command) {
    program.selectAll(false);
    {
        // "..", then "tree": select it as Space would.
        LockedPanelState state(app.activePanelState);
        auto* entries = static_cast<FileEntry*>(LocalLock(state->entries));
        for (int i = 0; i < state->entryCount; ++i) {
            if (std::strncmp(entries[i].name, "tree", 5) != 0) continue;
            entries[i].selected = 1;
            state->selectedCount = 1;
            state->selectionKind = KIND_DIRECTORY;
        }
        LocalUnlock(state->entries);
    }
    // The one question a tree delete always asks ("~ delete directory(ies) with contents?") is
    // answered OK at once, as a user's click would answer it.
    const MESSAGEPROC shown = SetMessageService([](HWND, int, LPCSTR) { return MESSAGE_OK; });
    const double ms = program.timed([&](PanelState& source, PanelState& target) {
        if (command == CMD_DELETE_TREE) DeleteTrees(app.frame, source, 0);
        else CopyMoveTree(app.frame, source, target, command | OPERATION_NO_TARGET_DIALOG, 0);
    });
    SetMessageService(shown);
    return ms;
}

void report(const char* what, const std::vector<double>& zan, const std::vector<double>& tool, const char* toolName) {
    const double z = median(zan), t = median(tool);
    std::printf("  %-46s zan %8.1f ms   %-6s %8.1f ms   speed %.2f x the tool's (goal: at least 0.8)\n", what, z,
                toolName, t, t / z);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--directories")) o.directories = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--files")) o.files = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--rounds")) o.rounds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--folder")) o.folder = argv[i + 1];
        else if (!std::strcmp(argv[i], "--only")) o.only = argv[i + 1];
    }
    const fs::path c = fs::path(o.folder) / "c", d = fs::path(o.folder) / "d";
    fs::create_directories(c / "src");
    fs::create_directories(c / "moved");
    fs::create_directories(d);
    const size_t total = static_cast<size_t>(o.directories) * static_cast<size_t>(o.files);
    makeTree(o, c / "src");
    Program program(o.folder, 0);
    std::printf(
        "tree operations on %d directories of %d files of 4 KiB through the program's whole operation\n"
        "(headless) and through the tools, median of %d alternating rounds\n",
        o.directories, o.files, o.rounds);

    // Copy C:\src\tree to D:\ (source data cold).
    std::vector<double> zanCopy, cpCopy;
    for (int round = 0; round < o.rounds && (o.only.empty() || o.only == "copy"); ++round) {
        for (int side = 0; side < 2; ++side) {
            emptyFolder(d);
            dropFromCache(c / "src");
            if ((round + side) % 2 == 0) {
                program.show("c:\\src\\", "d:\\");
                zanCopy.push_back(operate(program, CMD_COPY_TREE));
            } else {
                cpCopy.push_back(runTool({"cp", "-r", (c / "src" / "tree").string(), (d / "tree").string()}));
            }
            expectFiles(d / "tree", total, (round + side) % 2 == 0 ? "the program's copy" : "cp -r");
        }
    }

    // Move C:\src\tree into C:\moved\, and back again untimed.
    std::vector<double> zanMove, mvMove;
    for (int round = 0; round < o.rounds && (o.only.empty() || o.only == "move"); ++round) {
        for (int side = 0; side < 2; ++side) {
            if ((round + side) % 2 == 0) {
                program.show("c:\\src\\", "c:\\moved\\");
                zanMove.push_back(operate(program, CMD_MOVE_TREE));
            } else {
                mvMove.push_back(runTool({"mv", (c / "src" / "tree").string(), (c / "moved" / "tree").string()}));
            }
            expectFiles(c / "moved" / "tree", total, (round + side) % 2 == 0 ? "the program's move" : "mv");
            if (fs::exists(c / "src" / "tree")) {
                std::fprintf(stderr, "the source tree was left behind\n");
                return 3;
            }
            fs::rename(c / "moved" / "tree", c / "src" / "tree");
        }
    }

    // Delete a copy of the tree made untimed (cp -r) on C.
    std::vector<double> zanDelete, rmDelete;
    for (int round = 0; round < o.rounds && (o.only.empty() || o.only == "delete"); ++round) {
        for (int side = 0; side < 2; ++side) {
            fs::remove_all(c / "del");
            fs::create_directories(c / "del");
            runTool({"cp", "-r", (c / "src" / "tree").string(), (c / "del" / "tree").string()});
            dropFromCache(c / "del");
            if ((round + side) % 2 == 0) {
                program.show("c:\\del\\", "c:\\src\\");
                zanDelete.push_back(operate(program, CMD_DELETE_TREE));
            } else {
                rmDelete.push_back(runTool({"rm", "-r", (c / "del" / "tree").string()}));
            }
            if (fs::exists(c / "del" / "tree")) {
                std::fprintf(stderr, "the tree was not deleted\n");
                return 3;
            }
        }
    }

    std::printf("\n");
    if (!zanCopy.empty()) report("tree copy, C to D", zanCopy, cpCopy, "cp -r");
    if (!zanMove.empty()) report("tree move within C", zanMove, mvMove, "mv");
    if (!zanDelete.empty()) report("tree delete", zanDelete, rmDelete, "rm -r");
    return 0;
}
