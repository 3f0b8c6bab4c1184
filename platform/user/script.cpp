// The automation script: parsing, key names and the US layout for `type`, the runner that feeds
// steps to the headless display, and commands the program adds.
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "platform/automation.h"
#include "platform/display/headless_display.h"
#include "platform/kernel/charset.h"
#include "platform/user/internal.h"
#include "platform/user/modal.h"

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char holds for ANSI characters above 127.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// True for an optional minus sign and digits, at most nine characters in all. The limit keeps
// every accepted value, up to 999999999, inside an int, so std::stoi cannot throw for text that
// passed here.
bool isInteger(const std::string& s) {
    if (s.empty()) return false;
    size_t i = (s[0] == '-') ? 1 : 0;
    // A lone "-" is no number.
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return s.size() < 10;
}

// ----- key names

struct NamedKey {
    const char* name;
    int vk;
    uint8_t ch;
    bool extended;
};

constexpr NamedKey kKeys[] = {
    {"RETURN", VK_RETURN, 13, false},
    {"ESCAPE", VK_ESCAPE, 27, false},
    {"TAB", VK_TAB, 9, false},
    {"BACK", VK_BACK, 8, false},
    {"DELETE", VK_DELETE, 0, true},
    {"INSERT", VK_INSERT, 0, true},
    {"SPACE", VK_SPACE, ' ', false},
    {"UP", VK_UP, 0, true},
    {"DOWN", VK_DOWN, 0, true},
    {"LEFT", VK_LEFT, 0, true},
    {"RIGHT", VK_RIGHT, 0, true},
    {"PRIOR", VK_PRIOR, 0, true},
    {"NEXT", VK_NEXT, 0, true},
    {"HOME", VK_HOME, 0, true},
    {"END", VK_END, 0, true},
    {"ADD", VK_ADD, '+', false},
    {"SUBTRACT", VK_SUBTRACT, '-', false},
    {"MULTIPLY", VK_MULTIPLY, '*', false},
    {"DIVIDE", VK_DIVIDE, '/', true},
    {"SHIFT", VK_SHIFT, 0, false},
    {"CONTROL", VK_CONTROL, 0, false},
    {"MENU", VK_MENU, 0, false},
    {"CAPITAL", VK_CAPITAL, 0, false},
    {"CLEAR", VK_CLEAR, 0, false},
};

// A key with its modifiers, as parseKey reads it from a step and pushKey turns it into events. The
// defaults stand for no modifiers and no character, so parseKey sets only what it finds.
struct KeyChord {
    bool shift = false, ctrl = false, alt = false;
    int vk = 0;
    uint8_t ch = 0;
    bool extended = false;
};

// "shift+ctrl+F6", "a", "RETURN" (names without VK_, any case).
bool parseKey(const std::string& text, KeyChord& k) {
    std::string rest = text;
    // Each turn takes one modifier off the front, so they may come in any order: "ctrl+shift+F6"
    // sets ctrl, then shift, and leaves "F6". The modifiers stay set in `k` even when the rest
    // proves unknown, so callers pass a fresh chord and drop it on failure.
    for (;;) {
        std::string l = lower(rest);
        if (l.starts_with("shift+")) k.shift = true, rest = rest.substr(6);
        else if (l.starts_with("ctrl+")) k.ctrl = true, rest = rest.substr(5);
        else if (l.starts_with("alt+")) k.alt = true, rest = rest.substr(4);
        else break;
    }
    std::string name = upper(rest);
    // Single letters and digits come first, so "F" alone is the letter and only a longer name can
    // be a function key. The virtual key code of both is their upper-case ASCII code.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        char c = name[0];
        k.vk = c;
        if (std::isalpha(static_cast<unsigned char>(c))) {
            k.ch = static_cast<uint8_t>(k.shift ? c : std::tolower(c));
            // Ctrl with a letter gives the control character: "ctrl+c" gives 'C' - 'A' + 1 = 3.
            // With Alt held as well the letter itself stays.
            if (k.ctrl && !k.alt) k.ch = static_cast<uint8_t>(c - 'A' + 1);
        } else {
            // Indexed by the digit: "shift+1" takes shifted[1], which is '!'. Ctrl with a digit
            // yields no character.
            static const char shifted[] = ")!@#$%^&*(";
            k.ch = static_cast<uint8_t>(k.shift ? shifted[c - '0'] : c);
            if (k.ctrl) k.ch = 0;
        }
        return true;
    }
    // isInteger also accepts a minus sign, so "F-1" gets this far and the range check refuses it.
    // F1 to F12 are consecutive codes: F6 becomes VK_F1 + 5.
    if (name.size() >= 2 && name[0] == 'F' && isInteger(name.substr(1))) {
        int n = std::stoi(name.substr(1));
        if (n < 1 || n > 12) return false;
        k.vk = VK_F1 + n - 1;
        return true;
    }
    if (name.starts_with("NUMPAD") && name.size() == 7 && std::isdigit(static_cast<unsigned char>(name[6]))) {
        k.vk = VK_NUMPAD0 + (name[6] - '0');
        k.ch = static_cast<uint8_t>(name[6]);
        return true;
    }
    for (const NamedKey& nk : kKeys) {
        if (name == nk.name) {
            k.vk = nk.vk;
            k.ch = nk.ch;
            k.extended = nk.extended;
            return true;
        }
    }
    return false;
}

