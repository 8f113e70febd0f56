#include "events/ruler_succession.h"

#include <algorithm>
#include <vector>

#include "baselib/formatter.h"
#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/ruler_fall.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "events/realm_absorption.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "media/music.h"
#include "screens/officer_table.h"
#include "ui/message_box.h"
#include "ui/speech_window.h"

namespace {

constexpr int kDeathMusic = 12;
constexpr int kDeathStill = 7;
constexpr int kDeathSound = 7;
constexpr int kHeirAnnounced = 20069;
constexpr int kChooseHeirTitle = 20071;
constexpr int kRealmSubmitted = 20108;
constexpr uint32_t kCandidates = 0x101F;
constexpr uint32_t kHeirColumns = 1984;
constexpr uint32_t kHeirSortColumn = 10;
constexpr int kHistoricalRemoval = 79;
constexpr int kRulerFlagSuccession = 0x08;
constexpr int kRulerPosts = 0x3B;
constexpr int kVacant = 255;

// 世に聞こえし%s、今ここに散らん・・・
constexpr const char* kFallenText = "\x90\xA2\x82\xC9\x95\xB7\x82\xB1\x82\xA6\x82\xB5%s\x81\x41\x8D\xA1\x82\xB1\x82\xB1\x82\xC9\x8E\x55\x82\xE7\x82\xF1\x81\x45\x81\x45\x81\x45";
// %sの一族は歴史から、その姿を消した
constexpr const char* kLineEndedText = "%s\x82\xCC\x88\xEA\x91\xB0\x82\xCD\x97\xF0\x8E\x6A\x82\xA9\x82\xE7\x81\x41\x82\xBB\x82\xCC\x8E\x70\x82\xF0\x8F\xC1\x82\xB5\x82\xBD";
constexpr const char* kEmperorWord = "\x8D\x63\x92\xE9";  // 皇帝
constexpr const char* kRulerWord = "\x8C\x4E\x8E\xE5";    // 君主

// The ruler of the succession under way and the number of its cities.
int SuccessionRuler = 255;
int SuccessionCities = 0;

bool IsCity(int city) { return city >= 1 && city <= kCityCount; }

void RepaintFlag(int city) {
    if (GetWorldHooks().updateCityFlag) GetWorldHooks().updateCityFlag(city);
}

// A computer's realm waits for the dirge to end; a key or a button ends it.
void WaitForDirge(int ruler) {
    if (IsPlayerRuler(ruler)) return;
    while (IsMusicPlaying()) {
        if (IsKeyWaiting() || IsAnyButtonDown()) {
            StopMusic();
            break;
        }
        WaitFrame();
    }
}

}  // namespace

SuccessionHooks& GetSuccessionHooks() {
    static SuccessionHooks hooks;
    return hooks;
}

int SuccessorKey(int officer, int lord) {
    if (AreOfficersKin(officer, lord)) {
        const bool child = GetOfficerParent(officer) == GetOfficerPerson(lord) && GetOfficerAge(lord) > GetOfficerAge(officer);
        return child ? GetOfficerAge(officer) + 1001 : GetOfficerAmbition(officer) + 501;
    }
    const int merit = (GetOfficerPolitics(officer) + GetOfficerWar(officer) + GetOfficerIntelligence(officer)) / 3 +
                      GetOfficerCharm(officer) - CompatibilityDistance(lord, officer);
    return std::max(0, merit);
}

void AnnounceRulerDeath(int officer, int withCity) {
    const int ruler = GetOfficerRuler(officer);
    const int city = GetOfficerCity(officer);
    const int savedRuler = SuccessionRuler;
    SuccessionRuler = ruler;
    const uint16_t music = TheMusicPlayer.currentScene;
    PlaySceneMusic(kDeathMusic);
    SetMusicRepeat(0);
    if (withCity && IsCity(city)) RepaintFlag(city);
    char text[128];
    FormatText(text, kFallenText, GetOfficerName(officer));
    ShowEventStill(kDeathStill, text, kDeathSound, IsPlayerRuler(ruler));
    WaitForDirge(ruler);

    uint32_t candidates[kOfficerCount + 1];
    std::vector<uint32_t> others;
    ListRulerOfficers(kCandidates, ruler, candidates);
    for (const uint32_t* o = candidates; *o != 0xFFFF; ++o) {
        if (static_cast<int>(*o) != officer) others.push_back(*o);
    }
    others.push_back(0xFFFF);
    if (others.size() > 1) {
        ChooseSuccessor(ruler, others.data());
    } else {
        if (withCity && IsCity(city) && GetCityRuler(city) == ruler) {
            ChangeCityRuler(city, kVacant);
            RepaintFlag(city);
        }
        FormatText(text, kLineEndedText, GetOfficerName(officer));
        ShowTimedMessage(text, kDeathSound, 3, 0xFFFF);
        HandleRulerFall(ruler);
    }
    WaitFrames(30);
    WaitForDirge(ruler);
    if (music != kNoMusicScene && music != 18 && music != 19) PlaySceneMusic(music);
    SuccessionRuler = savedRuler;
}

