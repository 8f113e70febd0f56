/*
 * Runs a duel from set-up to winner as a small state machine: RunDuelPhases calls the handler for
 * TheDuelState.phase until one returns non-zero. The approach leads to the exchange of blows,
 * which leads to a draw, a result, a finishing blow or a flight, and the last two can lead on to
 * the result. Handlers share DuelFighters and TheDuelState, and resultSide must be 0 or 1 before
 * the result phase starts. The entry functions choose the context first, because the rules for
 * shots, relief, flight and words depend on it. RunDuelFrame wraps the shown and the automatic
 * duel alike.
 */
#include "duel/duel.h"

#include <algorithm>
#include <cstdlib>

#include "data/item_table.h"
#include "data/officer_table.h"
#include "duel/auto_duel.h"
#include "duel/duel_exchange.h"
#include "duel/duel_screen.h"
#include "duel/duel_scripts.h"
#include "duel/duel_services.h"
#include "duel/duel_state.h"
#include "media/frame_pacing.h"
#include "media/music.h"

namespace {

DuelFighter& F(int side) { return DuelFighters[side]; }

int Distance() { return std::abs(F(0).x - F(1).x); }

// Shows fighter 0's shot around ResolveOpeningShot, which only returns the loss; the stamina is
// taken off by draining the bars here. The frame delay is changed for the scene and put back for
// the rest of the approach.
void OpeningShot() {
    DuelState& s = TheDuelState;
    const int delay = s.frameDelay;
    s.frameDelay = 7;
    DuelSpeech(0, 12013, 30);
    RunFighterScripts(DuelScript::Stand, DuelScript::Shooter);
    ShotAnimation(F(0).facesRight != 0, 0);
    // ResolveOpeningShot may injure fighter 1 without a word, so the injury is compared before and
    // after to know whether to speak and redraw his panel.
    const int injuredBefore = GetOfficerInjury(F(1).officer);
    const int lost = ResolveOpeningShot();
    RunFighterScripts(lost ? DuelScript::HitByShot : DuelScript::MissedByShot, DuelScript::Stand);
    if (lost) DrainStaminaBars(0, lost);
    if (GetOfficerInjury(F(1).officer) != injuredBefore) {
        DuelSpeech(1, 11013, 20);
        DrawDuelPanel(1);
    }
    DuelSpeech(1, lost ? 12015 : 12016, 30);
    s.frameDelay = delay;
}

// The fleeing fighter's run with the pursuer after him; true when he got away.
bool RunFlight(int fleeing, int stepsOf) {
    const int pursuer = fleeing ^ 1;
    const uint8_t* run = stepsOf == 6 ? DuelScript::FlightWithHorse : DuelScript::FlightOnFoot;
    for (int pass = 0; pass < 100; ++pass) {
        // The pursuer only walks while he is between 105 and 231; elsewhere he stands and the gap
        // can widen.
        const bool follows = F(pursuer).x >= 105 && F(pursuer).x <= 231;
        RunFighterScriptsFor(run, follows ? DuelScript::ChaseWalk : DuelScript::Stand, fleeing);
        // Escape is tested before capture. Past 25 or 311 he is gone; from 41 to 295 a gap of 48
        // or less catches him. Between those limits neither applies and the run goes on, and after
        // 100 passes he counts as escaped.
        if (F(fleeing).x < 25 || F(fleeing).x > 311) return true;
        if (Distance() <= 48 && F(fleeing).x >= 41 && F(fleeing).x <= 295) return false;
    }
    return true;
}

// Leaves the phase alone, so the caller must return 1 to end the duel.
void EndWithoutWinner(int fleeing) {
    DuelSpeech(fleeing, 11009, 20);
    DuelSpeech(fleeing ^ 1, 11011, 30);
    TheDuelState.resultSide = kNoDuelSide;
}

void NextChallenger(int relief) {
    DuelState& s = TheDuelState;
    // Slot 2 keeps the leaving officer, because slot 0 is about to be filled with the relief; his
    // side, position and stamina are read from there below.
    const DuelFighter& out = DuelFighters[2] = F(0);
    s.withdrawingShown = true;
    DuelFighter& in = F(0);
    FillDuelFighter(in, relief);
    const DuelServices& services = GetDuelServices();
    // In battle the relief brings his unit's stamina, or 0 if the service is not set; elsewhere he
    // starts at 100 percent.
    const int stamina = TheDuelContext == DuelInBattle ? (services.getUnitStamina ? services.getUnitStamina(relief) : 0) : 100;
    in.stamina = Percent(stamina, kDuelBarPixels);
    in.facesRight = out.facesRight;
    in.x = out.x + (out.facesRight ? -96 : 96);
    in.frame = 7;
    DuelFighter& one = F(1);
    const int heal = HasOfficerTactic(one.officer, 6) || HasOfficerTactic(one.officer, 4) || HoldsMedicalBook(one.officer) ? 20 : 10;
    // Fighter 1 recovers 10 percent of what his bar lacks, or 20 with either tactic or a medical
    // book: with 100 pixels missing that is 10 or 20.
    one.stamina = std::min(one.stamina + Percent(kDuelBarPixels - one.stamina, heal), kDuelBarPixels);
    // Fighter 1's base is computed afresh, as NormaliseHitBases must now weigh him against a new
    // opponent.
    one.hitBase = ComputeHitBase(one.officer);
    NormaliseHitBases();
    one.initiativeTurns = 0;
    one.fury = static_cast<uint8_t>(std::min(one.fury + 5, 255));
    // The unit's stamina is kept in percent, so the pixels are converted back, and they come from
    // slot 2 because slot 0 already holds the relief.
    if (TheDuelContext == DuelInBattle && services.setUnitStamina)
        services.setUnitStamina(DuelFighters[2].officer, DuelFighters[2].stamina * 100 / kDuelBarPixels);
    s.resultSide = kNoDuelSide;
    s.fleeingSide = kNoDuelSide;
    s.specialBlow = NoSpecialBlow;
    // DuelExchangePhase is still inside its loop and adds 1 after this, so the next exchange has
    // count 1, not 0, and the rules for a first exchange don't apply again.
    s.exchangeCount = 0;
}

void RunDuelRelief(int relief) {
    DuelState& s = TheDuelState;
    s.frameDelay = 5;
    DuelSpeech(0, 11008, 20);
    RunFighterScripts(DuelScript::StepBackBeforeRelief, DuelScript::TurnAway);
    NextChallenger(relief);
    DrawFighter(0, 7);
    // The relief speaks to the challenger; the one leaving answers him.
    DuelSpeech(0, 12019, 30);
    {
        DuelFighter keep = F(0);
        // DuelSpeech takes a side, so the leaving officer is put into slot 0 for his line and the
        // relief is restored right after.
        F(0) = DuelFighters[2];
        DuelSpeech(0, 12018, 30);
        F(0) = keep;
    }
    // The withdrawing officer walks off; the relief walks up.
    for (int pass = 0; pass < 4; ++pass) {
        // Both scripts are set back to their start on each pass, then stepped in turn so that the
        // two men move at the same time.
        DuelFighters[2].scriptPosition = DuelScript::FlightOnFoot;
        F(0).scriptPosition = DuelScript::ChaseWalk;
        for (int step = 0; step < 4; ++step) {
            StepFighterScript(2);
            StepFighterScript(0);
            WaitFrames(s.frameDelay);
        }
    }
    // Clear the flag before the redraws, which then show the finished change.
    s.withdrawingShown = false;
    DrawFighter(2, DuelFighters[2].frame);
    DrawFighter(0, 7);
    DrawDuelPanel(1);
    DrawDuelPanel(0);
    s.frameDelay = 3;
}

}  // namespace

