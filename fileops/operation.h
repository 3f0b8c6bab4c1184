// The seam every file operation is written on.
//
// An operation (copy, move and rename, delete and wipe, the tree operations, attributes) is an
// engine: a function that takes a FileOperation record and does its work through the DOS
// services, one step (one file) at a time. It talks to the user only through the record's
// OperationUser:
//   - questions and notices go to `ask`, by message number, with the answers of ShowMessage;
//   - the target of a copy or move is asked with `chooseTarget` (the target dialog), the new name
//     of a directory with `chooseDirectoryName` (the template dialog's rename variant);
//   - what it works on is shown with `showProgress` in the progress window, which `openProgress`
//     opens (disabling the main windows) and `closeProgress` closes again;
//   - between two steps `takeWaitingMessages` lets the user interface handle what is waiting (the
//     idle loop), and reports whether the user has cancelled in the progress window.
// The engines never open a dialog themselves: the program's user side (ProgramUser,
// fileops/program_user.h) shows the questions through the message service, the target dialog
// (fileops/target_dialog.h) and the progress in the progress window (fileops/progress_window.h);
// tests drive an engine with a recording user side.
//
// The pieces an engine is built of:
//   - ConfirmStep, ReportFailure, ReportSkipped and NextStep below: the answers of the questions
//     and the idle step;
//   - fileops/listing_access.h: the entries an operation applies to (nextEntry, entryAt), taken
//     from the panel's listing without holding it across a question;
//   - fileops/file_data.h: the copy buffer (AllocCopyBuffer), the copy and the move of one file
//     (CopyFileData, MoveFileData);
//   - fileops/name_template.h: the name a template gives a file (ApplyNameTemplate);
//   - fileops/target_path.h: the target text of the target dialog taken apart (ParseCopyTarget), a
//     directory resolved (ResolveTargetDirectory) and a directory path made (CreateDirectoryPath);
//   - fileops/broadcast_change.h: telling the panels what changed (BroadcastChange);
//   - core/tree_walk.h: walking a tree (WalkTree), for the tree operations;
//   - dosSameFile (platform/dos.h): whether two names are one host file, asked before a target is
//     created or replaced.
// The engines written on them: the copy and move of files (fileops/copy_move.h), the delete of
// files and empty directories (fileops/delete_files.h), the wipe (fileops/wipe.h), the create and
// rename of directories (fileops/directory_commands.h), and on the tree walk the copy and move of
// trees (fileops/copy_move_tree.h) and their delete (fileops/delete_tree.h). The "onto itself"
// tests of the trees ask dosDirectoryWithin, so that two drives on one host folder are one tree.
#pragma once

#include <cstddef>

#include "core/settings_bits.h"
#include "platform/win16.h"

// The window a question belongs to: the progress window while it is open, or the window the
// operation was started from.
enum class QuestionOwner { ProgressWindow, OwnerWindow };

// What the progress window shows below its heading: the source and the target of each step, or
// the source alone (the "to" line and the target line are empty).
enum class ProgressLines { SourceAndTarget, SourceOnly };

// The user side of an operation.
class OperationUser {
public:
    virtual ~OperationUser() = default;

    // Shows message `number` with `text` (OEM, or nullptr) in place of its "~" and returns the
    // answer: MESSAGE_OK, MESSAGE_CANCEL, MESSAGE_YES, MESSAGE_NO or MESSAGE_ALL.
    virtual int ask(QuestionOwner owner, int number, const char* text) = 0;

    // Asks for the target of operation `command` (a command id or an operation variant: 32, 33,
    // 35, 36, 46, 47, 48) with `text` (OEM, `size` bytes) proposed. True with the confirmed text
    // (OEM, a shortcut expanded) in `text`; false when the user cancelled.
    virtual bool chooseTarget(WORD command, char* text, size_t size) = 0;

    // Asks for the new name of the directory `name` (OEM, `size` bytes): true with the new name
    // (OEM, "name.ext" or "name") in `name`; false when the user cancelled.
    virtual bool chooseDirectoryName(char* name, size_t size) = 0;

    // Opens the progress window of operation `command` and disables the main windows. `heading`
    // is the string id of its first line; 0 keeps the heading the window gives the command
    // ("Copy", or "Rename/Move" for the moves 33, 36 and 47).
    virtual void openProgress(WORD command, UINT heading, ProgressLines lines) = 0;
    // Shows the source and the target (OEM) of the step; nullptr leaves a line as it is.
    virtual void showProgress(const char* source, const char* target) = 0;
    // Enables the main windows and closes the progress window (when the user has not closed it).
    virtual void closeProgress() = 0;

    // Handles the messages that are waiting now; false once the user has cancelled.
    virtual bool takeWaitingMessages() = 0;
};

// One running operation.
struct FileOperation {
    explicit FileOperation(OperationUser& user, WORD operation = 0, ConfirmBits confirmations = 0)
        : user(user), operation(operation), confirmations(confirmations) {}

    OperationUser& user;
    WORD operation;             // the operation word (core/operation_word.h)
    ConfirmBits confirmations;  // the working copy: an All answer clears its bit here only
    bool keepGoing = true;      // cleared by a Cancel answer or by Cancel in the progress window
    DWORD filesDone = 0;
    DWORD directoriesDone = 0;
    DWORD failures = 0;         // failures reported, whatever the answer
    DWORD failuresGoingOn = 0;  // of them, those answered OK (the operation went on)
};

// What a confirmed step does next.
enum class StepAnswer {
    Go,    // the step goes on
    Skip,  // this item is left out
    Stop,  // the operation ends (keepGoing is cleared)
};

// Asks message `number` about `text` when `bit` is set in the working confirmations: Yes goes on;
// All goes on and clears the bit for the rest of the operation; No skips the item; Cancel stops.
// Without the bit nothing is asked and the step goes on.
StepAnswer ConfirmStep(FileOperation& operation, ConfirmBits bit, int number, const char* text,
                       QuestionOwner owner = QuestionOwner::ProgressWindow);

// A failure notice with OK and Cancel ("Can not copy file ~!"): OK goes on with the next item,
// Cancel stops. The failure is counted either way (failures), and as one the operation went on
// after (failuresGoingOn) when answered OK.
StepAnswer ReportFailure(FileOperation& operation, int number, const char* text,
                         QuestionOwner owner = QuestionOwner::ProgressWindow);

// A notice with OK and Cancel about an item left out that is no failure ("Can not copy files onto
// themselves!"): OK skips the item, Cancel stops. Nothing is counted.
StepAnswer ReportSkipped(FileOperation& operation, int number, const char* text,
                         QuestionOwner owner = QuestionOwner::ProgressWindow);

// One pass of the idle loop before the next step: the waiting messages are handled; false (and
// keepGoing cleared) when the operation is to end.
bool NextStep(FileOperation& operation);
