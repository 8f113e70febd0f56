/*
 * Holds the rules of the campaign tournament: who may enter, how the eight are seeded, how bouts
 * are settled and what is paid out. Rulers are qualified and drawn first, then two entrants per
 * ruler are seeded into EventBracket, and PlayEventStages works through the slots while recording
 * progress in their stage bits. It leaves the result in EventWinner and EventRunnerUp, which are
 * meaningful for prizes only once it has returned. Drawing is left to a callback, so the stages
 * can also run without a screen.
 */
#include "duel/tournament_event.h"

#include <algorithm>
#include <utility>

#include "baselib/random.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "duel/duel.h"

EventBracketState EventBracket;
// A permutation of 0 to 3 that carries over from one shuffle to the next; swaps keep it one, so
// each place is handed out exactly once.
std::array<int, 4> EventOrder = {0, 1, 2, 3};
int EventWinner = 0xFFFF;
int EventRunnerUp = 0xFFFF;

namespace {

constexpr int kTournamentOption = 0x80;
constexpr int kFirstYear = 189;
constexpr int kLastYear = 220;
constexpr int kEventMonth = 4;
constexpr uint32_t kAllOfficers = 31;
constexpr int kNone = 0xFFFF;

uint32_t QualifyScore(int ruler) { return EventForceQualifies(ruler) ? 1 : 0; }

std::vector<int> RulerOfficers(int ruler) {
    uint32_t list[402];
    SelectRulerOfficers(kAllOfficers, ruler, nullptr, list);
    std::vector<int> officers;
    for (const uint32_t* o = list; *o != 0xFFFF; ++o) officers.push_back(static_cast<int>(*o));
    return officers;
}

}  // namespace

bool IsTournamentEventMonth() {
    return TestStartOptionFlag(kTournamentOption) && GetYear() >= kFirstYear && GetYear() <= kLastYear &&
           GetMonth() == kEventMonth;
}

bool IsEventEligible(int officer) {
    if (IsOfficerDevoted(officer)) return false;
    return GetOfficerWar(officer) >= (IsOfficerRuler(officer) ? 90 : 80);
}

// Each ruler sends two officers, so one eligible officer is not enough.
bool EventForceQualifies(int ruler) {
    const std::vector<int> officers = RulerOfficers(ruler);
    return std::count_if(officers.begin(), officers.end(), IsEventEligible) > 1;
}

std::vector<int> ListQualifyingRulers() {
    uint32_t list[23];
    SelectRulers(0, QualifyScore, list);
    std::vector<int> rulers;
    // Ruler lists end at 255, unlike the officer lists above, which end at 0xFFFF.
    for (const uint32_t* r = list; *r != 255; ++r) rulers.push_back(static_cast<int>(*r));
    return rulers;
}

