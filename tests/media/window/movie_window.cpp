// For the test under a virtual display: the opening plays in the real
// window; two seconds in, the display is grabbed with the command that
// OSK_MOVIE_SHOT holds, and the movie is closed again. Exit code 0 when the
// movie played and the grab succeeded.
#include <cstdio>
#include <cstdlib>

#include "baselib/platform.h"
#include "baselib/screen.h"
#include "host/host.h"
#include "media/movie.h"

namespace {

intptr_t WindowProc(const host::Message& message) {
    if (message.id == host::MessageId::MediaNotify) OnMovieNotify(message.wParam, message.lParam);
    if (message.id == host::MessageId::PositionChanged) CentreMovieWindow();
    return BaseWindowProc(message);
}

int ShowOpening() {
    host::SetWindowProc(WindowProc);
    if (!host::CreateMainWindow("movie") || !AddScreen(640, 480, true) || !StartBaseLibrary()) return 2;
    if (!InitMoviePlayback() || !OpenMovie("D:\\OPEN.AVI")) return 3;
    StartMovie();
    uint64_t until = host::Milliseconds() + 2000;
    while (host::Milliseconds() < until && MoviePlayingFlag) PumpMessages();
    if (!MoviePlayingFlag) return 4;
    host::PresentFrame();
    const char* shot = std::getenv("OSK_MOVIE_SHOT");
    int grabbed = shot ? std::system(shot) : 0;
    std::fprintf(stderr, "movie: frame shown, grab %s\n", grabbed == 0 ? "taken" : "failed");
    CloseMovie();
    return grabbed == 0 ? 0 : 5;
}

}  // namespace

int main(int argc, char** argv) { return host::Main(argc, argv, ShowOpening); }