// The key of a character on a US keyboard, with whether Shift is needed; false for characters
// without a key.
bool keyOfChar(unsigned char c, int& vk, bool& shift) {
    shift = false;
    if (c >= 'a' && c <= 'z') return vk = std::toupper(c), true;
    if (c >= 'A' && c <= 'Z') return vk = c, shift = true, true;
    if (c >= '0' && c <= '9') return vk = c, true;
    static const struct {
        char plain, shifted;
        int vk;
    } punct[] = {{' ', 0, VK_SPACE},       {'-', '_', VK_OEM_MINUS},  {'=', '+', VK_OEM_PLUS}, {'[', '{', VK_OEM_4},
                 {']', '}', VK_OEM_6},     {'\\', '|', VK_OEM_5},     {';', ':', VK_OEM_1},    {'\'', '"', VK_OEM_7},
                 {',', '<', VK_OEM_COMMA}, {'.', '>', VK_OEM_PERIOD}, {'/', '?', VK_OEM_2},    {'`', '~', VK_OEM_3},
                 {'\t', 0, VK_TAB}};
    for (const auto& p : punct) {
        if (c == static_cast<unsigned char>(p.plain)) return vk = p.vk, true;
        // Space and tab have 0 as their shifted character; the first test keeps a zero byte from
        // matching them.
        if (p.shifted && c == static_cast<unsigned char>(p.shifted)) return vk = p.vk, shift = true, true;
    }
    static const char digitsShifted[] = ")!@#$%^&*(";
    // The index is the digit under the symbol: '%' stands at 5, so it is the key '5' with Shift.
    for (int i = 0; i < 10; ++i)
        if (c == static_cast<unsigned char>(digitsShifted[i])) return vk = '0' + i, shift = true, true;
    return false;
}

// A key going up carries no character, whatever the caller passes, so only the press can produce
// text.
InputEvent keyEvent(int vk, bool down, uint8_t ch = 0, bool extended = false) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.vk = vk;
    e.ch = down ? ch : 0;
    e.extended = extended;
    return e;
}

InputEvent mouseEvent(InputEvent::Type type, int x, int y, int button = 0) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
}

// ----- commands the program adds

std::map<std::string, ScriptCommand>& commands() {
    static std::map<std::string, ScriptCommand> table;
    return table;
}

// std::stoi throws on text that is no number, so the argument must have passed isInteger;
// checkStep sees to that for the built-in steps before anything runs.
int toInt(const std::string& s) { return std::stoi(s); }

// Checks the arguments of the built-in verbs while the script is read, so a mistake in them stops
// it before the first step runs. run() and feed() rely on this: they index args and call toInt
// without checking again. On failure `why` holds the end of the error message.
bool checkStep(const ScriptStep& s, std::string& why) {
    const auto& a = s.args;
    // True for exactly `n` arguments, all of them integers; a surplus argument is refused too.
    // Negative numbers pass, so coordinates may be negative.
    auto ints = [&](size_t n) {
        if (a.size() != n) return false;
        for (const auto& x : a)
            if (!isInteger(x)) return false;
        return true;
    };
    if (s.verb == "key" || s.verb == "keydown" || s.verb == "keyup") {
        KeyChord k;
        if (a.size() != 1 || !parseKey(a[0], k)) return why = "unknown key", false;
        return true;
    }
    if (s.verb == "click" || s.verb == "rclick" || s.verb == "dblclick" || s.verb == "move")
        return ints(2) ? true : (why = "expects X Y", false);
    if (s.verb == "drag" || s.verb == "shift+drag") return ints(4) ? true : (why = "expects X1 Y1 X2 Y2", false);
    if (s.verb == "wait" && a.size() == 1 && lower(a[0]) == "idle") return true;
    // The order of the tests matters: toInt runs only after ints(1) has proved that a[0] exists
    // and is a number.
    if (s.verb == "wait") return (ints(1) && toInt(a[0]) >= 0) ? true : (why = "expects milliseconds or idle", false);
    if (s.verb == "screenshot") return !a.empty() && !a[0].empty() ? true : (why = "expects a file name", false);
    if (s.verb == "type") return true;
    return true;  // "dump windows" and the program's commands are looked up when they run
}

}  // namespace

