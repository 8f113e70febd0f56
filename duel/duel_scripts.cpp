/*
 * Holds the fighters' movements as byte tables. The scripts are pairs of a move and a frame, with
 * single hold bytes between them, and are played by StepFighterScript; the frame lists carry
 * frames alone, mostly for ShowFrameList. Both end with the end mark, without which the players
 * would read on past the table. Since side 0's script sets the length of a run, scripts played
 * against each other need equal numbers of steps.
 */
#include "duel/duel_scripts.h"

namespace {

// Forward or back by n with a frame; the frame's sound bits.
constexpr uint8_t B(int n) { return static_cast<uint8_t>(0x80 | n); }
// Belongs in the move byte, with n below 64. The same bit in the frame byte means sound 38.
constexpr uint8_t WithSound41(int n) { return static_cast<uint8_t>(0x40 | n); }
// The sound takes the two top bits of the frame byte, which leaves six for the frame, so it must
// stay below 64.
constexpr uint8_t Sound36(int frame) { return static_cast<uint8_t>(0xC0 | frame); }
constexpr uint8_t Sound38(int frame) { return static_cast<uint8_t>(0x40 | frame); }
// Only for the talk and shout lists; in a script's frame byte this bit would play sound 34.
constexpr uint8_t Talk37(int frame) { return static_cast<uint8_t>(0x80 | frame); }
constexpr uint8_t H = kScriptHold, E = kScriptEnd;

}  // namespace

