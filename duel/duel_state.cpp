/*
 * Sets up the one duel's shared records and holds the arithmetic its rules use. SetupDuel clears
 * the fighters, fills them from the officer data, scales stamina to bar pixels and balances the
 * hit bases. TheDuelContext must be set before it runs, since it decides the sides and where
 * stamina comes from. After the fight DuelWinner turns the result side back into an officer, and
 * WriteBackDuelStamina hands a side's stamina to the registered services.
 */
#include "duel/duel_state.h"

#include <algorithm>

#include "baselib/random.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "duel/duel_services.h"

int TheDuelContext = DuelInBattle;
DuelFighter DuelFighters[3];
DuelState TheDuelState;
int DuelReliefOfficer = 0xFFFF;

DuelServices& GetDuelServices() {
    static DuelServices services;
    return services;
}

int Share(int a, int b) { return a + b == 0 ? 50 : a * 100 / (a + b); }
int Percent(int a, int b) { return a * b / 100; }
bool Chance(int p) { return PercentChance(static_cast<uint32_t>(std::max(p, 0))); }
int RandomOf(int n) { return n < 2 ? 0 : RandomBelow(static_cast<uint32_t>(n)); }

int ComputeHitBase(int officer) {
    const int war = GetOfficerWar(officer);
    switch (GetOfficerPerson(officer)) {
    case 2: return GetOfficerWarLessInjury(officer) + 16;
    case 8: return war + 7;
    case 22: {
        const int age = GetOfficerAge(officer);
        // The first point comes at 61 and one more with each full five years past 60: 75 gives 15
        // / 5 + 1 = 4. The cap at 100 keeps the gain to 9.
        return age > 60 ? war + (std::min(age, 100) - 60) / 5 + 1 : war;
    }
    default: return war;
    }
}

void NormaliseHitBases() {
    DuelFighter& one = DuelFighters[1];
    DuelFighter& zero = DuelFighters[0];
    const int e = one.hitBase, f = zero.hitBase;
    // Both values move by the same amount to bring their sum near g, which keeps their gap unless
    // the floor at 0 cuts in. Hit bases 90 and 70 give g = 140 and become 81 and 61; 60 and 40
    // give g = 160 and become 90 and 70.
    const int g = (100 - std::min(std::max(e, f), 99) / 3) * 2;
    if (e + f < g) {
        one.attackValue = e + (g - e - f) / 2;
        zero.attackValue = f + (g - e - f) / 2;
    } else {
        one.attackValue = std::max(e - (e + f - g) / 2, 0) + 1;
        zero.attackValue = std::max(f - (e + f - g) / 2, 0) + 1;
    }
    one.defenceValue = std::min(one.attackValue, 100);
    zero.defenceValue = std::min(zero.attackValue, 100);
}

int DuelItemClass(int officer) {
    if (IsItemOwnedBy(12, officer) || IsItemOwnedBy(13, officer)) return 2;
    if (IsItemOwnedBy(20, officer)) return 1;
    return 0;
}

void FillDuelFighter(DuelFighter& f, int officer) {
    f.officer = officer;
    f.war = GetOfficerWar(officer);
    f.hitBase = ComputeHitBase(officer);
    f.initiativeTurns = 0;
    f.fury = 0;
    f.itemClass = static_cast<uint8_t>(DuelItemClass(officer));
    f.scriptPosition = nullptr;
}

namespace {

// The stamina an officer brings, 0..100 (an entrant's hit points may be more).
int StartingStamina(int officer) {
    const DuelServices& s = GetDuelServices();
    switch (TheDuelContext) {
    case DuelAtEvent: return 100;
    case DuelInBattle: return s.getUnitStamina ? s.getUnitStamina(officer) : 0;
    default: return std::max(s.getEntrantHitPoints ? s.getEntrantHitPoints(officer) : 0, 2);
    }
}

}  // namespace

void SetupDuel(int a, int b) {
    for (DuelFighter& f : DuelFighters) f = DuelFighter{};
    const bool firstOnLeft = TheDuelContext >= DuelElimination || RandomOf(2) == 0;
    FillDuelFighter(DuelFighters[1], a);
    FillDuelFighter(DuelFighters[0], b);
    DuelFighters[1].facesRight = firstOnLeft ? 1 : 0;
    DuelFighters[0].facesRight = firstOnLeft ? 0 : 1;
    for (int side = 0; side < 2; ++side) {
        DuelFighter& f = DuelFighters[side];
        f.x = f.facesRight ? 16 : 320;
        // Stamina 50 becomes 136 of the 272 pixels.
        f.stamina = Percent(StartingStamina(f.officer), kDuelBarPixels);
        f.frame = 0;
    }
    NormaliseHitBases();
    DuelState& s = TheDuelState;
    s.specialBlow = NoSpecialBlow;
    s.specialSide = kNoDuelSide;
    s.resultSide = kNoDuelSide;
    s.fleeingSide = kNoDuelSide;
    s.phase = DuelApproach;
    s.exchangeCount = 0;
    s.frameDelay = 4;
    s.flashCounter = 0;
    s.withdrawingShown = false;
}

int DuelWinner() {
    const DuelState& s = TheDuelState;
    if (s.resultSide == kNoDuelSide) return kNoDuelWinner;
    return s.resultSide == 1 ? s.startingOfficers[0] : s.startingOfficers[1];
}

void WriteBackDuelStamina(int side) {
    const DuelFighter& f = DuelFighters[side];
    int value = f.stamina * 100 / kDuelBarPixels;
    // One or two pixels round down to 0, so they are written back as 1 and 0 is left for an empty
    // bar.
    if (value == 0 && f.stamina != 0) value = 1;
    const DuelServices& s = GetDuelServices();
    if (TheDuelContext == DuelInBattle) {
        if (s.setUnitStamina) s.setUnitStamina(f.officer, value);
    } else if (TheDuelContext >= DuelElimination) {
        if (s.setEntrantHitPoints) s.setEntrantHitPoints(f.officer, value);
    }
}
