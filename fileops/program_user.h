// The program's user side of the file operations: questions through the message service, the
// target dialog, the progress window and the idle loop.
#pragma once

#include "fileops/operation.h"

class ProgramUser : public OperationUser {
public:
    // `owner` is the window the operation was started from (the frame, or a file list for a drop).
    explicit ProgramUser(HWND owner) : owner_(owner) {}

    int ask(QuestionOwner owner, int number, const char* text) override;
    bool chooseTarget(WORD command, char* text, size_t size) override;
    bool chooseDirectoryName(char* name, size_t size) override;
    void openProgress(WORD command, UINT heading, ProgressLines lines) override;
    void showProgress(const char* source, const char* target) override;
    void closeProgress() override;
    bool takeWaitingMessages() override;

private:
    HWND owner_;
};
