#include "baselib/platform.h"

#include <algorithm>
#include <new>

#include "baselib/draw.h"
#include "baselib/drive.h"
#include "baselib/keyqueue.h"
#include "baselib/screen.h"

void (*OutOfMemoryCallback)() = nullptr;
int FirstRemovableDrive = 0;
int ButtonState = 0;

namespace {

// The buttons pressed since a read last looked for a press. A press and its
// release can come in the same instant (a tap, a remote desktop, a click a
// program makes), and a pump that does not look for a press may take both:
// the next read that looks for one still sees the press, and the read after
// it the release, so no click is passed by because its button was already
// up when the waiting code looked.
int unreadPresses = 0;

void Press(int bit) {
    ButtonState |= bit;
    unreadPresses |= bit;
}

bool screensStarted = false;
std::new_handler previousNewHandler = nullptr;
void (*closeCallback)() = nullptr;
void (*activateCallback)(int) = nullptr;
int storedExitCode = 0;
bool exiting = false;

struct Placement {
    int width = 0, height = 0, flags = 0;
    bool minimised = false;
} placement;

void NewHandler() {
    if (!OutOfMemoryHandler()) throw std::bad_alloc();
}

// The first drive of removable kind, A = 1; 0 when there is none.
int FindFirstRemovableDrive() {
    for (int drive = 1; drive <= 26; ++drive)
        if (GetDriveKind(drive) == DriveRemovable) return drive;
    return 0;
}

void Dispatch(const host::Message& message) {
    host::TranslateMessage(message);
    host::DispatchMessage(message);
}

}  // namespace

bool StartBaseLibrary() {
    if (CreateScreens() == 0) {
        ResetDrawing();
        screensStarted = true;
    }
    FirstRemovableDrive = FindFirstRemovableDrive();
    OutOfMemoryCallback = nullptr;
    previousNewHandler = std::set_new_handler(NewHandler);
    return screensStarted;
}

void StopBaseLibrary(int exitCode, int release) {
    std::set_new_handler(previousNewHandler);
    if (screensStarted) {
        ClearScreen();
        if (release) ReleaseScreens();
    }
    ExitProgram(exitCode);
    // Reached only from within a shutdown already under way.
    host::ExitProcess(exitCode);
}

int ExitProgram(int exitCode) {
    if (exiting) return 0;
    exiting = true;
    closeCallback = nullptr;
    storedExitCode = exitCode;
    host::DestroyMainWindow();
    host::ExitProcess(exitCode);
}

int OutOfMemoryHandler() {
    if (!OutOfMemoryCallback) return 0;
    OutOfMemoryCallback();
    return 1;
}

void PumpMessages() {
    host::Message message;
    if (host::PeekMessage(message)) Dispatch(message);
}

int DiscardInput(int kind) {
    if (kind == 1) {
        uint16_t key, aux;
        while (KeyAvailable()) TakeKey(key, aux);
        return 0;
    }
    if (kind != 2) return 0;
    host::Message message;
    while (host::PeekMessage(message)) {
        switch (message.id) {
        case host::MessageId::LButtonDown: Press(1); break;
        case host::MessageId::LButtonUp: ButtonState &= ~1; break;
        case host::MessageId::RButtonDown: Press(2); break;
        case host::MessageId::RButtonUp: ButtonState &= ~2; break;
        default: Dispatch(message); continue;
        }
        host::DispatchMessage(host::Message{});
    }
    // The presses go with their messages: they count as seen.
    const int presses = unreadPresses;
    unreadPresses = 0;
    return presses;
}

intptr_t BaseWindowProc(const host::Message& message) {
    using host::MessageId;
    switch (message.id) {
    case MessageId::Destroy:
        ReleaseScreens();
        host::PostQuit(storedExitCode);
        return 0;
    case MessageId::Size:
        if (message.wParam == host::SizeMinimised) {
            placement.minimised = true;
        } else if (message.wParam == host::SizeRestored && placement.minimised) {
            placement.minimised = false;
            PlaceWindow(placement.width, placement.height, placement.flags);
        }
        return host::DefaultWindowProc(message);
    case MessageId::Activate:
        if (activateCallback) activateCallback(message.wParam != 0 ? 1 : 0);
        return host::DefaultWindowProc(message);
    case MessageId::SetFocus:
        host::InvalidateMainWindow();
        return 0;
    case MessageId::Paint: {
        int width = 0, height = 0;
        GetScreenSize(width, height);
        BlitToWindow(0, 0, 0, width, height);
        return 0;
    }
    case MessageId::Close:
        // The window is never destroyed by its close box: the callback decides.
        if (closeCallback) {
            void (*callback)() = closeCallback;
            closeCallback = nullptr;
            callback();
            closeCallback = callback;
        }
        return 0;
    case MessageId::EraseBackground: return 0;
    case MessageId::KeyDown: OnKeyDownMessage(message.wParam, message.lParam); return 0;
    case MessageId::Char: OnCharMessage(message.wParam, message.lParam); return 0;
    case MessageId::LButtonDown: Press(1); return host::DefaultWindowProc(message);
    case MessageId::LButtonUp: ButtonState &= ~1; return host::DefaultWindowProc(message);
    case MessageId::RButtonDown: Press(2); return host::DefaultWindowProc(message);
    case MessageId::RButtonUp: ButtonState &= ~2; return host::DefaultWindowProc(message);
    case MessageId::PaletteChanged:
        if (message.wParam == 1) return host::DefaultWindowProc(message);
        [[fallthrough]];
    case MessageId::QueryNewPalette:
        // The host recolours the picture itself whenever the palette changes.
        return 0;
    default: return host::DefaultWindowProc(message);
    }
}

