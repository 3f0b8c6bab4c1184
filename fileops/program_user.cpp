// The program's user side of the file operations.
#include "fileops/program_user.h"

#include <cstdio>

#include "core/app_state.h"
#include "core/message_service.h"
#include "core/template_dialog.h"
#include "fileops/progress_window.h"
#include "fileops/target_dialog.h"
#include "resources/command_ids.h"

int ProgramUser::ask(QuestionOwner owner, int number, const char* text) {
    // Cancel clears app.progressDialog while the operation may still have something to ask; the
    // question then falls back to the starting window.
    const HWND window = owner == QuestionOwner::ProgressWindow && app.progressDialog ? app.progressDialog : owner_;
    return ShowMessage(window, number, text);
}

bool ProgramUser::chooseTarget(WORD command, char* text, size_t size) {
    return TargetDialog(owner_, command, text, size) == 1;
}

bool ProgramUser::chooseDirectoryName(char* name, size_t size) {
    // The name travels through app.sharedText in both directions: the proposal is put there before
    // the dialog runs and the answer is read from it afterwards. A cancelled dialog leaves `name`
    // alone, but the shared text has been overwritten.
    std::snprintf(app.sharedText, sizeof app.sharedText, "%s", name);
    if (TemplateDialog(owner_, CMD_RENAME_DIRECTORY) != 1) return false;
    // A name longer than `size` - 1 characters is cut.
    std::snprintf(name, size, "%s", app.sharedText);
    return true;
}

void ProgramUser::openProgress(WORD command, UINT heading, ProgressLines lines) {
    OpenProgressWindow(owner_, command, heading, lines);
}

void ProgramUser::showProgress(const char* source, const char* target) { ShowProgressPaths(source, target); }

void ProgramUser::closeProgress() { CloseProgressWindow(); }

bool ProgramUser::takeWaitingMessages() { return TakeWaitingMessages(); }
