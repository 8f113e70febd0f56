// Inside host/: what each backend (SDL, headless) supplies to the common
// parts of the host layer (the message queue, the frame, cursors, boxes).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/audio_output.h"
#include "host/headless.h"
#include "host/host.h"

namespace host::detail {

class Backend {
public:
    virtual ~Backend() = default;

    // Turns waiting platform events into messages (EnqueueInput). Called by
    // PeekMessage when no message waits; never blocks.
    virtual void Poll() = 0;
    virtual uint64_t Milliseconds() = 0;

    virtual DisplayInfo GetDisplayInfo() = 0;
    virtual WindowMetrics GetWindowMetrics() = 0;
    virtual bool GetWorkAreaEdges(int& right, int& bottom) = 0;
    virtual void GetDesktopSize(int& width, int& height) = 0;

    virtual bool CreateWindow(const std::string& titleUtf8) = 0;
    virtual void DestroyWindow() = 0;
    virtual void ShowWindow() = 0;
    virtual void MoveWindow(int x, int y, int width, int height) = 0;
    virtual void GetWindowPosition(int& x, int& y) = 0;
    virtual void GetCursorPosition(int& x, int& y) = 0;

    // The frame or its palette changed; present when convenient.
    virtual void FrameChanged() = 0;
    virtual void PresentNow() = 0;
    // Shows a cursor made for a resource id (0: the arrow).
    virtual void ShowCursorImage(int resourceId) = 0;

    virtual BoxResult ShowMessageBox(const std::string& textUtf8, const std::string& captionUtf8,
                                     BoxButtons buttons, BoxIcon icon) = 0;
    virtual int ShowAboutBox(const AboutBox& boxUtf8) = 0;
    virtual void RequestHelp(HelpCommand command, const std::string& file, uint32_t context) = 0;

    // The movie's picture or place changed; present when convenient.
    virtual void MovieChanged() {}
    // What the audio devices play through.
    virtual AudioOutput& Audio() = 0;

    // Called by ExitProcess just before the process ends.
    virtual void Shutdown() {}
};

Backend& CurrentBackend();
void SetBackend(std::unique_ptr<Backend> backend);

// Puts a message from the platform (or a script) at the end of the queue.
void EnqueueInput(const Message& message);
// Whether a message (or a paint) waits in the queue, so a poll must not rest.
bool MessagesWaiting();
// Drops every waiting message (a fresh start of the headless backend).
void ClearMessageQueue();
// Asks for a paint message once no other message waits.
void InvalidateWindow();
// Forgets the window and the cursors (a fresh start of the headless backend).
void ForgetMainWindow();
void ForgetCursors();

// The open movie as the backends show it.
struct MovieView : headless::MovieShot {
    uint64_t version = 0;  // grows with every change of picture or place
};
const MovieView& CurrentMovie();
// Brings the playing movie up to the clock; called by PeekMessage.
void AdvanceMovie();
// Whether a message of the platform's input goes on to the game: a press on
// the movie becomes its SetCursor message, and the release after it is dropped.
bool RouteMovieInput(Message& message);
// Closes the movie without a notice (a fresh start of the headless backend).
void ForgetMovie();

std::unique_ptr<Backend> MakeHeadlessBackend();
std::unique_ptr<Backend> MakeSdlBackend(int scale, bool fullscreen);

// A text setting of the settings file (the key=value lines), empty when unset.
std::string ReadTextSetting(std::string_view name);

// The glyph font chosen by --glyph-font, before OpenGlyphFont.
void SetGlyphFontPath(std::string path);

}  // namespace host::detail