// Turns the text into steps, one per line, skipping blank lines and lines whose first non-blank
// character is '#'. It stops at the first bad line with its number in `error`; `steps` then still
// holds the good steps before it, so the caller must go by the result.
bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    steps.clear();
    while (std::getline(in, line)) {
        // Skipped lines count too, so the number matches what an editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        line = line.substr(start);
        ScriptStep step;
        step.line = number;
        size_t space = line.find_first_of(" \t");
        step.verb = lower(line.substr(0, space));
        // Just one separator is cut off. For "type  ab" with two blanks the rest is " ab", and
        // `type` sends the second blank as text.
        std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (step.verb == "type") {
            step.args.push_back(charset::utf8ToAnsi(rest));  // the text as typed, blanks included
        } else if (step.verb == "screenshot") {
            // A path may contain blanks, so it is not split into words, only trimmed at both ends.
            // For a blank rest find_last_not_of gives npos, npos + 1 is 0, and the path ends up
            // empty, which checkStep refuses.
            std::string path = rest.substr(0, rest.find_last_not_of(" \t") + 1);
            size_t p = path.find_first_not_of(" \t");
            step.args.push_back(p == std::string::npos ? std::string() : path.substr(p));
        } else {
            step.args = words(rest);
        }
        std::string why;
        if (!checkStep(step, why)) {
            error = "line " + std::to_string(number) + ": " + step.verb + " " + why;
            return false;
        }
        steps.push_back(std::move(step));
    }
    return true;
}

// The key is "verb" or "verb object" in lower case, the form run() looks up. Registering the same
// key again replaces the earlier command. Since the lookup happens when a step runs, a command may
// be added after the script was parsed.
void registerScriptCommand(const std::string& verb, const std::string& object, ScriptCommand command) {
    commands()[lower(object.empty() ? verb : verb + " " + object)] = std::move(command);
}

// True when no message is posted, nothing needs painting and no timer is due. The signed
// difference keeps the timer test right when the 32-bit clock wraps: due = 5 and now = 0xFFFFFFFB
// give 10, still in the future.
bool programIdle() {
    DWORD due;
    bool timerDue = user::nextTimerDue(due) && static_cast<int32_t>(due - user::now()) <= 0;
    return user::state().posted.empty() && !user::paintPending() && !timerDue;
}

// The runner's working data, held by shared_ptr because the display's feeder keeps a reference as
// well. `display` and `out` are borrowed and must stay valid while steps can run. `next` is the
// index of the next step; `waiting` and `waitUntil` belong to the timed wait in progress.
struct ScriptRunner::State {
    HeadlessDisplay* display = nullptr;
    std::vector<ScriptStep> steps;
    std::ostream* out = nullptr;
    size_t next = 0;
    bool waiting = false;
    DWORD waitUntil = 0;
    bool finished = false;
    bool detached = false;
    std::string error;

    bool feed();
    // Runs one step: true when it pushed input (the program must take it before the next step).
    bool run(const ScriptStep& s);
    void fail(const ScriptStep& s, const std::string& why);
    void push(const InputEvent& e) { display->push(e); }
    void pushKey(const KeyChord& k, bool down, bool up);
};

// Ends the script at this step: with `next` past the last step, feed() finds nothing more to run
// and reports the script finished.
void ScriptRunner::State::fail(const ScriptStep& s, const std::string& why) {
    error = "line " + std::to_string(s.line) + ": " + why;
    std::cerr << "script " << error << "\n";
    next = steps.size();
}