// Indexed by TheDuelState.phase; AutoDuelPhaseTable must keep the same order.
const DuelPhaseHandler DuelPhaseTable[6] = {DuelApproachPhase,    DuelExchangePhase,      DuelDrawWordsPhase,
                                            DuelResultWordsPhase, DuelFinishingBlowPhase, DuelFlightPhase};

void RunDuelPhases(const DuelPhaseHandler* table) {
    // A handler returns 0 to go on with whatever phase it has set, so one that returns 0 without
    // changing the phase runs again. The clamp keeps the index inside the six entries.
    while (table[std::clamp(TheDuelState.phase, 0, 5)]() == 0) {
    }
}

int RunBattleDuel(int challenger, int opponent) {
    TheDuelContext = DuelInBattle;
    return RunDuel(challenger, opponent);
}

int RunEventDuel(int a, int b) {
    TheDuelContext = DuelAtEvent;
    return RunDuel(a, b);
}

int RunTournamentDuel(int a, int b, int automatic, int context) {
    // Contexts outside the range are moved to its nearest end, so a tournament call can't run
    // under the battle or event rules by mistake.
    TheDuelContext = std::clamp(context, static_cast<int>(DuelElimination), static_cast<int>(DuelTournament));
    return automatic ? RunAutoDuel(a, b) : RunDuel(a, b);
}

