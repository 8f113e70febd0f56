/*
 * Carries officers from one standing to another by taking them out of one city list, changing
 * their fields and putting them into the next. The order matters throughout: the old city, ruler
 * and loyalty are read before they are overwritten, and the new ruler and status are in place
 * before AddCityOfficer looks at them. TransferOfficer handles changes of side, including those in
 * battle, where the lists are not touched. KillOfficer also settles items and calls the world
 * hooks, which may be unset.
 */
#include "data/officer_moves.h"

#include <algorithm>

#include "baselib/random.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_fall.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"

namespace {

constexpr int kNone = 0xFFFF;

void DropAdviserPost(int officer) {
    if (IsRulersAdviser(officer)) SetRulerAdviser(GetOfficerRuler(officer), kNone);
}

int JoiningStatus(int officer) {
    return IsStrategistMaterial(officer) ? OfficerStrategist : OfficerGeneral;
}

}  // namespace

// Removal comes first in each case because an officer has only one set of links. The add function
// then applies its usual effects: a free officer's remaining soldiers return to the city he
// leaves, and a serving governor loses his flag unless the new place gives it back.
void MoveOfficer(int officer, int city) {
    int from = GetOfficerCity(officer);
    switch (GetOfficerStatus(officer)) {
    case OfficerFree:
        RemoveFreeOfficer(from, officer);
        AddFreeOfficer(city, officer);
        break;
    case OfficerInTraining:
        RemoveTrainee(from, officer);
        AddTrainee(city, officer);
        break;
    default:
        RemoveCityOfficer(from, officer);
        AddCityOfficer(city, officer);
        break;
    }
}

// His city field still names the old city when AddFreeOfficer runs, so his soldiers stay behind
// there.
void DismissOfficer(int officer, int city) {
    RemoveCityOfficer(GetOfficerCity(officer), officer);
    AddFreeOfficer(city, officer);
}

void HireFreeOfficer(int officer, int city) {
    RemoveFreeOfficer(GetOfficerCity(officer), officer);
    SetOfficerStatus(officer, OfficerGeneral);
    SetOfficerRuler(officer, GetCityRuler(city));
    AddCityOfficer(city, officer);
}

void RevealHiddenOfficer(int officer) {
    int city = GetOfficerCity(officer);
    RemoveHiddenOfficer(city, officer);
    AddFreeOfficer(city, officer);
}

void SendOfficerToTraining(int officer, int city) {
    RemoveCityOfficer(GetOfficerCity(officer), officer);
    AddTrainee(city, officer);
}

void ReturnFromTraining(int officer, int city) {
    RemoveTrainee(GetOfficerCity(officer), officer);
    // The status is judged afresh on his return, so training can bring back a strategist. It
    // replaces the training status before he enters the serving list.
    SetOfficerStatus(officer, JoiningStatus(officer));
    SetOfficerRuler(officer, GetCityRuler(city));
    SetOfficerLoyalty(officer, 100);
    AddCityOfficer(city, officer);
}

void TraineeToFree(int officer) {
    int city = GetOfficerCity(officer);
    RemoveTrainee(city, officer);
    SetOfficerTrainingMonths(officer, 0);
    SetOfficerRank(officer, 255);
    AddFreeOfficer(city, officer);
}

// d is his distance in compatibility from the new ruler's officer, and loyalty is what he still
// has on record, so this must run before the new loyalty is stored.
int ComputeJoiningLoyalty(int officer, int ruler, int how) {
    int d = CompatibilityDistance(officer, GetRulerOfficer(ruler));
    int loyalty = GetOfficerLoyalty(officer);
    int r = RandomBelow(10);
    int result;
    switch (how) {
    case JoinFromServing:
    case JoinFromFree:
        // With r 3 and d 50 this is 100 - 3 - 10 = 87.
        result = 100 - r - d / 5;
        break;
    case JoinPersuaded:
        // The less loyal he was, the higher he starts: loyalty 30 gives 89 + 7 = 96, loyalty 100
        // gives 89.
        result = 89 + (100 - loyalty) / 10;
        break;
    case JoinSuccession:
        // Loyalty 80 and d 40 give (80 - 20 + 100) / 2 = 80.
        result = (loyalty - d / 2 + 100) / 2;
        break;
    case JoinCaptive:
        // With d 50, loyalty 70 and r 4 this is 100 - 12 + 4 = 92. Small d and loyalty can pass
        // 100, which the clamp below cuts.
        result = 100 - (d + loyalty) / 10 + r;
        break;
    default:
        result = 100;
        break;
    }
    return std::clamp(result, 0, 100);
}