// Presses modifiers before the key and lets them go after it, in reverse order, so the key always
// arrives with its modifiers held. A `keydown shift+a` step leaves Shift down as well, until a
// `keyup` step with the same chord releases both.
void ScriptRunner::State::pushKey(const KeyChord& k, bool down, bool up) {
    if (down) {
        if (k.ctrl) push(keyEvent(VK_CONTROL, true));
        if (k.alt) push(keyEvent(VK_MENU, true));
        if (k.shift) push(keyEvent(VK_SHIFT, true));
        push(keyEvent(k.vk, true, k.ch, k.extended));
    }
    if (up) {
        push(keyEvent(k.vk, false, 0, k.extended));
        if (k.shift) push(keyEvent(VK_SHIFT, false));
        if (k.alt) push(keyEvent(VK_MENU, false));
        if (k.ctrl) push(keyEvent(VK_CONTROL, false));
    }
}

bool ScriptRunner::State::run(const ScriptStep& s) {
    using T = InputEvent::Type;
    const auto& a = s.args;
    if (s.verb == "key" || s.verb == "keydown" || s.verb == "keyup") {
        KeyChord k;
        // The result can be ignored: checkStep has already parsed the same text successfully.
        parseKey(a[0], k);
        // `key` sends both halves, `keydown` only the press and `keyup` only the release.
        pushKey(k, s.verb != "keyup", s.verb != "keydown");
        return true;
    }
    if (s.verb == "type") {
        bool any = false;
        for (unsigned char c : a[0]) {
            int vk = 0;
            bool shift = false;
            // Characters on the US layout become real key strokes with their own Shift press and
            // release: "A" gives Shift down, A down, A up, Shift up. Others, such as accented
            // letters, go in as bare Char events.
            if (keyOfChar(c, vk, shift)) {
                if (shift) push(keyEvent(VK_SHIFT, true));
                push(keyEvent(vk, true, c));
                push(keyEvent(vk, false));
                if (shift) push(keyEvent(VK_SHIFT, false));
            } else {
                InputEvent e;
                e.type = T::Char;
                e.ch = c;
                push(e);
            }
            any = true;
        }
        // An empty text pushed nothing, so feed() may go straight on to the next step.
        return any;
    }
    if (s.verb == "click" || s.verb == "rclick" || s.verb == "dblclick" || s.verb == "move") {
        int x = toInt(a[0]), y = toInt(a[1]);
        // The pointer moves to the spot before any button goes down there.
        push(mouseEvent(T::MouseMove, x, y));
        if (s.verb == "move") return true;
        int button = s.verb == "rclick" ? InputEvent::Right : InputEvent::Left;
        // Both presses of a double click are pushed in one go, with no display->advance() between
        // them.
        for (int i = 0; i < (s.verb == "dblclick" ? 2 : 1); ++i) {
            push(mouseEvent(T::ButtonDown, x, y, button));
            push(mouseEvent(T::ButtonUp, x, y, button));
        }
        return true;
    }
    if (s.verb == "drag" || s.verb == "shift+drag") {
        bool shift = s.verb == "shift+drag";
        int x1 = toInt(a[0]), y1 = toInt(a[1]), x2 = toInt(a[2]), y2 = toInt(a[3]);
        if (shift) push(keyEvent(VK_SHIFT, true));
        push(mouseEvent(T::MouseMove, x1, y1));
        push(mouseEvent(T::ButtonDown, x1, y1, InputEvent::Left));
        // The drag is a single jump from start to end: the program sees one move with the button
        // down, not a path of points. Shift, if asked for, is held around the whole gesture.
        push(mouseEvent(T::MouseMove, x2, y2));
        push(mouseEvent(T::ButtonUp, x2, y2, InputEvent::Left));
        if (shift) push(keyEvent(VK_SHIFT, false));
        return true;
    }
    if (s.verb == "screenshot") {
        if (!display->snapshot(a[0])) fail(s, "cannot write " + a[0]);
        // Taking a picture pushes no input, so the result is false even when it failed; fail() has
        // then already moved `next` to the end.
        return false;
    }
    if (s.verb == "dump" && a.size() == 1 && lower(a[0]) == "windows") {
        dumpWindows(*out);
        return false;
    }
    // A command of the program: by its first two words, else by its first word.
    auto& table = commands();
    std::vector<std::string> rest = a;
    // With commands "open" and "open file" registered, the step "open file a.txt" finds the longer
    // one, which gets just "a.txt". With only "open" registered, that command gets "file" and
    // "a.txt".
    auto it = a.empty() ? table.end() : table.find(s.verb + " " + lower(a[0]));
    if (it != table.end()) {
        rest.erase(rest.begin());
    } else {
        it = table.find(s.verb);
    }
    if (it == table.end()) {
        fail(s, "unknown step \"" + s.verb + (a.empty() ? "" : " " + a[0]) + "\"");
        return false;
    }
    if (!it->second(rest, *out)) fail(s, "\"" + s.verb + "\" failed");
    out->flush();
    return false;
}

