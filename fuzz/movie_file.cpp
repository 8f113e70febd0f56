// The movie reader: a file opened as a movie and played to its end, or for
// a few seconds, on the virtual clock.
#include "fuzz/fuzz_target.h"
#include "host/headless.h"
#include "host/host.h"
#include "tools/movie_script.h"

namespace {

// Virtual milliseconds a movie may play before it is closed.
constexpr int PlayLimit = 3000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        host::headless::Start();
        return true;
    }();
    (void)ready;
    PutFuzzFile("MOVIE.AVI", {data, size});
    host::MovieDevice movie = host::OpenMovieFile("MOVIE.AVI");
    if (movie == 0) return 0;
    host::ShowMovieWindow(movie, true);
    host::PlayMovieFromStart(movie, data[0] & 1);
    host::Message message;
    for (int peek = 0; peek < PlayLimit; ++peek) {
        if (host::PeekMessage(message) && message.id == host::MessageId::MediaNotify) break;
    }
    host::CloseMovieFile(movie);
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    // Short, small movies of a few kinds of picture, made by the data-set
    // builder's writer, so that a seed stays within the inputs the fuzzer
    // tries.
    for (const char* text : {"1 mountains\n", "1 map\n1 wall\n"}) {
        MovieScript script;
        std::string error;
        if (!ParseMovieScript(text, script, error)) continue;
        script.format = MovieFormat{64, 48, 5, 8000};
        auto paint = [&script](int frame, std::vector<uint32_t>& pixels) { PaintMovieFrame(script, frame, pixels); };
        FuzzBytes file;
        if (WriteMovie(script.format, script.FrameCount(), paint, MakeMovieSound(script), file, error))
            seeds.push_back(std::move(file));
    }
}
