/*
 * Plays the city part of a computer ruler's turn: schemes against a chosen target, posts, moves,
 * troops, recruitment, searches, training, development and alms, then items and gold.
 * RunAiCityTurns sets the order, taking the cities in threat order and going through them in two
 * passes. Most steps first check that the ruler has actions left, so an earlier step can use up
 * what a later one needs. They share the ruler's scratch record, whose strengths, troop room and
 * diplomat count carry over from city to city, and the news slots, which are cleared and filled
 * before a message is shown.
 */
#include "commands/computer_city_pipeline.h"

#include <algorithm>
#include <vector>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "commands/computer_rulers.h"
#include "commands/domestic_command.h"
#include "commands/military_commands.h"
#include "commands/move_command.h"
#include "commands/personnel_commands.h"
#include "commands/scheme_command.h"
#include "commands/search_recruit_command.h"
#include "commands/trade_patrol_command.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/end_condition_targets.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/march_estimates.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "ui/message_engine.h"

// Runs parallel to the scores in AssignAiPost: entry i is the post given when score i wins, so
// both must be reordered together.
const int AiPostOrder[6] = {PostMilitary, PostPersonnel, PostStratagem, PostDiplomacy, PostDomestic, PostSpecial};

namespace {

constexpr int kServingOfficers = 0x1F;
constexpr int kServingButRuler = 0x101F;
constexpr int kAnyPost = 63;
constexpr int kMoveVigour = 25;
constexpr int kTaskVigour = 30;
constexpr int kSchemeVigour = 40;
// Lies above the 100 a post needs. As the last score it loses a tie: a rival score of 119 still
// leaves PostSpecial, one of 120 takes the post.
constexpr int kNoPostScore = 120;
constexpr int kAlmsFood = 2500;

// 255 fills an unused second place, so HasItemAffinity should be asked about real item ids only.
struct Affinity {
    int person;
    int items[2];
};
constexpr Affinity ItemAffinity[] = {
    {0, {16, 255}},  {1, {15, 27}},   {2, {14, 27}},   {8, {13, 255}},  {35, {19, 255}},  {59, {12, 29}},
    {61, {18, 255}}, {62, {18, 255}}, {63, {18, 255}}, {492, {11, 255}}, {495, {10, 255}}, {496, {4, 255}},
    {499, {5, 255}},
};

// Dereferences the pointer unchecked. RunAiCityTurns returns early when there is no scratch; other
// callers must make sure of it themselves.
RulerAiScratch& Scratch() { return *GetRulerAiScratch(); }
bool HasActions(int ruler) { return GetRulerActions(ruler) > 0; }

// Copies the ids up to the 0xFFFF mark, or kOfficerCount of them at most. The copy stays steady
// while moves change the city chains the ids came from.
std::vector<int> Officers(const uint32_t* list) {
    std::vector<int> out;
    for (int i = 0; i < kOfficerCount && list[i] != 0xFFFF; ++i) out.push_back(static_cast<int>(list[i]));
    return out;
}
std::vector<int> Cities(const uint32_t* list) {
    std::vector<int> out;
    for (int i = 0; i < kCityCount && list[i] != 255; ++i) out.push_back(static_cast<int>(list[i]));
    return out;
}

// The able officers of the city for the vigour and posts.
std::vector<int> Able(int city, int vigour, int posts) {
    uint32_t list[kOfficerCount + 1];
    ListAbleCityOfficers(city, vigour, posts, list);
    return Officers(list);
}

// The best of the officers by a key; ties keep the first unless a coin
// flip is asked for.
template <typename Key>
int Best(const std::vector<int>& officers, Key key, bool coinOnTies = false) {
    // An empty list gives kNoOfficer, which callers must check. With the coin, each later equal
    // may displace the holder: of three equals the first two end up chosen a quarter of the time
    // each and the last one half.
    int best = kNoOfficer;
    for (int o : officers) {
        if (best == kNoOfficer || key(o) > key(best) || (coinOnTies && key(o) == key(best) && PercentChance(50)))
            best = o;
    }
    return best;
}

// No list is passed, as only the count is wanted.
int CountServing(int city) { return ListCityOfficers(kServingOfficers, city, nullptr); }

// The own cities the city reaches through its ruler's own cities.
std::vector<int> OwnReach(int city) {
    uint32_t list[kCityCount + 1];
    ListCitiesFromCity(0x101, city, list);
    return Cities(list);
}

// Messages are formatted only when the turn is shown.
uint32_t NewsOfficers[20];
uint32_t NewsCities[10];
// Puts 0xFFFF in the officer slots and 255 in the city slots. Call it before filling them, or
// names from an earlier message could stay in slots the new one leaves alone.
void ClearNewsSlots() {
    std::fill(std::begin(NewsOfficers), std::end(NewsOfficers), 0xFFFFu);
    std::fill(std::begin(NewsCities), std::end(NewsCities), 255u);
}
void ShowNews(int message, int units, int sound) {
    const ComputerTurnScenes& scenes = GetComputerTurnScenes();
    if (scenes.timed != nullptr) scenes.timed(FormatMessageWithLists(message, NewsOfficers, NewsCities), units, sound);
}
void ConfirmNews(int message, int sound) {
    const ComputerTurnScenes& scenes = GetComputerTurnScenes();
    if (scenes.confirm != nullptr) scenes.confirm(FormatMessageWithLists(message, NewsOfficers, NewsCities), sound);
}
void ShowCity(int city) {
    if (GetComputerTurnScenes().showCity != nullptr) GetComputerTurnScenes().showCity(city);
}

// One officer's move with the move command's own charge and governors; the
// caller spends the one action of the step.
void MoveOne(int officer, int destination) {
    const int ruler = GetOfficerRuler(officer);
    // Kept so that it can be put back after the move: whatever MoveOfficers takes from the ruler's
    // actions is undone, and AiMoveOfficers charges one action for all its moves together.
    const int actions = GetRulerActions(ruler);
    // Must be read before the move, since the officer's arrival can end the vacancy. Only a city
    // that was vacant gets its flag updated.
    const bool vacant = IsCityVacant(destination);
    uint32_t list[2] = {static_cast<uint32_t>(officer), 0xFFFF};
    MoveOfficers(destination, list);
    SetRulerActions(ruler, actions);
    if (vacant && GetComputerTurnScenes().updateFlag != nullptr) GetComputerTurnScenes().updateFlag(destination);
}

// Answers with the destination itself when the move list holds it and kNoCity otherwise, so the
// caller can use the result directly.
int ReachableDestination(int city, int destination) {
    uint32_t list[kCityCount + 1];
    ListMoveDestinationsFrom(city, list);
    for (int c : Cities(list))
        if (c == destination) return destination;
    return kNoCity;
}

bool IsPersonsOfficer(int officer) { return IsPlayerRuler(GetOfficerRuler(officer)); }

// Top plus mean ability of the officers weighed for recruitment, kept for
// the city turns of one ruler (abilities do not change before its items
// are handed out at the end).
int16_t RecruitScores[kOfficerCount + 1];
// -1 marks a score not yet worked out. RunAiCityTurns resets the table for each computer ruler, so
// abilities changed since then are read afresh.
void ForgetRecruitScores() { std::fill(std::begin(RecruitScores), std::end(RecruitScores), int16_t{-1}); }
int RecruitScore(int officer) {
    int16_t& score = RecruitScores[officer];
    if (score < 0) score = static_cast<int16_t>(GetOfficerTopAbility(officer) + GetOfficerMeanAbility(officer));
    return score;
}

}  // namespace

