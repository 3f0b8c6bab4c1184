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
    // question of the owner window), "open 45 source-only", "show c:\a -> c:\b" ("=" for a line
    // left as it is), "close", "idle".
    std::vector<std::string> events;

    // The answers to the next questions, in order; once they are used up every question is
    // answered MESSAGE_OK.
    void answer(std::initializer_list<int> answers) { answers_.insert(answers_.end(), answers); }
    // The user cancels during the idle pass of number `pass` (1 is the first).
    void cancelAtIdle(int pass) { cancelAt_ = pass; }
    // The numbers of the questions asked, in order.
    std::vector<int> asked() const;

    int ask(QuestionOwner owner, int number, const char* text) override;
    void openProgress(UINT heading, ProgressLines lines) override;
    void showProgress(const char* source, const char* target) override;
    void closeProgress() override;
    bool takeWaitingMessages() override;

private:
    std::deque<int> answers_;
    std::vector<int> asked_;
    int cancelAt_ = 0;
    int idlePasses_ = 0;
};

}  // namespace testsupport
