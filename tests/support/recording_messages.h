// A message service for tests: installed while the object lives, it records every message the
// program shows and answers without showing anything.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/message_service.h"
#include "platform/win16.h"

namespace testsupport {

class RecordingMessages {
public:
    struct Call {
        HWND owner;
        int number;
        bool hasText;
        std::string text;
    };

    // Installs itself as the program's message service; the destructor puts back the one before.
    RecordingMessages();
    ~RecordingMessages();
    RecordingMessages(const RecordingMessages&) = delete;
    RecordingMessages& operator=(const RecordingMessages&) = delete;

    // Every message shown since the start or the last clear, oldest first.
    const std::vector<Call>& calls() const { return calls_; }
    // The numbers of those messages.
    std::vector<int> numbers() const;
    void clear() { calls_.clear(); }

    // The answers to the next messages, in order; once they are used up every message is
    // answered MESSAGE_OK.
    void answer(std::initializer_list<int> answers) { answers_.insert(answers_.end(), answers); }

private:
    static int show(HWND owner, int number, LPCSTR text);

    MESSAGEPROC previous_;
    RecordingMessages* outer_;
    std::vector<Call> calls_;
    std::deque<int> answers_;
};

}  // namespace testsupport
