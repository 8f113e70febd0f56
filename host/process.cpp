// The process: the running backend, the program's options, the data
// folder, and the end of the process.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/headless.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Starts and ends the program around one backend, held here. Main reads the options, sets up the
// headless run if asked, makes the data folder current, then builds the SDL backend for a run with
// a display and calls the game. The order matters because changing to the data folder changes what
// relative paths mean. ExitProcess is the way out that does not return through Main.
std::unique_ptr<detail::Backend> backend;
std::string dataFolder;
headless::ExitHook exitHook = nullptr;

constexpr const char* Usage =
    "Usage: oskavel [options]\n"
    "  --headless          run without a display (virtual clock, scripted input)\n"
    "  --script FILE       with --headless: the input script to play\n"
    "  --shots DIR         with --headless: the folder for the script's frame shots (made when missing)\n"
    "  --data-dir DIR      the folder of the game's data files\n"
    "  --scale N           show the game at N times its size (default: the largest that fits)\n"
    "  --fullscreen        start in full screen (Alt+Enter switches)\n"
    "  --windowed          start in a window (the default)\n"
    "  --glyph-font FILE   the font for the game's text (default: the system's Mincho font)\n"
    "  --help              this list\n";

struct Options {
    bool headless = false;
    bool fullscreen = false;
    // 0 means that no --scale was given, as the option itself takes only 1 to 16.
    int scale = 0;
    std::string script, shots, dataDir, glyphFont;
};

// Options are taken from left to right and a later one overrides an earlier one, so "--fullscreen
// --windowed" starts in a window. On false, error holds the reason.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument whatever it looks like and moves i past it: in "--script
        // --headless" the second word becomes the file name.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--headless") options.headless = true;
        else if (arg == "--fullscreen") options.fullscreen = true;
        else if (arg == "--windowed") options.fullscreen = false;
        else if (arg == "--script") { if (!value(options.script)) return false; }
        else if (arg == "--shots") { if (!value(options.shots)) return false; }
        else if (arg == "--data-dir") { if (!value(options.dataDir)) return false; }
        else if (arg == "--glyph-font") { if (!value(options.glyphFont)) return false; }
        else if (arg == "--scale") {
            std::string text;
            if (!value(text)) return false;
            char* end = nullptr;
            long n = std::strtol(text.c_str(), &end, 10);
            // The whole text must be a number: "3x" stops at the x and is refused, as is an empty
            // text. A number too large for a long comes back as the largest one and fails the
            // upper limit.
            if (end == text.c_str() || *end != '\0' || n < 1 || n > 16) {
                error = "--scale needs a whole number from 1 to 16";
                return false;
            }
            options.scale = static_cast<int>(n);
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // Tested after the loop, so that --headless may come after the options that need it. An empty
    // value counts as not given.
    if ((!options.script.empty() || !options.shots.empty()) && !options.headless) {
        error = "--script and --shots need --headless";
        return false;
    }
    return true;
}

// The folder of the frame shots is made when it is missing, with the
// folders above it; one that cannot be made refuses the start.
bool MakeShotFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    // The call also gives false for a folder that already exists, so its result is not used; the
    // test below decides.
    fs::create_directories(folder, ec);
    if (fs::is_directory(folder)) return true;
    error = "--shots: the folder " + folder + " cannot be made" + (ec ? " (" + ec.message() + ")" : std::string());
    return false;
}

// Linux keeps a link to the running program here. When it cannot be read the path is empty, and
// the caller leaves out that candidate.
fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

