// A user side for file operations in tests: it answers questions from a list, records everything
// an operation shows, and can cancel as the progress window's Cancel button would.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "fileops/operation.h"

namespace testsupport {

class RecordingUser : public OperationUser {
public:
    // One line per call, in order: "ask 116 c:\a.txt" ("-" for no text, "owner" after it for a
    // question of the owner window), "target 32 c:\work\" (the proposed text), "open 32 45
    // source-only" (command and heading), "show c:\a -> c:\b" ("=" for a line left as it is),
    // "close", "idle".
    std::vector<std::string> events;

    // The answers to the next questions, in order; once they are used up every question is
    // answered MESSAGE_OK.
    void answer(std::initializer_list<int> answers) { answers_.insert(answers_.end(), answers); }
    // The target dialog's answers: the text it confirms (a shortcut already expanded), or a
    // cancelled dialog. Without one the proposed text is confirmed as it is.
    void confirmTarget(const std::string& text) {
        target_ = text;
        targetCancelled_ = false;
    }
    void cancelTarget() { targetCancelled_ = true; }
    // The new name the rename dialog confirms ("rename OLD" is recorded); an empty one
    // cancels it.
    void confirmDirectoryName(const std::string& name) { directoryName_ = name; }
    // The user cancels during the idle pass of number `pass` (1 is the first).
    void cancelAtIdle(int pass) { cancelAt_ = pass; }
    // The numbers of the questions asked, in order.
    std::vector<int> asked() const;

    int ask(QuestionOwner owner, int number, const char* text) override;
    bool chooseTarget(WORD command, char* text, size_t size) override;
    bool chooseDirectoryName(char* name, size_t size) override;
    void openProgress(WORD command, UINT heading, ProgressLines lines) override;
    void showProgress(const char* source, const char* target) override;
    void closeProgress() override;
    bool takeWaitingMessages() override;

private:
    std::deque<int> answers_;
    std::vector<int> asked_;
    std::string target_;
    bool targetCancelled_ = false;
    std::string directoryName_;
    int cancelAt_ = 0;
    int idlePasses_ = 0;
};

}  // namespace testsupport
