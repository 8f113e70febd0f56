/*
 * Judges each listed ruler's standing goal, clears it, and holds a council where a player's ruler
 * may adopt a new one. RunYearlyGoals drives that order. A GoalCouncil carries the choice between
 * the steps: ChooseOfficials seats the officers, the duty generators write goals and message
 * numbers into the seats, SupportOtherSeats gives seats without a proposal one to back, and
 * RunGoalMeeting plays the scene and returns a seat. DescribeGoal turns a goal and a message
 * number into text for both the council and the judgement. The speaking order, CurrentRuler and
 * CurrentAnimation are state that outlives a single call.
 */
#include "events/yearly_goals.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "baselib/mouse.h"
#include "baselib/platform_help.h"
#include "baselib/random.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_table.h"
#include "data/yearly_goal_rules.h"
#include "events/diplomatic_countdowns.h"
#include "events/event_scenes.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "media/music.h"
#include "screens/goal_window_texts.h"
#include "screens/info_command.h"
#include "ui/command_animation_window.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/play_area.h"
#include "ui/popup_window.h"
#include "ui/speech_window.h"

namespace {

constexpr int kGoalsHelpContext = 1470;
constexpr int kCouncilMusic = 15;
constexpr int kCouncilScene = 41;
constexpr int kNoSound = 0xFFFF;
constexpr int kCentred = 0xFFFF;
constexpr int kMissedFame = 50;
constexpr uint32_t kServingNotRuler = 0x101F;
constexpr int kInfoOutsideTurn = 0xFFFF;

constexpr int kMsgSupport = 44023;
constexpr int kMsgMissedRemark = 44031;
constexpr int kMsgAskCouncil = 44043;
constexpr int kMsgAdviserInCouncil = 44044;
constexpr int kMsgAskNoGoal = 44045;
constexpr int kMsgAskAdopt = 44046;
constexpr int kMsgAdopted = 44047;
constexpr int kMsgCallCouncil = 44048;
constexpr int kMsgFameUp = 44050;
constexpr int kMsgFameDown = 44051;
constexpr int kMsgRulerOpens = 44055;
constexpr int kMsgNoGoalChosen = 44056;
constexpr int kMsgGoalMet = 44057;
constexpr int kMsgGoalMissed = 44058;
constexpr int kMsgRulerSeat = 44059;
constexpr int kMsgNothingToPropose = 44082;

constexpr const char* kDutyNames[6] = {DutyMilitaryName,  DutyPersonnelName, DutyDomesticName,
                                       DutyStratagemName, DutyDiplomacyName, DutySpecialName};

using Generator = int (*)(int, int, YearlyGoal&);
// One index k ties four things together: this table, kDutyNames, the post flag 1 << k and the seat
// kGoalFirstDutySeat + k. A change of order in one of them has to be made in all.
constexpr Generator kGenerators[6] = {ProposeMilitaryGoal, ProposePersonnelGoal, ProposeDomesticGoal,
                                      ProposeStratagemGoal, ProposeDiplomacyGoal, ProposeSpecialGoal};

// The order in which the duty seats speak, kept from one council to the next.
std::array<int, 6> SpeakingOrder = {2, 3, 4, 5, 6, 7};

// Keeps the no-ruler value out of GetRulerOfficer; the 0xFFFF given instead is the mark for no
// officer used throughout the council and the message arguments.
int RulerOfficerOf(int ruler) { return IsNoRuler(ruler) ? 0xFFFF : GetRulerOfficer(ruler); }

bool SeatTaken(const GoalSeat& seat) { return seat.officer != 0xFFFF; }

// The goal a seat stands for: its own, or the one of the seat it backs.
const GoalSeat* StandsFor(const GoalCouncil& council, int seat) {
    const GoalSeat& s = council.seats[seat];
    if (s.supported == 0xFFFF) return &s;
    // The backed seat is stored as an officer, not as a seat number, hence the search. One step is
    // enough because SupportOtherSeats picks only seats whose own goal is set. When the officer is
    // not found, the seat stands for itself.
    for (const GoalSeat& other : council.seats) {
        if (other.officer == s.supported) return &other;
    }
    return &s;
}

// The seat's sentence in the council.
const char* SeatSentence(const GoalCouncil& council, int seat, int ruler, char* out, size_t size) {
    const GoalSeat& s = council.seats[seat];
    // The adviser's line takes the lord as first officer and the speaker as second, the reverse of
    // the other seats, where the speaker comes first.
    if (seat == kGoalAdviserSeat) return DescribeGoal(EmptyYearlyGoal(), out, size, s.message, RulerOfficerOf(ruler), s.officer);
    // The empty goal matters here: DescribeGoal then leaves the second officer alone, so the
    // backed officer reaches the message. A set goal may put its own target in that place. The
    // ruler's seat, which gets no goal, also takes this path.
    if (s.supported != 0xFFFF || !IsGoalSet(s.goal)) return DescribeGoal(EmptyYearlyGoal(), out, size, s.message, s.officer, s.supported);
    return DescribeGoal(s.goal, out, size, s.message, s.officer, 0xFFFF);
}

void SpeakAtSeat(AnimActor* actors, const GoalCouncil& council, int seat, int ruler) {
    for (int i = kGoalFirstDutySeat; i < kGoalSeats; ++i) actors[i].variant = 0;
    // The animation is asked for mark seat + 10, so seat 3 goes to 13. The animation may be gone
    // afterwards, which is why it is tested before the figures are touched.
    FastForwardAnimation(actors, static_cast<uint16_t>(seat + 10));
    if (CurrentAnimation == nullptr) return;
    for (int i = kGoalFirstDutySeat; i < kGoalSeats; ++i) {
        if (SeatTaken(council.seats[i]))
            SetActorVariantForOfficer(actors, i, council.seats[i].officer);
        else
            actors[i].variant = 0xFFFF;
    }
    RunAnimationUntil(0);
    char text[MessageDefaultOutputSize];
    ShowOfficerRemark(council.seats[seat].officer, SeatSentence(council, seat, ruler, text, sizeof text));
    RunAnimationUntil(1);
}

void SeatLabel(const GoalCouncil& council, int seat, char* out, size_t size) {
    const int officer = council.seats[seat].officer;
    if (seat == kGoalRulerSeat)
        std::snprintf(out, size, CouncilRulerLabelFormat, GetOfficerStandingName(officer), GetOfficerName(officer));
    else if (seat == kGoalAdviserSeat)
        std::snprintf(out, size, CouncilAdviserLabelFormat, GetOfficerName(officer));
    else
        std::snprintf(out, size, CouncilOfficialLabelFormat, kDutyNames[seat - kGoalFirstDutySeat], GetOfficerName(officer));
}

// The seat whose figure lies under the pointer, or -1.
int SeatUnderPointer(const AnimActor* actors, const GoalCouncil& council) {
    if (CurrentAnimation == nullptr) return -1;
    int x = 0, y = 0, left = 0, right = 0;
    ReadMouseState(x, y, left, right);
    const Rect place = CurrentAnimation->OnScreenRect();
    for (int seat = 0; seat < kGoalSeats; ++seat) {
        if (!SeatTaken(council.seats[seat]) || actors[seat].x == 0x7FFF) continue;
        // Figure positions are relative to the animation, so its place on screen is added. With
        // the animation at (100, 50) and a figure at (40, 60), the box starts at (140, 110). Where
        // boxes overlap, the lowest seat wins.
        const Rect box(place.x + actors[seat].x, place.y + actors[seat].y, 32, 48);
        if (PointInRect(Point(x, y), box)) return seat;
    }
    return -1;
}

// The player's choice among the seats; the seat, 0xFFFF for no goal.
int ChooseSeat(AnimActor* actors, GoalCouncil& council, int ruler) {
    PopupWindow speech;
    int shown = -1;
    char text[MessageDefaultOutputSize];
    char label[64];
    const int lord = RulerOfficerOf(ruler);
    // Loops until the player confirms something: yes at the ruler's seat ends without a goal, yes
    // at a duty seat returns that seat. A refused question or a visit to the adviser leads back to
    // the loop.
    for (;;) {
        const int seat = SeatUnderPointer(actors, council);
        // The speech is rebuilt only when the pointer moves to another seat, not on each frame.
        if (seat != shown) {
            if (speech.IsOpen()) speech.Close();
            shown = seat;
            if (seat >= 0) {
                const Rect area = PlayArea();
                // Seats up to 4 speak 272 to the right of the play area's left edge, later ones at
                // the edge itself.
                const Point at = seat <= 4 ? Point(area.x + 272, area.y) : Point(area.x, area.y);
                SeatLabel(council, seat, label, sizeof label);
                const int officer = council.seats[seat].officer;
                speech.OpenSpeech(at.x, at.y, GetOfficerPerson(officer), SeatSentence(council, seat, ruler, text, sizeof text),
                                  label, true);
            }
        }
        if (!IsLeftButtonDown() || shown < 0) {
            WaitFrame();
            continue;
        }
        // Waiting for the release makes one press count once; otherwise a button still held would
        // trigger the choice again on the next pass.
        WaitButtonsReleased();
        if (shown == kGoalRulerSeat) {
            if (AskYesNo(FormatMessage(kMsgAskNoGoal)) == 1) {
                if (speech.IsOpen()) speech.Close();
                ShowOfficerRemark(lord, EventMessage(kMsgNoGoalChosen, {lord}));
                return 0xFFFF;
            }
        } else if (shown == kGoalAdviserSeat) {
            if (speech.IsOpen()) speech.Close();
            // Forgetting the shown seat makes the next pass open the speech again if the pointer
            // still rests on the adviser.
            shown = -1;
            // The council's ruler need not be the current one, so the global is switched for this
            // call and put back right after it.
            const int previous = CurrentRuler;
            CurrentRuler = ruler;
            InfoCommand(kInfoOutsideTurn);
            CurrentRuler = previous;
        } else {
            // The question names the officer whose goal it is, but the seat returned is the one
            // clicked. If seat 5 backs the officer of seat 3, the player is asked about seat 3's
            // officer, 5 is returned, and ChooseYearlyGoal resolves it to seat 3's goal again.
            const GoalSeat* goal = StandsFor(council, shown);
            if (AskYesNo(EventMessage(kMsgAskAdopt, {goal->officer})) == 1) {
                if (speech.IsOpen()) speech.Close();
                ShowOfficerRemark(lord, EventMessage(kMsgAdopted, {lord, goal->officer}));
                return shown;
            }
        }
    }
}

}  // namespace

