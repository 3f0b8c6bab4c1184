// The recording user side of file operations.
#include "recording_user.h"

#include <cstdio>

#include "core/message_service.h"

namespace testsupport {

// Plays the user's part in a file operation: each call from the operation adds a line to `events`
// and is answered from values the test set beforehand. Questions take their answers from the front
// of a queue, and the dialogs write the chosen text into the caller's buffer.
std::vector<int> RecordingUser::asked() const { return asked_; }

int RecordingUser::ask(QuestionOwner owner, int number, const char* text) {
    asked_.push_back(number);
    events.push_back("ask " + std::to_string(number) + " " + (text != nullptr ? text : "-") +
                     (owner == QuestionOwner::OwnerWindow ? " owner" : ""));
    if (answers_.empty()) return MESSAGE_OK;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

bool RecordingUser::chooseTarget(WORD command, char* text, size_t size) {
    // Recorded before the buffer is overwritten, so the line holds the proposed text, even when
    // the dialog is cancelled.
    events.push_back("target " + std::to_string(command) + " " + text);
    if (targetCancelled_) return false;
    if (!target_.empty()) std::snprintf(text, size, "%s", target_.c_str());
    return true;
}

bool RecordingUser::chooseDirectoryName(char* name, size_t size) {
    events.push_back(std::string("rename ") + name);
    if (directoryName_.empty()) return false;
    std::snprintf(name, size, "%s", directoryName_.c_str());
    return true;
}

void RecordingUser::openProgress(WORD command, UINT heading, ProgressLines lines) {
    events.push_back("open " + std::to_string(command) + " " + std::to_string(heading) +
                     (lines == ProgressLines::SourceOnly ? " source-only" : " source-and-target"));
}

void RecordingUser::showProgress(const char* source, const char* target) {
    events.push_back(std::string("show ") + (source != nullptr ? source : "=") + " -> " +
                     (target != nullptr ? target : "="));
}

void RecordingUser::closeProgress() { events.push_back("close"); }

bool RecordingUser::takeWaitingMessages() {
    events.push_back("idle");
    // With cancelAt_ = 2 the first pass compares 1 and returns true, the second returns false, and
    // later ones return true again. The count starts at 1, so the default 0 cancels nothing.
    return ++idlePasses_ != cancelAt_;
}

}  // namespace testsupport