namespace DuelScript {

// Four steps of 8, so one run moves the fighter 32 pixels.
const uint8_t ApproachWalk[] = {8, 1, 8, 2, 8, 3, 8, 4, E};
const uint8_t ChaseWalk[] = {6, 1, 6, 2, 6, 3, 6, 4, E};
const uint8_t EntranceWalk[] = {2, 1, 2, 2, 2, 3, 2, 4, E};
// Five steps, counting each hold as one, like the plain and special strikes, the parries and the
// hit reactions; this keeps them in time with each other.
const uint8_t Stance[] = {0, 13, H, 0, 14, H, 0, 15, E};
const uint8_t SecondStance[] = {0, 8, 0, 9, 0, 8, 0, 9, 0, 10, E};
const uint8_t PlainStrike[] = {0, 11, 0, 13, H, 0, 14, 0, 15, E};
const uint8_t SecondStrike[] = {0, 13, 0, 11, 0, 9, 0, 8, 0, 10, E};
const uint8_t SpecialStrike[] = {0, 42, 0, 43, 0, 44, 0, 45, 0, 46, E};
// Twenty steps, with six advances of 2 that make 12 pixels.
const uint8_t SecondSpecialStrike[] = {
    0, 6, 0, 13, 0, 11, 0, 8, 0, 9, 0, 38,
    WithSound41(2), 39, 0, 40, WithSound41(2), 39, 0, 40, WithSound41(2), 39, 0, 40,
    WithSound41(2), 39, 0, 40, WithSound41(2), 39, 0, 40, WithSound41(2), 39, 0, 40,
    0, 38, 0, 10, E};
// Twenty-nine steps that advance 12 pixels: 5 in each of the two rounds and 2 at the end.
const uint8_t DecisiveStrike[] = {
    0, 13, 0, 14, 1, 15, 0, 8, 0, 9, 1, 10, 0, 39, WithSound41(1), 40, 0, 39, WithSound41(1), 40, 0, 39, WithSound41(1), 40,
    0, 13, 0, 14, 1, 15, 0, 8, 0, 9, 1, 10, 0, 39, WithSound41(1), 40, 0, 39, WithSound41(1), 40, 0, 39, WithSound41(1), 40,
    0, 42, 0, 43, 0, 44, 0, 45, 2, 46, E};
const uint8_t Parry[] = {0, 13, H, 0, 11, 0, 9, 0, 16, E};
const uint8_t SecondParry[] = {0, 13, H, 0, 11, H, 0, 12, E};
const uint8_t HitReaction[] = {0, 13, H, 0, 5, H, 0, 17, E};
const uint8_t SecondHitReaction[] = {0, 13, H, 0, 5, H, 0, 18, E};
const uint8_t Victory[] = {0, 0, 0, 5, 0, 19, 0, 20, E};
const uint8_t SecondVictory[] = {0, 19, 0, 20, 0, 19, 0, 20, E};
// Nine steps, the same as KnockoutWinner.
const uint8_t Fall[] = {0, 41, 0, 21, 0, 22, B(4), 23, 0, 24, 0, 25, 0, Sound38(26), 0, 27, 0, 28, E};
const uint8_t FallAfterOutrightWin[] = {0, 21, 0, 22, B(4), 23, 0, 24, 0, 25, 0, Sound38(26), 0, 27, 0, 28, E};
const uint8_t KnockoutWinner[] = {0, 13, 0, 14, 0, 15, 0, Sound36(11), 0, 13, 0, 7, 0, 6, 0, 0, H, E};
const uint8_t DoubleKnockout[] = {0, 13, 0, 14, 0, 15, 0, 11, 0, 13, H, H, E};
const uint8_t StandAtDraw[] = {0, 7, 0, 6, 0, 5, 0, 0, E};
const uint8_t OutrightCharge[] = {7, 42, 7, 43, 7, 44, 7, 45, E};
const uint8_t TurnAway[] = {H, 0, 5, 0, 29, 0, 30, E};
const uint8_t FlightOnFoot[] = {B(5), 33, B(5), 34, B(5), 31, B(5), 32, E};
const uint8_t FlightWithHorse[] = {B(6), 33, B(6), 34, B(6), 31, B(6), 32, E};
const uint8_t TurningInPlace[] = {0, 33, 0, 34, 0, 31, 0, 32, E};
const uint8_t Shooter[] = {0, 0, 0, 58, 0, 59, 0, 60, E};
const uint8_t HitByShot[] = {0, 7, 0, 13, 0, 5, 0, 18, E};
const uint8_t MissedByShot[] = {0, 7, 0, 13, 0, 11, 0, 12, E};
const uint8_t ChaseStepBackHorse[] = {B(5), 7, B(5), 7, B(5), 7, B(5), 7, E};
const uint8_t ChaseStepBack[] = {B(4), 7, B(4), 7, B(4), 7, B(4), 7, E};
const uint8_t StepBackBeforeRelief[] = {B(6), 11, B(6), 13, B(6), 7, B(6), 7, E};
const uint8_t Lunge[] = {8, 10, 8, 10, 8, 10, 8, 10, E};
// Eight steps, as in CaughtFalls. The advance slows from 6 to 2 and makes 17 pixels.
const uint8_t PursuerLunge[] = {6, 13, 5, 14, 4, 15, 2, Sound36(11), 0, 13, H, H, H, E};
const uint8_t CaughtFalls[] = {B(1), 31, B(1), 32, B(1), 33, 0, 55, H, 0, Sound38(56), H, 0, 57, E};
const uint8_t ShootingRun[] = {6, 47, 6, 48, 6, 49, 6, 50, E};
const uint8_t ShotFalls[] = {0, 55, 0, 56, H, H, H, H, 0, Sound38(57), H, E};
const uint8_t TurnToStrike[] = {B(6), 51, B(6), 52, B(6), 53, B(6), 54, E};
const uint8_t TurnBackAfterWin[] = {0, 30, 0, 29, 0, 5, 0, 7, E};
const uint8_t PursuerStruckDown[] = {0, 18, H, H, H, 0, 21, 0, 22, 0, 23, 0, 24, 0, 25, 0, Sound38(26), 0, 27, 0, 28, E};
// Four holds, to match four-step scripts such as Lunge.
const uint8_t Stand[] = {H, H, H, H, E};
const uint8_t LongStand[] = {H, H, H, H, H, H, H, H, E};
// Ends at once: the fighter keeps his frame, and given to side 0 it ends a run before its first
// step.
const uint8_t Still[] = {E};

}  // namespace DuelScript

namespace DuelFrames {

// Twenty-three frames with sound 37 six times.
const uint8_t Talk[] = {0, 5, 13, 11,
                        Talk37(35), 36, 37, Talk37(35), 36, 37, Talk37(35), 36, 37, Talk37(35), 36, 37, Talk37(35), 36, 37,
                        Talk37(35), 36, 6, 7, E};
const uint8_t Shout[] = {7, 13, 11,
                         Talk37(35), 36, 37, Talk37(35), 36, 37, Talk37(35), 36, 37, Talk37(35), 36, 37, Talk37(35), 36, 37,
                         Talk37(35), 36, E};
// DuelEntrance reads the first three entries by index, so they must stay.
const uint8_t Entrance[] = {30, 29, 7, E};
const uint8_t PursuerMiss[] = {13, 11, 12, 11, 13, E};

}  // namespace DuelFrames
