/*
 * Plays the pieces from a full-screen panel. RunMusicRoom opens it in the dark, fades its palette
 * in and waits until DialogResult.done is set, while OnEvent turns keys and clicks into DoButton
 * calls. The index piece is the shared state: NextPiece and PreviousPiece move it, DrawNumber and
 * DrawTitle show it, and PlayPiece finds its scene. PaintContents loads the pictures that
 * DrawButton and DrawNumber copy from, so it has to run before they can show them.
 */
#include "screens/music_room.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "baselib/file.h"
#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "data/game_state.h"
#include "media/cd_audio.h"
#include "media/input_waits.h"
#include "media/music.h"
#include "media/music_room_palette.h"
#include "media/palette_ops.h"
#include "screens/background_fill.h"
#include "ui/canvas.h"
#include "ui/dialog_result.h"
#include "ui/message_box.h"
#include "ui/screen_canvas.h"

// The rows stand in the order of MusicRoomAction, because the index of the row hit goes straight
// to DoButton. At half a byte a pixel a 32 x 32 picture takes 512 bytes and a 32 x 16 one 256, so
// the set ends at 1792 + 256 = 2048, where the pressed set begins.
const MusicRoomButton MusicRoomButtons[kMusicRoomButtons] = {
    {288, 112, 32, 32, 0},     // exit
    {248, 208, 32, 32, 512},   // stop
    {288, 208, 32, 32, 1024},  // play
    {248, 176, 32, 16, 1536},  // next
    {216, 176, 32, 16, 1792},  // previous
};

const uint8_t MusicRoomPieceScenes[kMusicRoomPieces] = {20, 0, 3, 5, 4, 13, 1, 2, 6, 21, 9, 7, 12, 18, 19, 15, 11, 10, 8, 14};

// In step with MusicRoomPieceScenes: one index serves both. A second byte that reads as a hex
// digit, such as the C in the ninth title, is itself written as an escape, since a hex escape
// swallows every hex digit after it.
const char* const MusicRoomPieceTitles[kMusicRoomPieces] = {
    "\x8C\xF5\xE4\x8A\x82\xCC\x97\xB3",  // 光芒の竜
    "\x96\x46\x8Ft",                      // 芳春
    "\x93~\x82\xCC\x8CQ\x90\xAF",         // 冬の群星
    "\x97\x8B\x97\xB4\x8C\x82\x8D\xD3",  // 雷龍撃砕
    "\x89\xD8\x97\xB4\x90i\x8CR",         // 華龍進軍
    "\x8B\xE2\x82\xCC\x95\x91",           // 銀の舞
    "\x8C\xCC\x8ER\x82\xCC\x89\xC4",      // 故山の夏
    "\x96P\x97\x96",                      // 鳳蘭
    "\x8A\x43\x97\xB4\x93\x9E\x97\x88",  // 海龍到来
    "\x93\x8D\x93V\x82\xCC\x92n",         // 桃天の地
    "\x97\xB3\x90\xED",                   // 竜戦
    "\x8BS\x93\xB9\x82\xCC\x8F\xAB",      // 鬼道の将
    "\x97\x8E\x93\xFA",                   // 落日
    "\x8F\x9F\x97\x98",                   // 勝利
    "\x94s\x91\xDE",                      // 敗退
    "\x95]\x92\xE8",                      // 評定
    "\x91M\x89\xCE",                      // 閃火
    "\x98T\x8F\xAB",                      // 狼将
    "\x97\x64\x89_",                      // 妖雲
    "\x90\x89\x89\xD8\x82\xCC\x89\x83",  // 翠華の宴
};

const char* const MusicRoomMissingText =
    "\x82\xB1\x82\xCC\x8B\xC8\x82\xCD\x8C\xA9\x82\xC2\x82\xA9\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81\x42";
