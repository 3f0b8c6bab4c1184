// File lists in a headless session: drive C on a temporary folder, WIN.INI beside it, the program's
// resources, cursors and bitmap library, and an MDI frame with two hosts. A host is an MDI child
// that owns a PanelState behind the panel's window words and a list control filling its client
// area; it reads its directory on FLM_REREAD and records the requests the list sends it.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bitmap_library.h"
#include "core/app_state.h"
#include "core/listing_format.h"
#include "core/listing_paths.h"
#include "core/listing_read.h"
#include "core/panel_messages.h"
#include "listing_builders.h"
#include "panels/file_list.h"
#include "panels/panel_window.h"
#include "platform/automation.h"
#include "platform/display/headless_display.h"
#include "platform/win16.h"
#include "recording_messages.h"
#include "scripts.h"
#include "settings_files.h"
#include "temp_drives.h"
#include "test_windows.h"

namespace filelist_test {

// What the frame and the hosts were asked for.
struct Requests {
    std::vector<WPARAM> frameCommands;
    std::vector<WPARAM> driveChanges;  // FLM_CHANGEDRIVE numbers, to whichever host
    int rereads = 0;
};
inline Requests& requests() {
    static Requests r;
    return r;
}

// The display options of the hosts: everything but the short-info line.
constexpr BYTE HOST_DISPLAY = 0x7F;

inline LRESULT frameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        requests().frameCommands.push_back(wParam);
        return 0;
    }
    return DefFrameProc(frame, app.mdiClient, message, wParam, lParam);
}

inline PanelState* lockHost(HWND host) {
    return static_cast<PanelState*>(LocalLock(HLOCAL(GetWindowWord(host, PANEL_WORD_STATE))));
}
inline void unlockHost(HWND host) { LocalUnlock(HLOCAL(GetWindowWord(host, PANEL_WORD_STATE))); }

// FLM_REREAD as a panel does it: the current DOS directory (wParam 1) or the host's own, read,
// and the list's scroll range set to the new listing.
inline void hostReread(HWND host, bool adoptCurrent) {
    ++requests().rereads;
    const HWND list = HWND(GetWindowWord(host, PANEL_WORD_LIST));
    PanelState* state = lockHost(host);
    if (adoptCurrent) {
        char current[64] = {};
        dosGetCurrentDirectory(0, current);
        AnsiLower(current);
        state->drive = static_cast<char>('a' + dosGetCurrentDisk());
        std::snprintf(state->path, sizeof state->path, "\\%.61s", current);
        addTrailingBackslash(state->path);
    }
    char text[DIRECTORY_TEXT_SIZE];
    std::snprintf(text, sizeof text, "%c:%s", state->drive, state->path);
    readDirectory(*state, text);
    const int rows = state->listHeight / std::max<int>(1, app.metrics.lineHeight);
    state->scrollMax = static_cast<WORD>(std::max(0, state->entryCount - rows));
    const int scrollMax = state->scrollMax;
    const int top = state->topIndex;
    unlockHost(host);
    SetScrollRange(list, SB_VERT, 0, scrollMax, FALSE);
    SetScrollPos(list, SB_VERT, top, TRUE);
    InvalidateRect(list, nullptr, TRUE);
}

inline void hostCreate(HWND host, const CREATESTRUCT* create) {
    const auto* mdi = static_cast<const MDICREATESTRUCT*>(create->lpCreateParams);
    const HLOCAL handle = LocalAlloc(LHND, sizeof(PanelState));
    SetWindowWord(host, PANEL_WORD_STATE, handle.value);
    RECT client;
    GetClientRect(host, &client);
    PanelState* state = lockHost(host);
    state->displayOptions = static_cast<BYTE>(mdi->lParam);
    state->stateFlags = FOCUS_SHOWN;
    state->sortOrder = SORT_ASCENDING | SORT_NAME;
    state->rowWidth = rowWidthFor(state->displayOptions);
    state->listWidth = static_cast<WORD>(client.right);
    state->listHeight = static_cast<WORD>(client.bottom);
    unlockHost(host);
    const HWND list = CreateWindow("ZANLIST", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL, 0,
                                   0, client.right, client.bottom, host, HMENU(PANEL_LIST_ID), app.instance, nullptr);
    SetWindowWord(host, PANEL_WORD_LIST, list.value);
    SetFocus(list);
    hostReread(host, true);
}

