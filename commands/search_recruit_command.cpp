/*
 * Carries out the search of a city for hidden officers and the recruitment of free officers or
 * those serving another ruler. Each command gathers its choices in a form, checks them again once
 * confirmed, applies the result to the tables and then plays the scene. The tests of success are
 * separate from the functions that apply them and draw by the month, so the adviser can be given
 * the true result before anything is spent. Applying a result charges the officer's vigour and one
 * action of his ruler whether it succeeds or fails. A failed recruitment from another ruler may
 * cost the recruiter himself.
 */
#include "commands/search_recruit_command.h"

#include <algorithm>
#include <cstdio>

#include "baselib/random.h"
#include "commands/command_form_loop.h"
#include "commands/command_lists.h"
#include "commands/command_scenes.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/event_scenes.h"
#include "screens/city_flags.h"
#include "screens/city_list.h"
#include "screens/command_forms.h"
#include "screens/officer_table.h"
#include "ui/command_animation_window.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/number_pad.h"
#include "ui/speech_window.h"

namespace {

// Both the least vigour an officer needs to be chosen and the amount the deed takes from him.
constexpr int kVigour = 30;
// At one point for each 50 gold, the largest gift adds 20 points to the chance of
// RecruitAwaySucceeds.
constexpr int kMostGift = 1000;
constexpr uint32_t kEndOfPlaces = 255;
constexpr uint32_t kNone = 0xFFFF;
constexpr OfficerFilter kServing = 31;
constexpr OfficerFilter kFree = 0x40;
constexpr OfficerFilter kHidden = 0x80;
constexpr OfficerFilter kServingButRuler = 4127;

constexpr uint32_t kCityColumns = 4054;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kActorSortColumn = 8;
constexpr uint32_t kFreeSortColumn = 6;
constexpr uint32_t kServingSortColumn = 10;

// Messages.
constexpr int kNobodyAble = 18000;
constexpr int kSearchCityTitle = 16000;
constexpr int kSearcherTitle = 16001;
constexpr int kRecruitCityTitle = 16003;
constexpr int kNoTargetCity = 16004;
constexpr int kTargetTitle = 16005;
constexpr int kRecruiterTitle = 16006;
constexpr int kGiftTitle = 16007;
constexpr int kSearchAdviceFor = 24000;
constexpr int kSearchAdviceAgainst = 24004;
constexpr int kRecruitAdviceFor = 24009;
constexpr int kRecruitAdviceAgainst = 24012;
constexpr int kFoundRemark = 25000;
constexpr int kNothingRemark = 25008;
constexpr int kJoinedRemark = 25013;
constexpr int kInvitation = 27000;
constexpr int kAcceptance = 27006;
constexpr int kRefusal = 27011;
constexpr int kCounterOffer = 27015;
constexpr int kCounterRefused = 27018;

// "対象都市", "実行武将"; and with "対象武将" and "金" for the recruitment.
const char* const kSearchLabels[] = {"\x91\xce\x8f\xdb\x93\x73\x8e\x73", "\x8e\xc0\x8d\x73\x95\x90\x8f\xab"};
const char* const kRecruitLabels[] = {"\x91\xce\x8f\xdb\x93\x73\x8e\x73", "\x91\xce\x8f\xdb\x95\x90\x8f\xab",
                                      "\x8e\xc0\x8d\x73\x95\x90\x8f\xab", "   \x8b\xe0   "};
// Where a cancel leads from each step: 255 ends the command.
const uint8_t kSearchBackSteps[] = {255, 0};
const uint8_t kRecruitBackSteps[] = {255, 0, 1, 2};

// "なし": no gift.
constexpr const char* kNoGift = "\x82\xc8\x82\xb5";

using CityList = CommandCityList;
using OfficerList = CommandOfficerList;

bool HasPersonnelOfficer(int city) { return ListAbleCityOfficers(city, kVigour, PostPersonnel, nullptr) > 0; }

// The able personnel officers of the listed cities, those short of
// vigour listed but not choosable; their count.
int ListActors(const uint32_t* cities, OfficerList& officers) {
    // Contains stops at the first kNone, so the unused places must hold it.
    officers.fill(kNone);
    int n = 0;
    // The list of cities must end with kEndOfPlaces; nothing else stops this loop.
    for (int i = 0; cities[i] != kEndOfPlaces; ++i) {
        OfficerList found{};
        // The flag joined to the cost also lists officers short of vigour, so a count above 0 does
        // not mean that one of them can act.
        const int count = ListAbleCityOfficers(static_cast<int>(cities[i]), kVigour | kAbleCostListAll, PostPersonnel,
                                               found.data());
        // The 400 bounds the merged list; officers beyond it are dropped.
        for (int j = 0; j < count && n < 400; ++j) officers[static_cast<size_t>(n++)] = found[static_cast<size_t>(j)];
    }
    return n;
}

// The own cities linked to the city that hold an able personnel officer.
int ListLinkedBases(int city, CityList& bases) {
    CityList linked{};
    // Filled beforehand, so that the walk below finds an end after the last linked city.
    linked.fill(kEndOfPlaces);
    ListLinkedOwnCities(city, linked.data());
    bases.fill(kEndOfPlaces);
    int n = 0;
    for (int i = 0; linked[static_cast<size_t>(i)] != kEndOfPlaces; ++i)
        if (HasPersonnelOfficer(static_cast<int>(linked[static_cast<size_t>(i)])))
            bases[static_cast<size_t>(n++)] = linked[static_cast<size_t>(i)];
    return n;
}

// Has the form of a city test because ListRulerCitiesWhere calls it for the search command.
bool IsSearchCity(int city) {
    CityList bases{};
    return ListLinkedBases(city, bases) > 0;
}

bool Contains(const OfficerList& officers, int officer) {
    for (uint32_t o : officers) {
        if (o == kNone) return false;
        if (static_cast<int>(o) == officer) return true;
    }
    return false;
}

// The test for no officer stands first, so the other two are not asked about an empty choice.
bool IsAble(int officer) { return !IsNoOfficer(officer) && !HasOfficerActed(officer) && GetOfficerVigour(officer) >= kVigour; }

bool HasFreeOfficer(int city) { return ListCityOfficers(kFree, city, nullptr) > 0; }

bool HasOtherServing(int city) { return ListCityOfficers(kServingButRuler, city, nullptr) > 0; }

// Outside the lure of any recruiter.
bool CannotBeLured(int officer) {
    const int lord = GetOfficerLord(officer);
    const int loyalty = GetOfficerLoyalty(officer);
    // Applied to the target of a recruitment and, when he makes his counter offer, to the
    // recruiter as well. Devotion is not judged here; both callers deal with it themselves.
    return loyalty >= 100 || AreOfficersKin(officer, lord) ||
           (loyalty >= 90 && CompatibilityDistance(officer, lord) < 4) || IsOfficerPledged(officer) ||
           IsOfficerSage(officer);
}

// A count of 1 tells RecruitAway that a governor is alone in his city.
int CountServing(int city) { return ListCityOfficers(kServing, city, nullptr); }

// The other ruler's target answers a failed recruitment with an offer of
// his own; the outcome (RecruitFailed when he makes none).
int CounterRecruit(int recruiter, int target, int gold) {
    const int recruiterRuler = GetOfficerRuler(recruiter);
    const int targetRuler = GetOfficerRuler(target);
    // Neither officer enters this draw, so it falls the same way for each failed attempt of a
    // month: at 80 percent there is no counter offer.
    if (MonthSeededChance(80, 0xFFFF, 0xFFFF)) return RecruitFailed;
    // A ruler, a governor or a devoted officer is not open to an offer, so the failure stays a
    // plain one.
    if (GetOfficerStatus(recruiter) == OfficerRuler || IsOfficerGovernor(recruiter) || IsOfficerDevoted(recruiter) ||
        CannotBeLured(recruiter))
        return RecruitFailed;
    // Despite its name this grows with closeness: a lord at compatibility distance 25 gives 50,
    // one at 75 or more gives 0.
    const int distance = std::max(0, 75 - CompatibilityDistance(recruiter, GetOfficerLord(recruiter)));
    // Politics 80 and a ruler's charm of 90 against closeness 50, duty 5 and loyalty 70 give 170 -
    // (50 + 30 + 70) = 20.
    const int p = std::max(0, GetOfficerPolitics(target) + GetOfficerCharm(GetRulerOfficer(targetRuler)) -
                                  (distance + GetOfficerDuty(recruiter) * 6 + GetOfficerLoyalty(recruiter)));
    if (!MonthSeededChance(p, recruiter, target)) return RecruitCounterRefused;
    // The gift goes with the recruiter: his ruler pays it although the recruitment failed. After a
    // refused counter offer nothing is paid.
    SpendRulerGold(recruiterRuler, gold);
    // The recruiter moves to the target's city, so from here on his ruler is the target's.
    TransferOfficer(recruiter, targetRuler, GetOfficerCity(target), JoinFromServing);
    AddOfficerExperience(target, 200);
    // The ruler who lost an officer comes first, as in RecruitAway, where the sides are the other
    // way round.
    RaiseHostility(recruiterRuler, targetRuler, 10);
    return RecruitCounterWon;
}

void ShowSearch(int city, int searcher, int found, int outcome) {
    int scene = 6, message = kNothingRemark;
    if (outcome == 1) {
        // The random choice is between two scenes for the same outcome and changes nothing in the
        // tables.
        scene = RandomBelow(2) == 0 ? 8 : 9;
        message = kFoundRemark;
    } else if (outcome == 2) {
        scene = RandomBelow(2) == 0 ? 7 : 10;
        message = kJoinedRemark;
    }
    // When nothing was found the second actor must be none.
    BeginSceneWithActors(scene, true, searcher, outcome == 0 ? static_cast<int>(kNone) : found);
    if (CurrentAnimation) RunCommandAnimation(true);
    ShowOfficerRemark(searcher, FormatCommandTextFull(message, city, searcher, found, static_cast<int>(kNone),
                                                      GetOfficerLord(searcher), static_cast<int>(kNone)));
    FinishCommandScene();
}

void NextStage() {
    if (CurrentAnimation) RunCommandAnimation(true);
}

// The dialogue of a recruitment: the recruiter above, the target below.
void ShowRecruitment(int recruiter, int target, int lord, int scene, int outcome, bool ownCity, int leftCity) {
    BeginSceneWithActors(scene, false, target, recruiter);
    NextStage();
    EventScene scene2;
    // The speaker fills the first officer's place and the listener the second, so one message can
    // serve either side. The 255 stands for no city.
    const auto said = [&](int message, int speaker, int other) {
        return FormatCommandTextFull(message, 255, speaker, other, static_cast<int>(kNone), lord, static_cast<int>(kNone));
    };
    scene2.Say(SpeechPlace::Upper, recruiter, said(kInvitation, recruiter, target));
    scene2.Open(SpeechPlace::Lower, target);
    // For an own city the outcome is a plain 0 or 1, for another ruler's one of the Recruit
    // values, so ownCity has to be asked before it is read.
    const bool accepted = ownCity ? outcome != 0 : (outcome == RecruitCityCameOver || outcome == RecruitJoined ||
                                                    outcome == RecruitGovernor);
    if (accepted) {
        NextStage();
        scene2.Say(SpeechPlace::Lower, target, said(kAcceptance, target, recruiter));
        scene2.Close();
        // The city left behind gets its new governor here, in the middle of the dialogue. A caller
        // that skipped the scene would have to make this appointment itself.
        if (!ownCity && outcome == RecruitGovernor) AppointCityGovernor(leftCity);
    } else if (ownCity || outcome == RecruitFailed) {
        scene2.Say(SpeechPlace::Lower, target, said(kRefusal, target, recruiter));
        scene2.Close();
    } else {
        // A counter offer takes three turns: the target refuses, makes his own offer, and the
        // recruiter answers it.
        scene2.Say(SpeechPlace::Lower, target, said(kRefusal, target, recruiter));
        NextStage();
        scene2.Say(SpeechPlace::Lower, target, said(kCounterOffer, target, recruiter));
        NextStage();
        // The recruiter speaks this time; when he is won over he uses the same words of acceptance
        // a target would.
        scene2.Say(SpeechPlace::Upper, recruiter,
                   said(outcome == RecruitCounterRefused ? kCounterRefused : kAcceptance, recruiter, target));
        scene2.Close();
    }
    FinishCommandScene();
}

}  // namespace

