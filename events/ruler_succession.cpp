/*
 * Carries a realm through the death of its ruler officer. The hook set by InstallRulerSuccession
 * starts AnnounceRulerDeath, which gathers the candidates and either hands them to ChooseSuccessor
 * or ends the realm. ChooseSuccessor ranks them and installs an heir, but a computer's realm may
 * first be offered to a stronger ruler through FindAbsorbingRuler, OfferAbsorption and Absorb. The
 * dead man remains the ruler officer on record until InstallHeir or the absorption is done, and
 * the steps before that look him up there. While a person is being asked, Talks points at the open
 * conversation so that Absorb can speak its closing lines in it.
 */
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
#include "ui/play_area.h"
#include "ui/popup_window.h"
#include "ui/speech_window.h"
#include "ui/table_list.h"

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
// The envoys' offer of a realm to a person's ruler.
constexpr int kEnvoysMeet = 20076;
constexpr int kOfferTold = 20103;
constexpr int kOfferDeclined = 20082;
constexpr int kEnvoysDepart = 20093;
constexpr int kEnvoysThank = 20097;
constexpr int kOfferAccepted = 20081;
constexpr int kPledgeAtOnce = 20092;
constexpr int kPledgeAfterPleas = 20095;
constexpr int kRealmJoined = 20105;
// One row for each stage of the talks, spoken in order up to the 0 that ends the row.
constexpr int kStageLines[3][16] = {
    {kEnvoysMeet, 20086, 20077, 20087, 20078, 20088, 20089, 20079, 20090, kOfferTold, 20096, 20080, 20091, 0},
    {20083, 0},
    {20084, 20100, 20085, 20101, 20094, 0},
};
constexpr int kQuestions[3] = {20104, 20106, 20107};
struct Insistence {
    int words;
    uint32_t chance;
};
// What the first envoy says after each refusal, and the percent chance that the talks then go on.
// Past the first refusal they continue in 80 of 100 cases, and the third stage is reached in 56 of
// 100 (80% of 70%). The last 0 makes the third refusal final.
constexpr Insistence kInsistence[3] = {{20098, 80}, {20099, 70}, {20102, 0}};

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

// The envoys' offer to a person's ruler: the first envoy's, the second's
// and the ruler officer's speech windows, the envoys down the left of the
// play area and the ruler at the lower right. Each line is spoken by the
// one its number gives, the others' texts cleared first.
class AbsorptionTalks {
public:
    // The order in speakers_ must match SpeakerOf and Open: 0 and 1 are the envoys, 2 the ruler
    // officer being asked.
    AbsorptionTalks(int absorberOfficer, int first, int second, int former)
        : speakers_{first, second, absorberOfficer}, absorber_(absorberOfficer), first_(first), second_(second),
          former_(former) {}
    ~AbsorptionTalks() { Close(); }
    AbsorptionTalks(const AbsorptionTalks&) = delete;
    AbsorptionTalks& operator=(const AbsorptionTalks&) = delete;

    void Say(int n) {
        const int who = SpeakerOf(n);
        // The pledges name the second envoy and the ruler.
        const char* text = n == kPledgeAtOnce || n == kPledgeAfterPleas ? EventMessage(n, {second_, absorber_})
                                                                        : EventMessage(n, {absorber_, first_, second_, former_});
        Open(who);
        for (int i = 0; i < 3; ++i) {
            if (i != who && windows_[i].IsOpen()) windows_[i].ClearSpeechText();
        }
        windows_[who].ReplaceSpeechText(text);
        WaitDisplayTime(3);
    }
    // The speaker's window opens empty in his place unless it is open.
    void Open(int who) {
        if (windows_[who].IsOpen()) return;
        const Rect area = PlayArea();
        // The envoys' windows stack downwards, the second one window height below the first; the
        // ruler's is measured from the right and bottom edges.
        const Point at = who == 2 ? Point(area.x + area.w - 384, area.y + area.h - 8 - kSpeechWindowH)
                                  : Point(area.x + 16, area.y + 8 + who * kSpeechWindowH);
        windows_[who].OpenOfficerSpeechAt(at.x, at.y, speakers_[who], nullptr, who != 2);
    }
    // Closes just the windows that are open, so it may run in the middle of the talks and again
    // from the destructor.
    void Close() {
        for (int i = 2; i >= 0; --i) {
            if (windows_[i].IsOpen()) windows_[i].Close();
        }
    }
    // The stage's words and its question: 1 when the ruler takes the realm.
    int Ask(int stage) {
        for (const int* n = kStageLines[stage]; *n != 0; ++n) {
            // This line is shown as a notice instead of being spoken. The windows make way for it
            // and then open again, empty, for the rest of the stage.
            if (*n == kOfferTold) {
                Close();
                ShowEventNotice(EventMessage(kOfferTold, {absorber_, first_, second_}));
                for (int who = 0; who < 3; ++who) Open(who);
            } else {
                Say(*n);
            }
        }
        return AskYesNo(EventMessage(kQuestions[stage], {absorber_, first_, second_, former_}));
    }

private:
    // The first envoy opens the talks and pleads; the ruler answers in the
    // lines 20077..20085; the second envoy speaks for the realm.
    static int SpeakerOf(int n) {
        // The ranges leave 20086 to 20096 to the second envoy, so a line given a new number may
        // change its speaker. For example 20081 falls to the ruler, 20093 to the second envoy and
        // 20098 to the first.
        if (n == kEnvoysMeet || n >= kEnvoysThank) return 0;
        return n >= 20077 && n <= 20085 ? 2 : 1;
    }
    PopupWindow windows_[3];
    int speakers_[3];
    int absorber_, first_, second_, former_;
};