namespace {

void OpenShownDuel() {
    OpenDuelScreen();
    DuelEntrance();
}

}  // namespace

int RunDuelFrame(int a, int b, void (*open)(), const DuelPhaseHandler* phases, void (*close)()) {
    DuelState& s = TheDuelState;
    // TheDuelContext is kept outside this state, so the context set by the entry function survives
    // the reset.
    s = DuelState{};
    s.startingOfficers[0] = a;
    s.startingOfficers[1] = b;
    DuelReliefOfficer = 0xFFFF;
    // Read before the music stops, so that the same scene can be resumed after the duel.
    const uint16_t scene = TheMusicPlayer.currentScene;
    StopMusic();
    PlaySceneMusic(kDuelMusicScene);
    // Must come before open, which already draws the fighters.
    SetupDuel(a, b);
    open();
    if (phases == AutoDuelPhaseTable) PlayDuelSound(33), PlayDuelSound(33);
    RunDuelPhases(phases);
    close();
    StopMusic();
    if (scene != kNoMusicScene) PlaySceneMusic(scene);
    DuelReliefOfficer = s.reliefOfficer;
    return DuelWinner();
}

int RunDuel(int a, int b) { return RunDuelFrame(a, b, OpenShownDuel, DuelPhaseTable, CloseDuelScreen); }

// The tests go in order: person 8 never shoots, a bravery below 2 always does, and the others need
// tactic 18 or 22, with 20 percent for one and 50 for both.
bool OpeningShotChance() {
    const int officer = F(0).officer;
    if (GetOfficerPerson(officer) == 8) return false;
    if (GetOfficerBravery(officer) < 2) return true;
    const bool a = HasOfficerTactic(officer, 18), b = HasOfficerTactic(officer, 22);
    return Chance(a && b ? 50 : (a || b) ? 20 : 0);
}

// Doesn't touch fighter 1's stamina; the caller takes off the returned pixels. With h at 60 the
// shot hits 60 times in 100 and costs 30 pixels, and that 30 is then also the percent chance of an
// injury.
int ResolveOpeningShot() {
    const int h = Share(F(0).attackValue, F(1).defenceValue);
    const int distance = CompatibilityDistance(F(1).officer, F(0).officer);
    const bool hit = Chance(h);
    // Fury grows even on a miss: a distance of 45 adds 3, plus 10 for a hit or 5 for a miss. The
    // sum is capped at 255 because the field is one byte.
    F(1).fury = static_cast<uint8_t>(std::min(F(1).fury + distance / 15 + (hit ? 10 : 5), 255));
    const int lost = hit ? h * 50 / 100 : 0;
    // The injury without its words: each duel shows it in its own way.
    if (Chance(lost)) ApplyDuelInjury(1, 1);
    return lost;
}