const SearchRecruitItemHandler SearchRecruitItemTable[2] = {SearchCommand, RecruitCommand};

int RunSearchRecruitCommand(int item) {
    // The item indexes the table directly, so anything outside its two entries is turned away as
    // not carried out.
    if (item < 0 || item >= 2) return 0;
    return SearchRecruitItemTable[item](item);
}

int FindHiddenOfficer(int city, int searcher) {
    // Experience 12000 and politics 80 give (10 + 80) / 3 = 30 percent.
    const int p = (GetOfficerExperience(searcher) / 1200 + GetOfficerPolitics(searcher)) / 3;
    if (!MonthSeededChance(p, searcher, 0xFFFF)) return static_cast<int>(kNone);
    OfficerList hidden{};
    const int k = ListCityOfficers(kHidden, city, hidden.data());
    if (k == 0) return static_cast<int>(kNone);
    // The pick is drawn by the month as well, so the adviser's preview and the search itself come
    // upon the same officer.
    return static_cast<int>(hidden[static_cast<size_t>(MonthSeededValue(k, searcher, 0xFFFF))]);
}

bool WillJoinAtOnce(int searcher, int found) {
    if (IsOfficerSage(found)) return false;
    const int lord = GetOfficerLord(searcher);
    // A lord's charm of 90, experience 12000 and politics 80 give (45 + 10 + 80) / 3 = 45; a
    // compatibility distance of 20 between the lord and the officer leaves 25.
    const int p = std::max(0, (GetOfficerCharm(lord) / 2 + GetOfficerExperience(searcher) / 1200 +
                               GetOfficerPolitics(searcher)) / 3 -
                                  CompatibilityDistance(lord, found));
    return MonthSeededChance(p, searcher, found);
}