// Set by OfferAbsorption to an object on its own stack and cleared before that returns; null at
// other times, as when a computer absorbs the realm.
AbsorptionTalks* Talks = nullptr;

}  // namespace

SuccessionHooks& GetSuccessionHooks() {
    static SuccessionHooks hooks;
    return hooks;
}

// The added 1001 and 501 put children of the lord before his other kin, and kin before strangers.
// A child of 20 gets 1021, so the eldest child leads; a kinsman of ambition 10 gets 511. A
// stranger with 80, 70 and 75, charm 80 and distance 15 gets 75 + 80 - 15 = 140.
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
    // Played once, the dirge ends by itself, which WaitForDirge counts on when nobody presses
    // anything.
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
        // The dead man may still be listed, since his status is not yet dead, and must not follow
        // himself.
        if (static_cast<int>(*o) != officer) others.push_back(*o);
    }
    others.push_back(0xFFFF);
    // The end mark is already in the list, so more than one entry means at least one candidate.
    if (others.size() > 1) {
        ChooseSuccessor(ruler, others.data());
    } else {
        // The city is vacated just when it still belongs to this realm; another owner keeps it.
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
    // The scene that played before the dirge returns, unless there was none or it was scene 18 or
    // 19.
    if (music != kNoMusicScene && music != 18 && music != 19) PlaySceneMusic(music);
    SuccessionRuler = savedRuler;
}

// Needs at least one candidate before the end mark, because a computer's realm takes the front of
// the list unchecked. The stable sort leaves candidates of equal claim in the order they came.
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
    // With this flag set, the officer of person number 2, if he is a candidate, goes before any
    // claim: no list is shown and no absorption is tried.
    if (TestEventFlag(kHistoricalRemoval) && second != 0xFFFF && std::find(list.begin(), list.end(), second) != list.end()) {
        heir = second;
    } else if (IsPlayerRuler(ruler)) {
        const std::string title = EventMessage(kChooseHeirTitle, {former});
        // The realm must have a head: the list cannot be left without one.
        while (heir == 0xFFFF) {
            // The chooser gets a fresh copy with an end mark each round, while list stays as it is
            // for the check of the answer. An answer from outside it counts as none and the
            // question is put again.
            std::vector<uint32_t> shown(list);
            shown.push_back(0xFFFF);
            heir = ChooseOfficerSorted(shown.data(), kHeirColumns, ListMandatory, kHeirSortColumn, title.c_str());
            if (heir != 0xFFFF && std::find(list.begin(), list.end(), static_cast<uint32_t>(heir)) == list.end()) heir = 0xFFFF;
        }
    } else {
        heir = static_cast<int>(list.front());
        const int absorber = FindAbsorbingRuler(ruler, heir);
        // Once the realm has passed to the absorber there is nothing left to inherit, so no heir
        // is installed. A failed offer falls through to the heir already picked.
        if (absorber != 255 && OfferAbsorption(absorber, ruler) == 1) return;
    }

    char format[256];
    // The message becomes the format of the second call, which fills in the title, emperor or
    // ruler.
    FormatText(format, "%s", EventMessage(kHeirAnnounced, {heir}));
    char text[256];
    FormatText(text, format, IsEmperorRuler(ruler) ? kEmperorWord : kRulerWord);
    ShowTimedMessage(text, 0xFFFF, 2, 0xFFFF);
    InstallHeir(ruler, heir, former);
}

bool InstallHeir(int ruler, int heir, int former) {
    // Only a living officer who serves the realm can lead it.
    if (ruler < 1 || ruler > kRulerCount || heir < 1 || heir > kOfficerCount || heir == former) return false;
    const int status = GetOfficerStatus(heir);
    if ((status != OfficerStrategist && status != OfficerGeneral) || GetOfficerRuler(heir) != ruler) return false;
    HandOverItems(former, heir);
    // His ties as a subject end here: devotion, pledge, bound ruler, rebellion and bond. The loop
    // below also takes him out of any adviser's post, whichever ruler he held it under.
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
    // He leaves the city's list under his old status and is added again once status, posts and
    // allegiance are those of a ruler. Keep the changes between the two calls.
    RemoveCityOfficer(city, heir);
    ClearOfficerGovernor(heir);
    SetOfficerStatus(heir, OfficerRuler);
    SetRulerOfficer(ruler, heir);
    AssignOfficerPosts(heir, kRulerPosts);
    SetOfficerAllegiance(heir, GetOfficerAllegiance(former));
    AddCityOfficer(city, heir);
    AppointCityGovernor(city);
    // The death may have left the former ruler's city without a governor. It gets one if it still
    // belongs to the realm.
    const int formerCity = GetOfficerCity(former);
    if (IsCity(formerCity) && GetCityRuler(formerCity) == ruler && GetCityGovernor(formerCity) == 0xFFFF)
        AppointCityGovernor(formerCity);

    uint32_t serving[kOfficerCount + 1];
    ListRulerOfficers(kServingOfficers, ruler, serving);
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
        const int officer = static_cast<int>(*o);
        // The loyalties are worked out afresh from the ruler's number, not from the heir, so this
        // comes after SetRulerOfficer.
        if (officer != heir && officer != former) SetOfficerLoyalty(officer, ComputeJoiningLoyalty(officer, ruler, JoinSuccession));
    }
    ClearRulerFlags(ruler, kRulerFlagSuccession);
    if (GetSuccessionHooks().officerBecameRuler) GetSuccessionHooks().officerBecameRuler(heir);
    return true;
}