void ChooseSuccessor(int ruler, uint32_t* candidates) {
    const int former = GetRulerOfficer(ruler);
    std::vector<uint32_t> list;
    for (const uint32_t* o = candidates; *o != 0xFFFF; ++o) list.push_back(*o);
    std::stable_sort(list.begin(), list.end(), [former](uint32_t a, uint32_t b) {
        return SuccessorKey(static_cast<int>(a), former) > SuccessorKey(static_cast<int>(b), former);
    });
    std::copy(list.begin(), list.end(), candidates);
    candidates[list.size()] = 0xFFFF;

    int heir = 0xFFFF;
    const int second = FindOfficerByPerson(2);
    if (TestEventFlag(kHistoricalRemoval) && second != 0xFFFF && std::find(list.begin(), list.end(), second) != list.end()) {
        heir = second;
    } else if (IsPlayerRuler(ruler)) {
        const std::string title = EventMessage(kChooseHeirTitle, {former});
        // The realm must have a head: the list cannot be left without one.
        while (heir == 0xFFFF) {
            std::vector<uint32_t> shown(list);
            shown.push_back(0xFFFF);
            heir = ChooseOfficerSorted(shown.data(), kHeirColumns, 0, kHeirSortColumn, title.c_str());
            if (heir != 0xFFFF && std::find(list.begin(), list.end(), static_cast<uint32_t>(heir)) == list.end()) heir = 0xFFFF;
        }
    } else {
        heir = static_cast<int>(list.front());
        const int absorber = FindAbsorbingRuler(ruler, heir);
        if (absorber != 255 && OfferAbsorption(absorber, ruler) == 1) return;
    }

    char format[256];
    FormatText(format, "%s", EventMessage(kHeirAnnounced, {heir}));
    char text[256];
    FormatText(text, format, IsEmperorRuler(ruler) ? kEmperorWord : kRulerWord);
    ShowTimedMessage(text, 0xFFFF, 2, 0xFFFF);
    InstallHeir(ruler, heir, former);
}

void InstallHeir(int ruler, int heir, int former) {
    HandOverItems(former, heir);
    ClearOfficerDevoted(heir);
    ClearOfficerPledged(heir);
    SetOfficerBoundRuler(heir, 255);
    ClearOfficerRebellious(heir);
    SetOfficerBondMonths(heir, 0);
    for (int r = 1; r <= kRulerCount; ++r) {
        if (GetRulerAdviser(r) == heir) SetRulerAdviser(r, 0xFFFF);
    }
    SetOfficerRank(heir, 255);
    const int city = GetOfficerCity(heir);
    RemoveCityOfficer(city, heir);
    ClearOfficerGovernor(heir);
    SetOfficerStatus(heir, OfficerRuler);
    SetRulerOfficer(ruler, heir);
    AssignOfficerPosts(heir, kRulerPosts);
    SetOfficerAllegiance(heir, GetOfficerAllegiance(former));
    AddCityOfficer(city, heir);
    AppointCityGovernor(city);
    const int formerCity = GetOfficerCity(former);
    if (IsCity(formerCity) && GetCityRuler(formerCity) == ruler && GetCityGovernor(formerCity) == 0xFFFF)
        AppointCityGovernor(formerCity);

    uint32_t serving[kOfficerCount + 1];
    ListRulerOfficers(kServingOfficers, ruler, serving);
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
        const int officer = static_cast<int>(*o);
        if (officer != heir && officer != former) SetOfficerLoyalty(officer, ComputeJoiningLoyalty(officer, ruler, JoinSuccession));
    }
    ClearRulerFlags(ruler, kRulerFlagSuccession);
    if (GetSuccessionHooks().officerBecameRuler) GetSuccessionHooks().officerBecameRuler(heir);
}

int FindAbsorbingRuler(int ruler, int heir) {
    const int former = GetRulerOfficer(ruler);
    if (AreOfficersKin(heir, former) || GetRulerFame(ruler) < 400) return 255;
    uint32_t serving[kOfficerCount + 1];
    int others = 0;
    ListRulerOfficers(kServingOfficers, ruler, serving);
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) others += static_cast<int>(*o) != former;
    if (others < 2) return 255;
    SuccessionCities = CountRulerCities(ruler);
    int best = 255;
    int bestScore = 0;
    for (int other = 1; other <= kRulerCount; ++other) {
        if (other == ruler || IsRulerGone(other)) continue;
        int score = 0;
        if (GetRulerFame(other) >= 600 && GetHostility(ruler, other) <= 30 &&
            CompatibilityDistance(former, GetRulerOfficer(other)) < 26 && SuccessionCities < CountRulerCities(other))
            score = GetRulerFame(other) * 10 + RandomBelow(10);
        if (score == 0) continue;
        if (score > bestScore || (score == bestScore && PercentChance(50))) {
            best = other;
            bestScore = score;
        }
    }
    return best;
}

int OfferAbsorption(int absorber, int ruler) {
    // A person's ruler is not yet offered a realm: the envoys' negotiation
    // comes with the diplomacy.
    if (IsPlayerRuler(absorber)) return 0;
    const int former = GetRulerOfficer(ruler);
    const int absorberOfficer = GetRulerOfficer(absorber);
    Absorb(absorber, ruler, 2);
    ShowTimedMessage(EventMessage(kRealmSubmitted, {former, absorberOfficer}), 0xFFFF, 2, 0xFFFF);
    return 1;
}

void Absorb(int absorber, int ruler, int stage) {
    const int former = GetRulerOfficer(ruler);
    HandOverItems(former, GetRulerOfficer(absorber));
    ClearRulerFlags(ruler, kRulerFlagSuccession);
    const int status = GetOfficerStatus(former);
    SetOfficerStatus(former, OfficerDead);
    AbsorbRuler(absorber, ruler);
    SetOfficerStatus(former, status);
    static constexpr int kFame[3] = {-20, 10, 20};
    const int fame = kFame[std::clamp(stage, 0, 2)];
    if (fame > 0) AddRulerFamePoints(absorber, fame);
    else SubRulerFamePoints(absorber, -fame);
}

void InstallRulerSuccession() {
    GetWorldHooks().rulerOfficerDied = [](int officer) { AnnounceRulerDeath(officer, 1); };
}
