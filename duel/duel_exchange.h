// The exchange of blows: the outright decision, the special blows, one
// exchange with its strike values, damages, initiative, counter, foil and
// hit, the injuries, the knock-out, the flight and the remarks. The
// automatic duel runs the same rules without the pictures and the words.
//
// Declared here:
//   StrikeValues, ComputeStrikeValues, CheckDecisiveEdge, RandomSideChance,
//   ChooseSpecialBlow, ExchangeBlows, InjureDuelFighter, FleeThreshold, ApplyDuelInjury,
//   FlightCandidate, DuelExchangePhase, LoserRemark, TryDuelRelief,
//   AutoDuelRunning
#pragma once

// True while the automatic duel runs: no scripts, speech, flight, remark
// or relief, and its own bars.
extern bool AutoDuelRunning;

struct StrikeValues {
    int attack, defence;
};
StrikeValues ComputeStrikeValues(int side);

// The side that wins outright, or 255.
int CheckDecisiveEdge();
// A random side with chance percent (doubled for item class 2), else 255.
int RandomSideChance(int percent);
// 0 after declaring a special blow or a run of initiative turns (or at the
// first exchange), else the stance passes 2 or 3.
int ChooseSpecialBlow();
// 1 when the exchange phase is over.
int ExchangeBlows();
void InjureDuelFighter(int level, int side);
// The injury's values alone, without words or panel; false when the
// officer was injured already.
bool ApplyDuelInjury(int level, int side);
// The share of the two staminas up to which a fighter of the bravery flees.
int FleeThreshold(int bravery);
// The side that would flee after this exchange in a battle, or 255.
int FlightCandidate();
int DuelExchangePhase();
// Whether the loser said his remark.
bool LoserRemark(int base, int side);
void TryDuelRelief();
