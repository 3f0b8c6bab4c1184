// The confirmation rules and the idle step shared by the file operations.
#include "fileops/operation.h"

#include "core/message_service.h"

StepAnswer ConfirmStep(FileOperation& operation, ConfirmBits bit, int number, const char* text, QuestionOwner owner) {
    if (!(operation.confirmations & bit)) return StepAnswer::Go;
    switch (operation.user.ask(owner, number, text)) {
    case MESSAGE_YES:
    case MESSAGE_OK: return StepAnswer::Go;
    // Later steps that ask with this bit then pass without a question, while other bits keep
    // asking.
    case MESSAGE_ALL: operation.confirmations &= static_cast<ConfirmBits>(~bit); return StepAnswer::Go;
    case MESSAGE_NO: return StepAnswer::Skip;
    // Cancel lands here, and so does any answer not listed above.
    default: operation.keepGoing = false; return StepAnswer::Stop;
    }
}

StepAnswer ReportFailure(FileOperation& operation, int number, const char* text, QuestionOwner owner) {
    // Counted before the question, so a failure answered with Cancel is included; `failures` then
    // exceeds `failuresGoingOn`.
    ++operation.failures;
    const StepAnswer answer = ReportSkipped(operation, number, text, owner);
    if (answer == StepAnswer::Skip) ++operation.failuresGoingOn;
    return answer;
}

StepAnswer ReportSkipped(FileOperation& operation, int number, const char* text, QuestionOwner owner) {
    if (operation.user.ask(owner, number, text) == MESSAGE_OK) return StepAnswer::Skip;
    operation.keepGoing = false;
    return StepAnswer::Stop;
}

bool NextStep(FileOperation& operation) {
    // Once keepGoing is cleared, no more messages are taken and it is not set again here, so each
    // further call returns false.
    if (operation.keepGoing && !operation.user.takeWaitingMessages()) operation.keepGoing = false;
    return operation.keepGoing;
}
