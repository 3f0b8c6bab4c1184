// Accelerator table 5. Rows without FVIRTKEY are typed characters. The keys that move around in
// a panel or select in it (typed characters, Tab, Backspace, Ctrl+Num +/-) do not highlight the
// menu bar.
#include "resources/accelerators.h"

#include <iterator>

#include "resources/command_ids.h"

namespace {

// Builds the frame's keyboard shortcuts at compile time and hands them out as a resource list. The
// two row helpers fill the table, kAccelerators pairs it with its id, and
// programAcceleratorResources returns that list with its length. Both counts come from the arrays,
// so a new row needs no other edit.
constexpr ACCEL key(int vk, WORD command, BYTE modifiers = 0) {
    return ACCEL{static_cast<BYTE>(FVIRTKEY | modifiers), static_cast<WORD>(vk), command};
}
// The step through unsigned char stops sign extension where char is signed: 0xE4 stays 0x00E4
// instead of becoming 0xFFE4.
constexpr ACCEL typed(char ch, WORD command) {
    return ACCEL{FNOINVERT, static_cast<WORD>(static_cast<unsigned char>(ch)), command};
}

// Shift and Ctrl must match a virtual-key row exactly, so F8 and Shift+F8 need separate rows.
constexpr ACCEL kFrameAccelerators[] = {
    key(VK_F1, CMD_HELP_INDEX),
    key(VK_F1, CMD_HELP_ON_HELP, FSHIFT),
    key(VK_F1, CMD_HELP_KEYS, FCONTROL),
    key(VK_F2, CMD_CHANGE_DIRECTORY),
    key(VK_F2, CMD_CHANGE_FAST_POPUP, FSHIFT),
    key(VK_F3, CMD_VIEW),
    key(VK_F4, CMD_EDIT),
    key(VK_F5, CMD_COPY),
    key(VK_F5, CMD_COPY_TREE, FSHIFT),
    key(VK_F6, CMD_RENAME),
    key(VK_F6, CMD_MOVE_TREE, FSHIFT),
    key(VK_F7, CMD_CREATE_DIRECTORY),
    key(VK_F8, CMD_DELETE),
    key(VK_DELETE, CMD_DELETE),
    key(VK_F8, CMD_DELETE_TREE, FSHIFT),
    key(VK_DELETE, CMD_DELETE_TREE, FSHIFT),
    key('R', CMD_REREAD, FCONTROL),
    key(VK_ADD, CMD_SELECT),
    key(VK_SUBTRACT, CMD_UNSELECT),
    key(VK_ADD, CMD_SELECT_ALL, FCONTROL | FNOINVERT),
    key(VK_SUBTRACT, CMD_UNSELECT_ALL, FCONTROL | FNOINVERT),
    key(VK_MULTIPLY, CMD_SEARCH),
    typed('.', CMD_PARENT),
    typed('\\', CMD_ROOT),
    typed('!', CMD_ROOT),
    key(VK_TAB, CMD_NEXT_PANEL, FNOINVERT),
    key(VK_BACK, CMD_PARENT, FNOINVERT),
    key(VK_BACK, CMD_ROOT, FSHIFT | FNOINVERT),
    key('L', CMD_DISK_INFO, FCONTROL),
};

const ResourceEntry kAccelerators[] = {
    AcceleratorResource(ACCELERATORS_FRAME, kFrameAccelerators, std::size(kFrameAccelerators)),
};

}  // namespace

// Writes through count unconditionally, so it must not be null.
const ResourceEntry* programAcceleratorResources(size_t* count) {
    *count = std::size(kAccelerators);
    return kAccelerators;
}