void RunYearlyGoals() {
    PushHelpContext(kGoalsHelpContext);
    uint32_t rulers[kRulerCount + 2];
    const int n = ListRulers(0, rulers);
    for (int i = 0; i < n; ++i) {
        const int r = static_cast<int>(rulers[i]);
        // The judgement reads the stored goal, so it must come before the clearing. The clearing
        // must come before the choice, so that a ruler who holds no council or adopts nothing ends
        // up without a goal. For rulers who are not players only the clearing has an effect.
        EvaluateYearlyGoal(r);
        SetRulerYearlyGoal(r, EmptyYearlyGoal());
        ChooseYearlyGoal(r);
    }
    PopHelpContext();
}

// Message number of the lord's remark on a goal he has met. Attributes other than the three named
// share 44040; a type not listed gives 0xFFFF.
int GoalEvaluationMessage(const YearlyGoal& goal) {
    switch (goal.type) {
    case GoalTakeCity: return 44033;
    case GoalTroops: return 44042;
    case GoalOfficers: return 44052;
    case GoalRecruit: return 44035;
    case GoalCityAttribute:
        switch (goal.attribute) {
        case CityAttrDevelopment: return 44037;
        case CityAttrFloodControl: return 44038;
        case CityAttrCommerce: return 44039;
        default: return 44040;
        }
    case GoalAlliance: return 44030;
    case GoalJointWeapon: return 44032;
    case GoalCalmRuler: return 44041;
    case GoalSplitRealm: return 44036;
    case GoalObtainItem: return 44054;
    case GoalStirRiot: return 44061;
    default: return 0xFFFF;
    }
}