// Matches on the officer's person number, not on his officer id.
bool HasItemAffinity(int officer, int item) {
    const int person = GetOfficerPerson(officer);
    for (const Affinity& a : ItemAffinity)
        if (a.person == person && (a.items[0] == item || a.items[1] == item)) return true;
    return false;
}

int SortCitiesByThreat(int ruler, uint32_t* out) {
    int n = 0;
    uint32_t keys[kCityCount + 1];
    for (int c = GetRulerFirstCity(ruler); c != kNoCity && n < kCityCount; c = GetNextCity(c)) {
        // Threat in hundreds, held between 0 and 50000: 12345 becomes 123. The lower bound matters
        // because the key is unsigned, and a negative strength would turn into a huge one.
        keys[n] = static_cast<uint32_t>(std::min(50000, std::max(0, GetAiTheirStrength(c)) / 100));
        out[n++] = static_cast<uint32_t>(c);
    }
    out[n] = 255;
    SortIdListByKeys(out, n, keys, 0, nullptr);
    return n;
}

void RunAiCityTurns() {
    const int ruler = CurrentRuler;
    if (GetRulerAiScratch() == nullptr || IsNoRuler(ruler)) return;
    uint32_t list[kCityCount + 1];
    SortCitiesByThreat(ruler, list);
    if (IsPlayerRuler(ruler)) return;
    ForgetRecruitScores();
    // A snapshot for the whole turn. Cities won during it are not added and get no steps of their
    // own.
    const std::vector<int> cities = Cities(list);
    const int target = Scratch().targetCity;
    // With the invasion held back, schemers and a planted agent work on the target first, before
    // the city steps can use up the actions.
    if (Scratch().invasionHeldBack != 0 && target != kNoCity) {
        for (int c : cities) AiSchemeAgainstTarget(ruler, c, target);
        AiPlantAgent(ruler, target);
    }
    // At level 0 this first pass runs in about 30 turns of 100; from level 1 on it runs each time
    // and draws no random number.
    if (GetAiLevel() >= 1 || PercentChance(30)) {
        for (int c : cities) {
            // Ownership is asked again because the list dates from before the first step.
            if (GetCityRuler(c) != ruler) continue;
            ShowCity(c);
            AiAssignCityPosts(ruler, c);
            AiMoveOfficers(ruler, c);
            int room = 0;
            AiRecruitTroops(ruler, c, room);
            // Mode 1 considers only officers in cities held by persons. The call with mode 0 in
            // the second pass also takes in free officers and those of other computer rulers.
            AiRecruitOfficers(ruler, c, 1);
        }
    }
    for (int c : cities) {
        if (GetCityRuler(c) != ruler) continue;
        ShowCity(c);
        AiRecruitOfficers(ruler, c, 0);
        // Comes after recruitment, so officers who have just joined this city can be given
        // soldiers too. The room is asked afresh here, not taken from the first pass.
        AiRedistributeTroops(ruler, c, CityTroopRoom(c));
        AiSearchCities(ruler, c);
        AiTrainTroops(ruler, c);
        AiDevelopCity(ruler, c);
        AiSchemeAgainstNeighbours(ruler, c);
        AiGiveAlms(ruler, c);
    }
    AiDistributeItemsAndRewards(ruler);
}

