// Accelerator tables: loading them from resources and translating key messages into commands.
#include <map>
#include <vector>

#include "platform/user/internal.h"
#include "platform/user/menu_model.h"
#include "platform/user/menu_paint.h"

using namespace user;
using namespace user::menus;

namespace {

// Keeps accelerator tables as copies of their resource rows under numbered handles, and turns a
// matching key message into a command. LoadAccelerators fills the shared map; TranslateAccelerator
// compares a table's rows in order and passes the first match to runCommand, which sends the menu
// messages before WM_COMMAND or WM_SYSCOMMAND. Sending runs the program's own code in between,
// which may destroy the window or change its menus, so the window is tested again and the item
// looked up after those messages.
constexpr uint16_t kFirstTable = 0x0100;
constexpr uint16_t kLastTable = 0x0FFF;

struct AccelTables {
    std::map<WORD, std::vector<ACCEL>> tables;
    uint16_t next = kFirstTable;
};

AccelTables& accelTables() {
    static AccelTables t;
    return t;
}

// Numbers are handed out in a circle from 0x0100 to 0x0FFF, skipping those in use. The 3840 tries
// visit each number once, so a full map gives the empty handle.
HACCEL addTable(std::vector<ACCEL> rows) {
    auto& t = accelTables();
    for (int tries = 0; tries <= kLastTable - kFirstTable; ++tries) {
        uint16_t h = t.next;
        t.next = h == kLastTable ? kFirstTable : static_cast<uint16_t>(h + 1);
        if (t.tables.count(h)) continue;
        t.tables[h] = std::move(rows);
        return HACCEL(h);
    }
    return HACCEL();
}

bool down(int vk) { return GetKeyState(vk) < 0; }

// A virtual-key row needs the exact modifier state: a row with only FCONTROL does not match while
// Shift is down too. A character row compares the character itself, and of the modifiers looks
// only at Alt, told by WM_SYSCHAR.
bool matches(const ACCEL& a, const MSG& msg) {
    bool keyMessage = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    if (a.fVirt & FVIRTKEY) {
        return keyMessage && a.key == msg.wParam && down(VK_SHIFT) == ((a.fVirt & FSHIFT) != 0) &&
               down(VK_CONTROL) == ((a.fVirt & FCONTROL) != 0) && down(VK_MENU) == ((a.fVirt & FALT) != 0);
    }
    bool charMessage = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    return charMessage && a.key == msg.wParam && (msg.message == WM_SYSCHAR) == ((a.fVirt & FALT) != 0);
}

void setBarHilite(HWND window, HMENU bar, HMENU popup, UINT id, bool on) {
    Menu* m = findMenu(bar);
    if (!m) return;
    for (MenuItem& it : m->items) {
        // A popup title is matched by its handle; without a popup the command sits on the bar
        // itself and is matched by id.
        bool same = (it.flags & MF_POPUP) ? it.popup == popup && popup : (!popup && it.id == id);
        if (same) it.flags = on ? (it.flags | MF_HILITE) : (it.flags & ~MF_HILITE);
    }
    repaintBar(window);
}

// As the menu would: WM_INITMENU and WM_INITMENUPOPUP for the popup that holds the command, the
// popup's title highlighted on the bar while the command runs, and no command when its item is
// grayed or disabled.
void runCommand(HWND window, const ACCEL& a) {
    HMENU bar = GetMenu(window);
    HMENU sys = systemMenuOf(window, false);
    bool inBar = findItem(bar, a.cmd, MF_BYCOMMAND).menu != nullptr;
    bool inSys = !inBar && findItem(sys, a.cmd, MF_BYCOMMAND).menu != nullptr;
    HMENU popup;
    if (inBar) {
        SendMessage(window, WM_INITMENU, bar.value, 0);
        int pos = barPositionOf(bar, a.cmd);
        if (pos >= 0) popup = GetSubMenu(bar, pos);
        if (popup) SendMessage(window, WM_INITMENUPOPUP, popup.value, MAKELONG(static_cast<WORD>(pos), 0));
    } else if (inSys) {
        SendMessage(window, WM_INITMENU, sys.value, 0);
        updateSystemMenu(window, sys);
        SendMessage(window, WM_INITMENUPOPUP, sys.value, MAKELONG(0, 1));
    }
    if (!IsWindow(window)) return;
    if (inBar || inSys) {
        // Looked up only now, because programs commonly gray or enable items while handling the
        // WM_INITMENU messages above.
        ItemRef r = findItem(inBar ? bar : sys, a.cmd, MF_BYCOMMAND);
        if (r && (r.item().flags & (MF_GRAYED | MF_DISABLED))) return;
    }
    bool invert = inBar && !(a.fVirt & FNOINVERT) && !IsIconic(window);
    if (invert) setBarHilite(window, bar, popup, a.cmd, true);
    if (inSys) SendMessage(window, WM_SYSCOMMAND, a.cmd, 0);
    else SendMessage(window, WM_COMMAND, a.cmd, MAKELONG(0, 1));
    if (invert && IsWindow(window)) setBarHilite(window, bar, popup, a.cmd, false);
}

}  // namespace

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name) {
    HRSRC res = FindResource(instance, name, RT_ACCELERATOR);
    if (!res) return HACCEL();
    HGLOBAL loaded = LoadResource(instance, res);
    const auto* rows = static_cast<const ACCEL*>(LockResource(loaded));
    // Whole rows only; an incomplete one at the end is dropped. The rows are copied before the
    // resource is freed.
    size_t count = SizeofResource(instance, res) / sizeof(ACCEL);
    HACCEL table = rows ? addTable(std::vector<ACCEL>(rows, rows + count)) : HACCEL();
    FreeResource(loaded);
    return table;
}

BOOL DestroyAcceleratorTable(HACCEL table) { return accelTables().tables.erase(table.value) ? TRUE : FALSE; }

int TranslateAccelerator(HWND window, HACCEL table, const MSG* msg) {
    if (!msg) return FALSE;
    auto it = accelTables().tables.find(table.value);
    if (it == accelTables().tables.end()) return FALSE;
    Window* w = findWindow(window);
    if (!w || !enabledForInput(w)) return FALSE;
    for (const ACCEL& a : it->second) {
        if (!matches(a, *msg)) continue;
        ACCEL row = a;  // the command may load or free tables
        runCommand(window, row);
        // TRUE even when runCommand sent no command because the item is grayed: the key counts as
        // used up.
        return TRUE;
    }
    return FALSE;
}