int DuelApproachPhase() {
    DuelState& s = TheDuelState;
    for (int pass = 0;; ++pass) {
        RunFighterScripts(DuelScript::ApproachWalk, DuelScript::ApproachWalk);
        // The roll is repeated on each pass that ends between 64 and 120 apart, so more than one
        // shot can fall in one approach.
        if (TheDuelContext != DuelAtEvent && Distance() >= 64 && Distance() <= 120 && OpeningShotChance()) OpeningShot();
        if (Distance() <= 64) break;
        // Every second pass shortens the delay by 1, down to 1, so the fighters speed up as they
        // close in.
        if (pass % 2 == 0) s.frameDelay = std::max(s.frameDelay - 1, 1);
    }
    s.phase = DuelExchange;
    return 0;
}

void TryDuelRelief() {
    DuelState& s = TheDuelState;
    if (AutoDuelRunning || TheDuelContext != DuelInBattle || s.reliefUsed) return;
    // Only fighter 0 can be relieved, when he has 80 pixels or fewer, no more than his opponent,
    // and stands between 112 and 224.
    if (F(0).stamina > 80 || F(0).stamina > F(1).stamina || F(0).x < 112 || F(0).x > 224) return;
    // Set before the search, so a search that finds nobody also uses up the one attempt.
    s.reliefUsed = true;
    const DuelServices& services = GetDuelServices();
    const int relief = services.findDuelRelief ? services.findDuelRelief(F(1).officer, F(0).officer) : 0xFFFF;
    if (relief < 1 || relief > kOfficerCount) return;
    s.reliefOfficer = relief;
    RunDuelRelief(relief);
}

int DuelDrawWordsPhase() {
    switch (TheDuelContext) {
    case DuelElimination: DuelSpeech(RandomOf(2), 39026, 30); break;
    case DuelPractice: DuelSpeech(RandomOf(2), 39023, 30); break;
    case DuelTournament: DuelSpeech(RandomOf(2), 39024, 30); break;
    default:
        DuelSpeech(1, 12022, 30);
        DuelSpeech(0, 12025, 30);
        break;
    }
    return 1;
}

int DuelResultWordsPhase() {
    const int winner = TheDuelState.resultSide, loser = winner ^ 1;
    // The loser's bar runs out.
    while (F(loser).stamina > 0) {
        // Empties whatever an outright win left, 12 pixels a frame: 50 goes to 38, 26, 14, 2 and
        // 0.
        F(loser).stamina = std::max(F(loser).stamina - 12, 0);
        DrawStaminaBar(loser);
        WaitFrames(1);
    }
    const int a = F(winner).officer, b = F(loser).officer;
    // The winner doesn't celebrate over a relative.
    if (!AreOfficersKin(a, b) && !AreParentAndChild(a, b) && !AreOfficersSiblings(a, b)) {
        TheDuelState.frameDelay = 15;
        RunFighterScriptsFor(DuelScript::Victory, DuelScript::Stand, winner);
        RunFighterScriptsFor(DuelScript::SecondVictory, DuelScript::Stand, winner);
        RunFighterScriptsFor(DuelScript::SecondVictory, DuelScript::Stand, winner);
    }
    const int message = TheDuelContext == DuelInBattle ? 11015
                        : TheDuelContext == DuelElimination ? 39025
                        : TheDuelContext == DuelPractice    ? 39022
                                                            : 39019;
    DuelSpeech(winner, message, 30);
    return 1;
}

int DuelFinishingBlowPhase() {
    DuelState& s = TheDuelState;
    const int winner = s.resultSide, loser = winner ^ 1;
    F(winner).scriptPosition = DuelScript::OutrightCharge;
    F(loser).scriptPosition = DuelScript::ApproachWalk;
    for (int step = 0; step < 4; ++step) {
        StepFighterScript(0);
        StepFighterScript(1);
        WaitFrames(s.frameDelay);
        // The delay grows by 1 after the second and third steps, so the charge slows towards the
        // blow.
        if (step == 1 || step == 2) ++s.frameDelay;
    }
    WaitFrames(100);
    s.phase = DuelResultWords;
    s.frameDelay = 15;
    LoserRemark(80, loser);
    RunFighterScriptsFor(DuelScript::FallAfterOutrightWin, DuelScript::Stand, loser);
    return 0;
}

