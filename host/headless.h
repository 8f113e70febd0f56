// What tests (and scripted runs) need of the headless backend: a virtual
// clock, injected and scripted input, answers for message boxes, records of
// what was shown, the display the start-up checks see, and frame shots.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace host::headless {

// Makes the headless backend the running one and brings it to its initial
// state: no window, no messages, clock at 0, empty records, a 1024 x 768
// desktop with a 256-colour palette display.
void Start();
// Back to that initial state (between tests).
void Reset();

// ---- Virtual time. Every PeekMessage advances the clock by the step.
void AdvanceClock(uint64_t milliseconds);
void SetClockStep(uint32_t millisecondsPerPeek);  // 1 at start

// ---- Input, entering through PeekMessage like any platform event.
void Inject(const Message& message);
void PressKey(Key key);                  // a key-down
void TypeText(std::string_view utf8);    // one Char a Shift-JIS byte
void MovePointer(int x, int y);          // game pixels; may lie outside the screen
void ButtonDown(int x, int y, bool right = false);
void ButtonUp(int x, int y, bool right = false);
void Click(int x, int y, bool right = false);  // down and up
void RequestClose();                     // the close box
void ChooseMenu(int command);            // a menu item

// ---- Answers of message boxes, taken in order. With none waiting, an OK
// box answers OK and a box with Cancel answers Cancel.
void QueueBoxAnswer(BoxResult answer);

// ---- The display the program starts on.
void SetDisplayInfo(const DisplayInfo& display);
void SetDesktopSize(int width, int height);
void SetWorkArea(int right, int bottom);  // the work area's edges
void SetWorkAreaUnknown();                // the work area cannot be asked
void SetWindowMetrics(const WindowMetrics& metrics);

// ---- Records of what the program showed.
struct BoxRecord {
    std::string text;     // UTF-8
    std::string caption;  // UTF-8
    BoxButtons buttons;
    BoxIcon icon;
    BoxResult answer;
};
struct HelpRecord {
    HelpCommand command;
    std::string file;
    uint32_t context;
};
const std::vector<BoxRecord>& Boxes();
const std::vector<AboutBox>& AboutBoxes();  // UTF-8 texts
const std::vector<HelpRecord>& HelpRequests();
// Resource ids of the cursors shown, in order (0 for the arrow).
const std::vector<int>& CursorChanges();
void ClearRecords();

// ---- Sound. The audio devices play in virtual time: a play ends when the
// clock has run on by its length. What was played and stopped is recorded.
struct AudioRecord {
    enum class Kind { CdPlay, CdStop, WavePlay, WaveStop } kind;
    int track = 0;         // CdPlay: the track
    std::string file;      // the file played (CdPlay, WavePlay)
    uint64_t from = 0;     // CdPlay: milliseconds within the track
    uint64_t to = 0;       // CdPlay: the end point; WavePlay: the file's length
    uint64_t at = 0;       // the clock when it happened
};
const std::vector<AudioRecord>& AudioRecords();
void ClearAudioRecords();
// Whether the machine can play sound at all (true at start).
void SetAudioOutputAvailable(bool available);

// ---- The window.
struct WindowState {
    bool exists = false;
    bool shown = false;
    int x = 0, y = 0, width = 0, height = 0;  // client area on the desktop
    std::string title;                        // UTF-8
};
WindowState Window();

// ---- The picture.
struct FrameShot {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // top row first
    std::vector<Rgb> palette;     // 256 entries
};
FrameShot CurrentFrame();
// The open movie: where it stands, whether it plays, and its current frame.
struct MovieShot {
    MovieDevice device = 0;  // 0: none open
    bool shown = false, playing = false, fullScreen = false;
    int x = 0, y = 0, width = 0, height = 0;
    int frameIndex = -1;            // frames shown since the play began, less one
    std::vector<uint32_t> pixels;   // 0xAARRGGBB, top row first
};
MovieShot CurrentMovie();
// Samples of movie sound played since the start (both channels counted).
size_t MovieSoundPlayed();
// 8-bit indexed PNG with the frame's palette.
bool WriteFramePng(const std::string& path);
bool WritePng(const std::string& path, const FrameShot& shot);
bool ReadPng(const std::string& path, FrameShot& shot);
// Folder of the shots a script takes with "shot NAME" (--shots).
void SetShotFolder(std::string folder);

// ---- The end of the process. The hook runs in ExitProcess before the
// process ends; a test hook may throw to return to the test instead.
using ExitHook = void (*)(int exitCode);
void SetExitHook(ExitHook hook);

// ---- Scripts: one step a line (see script.cpp for the words). The steps
// are fed through PeekMessage, one step at most every few milliseconds of
// virtual time. With 'exitAtEnd', the process ends with exit code 3 when the
// script has run out before the program ended.
bool LoadScript(std::string_view text, std::string& error, bool exitAtEnd = false);
bool LoadScriptFile(const std::string& path, std::string& error, bool exitAtEnd = false);
bool ScriptFinished();

}  // namespace host::headless