inline void hostDestroy(HWND host) {
    const HLOCAL handle = HLOCAL(GetWindowWord(host, PANEL_WORD_STATE));
    SetWindowWord(host, PANEL_WORD_STATE, 0);
    if (!handle) return;
    auto* state = static_cast<PanelState*>(LocalLock(handle));
    if (state->entries) LocalFree(state->entries);
    LocalUnlock(handle);
    LocalFree(handle);
}

inline LRESULT hostProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND list = HWND(GetWindowWord(host, PANEL_WORD_LIST));
    switch (message) {
    case WM_CREATE: hostCreate(host, reinterpret_cast<const CREATESTRUCT*>(lParam)); return 0;
    case WM_NCDESTROY: hostDestroy(host); break;
    case WM_SIZE:
        if (list && wParam != SIZE_MINIMIZED) MoveWindow(list, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        break;
    case WM_SETFOCUS:
        DefMDIChildProc(host, message, wParam, lParam);
        if (IsWindow(list)) SetFocus(list);
        return 0;
    case WM_MDIACTIVATE:
        if (wParam) {
            app.activePanel = host;
            app.activePanelState = HLOCAL(GetWindowWord(host, PANEL_WORD_STATE));
        }
        if (list) showListFocus(list, wParam != 0);
        return 0;
    case FLM_REREAD: hostReread(host, wParam == 1); return 0;
    case FLM_FINDENTRY: return SendMessage(list, FLM_FINDENTRY, wParam, lParam);
    case FLM_CHANGEDRIVE: requests().driveChanges.push_back(wParam); return 1;
    default: break;
    }
    return DefMDIChildProc(host, message, wParam, lParam);
}

class FileListTest : public testsupport::DriveFixture {
protected:
    HeadlessSession session{640, 480};
    testsupport::RecordingMessages messages;
    HWND frame;
    HWND hostA;
    HWND hostB;
    HWND listA;
    HWND listB;
    testsupport::SettingsFiles settingsFiles;
    testsupport::LoadedBitmapLibrary bitmaps;

    void SetUp() override {
        DriveFixture::SetUp();
        settingsFiles.setUp(testsupport::SettingsFiles::PrivateFile::Unset);
        requests() = Requests{};
        listDrag = ListDragState{};
        ASSERT_NO_FATAL_FAILURE(bitmaps.setUp());
        const WORD cursorIds[DRAG_CURSOR_COUNT] = {3, 6, 7, 8, 11, 12, 10};
        for (int i = 0; i < DRAG_CURSOR_COUNT; ++i) {
            app.dragCursors[i] = LoadCursor(app.instance, MAKEINTRESOURCE(cursorIds[i]));
            ASSERT_TRUE(app.dragCursors[i]) << cursorIds[i];
        }
        app.waitCursor = LoadCursor(HINSTANCE(), IDC_WAIT);

        ASSERT_TRUE(RegisterFileListClass(app.instance));
        testsupport::registerTestClass("ListFrame", frameProc, COLOR_APPWORKSPACE);
        testsupport::registerTestClass("ListHost", hostProc, COLOR_WINDOW, PANEL_EXTRA_BYTES);

        frame = CreateWindow("ListFrame", "Lists", WS_POPUP | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 640, 480, HWND(),
                             HMENU(), app.instance, nullptr);
        CLIENTCREATESTRUCT ccs;
        app.frame = frame;
        app.mdiClient = CreateWindow("MDIClient", "", WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 640, 480, frame,
                                     HMENU(1), app.instance, &ccs);
        ASSERT_TRUE(app.mdiClient);
        pump();
    }

    void TearDown() override {
        if (IsWindow(frame)) DestroyWindow(frame);
        pump();
        for (const char* name : {"ZANLIST", "ListHost", "ListFrame"}) UnregisterClass(name, app.instance);
        bitmaps.tearDown();
        settingsFiles.tearDown();
        DriveFixture::TearDown();
    }

    void pump() { session.pump(); }
    HeadlessDisplay& display() { return session.display(); }