int SearchCity(int city, int searcher, int* foundOut) {
    const int ruler = GetOfficerRuler(searcher);
    const int found = FindHiddenOfficer(city, searcher);
    int outcome = 0, experience = 0;
    if (!IsNoOfficer(found)) {
        // He must be revealed before he can be transferred as a free officer. If he declines to
        // join he stays revealed and can be recruited later.
        RevealHiddenOfficer(found);
        outcome = 1;
        experience = 150;
        if (WillJoinAtOnce(searcher, found)) {
            // He joins in the city the searcher serves in, not in the one that was searched.
            TransferOfficer(found, ruler, GetOfficerCity(searcher), JoinFromFree);
            outcome = 2;
            experience = 300;
        }
    }
    // The searcher earns 50 for finding nobody, 200 for a find and 350 when the officer joins.
    ChargeOfficer(searcher, kVigour, experience + 50);
    UseRulerActions(ruler, 1);
    if (foundOut != nullptr) *foundOut = found;
    return outcome;
}

bool RecruitFreeSucceeds(int recruiter, int target) {
    const int ruler = GetOfficerRuler(recruiter);
    const int lord = GetOfficerLord(recruiter);
    // Devotion is asked first, so it outweighs both a shunned ruler and the reserve of a sage.
    if (IsOfficerDevoted(target)) return true;
    if (GetOfficerShunnedRuler(target) == ruler) return false;
    if (IsOfficerSage(target))
        return MonthSeededChance(GetRulerFame(ruler) / 20 + GetOfficerCharm(lord) / 10, recruiter, target);
    const int d = CompatibilityDistance(lord, target);
    // A lord's charm of 90 and politics 80 at distance 25 give (45 + 80) * 75 / 150 = 62 percent.
    return MonthSeededChance((GetOfficerCharm(lord) / 2 + GetOfficerPolitics(recruiter)) * (100 - d) / 150, recruiter,
                             target);
}