void AiAssignCityPosts(int ruler, int city) {
    // The governor is appointed before the posts are dealt out.
    AppointCityGovernor(city);
    uint32_t list[kOfficerCount + 1];
    ListCityOfficers(kServingButRuler, city, list);
    for (int o : Officers(list)) AssignAiPost(o);
    if (GetMonth() != 1 || GetAiLevel() != 2 || !IsSpecialRuler(ruler)) return;
    // Both stocks must exceed their targets even after the division. With a gold target of 3000,
    // 9002 gold gives 3000 and stops here, while 9003 gives 3001 and goes on.
    if (GetRulerGold(ruler) / 3 <= GetAiGoldTarget(ruler) || GetRulerFood(ruler) / 5 <= GetAiFoodTarget(ruler)) return;
    // From here on the aim is one military officer where the scoring gave none. A vigour of 0 is
    // asked for, so a tired one already counts.
    if (!Able(city, 0, PostMilitary).empty()) return;
    const int head = GetCityServingHead(city);
    // A city with an empty serving chain, or one headed by the ruler, is left as it is.
    if (head == kNoOfficer || IsOfficerRuler(head)) return;
    ListCityOfficers(kServingOfficers, city, list);
    const int best = Best(Officers(list), GetOfficerWar);
    if (best != kNoOfficer) AssignOfficerPosts(best, PostMilitary);
}

void AssignAiPost(int officer) {
    // Post 5 means no post. Month 1 deals the posts out anew; in other months only officers
    // without one are given a post.
    if (GetMonth() != 1 && GetOfficerPost(officer) != 5) return;
    const int city = GetOfficerCity(officer);
    // The officer himself is counted if he serves here without a post. So outside month 1
    // PostSpecial normally scores 0, and in month 1 it needs everyone but the ruler to hold a post
    // already.
    int withoutPost = 0;
    for (int o = GetCityServingHead(city); o != kNoOfficer; o = GetOfficerNext(o))
        if (!IsOfficerRuler(o) && GetOfficerPost(o) == 5) ++withoutPost;
    const int war = GetOfficerWar(officer), intelligence = GetOfficerIntelligence(officer);
    const int politics = GetOfficerPolitics(officer), charm = GetOfficerCharm(officer);
    // Fame 4000 and war 60 give 20 + 60 + 30 = 110 for the first post. Each diplomat already named
    // thins the fourth score: politics 90 gives 180 for the first, but 2 * 90 / 2 = 90 for the
    // second, below the 100 needed.
    const int scores[6] = {
        GetOfficerFame(officer) / 200 + war + 30,
        politics + charm / 2 + 20,
        intelligence + politics / 2 + 10,
        2 * politics / (Scratch().diplomatCount + 1),
        GetOfficerMeanAbility(officer) * 5 / 3,
        HasCityMerchant(city) && withoutPost == 0 ? kNoPostScore : 0,
    };
    int best = 0;
    // The strict comparison leaves a tie with the earlier post.
    for (int i = 1; i < 6; ++i)
        if (scores[i] > scores[best]) best = i;
    const int post = scores[best] >= 100 ? AiPostOrder[best] : PostDomestic;
    AssignOfficerPosts(officer, post);
    // The count lives in the scratch, so diplomats named in one city also lower the diplomacy
    // score in the ruler's next cities.
    if (post == PostDiplomacy) ++Scratch().diplomatCount;
}

