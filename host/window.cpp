// The main window, the display and the boxes: the common entry points that
// hand their work to the running backend.
#include "host/backend.h"

namespace host {
namespace {

// Gates the calls that need a window, making them do nothing without one. It must follow the
// backend's real window, so creation, destruction and ForgetMainWindow all update it.
bool windowExists = false;

}  // namespace

DisplayInfo GetDisplayInfo() { return detail::CurrentBackend().GetDisplayInfo(); }
WindowMetrics GetWindowMetrics() { return detail::CurrentBackend().GetWindowMetrics(); }
bool GetWorkAreaEdges(int& right, int& bottom) {
    return detail::CurrentBackend().GetWorkAreaEdges(right, bottom);
}
void GetDesktopSize(int& width, int& height) { detail::CurrentBackend().GetDesktopSize(width, height); }

bool CreateMainWindow(std::string_view title) {
    // A second call succeeds without touching the existing window, so its new title is ignored.
    // After a failed creation the flag stays false and a later call tries again.
    if (windowExists) return true;
    windowExists = detail::CurrentBackend().CreateWindow(SjisToUtf8(title));
    return windowExists;
}

bool HasMainWindow() { return windowExists; }

void ShowMainWindow() {
    if (windowExists) detail::CurrentBackend().ShowWindow();
}

void DestroyMainWindow() {
    if (!windowExists) return;
    // Cleared before the backend call and the message, so a Destroy handler already sees no
    // window, and a nested DestroyMainWindow returns at once instead of sending the message again.
    windowExists = false;
    detail::CurrentBackend().DestroyWindow();
    DispatchMessage(Message{MessageId::Destroy, 0, 0});
}

void MoveMainWindow(int x, int y, int width, int height) {
    if (windowExists) detail::CurrentBackend().MoveWindow(x, y, width, height);
}

void GetMainWindowPosition(int& x, int& y) { detail::CurrentBackend().GetWindowPosition(x, y); }

void InvalidateMainWindow() {
    if (windowExists) detail::InvalidateWindow();
}

void GetCursorPosition(int& x, int& y) { detail::CurrentBackend().GetCursorPosition(x, y); }

BoxResult ShowMessageBox(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) {
    return detail::CurrentBackend().ShowMessageBox(SjisToUtf8(text), SjisToUtf8(caption), buttons, icon);
}

int ShowAboutBox(const AboutBox& box) {
    // The texts are converted into a separate box, so the caller's stays in Shift-JIS while the
    // backend receives UTF-8.
    AboutBox utf8;
    utf8.caption = SjisToUtf8(box.caption);
    for (int i = 0; i < 3; ++i) utf8.lines[i] = SjisToUtf8(box.lines[i]);
    return detail::CurrentBackend().ShowAboutBox(utf8);
}

void RequestHelp(HelpCommand command, std::string_view file, uint32_t context) {
    detail::CurrentBackend().RequestHelp(command, std::string(file), context);
}

uint64_t Milliseconds() { return detail::CurrentBackend().Milliseconds(); }

namespace detail {

// Drops the flag alone: the backend is not asked to destroy anything and no Destroy message is
// sent. A later CreateMainWindow then asks for a new window.
void ForgetMainWindow() { windowExists = false; }

}  // namespace detail

}  // namespace host