void EvaluateYearlyGoal(int ruler) {
    if (!IsPlayerRuler(ruler)) return;
    const YearlyGoal goal = GetRulerYearlyGoal(ruler);
    if (!IsGoalSet(goal)) return;
    const int lord = GetRulerOfficer(ruler);
    char text[MessageDefaultOutputSize];
    if (IsYearlyGoalAchieved(goal, ruler)) {
        ShowMessage(EventMessage(kMsgGoalMet, {lord}), kNoSound, kCentred);
        // The gain depends on the type of goal, while a missed goal costs the flat kMissedFame.
        AddRulerFamePoints(ruler, GoalFamePoints(goal.type));
        ShowOfficerRemark(lord, DescribeGoal(goal, text, sizeof text, GoalEvaluationMessage(goal), lord, 0xFFFF));
        ShowEventNotice(EventMessage(kMsgFameUp, {lord}));
    } else {
        ShowMessage(EventMessage(kMsgGoalMissed, {lord}), kNoSound, kCentred);
        SubRulerFamePoints(ruler, kMissedFame);
        ShowOfficerRemark(lord, EventMessage(kMsgMissedRemark, {lord}));
        ShowEventNotice(EventMessage(kMsgFameDown, {lord}));
    }
}

void EmptyGoalCouncil(GoalCouncil& council) { council = GoalCouncil{}; }

