/*
 * Decides each season which officers die of age and carries out what their deaths bring. RunDeaths
 * walks the officer lists of every city, and each death drawn goes first to a special scene, then,
 * if that had no outcome, to a possible handing on of formations, and last to HandleOfficerDeath.
 * That order matters, because the scenes and the legacy read the officer's item, ruler and
 * formations while he is still in play. HandleOfficerDeath then settles news, soldiers and the
 * governor's post according to his standing.
 */
#include "events/officer_deaths.h"

#include <algorithm>

#include "baselib/random.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/entity_queries.h"
#include "data/formation_services.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "events/historical_events.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

namespace {

constexpr uint32_t kHeirsOfFormations = 543;
constexpr int kDiedAbroad = 19024;
constexpr int kDied = 19021;
constexpr int kDiedElsewhere = 19022;
constexpr int kDevotedDied = 19023;
constexpr int kNewGovernor = 19025;

bool InPlay(int officer) { return officer >= 1 && officer <= kOfficerCount && GetOfficerStatus(officer) != OfficerDead; }

// Scenes name people by person number, while the tables work by officer number; a person who is
// absent or dead gives kNoOfficer, and callers then skip him.
int Found(int person) {
    const int officer = FindOfficerByPerson(person);
    return InPlay(officer) ? officer : kNoOfficer;
}

void RaiseLoyalty(int person, int n) {
    if (const int officer = Found(person); officer != kNoOfficer) SetOfficerLoyalty(officer, std::min(100, GetOfficerLoyalty(officer) + n));
}

// What each scene leaves behind when it had an outcome.
void ApplyOutcome(int entry, int officer, uint32_t choice) {
    // The cases are positions in SpecialDeathTable, so reordering that table would attach outcomes
    // to the wrong scenes. Case 0 applies to any outcome, while cases 1, 2 and 5 need choice 1;
    // entries 3 and 4 change nothing here.
    switch (entry) {
    case 0: {
        for (int person : {91, 109, 83}) RaiseLoyalty(person, 100);
        const int heir = Found(83);
        // The item passes on only if the dying officer holds it himself, and this runs before
        // HandleOfficerDeath removes him.
        if (heir != kNoOfficer && GetItemOwner(1) == officer) GiveItem(1, heir);
        break;
    }
    case 1:
        if (choice != 1) break;
        AddCityLoyalty(33, 10);
        if (const int a = Found(63); a != kNoOfficer) {
            MoveOfficer(a, 33);
            const int ruler = GetOfficerRuler(a);
            if (ruler >= 1 && ruler <= kRulerCount) AddRulerFamePoints(ruler, 50);
        }
        if (const int b = Found(101); b != kNoOfficer) {
            MoveOfficer(b, 33);
            RaiseLoyalty(101, 10);
        }
        break;
    case 2:
        if (choice != 1) break;
        RaiseLoyalty(87, 100);
        RaiseLoyalty(88, 100);
        break;
    case 5:
        if (choice == 1) RaiseLoyalty(122, 100);
        break;
    default: break;
    }
}

// Whether the teacher knows a formation the heir does not.
bool HasFormationToLearn(int heir, int teacher) {
    uint32_t known[kFormationListRoom];
    uint32_t heirs[kFormationListRoom];
    ListOfficerFormations(teacher, known);
    ListOfficerFormations(heir, heirs);
    for (const uint32_t* f = known; *f != 255; ++f) {
        bool knows = false;
        for (const uint32_t* g = heirs; *g != 255; ++g) knows = knows || *g == *f;
        if (!knows) return true;
    }
    return false;
}

// Only shows the scene; the formations themselves are taught by TryPassOnFormations afterwards.
void PlayLegacyScene(int officer, int heir) {
    ShowEventNotice(EventMessage(26051, {officer, heir}));
    EventScene scene;
    scene.Open(SpeechPlace::Upper, officer);
    scene.Say(SpeechPlace::Lower, heir, EventMessage(26052, {officer}));
    scene.Say(SpeechPlace::Upper, officer, EventMessage(26054, {}));
    scene.Say(SpeechPlace::Lower, heir, EventMessage(26055, {heir, officer}));
    scene.Say(SpeechPlace::Upper, officer, EventMessage(26057, {officer}));
    scene.Say(SpeechPlace::Upper, officer, EventMessage(26058, {officer}));
    scene.Say(SpeechPlace::Lower, heir, EventMessage(26060, {}));
    scene.Close();
    ShowEventNotice(EventMessage(26061, {officer, heir}));
    EventScene last;
    last.Open(SpeechPlace::Upper, officer);
    last.Open(SpeechPlace::Lower, heir);
    last.Say(SpeechPlace::Upper, officer, EventMessage(26062, {officer}));
    last.Say(SpeechPlace::Lower, heir, EventMessage(26064, {}));
    last.Say(SpeechPlace::Upper, officer, EventMessage(26065, {officer}));
    last.Close();
    ShowEventNotice(EventMessage(26067, {officer}));
    AnnounceSuccess(EventMessage(26068, {heir}));
}

}  // namespace

const SpecialDeath SpecialDeathTable[6] = {{44, 43113}, {100, 49103}, {48, 54037}, {45, 54038}, {42, 54039}, {90, 54040}};

void RunDeaths() {
    for (int city = 1; city <= kCityCount; ++city) {
        // Each head is fetched just before its list is walked, so deaths in the earlier lists are
        // already taken into account. A city without a ruler has its serving list passed over.
        RunDeathsInList(GetCityTraineeHead(city));
        RunDeathsInList(GetCityFreeHead(city));
        RunDeathsInList(GetCityHiddenHead(city));
        if (GetCityRuler(city) != 255) RunDeathsInList(GetCityServingHead(city));
    }
}

