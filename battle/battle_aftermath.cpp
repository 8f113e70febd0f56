/*
 * Settles a decided battle in one fixed pass: BattleAftermath turns the winning camp into the side
 * numbers W and L, which the other steps read instead of taking parameters. Officers are then
 * moved from the unit and captive chains into cities, freed, or marked dead, while food, gold,
 * fame and hostility are shifted between the rulers. The city changes hands early, and that is
 * what makes officers based there homeless for the later steps. ChooseHomeCity answers where an
 * officer can still go, and its answer also sways how a captive is treated.
 */
#include "battle/battle_aftermath.h"

#include <algorithm>
#include <vector>

#include "baselib/random.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/march_estimates.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_fall.h"
#include "data/ruler_table.h"

namespace {

constexpr const char* kGoldWord = "\x8B\xE0";          // 金
constexpr const char* kFoodWord = "\x95\xBA\x97\xC6";  // 兵糧

constexpr int kEnd = 0xFFFF;

// The attackers' main side is 3 and the defenders' is 1, with a partner one number higher. When W
// is 3, L is 1 and the partners are sides 4 and 2.
int W = 3;  // the winner's main side
int L = 1;  // the loser's main side

int BattleCity() { return GetBattleContext().targetCity; }
bool HasRuler(int side) {
    int r = GetSideRuler(side);
    return r >= 1 && r <= kRulerCount;
}

// The officers of a chain, copied first, so the walk never follows a link
// that the step it runs has changed.
std::vector<int> ChainOf(int head) {
    std::vector<int> out;
    // The step limit ends the walk even if the links form a loop.
    for (int o = head, steps = 0; o != kEnd && steps < kMaxOfficerWalk; ++steps, o = GetOfficerNext(o))
        out.push_back(o);
    return out;
}
std::vector<int> SideUnits(int side) { return ChainOf(GetSideUnitHead(side)); }
std::vector<int> SideCaptives(int side) { return ChainOf(GetSideCaptiveHead(side)); }

void Announce(int message, int a, int b, int city, const char* word = nullptr, int amount = 0) {
    if (auto f = GetAftermathServices().announce) f(message, a, b, city, word, amount);
}

bool RulerHoldsCity(int ruler) { return ruler >= 1 && ruler <= kRulerCount && CountRulerCities(ruler) > 0; }

// By unit slot: a unit that withdrew has left its side's chain but keeps
// its side.
void RecordBattleResults() {
    // This must run while the units still have their places and arrival delays. Both sides of the
    // winning camp gain a win, but only for units on the map. Losses go to side L alone, withdrawn
    // units included, and units that had not arrived take none.
    for (int slot = 1; slot <= kBattleUnitCount; ++slot) {
        const int o = GetSlotOfficer(slot);
        if (o == kEnd || GetOfficerUnit(o) != slot) continue;
        const int s = GetSlotSide(slot);
        if (GetSideCamp(s) == GetSideCamp(W) && IsUnitOnMap(o)) AddOfficerWins(o, 1);
        if (s == L && GetUnitArrivalDelay(o) == 0) AddOfficerLosses(o, 1);
    }
}

// Units still on their way leave the battle.
void SendLateArrivalsBack() {
    for (int s = 1; s <= kBattleSideCount; ++s)
        for (int o : SideUnits(s)) {
            if (GetUnitArrivalDelay(o) == 0) continue;
            RemoveSideUnit(s, o);
            // The city fought for may have a new ruler by now. A defender on his way from it then
            // fails the ruler test and becomes a captive of W, while one whose home still belongs
            // to his ruler returns there.
            int city = GetOfficerCity(o);
            if (city >= 1 && city <= kCityCount && GetCityRuler(city) == GetOfficerRuler(o))
                AddCityOfficer(city, o);
            else
                AddSideCaptive(W, o);
        }
}

void RewardWinners() {
    for (int s = 1; s <= kBattleSideCount; ++s) {
        if (GetSideCamp(s) != GetSideCamp(W)) continue;
        for (int o : SideUnits(s)) {
            if (!IsUnitOnMap(o)) continue;
            AddOfficerFame(o, 200);
            AddOfficerExperience(o, 500);
            UpdateLearnedTactics(o);
        }
    }
}

// Captives held by the beaten camp rejoin the side their unit belonged to, so that DisbandPartner
// and DisbandWinningSide, which run next, find them in the chains. One without a valid side goes
// straight home.
void FreeLosersCaptives() {
    for (int s : {L, L + 1})
        for (int o : SideCaptives(s)) {
            RemoveSideCaptive(s, o);
            int own = GetUnitSide(o);
            if (own >= 1 && own <= kBattleSideCount) AddSideUnit(own, o);
            else SendOfficerHome(o, true);
        }
}

// The officers of side W + 1 go home; their number.
int DisbandPartner() {
    int n = 0;
    for (int o : SideUnits(W + 1)) {
        RemoveSideUnit(W + 1, o);
        int city = GetOfficerCity(o);
        if (city >= 1 && city <= kCityCount && GetCityRuler(city) == GetOfficerRuler(o)) AddCityOfficer(city, o);
        else SendOfficerHome(o, true);
        ++n;
    }
    // A partner with no officers left hands its captives to W, whose ruler will decide them. If
    // even one officer remained, the partner's own ruler decides them in DecideCaptives.
    if (n == 0)
        for (int o : SideCaptives(W + 1)) {
            RemoveSideCaptive(W + 1, o);
            AddSideCaptive(W, o);
        }
    return n;
}

void DisbandWinningSide() {
    std::vector<int> units = SideUnits(W);
    std::vector<bool> marks(units.size(), false);
    const int city = BattleCity();
    if (W == 3 && !units.empty()) {
        const int ruler = GetSideRuler(W);
        auto pick = GetAftermathServices().pickGarrison;
        if (IsPlayerRuler(ruler) && pick != nullptr) {
            std::vector<uint16_t> list;
            for (int o : units) list.push_back(static_cast<uint16_t>(o));
            list.push_back(kEnd);
            bool picked[32] = {};
            if (pick(GetRulerOfficer(ruler), city, list.data(), picked))
                for (size_t i = 0; i < units.size(); ++i) marks[i] = picked[i];
        } else {
            std::vector<size_t> order(units.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                return EstimateOfficerStrengthHalf(units[a]) > EstimateOfficerStrengthHalf(units[b]);
            });
            // A third of the units, rounded down, plus one stays behind: 7 units leave 7 / 3 + 1 =
            // 3 and a single unit leaves 1, the strongest first. The others head for their own
            // cities.
            size_t keep = units.size() / 3 + 1;
            for (size_t i = 0; i < keep && i < order.size(); ++i) marks[order[i]] = true;
        }
    }
    for (size_t i = 0; i < units.size(); ++i) {
        int o = units[i];
        RemoveSideUnit(W, o);
        int home = marks[i] ? city : GetOfficerCity(o);
        if (home >= 1 && home <= kCityCount && GetCityRuler(home) == GetOfficerRuler(o)) AddCityOfficer(home, o);
        else SendOfficerHome(o, true);
    }
}