// Draws the best holder of the post flag from a list ended by 0xFFFF. Advisers are passed over,
// since they have a seat of their own, and so are officers without an own route to the seat city.
// Returns 0xFFFF when nobody qualifies.
int BestOfficialForDuty(int post, int seatCity, const uint32_t* list) {
    int best = 0xFFFF;
    int bestScore = -1;
    for (int i = 0; list[i] != 0xFFFF; ++i) {
        const int o = static_cast<int>(list[i]);
        if (!TestOfficerPostFlags(o, post)) continue;
        const int ruler = GetOfficerRuler(o);
        if (!IsNoRuler(ruler) && GetRulerAdviser(ruler) == o) continue;
        if (!HasOwnRoute(GetOfficerCity(o), seatCity)) continue;
        // The value follows the officer's own main post, not the post asked for. Any other main
        // post draws a value from 1 to 100.
        int value = 0;
        // By the main post: military, personnel, domestic, stratagem, diplomacy.
        switch (GetOfficerPost(o)) {
        case 0: value = GetOfficerWar(o) + GetOfficerFame(o) / 100; break;
        case 1: value = GetOfficerPolitics(o) + GetOfficerLoyalty(o); break;
        case 2:
            value = GetOfficerIntelligence(o) + GetOfficerWar(o) + GetOfficerPolitics(o) + GetOfficerCharm(o);
            break;
        case 3: value = 2 * GetOfficerLoyalty(o); break;
        case 4: value = GetOfficerPolitics(o) + GetOfficerLoyalty(o); break;
        default: value = RandomBelow(100) + 1; break;
        }
        // The factor of ten lets chance decide only between equal values: 80 scores 800 to 809,
        // while 81 scores at least 810. On equal scores the earlier officer in the list stays.
        const int score = 10 * value + RandomBelow(10);
        if (score > bestScore) {
            bestScore = score;
            best = o;
        }
    }
    return best;
}