const char* const MusicRoomSilentText =
    "\x89\xB9\x82\xF0\x96\xC2\x82\xE7\x82\xB7\x91\x95\x92u\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81\x42\n"
    "\x8B\xC8\x82\xCD\x92\xAE\x82\xAF\x82\xDC\x82\xB9\x82\xF1\x81\x42";

namespace {

constexpr int kMusicRoomId = 540;
constexpr int kEnter = 13, kEscape = 27;
constexpr int kTitleMusicScene = 14;
constexpr int kPressedPicture = 2048;
// The digits follow the two button sets of 2048 bytes. One takes 16 * 18 / 2 = 144 bytes, so ten
// end at 4096 + 1440 = 5536, the size of the picture part.
constexpr int kDigitsAt = 4096, kDigitBytes = 144, kDigitWidth = 16, kDigitHeight = 18;
constexpr int kNumberX = 288, kNumberY = 168;
constexpr int kTitleX = 96, kTitleY = 296, kTitleBytes = 24;
// The soot of the title's plate, on which the title is written.
constexpr int kTitleBackground = 8;

// The file and its parts.
constexpr const char* kRoomFile = "C:SOUNDGRP.Q7";
constexpr int kPicturesBytes = 5536;
constexpr int kPanelsAt = kPicturesBytes, kPanelWidth = 640, kPanelHeight = 200, kPanelBytes = 640 * 200 / 2;
constexpr int kBackgroundAt = kPanelsAt + 2 * kPanelBytes;
constexpr int kStrips = 16, kStripWidth = 800, kStripHeight = 37, kStripBytes = kStripWidth * kStripHeight;
// 5536 + 2 * 64000 + 16 * 29600 = 607136; a changed part size fails the assertion below instead of
// shifting the later offsets.
constexpr int kRoomFileSize = kBackgroundAt + kStrips * kStripBytes;
static_assert(kRoomFileSize == 607136);

// The whole file, or empty when it is missing or of another size.
std::vector<uint8_t> ReadRoomFile() {
    std::vector<uint8_t> bytes;
    FileObject file;
    if (!OpenDataFile(file, kRoomFile, FileOpenRead)) return bytes;
    // PaintContents reads at fixed offsets without checking them, so only a file of exactly this
    // size is accepted, and a short read counts as no file.
    if (file.GetSize() == kRoomFileSize) {
        bytes.resize(kRoomFileSize);
        if (ReadFileBytes(file.handle, bytes.data(), kRoomFileSize) != kRoomFileSize) bytes.clear();
    }
    CloseFile(file.handle);
    return bytes;
}

// The whole-screen canvas the room draws through.
Canvas& RoomCanvas() { return ScreenCanvas; }

}  // namespace

Point MusicRoomFrameOrigin() {
    const Canvas& screen = RoomCanvas();
    return Point((screen.width - 640) / 2, (screen.height - 400) / 2);
}

// Asks for the pointer's present place, not the event's, so that OnEvent can compare the button
// under it before and after the release.
int MusicRoomButtonAt() {
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const Point frame = MusicRoomFrameOrigin();
    for (int i = 0; i < kMusicRoomButtons; ++i) {
        const MusicRoomButton& b = MusicRoomButtons[i];
        if (PointInRect(pointer, Rect(frame.x + b.x, frame.y + b.y, b.width, b.height))) return i;
    }
    return 0xFFFF;
}

void LeaveMusicRoom() {
    StopMusic();
    DialogResult.done = 1;
}

void StopMusicRoomPiece() { StopMusic(); }

void MusicRoomScreen::DestroyAndFree(int flags) { Panel::DestroyAndFree(flags); }

int MusicRoomScreen::Open() {
    piece = 0;
    Setup(kMusicRoomId, DialogPanelState, 0, 0, RoomCanvas().width, RoomCanvas().height);
    std::fill(std::begin(pressed), std::end(pressed), 0);
    StopMusicRoomPiece();
    return Panel::Open();
}

