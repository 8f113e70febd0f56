/*
 * Lets a unit talk an enemy officer over to its side during a battle. PersuadeUnit marks the
 * possible targets and asks the player for one; AttemptPersuasion then speaks the words, draws the
 * outcome and applies it, and on success DefectUnit moves the target across. The target's standing
 * toward the persuader's ruler picks both the words and the way the outcome is found.
 */
#include "battle/persuasion.h"

#include <algorithm>

#include "baselib/random.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/movement.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"

namespace {

PersuasionServices Services;

// By standing 0, 1, 2: the appeal, the acceptance, the refusal.
constexpr int kAppeal[3] = {21109, 35083, 35078};
// These three tables are indexed by standing, whereas kSuccessNotice is indexed by outcome; the
// two numberings differ.
constexpr int kAcceptance[3] = {21111, 35086, 35079};
constexpr int kRefusal[3] = {21112, 21112, 35081};
// By outcome 1, 2, 3.
constexpr int kSuccessNotice[4] = {0, 21072, 21073, 21047};
constexpr int kRefusalNotice = 21049, kLoyaltyFell = 21048;
constexpr int kChooseTarget = 21060, kNoTarget = 21069;

bool Shown() { return IsBattleUnseen() == 0; }

void Speak(int message, int speaker, int a, int b, int c) {
    if (Shown() && Services.speak != nullptr) Services.speak(message, speaker, a, b, c);
}
void Notice(int message, int a, int b, int amount) {
    if (Shown() && Services.notice != nullptr) Services.notice(message, a, b, amount);
}
void RedrawCell(int x, int y) {
    if (Shown() && Services.redrawCell != nullptr) Services.redrawCell(x, y);
}

void ClearTargetMarks() {
    for (int i = 0; i < kBattleCellCount; ++i) {
        // Unmarked cells are passed over so that only changed ones are redrawn.
        if ((CellOverlayFlags[i] & CellTargetMark) == 0) continue;
        CellOverlayFlags[i] &= static_cast<uint8_t>(~CellTargetMark);
        RedrawCell(i % kBattleMapWidth, i / kBattleMapWidth);
    }
}

// Marks the persuader's targets; their count.
int MarkTargets(int persuader) {
    int n = 0;
    for (int side = 1; side <= kBattleSideCount; ++side) {
        uint16_t units[kBattleUnitCount + 1];
        CollectBattleUnits(side, QueryOwnSide | QueryOnMapOnly, nullptr, units);
        for (int k = 0; units[k] != kBattleNone; ++k) {
            if (!IsPersuasionTarget(persuader, units[k])) continue;
            Point p = GetUnitCell(units[k]);
            SetCellOverlay(p.x, p.y, CellTargetMark);
            RedrawCell(p.x, p.y);
            ++n;
        }
    }
    return n;
}

// The target on the answered cell, 0xFFFF for none.
int TargetAtAnswer(int persuader, int answer) {
    // An answer of 10053 is cell 53, which is x 3 and y 2 on a map 25 wide. Cells without a valid
    // target give kBattleNone, and the player is asked again.
    if (answer < 10000 || answer >= 10000 + kBattleCellCount) return kBattleNone;
    int cell = answer - 10000;
    int officer = UnitAtCell(cell % kBattleMapWidth, cell / kBattleMapWidth);
    return IsPersuasionTarget(persuader, officer) ? officer : kBattleNone;
}

}  // namespace

PersuasionServices& GetPersuasionServices() { return Services; }

bool IsPersuasionTarget(int persuader, int target) {
    return HasBattleUnit(target) && IsUnitOnMap(target) && AreUnitsEnemies(persuader, target) &&
           IsMainSideUnit(target) && !IsOfficerRuler(target);
}

// Answers 0 when there is no target or the player cancels, which leaves the unit free to act. A
// refused attempt still answers 1. The marks are cleared on each way out.
int PersuadeUnit(int persuader) {
    ClearTargetMarks();
    if (MarkTargets(persuader) == 0) {
        Notice(kNoTarget, persuader, kBattleNone, 0);
        ClearTargetMarks();
        return 0;
    }
    int target = kBattleNone;
    while (target == kBattleNone) {
        int answer = Services.askCell != nullptr ? Services.askCell(kChooseTarget, persuader) : kBattleNone;
        if (answer == kBattleNone) {
            ClearTargetMarks();
            return 0;
        }
        target = TargetAtAnswer(persuader, answer);
    }
    ClearTargetMarks();
    AttemptPersuasion(persuader, target);
    return 1;
}

int PersuasionStanding(int persuader, int target) {
    int ruler = GetOfficerRuler(persuader);
    if (IsOfficerDevotedTo(target, ruler)) return 1;
    if (IsOfficerPledgedTo(target, ruler)) return 2;
    return 0;
}