int ChasePasses(int fleeing) {
    const int pursuer = fleeing ^ 1;
    if (HoldsHorse(F(pursuer).officer)) return 1;
    // On foot this gives 1 to 3 passes: one, a random 0 or 1, and one more when the hit bases
    // differ by less than 21.
    return 1 + RandomOf(2) + (std::abs(F(0).hitBase - F(1).hitBase) < 21 ? 1 : 0);
}

int DuelFlightPhase() {
    DuelState& s = TheDuelState;
    const int fleeing = s.fleeingSide == 0 ? 0 : 1, pursuer = fleeing ^ 1;
    const int fleeingPerson = GetOfficerPerson(F(fleeing).officer), pursuerPerson = GetOfficerPerson(F(pursuer).officer);
    const bool horse = HoldsHorse(F(fleeing).officer);
    int passes = ChasePasses(fleeing);
    // Later lines override earlier ones: a fleeing person 8 lowers the chance to 1 even against
    // person 22's 55, and a horse under the fleeing man sets it to 0.
    int shot = pursuerPerson == 8 ? 0 : pursuerPerson == 22 ? 55 : 10;
    if (fleeingPerson == 8) shot = 1;
    if (horse) shot = 0;
    const bool shoots = Chance(shot);
    bool counters = false;
    if (shoots) {
        // A shot or a counter lengthens the chase by two passes. The counter is rolled only when
        // no shot is coming, so the two exclude each other.
        passes += 2;
    } else {
        counters = Chance(fleeingPerson == 8 ? 0 : fleeingPerson == 22 ? 45 : 10);
        if (counters) passes += 2;
    }
    for (int pass = 0; pass < passes; ++pass)
        RunFighterScriptsFor(DuelScript::TurningInPlace, horse ? DuelScript::ChaseStepBackHorse : DuelScript::ChaseStepBack, fleeing);
    DuelSpeech(pursuer, 11010, 20);
    if (shoots) {
        DuelSpeech(pursuer, 12010, 20);
        RunFighterScriptsFor(DuelScript::ShootingRun, DuelScript::FlightOnFoot, pursuer);
        RunFighterScriptsFor(DuelScript::Shooter, DuelScript::Stand, pursuer);
        ShotAnimation(F(pursuer).facesRight != 0, 1);
        RunFighterScriptsFor(DuelScript::ShotFalls, DuelScript::Stand, fleeing);
        s.resultSide = pursuer;
        s.phase = DuelResultWords;
        return 0;
    }
    if (counters) {
        DuelSpeech(fleeing, 12008, 20);
        // The lead in hit base is the percent chance: 70 against 55 gives 15, and person 22 gets
        // 25. Without a lead the chance starts at 0, and against person 8 it is always 1.
        int wins = std::max(F(fleeing).hitBase - F(pursuer).hitBase, 0);
        if (fleeingPerson == 22) wins = std::min(wins + 10, 100);
        if (pursuerPerson == 8) wins = 1;
        if (Chance(wins)) {
            RunFighterScriptsFor(DuelScript::TurnToStrike, DuelScript::PursuerLunge, fleeing);
            RunFighterScriptsFor(DuelScript::TurnBackAfterWin, DuelScript::PursuerStruckDown, fleeing);
            s.resultSide = fleeing;
            s.phase = DuelResultWords;
            return 0;
        }
        DuelSpeech(pursuer, 12012, 0);
        RunFighterScriptsFor(DuelScript::TurnToStrike, DuelScript::Stand, fleeing);
        ShowFrameList(pursuer, DuelFrames::PursuerMiss, 3);
        // After a failed counter the run is only for show: its result is not used and the duel
        // ends without a winner.
        RunFlight(fleeing, 6);
        EndWithoutWinner(fleeing);
        return 1;
    }
    if (RunFlight(fleeing, horse ? 6 : 5)) {
        EndWithoutWinner(fleeing);
        return 1;
    }
    RunFighterScriptsFor(DuelScript::CaughtFalls, DuelScript::PursuerLunge, fleeing);
    LoserRemark(70, fleeing);
    s.resultSide = pursuer;
    s.phase = DuelResultWords;
    return 0;
}