// Only tells which keys the room takes; their actions are in the key branch of OnEvent, so the two
// switches have to name the same keys.
int MusicRoomScreen::OnKey(PanelEvent& event) {
    switch (event.id) {
    case KeyUp:
    case KeyDown:
    case KeyLeft:
    case KeyRight:
    case kEnter:
    case kEscape: return 1;
    default: return 0;
    }
}

void MusicRoomScreen::OnEvent(PanelEvent& event) {
    if (event.type == PanelEventKey) {
        switch (event.id) {
        case KeyUp:
        case KeyLeft: DoButton(MusicRoomPrevious); break;
        case KeyDown:
        case KeyRight: DoButton(MusicRoomNext); break;
        case kEnter: DoButton(MusicRoomPlay); break;
        case kEscape: DoButton(MusicRoomExit); break;
        default: break;
        }
        return;
    }
    if (event.type != PanelEventLeftClick) return;
    const int button = MusicRoomButtonAt();
    // Also drops the 0xFFFF that stands for no button, before it could index pressed.
    if (button < 0 || button >= kMusicRoomButtons) return;
    pressed[button] = 1;
    DrawButton(button);
    // Holds here until the release. Line by line the order matters: pressed is set before each
    // DrawButton, which picks its picture by it, and the button is up again before its action
    // runs.
    WaitButtonsReleased();
    pressed[button] = 0;
    DrawButton(button);
    if (MusicRoomButtonAt() == button) DoButton(button);
}

void MusicRoomScreen::PaintContents() {
    Canvas& screen = RoomCanvas();
    const std::vector<uint8_t> file = ReadRoomFile();
    if (file.empty()) {
        // Without its pictures the room is dark, its buttons still in place.
        screen.Clear(0);
        pictures_.fill(0);
    } else {
        // On an 800 x 600 screen the strips start at (0, 4) and the frame at (80, 100). The
        // background goes first, as the frame's panels are laid over it with transparency.
        const int x = (screen.width - kStripWidth) / 2, y = (screen.height - 592) / 2;
        for (int k = 0; k < kStrips; ++k)
            screen.PutImage256(x, y + kStripHeight * k, kStripWidth, kStripHeight, file.data() + kBackgroundAt + kStripBytes * k);
        const Point frame = MusicRoomFrameOrigin();
        screen.PutImage4Plane(frame.x, frame.y, kPanelWidth, kPanelHeight, RasterTransparent, file.data() + kPanelsAt);
        screen.PutImage4Plane(frame.x, frame.y + kPanelHeight, kPanelWidth, kPanelHeight, RasterTransparent,
                              file.data() + kPanelsAt + kPanelBytes);
        // The file's buffer is gone when this method returns, but buttons and digits are redrawn
        // on later clicks, so their part is copied out.
        std::copy(file.begin(), file.begin() + kPicturesBytes, pictures_.begin());
    }
    for (int i = 0; i < kMusicRoomButtons; ++i) DrawButton(i);
    DrawNumber();
    DrawTitle();
}

void MusicRoomScreen::DrawNumber() {
    const Point frame = MusicRoomFrameOrigin();
    const int number = piece + 1;
    for (int i = 0; i < 2; ++i) {
        // Both digits are drawn, a leading zero too: piece 8 shows 09 and piece 19 shows 20.
        const int digit = i == 0 ? number / 10 : number % 10;
        RoomCanvas().PutImage4Plane(frame.x + kNumberX + kDigitWidth * i, frame.y + kNumberY, kDigitWidth, kDigitHeight,
                                    RasterCopy, pictures_.data() + kDigitsAt + kDigitBytes * digit);
    }
}