// Works in two stages, first sending strong officers where they are needed, then spreading weak
// ones over emptier cities. All the moves together cost one action, and none is spent if nobody
// moves.
int AiMoveOfficers(int ruler, int city) {
    if (!HasActions(ruler) || Able(city, kMoveVigour, kAnyPost).empty()) return 0;
    RulerAiScratch& s = Scratch();
    // A working copy that shrinks as officers leave. The scratch keeps the old figure, which the
    // spreading stage below still uses.
    int64_t ours = s.ourStrength[city];
    const int64_t theirs = s.theirStrength[city];
    bool moved = false;
    if (city != s.baseCity && ours > theirs) {
        int destination = kNoCity;
        int64_t greatest = 0;
        for (int c : OwnReach(city)) {
            if (c == city) continue;
            // The shortfall counts in whole hundreds, so a city 50 short gives 0 and is passed
            // over. The subtraction is done in 64 bits to keep large strengths from overflowing.
            const int64_t deficit = std::min<int64_t>((static_cast<int64_t>(s.theirStrength[c]) - s.ourStrength[c]) / 100, 50000);
            if (deficit >= 1 && deficit > greatest) greatest = deficit, destination = c;
        }
        // Only when no own city is short and the ruler is ready for war: one officer group goes to
        // a vacant city, once per scratch record, or else to the base if it can be reached from
        // here.
        if (destination == kNoCity && IsAiWarReady(ruler, 255) == 1) {
            if (s.vacantMoveDone == 0) {
                uint32_t list[kCityCount + 1];
                ListMoveDestinationsFrom(city, list);
                for (int c : Cities(list))
                    if (IsCityVacant(c)) {
                        destination = c;
                        s.vacantMoveDone = 1;
                        break;
                    }
            }
            if (destination == kNoCity && s.baseCity != kNoCity) destination = ReachableDestination(city, s.baseCity);
        }
        if (destination != kNoCity && destination != city) {
            std::vector<int> able = Able(city, kMoveVigour, kAnyPost);
            std::stable_sort(able.begin(), able.end(), [](int a, int b) {
                return EstimateOfficerStrengthHalf(a) > EstimateOfficerStrengthHalf(b);
            });
            for (int o : able) {
                // Both limits are tested before each move because each move changes them: three
                // serving officers stay behind, and sending stops once the city no longer
                // outweighs its threat.
                if (CountServing(city) <= 3 || ours <= theirs) break;
                const int64_t strength = EstimateOfficerStrengthHalf(o);
                // Goes only with full ranks, with his training as the percent chance, and if the
                // city stays at least equal to its threat. With ours 500 and theirs 300, a
                // strength of 200 may leave and 201 may not.
                if (GetOfficerSoldiers(o) < GetOfficerMaxSoldiers(o) || !PercentChance(GetOfficerTraining(o)) ||
                    theirs + strength >= ours + 1)
                    continue;
                MoveOne(o, destination);
                moved = true;
                ours = std::max<int64_t>(0, ours - strength);
            }
        }
    }
    // Spreading out: the weakest go to the emptiest own city once each (a
    // second look could only find him gone).
    std::vector<int> able = Able(city, kMoveVigour, kAnyPost);
    // The able officers were listed anew after the first stage, and now the weakest come first.
    std::stable_sort(able.begin(), able.end(), [](int a, int b) {
        return EstimateOfficerStrengthHalf(a) < EstimateOfficerStrengthHalf(b);
    });
    for (int o : able) {
        if (GetOfficerCity(o) != city) continue;
        // An officer worth more than a fiftieth of the city's strength stays: in a city of 10000,
        // up to 200 may leave.
        if (50 * static_cast<int64_t>(EstimateOfficerStrengthHalf(o)) > s.ourStrength[city]) continue;
        int emptiest = kNoCity;
        for (int c : OwnReach(city))
            if (c != city && (emptiest == kNoCity || CountServing(c) < CountServing(emptiest))) emptiest = c;
        // The gap must be at least two officers. From 6 and 4 a move makes 5 and 5, but from 6 and
        // 5 it would only reverse the difference. Counts are taken again for each officer.
        if (emptiest == kNoCity || CountServing(emptiest) >= CountServing(city) - 1) break;
        MoveOne(o, emptiest);
        moved = true;
    }
    if (moved) UseRulerActions(ruler, 1);
    return moved ? 1 : 0;
}

int AiRecruitTroops(int ruler, int city, int& room) {
    room = 0;
    if (!HasActions(ruler)) return 0;
    int most = 0;
    GetDraftCapacity(city, RaiseEnlistment, most, room);
    RulerAiScratch& s = Scratch();
    // With no room to draft, the reserve beyond the room goes to the ruler's other cities instead:
    // a reserve of 5000 with room for 3000 hands on 2000. This branch raises no troops and returns
    // 0.
    if (room == 0 || GetCityReserve(city) >= room) {
        int surplus = GetCityReserve(city) - room;
        uint32_t list[kCityCount + 1];
        ListCitiesForRuler(0x01, ruler, list);
        uint32_t keys[kCityCount + 1];
        const int n = CountIdList(list, 255, kCityCount);
        // A negative room is treated as none, which keeps the unsigned key at 1 or more.
        for (int i = 0; i < n; ++i) keys[i] = static_cast<uint32_t>(std::max(0, s.troopRoom[list[i]]) / 200 + 1);
        SortIdListByKeys(list, n, keys, 0, nullptr);
        for (int i = 0; i < n && surplus > 0; ++i) {
            const int c = static_cast<int>(list[i]);
            if (c == city || s.troopRoom[c] <= 0) continue;
            const int given = std::min(surplus, static_cast<int>(s.troopRoom[c]));
            // The soldiers bring the giving city's training and morale into the receiving reserve.
            MergeCityReserve(c, given, GetCityTraining(city), GetCityMorale(city));
            SubCityReserve(city, given);
            // Lowering the recorded room keeps a later city of the same turn from filling the same
            // space again.
            s.troopRoom[c] -= given;
            surplus -= given;
        }
        return 0;
    }
    const std::vector<int> military = Able(city, kTaskVigour, PostMilitary);
    if (military.empty()) return 0;
    bool raised = false;
    const int gold = GetRulerGold(ruler);
    // Loyalty less than 10 above the target, or 8000 gold, leads to paid enlistment. Conscription
    // is left for cities with loyalty to spare under a poorer ruler.
    if (GetCityLoyalty(city) < GetAiLoyaltyTarget(ruler) + 10 || gold >= 8000) {
        const int g = std::min(gold, 2000);
        // The gold target must survive the payment: with a target of 3000, spending 2000 needs
        // 5000 in hand.
        if (most != 0 && gold >= g + GetAiGoldTarget(ruler)) {
            const int officer =
                Best(military, [ruler, g](int o) { return GetEnlistYield(ruler, o, g); }, true);
            // A yield under 3000 is passed up, and the step then ends without raising anyone.
            if (GetEnlistYield(ruler, officer, g) >= 3000) {
                Enlist(ruler, city, officer, g, false);
                raised = true;
            }
        }
    } else {
        int n = 0, unused = 0;
        // Asked again for conscription, as the first figure was for enlistment. The room goes to a
        // throwaway so the caller's value stays.
        GetDraftCapacity(city, RaiseConscription, n, unused);
        if (n != 0) {
            Conscript(ruler, city, Best(military, GetOfficerWar), n, false);
            raised = true;
            if (PercentChance(5)) {
                ClearNewsSlots();
                NewsOfficers[0] = static_cast<uint32_t>(GetRulerOfficer(ruler));
                ShowNews(NewsSoldiersConscripted, 2, -1);
            }
        }
    }
    if (!raised) return 0;
    // At level 2 about half of the successful raisings give the ruler an extra action.
    if (GetAiLevel() == 2 && PercentChance(50)) SetRulerActions(ruler, GetRulerActions(ruler) + 1);
    return 1;
}

