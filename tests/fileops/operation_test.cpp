// The seam of the file operations: the confirmation rules, failure notices and the idle step, as
// an engine sees them through a recording user side.
#include <gtest/gtest.h>

#include "core/message_service.h"
#include "core/settings_bits.h"
#include "fileops/operation.h"
#include "recording_user.h"
#include "resources/string_ids.h"

namespace {

using testsupport::RecordingUser;

// Drives the confirmation, failure and idle steps with scripted answers and compares the log of
// what the user was asked. The steps share one FileOperation: its confirmation bits decide whether
// a question is put, its failure count grows with each report, and its keepGoing flag is cleared
// by Cancel and ends the loop that calls NextStep. The table here takes one question through the
// four answers.
TEST(FileOperationSeam, ConfirmStepFollowsTheAnswerAndAllClearsOnlyTheWorkingBit) {
    struct {
        int answer;
        StepAnswer expected;
        bool bitKept;
        bool keepGoing;
    } const cases[] = {
        {MESSAGE_YES, StepAnswer::Go, true, true},
        {MESSAGE_ALL, StepAnswer::Go, false, true},
        {MESSAGE_NO, StepAnswer::Skip, true, true},
        {MESSAGE_CANCEL, StepAnswer::Stop, true, false},
    };
    for (const auto& c : cases) {
        RecordingUser user;
        user.answer({c.answer});
        FileOperation operation(user, 0, CONFIRM_REPLACE | CONFIRM_DELETE_READONLY);
        EXPECT_EQ(ConfirmStep(operation, CONFIRM_REPLACE, MSG_FILE_EXISTS, "c:\\a.txt"), c.expected) << c.answer;
        EXPECT_EQ((operation.confirmations & CONFIRM_REPLACE) != 0, c.bitKept) << c.answer;
        // The second bit must survive all four answers: All given for replacing must not silence
        // the question about read-only files.
        EXPECT_TRUE(operation.confirmations & CONFIRM_DELETE_READONLY) << c.answer;
        EXPECT_EQ(operation.keepGoing, c.keepGoing) << c.answer;
        EXPECT_EQ(user.events, std::vector<std::string>{"ask 116 c:\\a.txt"});
    }
}

TEST(FileOperationSeam, AfterAllOrWithoutItsBitAStepIsNotAsked) {
    RecordingUser user;
    user.answer({MESSAGE_ALL});
    FileOperation operation(user, 0, CONFIRM_REPLACE);
    EXPECT_EQ(ConfirmStep(operation, CONFIRM_REPLACE, MSG_FILE_EXISTS, "c:\\a.txt"), StepAnswer::Go);
    // The All above cleared the bit, so the second file goes ahead without a question.
    EXPECT_EQ(ConfirmStep(operation, CONFIRM_REPLACE, MSG_FILE_EXISTS, "c:\\b.txt"), StepAnswer::Go);
    // This bit was not set when the operation was made, which counts as consent from the start.
    EXPECT_EQ(ConfirmStep(operation, CONFIRM_DELETE_READONLY, MSG_OVERWRITE_READONLY, "c:\\b.txt",
                          QuestionOwner::OwnerWindow),
              StepAnswer::Go);
    EXPECT_EQ(user.asked(), std::vector<int>{MSG_FILE_EXISTS});
}

TEST(FileOperationSeam, AFailureIsCountedAndCancelEndsTheOperation) {
    RecordingUser user;
    user.answer({MESSAGE_OK, MESSAGE_CANCEL});
    FileOperation operation(user);
    EXPECT_EQ(ReportFailure(operation, MSG_CANNOT_COPY_FILE, "c:\\a.txt", QuestionOwner::OwnerWindow),
              StepAnswer::Skip);
    EXPECT_TRUE(operation.keepGoing);
    // OK passes over the failed file and lets the operation go on; Cancel stops it. Both failures
    // are counted.
    EXPECT_EQ(ReportFailure(operation, MSG_CANNOT_COPY_FILE, "c:\\b.txt"), StepAnswer::Stop);
    EXPECT_FALSE(operation.keepGoing);
    EXPECT_EQ(operation.failures, 2u);
    // The word "owner" at the end of an event marks a question put to the owner window; the
    // default owner leaves it out.
    EXPECT_EQ(user.events, (std::vector<std::string>{"ask 117 c:\\a.txt owner", "ask 117 c:\\b.txt"}));
}

TEST(FileOperationSeam, CancelInTheProgressWindowEndsTheLoopAfterTheCurrentStep) {
    RecordingUser user;
    // The third idle step reports the Cancel, so the loop body runs only twice.
    user.cancelAtIdle(3);
    FileOperation operation(user);
    int steps = 0;
    while (NextStep(operation)) ++steps;
    EXPECT_EQ(steps, 2);
    // Once keepGoing is false, NextStep returns before it reaches the user side: the log still
    // holds three idle events.
    EXPECT_FALSE(NextStep(operation)) << "an ended operation takes no more messages";
    EXPECT_EQ(user.events, (std::vector<std::string>{"idle", "idle", "idle"}));

    RecordingUser answered;
    answered.answer({MESSAGE_CANCEL});
    FileOperation stopped(answered, 0, CONFIRM_DELETE);
    // The answer itself is not looked at here. Cancel clears keepGoing, and the log below shows no
    // idle event after the question.
    ConfirmStep(stopped, CONFIRM_DELETE, MSG_DELETE_ENTRY, "c:\\a");
    EXPECT_FALSE(NextStep(stopped)) << "a Cancel answer ends the loop too";
    EXPECT_EQ(answered.events, std::vector<std::string>{"ask 132 c:\\a"});
}

}  // namespace
