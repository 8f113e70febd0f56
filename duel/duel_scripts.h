// The fighters' animation scripts and frame lists. A script is a list of
// entries, one an animation step: 254 holds; else a move byte (bit 7 back
// by the low seven bits, else forward by the low six; bit 6 plays sound
// 41) and a frame byte (the low six bits the frame; bits 7 and 6 play 36,
// bit 7 alone 34, bit 6 alone 38); 255 ends it. A frame list is one frame a
// byte, ended by 255; in the talk lists bit 7 plays sound 37.
//
// Declared here:
//   kScriptHold, kScriptEnd, DuelScript (the scripts by role), DuelFrames
//   (the frame lists)
#pragma once

#include <cstdint>

constexpr uint8_t kScriptHold = 254;
constexpr uint8_t kScriptEnd = 255;

namespace DuelScript {
extern const uint8_t ApproachWalk[], ChaseWalk[], EntranceWalk[];
extern const uint8_t Stance[], SecondStance[];
extern const uint8_t PlainStrike[], SecondStrike[], SpecialStrike[], SecondSpecialStrike[], DecisiveStrike[];
extern const uint8_t Parry[], SecondParry[], HitReaction[], SecondHitReaction[];
extern const uint8_t Victory[], SecondVictory[], Fall[], FallAfterOutrightWin[];
extern const uint8_t KnockoutWinner[], DoubleKnockout[], StandAtDraw[], OutrightCharge[], TurnAway[];
extern const uint8_t FlightOnFoot[], FlightWithHorse[], TurningInPlace[];
extern const uint8_t Shooter[], HitByShot[], MissedByShot[];
extern const uint8_t ChaseStepBackHorse[], ChaseStepBack[], StepBackBeforeRelief[], Lunge[];
extern const uint8_t PursuerLunge[], CaughtFalls[], ShootingRun[], ShotFalls[];
extern const uint8_t TurnToStrike[], TurnBackAfterWin[], PursuerStruckDown[];
extern const uint8_t Stand[], LongStand[];
// Ended at once: the fighter given it does nothing.
extern const uint8_t Still[];
}  // namespace DuelScript

namespace DuelFrames {
extern const uint8_t Talk[], Shout[], Entrance[], PursuerMiss[];
}  // namespace DuelFrames
