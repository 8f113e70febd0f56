/*
 * Runs down the months of joint operations, weapon developments and alliances, shifts hostility
 * between computer rulers and lets a new ruler rise. The functions for pairs visit each pair once,
 * with the lower id first. CountDownWeaponDevelopment hands a finished pair to
 * CompleteWeaponDevelopment. TryNewRulerRise finds a free slot, a city and a leader, then
 * RaiseNewRuler carries out the change in a fixed order, sharing the stocks before the city
 * changes hands and setting hostility after it.
 */
#include "events/diplomatic_countdowns.h"

#include <algorithm>

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/end_condition_targets.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "screens/city_animation.h"
#include "ui/message_box.h"
#include "ui/speech_window.h"

namespace {

constexpr int kJointOpEndedByAdviser = 20026;
constexpr int kJointOpEnded = 20027;
constexpr int kWeaponDeveloped = 20075;
constexpr int kAllianceEnded = 20001;
constexpr int kLeaderSpeaks = 20041;
constexpr int kRiseInPersonsCity = 20007;
constexpr int kRiseElsewhere = 20008;
constexpr int kRisingStill = 9;
constexpr int kSuccessSound = 6;
constexpr int kFailureSound = 7;
constexpr int kHardest = 2;
constexpr int kEasiest = 0;
constexpr int kFirstWeaponName = 409;

bool IsComputerRuler(int ruler) { return !IsRulerGone(ruler) && !IsPlayerRuler(ruler); }

// Scoring everyone eligible alike turns the selection into a plain filter, used both to count and
// to list.
uint32_t NotDevoted(int officer) { return IsOfficerDevoted(officer) ? 0 : 1; }

// Ambition weighs six times as much as charm: charm 80 and ambition 10 give 80 + 60 + 1 = 141. The
// added 1 keeps an eligible officer above the 0 of the devoted, whatever the abilities.
uint32_t LeaderScore(int officer) {
    if (IsOfficerDevoted(officer)) return 0;
    return static_cast<uint32_t>(GetOfficerCharm(officer) + 6 * GetOfficerAmbition(officer)) + 1;
}

// Besides low loyalty and no serving head, the city needs at least three free officers who aren't
// devoted, enough for a leader and two followers.
bool IsRisingCity(int city) {
    return !IsCityVacant(city) && GetCityLoyalty(city) < 60 && GetCityServingHead(city) == 0xFFFF &&
           SelectCityOfficers(kFreeOfficers, city, NotDevoted, nullptr) > 2;
}

void EquipOfficer(int officer, int soldiers) {
    SetOfficerSoldiers(officer, soldiers);
    // Training has to be set before morale, which is worked out from it: war 90 gives training 72
    // and morale 48.
    SetOfficerTraining(officer, 80 * GetOfficerWar(officer) / 100);
    SetOfficerMorale(officer, GetOfficerTraining(officer) * 2 / 3);
}

}  // namespace

const char* WeaponKindName(int kind) {
    if (kind < 1 || kind > 6) return "";
    // The names lie in the special figures' table from id 409 on, so kind 1 reads the entry of 409
    // and kind 6 that of 414.
    return SpecialFigureNames[kFirstWeaponName - kFirstSpecialFigure + kind - 1];
}

void DriftComputerAffinity() {
    if (GetDifficulty() == kHardest) return;
    for (int i = 1; i < kRulerCount; ++i) {
        for (int j = i + 1; j <= kRulerCount; ++j) {
            if (!IsComputerRuler(i) || !IsComputerRuler(j)) continue;
            int d = CompatibilityDistance(GetRulerOfficer(i), GetRulerOfficer(j));
            // On the easiest level the computer rulers drift toward more hostility: a distance of
            // 60 counts as 85, and nothing goes beyond 100.
            if (GetDifficulty() == kEasiest) d = std::min(d + 25, 100);
            const int h = GetHostility(i, j);
            // One point a call toward the distance, and no change once the two are equal.
            if (d < h) LowerHostility(i, j, 1);
            else if (d > h) RaiseHostility(i, j, 1);
        }
    }
}

void CountDownJointOperations() {
    for (int r = 1; r <= kRulerCount; ++r) {
        if (IsRulerGone(r) || GetJointOpMonths(r) == 0) continue;
        if (CountDownJointOp(r) != 0) continue;
        // Read before CancelJointOp, as the message below still has to name the partner.
        const int partner = GetJointOpPartner(r);
        CancelJointOp(r);
        if (!IsPlayerRuler(r)) continue;
        const int adviser = GetRulerAdviser(r);
        const int partnerOfficer = GetRulerOfficer(partner);
        if (adviser != 0xFFFF) ShowOfficerRemark(adviser, EventMessage(kJointOpEndedByAdviser, {adviser, partnerOfficer}));
        else AnnounceFailure(EventMessage(kJointOpEnded, {partnerOfficer}));
    }
}

void CountDownWeaponDevelopment() {
    // Marks rulers already counted in this call. For a pair 2 and 5 both are counted down at 2,
    // and 5 is skipped when its turn comes, so no month is taken twice.
    bool done[kRulerCount + 1] = {};
    for (int i = 1; i <= kRulerCount; ++i) {
        if (done[i] || GetWeaponDevMonths(i) == 0) continue;
        CountDownWeaponDev(i);
        done[i] = true;
        const int partner = GetWeaponDevPartner(i);
        // A development without a partner in the table runs out alone.
        if (partner < 1 || partner > kRulerCount) continue;
        const int left = CountDownWeaponDev(partner);
        done[partner] = true;
        if (left == 0) CompleteWeaponDevelopment(i, partner);
    }
}