void AiRedistributeTroops(int, int city, int flag) {
    if (GetCityReserve(city) == 0) return;
    uint32_t list[kOfficerCount + 1];
    ListCityOfficers(kServingOfficers, city, list);
    std::vector<int> officers = Officers(list);
    // While the flag is set, all soldiers first go back to the reserve so that the priority order
    // shares them out afresh. Without it, officers keep what they have and only gaps are filled.
    if (GetCityReserve(city) != 0 && flag != 0) {
        for (int o : officers) {
            const int n = GetOfficerSoldiers(o);
            if (n > 0) ReturnOfficerSoldiers(o, city, n);
        }
    }
    auto priority = [](int o) {
        // The ruler normally comes first with 1000. Others weigh size and war: a maximum of 10000
        // and war 90 give 50 + 108 = 158.
        return IsOfficerRuler(o) ? 1000 : GetOfficerMaxSoldiers(o) / 200 + GetOfficerWar(o) * 6 / 5;
    };
    std::stable_sort(officers.begin(), officers.end(), [&](int a, int b) { return priority(a) > priority(b); });
    for (int o : officers) {
        const int reserve = GetCityReserve(city);
        if (reserve <= 0) break;
        // Takes the smaller of the reserve and his free places; a full officer is skipped and the
        // reserve passes to the next.
        const int n = std::min(reserve, GetOfficerMaxSoldiers(o) - GetOfficerSoldiers(o));
        if (n <= 0) continue;
        MergeOfficerSoldiers(o, n, GetCityTraining(city), GetCityMorale(city));
        SubCityReserve(city, n);
    }
}

int AiSearchCities(int ruler, int city) {
    if (!HasActions(ruler)) return 0;
    const int searcher = Best(Able(city, kTaskVigour, PostPersonnel), GetOfficerPolitics);
    if (searcher == kNoOfficer) return 0;
    for (int c : OwnReach(city)) {
        // A city is searched only when this searcher has someone to find there. The first such
        // city ends the step.
        if (FindHiddenOfficer(c, searcher) == kNoOfficer) continue;
        SearchCity(c, searcher);
        return 1;
    }
    return 0;
}

int AiTrainTroops(int ruler, int city) {
    if (!HasActions(ruler) || CountTrainable(city) == 0) return 0;
    const int trainer = Best(Able(city, kTaskVigour, PostMilitary), GetOfficerWar);
    if (trainer == kNoOfficer) return 0;
    TrainCity(city, trainer);
    return 1;
}

int AiDevelopCity(int ruler, int city) {
    if (!HasActions(ruler)) return 0;
    const int workers = static_cast<int>(Able(city, kTaskVigour, PostDomestic).size());
    // 1000 gold is kept back and each worker needs 100 beyond it: 1850 gold pays for 8 even if 12
    // are able. Work starts only when the estimate is above that number.
    const int n = std::min(workers, std::max(0, (GetRulerGold(ruler) - 1000) / 100));
    if (n <= 0 || EstimateDomesticWork(ruler, city) <= n) return 0;
    DoDomesticWork(ruler, city);
    UseRulerActions(ruler, 1);
    return 1;
}