bool RecruitFree(int recruiter, int target) {
    const int ruler = GetOfficerRuler(recruiter);
    // Decided before anything is changed, with the same test the adviser's preview used.
    const bool success = RecruitFreeSucceeds(recruiter, target);
    if (success) TransferOfficer(target, ruler, GetOfficerCity(recruiter), JoinFromFree);
    ChargeOfficer(recruiter, kVigour, success ? 400 : 100);
    UseRulerActions(ruler, 1);
    return success;
}

bool RecruitAwaySucceeds(int recruiter, int target, int gold) {
    const int ruler = GetOfficerRuler(recruiter);
    const int targetRuler = GetOfficerRuler(target);
    // This comes before the devotion test, so even a devoted target stays out of reach at loyalty
    // 100.
    if (CannotBeLured(target)) return false;
    // A devoted target follows the ruler he is bound to without a draw and refuses the others,
    // whatever the gift.
    if (IsOfficerDevoted(target)) return GetOfficerBoundRuler(target) == ruler;
    // A recruiter devoted to the target's own ruler cannot succeed.
    if (IsOfficerDevotedTo(recruiter, targetRuler)) return false;
    // The target's hold to his lord: loyalty 80 and duty 8 at distance 30 give 80 + 8 - 10 = 78.
    const int h = std::max(0, GetOfficerLoyalty(target) + GetOfficerDuty(target) -
                                  CompatibilityDistance(target, GetOfficerLord(target)) / 3);
    // Against that hold of 78, experience 15000, politics 80, a gift of 1000 and distance 40 to
    // the new ruler give 5 + 60 + 20 - 10 + 18 - 78 = 15. Without the gift the sum falls below 0
    // and the chance is nil. Gold short of a full 50 adds nothing.
    const int v = std::max(0, GetOfficerExperience(recruiter) / 3000 + GetOfficerPolitics(recruiter) * 3 / 4 +
                                  gold / 50 - CompatibilityDistance(target, GetRulerOfficer(ruler)) / 4 + 18 - h);
    return MonthSeededChance(v, recruiter, target);
}

