// The command dispatcher: one case per command of the program, each calling the operation that
// carries it out, and every command ending with an empty menu-information line.
#include "shell/dispatch.h"

#include "core/app_state.h"
#include "core/menu_info.h"
#include "core/panel_messages.h"
#include "core/shared_ops.h"
#include "fileops/attributes_dialog.h"
#include "fileops/compare_dialog.h"
#include "panels/list_search.h"
#include "panels/panel_window.h"
#include "panels/sort_filter.h"
#include "resources/command_ids.h"
#include "resources/help_ids.h"
#include "resources/string_ids.h"
#include "shell/about_dialog.h"
#include "shell/change_fast.h"
#include "shell/commands_internal.h"
#include "shell/confirmations_dialog.h"
#include "shell/directory_chooser.h"
#include "shell/display_options_dialog.h"
#include "shell/options_dialog.h"
#include "shell/setup_dialog.h"
#include "tools/file_find.h"
#include "tools/function_menu_dialog.h"
#include "tools/report_dialog.h"
#include "tools/start_program.h"
#include "tools/window_list.h"

using namespace commands;

namespace {

// Turns a command id into one call. The id ranges of the drives and the shortcuts are tested first
// and return early, the switch takes the single commands, and what remains falls to DefFrameProc.
// DispatchCommand wraps all this, so the early returns also reach the clearing of the information
// line. Most operations find their panel through app, which is why few calls carry more than the
// frame and the command. OpenPanel serves both the user's new panel and the restoring of saved
// ones.
void dispatch(HWND frame, WORD command, LPARAM lParam) {
    if (command >= CMD_FIRST_DRIVE && command <= CMD_LAST_DRIVE) {
        // Subtracting the id of drive 0 leaves a drive number counted from 0: the command
        // driveCommand(0) + 2 gives 2.
        changeDrive(command - driveCommand(0));
        return;
    }
    if (command >= CMD_FIRST_SHORTCUT && command <= CMD_LAST_SHORTCUT) {
        ChangeFastCommand(frame, command);
        return;
    }
    switch (command) {
    // Posted, not sent: the close starts only after this command has returned and the information
    // line has been cleared, while the frame still exists. It then arrives as WM_CLOSE, where the
    // user is asked for confirmation.
    case CMD_EXIT: PostMessage(frame, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case CMD_REREAD: SendMessage(app.activePanel, FLM_REREAD, 1, 0); break;
    case CMD_NEW_FILELIST: OpenPanel(-1); break;
    case CMD_NEW_TREE: break;  // a function-bar button without an action
    case CMD_CLOSE: closeActivePanel(); break;
    case CMD_VIEW: startOnCurrentFile(frame, CurrentFileProgram::Viewer); break;
    case CMD_EDIT: startOnCurrentFile(frame, CurrentFileProgram::Editor); break;
    case CMD_INSTALLATION: SetupCommand(frame, SETUP_FROM_MENU); break;
    case CMD_ABOUT: AboutCommand(frame); break;
    case CMD_CHANGE_DIRECTORY: ChooseDirectoryCommand(frame); break;
    case CMD_OPTIONS: OptionsCommand(frame); break;
    case CMD_DISPLAY_OPTIONS: DisplayOptionsCommand(frame); break;
    case CMD_CONFIRMATIONS: ConfirmationsCommand(frame); break;
    case CMD_CASCADE: SendMessage(app.mdiClient, WM_MDICASCADE, 0, 0); break;
    // The command asks for tiles side by side, while the automatic arrangement after a size change
    // passes 0 as the tiling flag.
    case CMD_TILE: SendMessage(app.mdiClient, WM_MDITILE, MDITILE_VERTICAL, 0); break;
    case CMD_ARRANGE_ICONS: SendMessage(app.mdiClient, WM_MDIICONARRANGE, 0, 0); break;
    case CMD_HELP_ON_HELP: ShowHelp(frame, HELP_HELPONHELP, 0); break;
    case CMD_HELP_INDEX: ShowHelp(frame, HELP_INDEX, 0); break;
    case CMD_HELP_MENUS: ShowHelp(frame, HELP_CONTEXT, HELP_MENUS_CONTEXT); break;
    case CMD_HELP_PROCEDURES: ShowHelp(frame, HELP_CONTEXT, HELP_PROCEDURES_CONTEXT); break;
    case CMD_HELP_KEYS: ShowHelp(frame, HELP_CONTEXT, HELP_KEYS_CONTEXT); break;
    case CMD_ROOT: goToRoot(app.activePanel); break;
    case CMD_PARENT: goUpOneLevel(app.activePanel); break;
    case CMD_NEXT_PANEL: SendMessage(app.mdiClient, WM_MDINEXT, 0, 0); break;
    case CMD_CHANGE_FAST_POPUP: trackPopupAtMouse(frame, app.popupTable[POPUP_CHANGE_FAST]); break;
    case CMD_FILTER_POPUP: trackPopupAtMouse(frame, app.popupTable[POPUP_FILTER]); break;
    case CMD_SORT_POPUP: trackPopupAtMouse(frame, app.popupTable[POPUP_SORT]); break;
    // Only the low 16 bits of lParam count, and they are read as signed: 2 opens section 2, and
    // 0xFFFF becomes -1, the value a new panel uses.
    case CMD_RESTORE_PANEL: OpenPanel(static_cast<int16_t>(lParam)); break;
    // Commands that share a call pass their id along, because the operation itself tells the
    // variants apart, as treeOperation does with CMD_DELETE_TREE. An id added to such a group must
    // also be known to the operation.
    case CMD_SELECT:
    case CMD_UNSELECT: selectWithTemplate(frame, command); break;
    case CMD_SELECT_ALL: selectAllFiles(true); break;
    case CMD_UNSELECT_ALL: selectAllFiles(false); break;
    case CMD_COPY:
    case CMD_RENAME: copyOrMoveFiles(frame, command); break;
    case CMD_DELETE:
    case CMD_WIPE: deleteOrWipe(frame, command); break;
    case CMD_CREATE_DIRECTORY:
    case CMD_RENAME_DIRECTORY: createOrRenameDirectory(frame, command); break;
    case CMD_COPY_TREE:
    case CMD_MOVE_TREE:
    case CMD_DELETE_TREE: treeOperation(frame, command); break;
    case CMD_START: StartProgram(frame); break;
    case CMD_ALL_WINDOWS: ShowWindowList(frame); break;
    case CMD_DIRECTORY_INFO:
    case CMD_TREE_INFO:
    case CMD_DISK_INFO:
    case CMD_SYSTEM_INFO: ShowReport(frame, command); break;
    case CMD_FUNCTIONS_MENU: ModifyFunctionMenu(frame); break;
    case CMD_CHANGE_FLAGS: ChangeAttributesCommand(frame); break;
    case CMD_COMPARE: CompareCommand(frame); break;
    case CMD_SEARCH: SearchCommand(frame); break;
    case CMD_FILE_FIND: FileFindCommand(frame); break;
    case CMD_SORT_NAME:
    case CMD_SORT_EXTENSION:
    case CMD_SORT_SIZE:
    case CMD_SORT_DATE:
    case CMD_UNSORTED:
    case CMD_DESCENDING: SortCommand(command); break;
    case CMD_NO_FILTER:
    case CMD_PROGRAMS_FILTER:
    case CMD_TEMPLATE_FILTER: FilterCommand(frame, command); break;

    // The entries of the MDI window list, and ids the program does not know.
    default: DefFrameProc(frame, app.mdiClient, WM_COMMAND, command, 0); break;
    }
}

}  // namespace

// The section number travels in create.lParam, which the new panel can reach while it is being
// created. SendMessage returns only after the creation is over, so the structure and the class
// name may live on this stack; a posted message would find them gone.
HWND OpenPanel(int section) {
    char className[16];
    // The buffer holds 15 characters and the terminating null; LoadString cuts a longer class
    // name, and the creation would then look for a class of another name.
    LoadString(app.instance, STR_PANEL_CLASS, className, sizeof className);
    MDICREATESTRUCT create;
    create.szClass = className;
    create.szTitle = "";
    create.hOwner = app.instance;
    // CW_USEDEFAULT leaves position and size to the MDI client.
    create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
    create.style = 0;
    create.lParam = section;
    // A window handle has 16 bits and comes in the low word of the answer, so a failed creation
    // yields the null handle.
    return HWND(static_cast<WORD>(SendMessage(app.mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create))));
}

void DispatchCommand(HWND frame, WORD command, LPARAM lParam) {
    dispatch(frame, command, lParam);
    // Runs after the operation, and so after any modal dialog it opened has closed; the help text
    // of the chosen menu item is cleared last.
    ShowMenuInfo(frame, 0);
}