    // A host at (x, y) of the MDI client, `height` high, reading the current directory.
    HWND newHost(int x, int width, int height, BYTE display = HOST_DISPLAY) {
        MDICREATESTRUCT mcs;
        mcs.szClass = "ListHost";
        mcs.szTitle = "host";
        mcs.hOwner = app.instance;
        mcs.x = x;
        mcs.y = 0;
        mcs.cx = width;
        mcs.cy = height;
        mcs.lParam = display;
        const HWND host =
            HWND(static_cast<WORD>(SendMessage(app.mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs))));
        pump();
        return host;
    }
    // Host A on the left (active) and host B on the right, both on the current directory.
    void makeHosts(int height = 300, BYTE display = HOST_DISPLAY) {
        hostB = newHost(320, 320, height, display);
        hostA = newHost(0, 320, height, display);
        listA = HWND(GetWindowWord(hostA, PANEL_WORD_LIST));
        listB = HWND(GetWindowWord(hostB, PANEL_WORD_LIST));
        ASSERT_TRUE(listA);
        ASSERT_TRUE(listB);
        SendMessage(app.mdiClient, WM_MDIACTIVATE, hostA.value, 0);
        pump();
        ASSERT_EQ(app.activePanel, hostA);
    }

    // Creates files "name" (with sizes) and folders on drive c's root.
    void files(std::initializer_list<const char*> names) {
        for (const char* name : names) file(name);
    }

    // A copy of the host's state and of its entries.
    static PanelState stateOf(HWND host) {
        PanelState copy = *lockHost(host);
        unlockHost(host);
        return copy;
    }
    static std::vector<FileEntry> entriesOf(HWND host) { return testsupport::listingEntries(stateOf(host)); }
    static void setState(HWND host, void (*change)(PanelState&)) {
        change(*lockHost(host));
        unlockHost(host);
    }
    static std::string nameOf(const FileEntry& e) {
        return e.extension[0] ? std::string(e.name) + "." + e.extension : std::string(e.name);
    }
    static std::vector<std::string> selectedNames(HWND host) {
        std::vector<std::string> out;
        for (const FileEntry& e : entriesOf(host))
            if (e.selected) out.push_back(nameOf(e));
        return out;
    }
    static std::string cursorName(HWND host) {
        const PanelState state = stateOf(host);
        const std::vector<FileEntry> entries = entriesOf(host);
        return state.cursorIndex < entries.size() ? nameOf(entries[state.cursorIndex]) : "";
    }
    static int indexOf(HWND host, const std::string& name) {
        const std::vector<FileEntry> entries = entriesOf(host);
        for (size_t i = 0; i < entries.size(); ++i)
            if (nameOf(entries[i]) == name) return static_cast<int>(i);
        return -1;
    }

    static int L() { return app.metrics.lineHeight; }
    static int C() { return app.metrics.charWidth; }

    // The screen point of window row `row` of a list, `dx` pixels into the name column.
    static POINT rowPoint(HWND list, int row, int dx = 20) {
        POINT p{dx, row * L() + L() / 2};
        ClientToScreen(list, &p);
        return p;
    }
    static POINT onScreen(HWND list, int x, int y) {
        POINT p{x, y};
        ClientToScreen(list, &p);
        return p;
    }

    // Runs script steps ("key DOWN", "type a", "click X Y", ...) to their end.
    void run(const std::string& script) { testsupport::runScriptToEnd(session, script); }
    static std::string at(const char* verb, POINT p) {
        return std::string(verb) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }

    void mouse(InputEvent::Type type, POINT p, int button = InputEvent::Left) {
        InputEvent e;
        e.type = type;
        e.x = p.x;
        e.y = p.y;
        e.button = button;
        display().push(e);
        pump();
    }
    void key(InputEvent::Type type, int vk) {
        InputEvent e;
        e.type = type;
        e.vk = vk;
        display().push(e);
        pump();
    }

    // Sizes a list so that its client area is `height` high.
    void setClientHeight(HWND list, int height) {
        RECT window, client;
        GetWindowRect(list, &window);
        GetClientRect(list, &client);
        MoveWindow(list, 0, 0, window.right - window.left, window.bottom - window.top + height - client.bottom, TRUE);
        pump();
        GetClientRect(list, &client);
        ASSERT_EQ(client.bottom, height);
    }

    // The pixels (0x00RRGGBB) of a list's client area, row by row.
    static std::vector<uint32_t> clientPixels(HWND list) { return testsupport::clientPixels(list); }
    static uint32_t pixel(HWND list, int x, int y) { return testsupport::clientPixel(list, x, y); }
    // The screen shows what a paint of the whole list draws from the state.
    void expectSameAsFullRepaint(HWND list) {
        pump();
        const std::vector<uint32_t> shown = clientPixels(list);
        InvalidateRect(list, nullptr, TRUE);
        pump();
        const std::vector<uint32_t> painted = clientPixels(list);
        EXPECT_TRUE(shown == painted) << "the list's pixels differ from a full repaint";
    }

    // Writes WIN.INI.
    void winIni(const std::string& text) const { settingsFiles.write("win.ini", text); }
};

}  // namespace filelist_test