// The display calls this for more input. True means the script goes on: input was pushed, the
// clock was moved, or the program must first do its own work. False means nothing more will come,
// because the steps are used up or the runner is gone.
bool ScriptRunner::State::feed() {
    if (detached) return false;
    if (!programIdle()) return true;  // not yet: the program has work of its own first
    while (next < steps.size()) {
        const ScriptStep& s = steps[next];
        if (s.verb == "wait" && lower(s.args[0]) == "idle") {
            // Not between two steps of the program's own work (a file operation looking for input
            // between two files): only once a loop waits for input.
            if (!user::state().waitingForInput) return true;
            ++next;
            continue;
        }
        if (s.verb == "wait") {
            DWORD now = user::now();
            // The end time is fixed on the first visit and kept in the state, since one wait can
            // take many calls. Waits are at most 999999999 ms, so the signed difference below
            // stays valid across a wrap of the clock.
            if (!waiting) {
                waiting = true;
                waitUntil = now + static_cast<DWORD>(toInt(s.args[0]));
            }
            int32_t left = static_cast<int32_t>(waitUntil - now);
            if (left > 0) {
                // Move time on to the next timer (or to the end of the wait), so that every timer
                // fires as often as it would in real time.
                DWORD due;
                // For `wait 1000` with a timer due in 300 ms the clock moves by 300 and the call
                // returns; the program handles the timer, and a later call finds 700 ms left.
                int32_t step = left;
                if (user::nextTimerDue(due))
                    step = std::min(step, std::max<int32_t>(0, static_cast<int32_t>(due - now)));
                display->advance(static_cast<uint32_t>(step));
                return true;
            }
            waiting = false;
            ++next;
            continue;
        }
        // Counted on before the step runs, so that fail() can set `next` to the end, and a feed()
        // entered from within the step would not run it a second time.
        ++next;
        if (run(s)) return true;
        // Steps without input, such as commands, may still have posted messages or made windows
        // need painting; those are handled before the next step sees the program.
        if (!programIdle()) return true;
    }
    // Set after a failed step as well, so finished() alone does not mean success; error() is empty
    // only if no step failed.
    finished = true;
    return false;
}

// Only stores its arguments; no step can run until attach() has been called.
ScriptRunner::ScriptRunner(HeadlessDisplay& display, std::vector<ScriptStep> steps, std::ostream& out)
    : state_(std::make_shared<State>()) {
    state_->display = &display;
    state_->steps = std::move(steps);
    state_->out = &out;
}

// The display may still hold the feeder and, through it, the state. The flag makes feed() return
// before it touches the display or the output stream again.
ScriptRunner::~ScriptRunner() { state_->detached = true; }

void ScriptRunner::attach() {
    // The feeder captures its own shared_ptr, not `this`, so calling it after the runner is
    // destroyed remains valid.
    std::shared_ptr<State> st = state_;
    st->display->setFeeder([st] { return st->feed(); });
}

bool ScriptRunner::finished() const { return state_->finished; }

const std::string& ScriptRunner::error() const { return state_->error; }

// Parses and attaches in one step; on failure the result is null and `error` says why. The caller
// must keep the runner, since destroying it stops the script, and must keep `out` alive just as
// long.
std::unique_ptr<ScriptRunner> startScriptText(const std::string& text, std::ostream& out, std::string& error) {
    // The cast gives null both for another kind of display and when there is none.
    auto* display = dynamic_cast<HeadlessDisplay*>(currentDisplay());
    if (!display) {
        error = "scripts need the headless display";
        return nullptr;
    }
    std::vector<ScriptStep> steps;
    if (!parseScript(text, steps, error)) return nullptr;
    auto runner = std::make_unique<ScriptRunner>(*display, std::move(steps), out);
    runner->attach();
    return runner;
}

std::unique_ptr<ScriptRunner> startScriptFile(const std::string& path, std::ostream& out, std::string& error) {
    // Binary mode leaves line ends as they are in the file; parseScript drops the '\r' of CRLF
    // lines itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return startScriptText(text.str(), out, error);
}