// Weighs every pairing of recruiter and candidate that passes its tests, then carries out only the
// best one. It returns 1 once the attempt is made, even if the officer refuses.
int AiRecruitOfficers(int ruler, int city, int mode) {
    if (!HasActions(ruler) || GetMonthCount() < 2) return 0;
    const std::vector<int> recruiters = Able(city, kTaskVigour, PostPersonnel);
    if (recruiters.empty()) return 0;
    const int level = GetAiLevel();
    const int64_t goldTarget = GetAiGoldTarget(ruler);
    const bool targetOfficers = TestEndCondition(EndTargetOfficers);
    const int adviser = GetRulerAdviser(ruler);
    int bestScore = -1, bestRecruiter = kNoOfficer, bestTarget = kNoOfficer, bestGold = 0;
    bool bestFree = false;
    // Only a strictly higher score replaces the choice, so the first of equals stays.
    auto consider = [&](int score, int p, int u, int g, bool free) {
        if (score > bestScore) bestScore = score, bestRecruiter = p, bestTarget = u, bestGold = g, bestFree = free;
    };
    // The other rulers' officers worth winning over, with their scores.
    std::vector<std::pair<int, int>> enemies;
    // Without an adviser no officer of another ruler is considered, even at level 2, where his
    // advice is not asked.
    if (adviser != kNoOfficer) {
        uint32_t list[kCityCount + 1];
        ListCitiesForRuler(level >= 1 ? 0x02 : 0x202, ruler, list);
        for (int c : Cities(list)) {
            if (mode != 0 && !IsPlayerRuler(GetCityRuler(c))) continue;
            for (int u = GetCityServingHead(c); u != kNoOfficer; u = GetOfficerNext(u)) {
                if (IsOfficerRuler(u) || (GetMonth() == 1 && GetOfficerAge(u) <= 20)) continue;
                const int score = RecruitScore(u);
                // Top ability 80 and mean 45 make 125 and qualify; 75 and 44 make 119 and do not.
                // When officers are an end condition, everyone is listed.
                if (score >= 120 || targetOfficers) enemies.emplace_back(u, score);
            }
        }
    }
    for (int p : recruiters) {
        if (mode == 0) {
            for (int c : OwnReach(city))
                for (int u = GetCityFreeHead(c); u != kNoOfficer; u = GetOfficerNext(u)) {
                    if (!RecruitFreeSucceeds(p, u)) continue;
                    int score = GetOfficerTopAbility(u) + GetOfficerMeanAbility(u);
                    if (targetOfficers && IsTargetOfficerOf(ruler, u)) score += 50;
                    consider(score, p, u, 0, true);
                }
        }
        // The pair is copied, so the 50 added below for a target officer does not pile up from one
        // recruiter to the next.
        for (auto [u, score] : enemies) {
            const bool persons = IsPersonsOfficer(u);
            const int64_t spare = std::max<int64_t>(0, GetRulerGold(ruler) - goldTarget);
            // A score of 130 offers 650 gold for a person's officer and 65 for a computer ruler's,
            // but never more than the gold above the target.
            int g = static_cast<int>(std::min<int64_t>(persons ? 5 * score : score / 2, spare));
            bool success = RecruitAwaySucceeds(p, u, g);
            if (!success) {
                // A failing attempt is normally dropped. Below level 2, one in fifty against a
                // person's officer goes ahead anyway, without gold.
                if (level <= 1 && persons && PercentChance(2)) g = 0;
                else continue;
            }
            // Since the offer is already limited to the spare gold, this stops only a ruler below
            // his gold target, whose offer is 0.
            if (!persons && GetRulerGold(ruler) < goldTarget + g) continue;
            if (AiChanceAgainstCity(GetOfficerCity(u)) == 0) continue;
            if (level != 2 && AdviseYesNo(adviser, p + u, success ? 1 : 0) != 1) continue;
            if (targetOfficers && IsTargetOfficerOf(ruler, u)) score += 50;
            consider(score, p, u, g, false);
        }
    }
    if (bestTarget == kNoOfficer) return 0;
    const int p = bestRecruiter, u = bestTarget;
    if (bestFree) {
        RecruitFree(p, u);
        return 1;
    }
    // Both rulers are read before the attempt, because its outcome can move either officer to the
    // other side. The news texts need the old allegiance.
    const int lordU = GetOfficerRuler(u), lordP = GetOfficerRuler(p);
    const bool personsU = IsPlayerRuler(lordU);
    ClearNewsSlots();
    NewsOfficers[0] = static_cast<uint32_t>(u);
    NewsOfficers[1] = static_cast<uint32_t>(GetRulerOfficer(lordU));
    NewsOfficers[2] = static_cast<uint32_t>(GetRulerOfficer(lordP));
    NewsCities[0] = static_cast<uint32_t>(GetOfficerCity(u));
    if (personsU) ShowNews(NewsOfficerApproached, 3, 9);
    const int outcome = RecruitAway(p, u, bestGold);
    if (outcome == RecruitCityCameOver || outcome == RecruitGovernor || outcome == RecruitJoined) {
        if (personsU) ConfirmNews(NewsOfficerWonOver, 7);
        else ShowNews(NewsOfficerChangedSides, 3, -1);
    } else if (outcome == RecruitCounterWon) {
        // The recruiter himself was won over. The slots are refilled because they still describe
        // the approach to the other officer.
        if (IsPersonsOfficer(u)) {
            ClearNewsSlots();
            NewsOfficers[0] = static_cast<uint32_t>(p);
            ConfirmNews(NewsRecruiterWonOver, 6);
        } else {
            ClearNewsSlots();
            NewsOfficers[0] = static_cast<uint32_t>(p);
            NewsOfficers[1] = static_cast<uint32_t>(GetRulerOfficer(lordP));
            NewsOfficers[2] = static_cast<uint32_t>(GetRulerOfficer(lordU));
            NewsCities[0] = static_cast<uint32_t>(city);
            ShowNews(NewsOfficerChangedSides, 3, -1);
        }
    }
    return 1;
}

