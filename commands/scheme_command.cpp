/*
 * Runs the five schemes a ruler's officer can carry out against the cities of other rulers.
 * RunSchemeCommand picks the handler by item number; CanScheme then asks for actions and an able
 * schemer, and a form collects the city, the schemer and, for turning an officer, the target.
 * After the form the choices are checked again, a test of the scheme selects the scene, and a
 * separate call carries the scheme out and gives the outcome that picks the schemer's remark. The
 * same tests feed the adviser's opinion in the form. A handler returns 1 once the scheme was
 * carried out, even if it failed, and 0 when it stopped earlier.
 */
#include "commands/scheme_command.h"

#include <cstdio>
#include <functional>

#include "baselib/random.h"
#include "commands/command_form_loop.h"
#include "commands/command_lists.h"
#include "commands/command_scenes.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/event_scenes.h"
#include "events/event_texts.h"
#include "screens/city_list.h"
#include "screens/command_forms.h"
#include "screens/officer_table.h"
#include "ui/command_animation_window.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/speech_window.h"

namespace {

// Used twice, for listing schemers and for checking the chosen one after the form, so both hold
// him to the same limit; exactly 40 is enough.
constexpr int kSchemeVigour = 40;
constexpr uint32_t kEndOfPlaces = 255;
constexpr uint32_t kNone = 0xFFFF;
constexpr CityFilter kOtherRulers = 2;
constexpr OfficerFilter kServingButRuler = 4127;
constexpr uint32_t kCityColumns = 4054;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kCitySortColumn = 15;
constexpr uint32_t kSchemerSortColumn = 7;
constexpr uint32_t kTargetSortColumn = 10;
constexpr int kFailureSound = 7;
constexpr int kCentred = 0xFFFF;

// Messages.
constexpr int kNobodyAble = 18000;
constexpr int kTurnSchemerTitle = 22001;
constexpr int kTurnCityTitle = 22002;
constexpr int kNoTurnTarget = 22003;
constexpr int kTurnTargetTitle = 22004;
constexpr int kGovernorCityTitle = 22006;
constexpr int kNoGovernorTarget = 22007;
constexpr int kRiotCityTitle = 22008;
constexpr int kNoRiotTarget = 22009;
constexpr int kRiotSchemerTitle = 22010;
constexpr int kSabotageCityTitle = 22011;
constexpr int kNoSabotageTarget = 22012;
constexpr int kSabotageSchemerTitle = 22013;
constexpr int kAlreadyPledged = 22014;
constexpr int kAlreadyIncited = 22015;
constexpr int kGovernorSchemerTitle = 22016;
constexpr int kDefenceFell = 22017;
constexpr int kNoRumourTarget = 22018;
constexpr int kRumourCityTitle = 22019;
constexpr int kRumourSchemerTitle = 22020;
constexpr int kRumoursHeard = 22031;

// Each scheme's remark by its outcome.
constexpr int kTurnRemarks[3] = {22036, 22052, 22034};
constexpr int kGovernorRemarks[3] = {22040, 22052, 22038};
constexpr int kRiotRemarks[3] = {22044, 22054, 22042};
constexpr int kSabotageRemarks[3] = {22050, 22046, 22048};
// The outcome is used as an index without a check, so SpreadRumours must stay within 0 to 5, while
// the other schemes must stay within 0 to 2.
constexpr int kRumourRemarks[6] = {22032, 22021, 22023, 22025, 22027, 22029};

// "対象都市", "対象武将", "実行武将"; the others leave out the second.
const char* const kTurnLabels[] = {"\x91\xce\x8f\xdb\x93\x73\x8e\x73", "\x91\xce\x8f\xdb\x95\x90\x8f\xab",
                                   "\x8e\xc0\x8d\x73\x95\x90\x8f\xab"};
const char* const kSchemeLabels[] = {kTurnLabels[0], kTurnLabels[2]};
// One entry for each step of the matching label array. Later steps hold the number of the step
// before them; the first, with none before it, holds 255.
const uint8_t kTurnBackSteps[] = {255, 0, 1};
const uint8_t kSchemeBackSteps[] = {255, 0};

// What sets one scheme of the city and schemer form apart.
struct SchemeKind {
    int cityTitle, schemerTitle, noTarget;
    int adviceFor, adviceAgainst;
    // Decides which cities are offered at all. A city that should be listed but turned down with a
    // message goes through the refuse argument of RunSchemeForm instead.
    bool (*isTarget)(int city);
};

// Uses the same filter as the target list in TurnOfficerScheme, so a city is offered only if that
// list would have somebody in it.
bool HasOtherServing(int city) { return ListCityOfficers(kServingButRuler, city, nullptr) > 0; }
// The empty post is ruled out before the status is read. A city the ruler governs himself is no
// target, as there is no subordinate to incite.
bool HasCommonGovernor(int city) {
    const int governor = GetCityGovernor(city);
    return !IsNoOfficer(governor) && GetOfficerStatus(governor) != OfficerRuler;
}
bool AnyCity(int) { return true; }

// The other rulers' cities that pass the test, 255-ended; their count.
int ListTargets(int ruler, bool (*test)(int city), CommandCityList& cities) {
    CommandCityList all{};
    const int n = ListCitiesFromCity(kOtherRulers, GetRulerSeat(ruler), all.data());
    // Filling the whole list first puts the end mark behind the last city kept: from 4, 9 and 12
    // with 9 failing the test, the result is 4, 12, 255 and the count 2.
    cities.fill(kEndOfPlaces);
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (test(static_cast<int>(all[static_cast<size_t>(i)]))) cities[static_cast<size_t>(count++)] = all[static_cast<size_t>(i)];
    return count;
}

// Applied to the one chosen officer after the form, when he may have changed ruler, acted, or lost
// vigour or post since he was listed.
bool IsAbleSchemer(int officer, int ruler) {
    return GetOfficerRuler(officer) == ruler && !HasOfficerActed(officer) && GetOfficerVigour(officer) >= kSchemeVigour &&
           TestOfficerPostFlags(officer, PostStratagem);
}

// The schemer among the able officers of the stratagem post, those short
// of vigour listed but not choosable; 0xFFFF when cancelled.
int ChooseSchemer(int ruler, int title) {
    CommandOfficerList officers{};
    // The flag is joined to the vigour cost in one argument. CanScheme passes the bare cost, so
    // officers short of vigour do not count there as able.
    ListAbleRulerOfficers(ruler, kSchemeVigour | kAbleCostListAll, PostStratagem, officers.data());
    return ChooseOfficerSorted(officers.data(), kOfficerColumns, 0, kSchemerSortColumn, FormatMessage(title));
}

int ChooseTargetCity(CommandCityList& cities, int title) {
    return ChooseCitySorted(cities.data(), kCityColumns, 0, kCitySortColumn, FormatMessage(title));
}

// The adviser's opinion of the scheme, for it when he thinks it succeeds.
const char* Opinion(int adviser, int topic, bool succeeds, int adviceFor, int adviceAgainst, int city, int schemer,
                    int target) {
    // The adviser is told what the test says, but his own answer selects the message, so the text
    // shows his view and not the bare result.
    const bool advisesFor = AdviseYesNo(adviser, topic, succeeds ? 1 : 0) != 0;
    return FormatCommandTextPair(advisesFor ? adviceFor : adviceAgainst, city, adviser, schemer, target);
}

// The step count must equal the length of both the label and the back-step array: 3 for turning, 2
// for the rest.
ChoiceMenu SchemeMenu(int adviser, bool turning) {
    return turning ? AdvisedCommandMenu(3, kTurnLabels, adviser, kTurnBackSteps)
                   : AdvisedCommandMenu(2, kSchemeLabels, adviser, kSchemeBackSteps);
}

// The city and schemer form of every scheme but the turning; refuse, when
// given, turns a chosen city down with its own message. 1 when confirmed.
int RunSchemeForm(int ruler, const SchemeKind& kind, bool (*succeeds)(int schemer, int city),
                  const std::function<bool(int city)>& refuse, int& city, int& schemer) {
    // The city and schemer arguments are filled in as the person chooses. The schemer must come in
    // as 0xFFFF, because the first step reads him to tell whether he is still to be asked for.
    CommandCityList targets{};
    if (ListTargets(ruler, kind.isTarget, targets) == 0) {
        AnnounceFailureMessage(kind.noTarget);
        return 0;
    }
    const int adviser = GetEffectiveAdviser(ruler);
    ChoiceMenu menu = SchemeMenu(adviser, false);
    char summary[64];
    return RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                // A refused city leads straight back to the list, so the person can pick another
                // without leaving the form.
                for (;;) {
                    const int chosen = ChooseTargetCity(targets, kind.cityTitle);
                    if (chosen == static_cast<int>(kEndOfPlaces)) return static_cast<int>(StepBack);
                    if (refuse && refuse(chosen)) continue;
                    city = chosen;
                    // With no schemer yet the form is sent to step 1 by number, since the summary
                    // needs both names. When the person returns to change the city, the schemer
                    // chosen before is kept and StepNext is given instead.
                    return IsNoOfficer(schemer) ? 1 : static_cast<int>(StepNext);
                }
            }
            const int chosen = ChooseSchemer(ruler, kind.schemerTitle);
            if (chosen == static_cast<int>(kNone)) return static_cast<int>(StepBack);
            schemer = chosen;
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            std::snprintf(summary, sizeof summary, "%s\n%s", GetCityName(city), GetOfficerName(schemer));
            m.text = summary;
            // Without an adviser there is no second text, and the test is not run. The topic is
            // schemer plus city, so the same pair brings the same number each time the summary is
            // rebuilt: schemer 120 and city 8 give 128.
            m.secondText = IsNoOfficer(adviser) ? nullptr
                                                : Opinion(adviser, schemer + city, succeeds(schemer, city), kind.adviceFor,
                                                          kind.adviceAgainst, city, schemer, static_cast<int>(kNone));
        });
}

