// What the game needs of the platform it runs on.
//
// This is the one boundary between the game and the machine: the window and
// its menu, the message queue, the mouse position, the clock, message boxes,
// cursors, the help viewer, presenting the 8-bit screen, the CD-audio and
// wave-audio devices, rendering glyphs and converting Shift-JIS text. Two
// backends implement it: SDL2 (a real window) and headless (no display, a
// virtual clock and a scripted source of input, used by the tests). Nothing
// outside host/ includes SDL, SDL_mixer, FreeType or iconv.
//
// All texts passed in or out are Shift-JIS bytes unless a name says UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// ---------------------------------------------------------------------------
// Messages. They keep the shape of the game's window messages: an id and two
// parameters. Every event enters the game through PeekMessage.

enum class MessageId : uint16_t {
    Null = 0,
    Destroy,          // the main window is being destroyed
    Size,             // wParam: SizeRestored or SizeMinimised
    Activate,         // wParam: 1 active, 0 inactive
    SetFocus,
    Paint,            // the window needs its picture again
    Close,            // close box, system menu or menu command "終了"
    EraseBackground,
    PositionChanged,  // the window moved or changed size
    KeyDown,          // wParam: a Key
    Char,             // wParam: one character byte (0..255)
    MouseMove,        // lParam: MakePointParam(x, y), game pixels
    LButtonDown,      // lParam as MouseMove
    LButtonUp,
    RButtonDown,
    RButtonUp,
    SetCursor,        // wParam: 1 over the movie's own window, else 0
    Command,          // wParam: menu command id
    MediaNotify,      // wParam: notify flags, lParam: device id
    PaletteChanged,   // wParam: 1 when this window changed it
    QueryNewPalette,
    Quit,             // wParam: exit code; posted by PostQuit
};

enum : uintptr_t { SizeRestored = 0, SizeMinimised = 1 };

// Media notification flags (MessageId::MediaNotify wParam).
enum : uintptr_t { NotifySuccessful = 1, NotifySuperseded = 2, NotifyAborted = 4, NotifyFailure = 8 };

struct Message {
    MessageId id = MessageId::Null;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

constexpr intptr_t MakePointParam(int x, int y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) | static_cast<uint32_t>(x & 0xFFFF));
}
constexpr int PointParamX(intptr_t l) { return static_cast<int16_t>(l & 0xFFFF); }
constexpr int PointParamY(intptr_t l) { return static_cast<int16_t>((l >> 16) & 0xFFFF); }

// Keys the game tells apart in key-down messages. Characters, Enter, Escape,
// Backspace and Tab arrive as Char messages instead.
enum class Key : uint16_t {
    Other = 0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    Home, Up, PageUp, Left, Right, End, Down, PageDown, Insert, Delete,
    Enter, Escape, Backspace, Tab,  // key-downs of these also arrive; the game ignores them
};

// The game's window procedure: every dispatched message goes here.
using WindowProc = intptr_t (*)(const Message& message);

// Takes the next message, if any, without ever blocking. The backend turns
// its own events into messages here and keeps the mouse position current.
bool PeekMessage(Message& out);
// Produces the Char messages that belong to a KeyDown (TranslateMessage).
void TranslateMessage(const Message& message);
// Hands the message to the window procedure; returns its result.
intptr_t DispatchMessage(const Message& message);
void SetWindowProc(WindowProc proc);
// Queues a message behind those waiting.
void PostMessage(const Message& message);
void PostQuit(int exitCode);
// What the window does with a message the game does not handle itself.
intptr_t DefaultWindowProc(const Message& message);

// ---------------------------------------------------------------------------
// Display and window.

struct DisplayInfo {
    bool available = true;    // false: the display could not be asked
    bool hasPalette = true;   // a palette device
    int paletteSize = 256;
    int bitsPerPixel = 8;
};
DisplayInfo GetDisplayInfo();

struct WindowMetrics {
    int captionHeight = 0;
    int menuBarHeight = 0;
    int borderWidth = 0;
    int borderHeight = 0;
};
WindowMetrics GetWindowMetrics();

// Right and bottom edges of the desktop's work area; false when unknown
// (the caller then uses GetDesktopSize).
bool GetWorkAreaEdges(int& right, int& bottom);
void GetDesktopSize(int& width, int& height);

// The main window. Its menu is the game's menu: "終了" (command 1), the
// "ヘルプ" pop-up with "トピックの検索" (102) and "バージョン情報..." (2),
// and "解説" (107); choosing an item posts a Command message.
bool CreateMainWindow(std::string_view title);
bool HasMainWindow();
void ShowMainWindow();
// Destroys the window: a Destroy message is dispatched at once.
void DestroyMainWindow();
// Places the window with its top-left corner (frame included) at (x, y) on
// the desktop, around a client area of width x height game pixels. A backend
// that shows the picture larger keeps the centre of the window so placed.
void MoveMainWindow(int x, int y, int width, int height);
// The top-left corner last given to MoveMainWindow.
void GetMainWindowPosition(int& x, int& y);
// Asks for a Paint message; it comes when no other message waits, once for
// any number of requests.
void InvalidateMainWindow();