// Fills the seats and tells whether a council can be held: there must be a lord, an adviser with
// an own route to the lord's city, and officials for at least four of the six duties. On false the
// council may be partly filled, and the caller drops it.
bool ChooseOfficials(int ruler, GoalCouncil& council) {
    const int lord = GetRulerOfficer(ruler);
    const int adviser = GetRulerAdviser(ruler);
    council.seats[kGoalRulerSeat].officer = lord;
    if (IsNoOfficer(adviser) || IsNoOfficer(lord)) return false;
    const int seatCity = GetOfficerCity(lord);
    if (!HasOwnRoute(GetOfficerCity(adviser), seatCity)) return false;
    council.seats[kGoalAdviserSeat].officer = adviser;
    static uint32_t officers[kOfficerCount + 2];
    ListRulerOfficers(kServingNotRuler, ruler, officers);
    int filled = 0;
    for (int k = 0; k < 6; ++k) {
        const int official = BestOfficialForDuty(1 << k, seatCity, officers);
        council.seats[kGoalFirstDutySeat + k].officer = official;
        filled += official != 0xFFFF;
    }
    return filled >= 4;
}

// Must run after all generators, because it looks at the goals they wrote. It sets no goals
// itself, so the order of the seats does not matter. With goals at seats 2 and 4, a seat 6 without
// a proposal backs either officer with equal chance.
void SupportOtherSeats(GoalCouncil& council) {
    for (int seat = kGoalFirstDutySeat; seat < kGoalSeats; ++seat) {
        GoalSeat& s = council.seats[seat];
        if (!SeatTaken(s) || s.message != kNoProposal) continue;
        int others[kGoalSeats];
        int k = 0;
        for (int i = kGoalFirstDutySeat; i < kGoalSeats; ++i) {
            if (i != seat && IsGoalSet(council.seats[i].goal)) others[k++] = i;
        }
        // Nobody else has a goal to back; this branch also keeps RandomBelow from being called
        // with 0.
        if (k == 0) {
            s.message = kMsgNothingToPropose;
        } else {
            s.supported = council.seats[others[RandomBelow(static_cast<uint32_t>(k))]].officer;
            s.message = kMsgSupport;
        }
    }
}

// Returns 1 once a council was called, even if no goal came of it, and 0 when the ruler is no
// player, the officials are too few or the player declines.
int ChooseYearlyGoal(int ruler) {
    if (!IsPlayerRuler(ruler)) return 0;
    GoalCouncil council;
    EmptyGoalCouncil(council);
    if (!ChooseOfficials(ruler, council)) return 0;
    const int lord = council.seats[kGoalRulerSeat].officer;
    const int adviser = council.seats[kGoalAdviserSeat].officer;
    {
        CentredSpeech call(adviser, EventMessage(kMsgCallCouncil, {adviser, lord}));
        const int yes = AskBesideSpeaker(call, EventMessage(kMsgAskCouncil, {lord}));
        call.Close();
        if (yes != 1) return 0;
    }
    PlaySceneMusic(kCouncilMusic);
    for (int k = 0; k < 6; ++k) {
        GoalSeat& seat = council.seats[kGoalFirstDutySeat + k];
        // The generator writes the goal straight into the seat and returns the message to speak,
        // or kNoProposal, which SupportOtherSeats looks for.
        if (SeatTaken(seat)) seat.message = kGenerators[k](ruler, seat.officer, seat.goal);
    }
    SupportOtherSeats(council);
    const int chosen = RunGoalMeeting(council, ruler);
    // Only duty seats carry goals; on 0xFFFF the goal stays as RunYearlyGoals cleared it.
    if (chosen != 0xFFFF && chosen >= kGoalFirstDutySeat && chosen < kGoalSeats)
        SetRulerYearlyGoal(ruler, StandsFor(council, chosen)->goal);
    PlaySeasonMusic();
    return 1;
}

