// The message queue: every event the game sees passes through PeekMessage.
#include <deque>

#include "host/backend.h"

namespace host {
namespace {

std::deque<Message> queue;
WindowProc windowProc = nullptr;
// The window needs painting. Like the platform's own paint message it is
// not queued: it comes, once however often it was asked for, when no other
// message waits.
bool paintPending = false;
MessageHook messageHook = nullptr;

bool Take(Message& out) {
    if (queue.empty()) {
        if (!paintPending) return false;
        paintPending = false;
        if (!HasMainWindow()) return false;
        out = Message{MessageId::Paint, 0, 0};
        return true;
    }
    out = queue.front();
    queue.pop_front();
    return true;
}

}  // namespace

namespace detail {

void EnqueueInput(const Message& message) {
    Message routed = message;
    if (RouteMovieInput(routed)) queue.push_back(routed);
}
void ClearMessageQueue() {
    queue.clear();
    paintPending = false;
    messageHook = nullptr;
}

bool MessagesWaiting() { return !queue.empty() || paintPending; }
void InvalidateWindow() { paintPending = true; }

}  // namespace detail

bool PeekMessage(Message& out) {
    detail::CurrentBackend().Poll();
    detail::PollAudioDevices();
    detail::AdvanceMovie();
    if (!Take(out)) return false;
    if (messageHook) messageHook(out);
    return true;
}

void TranslateMessage(const Message& message) {
    if (message.id != MessageId::KeyDown) return;
    uintptr_t character = 0;
    switch (static_cast<Key>(message.wParam)) {
    case Key::Enter: character = 13; break;
    case Key::Escape: character = 27; break;
    case Key::Backspace: character = 8; break;
    case Key::Tab: character = 9; break;
    default: return;
    }
    // The character follows its key-down at once, before later input.
    queue.push_front(Message{MessageId::Char, character, 0});
}

intptr_t DispatchMessage(const Message& message) {
    if (windowProc) return windowProc(message);
    return DefaultWindowProc(message);
}

void SetWindowProc(WindowProc proc) { windowProc = proc; }
void SetMessageHook(MessageHook hook) { messageHook = hook; }

void PostMessage(const Message& message) { queue.push_back(message); }

void PostQuit(int exitCode) {
    queue.push_back(Message{MessageId::Quit, static_cast<uintptr_t>(exitCode), 0});
}

intptr_t DefaultWindowProc(const Message& message) {
    if (message.id == MessageId::Close) DestroyMainWindow();
    return 0;
}

}  // namespace host