int RecruitAway(int recruiter, int target, int gold) {
    const int ruler = GetOfficerRuler(recruiter);
    const int targetRuler = GetOfficerRuler(target);
    // Read before the transfer, which may take the post from him.
    const bool governor = IsOfficerGovernor(target);
    int outcome = RecruitFailed, experience = 100;
    if (RecruitAwaySucceeds(recruiter, target, gold)) {
        SpendRulerGold(ruler, gold);
        const int city = GetOfficerCity(target);
        experience = 700;
        // A governor who is the only serving officer brings the city with him: he stays where he
        // is and the city changes its ruler. With others left there he leaves it and goes to the
        // recruiter's city.
        if (governor && CountServing(city) == 1) {
            TransferOfficer(target, ruler, city, JoinFromServing);
            ChangeCityRuler(city, ruler);
            DrawCityFlag(city);
            outcome = RecruitCityCameOver;
            experience = 850;
        } else {
            TransferOfficer(target, ruler, GetOfficerCity(recruiter), JoinFromServing);
            outcome = governor ? RecruitGovernor : RecruitJoined;
        }
        // The loss of a governor angers his former ruler more, by 15 instead of 10.
        RaiseHostility(targetRuler, ruler, governor ? 15 : 10);
    } else {
        outcome = CounterRecruit(recruiter, target, gold);
        // When the counter offer won, CounterRecruit has already raised the hostility of the other
        // side, so none is added here.
        if (outcome != RecruitCounterWon) RaiseHostility(targetRuler, ruler, governor ? 8 : 5);
    }
    ChargeOfficer(recruiter, kVigour, experience);
    // The ruler was read at the start because the recruiter may serve another by now; the action
    // belongs to the one who sent him.
    UseRulerActions(ruler, 1);
    return outcome;
}

int SearchCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    if (ListAbleRulerOfficers(ruler, kVigour, PostPersonnel, nullptr) == 0) {
        AnnounceFailureMessage(kNobodyAble);
        return 0;
    }
    CityList cities{};
    ListRulerCitiesWhere(ruler, IsSearchCity, cities);
    const int adviser = GetEffectiveAdviser(ruler);
    ChoiceMenu menu = AdvisedCommandMenu(2, kSearchLabels, adviser, kSearchBackSteps);
    int city = static_cast<int>(kEndOfPlaces), searcher = static_cast<int>(kNone);
    OfficerList searchers{};
    // Declared outside the callbacks, so that the text handed to the menu outlives the call that
    // fills it.
    char summary[64];
    const int confirmed = RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                const int chosen = ChooseCity(cities.data(), kCityColumns, 0, FormatMessage(kSearchCityTitle));
                if (chosen == static_cast<int>(kEndOfPlaces)) return static_cast<int>(StepBack);
                city = chosen;
                CityList bases{};
                ListLinkedBases(city, bases);
                ListActors(bases.data(), searchers);
                // On a change of city the searcher chosen earlier is kept if he can also reach the
                // new one, and the step of choosing him is passed over.
                if (Contains(searchers, searcher) && IsAble(searcher)) return static_cast<int>(StepNext);
                // He cannot serve the new city, so he is cleared before the form asks for another.
                searcher = static_cast<int>(kNone);
                return 1;
            }
            const int chosen = ChooseOfficerSorted(searchers.data(), kOfficerColumns, 0, kActorSortColumn,
                                                   FormatMessage(kSearcherTitle));
            if (chosen == static_cast<int>(kNone)) return static_cast<int>(StepBack);
            searcher = chosen;
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            std::snprintf(summary, sizeof summary, "%s\n%s\n", GetCityName(city), GetOfficerName(searcher));
            m.text = summary;
            m.secondText = nullptr;
            if (!IsNoOfficer(adviser)) {
                // FindHiddenOfficer only looks and reveals nobody, so it can be asked again each
                // time the summary is drawn.
                const bool finds = !IsNoOfficer(FindHiddenOfficer(city, searcher));
                const bool advisesFor = AdviseYesNo(adviser, city + searcher, finds ? 1 : 0) != 0;
                m.secondText = FormatCommandText(advisesFor ? kSearchAdviceFor : kSearchAdviceAgainst, city, adviser,
                                                 searcher);
            }
        });
    if (!confirmed) return 0;
    // The turn may have moved on under the forms.
    if (GetCityRuler(city) != ruler || GetOfficerRuler(searcher) != ruler || !IsAble(searcher)) {
        AnnounceFailureMessage(kNobodyAble);
        return 0;
    }
    int found = static_cast<int>(kNone);
    const int outcome = SearchCity(city, searcher, &found);
    ShowSearch(city, searcher, found, outcome);
    // The command counts as carried out even when nobody was found, since the vigour and the
    // action are spent.
    return 1;
}