void RunDeathsInList(int head) {
    for (int officer = head; InPlay(officer);) {
        // The successor is read first, because the officer may be dead and out of the list by the
        // end of this pass.
        const int next = GetOfficerNext(officer);
        if (DiesThisSeason(officer)) {
            if (TrySpecialDeath(officer) == 0) TryPassOnFormations(officer);
            HandleOfficerDeath(officer);
        }
        officer = next;
    }
}

bool DiesThisSeason(int officer) {
    // A lifespan of 5 gives a threshold of 65: at 65 the chance is 0, at 70 it is 15 percent, and
    // from 99 on it passes 100. The floor of 0 keeps younger officers from turning into a huge
    // unsigned chance.
    const int threshold = 6 * GetOfficerLifespan(officer) + 35;
    return PercentChance(static_cast<uint32_t>(3 * std::max(0, GetOfficerAge(officer) - threshold)));
}

int TrySpecialDeath(int officer) {
    if (!IsScenarioInMask(kSpecialDeathScenarios)) return 0;
    for (int entry = 0; entry < 6; ++entry) {
        if (SpecialDeathTable[entry].person != GetOfficerPerson(officer)) continue;
        const uint32_t choice = RunMessageScriptWithOfficer(SpecialDeathTable[entry].sceneScript, officer);
        // A scene that returns 0 had no outcome, so the caller still tries the legacy; a nonzero
        // choice rules it out.
        if (choice != 0) {
            ApplyOutcome(entry, officer, choice);
            return 1;
        }
    }
    return 0;
}

void TryPassOnFormations(int officer) {
    // Only a serving officer who is neither devoted nor a ruler can leave a legacy, and the 30
    // percent roll then stops some of those.
    if (IsOfficerDevoted(officer) || GetOfficerStatus(officer) > OfficerGeneral || IsOfficerRuler(officer) || PercentChance(30))
        return;
    uint32_t serving[kOfficerCount + 1];
    ListRulerOfficers(kHeirsOfFormations, GetOfficerRuler(officer), serving);
    int heir = kNoOfficer;
    int best = 0;
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
        const int h = static_cast<int>(*o);
        if (h == officer || GetOfficerParent(h) != GetOfficerPerson(officer) || !HasFormationToLearn(h, officer)) continue;
        // Adding one lets a child with a mean ability of 0 still beat the starting best of 0.
        // Equal scores are settled by a coin toss, so of three equals the last has one chance in
        // two and the others one in four each.
        const int score = ComputeOfficerMeanAbility(h, true) + 1;
        if (score > best || (score == best && PercentChance(50))) {
            heir = h;
            best = score;
        }
    }
    if (heir == kNoOfficer) return;
    if (IsOfficerOfPlayer(officer)) PlayLegacyScene(officer, heir);
    uint32_t known[kFormationListRoom];
    ListOfficerFormations(officer, known);
    for (const uint32_t* f = known; *f != 255; ++f) LearnOfficerFormation(heir, static_cast<int>(*f));
}

void HandleOfficerDeath(int officer) {
    const int city = GetOfficerCity(officer);
    if (IsOfficerRuler(officer)) {
        // In each branch that returns soldiers, they go back before KillOfficer, while the
        // officer's own count can still be read.
        ReturnOfficerSoldiers(officer, city, GetOfficerSoldiers(officer));
        KillOfficer(officer);
        return;
    }
    const int status = GetOfficerStatus(officer);
    if (status == OfficerFree || status == OfficerUndiscovered) {
        KillOfficer(officer);
        return;
    }
    const int bound = GetOfficerBoundRuler(officer);
    // A devoted officer bound to a player's ruler gets his own message below, which replaces the
    // general notice of a death elsewhere.
    const bool boundToPlayer = IsOfficerDevoted(officer) && bound >= 1 && bound <= kRulerCount && IsPlayerRuler(bound);
    const int lord = GetOfficerLord(officer);
    if (IsOfficerOfPlayer(officer)) {
        AnnounceFailure(EventMessage(status == OfficerInTraining ? kDiedAbroad : kDied, {lord, officer}, city));
    } else if (!boundToPlayer) {
        ShowEventNotice(EventMessage(kDiedElsewhere, {lord, officer}));
    }
    if (boundToPlayer) AnnounceFailure(EventMessage(kDevotedDied, {GetRulerOfficer(bound), officer}, city));
    if (IsOfficerGovernor(officer)) {
        ReturnOfficerSoldiers(officer, city, GetOfficerSoldiers(officer));
        KillOfficer(officer);
        // The successor is appointed after the death, so that the old governor no longer stands in
        // the city's ranks.
        const int governor = AppointCityGovernor(city);
        if (governor != kNoOfficer && IsOfficerOfPlayer(governor)) ShowEventNotice(EventMessage(kNewGovernor, {governor}, city));
        return;
    }
    // A trainee's soldiers go to the city where his ruler's officer is; if that officer is not in
    // play, they stay with the trainee's own city.
    int reserve = city;
    if (status == OfficerInTraining) {
        const int ruler = GetOfficerRuler(officer);
        const int head = ruler >= 1 && ruler <= kRulerCount ? GetRulerOfficer(ruler) : kNoOfficer;
        if (InPlay(head)) reserve = GetOfficerCity(head);
    }
    ReturnOfficerSoldiers(officer, reserve, GetOfficerSoldiers(officer));
    KillOfficer(officer);
}