int RunGoalMeeting(GoalCouncil& council, int ruler) {
    AnimActor* actors = BeginCommandAnimation(kCouncilScene, false);
    if (actors == nullptr) return 0xFFFF;
    council.seats[kGoalRulerSeat].message = kMsgRulerOpens;
    council.seats[kGoalAdviserSeat].message = kMsgAdviserInCouncil;
    SpeakAtSeat(actors, council, kGoalRulerSeat, ruler);
    // Swapping keeps the list a permutation, so each duty seat still occurs exactly once however
    // often councils are held.
    for (int i = 0; i < 100; ++i) std::swap(SpeakingOrder[RandomBelow(6)], SpeakingOrder[RandomBelow(6)]);
    // Seats speaking for themselves come first and backers second, so a proposal is heard before
    // its support. With the order 5, 2, 3 and seat 5 backing seat 2, they speak as 2, 3, 5.
    for (int pass = 0; pass < 2; ++pass) {
        for (int seat : SpeakingOrder) {
            const GoalSeat& s = council.seats[seat];
            const bool own = s.supported == 0xFFFF;
            if (SeatTaken(s) && own == (pass == 0)) SpeakAtSeat(actors, council, seat, ruler);
        }
    }
    SpeakAtSeat(actors, council, kGoalAdviserSeat, ruler);
    // The opening line has been spoken; from here on the ruler's seat shows this text when the
    // pointer rests on it.
    council.seats[kGoalRulerSeat].message = kMsgRulerSeat;
    // Without an animation no seat is ever found under the pointer, and ChooseSeat would wait
    // forever.
    const int chosen = CurrentAnimation != nullptr ? ChooseSeat(actors, council, ruler) : 0xFFFF;
    while (CurrentAnimation != nullptr && RunCommandAnimation(true) != kAnimationEnded) {
    }
    return chosen;
}

// Fills the argument lists by goal type and formats the message into the caller's buffer, cut to
// size. Unused officers stay 0xFFFF and unused cities 255. For several types the goal's target
// replaces second.
const char* DescribeGoal(const YearlyGoal& g, char* output, size_t size, int message, int officer, int second) {
    uint32_t officers[20];
    uint32_t cities[10];
    uint32_t numbers[5] = {};
    const char* strings[5] = {};
    std::fill(std::begin(officers), std::end(officers), 0xFFFFu);
    std::fill(std::begin(cities), std::end(cities), 255u);
    officers[0] = static_cast<uint32_t>(officer);
    officers[1] = static_cast<uint32_t>(second);
    const auto targetLord = [&g] { return static_cast<uint32_t>(RulerOfficerOf(g.ruler)); };
    switch (g.type) {
    case GoalTakeCity:
        officers[1] = static_cast<uint32_t>(RulerOfficerOf(GetCityRuler(g.city)));
        cities[0] = g.city;
        break;
    // What is still missing is counted for the speaker's ruler, so officer has to serve the ruler
    // whose goal this is.
    case GoalTroops: numbers[0] = static_cast<uint32_t>(GoalMissingSoldiers(g, GetOfficerRuler(officer))); break;
    case GoalOfficers: numbers[0] = static_cast<uint32_t>(GoalMissingOfficers(g, GetOfficerRuler(officer))); break;
    case GoalRecruit: {
        // The goal holds a person, so the officer is looked up anew each time; when none is found,
        // the city stays at 255.
        const int target = FindOfficerByPerson(g.person);
        officers[1] = static_cast<uint32_t>(target);
        cities[0] = static_cast<uint32_t>(IsNoOfficer(target) ? 255 : GetOfficerCity(target));
        break;
    }
    case GoalCityAttribute:
        cities[0] = g.city;
        numbers[0] = static_cast<uint32_t>(GoalMissingAttribute(g));
        break;
    case GoalAlliance:
    case GoalCalmRuler:
        officers[1] = targetLord();
        numbers[0] = g.amount;
        break;
    case GoalJointWeapon:
        officers[1] = targetLord();
        // The amount field changes meaning with the type: a plain number for alliance and calming,
        // a weapon kind here, an item index for GoalObtainItem.
        strings[0] = WeaponKindName(g.amount);
        break;
    case GoalSplitRealm: officers[1] = targetLord(); break;
    case GoalObtainItem: strings[0] = IsItemInTable(g.amount) ? GetItemName(g.amount) : ""; break;
    case GoalStirRiot:
        // Here the target lord takes the first place, so the speaker is not among the message's
        // officers.
        officers[0] = targetLord();
        cities[0] = g.city;
        break;
    default: break;
    }
    const char* text = FormatMessageWithArgs(message, officers, cities, nullptr, strings, numbers, nullptr);
    std::snprintf(output, size, "%s", text);
    return output;
}