// The scene of the scheme, the target and the schemer in it: to its first
// stop before the outcome is told, to its end after.
void BeginScene(int scene, bool skippable, int first, int second) {
    BeginSceneWithActors(scene, skippable, first, second);
    // When no animation is current there is nothing to play, and the caller goes straight on to
    // the outcome.
    if (CurrentAnimation) RunCommandAnimation(true);
}

// Covers what the schemes have in common. The vacancy test stands before the ruler comparison, and
// a city that has become the schemer's own ruler's is no longer a target. Governor and target
// officer are checked by the schemes that need them.
bool StillFits(int ruler, int city, int schemer) {
    return IsAbleSchemer(schemer, ruler) && !IsCityVacant(city) && GetCityRuler(city) != ruler;
}

}  // namespace

// The position is the item number; the bound in RunSchemeCommand must change together with the
// size.
const SchemeItemHandler SchemeItemTable[5] = {TurnOfficerScheme, InciteGovernorScheme, InciteRiotScheme, SabotageScheme,
                                              RumourScheme};

int RunSchemeCommand(int item) {
    if (item < 0 || item >= 5) return 0;
    return SchemeItemTable[item](item);
}

void ShowSchemeRemark(int schemer, int target, int city, int message) {
    // With a target the fourth name is his lord; without one it is the ruler officer of the city.
    // A scheme aimed at a city alone therefore passes 0xFFFF as target.
    const int cityLord = IsNoOfficer(target) ? GetRulerOfficer(GetCityRuler(city)) : GetOfficerLord(target);
    ShowOfficerRemark(schemer, EventMessage(message, {schemer, GetOfficerLord(schemer), target, cityLord}, city));
}

