// The MDI client's records and the operations its procedure, DefFrameProc and DefMDIChildProc
// share. Platform-internal.
//
// Every operation takes the client's handle and looks its record up again after each message it
// sends, since a procedure may destroy the client (and its record) meanwhile.
#pragma once

#include <string>
#include <vector>

#include "platform/win16/mdi.h"
#include "platform/win16/menu.h"
#include "platform/win16/user.h"

namespace user {

// Registers the class "MDIClient" (with the system classes).
void registerMdiClientClass();

}  // namespace user

namespace user::mdi {

struct ClientState {
    HWND client;
    HMENU windowMenu;
    UINT firstId = 0;
    std::vector<HWND> children;  // the MDI children in the order of their ids
    HWND active;
    HWND maximized;          // the child merged into the frame
    HMENU mergedMenu;        // the frame menu that holds the merged boxes
    std::string frameTitle;  // the frame's own title while a child is merged
    bool titleSaved = false;
    bool listShown = false;  // the separator and the entries are in the window menu
    int listed = 0;          // entries appended
    bool scrollPending = false;
    bool inScrollUpdate = false;
    uint64_t prunedAt = ~uint64_t(0);  // the window tree's change count when `children` was last checked
    // The number of minimised children, valid while the tree and the minimised states are as
    // they were when it was counted (a new child is never born minimised).
    int icons = 0;
    uint64_t iconsTree = ~uint64_t(0), iconsStates = ~uint64_t(0);
};

ClientState* clientState(HWND client);
// The record of the client an MDI child belongs to (null for other windows).
ClientState* clientOfChild(HWND child);
// Whether `child` is one of the client's MDI children: its id gives its place in `children`.
bool isListed(const ClientState& c, HWND child);
// The listed children that show, in z-order (topmost first).
std::vector<HWND> childrenInZOrder(HWND client);

// Makes `child` the active child: its caption active, WM_MDIACTIVATE to the child that was
// active and to the new one, the window list's check mark, the focus when the frame is active.
// A maximised state moves to the newly active child.
void activateChild(HWND client, HWND child);
// Follows the child's maximised state: merges it into the frame, or undoes the merge.
void syncMaximized(HWND client, HWND child);
// The frame's caption and menu bar without the merged child (its own title, no boxes).
void unmergeFrame(HWND client);
// The child's new title reaches the window list and, when merged, the frame's caption.
void childTitleChanged(HWND client, HWND child);
// The window menu's list of children, built anew.
void rebuildWindowList(HWND client);
// The list follows one change: a child appended (with the next id), the check mark moved from
// `old` to `now` (the active child). Each touches only its entries, so a list of thousands of
// children costs nothing per new child; a list changed around by someone else is built anew.
void windowListAdded(HWND client, HWND child);
void windowListActivated(HWND client, HWND old, HWND now);
// Removes the list from the window menu.
void removeWindowList(HWND client);

// Layout (mdi_layout.cpp).
void tileChildren(HWND client, WPARAM how);
void cascadeChildren(HWND client, WPARAM how);
void arrangeIcons(HWND client);
// The area tiling and cascading use: the client area above the rows of icons.
RECT arrangeArea(HWND client);
// Where a child created with CW_USEDEFAULT goes.
RECT defaultChildRect(HWND client, const MDICREATESTRUCT& mcs);
// The client's scroll bars show when children lie outside its client area; recomputed once the
// client has handled the messages waiting.
void scheduleScrollUpdate(HWND client);
void updateScrollBars(HWND client);
void scrollChildren(HWND client, int bar, WPARAM code, LPARAM lParam);
// The private message that runs the scroll-bar update.
constexpr UINT kUpdateScroll = 0x003F;

}  // namespace user::mdi