// Loyalty and duty harden the target, ambition softens him, and closeness to his own lord adds up
// to 25. Loyalty 70, duty 5 and ambition 10 give h = 65, and a distance of 45 gives k / 3 = 10.
// Against charm 90 and politics 75, an appeal of 85, the chance is 85 - 75 = 10.
int PersuasionChance(int persuader, int target) {
    if (IsOfficerRuler(target) || GetOfficerLoyalty(target) >= 95 || IsUnitTurned(target) ||
        IsOfficerSage(target) || AreOfficersKin(target, GetOfficerLord(target)))
        return 0;
    int h = std::max(GetOfficerLoyalty(target) + 3 * GetOfficerDuty(target) - 2 * GetOfficerAmbition(target), 0);
    int k = std::max(75 - CompatibilityDistance(target, GetOfficerLord(target)), 0);
    int appeal = (2 * GetOfficerCharm(persuader) + GetOfficerPolitics(persuader)) / 3;
    return std::max(appeal - (h + k / 3), 0);
}

int PersuasionOutcome(int persuader, int target) {
    if (IsOfficerRuler(target)) return PersuasionRefused;
    int ruler = GetOfficerRuler(persuader);
    if (IsOfficerDevotedTo(target, ruler)) return PersuasionDevoted;
    // A pledge is likely but not certain to be kept: duty 10 gives 55 + 30 = 85.
    if (IsOfficerPledgedTo(target, ruler))
        return BattleChance(55 + 3 * GetOfficerDuty(target), persuader, target) ? PersuasionPledged
                                                                                : PersuasionRefused;
    // An officer pledged or devoted to some other ruler refuses without a draw.
    if (!IsOfficerPledged(target) && !IsOfficerDevoted(target) &&
        BattleChance(PersuasionChance(persuader, target), persuader, target))
        return PersuasionPersuaded;
    return PersuasionRefused;
}

void AttemptPersuasion(int persuader, int target) {
    int s = PersuasionStanding(persuader, target);
    int lordP = GetOfficerLord(persuader), lordT = GetOfficerLord(target);
    Speak(kAppeal[s], persuader, target, lordP, lordT);
    int o = PersuasionOutcome(persuader, target);
    if (o != PersuasionRefused) {
        Speak(kAcceptance[s], target, persuader, lordT, lordP);
        Notice(kSuccessNotice[o], target, lordP, 0);
    } else {
        Speak(kRefusal[s], target, persuader, lordT, lordP);
        if (IsOfficerPledgedTo(target, GetOfficerRuler(persuader))) {
            // He did not keep his word: the pledge is void for good.
            ClearOfficerPledged(target);
            SetOfficerBoundRuler(target, 255);
            SetOfficerBondMonths(target, 0);
            // The turned mark also makes PersuasionChance answer 0 for him from now on.
            SetUnitTurned(target);
        } else if (GetOfficerLoyalty(target) < 80 &&
                   BattleChance(std::max(15 - GetOfficerDuty(target), 0), persuader, target)) {
            int loyalty = GetOfficerLoyalty(target);
            // Ambition bounds the draw; a draw of 7 costs 7 / 2 + 1 = 4 loyalty, and the fall
            // cannot take loyalty below 0.
            int fall = std::min(RandomBelow(static_cast<uint32_t>(GetOfficerAmbition(target))) / 2 + 1, loyalty);
            SubOfficerLoyalty(target, fall);
            Notice(kLoyaltyFell, target, kBattleNone, fall);
        }
        Notice(kRefusalNotice, target, kBattleNone, 0);
    }
    MarkUnitActed(persuader);
    if (o != PersuasionRefused) DefectUnit(persuader, target);
}

// The order matters: troops and the old side are read before they change, and the unit leaves its
// old side's list before it joins the new one. The newcomer counts as having acted, so he cannot
// be ordered again this turn.
void DefectUnit(int persuader, int target) {
    int troops = GetUnitTroops(target);
    int side = GetUnitSide(persuader);
    RemoveSideUnit(GetUnitSide(target), target);
    AddSideUnit(side, target);
    TransferOfficer(target, GetOfficerRuler(persuader), GetOfficerCity(persuader), JoinPersuaded);
    SetUnitSide(target, side);
    MarkUnitActed(target);
    SetUnitTurned(target);
    // Keeps the fighting strength from before the transfer: 5000 soldiers with 4200 troops leave
    // 800 wounded.
    SetUnitWounded(target, GetOfficerSoldiers(target) - troops);
    Point p = GetUnitCell(target);
    RedrawCell(p.x, p.y);
    if (IsUnitDelegated(persuader)) SetUnitDelegated(target);
    else ClearUnitDelegated(target);
    AddOfficerExperience(persuader, 200);
    if (Shown() && Services.redrawStatusBar != nullptr) Services.redrawStatusBar();
    // Must follow the change of side, because the cell may hold a castle or depot that matters to
    // the unit only now.
    CheckCellEvents(target);
}