namespace {

// The checks every scheme makes before its form: actions left and an able
// schemer.
bool CanScheme(int ruler) {
    if (!CheckActionsLeft(ruler)) return false;
    // Passing nullptr asks only for the count; the list itself is made in ChooseSchemer.
    if (ListAbleRulerOfficers(ruler, kSchemeVigour, PostStratagem, nullptr) == 0) {
        AnnounceFailureMessage(kNobodyAble);
        return false;
    }
    return true;
}

}  // namespace

int TurnOfficerScheme(int) {
    const int ruler = CurrentRuler;
    if (!CanScheme(ruler)) return 0;
    CommandCityList targets{};
    if (ListTargets(ruler, HasOtherServing, targets) == 0) {
        AnnounceFailureMessage(kNoTurnTarget);
        return 0;
    }
    const int adviser = GetEffectiveAdviser(ruler);
    ChoiceMenu menu = SchemeMenu(adviser, true);
    // All three start as nothing chosen, and step 1 relies on this for the schemer.
    int city = static_cast<int>(kEndOfPlaces), target = static_cast<int>(kNone), schemer = static_cast<int>(kNone);
    char summary[96];
    const int confirmed = RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                const int chosen = ChooseTargetCity(targets, kTurnCityTitle);
                if (chosen == static_cast<int>(kEndOfPlaces)) return static_cast<int>(StepBack);
                city = chosen;
                // Always on to step 1, even when a target and schemer were chosen before: the old
                // target belongs to the old city and must be picked anew.
                return 1;
            }
            if (step == 1) {
                for (;;) {
                    CommandOfficerList officers{};
                    ListCityOfficers(kServingButRuler, city, officers.data());
                    const int chosen = ChooseOfficerSorted(officers.data(), kOfficerColumns, 0, kTargetSortColumn,
                                                           FormatMessage(kTurnTargetTitle));
                    if (chosen == static_cast<int>(kNone)) return static_cast<int>(StepBack);
                    // An officer already pledged to this ruler has nothing left to be won for, so
                    // the person is told and the list opens again.
                    if (IsOfficerPledgedTo(chosen, ruler)) {
                        ShowTimedMessage(EventMessage(kAlreadyPledged, {chosen}, city), kFailureSound, 3, kCentred);
                        continue;
                    }
                    target = chosen;
                    // As in RunSchemeForm, a schemer chosen earlier survives a change of target;
                    // only a missing one sends the form to step 2.
                    return IsNoOfficer(schemer) ? 2 : static_cast<int>(StepNext);
                }
            }
            const int chosen = ChooseSchemer(ruler, kTurnSchemerTitle);
            if (chosen == static_cast<int>(kNone)) return static_cast<int>(StepBack);
            schemer = chosen;
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            std::snprintf(summary, sizeof summary, "%s\n%s\n%s", GetCityName(city), GetOfficerName(target),
                          GetOfficerName(schemer));
            m.text = summary;
            m.secondText = IsNoOfficer(adviser) ? nullptr
                                                : Opinion(adviser, schemer + target, TurnOfficerTest(schemer, target),
                                                          31015, 31018, city, schemer, target);
        });
    if (!confirmed) return 0;
    // The turn may have moved on under the forms.
    if (!StillFits(ruler, city, schemer) || GetOfficerCity(target) != city || GetOfficerRuler(target) == ruler) {
        AnnounceFailureMessage(kNobodyAble);
        return 0;
    }
    const bool succeeds = TurnOfficerTest(schemer, target);
    // Success has one scene, 20; failure has two, 21 and 37, drawn with even chance. The random
    // number is taken only when the test fails.
    BeginScene(succeeds ? 20 : RandomBelow(2) == 0 ? 21 : 37, true, target, schemer);
    // The remark follows the outcome of this call and not the test above, which serves only to
    // choose the scene.
    const int outcome = TurnOfficer(schemer, target);
    ShowSchemeRemark(schemer, target, city, kTurnRemarks[outcome]);
    FinishCommandScene();
    return 1;
}