int AiSchemeAgainstNeighbours(int ruler, int city) {
    if (!HasActions(ruler) || (GetMonthCount() <= 1 && GetAiLevel() <= 1)) return 0;
    const std::vector<int> schemers = Able(city, kSchemeVigour, PostStratagem);
    if (schemers.empty()) return 0;
    uint32_t list[kCityCount + 1];
    const int n = ListCitiesForRuler(0x02, ruler, list);
    // Shuffled so that the same city is not tried first each time; the partition below moves
    // target cities to the front and keeps the shuffled order within both groups.
    ShuffleIdList(list, n, 100);
    std::vector<int> cities = Cities(list);
    if (TestEndCondition(EndTargetCities))
        std::stable_partition(cities.begin(), cities.end(), [ruler](int c) { return IsTargetCity(ruler, c); });
    for (int p : schemers)
        for (int q : cities) {
            const int owner = GetCityRuler(q);
            // Hostility sets the odds. Rumours have h - 50 percent, so 80 gives 30. Sabotage uses
            // whole-number division: 99 gives 0 and 100 gives 1 percent.
            const int h = GetHostility(ruler, owner);
            const int lordQ = GetRulerOfficer(owner);
            int message = 0;
            ClearNewsSlots();
            if (IsPlayerRuler(owner) && InciteGovernorTest(p, q) && AiChanceAgainstCity(q) == 1) {
                InciteGovernor(p, q);
                message = NewsOfficerApproached;
                NewsOfficers[0] = static_cast<uint32_t>(GetCityServingHead(q));
                NewsOfficers[1] = static_cast<uint32_t>(lordQ);
                // The news names whose agents came, as every approach does.
                NewsOfficers[2] = static_cast<uint32_t>(GetRulerOfficer(ruler));
            } else if (h >= 80 && SabotageTest(p, q) > 0 && AiChanceAgainstCity(q) == 1 && IsCityNextToRuler(ruler, q) &&
                       PercentChance(h >= 90 ? (h - 90) / 10 : 0)) {
                Sabotage(p, q);
                message = NewsSabotage;
                NewsOfficers[0] = static_cast<uint32_t>(lordQ);
                if (GetComputerTurnScenes().cityAnimation != nullptr) GetComputerTurnScenes().cityAnimation(q, 1);
            } else if (RumourLevel(p, q) > 0 && GetCityLoyalty(q) == 0 && GetCityServingHead(q) != kNoOfficer && AiChanceAgainstCity(q) == 1 &&
                       PercentChance(h >= 50 ? h - 50 : 0)) {
                int affected = kNoOfficer;
                SpreadRumours(p, q, &affected);
                message = NewsRumours;
                NewsOfficers[0] = NewsOfficers[1] = static_cast<uint32_t>(lordQ);
                NewsOfficers[2] = static_cast<uint32_t>(affected);
            }
            // 0 means no scheme was tried on this city, and the search goes on. The first one
            // carried out ends the step, and only a person as owner is shown the news.
            if (message == 0) continue;
            NewsCities[0] = static_cast<uint32_t>(q);
            if (IsPlayerRuler(owner)) ShowNews(message, 3, 9);
            return 1;
        }
    return 0;
}

int AiSchemeAgainstTarget(int ruler, int city, int target) {
    if (!HasActions(ruler) || target == kNoCity) return 0;
    // Each schemer tries a riot first, if the city has no unrest yet, and then the target's
    // officers in chain order. The first scheme carried out ends the call.
    for (int p : Able(city, kSchemeVigour, PostStratagem)) {
        if (GetCityUnrestMonths(target) == 0 && InciteRiotTest(p, target)) {
            InciteRiot(p, target);
            return 0;
        }
        for (int f = GetCityServingHead(target); f != kNoOfficer; f = GetOfficerNext(f)) {
            if (IsOfficerPledged(f) || !TurnOfficerTest(p, f)) continue;
            TurnOfficer(p, f);
            const int owner = GetCityRuler(target);
            if (IsPlayerRuler(owner)) {
                ClearNewsSlots();
                NewsOfficers[0] = static_cast<uint32_t>(f);
                NewsOfficers[1] = static_cast<uint32_t>(GetRulerOfficer(owner));
                NewsOfficers[2] = static_cast<uint32_t>(GetRulerOfficer(ruler));
                NewsCities[0] = static_cast<uint32_t>(target);
                ShowNews(NewsOfficerApproached, 3, 9);
            }
            return 1;
        }
    }
    return 0;
}

// Leaves targets with ten or more serving officers alone.
int AiPlantAgent(int ruler, int target) {
    if (!HasActions(ruler) || target == kNoCity || CountServing(target) >= 10) return 0;
    uint32_t bases[kCityCount + 1];
    ListAttackBases(ruler, target, bases);
    uint32_t list[kOfficerCount + 1];
    ListPlantOfficers(target, bases, false, list);
    std::vector<int> candidates = Officers(list);
    auto score = [target](int o) -> int64_t {
        // A score of 0 rules a man out: kin of his lord and those with a top ability of 90 or more
        // are not sent.
        if (AreOfficersKin(o, GetOfficerLord(o)) || GetOfficerTopAbility(o) >= 90) return 0;
        const int64_t steps = GetMarchSteps(GetOfficerCity(o), target);
        // Favours warlike, little-known men far from the target. War 70, fame 3000 and 6 steps
        // give 40 * 5 / 10 = 20; a single step gives 0.
        return std::max(0, GetOfficerWar(o) - GetOfficerFame(o) / 100) * std::max<int64_t>(0, steps - 1) / 10;
    };
    std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) { return score(a) > score(b); });
    for (int o : candidates) {
        // The list is sorted, so nobody after the first 0 can qualify.
        if (score(o) <= 0) break;
        if (!PlantChance(o)) continue;
        PlantAgent(GetOfficerCity(o), target, o);
        return 1;
    }
    return 0;
}