namespace {

// IsRecruitTarget takes only a city, so the ruler reaches it through this variable. RecruitCommand
// must set it before testing the cities.
int RecruitingRuler = 255;
// The own cities with an able personnel officer, gathered once at the start of RecruitCommand and
// read again at its recruiter step.
CityList RecruitBases{};

bool IsRecruitTarget(int city) {
    const int owner = GetCityRuler(city);
    if (owner == static_cast<int>(kEndOfPlaces) || IsCityVacant(city)) return false;
    // Another ruler's city needs no link to an own one; an officer serving there besides the ruler
    // is enough.
    if (owner != RecruitingRuler) return HasOtherServing(city);
    // An own city qualifies through its free officers, and then only if a linked own city can send
    // a recruiter.
    if (!HasFreeOfficer(city)) return false;
    CityList bases{};
    return ListLinkedBases(city, bases) > 0;
}

}  // namespace

int RecruitCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    RecruitBases.fill(kEndOfPlaces);
    if (ListRulerCitiesWhere(ruler, HasPersonnelOfficer, RecruitBases) == 0) {
        AnnounceFailureMessage(kNobodyAble);
        return 0;
    }
    RecruitingRuler = ruler;
    CityList targets{};
    targets.fill(kEndOfPlaces);
    int count = 0;
    // Cities are numbered from 1, so the last one is kCityCount itself.
    for (int c = 1; c <= kCityCount; ++c)
        if (IsRecruitTarget(c)) targets[static_cast<size_t>(count++)] = static_cast<uint32_t>(c);
    if (count == 0) {
        AnnounceFailureMessage(kNoTargetCity);
        return 0;
    }
    const int adviser = GetEffectiveAdviser(ruler);
    ChoiceMenu menu = AdvisedCommandMenu(4, kRecruitLabels, adviser, kRecruitBackSteps);
    int city = static_cast<int>(kEndOfPlaces), target = static_cast<int>(kNone), recruiter = static_cast<int>(kNone);
    int gold = 0;
    // Reads the city at each call, so the answer follows the choice made in the form.
    const auto ownCity = [&] { return GetCityRuler(city) == ruler; };
    // Gold matters only for another ruler's officer who is not already devoted to this one.
    const auto takesGift = [&] { return !ownCity() && !IsOfficerDevotedTo(target, ruler); };
    char summary[128];
    const int confirmed = RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                const int chosen = ChooseCity(targets.data(), kCityColumns, 0, FormatMessage(kRecruitCityTitle));
                if (chosen == static_cast<int>(kEndOfPlaces)) return static_cast<int>(StepBack);
                city = chosen;
                return 1;
            }
            if (step == 1) {
                const int previous = city;
                OfficerList officers{};
                const bool own = ownCity();
                ListCityOfficers(own ? kFree : kServingButRuler, city, officers.data());
                const int chosen = ChooseOfficerSorted(officers.data(), kOfficerColumns, 0,
                                                       own ? kFreeSortColumn : kServingSortColumn,
                                                       FormatMessage(kTargetTitle));
                if (chosen == static_cast<int>(kNone)) {
                    // The city may have been changed on the step before. Going back without a new
                    // target returns it to that of the target still chosen, so that the two agree.
                    if (!IsNoOfficer(target)) city = GetOfficerCity(target);
                    else city = previous;
                    return static_cast<int>(StepBack);
                }
                target = chosen;
                // A gift entered earlier for another ruler's officer must not carry over to a free
                // one.
                if (own) gold = 0;
                return 2;
            }
            if (step == 2) {
                OfficerList officers{};
                // For a free officer the recruiter comes from the linked cities, for another
                // ruler's officer from any own city with an able one.
                if (ownCity()) {
                    CityList bases{};
                    ListLinkedBases(city, bases);
                    ListActors(bases.data(), officers);
                } else {
                    ListActors(RecruitBases.data(), officers);
                }
                const int chosen = ChooseOfficerSorted(officers.data(), kOfficerColumns, 0, kActorSortColumn,
                                                       FormatMessage(kRecruiterTitle));
                if (chosen == static_cast<int>(kNone)) return static_cast<int>(StepBack);
                recruiter = chosen;
                return static_cast<int>(StepNext);
            }
            if (!takesGift()) {
                gold = 0;
                return static_cast<int>(StepNext);
            }
            // The gift is limited by both the treasury and kMostGift; a treasury below 0 allows 0.
            const int most = std::clamp(GetRulerGold(ruler), 0, kMostGift);
            const uint32_t chosen = InputNumber(0, static_cast<uint32_t>(most), FormatMessage(kGiftTitle),
                                                static_cast<uint32_t>(std::min(gold, most)), true);
            if (chosen == kNumberPadCancelled) return static_cast<int>(StepBack);
            gold = static_cast<int>(chosen);
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            char giftText[16];
            std::snprintf(giftText, sizeof giftText, "%d", gold);
            std::snprintf(summary, sizeof summary, "%s\n%s\n%s\n%s", GetCityName(city), GetOfficerName(target),
                          GetOfficerName(recruiter), takesGift() && gold > 0 ? giftText : kNoGift);
            m.text = summary;
            m.secondText = nullptr;
            if (!IsNoOfficer(adviser)) {
                // The gift counts in this test, so the adviser may judge the same officers
                // differently once the gold is changed.
                const bool succeeds =
                    ownCity() ? RecruitFreeSucceeds(recruiter, target) : RecruitAwaySucceeds(recruiter, target, gold);
                const bool advisesFor = AdviseYesNo(adviser, city + recruiter + target, succeeds ? 1 : 0) != 0;
                m.secondText = FormatCommandTextPair(advisesFor ? kRecruitAdviceFor : kRecruitAdviceAgainst, city,
                                                     adviser, recruiter, target);
            }
        });
    if (!confirmed) return 0;
    // Asked again after the form, since the city may have changed hands; it decides whether the
    // target must be free or serve another ruler.
    const bool own = ownCity();
    // The turn may have moved on under the forms.
    if (GetOfficerRuler(recruiter) != ruler || !IsAble(recruiter) || GetOfficerCity(target) != city ||
        (own ? GetOfficerStatus(target) != OfficerFree : GetOfficerRuler(target) == ruler)) {
        AnnounceFailureMessage(kNobodyAble);
        return 0;
    }
    // Taken from the ruler and not from the recruiter, who may have a new lord by the time the
    // dialogue is shown.
    const int lord = GetRulerOfficer(ruler);
    if (own) {
        const bool success = RecruitFree(recruiter, target);
        ShowRecruitment(recruiter, target, lord, success ? 12 : 18, success ? 1 : 0, true, city);
        return 1;
    }
    // The treasury may have shrunk since the gift was entered, so the gift is cut to what is
    // there.
    gold = std::min(gold, std::max(0, GetRulerGold(ruler)));
    const int outcome = RecruitAway(recruiter, target, gold);
    // The scene of a plain failure, kept unless one of the outcomes below replaces it.
    int scene = 18;
    if (outcome == RecruitCityCameOver || outcome == RecruitGovernor || outcome == RecruitJoined)
        scene = RandomBelow(2) == 0 ? 12 : 19;
    else if (outcome == RecruitCounterRefused)
        scene = 13;
    else if (outcome == RecruitCounterWon)
        scene = 15;
    ShowRecruitment(recruiter, target, lord, scene, outcome, false, city);
    return 1;
}