int InciteGovernorScheme(int) {
    const int ruler = CurrentRuler;
    if (!CanScheme(ruler)) return 0;
    const SchemeKind kind{kGovernorCityTitle, kGovernorSchemerTitle, kNoGovernorTarget, 31024, 31028, HasCommonGovernor};
    int city = static_cast<int>(kEndOfPlaces), schemer = static_cast<int>(kNone);
    if (!RunSchemeForm(ruler, kind, InciteGovernorTest, nullptr, city, schemer)) return 0;
    // Read after the form and not remembered from the list, as the post may have been emptied or
    // passed to another while the person was choosing.
    const int governor = GetCityGovernor(city);
    if (!StillFits(ruler, city, schemer) || IsNoOfficer(governor)) {
        AnnounceFailureMessage(kNobodyAble);
        return 0;
    }
    BeginScene(InciteGovernorTest(schemer, city) ? 22 : 23, true, governor, schemer);
    const int outcome = InciteGovernor(schemer, city);
    ShowSchemeRemark(schemer, governor, city, kGovernorRemarks[outcome]);
    FinishCommandScene();
    return 1;
}

int InciteRiotScheme(int) {
    const int ruler = CurrentRuler;
    if (!CanScheme(ruler)) return 0;
    const SchemeKind kind{kRiotCityTitle, kRiotSchemerTitle, kNoRiotTarget, 31033, 31037, AnyCity};
    int city = static_cast<int>(kEndOfPlaces), schemer = static_cast<int>(kNone);
    // Given to the form as its refuse test: true means the city was turned down and the message
    // already shown, so the city list opens again. The ruler is captured by value, as the form
    // passes only the city.
    const auto incited = [ruler](int chosen) {
        if (!IsCityIncitedBy(chosen, ruler)) return false;
        AnnounceFailure(EventMessage(kAlreadyIncited, {GetRulerOfficer(GetCityRuler(chosen))}, chosen));
        return true;
    };
    if (!RunSchemeForm(ruler, kind, InciteRiotTest, incited, city, schemer)) return 0;
    if (!StillFits(ruler, city, schemer)) {
        AnnounceFailureMessage(kNobodyAble);
        return 0;
    }
    // The schemer takes the first place in the scene and the second stays empty, as a riot has no
    // single officer for its target.
    BeginScene(InciteRiotTest(schemer, city) ? 24 : 25, true, schemer, static_cast<int>(kNone));
    const int outcome = InciteRiot(schemer, city);
    ShowSchemeRemark(schemer, static_cast<int>(kNone), city, kRiotRemarks[outcome]);
    FinishCommandScene();
    return 1;
}

