// Test support for the running program: the real start-up on a temporary drive C and WIN.INI,
// in a headless session, with a recording stand-in for the panel window class.
#pragma once

#include "bitmap_library.h"
#include "core/panel_messages.h"
#include "platform/dos.h"
#include "shell/frame_window.h"
#include "shell/win_main.h"
#include "shell_fixture.h"
#include "temp_drives.h"
#include "tools/icon_menu.h"

namespace shelltest {

// What the stand-in panels saw: the section each was created for, and the section each was
// asked to save to at the end.
struct PanelRecord {
    HWND panel;
    LPARAM createdFor;
    int savedAs = -1;
};
inline std::vector<PanelRecord>& panelRecords() {
    static std::vector<PanelRecord> records;
    return records;
}

// The panel window proper comes with its own part; this one records and behaves as an MDI child.
inline LRESULT standInPanelProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_CREATE) {
        const auto* create = static_cast<const CREATESTRUCT*>(reinterpret_cast<void*>(l));
        const auto* mdi = static_cast<const MDICREATESTRUCT*>(create->lpCreateParams);
        panelRecords().push_back({h, mdi->lParam});
    }
    if (m == FLM_SAVESETTINGS) {
        for (PanelRecord& r : panelRecords())
            if (r.panel == h) r.savedAs = static_cast<int>(w);
        return 0;
    }
    return DefMDIChildProc(h, m, w, l);
}

class ProgramTest : public ShellTest {
protected:
    testsupport::TempDrives drives;
    std::string c;
    HACCEL accelerators;

    void SetUp() override {
        ShellTest::SetUp();
        panelRecords().clear();
        // Drive C lies in the settings folder, and the program finds its settings file on it.
        drives.setUp(dir + "/c");
        c = drives.c();
        testsupport::TempDrives::findSettingsOnDrives();
        testsupport::LoadedBitmapLibrary::findBesideTheProgram();
        // A settings file exists: no setup dialog unless a test removes SHORTDIR.
        writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\n");
    }
    void TearDown() override {
        testsupport::LoadedBitmapLibrary::forget();
        drives.tearDown();
        ShellTest::TearDown();
    }

    // Registers the frame, the stand-in panel and the bar classes.
    void registerClasses() {
        ASSERT_TRUE(RegisterFrameClass(app.instance));
        WNDCLASS wc;
        wc.lpfnWndProc = standInPanelProc;
        wc.cbWndExtra = 12;
        wc.hInstance = app.instance;
        wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
        wc.lpszClassName = "ZANCHILD";
        ASSERT_TRUE(RegisterClass(&wc));
        ASSERT_TRUE(RegisterIconMenuClass(app.instance));
    }
    // The start-up sequence, with the private file written first when given.
    void start(int showCommand = SW_SHOWNORMAL) {
        registerClasses();
        ASSERT_TRUE(StartProgram(app.instance, showCommand, accelerators));
    }
    // Runs the main loop over the script until the script ends or the program quits.
    int run(const std::string& steps) {
        script(steps);
        return RunMessageLoop(accelerators);
    }

    std::string winIni(const char* key) {
        char value[128];
        GetProfileString("ZO Zod 3", key, "(none)", value, sizeof value);
        return value;
    }
    std::string privateSetting(const char* key) {
        char value[128];
        GetPrivateProfileString("ZO Zod 3", key, "(none)", value, sizeof value, "c:\\zan.ini");
        return value;
    }
    // A window's rectangle in the client coordinates of its parent.
    static RECT placeOf(HWND window) {
        RECT r;
        GetWindowRect(window, &r);
        MapWindowPoints(HWND(), GetParent(window), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    static RECT clientOf(HWND window) {
        RECT r;
        GetClientRect(window, &r);
        return r;
    }
};

}  // namespace shelltest