// Makes the data folder current: the one named, else "data" beside the
// executable, else the game's folder in the XDG data folder.
bool ChooseDataFolder(const std::string& named) {
    std::error_code ec;
    // A named folder is the only one tried: when it cannot be used the start is refused, with no
    // falling back to the usual places.
    if (!named.empty()) {
        if (!fs::is_directory(named, ec) || chdir(named.c_str()) != 0) {
            std::fprintf(stderr, "oskavel: the data folder %s cannot be used\n", named.c_str());
            return false;
        }
        // Read back after the change of folder, so that a relative name is kept as a full path.
        dataFolder = fs::current_path(ec).string();
        return true;
    }
    std::vector<fs::path> candidates;
    if (fs::path exe = ExecutableFolder(); !exe.empty()) candidates.push_back(exe / "data");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The folder under HOME is a candidate only when XDG_DATA_HOME is unset or empty; the two are
    // not both tried.
    if (xdg && *xdg) candidates.push_back(fs::path(xdg) / "oskavel");
    else if (home && *home) candidates.push_back(fs::path(home) / ".local" / "share" / "oskavel");
    for (const fs::path& folder : candidates) {
        // A folder can exist and still refuse to be entered, in which case the next candidate gets
        // its turn.
        if (fs::is_directory(folder, ec) && chdir(folder.c_str()) == 0) {
            dataFolder = fs::current_path(ec).string();
            return true;
        }
    }
    std::fprintf(stderr, "oskavel: the game's data were not found. Looked in:\n");
    for (const fs::path& folder : candidates) std::fprintf(stderr, "  %s\n", folder.c_str());
    std::fprintf(stderr, "Build the data set or name its folder with --data-dir DIR. Going on in %s.\n",
                 fs::current_path(ec).c_str());
    // Finding no data is no failure here: the game still starts, in the folder it was started
    // from.
    dataFolder = fs::current_path(ec).string();
    return true;
}

}  // namespace

namespace detail {

// Makes a headless backend on first use when none has been set. The reference holds only until
// SetBackend replaces the backend.
Backend& CurrentBackend() {
    if (!backend) backend = MakeHeadlessBackend();
    return *backend;
}

// The audio devices are reset while the old backend is still the current one, and it is shut down
// before the move below destroys it.
void SetBackend(std::unique_ptr<Backend> next) {
    if (backend) {
        ResetAudioDevices();
        backend->Shutdown();
    }
    backend = std::move(next);
}

}  // namespace detail

std::string DataFolder() { return dataFolder; }

void headless::SetExitHook(ExitHook hook) { exitHook = hook; }

// _Exit runs no destructors or atexit handlers and need not flush streams, so the output is
// flushed and the backend shut down by hand. The hook is called while the backend is still up.
void ExitProcess(int exitCode) {
    std::fflush(stdout);
    std::fflush(stderr);
    if (exitHook) exitHook(exitCode);
    if (backend) backend->Shutdown();
    std::_Exit(exitCode);
}

int Main(int argc, char** argv, int (*gameMain)()) {
    Options options;
    std::string error;
    // Looked for before the options are parsed, so that --help works even beside a wrong option
    // and ends with 0.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
    }
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "oskavel: %s\n%s", error.c_str(), Usage);
        return 64;
    }
    // Paths of the options are taken before the data folder becomes current.
    if (!options.glyphFont.empty()) detail::SetGlyphFontPath(fs::absolute(options.glyphFont).string());
    if (options.headless) {
        headless::Start();
        if (!options.shots.empty()) {
            // Done while the starting folder is still current, so a relative name is made where
            // the user gave it.
            if (!MakeShotFolder(options.shots, error)) {
                std::fprintf(stderr, "oskavel: %s\n", error.c_str());
                return 64;
            }
            headless::SetShotFolder(fs::absolute(options.shots).string());
        }
        // Without a script the game gets an empty one: it ends once the game
        // has waited a little for input that never comes.
        bool loaded = options.script.empty()
                          ? headless::LoadScript("", error, true)
                          : headless::LoadScriptFile(fs::absolute(options.script).string(), error, true);
        // Covers both ways of loading, each of which leaves its reason in error.
        if (!loaded) {
            std::fprintf(stderr, "oskavel: %s\n", error.c_str());
            return 64;
        }
    }
    if (!ChooseDataFolder(options.dataDir)) return 64;
    // The SDL backend is built only once the data folder is current, so a refused folder ends the
    // start before this backend is made.
    if (!options.headless) {
        auto sdl = detail::MakeSdlBackend(options.scale, options.fullscreen);
        if (!sdl) return 0;  // a start that cannot be made, as the refused ones end
        detail::SetBackend(std::move(sdl));
    }
    return gameMain();
}

}  // namespace host