// Gives 255 when the heir is kin, the realm's fame is below 400 or fewer than two others serve it;
// OfferAbsorption needs two envoys to talk to a person.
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
    const int former = GetRulerOfficer(ruler);
    const int absorberOfficer = GetRulerOfficer(absorber);
    if (!IsPlayerRuler(absorber)) {
        // A computer takes the realm without talks, and stage 2 gives it the 20 points of fame.
        // Both officers were looked up beforehand, as Absorb removes the losing ruler.
        Absorb(absorber, ruler, 2);
        ShowTimedMessage(EventMessage(kRealmSubmitted, {former, absorberOfficer}), 0xFFFF, 2, 0xFFFF);
        return 1;
    }
    // The two most loyal of the realm carry its offer.
    uint32_t serving[kOfficerCount + 1];
    std::vector<uint32_t> envoys;
    ListRulerOfficers(kServingOfficers, ruler, serving);
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
        if (static_cast<int>(*o) != former) envoys.push_back(*o);
    }
    // Without two envoys the talks cannot be held, and the 0 lets the caller install the heir.
    if (envoys.size() < 2) return 0;
    std::stable_sort(envoys.begin(), envoys.end(), [](uint32_t a, uint32_t b) {
        return GetOfficerLoyalty(static_cast<int>(a)) > GetOfficerLoyalty(static_cast<int>(b));
    });
    AbsorptionTalks talks(absorberOfficer, static_cast<int>(envoys[0]), static_cast<int>(envoys[1]), former);
    Talks = &talks;
    int result = 0;
    // The stage at which the ruler agrees is passed on to Absorb, where it sets the closing words
    // and the change of fame.
    for (int stage = 0; stage < 3; ++stage) {
        if (talks.Ask(stage) == 1) {
            Absorb(absorber, ruler, stage);
            result = 1;
            break;
        }
        talks.Say(kInsistence[stage].words);
        if (!PercentChance(kInsistence[stage].chance)) {
            talks.Say(kOfferDeclined);
            talks.Say(kEnvoysDepart);
            talks.Close();
            break;
        }
    }
    Talks = nullptr;
    return result;
}

void Absorb(int absorber, int ruler, int stage) {
    const int former = GetRulerOfficer(ruler);
    if (IsPlayerRuler(absorber) && Talks != nullptr) {
        Talks->Say(kEnvoysThank);
        Talks->Say(kOfferAccepted);
        // Acceptance at the middle stage has no pledge of its own.
        if (stage != 1) Talks->Say(stage == 2 ? kPledgeAfterPleas : kPledgeAtOnce);
        Talks->Close();
    }
    // The items go over first, because AbsorbRuler skips those of a ruler officer whose status is
    // dead.
    HandOverItems(former, GetRulerOfficer(absorber));
    const int status = GetOfficerStatus(former);
    // Marked dead for the length of the call, he stays behind instead of being moved into the
    // winner's service. His own status is then put back, as his death is still being handled by
    // the callers.
    SetOfficerStatus(former, OfficerDead);
    AbsorbRuler(absorber, ruler);
    SetOfficerStatus(former, status);
    // Taking the realm at the first asking costs 20 fame, while agreeing after one refusal brings
    // 10 and after two 20. The clamp keeps any other stage inside the table.
    static constexpr int kFame[3] = {-20, 10, 20};
    const int fame = kFame[std::clamp(stage, 0, 2)];
    if (fame > 0) AddRulerFamePoints(absorber, fame);
    else SubRulerFamePoints(absorber, -fame);
    if (IsPlayerRuler(absorber)) ShowMessage(EventMessage(kRealmJoined, {former}), 0xFFFF, 0xFFFF);
    ClearRulerFlags(ruler, kRulerFlagSuccession);
}

void InstallRulerSuccession() {
    // Until this has run, the hook does not lead to the succession. The 1 lets the death repaint
    // the city and vacate it if the line ends.
    GetWorldHooks().rulerOfficerDied = [](int officer) { AnnounceRulerDeath(officer, 1); };
}
