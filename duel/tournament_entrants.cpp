/*
 * Keeps the shared tables of who is entered and answers questions about them. Single entrants and
 * teams use one array: a single entrant takes position 0 of his slot, a team the whole row, and
 * hit points lie in a parallel array under the same indices. Draws filter the officer table by
 * status, vigour and presence in the entrant table, so whatever is written there decides who can
 * still be met. A contest has to clear the table first, because lookups go by officer number over
 * all the cells.
 */
#include "duel/tournament_entrants.h"

#include <algorithm>
#include <bitset>

#include "baselib/random.h"
#include "data/officer_table.h"
#include "duel/duel_services.h"
#include "duel/tournament_records.h"

// Static storage starts as zeros, which is not the empty mark: until ClearEntrantTable has run,
// the cells read as officer 0 and IsTeamTournament answers yes.
uint16_t EntrantTable[kEntrantSlots][kTeamPositions];
int EntrantHitPoints[kEntrantSlots][kTeamPositions];
bool ComputerPlayed[kEntrantSlots];
uint8_t StageBits[kEntrantSlots];
bool PairingGrid[kTeamPositions][kTeamPositions];
int TournamentMenuChoice = 0;
bool BracketNoWait = false;

namespace {

constexpr int kFullHitPoints = 100;
constexpr int kFreshCareerFlag = 0x400;
constexpr int kOfficerLimit = 400;

// Indexed directly by officer number, hence one bit more than the limit; bit 0 stays unused.
std::bitset<kOfficerLimit + 1> Beaten;

// Holding the scan to 400 keeps each officer number within Beaten, however large the count is.
int LastTournamentOfficer() { return std::min(TournamentOfficerCount, kOfficerLimit); }

}  // namespace

void ClearEntrantTable() {
    for (auto& slot : EntrantTable) std::fill(std::begin(slot), std::end(slot), uint16_t{kNoEntrant});
}

// Judged from slot 0 alone, so that slot's second position must be filled for a team contest and
// empty otherwise.
bool IsTeamTournament() { return EntrantTable[0][1] != kNoEntrant; }

bool IsEntered(int officer) {
    for (const auto& slot : EntrantTable)
        if (std::find(std::begin(slot), std::end(slot), officer) != std::end(slot)) return true;
    return false;
}

int GetEntrantHitPoints(int officer) {
    for (int s = 0; s < kEntrantSlots; ++s)
        for (int p = 0; p < kTeamPositions; ++p)
            if (EntrantTable[s][p] == officer) return EntrantHitPoints[s][p];
    return kFullHitPoints;
}

void SetEntrantHitPoints(int officer, int value) {
    for (int s = 0; s < kEntrantSlots; ++s)
        for (int p = 0; p < kTeamPositions; ++p)
            if (EntrantTable[s][p] == officer) EntrantHitPoints[s][p] = value;
}

// Held at the full value: 90 plus 20 gives 100. For an officer who is not entered the read gives
// 100 and the write finds no cell.
void AddEntrantHitPoints(int officer, int amount) {
    SetEntrantHitPoints(officer, std::min(GetEntrantHitPoints(officer) + amount, kFullHitPoints));
}

void ResetEntrantHitPoints() {
    for (auto& slot : EntrantHitPoints) std::fill(std::begin(slot), std::end(slot), kFullHitPoints);
}

void SetAllComputerPlayed() { std::fill(std::begin(ComputerPlayed), std::end(ComputerPlayed), true); }

void RegisterTournamentServices() {
    DuelServices& services = GetDuelServices();
    services.getEntrantHitPoints = GetEntrantHitPoints;
    services.setEntrantHitPoints = SetEntrantHitPoints;
}

// The window is half open and measured from slot 0's base war: 85 admits 65 to 114, and 15 admits
// 0 to 44.
bool IsSimilarStrength(int officer) {
    const int first = EntrantTable[0][0];
    if (first == kNoEntrant) return false;
    const int w = GetOfficerBaseWar(first), war = GetOfficerBaseWar(officer);
    return war >= std::max(w - 20, 0) && war < w + 30;
}

std::vector<int> ListPresentOfficers(bool similar) {
    std::vector<int> list;
    for (int o = 1; o <= LastTournamentOfficer(); ++o) {
        if (GetOfficerStatus(o) == OfficerDead) continue;
        // Done before the filters, so the flag is cleared on each living officer, also on those
        // the next lines leave out.
        ClearOfficerCareerFlags(o, kFreshCareerFlag);
        if (IsEntered(o) || GetOfficerVigour(o) == 0) continue;
        if (similar && !IsSimilarStrength(o)) continue;
        list.push_back(o);
    }
    return list;
}

int DrawRandomOfficer(bool similar) {
    std::vector<int> list = ListPresentOfficers(similar);
    // The refill skips beaten officers, whose zero vigour then still bars them. The second list
    // keeps the strength filter, so it can be empty again.
    if (list.empty()) {
        for (int o = 1; o <= LastTournamentOfficer(); ++o)
            if (!Beaten[static_cast<size_t>(o)]) SetOfficerVigour(o, 100);
        list = ListPresentOfficers(similar);
    }
    if (list.empty()) return kNoEntrant;
    return list[static_cast<size_t>(RandomBelow(static_cast<uint32_t>(list.size())))];
}

void MarkBeatenOfficer(int officer) {
    if (officer >= 1 && officer <= kOfficerLimit) Beaten.set(static_cast<size_t>(officer));
}

void ForgetBeatenOfficers() { Beaten.reset(); }

// Index 0 gets slot 0 without a look at whether it is free; callers clear it beforehand.
int RandomFreeSlot(int index, int slots) {
    if (index == 0) return 0;
    std::vector<int> free;
    for (int s = 0; s < std::min(slots, kEntrantSlots); ++s)
        if (EntrantTable[s][0] == kNoEntrant) free.push_back(s);
    if (free.empty()) return kNoEntrant;
    return free[static_cast<size_t>(RandomBelow(static_cast<uint32_t>(free.size())))];
}

// Starting from -1 lets a member with war 0 lead; an empty row returns kNoEntrant.
int TeamLeader(int slot) {
    int leader = kNoEntrant, best = -1;
    for (int p = 0; p < kTeamPositions; ++p) {
        const int o = EntrantTable[slot][p];
        if (o == kNoEntrant) continue;
        const int war = GetOfficerBaseWar(o);
        if (war >= best) best = war, leader = o;
    }
    return leader;
}

// The titles are summed over all officers, not per officer: ten individual titles and one team
// title together are enough, whoever won them.
bool CanTransferItems() {
    int individual = 0, team = 0;
    for (int o = 1; o <= LastTournamentOfficer(); ++o) {
        individual = std::min(individual + GetIndividualTitles(o), kRecordCap);
        team = std::min(team + GetTeamTitles(o), kRecordCap);
        if (individual > 9 && team > 0) return true;
    }
    return false;
}

int TournamentDuelContext() {
    switch (TournamentMenuChoice) {
    case 0: return 3;
    case 1: return 4;
    default: return 2;
    }
}