void SetCloseCallback(void (*callback)()) { closeCallback = callback; }
void SetActivateCallback(void (*callback)(int)) { activateCallback = callback; }

namespace {

// Pumps one message, then the pointer held within the current screen; a
// coordinate that had to be held forgets the buttons, so that none released
// outside the window is left down.
void ReadPointer(int& x, int& y) {
    PumpMessages();
    int width = 0, height = 0;
    GetScreenSize(width, height);
    host::GetCursorPosition(x, y);
    int heldX = std::clamp(x, 0, std::max(width - 1, 0));
    int heldY = std::clamp(y, 0, std::max(height - 1, 0));
    if (heldX != x || heldY != y) ForgetButtons();
    x = heldX;
    y = heldY;
}

}  // namespace

void ReadMouse(int& x, int& y, int& buttons) {
    ReadPointer(x, y);
    buttons = ButtonState | unreadPresses;
    unreadPresses = 0;
}

void ReadMouseNow(int& x, int& y, int& buttons) {
    ReadPointer(x, y);
    buttons = ButtonState;
}

void ForgetButtons() {
    ButtonState = 0;
    unreadPresses = 0;
}

uint64_t GetTick() { return host::Milliseconds() / 50; }

void Delay(int sixtieths) {
    if (sixtieths <= 0) return;
    uint64_t start = host::Milliseconds();
    uint64_t wait = static_cast<uint64_t>(sixtieths) * 50 / 3;
    while (host::Milliseconds() - start < wait) PumpMessages();
}

namespace {

void WorkAreaEdges(int& right, int& bottom) {
    if (!host::GetWorkAreaEdges(right, bottom)) host::GetDesktopSize(right, bottom);
}

}  // namespace

void GetWorkArea(int& width, int& height) {
    WorkAreaEdges(width, height);
    host::WindowMetrics metrics = host::GetWindowMetrics();
    height -= metrics.captionHeight + metrics.menuBarHeight;
}

void PlaceWindow(int width, int height, int flags) {
    placement.width = width;
    placement.height = height;
    placement.flags = flags;
    if (placement.minimised) return;
    int right = 0, bottom = 0;
    WorkAreaEdges(right, bottom);
    host::WindowMetrics metrics = host::GetWindowMetrics();
    int screenWidth = 0, screenHeight = 0;
    GetScreenSize(screenWidth, screenHeight);
    int clientWidth = std::clamp(width, 0, std::max(screenWidth, 0));
    int clientHeight = std::clamp(height, 0, std::max(screenHeight, 0));
    int windowWidth = clientWidth + 2 * metrics.borderWidth;
    int windowHeight = clientHeight + 2 * metrics.borderHeight + metrics.captionHeight + metrics.menuBarHeight;
    int x = 0, y = 0;
    if (flags & 1) {
        x = (right - windowWidth) / 2;
        y = (bottom - windowHeight) / 2;
    } else {
        host::GetMainWindowPosition(x, y);
        if ((flags & 0x8000) != 0) {
            if (x + windowWidth > right) x = right + metrics.borderWidth - windowWidth;
            if (y + windowHeight > bottom) y = bottom + metrics.borderHeight - windowHeight;
        }
    }
    host::MoveMainWindow(x, y, clientWidth, clientHeight);
    host::InvalidateMainWindow();
}

void FlushFileWrites() {}
int QueryMachineOption(int) { return 0; }
int IsDiskReady(int) { return 0; }
void SetMousePosition(int, int) {}
void SetColourMask(int) {}
void SetDeviceValue(int, int) {}
void SetDeviceOption(int, int) {}
