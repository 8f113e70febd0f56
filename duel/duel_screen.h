// The duel's screen: the arena, the fighters composed over a clean copy of
// it and put on the screen around the one that changed, the two panels
// with faces, names, war and stamina bars, the speech balloons, the shots,
// bursts and the decisive blow's lightning, and the caller's screen
// brought back afterwards.
//
// Declared here:
//   DuelCanvas, OpenDuelScreen, CloseDuelScreen, RestoreAfterDuel,
//   DuelEntrance, DrawDuelPanel, DrawStaminaBar, DrainStaminaBars,
//   DrawFighter, StepFighterScript, RunFighterScripts,
//   RunFighterScriptsFor, ShowFrameList, DuelSpeech, ShotAnimation,
//   BurstEffect, FinishingFlash, DecisiveBlowEffect, PlayDuelSound,
//   DuelPaletteTriplets, LeftSide
#pragma once

#include <cstdint>

#include "ui/canvas.h"

extern Canvas DuelCanvas;

// The side (0 or 1) standing on the left, facing right.
int LeftSide();
// The duel's 16 colours as (blue, red, green) at 4 bits.
extern const uint8_t DuelPaletteTriplets[16 * 3];

// False when a duel file is missing or short; the screen is then left black.
bool OpenDuelScreen();
void CloseDuelScreen();
void RestoreAfterDuel();
void DuelEntrance();

void DrawDuelPanel(int side);
void DrawStaminaBar(int side);
void DrainStaminaBars(int pixels0, int pixels1);
void DrawFighter(int side, int frame);
// One entry of the side's script; false once it has ended.
bool StepFighterScript(int side);
void RunFighterScripts(const uint8_t* script1, const uint8_t* script0);
void RunFighterScriptsFor(const uint8_t* script, const uint8_t* other, int side);
// The frames of a list for one fighter, 'frames' frames each.
void ShowFrameList(int side, const uint8_t* list, int frames);
// Wait code: 0 the talk list, 1..99 tenths of a second or a click,
// 100..199 sound code - 100, 200 and above the shout list and sound
// code - 200.
void DuelSpeech(int side, int message, int wait);
void ShotAnimation(bool shooterFacesRight, int flag);
void BurstEffect(Canvas& canvas, int cx, int cy, int w, int h);
void FinishingFlash(int attacker);
void DecisiveBlowEffect(int defender);
void PlayDuelSound(int effect);