void MusicRoomScreen::DrawTitle() {
    // The title centred in 24 characters with spaces, so that it covers the
    // one before it.
    char line[kTitleBytes + 1];
    std::memset(line, ' ', kTitleBytes);
    line[kTitleBytes] = '\0';
    const char* title = MusicRoomPieceTitles[piece];
    // The cap keeps the copy inside line. A title of 8 bytes starts at byte (24 - 8) / 2 = 8, with
    // 8 spaces on either side.
    const size_t length = std::min<size_t>(std::strlen(title), kTitleBytes);
    std::memcpy(line + (kTitleBytes - length) / 2, title, length);
    Canvas& screen = RoomCanvas();
    const Point frame = MusicRoomFrameOrigin();
    screen.SetColors(15, kTitleBackground);
    // Opaque text paints the spaces' background too; without it the ends of a longer title would
    // stay visible.
    screen.SetTextMode(kCanvasTextOpaque);
    screen.PutTextAt(frame.x + kTitleX, frame.y + kTitleY, line);
}

void MusicRoomScreen::DrawButton(int button) {
    if (button < 0 || button >= kMusicRoomButtons) return;
    const MusicRoomButton& b = MusicRoomButtons[button];
    const Point frame = MusicRoomFrameOrigin();
    // The next button, for example, is at 1536 when up and at 1536 + 2048 = 3584 when pressed.
    const int offset = b.offset + (pressed[button] ? kPressedPicture : 0);
    GameMouse.Hide();
    RoomCanvas().PutImage4Plane(frame.x + b.x, frame.y + b.y, b.width, b.height, RasterCopy, pictures_.data() + offset);
    GameMouse.Show();
}

void MusicRoomScreen::DoButton(int button) {
    switch (button) {
    case MusicRoomExit: LeaveMusicRoom(); return;
    case MusicRoomStop: StopMusicRoomPiece(); break;
    case MusicRoomPlay: PlayPiece(); break;
    case MusicRoomNext: NextPiece(); break;
    case MusicRoomPrevious: PreviousPiece(); break;
    default: return;
    }
    // Stepping redraws the title and number but leaves the music as it is. Neither drawing method
    // hides the mouse, so it is done here.
    if (button == MusicRoomNext || button == MusicRoomPrevious) {
        GameMouse.Hide();
        DrawTitle();
        DrawNumber();
        GameMouse.Show();
    }
    // Keeps the wait going after an action. Exit returns earlier, or this would undo the done mark
    // set by LeaveMusicRoom.
    DialogResult.done = 0;
}

void MusicRoomScreen::PlayPiece() {
    // With no sound the room said so when it opened.
    if (TheCdAudio.device == -1) return;
    const int scene = MusicRoomPieceScenes[piece];
    int minutes = 0, seconds = 0, frames = 0;
    // The length itself is not used; the call serves to find out whether the disc has the track.
    if (!GetCdTrackLength(SceneTrackTable[scene], minutes, seconds, frames)) {
        ShowTimedMessage(MusicRoomMissingText, 0xFFFF, 1, 0xFFFF);
        return;
    }
    PlaySceneMusic(scene);
    SetMusicRepeat(0);
}

void MusicRoomScreen::NextPiece() { piece = (piece + 1) % kMusicRoomPieces; }

// The count is added first because -1 % 20 is -1 in C++: from piece 0 this gives 19 % 20 = 19.
void MusicRoomScreen::PreviousPiece() { piece = (piece + kMusicRoomPieces - 1) % kMusicRoomPieces; }

void RunMusicRoom() {
    MusicRoomScreen screen;
    // The screen is black while the room is painted, and its palette comes in only afterwards. The
    // notice about missing sound waits for the fade-in so that it can be seen.
    FadeToBlack();
    SetSystemFlag(SystemMusicOn);
    screen.Open();
    const std::array<uint8_t, kMusicRoomColours * 3> palette = MusicRoomPalette();
    FadeInPalette(palette.data(), false);
    if (OpenCdAudio() == 0) ShowMessage(MusicRoomSilentText, 0xFFFF, 0xFFFF);
    WaitDialogResult();
    // Black again before the panel closes, so that the background is refilled unseen and the
    // season's palette comes last.
    FadeToBlack();
    screen.Close();
    PlaySceneMusic(kTitleMusicScene);
    FillScreenBackground();
    ApplySeasonPalette();
}