void CompleteWeaponDevelopment(int ruler, int partner) {
    // Kept aside first, because the loop clears the kind on the ruler it was read from.
    const int kind = GetWeaponDevKind(ruler);
    for (int r : {ruler, partner}) {
        SetWeaponDevKind(r, 0);
        SetWeaponDevPartner(r, 255);
        // Each kind has its own bit: kind 1 sets 0x40, kind 3 sets 0x100 and kind 6 sets 0x800.
        if (kind >= 1 && kind <= 6) SetRulerFlags(r, 0x40 << (kind - 1));
    }
    for (int r : {ruler, partner}) {
        if (IsPlayerRuler(r))
            ShowMessage(EventMessage(kWeaponDeveloped, {GetRulerOfficer(r)}, 255, WeaponKindName(kind)), kSuccessSound,
                        0xFFFF);
    }
}

void CountDownAlliances() {
    for (int i = 1; i < kRulerCount; ++i) {
        for (int j = i + 1; j <= kRulerCount; ++j) {
            if (!AreAllied(i, j) || CountDownAlliance(i, j) != 0) continue;
            for (auto [r, other] : {std::pair{i, j}, std::pair{j, i}}) {
                if (IsPlayerRuler(r))
                    ShowMessage(EventMessage(kAllianceEnded, {GetRulerOfficer(r), GetRulerOfficer(other)}),
                                kFailureSound, 0xFFFF);
            }
            // A joint operation ends with the alliance only if it was with this former ally; one
            // with another ruler goes on.
            if (GetJointOpPartner(i) == j) CancelJointOp(i);
            if (GetJointOpPartner(j) == i) CancelJointOp(j);
        }
    }
}

void TryNewRulerRise() {
    uint32_t empty[kRulerCount + 1];
    // Without an empty ruler slot nobody can rise, so the cities aren't even searched.
    if (ListRulers(1, empty) == 0) return;
    const int slot = static_cast<int>(empty[0]);
    uint32_t cities[kCityCount + 1];
    int count = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        if (IsRisingCity(c)) cities[count++] = static_cast<uint32_t>(c);
    }
    if (count == 0) return;
    const int city = static_cast<int>(cities[RandomBelow(static_cast<uint32_t>(count))]);
    SelectCityOfficers(kFreeHighest, city, LeaderScore, nullptr);
    const int leader = static_cast<int>(QueryPicks.highestOfficer);
    if (leader != 0xFFFF) RaiseNewRuler(leader, city, slot);
}

void RaiseNewRuler(int leader, int city, int slot) {
    // Read before ChangeCityRuler; the messages, the stocks and the hostility all need the former
    // owner.
    const int owner = GetCityRuler(city);
    const bool personsCity = IsPlayerRuler(owner);
    PlayCityAnimation(city, AnimRevolt);
    ShowOfficerRemark(leader, EventMessage(kLeaderSpeaks, {leader}, city));
    ShowEventStill(kRisingStill,
                   EventMessage(personsCity ? kRiseInPersonsCity : kRiseElsewhere, {GetRulerOfficer(owner), leader}, city),
                   personsCity ? kFailureSound : 0xFFFF, personsCity);
    TransferOfficerToCity(leader, city, JoinFromFree);
    ClearOfficerActed(leader);
    InstallRuler(slot, leader);
    // Has to come before ChangeCityRuler, since the share is one part in the number of cities the
    // owner has with this one included: 10000 gold and four cities give 2500.
    ShareStocksWithNewRuler(city, slot, owner);
    // Fame 2000 and charm 80 give 300 + 300 * (20 + 80) / 100 = 600 points.
    SetRulerFamePoints(slot, 300 + 300 * (GetOfficerFame(leader) / 100 + GetOfficerCharm(leader)) / 100);
    ChangeCityRuler(city, slot);
    EquipOfficer(leader, 20000 * GetOfficerCharm(leader) / 100);
    if (GetWorldHooks().updateCityFlag != nullptr) GetWorldHooks().updateCityFlag(city);
    uint32_t followers[kOfficerCount + 1];
    // Copied into a list before the loop, because the loop itself moves these officers out of the
    // free ones.
    SelectCityOfficers(kFreeOfficers, city, NotDevoted, followers);
    for (const uint32_t* o = followers; *o != 0xFFFF; ++o) {
        const int officer = static_cast<int>(*o);
        TransferOfficerToCity(officer, city, JoinFromFree);
        ClearOfficerActed(officer);
        // Closeness to the leader decides loyalty: distance 0 gives 100, distance 30 gives 90.
        SetOfficerLoyalty(officer, 100 - CompatibilityDistance(leader, officer) / 3);
        EquipOfficer(officer, GetOfficerMaxSoldiers(officer) * GetOfficerCharm(officer) / 100);
    }
    SetNewRulerHostility(owner, slot);
    ChooseRulerTargets(slot);
}

void ShareStocksWithNewRuler(int, int newRuler, int oldRuler) {
    // The old owner's count still holds the city taken.
    const int cities = std::max(1, CountRulerCities(oldRuler));
    const int gold = GetRulerGold(oldRuler) / cities;
    SetRulerGold(newRuler, gold);
    SpendRulerGold(oldRuler, gold);
    const int food = GetRulerFood(oldRuler) / cities;
    SetRulerFood(newRuler, food);
    SpendRulerFood(oldRuler, food);
}

void SetNewRulerHostility(int oldRuler, int newRuler) {
    for (int i = 1; i <= kRulerCount; ++i) {
        int v = 20;
        // The order of the tests decides: the former owner gets 100, the new ruler's own slot 0,
        // the former owner's allies 50 and the rest 20.
        if (i == oldRuler) v = 100;
        else if (i == newRuler) v = 0;
        else if (AreAllied(i, oldRuler)) v = 50;
        SetHostility(i, newRuler, v);
        SetHostility(newRuler, i, v);
    }
}