// The old city is kept in from because AddCityOfficer overwrites the field, and the soldiers he
// cannot keep belong there.
void TransferOfficer(int officer, int ruler, int city, int how) {
    int from = GetOfficerCity(officer);
    if (how == JoinFromServing) RemoveCityOfficer(from, officer);
    if (how == JoinFromFree) RemoveFreeOfficer(from, officer);

    SetOfficerShunnedRuler(officer, 255);
    AssignOfficerPosts(officer, PostSpecial);

    // This compares with his old ruler, so it must come before SetOfficerRuler; DropAdviserPost
    // needs the old number too.
    if (ruler != GetOfficerRuler(officer)) {
        SetOfficerActed(officer);
        DropAdviserPost(officer);
    }
    // Reaching the ruler he is devoted to fulfils the bond: full loyalty, and the bond is
    // dissolved. With any other ruler the devotion stays, and only its months start again from 0.
    if (IsOfficerDevotedTo(officer, ruler)) {
        SetOfficerLoyalty(officer, 100);
        ClearOfficerDevoted(officer);
        SetOfficerBoundRuler(officer, 255);
        SetOfficerBondMonths(officer, 0);
    } else {
        SetOfficerLoyalty(officer, ComputeJoiningLoyalty(officer, ruler, how));
        if (IsOfficerDevoted(officer)) SetOfficerBondMonths(officer, 0);
    }
    // A pledge, unlike devotion, does not survive the change, whichever ruler he joins.
    if (IsOfficerPledged(officer)) {
        ClearOfficerPledged(officer);
        SetOfficerBoundRuler(officer, 255);
        SetOfficerBondMonths(officer, 0);
    }
    // The flag must go before AddCityOfficer, or he could enter the new city as its governor on
    // the strength of his old post.
    ClearOfficerGovernor(officer);
    SetOfficerRank(officer, 255);
    SetOfficerStatus(officer, JoiningStatus(officer));
    ClearOfficerRebellious(officer);
    SetOfficerRuler(officer, ruler);

    int soldiers = GetOfficerSoldiers(officer);
    int training = GetOfficerTraining(officer);
    int morale = GetOfficerMorale(officer);
    bool inBattle = how == JoinPersuaded || how == JoinCaptive;
    if (inBattle) {
        SetOfficerCity(officer, city);
    } else {
        // AddCityOfficer may make him governor, when the city had no serving officer. Only then
        // does he keep his soldiers; otherwise all of them go to the reserve of the city he left,
        // with their training and morale.
        AddCityOfficer(city, officer);
        if (!IsOfficerGovernor(officer)) {
            SetOfficerSoldiers(officer, 0);
            MergeCityReserve(from, soldiers, training, morale);
            return;
        }
    }
    // With 12000 soldiers and a limit of 10000, the 2000 over the limit go to a reserve: the given
    // city's in battle, the old city's otherwise. The limit is asked for only now, with his new
    // rank and status in place.
    int surplus = std::max(0, soldiers - GetOfficerMaxSoldiers(officer));
    if (surplus == 0) return;
    SubOfficerSoldiers(officer, surplus);
    MergeCityReserve(inBattle ? city : from, surplus, training, morale);
}

void TransferOfficerToCity(int officer, int city, int how) {
    TransferOfficer(officer, GetCityRuler(city), city, how);
}

// His status selects the list he is taken from, so it is set to dead only at the very end. From
// then on FindFreeOfficerSlot can give his slot to someone else, which is why he must be out of
// the lists and rid of his items by then.
void KillOfficer(int officer) {
    switch (GetOfficerStatus(officer)) {
    case OfficerInTraining:
        RemoveTrainee(GetOfficerCity(officer), officer);
        DropAllItems(officer);
        break;
    case OfficerFree:
        RemoveFreeOfficer(GetOfficerCity(officer), officer);
        DropAllItems(officer);
        break;
    case OfficerUndiscovered:
        RemoveHiddenOfficer(GetOfficerCity(officer), officer);
        DropAllItems(officer);
        break;
    default:
        DropAdviserPost(officer);
        RemoveCityOfficer(GetOfficerCity(officer), officer);
        if (IsOfficerRuler(officer)) {
            // He has already left the serving list when this hook runs, but his status is not yet
            // dead.
            if (GetWorldHooks().rulerOfficerDied) GetWorldHooks().rulerOfficerDied(officer);
            // A line that ended hands its treasures to nobody: they go back
            // to the world, or the officer taking this slot later would own
            // them without holding them.
            DropAllItems(officer);
        } else {
            HandOverItems(officer, GetOfficerLord(officer));
        }
        break;
    }
    if (GetWorldHooks().targetOfficerDied) GetWorldHooks().targetOfficerDied(officer);
    SetOfficerStatus(officer, OfficerDead);
}

// The slot is emptied before the new officer is written into it; the other way round, RemoveRuler
// would act on the newcomer. His adviser post goes first, while his old ruler's number is still
// known.
void InstallRuler(int ruler, int officer) {
    DropAdviserPost(officer);
    RemoveRuler(ruler);
    SetOfficerRuler(officer, ruler);
    SetRulerOfficer(ruler, officer);
    SetOfficerRank(officer, 255);
    SetOfficerStatus(officer, OfficerRuler);
    AssignOfficerPosts(officer, PostMilitary | PostPersonnel | PostStratagem | PostDiplomacy |
                                    PostSpecial);
    SetRulerCount(GetRulerCount() + 1);
    for (int other = 1; other <= 21; ++other) {
        // Hostility is kept separately for each direction, so both start at 40.
        SetHostility(ruler, other, 40);
        SetHostility(other, ruler, 40);
    }
}
