// The music room of the start menu: the game's twenty pieces, one at a time
// with its number in two large digits and its title, played once on the CD
// with the play button, stopped, stepped through with next and previous,
// and left with the exit button. A plain panel over the whole screen in the
// room's own palette (media/music_room_palette.h), drawn from
// "C:SOUNDGRP.Q7" (tools/music_room_builder.h).
//
// The keys do what the list menus' do: the arrows step through the pieces,
// Enter plays and Esc leaves. A piece whose track the disc lacks is shown
// but says it cannot be found when played; with no sound at all the room
// still opens and says so once.
//
// Declared here:
//   MusicRoomScreen (DestroyAndFree, Open, OnKey, OnEvent, PaintContents,
//                    DrawNumber, DrawTitle, DrawButton, DoButton, PlayPiece,
//                    NextPiece, PreviousPiece),
//   RunMusicRoom, MusicRoomButtonAt, LeaveMusicRoom, StopMusicRoomPiece,
//   MusicRoomFrameOrigin, kMusicRoomPieces, kMusicRoomButtons, MusicRoomButton,
//   MusicRoomButtons, MusicRoomPieceScenes, MusicRoomPieceTitles,
//   MusicRoomMissingText, MusicRoomSilentText
#pragma once

#include <array>
#include <cstdint>

#include "baselib/panel.h"

constexpr int kMusicRoomPieces = 20;
constexpr int kMusicRoomButtons = 5;

enum MusicRoomAction : int {
    MusicRoomExit = 0, MusicRoomStop, MusicRoomPlay, MusicRoomNext, MusicRoomPrevious,
};

// A button: its place in the 640 x 400 frame centred on the screen, its size
// and its picture's offset in the file (the pressed one 2,048 further).
struct MusicRoomButton {
    int x, y, width, height, offset;
};
extern const MusicRoomButton MusicRoomButtons[kMusicRoomButtons];
// The music scene of each piece.
extern const uint8_t MusicRoomPieceScenes[kMusicRoomPieces];
// The pieces' titles, Shift-JIS.
extern const char* const MusicRoomPieceTitles[kMusicRoomPieces];
// この曲は見つかりません。
extern const char* const MusicRoomMissingText;
// 音を鳴らす装置がありません。 曲は聴けません。
extern const char* const MusicRoomSilentText;

class MusicRoomScreen : public Panel {
public:
    void DestroyAndFree(int flags) override;
    // The first piece, the whole screen, nothing pressed, the music stopped.
    int Open() override;
    int OnKey(PanelEvent& event) override;
    // A press on a button shows it pressed until the release; released on
    // the same button, its action runs.
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

    void DrawNumber();
    void DrawTitle();
    void DrawButton(int button);
    void DoButton(int button);
    void PlayPiece();
    void NextPiece();
    void PreviousPiece();

    int piece = 0;
    int32_t pressed[kMusicRoomButtons] = {};

private:
    // The buttons' and digits' pictures, the file's first 5,536 bytes, kept
    // apart from the window store that the room's notices save under into.
    std::array<uint8_t, 5536> pictures_{};
};

// The start menu's entry: the room from its fade-in to the title's music
// and the season's colours again.
void RunMusicRoom();
// The button whose rectangle holds the pointer, or 0xFFFF.
int MusicRoomButtonAt();
// The top-left corner of the frame on the screen.
Point MusicRoomFrameOrigin();
// The music stops and the room's loop ends.
void LeaveMusicRoom();
void StopMusicRoomPiece();