// The pointer in the client coordinates of the game screen (game pixels; may
// lie outside the screen).
void GetCursorPosition(int& x, int& y);

// ---------------------------------------------------------------------------
// Presenting the 8-bit screen.

struct Rgb {
    uint8_t red, green, blue;
};

// Size of the game screen the window shows (640 x up to 480, or 800 wide).
void SetFrameSize(int width, int height);
// Copies an area of the game's 8-bit screen into the window's picture.
// 'pixels' points at pixel (0, 0), 'pitch' is the distance in bytes from a
// row to the one below it (negative for a bottom-up bitmap).
void BlitFrame(const uint8_t* pixels, ptrdiff_t pitch, int x, int y, int width, int height);
// The colours of the window's palette; a change recolours the whole picture
// at once, with no redraw by the game.
void SetPaletteEntries(int first, int count, const Rgb* colours);
void GetPaletteEntries(int first, int count, Rgb* colours);
// Presents the picture now if it changed since it was last shown. The real
// window also presents on its own, at most about sixty times a second: a
// change at once when the last present is a frame time old, else at the
// next call into the host (a blit, the clock, the pointer, a message) once
// that frame time has passed.
void PresentFrame();

// ---------------------------------------------------------------------------
// Cursors. The eight direction cursors are double chevrons with the hot spot
// at the tip; they are made by host/ for the resource ids the game loads.

using CursorHandle = int;  // 0: none
enum : int { CursorUp = 107, CursorDown = 108, CursorLeft = 113, CursorRight = 114,
             CursorUpLeft = 115, CursorUpRight = 116, CursorDownRight = 117, CursorDownLeft = 118 };
CursorHandle LoadCursor(int resourceId);
CursorHandle LoadArrowCursor();
void DestroyCursor(CursorHandle cursor);
// Shows the cursor; a handle that was destroyed or never made is ignored.
void SetCursor(CursorHandle cursor);

// ---------------------------------------------------------------------------
// Message boxes, the about box and the help viewer.

enum class BoxButtons { Ok, OkCancel, RetryCancel };
enum class BoxIcon { None, Exclamation, Information };
enum class BoxResult { Ok = 1, Cancel = 2, Retry = 4 };
BoxResult ShowMessageBox(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon);

struct AboutBox {
    std::string caption;
    std::string lines[3];
};
// Shows the about box modally; returns when it is closed: 1 for OK, 2 for
// cancel (the ids of the box's commands).
int ShowAboutBox(const AboutBox& box);

enum class HelpCommand { Finder, Context, Quit };
void RequestHelp(HelpCommand command, std::string_view file, uint32_t context);

// ---------------------------------------------------------------------------
// Movies: a video file with its sound, played over the game picture.
//
// A movie device is opened on a file, shown, placed and played from its
// start; when it has run to its end a MediaNotify message (wParam
// NotifySuccessful, lParam the device) comes through the queue, and
// NotifyFailure when the file breaks off before its end. Stopping or closing
// a playing movie posts NotifyAborted. While shown, its frames stand in true
// colour over the game picture at the place given, or scaled to fill the
// window in full screen. A left-button press on the movie's picture does not
// reach the game as a press: it comes as a SetCursor message (wParam 1,
// lParam MessageId::LButtonDown), and the release that follows is dropped.
// One movie is open at a time; opening another closes the first.

using MovieDevice = int;  // 0: none
// Whether this platform can play movies at all.
bool MoviesAvailable();
// Opens the movie file (a path relative to the current folder); 0 when it is
// missing or cannot be read as a movie.
MovieDevice OpenMovieFile(std::string_view path);
// The size of the movie's frames; false for a device that is not open.
bool GetMovieSize(MovieDevice movie, int& width, int& height);
void ShowMovieWindow(MovieDevice movie, bool shown);
// Puts the movie's top-left corner at (x, y) of the game picture.
void PlaceMovieWindow(MovieDevice movie, int x, int y);
// Plays from the first frame; false for a device that is not open.
bool PlayMovieFromStart(MovieDevice movie, bool fullScreen);
void StopMovie(MovieDevice movie);
void CloseMovieFile(MovieDevice movie);

// A hook that sees every message PeekMessage takes, before the game does
// (null: none).
using MessageHook = void (*)(const Message& message);
void SetMessageHook(MessageHook hook);

// ---------------------------------------------------------------------------
// Time. Milliseconds since start; virtual under the headless backend.
uint64_t Milliseconds();