void AppointGovernors() {
    const int city = BattleCity();
    if (W == 3) {
        int head = GetCityGovernor(city);
        // The garrison and the recruited captives are in place by now, so the conquered city's
        // governor is appointed afresh, unless the ruler himself heads the city. The old mark is
        // cleared first.
        if (head != kEnd && !IsOfficerRuler(head)) {
            ClearOfficerGovernor(head);
            AppointCityGovernor(city);
        }
    }
    for (int s : {W, W + 1, L, L + 1}) {
        if (!HasRuler(s)) continue;
        const int ruler = GetSideRuler(s);
        for (int c = 1; c <= kCityCount; ++c) {
            if (GetCityRuler(c) != ruler) continue;
            int head = GetCityGovernor(c);
            if (head == kEnd || (!IsOfficerRuler(head) && !IsOfficerGovernor(head))) AppointCityGovernor(c);
        }
    }
}

bool HasCityToReturnTo(int captive) { return ChooseHomeCity(captive) != kNoCity; }

}  // namespace

AftermathServices& GetAftermathServices() {
    static AftermathServices services;
    return services;
}

void SettleBattleStocks() {
    const int city = BattleCity();
    const int wr = GetSideRuler(W), lr = GetSideRuler(L);
    if (W == 3) {
        // The walk reads the next link before the officer leaves the list.
        for (int o : ChainOf(GetCityServingHead(city))) {
            RemoveCityOfficer(city, o);
            AddSideCaptive(W, o);
        }
        // The city is handed over before RulerHoldsCity is asked about the loser, so one who has
        // just lost his last city counts as having none and forfeits his gold and food.
        ChangeCityRuler(city, wr);
    }
    if (HasRuler(W)) AddRulerFood(wr, GetSideProvisions(W));
    if (W == 1) {
        if (HasRuler(W)) AddRulerFood(wr, GetSideProvisions(L));
    } else if (HasRuler(L) && !RulerHoldsCity(lr)) {
        if (HasRuler(W)) {
            AddRulerFood(wr, GetSideProvisions(L) + GetRulerFood(lr));
            SetRulerGold(wr, std::min(GetRulerGold(wr) + GetRulerGold(lr), GetRulerResourceCap(0)));
        }
        SetSideProvisions(L, 0);
        SetRulerFood(lr, 0);
        SetRulerGold(lr, 0);
    } else if (HasRuler(L)) {
        AddRulerFood(lr, GetSideProvisions(L));
    }
    for (int s : {W, W + 1})
        if (HasRuler(s)) CountRulerBattleWon(GetSideRuler(s));
    for (int s : {L, L + 1})
        if (HasRuler(s)) CountRulerBattleLost(GetSideRuler(s));
    if (auto f = GetAftermathServices().restoreMap) f(IsBattleUnseen() == 0);
    // The outcome is told from side 3 unless side 1 alone is a person's, so a battle between two
    // persons is told from the attacker's view.
    const int perspective = (IsPlayerSide(3) || !IsPlayerSide(1)) ? 3 : 1;
    const bool partner = HasRuler(perspective + 1);
    const int a = HasRuler(perspective) ? GetRulerOfficer(GetSideRuler(perspective)) : kEnd;
    const int b = partner ? GetRulerOfficer(GetSideRuler(perspective + 1)) : kEnd;
    if (auto f = GetAftermathServices().announceOutcome) {
        if (W == perspective) f(partner ? 21017 : 21016, 18, a, b);
        else f(partner ? 21019 : 21018, 19, a, b);
    }
}