// Needs at least four rulers, or the pool runs empty during the draw; RunTournamentEvent checks
// this. Erasing each drawn ruler keeps the four distinct.
std::array<int, 4> DrawEventRulers(const std::vector<int>& rulers) {
    if (rulers.size() == 4) return {rulers[0], rulers[1], rulers[2], rulers[3]};
    std::vector<int> pool = rulers;
    std::array<int, 4> drawn{};
    for (int& r : drawn) {
        const size_t at = static_cast<size_t>(RandomBelow(static_cast<uint32_t>(pool.size())));
        r = pool[at];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return drawn;
}

// Low fame adds up to 1000, so it can outweigh a few points of war: war 90 with fame 0 scores 8100
// + 1000 = 9100, ahead of war 95 with fame 10,000 at 9025. Rulers and strategists get no such
// addition.
int EventEntrantScore(int officer) {
    const int war = GetOfficerWar(officer);
    const int fame = IsOfficerRuler(officer) || IsOfficerStrategist(officer) ? 0 : (10000 - GetOfficerFame(officer)) / 10;
    return war * war + fame;
}

std::array<int, 2> ChooseComputerEntrants(int ruler) {
    std::vector<int> officers = RulerOfficers(ruler);
    std::erase_if(officers, [](int o) { return !IsEventEligible(o); });
    // A stable sort leaves equal scores in the order of the ruler's list, so the choice does not
    // vary between runs.
    std::stable_sort(officers.begin(), officers.end(),
                     [](int x, int y) { return EventEntrantScore(x) > EventEntrantScore(y); });
    std::array<int, 2> two = {kNone, kNone};
    for (size_t k = 0; k < 2 && k < officers.size(); ++k) two[k] = officers[k];
    return two;
}

void ShuffleEventOrder() {
    for (int k = 0; k < 50; ++k) std::swap(EventOrder[static_cast<size_t>(RandomBelow(4))], EventOrder[static_cast<size_t>(RandomBelow(4))]);
}

// One officer of each pair goes to slots 0 to 3 and the other to slots 4 to 7, halves that meet
// only in the final. For k = 1 and first = 1, entrants[3] takes the upper half and entrants[2] the
// lower.
void SeedEventBracket(const std::array<int, 8>& entrants) {
    std::array<int, 4> second{};
    ShuffleEventOrder();
    for (size_t k = 0; k < 4; ++k) {
        const size_t first = static_cast<size_t>(RandomBelow(2));
        EventBracket.officers[static_cast<size_t>(EventOrder[k])] = entrants[2 * k + first];
        second[k] = entrants[2 * k + 1 - first];
    }
    // Shuffling again places the second officers independently of where their partners stand.
    ShuffleEventOrder();
    for (size_t k = 0; k < 4; ++k) EventBracket.officers[static_cast<size_t>(EventOrder[k]) + 4] = second[k];
    EventBracket.stages.fill(1);
}

// War 85 gives 85 to 104, or up to 113 for person 2. Without that extra draw, an officer 20 or
// more points behind cannot win.
int EventBoutValue(int officer) {
    int value = GetOfficerWar(officer) + RandomBelow(20);
    if (GetOfficerPerson(officer) == 2) value += RandomBelow(10);
    return value;
}

int DecideBoutByAbility(int a, int b) {
    for (;;) {
        // Equal values are drawn afresh, so a bout always names one of the two.
        const int va = EventBoutValue(a), vb = EventBoutValue(b);
        if (va != vb) return va > vb ? a : b;
    }
}

void PlayEventStages(bool watched, void (*show)(int winner)) {
    EventBracket.stages.fill(1);
    bool first = true;
    for (int s = 0; s < 3; ++s) {
        // Slots with bit s are paired in ascending order: the first one waits and the next one
        // meets him. Stage 0 pairs 0 with 1 and 2 with 3; if 1 and 2 win, they meet in stage 1.
        int waiting = -1;
        for (int slot = 0; slot < 8; ++slot) {
            if ((EventBracket.stages[static_cast<size_t>(slot)] & (1 << s)) == 0) continue;
            if (waiting < 0) {
                waiting = slot;
                continue;
            }
            if ((watched || first) && show) show(kNone);
            first = false;
            const int a = EventBracket.officers[static_cast<size_t>(waiting)];
            const int b = EventBracket.officers[static_cast<size_t>(slot)];
            int winner = kNone;
            // A duel that returns neither officer is fought again, since the bracket has no place
            // for a draw.
            if (watched) {
                while (winner != a && winner != b) winner = RunEventDuel(a, b);
            } else {
                winner = DecideBoutByAbility(a, b);
            }
            const int won = winner == a ? waiting : slot, lost = winner == a ? slot : waiting;
            // The winner's next bit enters him for stage s + 1. The loser loses bit 0 alone, so a
            // semi-final loser goes from 3 to 2 and his won line stays lit.
            EventBracket.stages[static_cast<size_t>(won)] |= static_cast<uint8_t>(1 << (s + 1));
            EventBracket.stages[static_cast<size_t>(lost)] &= static_cast<uint8_t>(~1);
            // Overwritten by each bout; the last one is the final, so its pair is what remains.
            EventWinner = winner;
            EventRunnerUp = winner == a ? b : a;
            waiting = -1;
        }
    }
    if (show) show(EventWinner);
}

void GrantEventPrize(int officer, int place) {
    const int ruler = GetOfficerRuler(officer);
    const int gold = place == 0 ? 10000 : 2000;
    // Both are held to their caps (3,000,000 gold, fame 10,000).
    if (ruler != 255) AddRulerGold(ruler, gold);
    AddOfficerFame(officer, place == 0 ? 1000 : 500);
}
