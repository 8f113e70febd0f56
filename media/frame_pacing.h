// Frame pacing and timed waits: animations call WaitFrame once a frame,
// three frames to a tick of the base library (20 a second), so they run at
// 60 frames a second on average; timed waits count frames and end early at
// a click or a key.
//
//   WaitFrame, WaitFrames, WaitTenthsOrClick, WaitDisplayTime,
//   SetDisplayTimeSource, FrameCounter, kDefaultDisplayTime
#pragma once

// 0..2: the frames of the current tick already taken.
extern int FrameCounter;
// The display-time setting before the game state gives its own.
constexpr int kDefaultDisplayTime = 3;

// Advances the frame counter; on every third call waits for the next tick.
void WaitFrame();
void WaitFrames(int n);
// Up to 6 x n frames, looking for a click or key after each; 1 when cut
// short.
int WaitTenthsOrClick(int n);
// n units of the display-time setting: WaitTenthsOrClick(n x setting x 4).
// A setting of 0 still waits one tenth a unit, so animations paced by it
// keep their pace.
int WaitDisplayTime(int n);
// Where the display-time setting (0..5) is read; the game state registers
// its reader at start-up. Null reads kDefaultDisplayTime.
void SetDisplayTimeSource(int (*displayTime)());