namespace {

// SabotageTest and RumourLevel give a level; these two reduce it to yes or no, any level above 0
// being a success, so that it fits the test argument of RunSchemeForm.
bool SabotageSucceeds(int schemer, int city) { return SabotageTest(schemer, city) > 0; }
bool RumoursSpread(int schemer, int city) { return RumourLevel(schemer, city) > 0; }

}  // namespace

int SabotageScheme(int) {
    const int ruler = CurrentRuler;
    if (!CanScheme(ruler)) return 0;
    const SchemeKind kind{kSabotageCityTitle, kSabotageSchemerTitle, kNoSabotageTarget, 31041, 31044, AnyCity};
    int city = static_cast<int>(kEndOfPlaces), schemer = static_cast<int>(kNone);
    if (!RunSchemeForm(ruler, kind, SabotageSucceeds, nullptr, city, schemer)) return 0;
    if (!StillFits(ruler, city, schemer)) {
        AnnounceFailureMessage(kNobodyAble);
        return 0;
    }
    BeginScene(SabotageSucceeds(schemer, city) ? 26 : 27, false, schemer, static_cast<int>(kNone));
    // The level serves twice: as the index of the remark, 0 being failure, and below to decide
    // whether the fall of the defence is announced.
    const int level = Sabotage(schemer, city);
    ShowSchemeRemark(schemer, static_cast<int>(kNone), city, kSabotageRemarks[level]);
    FinishCommandScene();
    // The defence is read after Sabotage has run, so the message carries the value that is left.
    if (level > 0) AnnounceSuccess(EventMessageWithNumbers(kDefenceFell, {schemer}, {city}, {GetCityDefence(city)}));
    return 1;
}

int RumourScheme(int) {
    const int ruler = CurrentRuler;
    if (!CanScheme(ruler)) return 0;
    const SchemeKind kind{kRumourCityTitle, kRumourSchemerTitle, kNoRumourTarget, 31047, 31050, AnyCity};
    int city = static_cast<int>(kEndOfPlaces), schemer = static_cast<int>(kNone);
    if (!RunSchemeForm(ruler, kind, RumoursSpread, nullptr, city, schemer)) return 0;
    if (!StillFits(ruler, city, schemer)) {
        AnnounceFailureMessage(kNobodyAble);
        return 0;
    }
    // Kept in a variable so that the scene and the message after it agree on one answer.
    const bool spreads = RumoursSpread(schemer, city);
    BeginScene(spreads ? 28 : 29, false, schemer, static_cast<int>(kNone));
    // Unlike the other schemes, the scene is finished before the scheme is carried out, so the
    // message and the remark appear after it has closed.
    FinishCommandScene();
    if (spreads)
        ShowTimedMessage(EventMessage(kRumoursHeard, {GetRulerOfficer(GetCityRuler(city))}, city), 0, 2, kCentred);
    // Stays at nobody unless SpreadRumours names an officer; ShowSchemeRemark then falls back on
    // the lord of the city.
    int touched = static_cast<int>(kNone);
    const int outcome = SpreadRumours(schemer, city, &touched);
    ShowSchemeRemark(schemer, touched, city, kRumourRemarks[outcome]);
    return 1;
}
