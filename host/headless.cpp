// The headless backend: no display, a virtual clock, input from the tests
// or from a script, and records of everything shown.
#include "host/headless.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>

#include "host/backend.h"
#include "host/frame.h"
#include "host/script.h"

namespace host {
namespace headless {
namespace {

// Virtual milliseconds between two script steps, so that a loop that
// drains the queue stops between them as it would between real events.
constexpr uint64_t StepGap = 5;
// Virtual time the program gets after the last step before an exit at the end.
constexpr uint64_t EndGrace = 2000;

// Everything the backend answers with or records, apart from sound and the picture. The backend
// object and the free functions for tests work on the same single instance. The initial values
// here are the state that Reset returns to, so a new field needs no line of its own there.
struct State {
    uint64_t clock = 0;
    uint32_t clockStep = 1;
    int pointerX = 0, pointerY = 0;
    std::deque<BoxResult> answers;
    DisplayInfo display;
    int desktopWidth = 1024, desktopHeight = 768;
    bool workAreaKnown = true;
    int workRight = 1024, workBottom = 738;
    WindowMetrics metrics{18, 18, 3, 3};
    std::vector<BoxRecord> boxes;
    std::vector<AboutBox> aboutBoxes;
    std::vector<HelpRecord> helps;
    std::vector<int> cursors;
    WindowState window;
    std::string shotFolder = ".";
    std::vector<detail::ScriptStep> script;
    size_t scriptNext = 0;
    // The clock time before which no further script step runs.
    uint64_t scriptDue = 0;
    bool exitAtEnd = false;
};

State state;

// The position moves when a message is injected, not when the program fetches it, so
// GetCursorPosition can be ahead of mouse messages still in the queue.
void TrackPointer(const Message& message) {
    switch (message.id) {
    case MessageId::MouseMove:
    case MessageId::LButtonDown:
    case MessageId::LButtonUp:
    case MessageId::RButtonDown:
    case MessageId::RButtonUp:
        state.pointerX = PointParamX(message.lParam);
        state.pointerY = PointParamY(message.lParam);
        break;
    default:
        break;
    }
}

void TakeShot(const std::string& name) {
    std::string path = state.shotFolder + "/" + name;
    // A failed shot is reported but does not stop the run.
    if (!WriteFramePng(path)) std::fprintf(stderr, "headless: could not write the shot %s\n", path.c_str());
}

// Runs script steps that are due; at most one input step a poll, with the
// steps that come in the same instant as it.
void RunScript() {
    // Answers and shots do not use up the poll: the loop goes on to the next step until it meets
    // an input step, a wait that is not over, or the end.
    while (state.scriptNext < state.script.size() && state.clock >= state.scriptDue) {
        const detail::ScriptStep& step = state.script[state.scriptNext++];
        switch (step.kind) {
        case detail::ScriptStep::Kind::Answer: state.answers.push_back(step.answer); continue;
        case detail::ScriptStep::Kind::Shot: TakeShot(step.text); continue;
        // The wait counts from the present clock: at 100, a wait of 50 makes the next step due at
        // 150, and the loop condition ends this poll.
        case detail::ScriptStep::Kind::Wait: state.scriptDue = state.clock + step.milliseconds; continue;
        case detail::ScriptStep::Kind::Text: TypeText(step.text); break;
        case detail::ScriptStep::Kind::Message: Inject(step.message); break;
        }
        // Steps tied to the one before are injected in the same poll, and only their message is
        // used.
        while (state.scriptNext < state.script.size() && state.script[state.scriptNext].withPrevious)
            Inject(state.script[state.scriptNext++].message);
        state.scriptDue = state.clock + StepGap;
        return;
    }
    // After a last input step at clock 1000, scriptDue is 1005 and the exit comes at 3005. A wait
    // at the end of the script moves that time back further.
    if (state.exitAtEnd && state.scriptNext >= state.script.size() && state.clock >= state.scriptDue + EndGrace) {
        std::fprintf(stderr, "headless: the script ended before the program did\n");
        ExitProcess(3);
    }
}

// Has no data of its own, so replacing the object loses nothing that was set up or recorded.
class HeadlessBackend final : public detail::Backend {
public:
    void Poll() override {
        // The clock moves before the script runs, so a step due at the new time is delivered in
        // this same poll.
        state.clock += state.clockStep;
        RunScript();
    }
    uint64_t Milliseconds() override { return state.clock; }
    DisplayInfo GetDisplayInfo() override { return state.display; }
    WindowMetrics GetWindowMetrics() override { return state.metrics; }
    bool GetWorkAreaEdges(int& right, int& bottom) override {
        // On failure the caller's two edges are left untouched.
        if (!state.workAreaKnown) return false;
        right = state.workRight;
        bottom = state.workBottom;
        return true;
    }
    void GetDesktopSize(int& width, int& height) override {
        width = state.desktopWidth;
        height = state.desktopHeight;
    }
    bool CreateWindow(const std::string& titleUtf8) override {
        // A new window starts from a fresh record, so the position and size of an earlier one are
        // forgotten.
        state.window = WindowState{};
        state.window.exists = true;
        state.window.title = titleUtf8;
        return true;
    }
    // Title and position stay readable after the window is gone.
    void DestroyWindow() override { state.window.exists = state.window.shown = false; }
    void ShowWindow() override { state.window.shown = true; }
    void MoveWindow(int x, int y, int width, int height) override {
        state.window.x = x;
        state.window.y = y;
        state.window.width = width;
        state.window.height = height;
    }
    void GetWindowPosition(int& x, int& y) override {
        x = state.window.x;
        y = state.window.y;
    }
    void GetCursorPosition(int& x, int& y) override {
        x = state.pointerX;
        y = state.pointerY;
    }
    // Nothing has to be presented, since CurrentFrame reads the shared frame directly.
    void FrameChanged() override {}
    void PresentNow() override {}
    void ShowCursorImage(int resourceId) override { state.cursors.push_back(resourceId); }
    BoxResult ShowMessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                             BoxIcon icon) override {
        BoxResult answer = buttons == BoxButtons::Ok ? BoxResult::Ok : BoxResult::Cancel;
        // A waiting answer is used up even when the box cannot offer it: a queued Retry meeting an
        // OK box is removed, and the box answers Ok.
        if (!state.answers.empty()) {
            answer = state.answers.front();
            state.answers.pop_front();
        }
        // An answer the box does not offer counts as its cancel.
        if (buttons == BoxButtons::Ok) answer = BoxResult::Ok;
        if (buttons == BoxButtons::OkCancel && answer == BoxResult::Retry) answer = BoxResult::Cancel;
        if (buttons == BoxButtons::RetryCancel && answer == BoxResult::Ok) answer = BoxResult::Cancel;
        // The record holds the answer the program received, not the one that was queued.
        state.boxes.push_back(BoxRecord{text, caption, buttons, icon, answer});
        return answer;
    }
    int ShowAboutBox(const AboutBox& box) override {
        state.aboutBoxes.push_back(box);
        return 1;
    }
    void RequestHelp(HelpCommand command, const std::string& file, uint32_t context) override {
        state.helps.push_back(HelpRecord{command, file, context});
    }
    detail::AudioOutput& Audio() override { return detail::HeadlessAudioOutput(); }
};

}  // namespace

void Start() {
    detail::SetBackend(std::make_unique<HeadlessBackend>());
    Reset();
}

void Reset() {
    // The devices are reset before the sound state, so a stop recorded on the way is wiped too.
    // Sound and clock must go back together, because play positions are the clock less a start
    // time and would wrap below zero.
    detail::ResetAudioDevices();
    detail::ResetHeadlessAudio();
    state = State{};
    detail::ClearMessageQueue();
    detail::ForgetMainWindow();
    detail::ForgetMovie();
    detail::ForgetCursors();
    detail::ResetFrame();
    SetWindowProc(nullptr);
}

// Only the clock moves here; script steps that become due wait for the next poll.
void AdvanceClock(uint64_t milliseconds) { state.clock += milliseconds; }
// With a step of 0 polling no longer moves the clock, and time passes only through AdvanceClock.
void SetClockStep(uint32_t millisecondsPerPeek) { state.clockStep = millisecondsPerPeek; }

void Inject(const Message& message) {
    TrackPointer(message);
    detail::EnqueueInput(message);
}

void PressKey(Key key) { Inject(Message{MessageId::KeyDown, static_cast<uintptr_t>(key), 0}); }

void TypeText(std::string_view utf8) {
    // The unsigned type keeps bytes above 0x7F from being sign-extended in the message. A hiragana
    // A arrives as two messages, 0x82 and 0xA0.
    for (unsigned char c : Utf8ToSjis(utf8)) Inject(Message{MessageId::Char, c, 0});
}

void MovePointer(int x, int y) { Inject(Message{MessageId::MouseMove, 0, MakePointParam(x, y)}); }
void ButtonDown(int x, int y, bool right) {
    Inject(Message{right ? MessageId::RButtonDown : MessageId::LButtonDown, 0, MakePointParam(x, y)});
}
void ButtonUp(int x, int y, bool right) {
    Inject(Message{right ? MessageId::RButtonUp : MessageId::LButtonUp, 0, MakePointParam(x, y)});
}
void Click(int x, int y, bool right) {
    // Both messages enter the queue at the same clock time.
    ButtonDown(x, y, right);
    ButtonUp(x, y, right);
}
void RequestClose() { Inject(Message{MessageId::Close, 0, 0}); }
void ChooseMenu(int command) { Inject(Message{MessageId::Command, static_cast<uintptr_t>(command), 0}); }

void QueueBoxAnswer(BoxResult answer) { state.answers.push_back(answer); }

void SetDisplayInfo(const DisplayInfo& display) { state.display = display; }
void SetDesktopSize(int width, int height) {
    state.desktopWidth = width;
    state.desktopHeight = height;
}
void SetWorkArea(int right, int bottom) {
    // Giving edges also undoes an earlier SetWorkAreaUnknown.
    state.workAreaKnown = true;
    state.workRight = right;
    state.workBottom = bottom;
}
void SetWorkAreaUnknown() { state.workAreaKnown = false; }
void SetWindowMetrics(const WindowMetrics& metrics) { state.metrics = metrics; }

// These references look into the live state: they show later records too, and ClearRecords or
// Reset empties them.
const std::vector<BoxRecord>& Boxes() { return state.boxes; }
const std::vector<AboutBox>& AboutBoxes() { return state.aboutBoxes; }
const std::vector<HelpRecord>& HelpRequests() { return state.helps; }
const std::vector<int>& CursorChanges() { return state.cursors; }
// Forgets what was shown and played, but keeps queued answers, the clock and the window.
void ClearRecords() {
    state.boxes.clear();
    state.aboutBoxes.clear();
    state.helps.clear();
    state.cursors.clear();
    ClearAudioRecords();
}

WindowState Window() { return state.window; }

// The shot is a full copy, so later blits and palette changes do not alter it.
FrameShot CurrentFrame() {
    const detail::Frame& frame = detail::TheFrame();
    FrameShot shot;
    shot.width = frame.width;
    shot.height = frame.height;
    shot.pixels = frame.pixels;
    shot.palette.assign(frame.palette, frame.palette + 256);
    return shot;
}

bool WriteFramePng(const std::string& path) { return WritePng(path, CurrentFrame()); }

MovieShot CurrentMovie() { return detail::CurrentMovie(); }

// An empty name becomes the current folder, since joining it with a slash would point at the root.
// Reset restores that default, so the folder has to be set afterwards.
void SetShotFolder(std::string folder) { state.shotFolder = folder.empty() ? "." : std::move(folder); }

bool LoadScript(std::string_view text, std::string& error, bool exitAtEnd) {
    std::vector<detail::ScriptStep> steps;
    detail::ScriptSetup setup;
    // Parsing fills local variables, so a script with an error leaves the running one and the
    // display settings as they were.
    if (!detail::ParseScript(text, steps, setup, error)) return false;
    if (setup.hasDisplay) state.display = setup.display;
    if (setup.hasDesktop) SetDesktopSize(setup.desktopWidth, setup.desktopHeight);
    if (setup.hasWorkArea) {
        if (setup.workAreaKnown) SetWorkArea(setup.workRight, setup.workBottom);
        else SetWorkAreaUnknown();
    }
    state.script = std::move(steps);
    state.scriptNext = 0;
    // The first step is due at once and runs at the next poll.
    state.scriptDue = state.clock;
    state.exitAtEnd = exitAtEnd;
    return true;
}

bool LoadScriptFile(const std::string& path, std::string& error, bool exitAtEnd) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadScript(text.str(), error, exitAtEnd);
}

// True once the last step has been taken, though its messages may still be queued, and also when
// no script was loaded.
bool ScriptFinished() { return state.scriptNext >= state.script.size(); }

}  // namespace headless

namespace detail {

// Unlike Start, this neither installs the backend nor resets anything, so settings made earlier
// still hold.
std::unique_ptr<Backend> MakeHeadlessBackend() {
    auto backend = std::make_unique<headless::HeadlessBackend>();
    return backend;
}

}  // namespace detail
}  // namespace host
