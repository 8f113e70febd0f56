#include "media/movie.h"

#include <filesystem>
#include <string>

#include "baselib/keyqueue.h"
#include "baselib/palette.h"
#include "baselib/platform.h"
#include "baselib/screen.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"

uint32_t MoviePlaySize = 0;
host::MovieDevice MovieDeviceId = 0;
int MovieOpenFlag = 0;
int MoviePlayingFlag = 0;
int MovieSkippable = 0;
int MovieSkipRequested = 0;

namespace {

// The program's key in the settings, under which its values are kept.
constexpr const char* ProgramKey = "Software\\HALVANE\\OskavelWin95";
constexpr const char* MoviePlaySizeName = "MoviePlaySize";
constexpr const char* MovieFolder = "movies";
constexpr int OpenAttempts = 5;
// 動画ファイルが開けません
constexpr const char* CannotOpenMovieText =
    "\x93\xAE\x89\xE6\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xAA\x8A\x4A\x82\xAF\x82\xDC\x82\xB9\x82\xF1";
// エラー: the caption a box gets when none is given.
constexpr const char* DefaultBoxCaption = "\x83\x47\x83\x89\x81\x5B";

// The file of the movie place that "X:\NAME" names, or an empty path when
// X is not the movie place's drive.
std::string MovieFilePath(const std::string& path) {
    if (path.size() < 4 || path[1] != ':' || path[2] != '\\' || path[0] - 'A' != MovieDrive) return {};
    std::string name = path.substr(3);
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") return {};
    return std::string(MovieFolder) + "/" + name;
}

}  // namespace

int InitMoviePlayback() {
    MoviePlaySize = ReadRegistryDword(MoviePlaySizeName, MoviePlaySize);
    if (MoviePlaySize > 1) MoviePlaySize = 0;
    return host::MoviesAvailable() ? 1 : 0;
}

uint32_t ReadRegistryDword(const char* name, uint32_t defaultValue) {
    uint32_t value = 0;
    if (host::ReadSetting(ProgramKey, name, value)) return value;
    host::WriteSetting(ProgramKey, name, defaultValue);
    return defaultValue;
}

int FindCdDrive() {
    std::error_code error;
    return std::filesystem::is_directory(MovieFolder, error) ? MovieDrive : -1;
}

void PlayMovie(const char* name, int repeat, int skippable, int tenths) {
    ReleasePaletteForMovie();
    std::string path = std::string("A:\\") + name;
    path[0] = static_cast<char>('A' + FindCdDrive());
    if (!OpenMovie(path.c_str())) {
        RestorePaletteAfterMovie();
        return;
    }
    MovieSkipRequested = 0;
    MovieSkippable = skippable;
    bool cut = false;
    do {
        StartMovie();
        // The notice of the movie's end, its failure or its stop clears the
        // flag; the pump rests between messages, so the wait keeps no
        // processor busy.
        while (MoviePlayingFlag) {
            bool asked = KeyAvailable() || (ButtonState & 3) || MovieSkipRequested;
            if (asked && MovieSkippable) {
                cut = true;
                repeat = tenths = 0;
                break;
            }
        }
        if (WaitTenthsOrClick(tenths) && MovieSkippable) repeat = 0;
    } while (repeat);
    if (cut) {
        // The key or click that cut the movie is taken first, so that the
        // pause after it is not cut at once by the same input.
        PollClickOrKey();
        WaitTenthsOrClick(2);
    }
    CloseMovie();
    RestorePaletteAfterMovie();
}

int OpenMovie(const char* path) {
    CloseMovie();
    std::string file = MovieFilePath(path);
    host::MovieDevice device = 0;
    for (int attempt = 0; attempt < OpenAttempts && device == 0 && !file.empty(); ++attempt)
        device = host::OpenMovieFile(file);
    if (device == 0) {
        host::ShowMessageBox(CannotOpenMovieText, DefaultBoxCaption, host::BoxButtons::Ok, host::BoxIcon::Exclamation);
        return 0;
    }
    MovieDeviceId = device;
    MovieOpenFlag = 1;
    host::ShowMovieWindow(device, true);
    CentreMovieWindow();
    host::InvalidateMainWindow();
    host::SetMessageHook(MovieMessageHook);
    return 1;
}

void StartMovie() {
    MoviePlayingFlag = 1;
    // A play that cannot start sends no notice; the flag must not wait for one.
    if (!host::PlayMovieFromStart(MovieDeviceId, MoviePlaySize == 1)) MoviePlayingFlag = 0;
}

void CloseMovie() {
    if (!MovieOpenFlag) return;
    host::SetMessageHook(nullptr);
    host::CloseMovieFile(MovieDeviceId);
    MovieOpenFlag = 0;
    MoviePlayingFlag = 0;
    host::InvalidateMainWindow();
}

void CentreMovieWindow() {
    if (!MovieOpenFlag) return;
    int width = 0, height = 0;
    if (!host::GetMovieSize(MovieDeviceId, width, height)) return;
    int clientWidth = 0, clientHeight = 0;
    const ScreenBuffer* screen = GetScreen(0);
    if (screen && screen->width > 0) {
        clientWidth = screen->width;
        clientHeight = screen->height;
    }
    host::PlaceMovieWindow(MovieDeviceId, clientWidth / 2 - width / 2, clientHeight / 2 - height / 2);
}

int OnMovieNotify(uintptr_t flags, intptr_t device) {
    if (!MovieOpenFlag || device != MovieDeviceId) return 0;
    // The end of the play, and also a play that broke off or was stopped:
    // either way nothing more will come, and the wait must end.
    if (flags == host::NotifySuccessful || flags == host::NotifyFailure || flags == host::NotifyAborted) {
        MoviePlayingFlag = 0;
        return 1;
    }
    return 0;
}

bool IsMovieWindowClick(uintptr_t wParam, intptr_t lParam) {
    return MovieOpenFlag && wParam == 1 && lParam == static_cast<intptr_t>(host::MessageId::LButtonDown);
}

void MovieMessageHook(const host::Message& message) {
    if (message.id != host::MessageId::SetCursor || !IsMovieWindowClick(message.wParam, message.lParam)) return;
    // A click never stops the movie here, so an unskippable movie needs no
    // second play to keep it going.
    if (MovieSkippable) MovieSkipRequested = 1;
}

void ReleasePaletteForMovie() {
    int mode = GetColourMode();
    SetColourMode(ColourMode256);
    RebuildPalette(0, 0);
    SetColourMode(mode);
}

void RestorePaletteAfterMovie() {
    int mode = GetColourMode();
    SetColourMode(ColourMode256);
    RebuildPalette(0, kPaletteSize);
    SetColourMode(mode);
}
