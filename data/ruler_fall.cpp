/*
 * Undoes a ruler's hold on the world when it falls and decides whether the game goes on.
 * HandleRulerFall lowers the ruler count, takes away player control and has RemoveRuler empty the
 * slot, then counts who is left. RemoveRuler works from the outside in: cities, officers and pacts
 * go first, while the record can still be read, and the record's own fields are reset last.
 */
#include "data/ruler_fall.h"

#include <algorithm>

#include "baselib/palette.h"
#include "baselib/screen.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"

namespace {

// 中国全土が平穏になりました
constexpr const char* kPeaceText =
    "\x92\x86\x8D\x91\x91\x53\x93\x79\x82\xAA\x95\xBD\x89\xB8"
    "\x82\xC9\x82\xC8\x82\xE8\x82\xDC\x82\xB5\x82\xBD";

void FadeToBlackAndQuit() {
    uint8_t black[kPaletteSize * 3] = {};
    // Only the game's own colour range is faded, from kFirstGameColour to kLastGameColour
    // inclusive, hence the + 1.
    FadePalette(kFirstGameColour, kLastGameColour - kFirstGameColour + 1, black, 16, 1);
    ClearScreen();
    if (GetWorldHooks().quitGame) GetWorldHooks().quitGame(1);
}

}  // namespace

void AbandonRulerCities(int ruler) {
    for (int steps = 0; steps < kMaxCityWalk; ++steps) {
        // The head of the chain is read afresh on each turn, since changing a city's owner alters
        // the chain being walked; the step limit ends the loop even if the head never changes.
        int city = GetRulerFirstCity(ruler);
        if (!IsCityInTable(city)) break;
        ChangeCityRuler(city, 255);
        if (GetWorldHooks().updateCityFlag) GetWorldHooks().updateCityFlag(city);
    }
}

void FreeRulerTrainees(int ruler) {
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        if (GetOfficerRuler(officer) == ruler && IsOfficerInTraining(officer)) {
            TraineeToFree(officer);
        }
    }
}

void ReleaseDevotedOfficers(int ruler) {
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        if (IsOfficerDead(officer) || IsOfficerWaiting(officer)) continue;
        if (!OfficerMatchesFilter(officer, 95) || !IsOfficerDevotedTo(officer, ruler)) continue;
        ClearOfficerDevoted(officer);
        // The devotion mark and the bound ruler are cleared together, so the officer is not left
        // tied to an emptied slot.
        SetOfficerBoundRuler(officer, 255);
    }
}

void CancelWeaponDevPact(int ruler) {
    ClearRulerFlags(ruler, RulerWeaponsMask);
    SetWeaponDevKind(ruler, 0);
    SetWeaponDevMonths(ruler, 0);
    // The partner is read before the link is cleared, because both sides must be reset. The
    // partner keeps its weapon flags and loses only the running development.
    int partner = GetWeaponDevPartner(ruler);
    if (partner == 255) return;
    SetWeaponDevPartner(ruler, 255);
    SetWeaponDevKind(partner, 0);
    SetWeaponDevMonths(partner, 0);
    SetWeaponDevPartner(partner, 255);
    if (IsPlayerRuler(partner)) {
        WorldAnnounceFailure(WorldMessageText(20074, GetRulerOfficer(partner)));
    }
}

void RemoveRuler(int ruler) {
    AbandonRulerCities(ruler);
    // An incitement outlives nobody: a ruler later put in the slot owes
    // nothing for the unrest it stirred.
    for (int city = 1; city <= kCityCount; ++city) {
        if (GetCityInciter(city) == ruler) SetCityInciter(city, 255);
    }
    FreeRulerTrainees(ruler);
    ReleaseDevotedOfficers(ruler);
    CancelJointOp(ruler);
    CancelWeaponDevPact(ruler);
    for (int other = 1; other <= kRulerCount; ++other) {
        if (other == ruler || IsRulerGone(other)) continue;
        // The partner holds its own copy of the joint operation, so cancelling the fallen ruler's
        // side is not enough.
        if (GetJointOpPartner(other) == ruler) CancelJointOp(other);
        if (GetMainEnemy(other) == ruler) SetMainEnemy(other, 255);
        // Ending an alliance rebuilds the route tables, so the months are touched only for rulers
        // that really are allied.
        if (AreAllied(other, ruler)) SetAllianceMonths(other, ruler, 0);
        if (IsPlayerRuler(other) && GetWorldHooks().yearlyGoalRulerGone) {
            GetWorldHooks().yearlyGoalRulerGone(other, ruler);
        }
    }
    // From here on IsRulerGone is true for the slot.
    SetRulerOfficer(ruler, 0xFFFF);
    SetRulerTroopTotal(ruler, 0);
    ClearRulerFlags(ruler, 0xFFFF);
    SetRulerAdviser(ruler, 0xFFFF);
    SetRulerGold(ruler, 0);
    SetRulerFood(ruler, 0);
    *GetRulerFirstCityField(ruler) = 255;
    SetRulerActions(ruler, 0);
    SetPledgedCity(ruler, 255);
    ResetRulerGoalAndRecord(ruler);
    // The target table is indexed directly, without the accessors' index rule, so the range is
    // tested here.
    if (ruler >= 1 && ruler <= kRulerCount) RulerTargetTable[ruler - 1] = EmptyRulerTargets();
}

void HandleRulerFall(int ruler) {
    // This must be read before ClearPlayerControl, or the fall of the last person's ruler would
    // not end the game.
    bool wasPlayer = IsPlayerRuler(ruler);
    SetRulerCount(std::max(0, GetRulerCount() - 1));
    ClearPlayerControl(ruler);
    RemoveRuler(ruler);

    // The slot is already empty, so the fallen ruler is not counted. With none living the peace
    // message comes before the fade; when other rulers live on, the game ends only if the fallen
    // one was a person's and no person's ruler remains.
    int living = 0;
    for (int other = 1; other <= kRulerCount; ++other) {
        if (!IsRulerGone(other)) ++living;
    }
    if (living == 0) {
        WorldShowMessage(kPeaceText, 0xFFFF, 0xFFFF);
    } else if (!wasPlayer || !NoPlayerRulerLeft()) {
        return;
    }
    FadeToBlackAndQuit();
}