// A vacant city at distance 1 from the battle is open to either camp. Beyond that a defender may
// use his ruler's cities that OwnRoute reaches, an attacker only his own city, if his ruler still
// holds it.
int ListRetreatCities(int officer, uint8_t* out) {
    const int battleCity = BattleCity();
    const int ruler = GetOfficerRuler(officer);
    const bool defender = ruler == GetBattleContext().defendingRuler;
    int n = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        if (c == battleCity) continue;
        bool ok = false;
        if (IsCityVacant(c) && GetCityDistance(battleCity, c, AnyRoute) == 1) ok = true;
        if (!ok && GetCityRuler(c) == ruler && ruler != kNoRuler) {
            if (defender) ok = GetCityDistance(battleCity, c, OwnRoute) != 0xFFFF;
            else ok = c == GetOfficerCity(officer);
        }
        if (ok) out[n++] = static_cast<uint8_t>(c);
    }
    out[n] = kNoCity;
    return n;
}

int ChooseHomeCity(int officer) {
    uint8_t list[kCityCount + 1];
    int n = ListRetreatCities(officer, list);
    if (n == 0) return kNoCity;
    const int own = GetOfficerCity(officer);
    for (int i = 0; i < n; ++i)
        if (list[i] == own) return own;
    int best = kNoCity;
    long bestScore = -1;
    for (int i = 0; i < n; ++i) {
        const int c = list[i];
        long score;
        if (IsCityVacant(c)) {
            // Vacant cities compete by lot with scores of 1 to 100, far below a held one. A held
            // city at distance 2 with 5 officers scores 50000 - 2000 - 5 = 47995 and beats one at
            // distance 3 with none, at 47000.
            score = RandomBelow(100) + 1;
        } else {
            int officers = static_cast<int>(ChainOf(GetCityServingHead(c)).size());
            score = 50000L - 1000L * GetCityDistance(BattleCity(), c, AnyRoute) - officers;
        }
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

void SendOfficerHome(int officer, bool takeVacant) {
    const int home = ChooseHomeCity(officer);
    // With nowhere to go he becomes a free officer in or beside the city fought for. Cities the
    // winner does not hold are preferred; if he holds them all, one is drawn from the whole group.
    if (home == kNoCity) {
        const int battleCity = BattleCity();
        const int winner = GetSideRuler(W);
        std::vector<int> near{battleCity};
        for (int i = 0; i < 6; ++i) {
            int c = GetCityNeighbour(battleCity, i);
            if (c >= 1 && c <= kCityCount) near.push_back(c);
        }
        std::vector<int> open;
        for (int c : near)
            if (GetCityRuler(c) != winner) open.push_back(c);
        if (open.empty()) open = near;
        const int city = open[RandomBelow(static_cast<uint32_t>(open.size()))];
        AddCityReserve(city, GetOfficerSoldiers(officer));
        SetOfficerSoldiers(officer, 0);
        AddFreeOfficer(city, officer);
        return;
    }
    const int ruler = GetOfficerRuler(officer);
    // A vacant city is claimed for his ruler before he enters it, so he serves in a city of his
    // own realm. The first officer to arrive thereby gives the ruler a new city.
    if (IsCityVacant(home) && ruler >= 1 && ruler <= kRulerCount) ChangeCityRuler(home, ruler);
    AddCityOfficer(home, officer);
    (void)takeVacant;  // the city's flag is redrawn with the map
}

bool WillingToServe(int ruler, int captive, bool isRuler) {
    const int captor = GetRulerOfficer(ruler);
    const int duty = GetOfficerDuty(captive);
    if (isRuler) {
        // Duty 10, distance 30 and ambition 5 give h = 10 + 10 + 15 = 35, a 65 percent chance to
        // agree. The floor at 0 keeps a negative result from turning huge when it is made
        // unsigned.
        int h = duty + CompatibilityDistance(captive, captor) / 3 + 3 * GetOfficerAmbition(captive);
        return PercentChance(static_cast<uint32_t>(std::max(100 - h, 0)));
    }
    const int lord = GetRulerOfficer(GetOfficerRuler(captive));
    if (ChooseHomeCity(captive) != kNoCity) {
        if (AreOfficersKin(captive, lord)) return false;
        const int loyalty = GetOfficerLoyalty(captive);
        // Each comparison that holds adds 1. Four reasons mean a sure refusal, three leave it to a
        // roll, and with two or fewer he agrees. Loyalty 90 and duty 12 make that roll 90 + 36 -
        // 70 = 56 percent for refusing.
        int reasons = (CompatibilityDistance(captive, captor) > 9) + (loyalty > 84) + (duty > 11) +
                      (CompatibilityDistance(captive, lord) < 11);
        if (reasons >= 4) return false;
        if (reasons == 3) return !PercentChance(static_cast<uint32_t>(std::max(loyalty + 3 * duty - 70, 0)));
        return true;
    }
    // Without a city to return to, loyalty and kinship no longer count: distance 20 and duty 10
    // give h = 30, so he agrees at 70 percent.
    int h = CompatibilityDistance(captive, captor) / 2 + 2 * duty;
    return PercentChance(static_cast<uint32_t>(std::max(100 - h, 0)));
}

int CaptiveWindowMode(int captive, bool isRuler) {
    if (!isRuler) return 1;
    if (HasCityToReturnTo(captive)) return 2;
    const int realm = GetOfficerRuler(captive);
    if (IsPlayerRuler(realm) || RulerHoldsCity(realm)) return 3;
    return 4;
}

int CaptiveDialog(int ruler, int captive, bool isRuler) {
    auto dialog = GetAftermathServices().captiveDialog;
    if (dialog == nullptr) return DecideCaptiveByComputer(ruler, captive, isRuler);
    // Willingness is rolled once, before the window opens, and passed in, so the window shows an
    // answer that is already settled.
    return dialog(ruler, captive, CaptiveWindowMode(captive, isRuler), WillingToServe(ruler, captive, isRuler));
}

int DecideCaptiveByComputer(int ruler, int captive, bool isRuler) {
    if (!isRuler) {
        // An officer whose top ability is below 70 still passes when his three values sum to 150
        // or more, such as 50, 50 and 50. One who fails both tests is executed without being
        // asked.
        bool able = ComputeOfficerTopAbility(captive, false) >= 70 ||
                    GetOfficerWar(captive) + GetOfficerIntelligence(captive) + GetOfficerPolitics(captive) > 149;
        if (!able) return CaptiveExecute;
        return WillingToServe(ruler, captive, false) ? CaptiveRecruit : CaptiveRelease;
    }
    const int realm = GetOfficerRuler(captive);
    if (HasCityToReturnTo(captive)) {
        int p = GetOfficerBaseCharm(captive) + 95 - GetHostility(ruler, realm);
        return PercentChance(static_cast<uint32_t>(std::max(p, 0))) ? CaptiveRelease : CaptiveExecute;
    }
    // Recruiting a ruler needs a realm without cities and no person as captor or captive. The roll
    // stands last, so it is made only when the other conditions hold.
    if (!RulerHoldsCity(realm) && !IsPlayerRuler(realm) && !IsPlayerRuler(ruler) &&
        WillingToServe(ruler, captive, true))
        return CaptiveRecruit;
    return CaptiveExecute;
}

void RecruitCaptive(int ruler, int captive) {
    const int city = GetCityRuler(BattleCity()) == ruler ? BattleCity() : ChooseHomeCity(GetRulerOfficer(ruler));
    Announce(23014, captive, GetRulerOfficer(ruler), city);
    // Without a city to put him in, no transfer is made, and he goes home under the ruler he had.
    if (city == kNoCity) {
        SendOfficerHome(captive, true);
        return;
    }
    TransferOfficer(captive, ruler, city, 5);
    AddCityOfficer(city, captive);
}

void ReleaseCaptive(int ruler, int captive) {
    Announce(23015, captive, GetRulerOfficer(ruler), kNoCity);
    SendOfficerHome(captive, true);
    // This is tested after the journey home, which may have left him a free officer. One who has
    // no ruler or no city to go to is set to shun the captor.
    if (GetOfficerRuler(captive) == kNoRuler || ChooseHomeCity(captive) == kNoCity)
        SetOfficerShunnedRuler(captive, ruler);
}

void ExecuteCaptive(int ruler, int captive) {
    Announce(23016, captive, GetRulerOfficer(ruler), kNoCity);
    for (int r = 1; r <= kRulerCount; ++r)
        if (GetRulerAdviser(r) == captive) SetRulerAdviser(r, kEnd);
    if (auto f = GetAftermathServices().replaceTargetOfficer) f(captive);
    SetOfficerStatus(captive, OfficerDead);
}

void DecideCaptives() {
    struct HeldRuler {
        int captive, captor;
    };
    // Captured rulers wait until the ordinary captives are decided. WillingToServe compares an
    // officer with his lord, and deciding the lord first could already have ended his realm or his
    // life.
    std::vector<HeldRuler> rulers;
    for (int s : {W, W + 1}) {
        if (!HasRuler(s)) continue;
        const int d = GetSideRuler(s);
        for (int captive : SideCaptives(s)) {
            RemoveSideCaptive(s, captive);
            if (IsOfficerRuler(captive)) {
                rulers.push_back({captive, d});
                continue;
            }
            // His ruler is read before the decision, because recruiting him changes it and
            // hostility has to rise with the former one.
            const int former = GetOfficerRuler(captive);
            int decision;
            if (IsOfficerDevotedTo(captive, d)) {
                decision = CaptiveRecruit;
            } else {
                decision = IsPlayerRuler(d) ? CaptiveDialog(d, captive, false) : DecideCaptiveByComputer(d, captive, false);
                HandOverItems(captive, GetRulerOfficer(d));
            }
            if (decision == CaptiveRecruit) {
                RaiseHostility(former, d, 6);
                RecruitCaptive(d, captive);
            } else if (decision == CaptiveRelease) {
                AddRulerFamePoints(d, 2);
                ReleaseCaptive(d, captive);
            } else {
                RaiseHostility(former, d, 6);
                SubRulerFamePoints(d, 5);
                ExecuteCaptive(d, captive);
            }
        }
    }
    // Every captured ruler is decided, not only the last one met.
    for (const HeldRuler& h : rulers) {
        const int d = h.captor, captive = h.captive, realm = GetOfficerRuler(captive);
        int decision = IsPlayerRuler(d) ? CaptiveDialog(d, captive, true) : DecideCaptiveByComputer(d, captive, true);
        HandOverItems(captive, GetRulerOfficer(d));
        if (decision == CaptiveRecruit) {
            // The fall of the realm is handled while he is still its ruler; only then is he
            // transferred to the captor.
            HandleRulerFall(realm);
            RecruitCaptive(d, captive);
        } else if (decision == CaptiveRelease) {
            AddRulerFamePoints(d, 2);
            ReleaseCaptive(d, captive);
        } else {
            SubRulerFamePoints(d, 20);
            SetHostility(realm, d, 100);
            if (auto f = GetAftermathServices().rulerDied) f(captive);
            if (auto f = GetAftermathServices().replaceTargetOfficer) f(captive);
            SetOfficerStatus(captive, OfficerDead);
        }
    }
}

// After a conquest the agreed kind and amount apply, and for kind 2 the amount is an item's
// number. After a defence they are ignored and the reward grows with n, the officers the partner
// had left. With n = 0 nothing is owed.
void PayPartnerReward(int n, int kind, int amount) {
    if (n == 0 || !HasRuler(W) || !HasRuler(W + 1)) return;
    const int payer = GetSideRuler(W), receiver = GetSideRuler(W + 1);
    const bool toPerson = !IsPlayerRuler(payer) && IsPlayerRuler(receiver);
    if (W == 3) {
        CancelJointOp(payer);
        AddRulerFamePoints(receiver, 15);
        int paid = 0;
        bool short_ = false;
        const char* word = kGoldWord;
        bool item = false;
        if (kind == 0 || kind == 1) {
            word = kind == 0 ? kGoldWord : kFoodWord;
            int have = kind == 0 ? GetRulerGold(payer) : GetRulerFood(payer);
            paid = std::min(amount, have);
            short_ = paid < amount;
            if (kind == 0) {
                SetRulerGold(payer, have - paid);
                SetRulerGold(receiver, std::min(GetRulerGold(receiver) + paid, GetRulerResourceCap(0)));
            } else {
                SetRulerFood(payer, have - paid);
                AddRulerFood(receiver, paid);
            }
        } else if (kind == 2) {
            if (IsItemOwnedBy(amount, GetRulerOfficer(payer))) {
                GiveItem(amount, GetRulerOfficer(receiver));
                item = true;
            } else {
                // If the promised item is no longer the payer's, up to 5000 gold takes its place
                // and still counts as paying short.
                paid = std::min(5000, GetRulerGold(payer));
                short_ = true;
                SetRulerGold(payer, GetRulerGold(payer) - paid);
                SetRulerGold(receiver, std::min(GetRulerGold(receiver) + paid, GetRulerResourceCap(0)));
            }
        } else {
            return;
        }
        // The penalty grows with fame: 200 points cost 200 / 10 + 10 = 30. It comes before the
        // check for an empty payment, so paying nothing costs fame too.
        if (short_) SubRulerFamePoints(payer, GetRulerFamePoints(payer) / 10 + 10);
        if (!item && paid == 0) return;
        if (toPerson) {
            if (item) Announce(23012, GetRulerOfficer(payer), kEnd, kNoCity, GetItemName(amount), 0);
            else Announce(short_ ? 23013 : 23011, GetRulerOfficer(payer), kEnd, kNoCity, word, paid);
        } else if (short_) {
            Announce(23010, GetRulerOfficer(receiver), kEnd, kNoCity, word, paid);
        } else {
            Announce(23009, GetRulerOfficer(receiver), kEnd, kNoCity);
        }
        return;
    }
    // Three officers earn 1200 gold and 4500 food, each limited to what the payer has in store.
    const int gold = std::min(400 * n, GetRulerGold(payer));
    const int food = std::min(1500 * n, GetRulerFood(payer));
    SetRulerGold(payer, GetRulerGold(payer) - gold);
    SetRulerGold(receiver, std::min(GetRulerGold(receiver) + gold, GetRulerResourceCap(0)));
    SetRulerFood(payer, GetRulerFood(payer) - food);
    AddRulerFood(receiver, food);
    AddRulerFamePoints(receiver, 10);
    if (gold == 0 && food == 0) return;
    if (toPerson) Announce(23008, GetRulerOfficer(payer), kEnd, kNoCity, nullptr, gold);
    else Announce(23007, GetRulerOfficer(receiver), kEnd, kNoCity, nullptr, gold);
}

void WithdrawBeatenCamp() {
    const int beaten = GetBattleWinner() == CampAttack ? CampDefence : CampAttack;
    for (int s = 1; s <= kBattleSideCount; ++s) {
        if (GetSideCamp(s) != beaten || !HasRuler(s)) continue;
        for (int o : SideUnits(s)) {
            if (GetUnitArrivalDelay(o) != 0) continue;  // late arrivals are the aftermath's
            RemoveSideUnit(s, o);
            SetUnitCell(o, kBattleNone, kBattleNone);
            SendOfficerHome(o, true);
        }
    }
}

void BattleAftermath() {
    if (GetBattleWinner() != CampDefence && GetBattleWinner() != CampAttack) return;
    W = GetBattleWinner() == CampAttack ? 3 : 1;
    L = W == 3 ? 1 : 3;
    RecordBattleResults();
    const int wr = GetSideRuler(W);
    // The terms are read now, before the steps below change cities, captives and rulers.
    const int kind = HasRuler(W) ? GetJointOpRewardKind(wr) : 0;
    const int amount = HasRuler(W) ? GetJointOpReward(wr) : 0;
    SettleBattleStocks();
    SendLateArrivalsBack();
    RewardWinners();
    FreeLosersCaptives();
    const int n = DisbandPartner();
    DisbandWinningSide();
    DecideCaptives();
    // Governors come after the captives, since recruits have entered cities and dead or
    // transferred officers may have left posts behind.
    AppointGovernors();
    PayPartnerReward(n, kind, amount);
    PlaySeasonMusic();
    // The whole officer table is cleared, not the chains, because by now the officers have left
    // them.
    for (int o = 0; o < kOfficerCount; ++o)
        if (GetOfficerUnit(o) != kNoUnitSlot) SetOfficerUnit(o, kNoUnitSlot);
}
