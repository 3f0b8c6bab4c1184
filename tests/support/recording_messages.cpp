// The recording message service.
#include "recording_messages.h"

namespace testsupport {

namespace {

// The innermost live recorder. show is static and finds its object through this pointer, while
// each recorder remembers the one before it and the service it replaced. Recorders must therefore
// end in the reverse order of their construction.
RecordingMessages* installed = nullptr;

}  // namespace

RecordingMessages::RecordingMessages() : previous_(SetMessageService(show)), outer_(installed) { installed = this; }

RecordingMessages::~RecordingMessages() {
    installed = outer_;
    SetMessageService(previous_);
}

std::vector<int> RecordingMessages::numbers() const {
    std::vector<int> out;
    for (const Call& call : calls_) out.push_back(call.number);
    return out;
}

int RecordingMessages::show(HWND owner, int number, LPCSTR text) {
    RecordingMessages& self = *installed;
    // A null text is stored as an empty string; hasText tells the two apart.
    self.calls_.push_back({owner, number, text != nullptr, text != nullptr ? text : ""});
    if (self.answers_.empty()) return MESSAGE_OK;
    const int answer = self.answers_.front();
    self.answers_.pop_front();
    return answer;
}

}  // namespace testsupport
