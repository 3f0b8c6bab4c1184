// Wipe of files.
#include "fileops/wipe.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/message_service.h"
#include "fileops/broadcast_change.h"
#include "fileops/file_data.h"
#include "fileops/listing_access.h"
#include "fileops/program_user.h"
#include "fileops/target_path.h"
#include "platform/dos.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

constexpr int WIPE_FAILED = 1;

WIPEOBSERVER wipeObserver = nullptr;

// Overwrites the open file's data with zeros from its start and writes them through to the disk.
bool overwriteWithZeros(uint16_t handle, const void* zeros, UINT size) {
    uint32_t end = 0, start = 0;
    if (dosSeek(handle, 0, DOS_SEEK_END, end) != 0 || dosSeek(handle, 0, DOS_SEEK_SET, start) != 0) return false;
    for (uint64_t remaining = end; remaining > 0;) {
        const auto block = static_cast<uint16_t>(std::min<uint64_t>(remaining, size));
        uint16_t written = 0;
        if (dosWrite(handle, zeros, block, written) != 0 || written != block) return false;
        remaining -= block;
    }
    // Without this the zeros may stay in the host's cache while the file is cut, and the old
    // blocks on the disk would keep the data.
    return dosCommitFile(handle) == 0;
}

}  // namespace

int WipeFile(const char* path, const void* buffer, UINT size, const char* neutralName) {
    // Whether the name is the file's only one, asked before anything of it changes.
    uint16_t handle = 0;
    if (dosOpenSoleName(path, DOS_ACCESS_READ, handle) != 0) return WIPE_FAILED;
    dosClose(handle);
    BYTE attributes = 0;
    if (dosGetAttributes(path, attributes) != 0 || dosSetAttributes(path, FA_NORMAL) != 0) return WIPE_FAILED;
    if (dosOpenSoleName(path, DOS_ACCESS_WRITE, handle) != 0) {
        dosSetAttributes(path, attributes & 0x27);
        return WIPE_FAILED;
    }
    bool done = overwriteWithZeros(handle, buffer, size);
    if (done && wipeObserver) wipeObserver(path);
    uint32_t start = 0;
    uint16_t none = 0;
    if (done) done = dosSeek(handle, 0, DOS_SEEK_SET, start) == 0 && dosWrite(handle, buffer, 0, none) == 0;
    if (done) dosSetFileDateTime(handle, 0, 0);
    if (dosClose(handle) != 0) done = false;
    if (!done) return WIPE_FAILED;
    // The neutral name in the file's own directory: an existing file of that name refuses it.
    char neutralPath[TARGET_PATH_SIZE];
    const char* slash = std::strrchr(path, '\\');
    const int directoryLength = slash ? static_cast<int>(slash + 1 - path) : 0;
    std::snprintf(neutralPath, sizeof neutralPath, "%.*s%s", directoryLength, path, neutralName);
    if (dosRename(path, neutralPath) == 0) return dosDelete(neutralPath) == 0 ? 0 : WIPE_FAILED;
    return dosDelete(path) == 0 ? 0 : WIPE_FAILED;
}

void SetWipeObserver(WIPEOBSERVER observer) { wipeObserver = observer; }

int WipeSelectionWith(OperationUser& user, PanelState& state, ConfirmBits confirmations) {
    if (state.selectedCount != 0 && state.selectionKind == KIND_DIRECTORY) {
        user.ask(QuestionOwner::OwnerWindow, MSG_CANNOT_WIPE_DIRECTORY, nullptr);
        return 0;
    }
    char count[16];
    std::snprintf(count, sizeof count, "%u",
                  state.selectedCount != 0 ? static_cast<unsigned>(state.selectedCount) : 1u);
    if (user.ask(QuestionOwner::OwnerWindow, MSG_WIPE_FILES, count) != MESSAGE_OK) return 0;
    CopyBuffer buffer;
    if (!AllocCopyBuffer(buffer)) {
        user.ask(QuestionOwner::OwnerWindow, MSG_NOT_ENOUGH_MEMORY, nullptr);
        return 0;
    }
    char neutralName[16] = {};
    LoadString(app.instance, STR_WIPE_NAME, neutralName, sizeof neutralName);
    char directory[PANEL_DIRECTORY_SIZE];
    panelDirectory(state, directory);

    FileOperation operation(user, CMD_WIPE, confirmations);
    constexpr QuestionOwner owner = QuestionOwner::OwnerWindow;
    EntryFacts entry;
    for (int index = nextEntry(state, -1); index >= 0 && entryAt(state, index, entry);
         index = nextEntry(state, index)) {
        char path[TARGET_PATH_SIZE];
        std::snprintf(path, sizeof path, "%s%s", directory, entry.fileName);
        StepAnswer answer = StepAnswer::Go;
        if (entry.attributes & FA_RDONLY)
            answer = ConfirmStep(operation, CONFIRM_DELETE_READONLY, MSG_DELETE_READONLY, path, owner);
        if (answer == StepAnswer::Go) {
            const int reply = user.ask(owner, MSG_WIPE_FILE, path);
            answer = reply == MESSAGE_YES ? StepAnswer::Go : reply == MESSAGE_NO ? StepAnswer::Skip : StepAnswer::Stop;
        }
        if (answer == StepAnswer::Stop) break;
        if (answer == StepAnswer::Skip) continue;
        if (WipeFile(path, buffer.data, buffer.size, neutralName) == 0) ++operation.filesDone;
        else if (ReportFailure(operation, MSG_CANNOT_DELETE_FILE, path, owner) == StepAnswer::Stop) break;
    }
    FreeCopyBuffer(buffer);
    if (operation.filesDone > 0) BroadcastChange(MakeChangeNotice(CHG_REMOVED, directory));
    return static_cast<int>(operation.filesDone);
}

int WipeSelection(HWND owner, PanelState& state, ConfirmBits confirmations) {
    ProgramUser user(owner);
    return WipeSelectionWith(user, state, confirmations);
}
