// "dump windows": every window, depth-first from the desktop in z-order, one line each.
#include "platform/automation.h"

#include <strings.h>
#include <cstdio>
#include <map>

#include "platform/kernel/charset.h"
#include "platform/user/hooks.h"
#include "platform/user/internal.h"

namespace {

// Turns the window tree into text: dumpWindows starts at the desktop, and dumpOne writes a
// window's line, then recurses into its children one indent deeper. Fields special to a class come
// from hooks kept by registerDumpHook, whose names this comparison matches without regard to case,
// so "edit" finds the hook for "EDIT". Class names and window texts pass through quoteForDump, so
// a line break in them cannot split a line.
struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

// Built on first use, so a hook can be registered at any point of startup.
std::map<std::string, DumpHook, NoCase>& dumpHooks() {
    static std::map<std::string, DumpHook, NoCase> hooks;
    return hooks;
}

void dumpOne(user::Window* w, int depth, std::ostream& out) {
    using namespace user;
    HWND h = w->handle;
    char hex[8];
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    std::snprintf(hex, sizeof hex, "%04x", h.value);
    line += "hwnd=";
    line += hex;
    line += " class=" + quoteForDump(w->cls ? w->cls->name : std::string("(foreign)"));
    line += " id=" + std::to_string(isChildStyle(w) ? w->id : 0);
    std::string text = w->text;
    // GetWindowText can run the window's own procedure, which may destroy the window; the handle
    // is then looked up again, and a window that is gone gets no line. Foreign windows, the
    // desktop and windows without a class show the stored text.
    if (w->cls && !w->foreign && !isDesktop(w)) {
        char buffer[1024];
        int n = GetWindowText(h, buffer, sizeof buffer);
        if (!(w = findWindow(h))) return;
        text.assign(buffer, static_cast<size_t>(n));
    }
    line += " text=" + quoteForDump(text);
    RECT r = screenWindowRect(w);
    line += " rect=" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
            std::to_string(r.bottom);
    line += std::string(" visible=") + ((w->style & WS_VISIBLE) ? "1" : "0");
    line += std::string(" enabled=") + ((w->style & WS_DISABLED) ? "0" : "1");
    line += std::string(" state=") + ((w->style & WS_MINIMIZE) ? "min" : (w->style & WS_MAXIMIZE) ? "max" : "normal");
    std::snprintf(hex, sizeof hex, "%04x", w->owner.value);
    line += " owner=";
    line += hex;
    line += std::string(" focus=") + (state().focus == h ? "1" : "0");
    line += std::string(" active=") + (state().active == h ? "1" : "0");
    if (w->cls) {
        auto it = dumpHooks().find(w->cls->name);
        if (it != dumpHooks().end() && it->second) {
            std::string extra = it->second(h);
            if (!extra.empty()) line += " " + extra;
        }
    }
    out << line << "\n";
    // The hook may have destroyed the window too, so the old pointer is not used for the children.
    w = findWindow(h);
    if (!w) return;
    for (HWND c : childHandles(w))
        if (Window* cw = findWindow(c)) dumpOne(cw, depth + 1, out);
}

}  // namespace

// A second hook for the same class replaces the first.
void registerDumpHook(const std::string& className, DumpHook hook) { dumpHooks()[className] = std::move(hook); }

// Works byte by byte: 0x01 becomes \x01, and bytes from 0x80 up go through Unicode to UTF-8.
std::string quoteForDump(const std::string& ansi) {
    std::string out = "\"";
    for (unsigned char c : ansi) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\x%02x", c);
                out += esc;
            } else if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                charset::appendUtf8(out, charset::ansiToUnicode(c));
            }
        }
    }
    return out + "\"";
}

void dumpWindows(std::ostream& out) {
    user::ensureDesktop();
    dumpOne(user::desktopWindow(), 0, out);
    out.flush();
}