// ---------------------------------------------------------------------------
// Audio: the two devices the game plays its music and sound effects on,
// shaped like a PC's multimedia devices.
//
// The CD is virtual. Its disc is the folder "music" in the current folder
// (the data folder): audio track n is a file there named track02.ogg for
// n = 2 (also Track02, track_02 or track2; .ogg, .flac, .opus, .wav or
// .mp3). The disc has as many tracks as the highest number found; a number
// without a file, like track 1 (the data track of a game disc), does not
// play. A missing folder is a disc with no tracks: the device opens and
// every play fails.
// The wave device plays one wave file at a time.
//
// A play asked with notify ends with a MediaNotify message (wParam: the
// notify flags, lParam: the device id): NotifySuccessful when it reached its
// end point, NotifyAborted when it was stopped or its device closed,
// NotifySuperseded when another play took its place. Notices come only
// through PeekMessage, never from the thread that plays the sound. Stops
// take effect at once.

using AudioDevice = int;  // 0: none; every open gives a new id
struct CdTime {
    int minutes = 0, seconds = 0, frames = 0;  // 75 frames a second
};
enum class AudioMode { NotReady, Stopped, Playing };

// 0 when no sound can be played on this machine (no audio output).
AudioDevice OpenCdAudioDevice();
void CloseCdAudioDevice();
bool IsCdMediaPresent();
int GetCdTrackCount();
// False for a track the disc does not have or whose length is unknown.
bool GetCdTrackLength(int track, CdTime& length);
// Plays one track from 'from' to 'to', both times within the track; 'to'
// beyond the track's end stops at its end.
bool PlayCdAudio(int track, CdTime from, CdTime to, bool notify);
AudioMode GetCdAudioMode();
// The playing track and the time within it; false when nothing plays.
bool GetCdAudioPosition(int& track, CdTime& position);
bool StopCdAudio();

// Opens the device on a wave file (a path relative to the current folder);
// 0 when the file is missing or cannot be played.
AudioDevice OpenWaveAudioDevice(std::string_view file);
void CloseWaveAudioDevice();
// Plays the open file from its start.
bool PlayWaveAudio(bool notify);
AudioMode GetWaveAudioMode();
bool StopWaveAudio();

// ---------------------------------------------------------------------------
// Glyphs: one character of the Mincho font at 16 pixels, one bit a pixel.

struct FontMetrics {
    int height = 16;
    int descent = 0;
    int externalLeading = 0;
};
// Opens the font file: the path set with --glyph-font or the setting
// "glyph-font", else the Mincho font of the system's font packages. When it
// is missing every glyph is blank.
bool OpenGlyphFont();
void CloseGlyphFont();
FontMetrics GetGlyphFontMetrics();
// Renders one character (one Shift-JIS byte, or a lead and a trail byte) in
// white on black at (0, 0) of a 32 x 16 one-bit bitmap: 4 bytes a row, top
// row first, bit 7 the leftmost pixel.
void RenderCharacter(const uint8_t* bytes, int count, uint8_t bitmap[64]);

// ---------------------------------------------------------------------------
// Text conversion. Unconvertible characters become '?'.
std::string SjisToUtf8(std::string_view sjis);
std::string Utf8ToSjis(std::string_view utf8);

// ---------------------------------------------------------------------------
// Settings kept between runs (a small file in the user's configuration folder).
bool ReadSetting(std::string_view key, std::string_view name, uint32_t& value);
bool WriteSetting(std::string_view key, std::string_view name, uint32_t value);

// ---------------------------------------------------------------------------
// Files the player keeps (saves, settings, user-made officers and items,
// edited faces, tournament records) are replaced whole: the new contents go
// to a fresh temporary file in the same folder (the file's name, a dot and
// six letters or digits), every write is checked, the file is flushed to
// disk and renamed over the old one, and then the folder is flushed. On any
// failure before the rename the temporary file is removed, the old file is
// untouched and the call returns false. Once renamed the new file is in
// place and whole: a folder that cannot be flushed then is said on standard
// error and the call returns true.
bool ReplaceFileSafely(std::string_view path, const void* data, size_t size);
// Removes the temporary files a replacement of path cut short by a crash
// left beside it (only names of that form).
void RemoveStaleReplacements(std::string_view path);

// The steps of a replacement, in order, for tests that cut one short: a
// hook that returns true for a step makes it fail there as a full disk or a
// crash would. Null (the default) lets every step run.
enum class ReplaceStep { Create, Write, SyncFile, Close, Rename, SyncFolder };
using ReplaceFaultHook = bool (*)(ReplaceStep step);
void SetReplaceFaultHook(ReplaceFaultHook hook);

// ---------------------------------------------------------------------------
// The process.

// The folder the program took as its data folder (made current at start).
std::string DataFolder();

// Ends the process with the exit code at once.
[[noreturn]] void ExitProcess(int exitCode);

// The program's entry: reads the options (backend, script, data folder,
// frame shots, scale, full screen), makes the data folder current, starts the
// backend and calls gameMain. Returns the process's exit code.
int Main(int argc, char** argv, int (*gameMain)());

}  // namespace host
