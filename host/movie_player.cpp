// The movie device: one movie file at a time, its frames brought up to the
// clock (real or virtual) each time a message is peeked, the completion
// notice posted through the message queue, and presses on its picture
// turned into the movie window's own message.
#include <utility>

#include "host/backend.h"
#include "host/movie_decoder.h"

namespace host {
namespace {

// Plays one movie at a time, held in a single file-wide Player whose view is what CurrentMovie
// hands out. PlayMovieFromStart notes the start time, and AdvanceMovie then does the work: it
// reads a frame ahead into next, swaps it into view.pixels once it is due, passes the sound on and
// posts the notice at the end. Calls that take a device do nothing unless it is the open one. A
// change to the picture or its place goes through Changed, which raises the version and tells the
// backend.
struct Player {
    detail::MovieView view;
    detail::MovieDecoder decoder;
    std::string path;
    uint64_t startedAt = 0;
    // The frame read ahead, shown once it is due.
    std::vector<uint32_t> next;
    uint64_t nextDue = 0;
    bool haveNext = false;
    // Once the file has no more frames: when the last one has stood its time.
    bool drained = false;
    uint64_t endsAt = 0;
    bool pressOnMovie = false;
};

Player player;

// A closed player has device 0, so without the zero test a caller passing 0 would match it.
bool IsOpen(MovieDevice movie) { return movie != 0 && movie == player.view.device; }

void Changed() {
    ++player.view.version;
    detail::CurrentBackend().MovieChanged();
}

// The notice carries the device from the view, so it has to be posted before the view is reset.
void Notify(uintptr_t flags) {
    PostMessage(Message{MessageId::MediaNotify, flags, static_cast<intptr_t>(player.view.device)});
}

// Posts no notice itself: each caller adds the one that fits, superseded, aborted, failed or
// successful.
void EndPlaying() {
    player.view.playing = false;
    detail::CurrentBackend().Audio().StopMovieSound();
}

// Clearing the decoder's buffer afterwards keeps the same samples from being queued twice.
void PassSound() {
    std::vector<int16_t>& sound = player.decoder.Sound();
    if (sound.empty()) return;
    detail::CurrentBackend().Audio().QueueMovieSound(sound.data(), sound.size());
    sound.clear();
}

// A full-screen movie takes presses anywhere, but only while it plays. Otherwise the right and
// bottom edges lie outside: at x 10 and width 320, columns 10 to 329 count.
bool OnMovie(const Message& message) {
    const detail::MovieView& v = player.view;
    if (!v.shown) return false;
    if (v.fullScreen && v.playing) return true;
    int x = PointParamX(message.lParam), y = PointParamY(message.lParam);
    return x >= v.x && x < v.x + v.width && y >= v.y && y < v.y + v.height;
}

}  // namespace

bool MoviesAvailable() { return detail::MovieDecodersPresent(); }

MovieDevice OpenMovieFile(std::string_view path) {
    CloseMovieFile(player.view.device);
    player.view = detail::MovieView{};
    if (!player.decoder.Open(std::string(path))) {
        player.view.device = 0;
        return 0;
    }
    player.path = std::string(path);
    player.view.device = detail::NextMediaDevice();
    player.view.width = player.decoder.Width();
    player.view.height = player.decoder.Height();
    // Opaque black stands in the view until the first frame is swapped in.
    player.view.pixels.assign(static_cast<size_t>(player.view.width) * player.view.height, 0xFF000000u);
    player.haveNext = player.drained = player.pressOnMovie = false;
    return player.view.device;
}

bool GetMovieSize(MovieDevice movie, int& width, int& height) {
    if (!IsOpen(movie)) return false;
    width = player.view.width;
    height = player.view.height;
    return true;
}

void ShowMovieWindow(MovieDevice movie, bool shown) {
    if (!IsOpen(movie) || player.view.shown == shown) return;
    player.view.shown = shown;
    Changed();
}

void PlaceMovieWindow(MovieDevice movie, int x, int y) {
    if (!IsOpen(movie) || (player.view.x == x && player.view.y == y)) return;
    player.view.x = x;
    player.view.y = y;
    Changed();
}

bool PlayMovieFromStart(MovieDevice movie, bool fullScreen) {
    if (!IsOpen(movie)) return false;
    if (player.view.playing) {
        EndPlaying();
        Notify(NotifySuperseded);
    }
    // Back to the first frame: the file is read again from its start.
    if (player.view.frameIndex >= 0 || player.haveNext || player.drained) {
        // Skipped when no frame has been shown or read ahead and the end has not been met, as the
        // decoder then still stands at the start.
        if (!player.decoder.Open(player.path)) {
            Notify(NotifyFailure);
            return false;
        }
    }
    player.view.frameIndex = -1;
    player.haveNext = player.drained = false;
    player.view.fullScreen = fullScreen;
    player.view.playing = true;
    player.startedAt = Milliseconds();
    Changed();
    // Brings up the frames due at time 0 before returning, rather than at the next peek.
    detail::AdvanceMovie();
    return true;
}

void StopMovie(MovieDevice movie) {
    if (!IsOpen(movie) || !player.view.playing) return;
    EndPlaying();
    Notify(NotifyAborted);
}

void CloseMovieFile(MovieDevice movie) {
    if (!IsOpen(movie)) return;
    // Stopping comes first, so that the aborted notice still finds the device in the view.
    StopMovie(movie);
    bool wasShown = player.view.shown;
    player.view = detail::MovieView{};
    player.next.clear();
    player.haveNext = false;
    player.pressOnMovie = false;
    if (wasShown) Changed();
}

namespace detail {

const MovieView& CurrentMovie() { return player.view; }

void AdvanceMovie() {
    if (!player.view.playing) return;
    uint64_t elapsed = Milliseconds() - player.startedAt;
    bool changed = false;
    // Catches up in one call, leaving only the latest due frame in view. With frames due at 0, 40,
    // 80 and 120 and 100 ms elapsed, frameIndex goes from -1 to 2 and the frame due at 120 waits
    // in next.
    while (!player.drained) {
        if (!player.haveNext) {
            if (!player.decoder.NextFrame(player.next, player.nextDue)) {
                player.drained = true;
                // The last frame keeps its full time: due at 960 with 40 ms a frame, the movie
                // ends at 1000. A movie that gave no frame ends at once.
                player.endsAt = player.view.frameIndex < 0 ? 0 : player.nextDue + player.decoder.FrameMilliseconds();
                break;
            }
            player.haveNext = true;
        }
        if (player.nextDue > elapsed) break;
        std::swap(player.view.pixels, player.next);
        player.haveNext = false;
        ++player.view.frameIndex;
        changed = true;
    }
    PassSound();
    if (changed) Changed();
    if (player.drained && elapsed >= player.endsAt) {
        EndPlaying();
        Notify(player.decoder.Failed() ? NotifyFailure : NotifySuccessful);
    }
}

// Gives false only for the release that follows a press on the picture, wherever the pointer is by
// then. The press itself is rewritten in place and gives true.
bool RouteMovieInput(Message& message) {
    if (player.view.device == 0) return true;
    if (message.id == MessageId::LButtonDown && OnMovie(message)) {
        player.pressOnMovie = true;
        message = Message{MessageId::SetCursor, 1, static_cast<intptr_t>(MessageId::LButtonDown)};
        return true;
    }
    if (message.id == MessageId::LButtonUp && player.pressOnMovie) {
        player.pressOnMovie = false;
        return false;
    }
    return true;
}

// Unlike CloseMovieFile, this posts no notice and does not call Changed.
void ForgetMovie() {
    detail::CurrentBackend().Audio().StopMovieSound();
    player.view = MovieView{};
    player.haveNext = player.drained = player.pressOnMovie = false;
}

}  // namespace detail
}  // namespace host