int AiRewardDisloyal(const uint32_t* officers) {
    for (int o : Officers(officers)) {
        const int ruler = GetOfficerRuler(o);
        // Tested before each gift, so the last one may still take the gold below the target. The 0
        // tells the caller to stop rewarding altogether.
        if (!HasActions(ruler) || GetRulerGold(ruler) < GetAiGoldTarget(ruler)) return 0;
        // A duty of 15 makes anyone under 85 loyalty due a gift. Its size grows with the distance
        // to the ruler: 30 gives 5 * 30 + 100 = 250 gold.
        if (GetOfficerLoyalty(o) < 100 - GetOfficerDuty(o))
            GiveGold(o, 5 * CompatibilityDistance(o, GetRulerOfficer(ruler)) + 100);
    }
    return 1;
}

int AiDistributeItemsAndRewards(int ruler) {
    // The serving officers but the ruler, in officer order.
    std::vector<int> officers;
    for (int c = GetRulerFirstCity(ruler); c != kNoCity; c = GetNextCity(c))
        for (int o = GetCityServingHead(c); o != kNoOfficer; o = GetOfficerNext(o))
            if (!IsOfficerRuler(o)) officers.push_back(o);
    std::sort(officers.begin(), officers.end());
    if (officers.empty()) return 0;
    const int lord = GetRulerOfficer(ruler);
    uint32_t items[kItemCount + 1];
    int n = ListHeldItems(lord, items, false);
    ShuffleIdList(items, n, 100);
    for (int i = 0; i < n; ++i) {
        const int item = static_cast<int>(items[i]);
        // An item that suits the ruler stays with him; others go to the first officer they suit,
        // if there is one.
        if (HasItemAffinity(lord, item)) continue;
        for (int o : officers)
            if (HasItemAffinity(o, item)) {
                GiveItemToOfficer(ruler, o, item);
                break;
            }
    }
    // Listed again, because the first round may have given items away.
    n = ListHeldItems(lord, items, false);
    if (n > 1) {
        ShuffleIdList(items, n, 100);
        std::stable_sort(officers.begin(), officers.end(),
                         [](int a, int b) { return GetOfficerWar(a) > GetOfficerWar(b); });
        // Starts at 1, so the ruler keeps the item the shuffle put first. Each other item goes to
        // the best fighter still without one.
        for (int i = 1; i < n; ++i) {
            const int item = static_cast<int>(items[i]);
            if (HasItemAffinity(lord, item)) continue;
            for (int o : officers)
                if (GetOfficerFirstItem(o) == 255) {
                    GiveItemToOfficer(ruler, o, item);
                    break;
                }
        }
    }
    std::vector<int> governors;
    for (int o : officers)
        if (IsOfficerGovernor(o)) governors.push_back(o);
    if (governors.empty()) return 0;
    auto reward = [](std::vector<int> group, auto key) {
        // The group is sorted so that the gold reaches the ablest first if it runs short.
        // AiRewardDisloyal reads up to 0xFFFF, hence the mark added after sorting.
        std::stable_sort(group.begin(), group.end(), [&](int a, int b) { return key(a) > key(b); });
        std::vector<uint32_t> ids(group.begin(), group.end());
        ids.push_back(0xFFFF);
        return AiRewardDisloyal(ids.data());
    };
    if (reward(governors, GetOfficerTopAbility) == 0) return 0;
    std::vector<int> strategists, titled;
    // An officer may be in several groups; his loyalty is read again each time, so an earlier gift
    // can spare him a second one.
    for (int o : officers) {
        if (IsOfficerStrategist(o)) strategists.push_back(o);
        if (GetOfficerRank(o) != 255) titled.push_back(o);
    }
    if (reward(strategists, GetOfficerIntelligence) == 0) return 0;
    return reward(titled, GetOfficerWar);
}

int AiGiveAlms(int ruler, int city) {
    if (!HasActions(ruler) || GetRulerFood(ruler) < GetAiFoodTarget(ruler)) return 0;
    const int loyalty = GetCityLoyalty(city);
    // Alms are given only when loyalty is more than 10 below the target.
    if (loyalty >= GetAiLoyaltyTarget(ruler) - 10) return 0;
    // The gain shrinks as population and loyalty grow. Population 9999 and loyalty 50 give 10000 /
    // 1500 = 6; once root and loyalty together pass 1000 it is 0 and no food is spent.
    const int e = 10000 / ((static_cast<int>(IntegerSqrt(static_cast<uint32_t>(GetCityPopulation(city) + 1))) + loyalty) * 10);
    if (e <= 0) return 0;
    std::vector<int> able = Able(city, kTaskVigour, PostSpecial);
    int giver = kNoOfficer;
    // Takes the lowest mean ability, as the gain does not depend on who gives, which leaves the
    // abler officers free.
    for (int o : able)
        if (giver == kNoOfficer || GetOfficerMeanAbility(o) < GetOfficerMeanAbility(giver)) giver = o;
    if (giver == kNoOfficer) return 0;
    SpendRulerFood(ruler, kAlmsFood);
    ChargeOfficer(giver, 30, 250);
    AddCityLoyalty(city, e);
    return 1;
}
