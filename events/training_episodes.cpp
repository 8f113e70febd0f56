/*
 * Gives an officer in training at most one episode per call. TryOfficerEpisode walks the table in
 * order; an episode returns 0 while it has changed no officer or city, or 1 once it has happened,
 * which ends the walk. Inside an episode the results are applied first and the scenes are shown
 * afterwards, for a player's officer alone, so both sides gain by the same rules. Episodes that
 * need a second officer find him through FindInCity, whose score functions read the shared
 * Trainee. Newcomers join through Recruit, at a player's court after the lord has been asked.
 */
#include "events/training_episodes.h"

#include <algorithm>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "events/officer_monthly_steps.h"
#include "screens/battle_texts.h"
#include "ui/message_box.h"

namespace {

constexpr int kRainSkill = 7, kHeavenSkill = 8, kHealingSkill = 6, kHermitSkill = 4;
constexpr int kWaterFormationNumber = 12;
// Formation numbers run from 0 up to below this; ScholarEpisode treats other values as no
// formation.
constexpr int kNoFormationNumber = 13;
constexpr int kFormationLearned = 37000;
constexpr int kAbilityRose = 37001;
constexpr int kTrainingPraised = 37073;
constexpr int kTrainingFailed = 37074;
constexpr int kTrainingWon = 37075;
constexpr int kTrainingPaid = 37076;
constexpr int kRecommended = 37014;
constexpr int kRecruitQuestion = 37016;
constexpr int kThanksForTaking = 20049;
constexpr int kRefused = 26037;

constexpr SpeechPlace Upper = SpeechPlace::Upper;
constexpr SpeechPlace Lower = SpeechPlace::Lower;

// Null until SetFormationTeacher installs it; until then PickTaughtFormation answers 255 and
// ScholarEpisode does not take place.
int (*FormationTeacher)(int, int, int) = nullptr;

// The officer in training the score functions look from.
int Trainee = 0xFFFF;

// The officer comes first here and the limit second, the reverse of MonthSeededValue. The same
// holds for MSC, where the percent comes second.
int MSV(int o, int n) { return MonthSeededValue(n, o, 0xFFFF); }
bool MSC(int o, int p) { return MonthSeededChance(p, o, 0xFFFF); }

// The best scorer among the free officers of the trainee's city; 0xFFFF.
int FindInCity(int officer, uint32_t (*score)(int candidate)) {
    // Has to be set before the selection, because the score functions compare each candidate with
    // it.
    Trainee = officer;
    SelectCityOfficers(kFreeHighest, GetOfficerCity(officer), score, nullptr);
    return static_cast<int>(QueryPicks.highestOfficer);
}

// A teacher must be more intelligent than the trainee. The sage bonus outweighs the rest: a sage
// of intelligence 80 and age 70 scores 20000 + 8000 + 70 = 28070, another of 100 and 50 scores
// 10050. Age mostly settles ties, as one point of intelligence is worth 100 years.
uint32_t TeacherScore(int t) {
    if (IsOfficerDevoted(t) || GetOfficerIntelligence(t) <= GetOfficerIntelligence(Trainee)) return 0;
    return static_cast<uint32_t>((IsOfficerSage(t) ? 20000 : 0) + 100 * GetOfficerIntelligence(t) +
                                 std::max(0, GetOfficerAge(t)));
}

// The nearest in compatibility wins: distance 5 scores 995, distance 20 scores 980, beyond that 0.
// A candidate who shuns the trainee's ruler is left out, as he would be recruited for that ruler.
uint32_t RecommendScore(int c) {
    const int distance = CompatibilityDistance(Trainee, c);
    if (IsOfficerDevoted(c) || IsOfficerSage(c) || distance > 20 ||
        GetOfficerRuler(Trainee) == GetOfficerShunnedRuler(c))
        return 0;
    return static_cast<uint32_t>(1000 - distance);
}

// A rival may be at most 10 war weaker than the trainee, with no upper limit: for war 80, anyone
// from 70 up. Among those the pick is random.
uint32_t RivalScore(int r) {
    if (!IsPlainOfficer(r) || GetOfficerWar(r) < std::max(0, GetOfficerWar(Trainee) - 10)) return 0;
    return RandomPickScore();
}

// Wanted is a plain officer with calm of 3 or less, politics of 30 or less, and war not below his
// intelligence.
uint32_t RuffianScore(int r) {
    if (!IsPlainOfficer(r) || GetOfficerCalm(r) > 3 || GetOfficerWar(r) < GetOfficerIntelligence(r) ||
        GetOfficerPolitics(r) > 30)
        return 0;
    return RandomPickScore();
}

void ShowAbilityRose(int officer, const char* word) { AnnounceSuccess(EventMessage(kAbilityRose, {officer}, 255, word)); }

void ShowFormationLearned(int officer, int formation) {
    // The name function is optional, so the notice falls back to an empty name instead of calling
    // null.
    const char* name = GetBattleTexts().formationFullName != nullptr ? GetBattleTexts().formationFullName(formation) : "";
    AnnounceSuccess(EventMessage(kFormationLearned, {officer}, 255, name));
}

// The candidate joins when a computer ruler's officer found him, or when
// the person's lord says yes.
void OfferToLord(int candidate, int officer, int request) {
    const int lord = GetOfficerLord(officer);
    if (!IsOfficerOfPlayer(officer)) {
        Recruit(candidate, officer);
        return;
    }
    ShowEventNotice(EventMessage(kRecommended, {candidate, officer, lord}));
    // The candidate stays free when the lord says no; what the officer gained from the episode is
    // kept.
    if (AskLordToRecruit(candidate, lord, EventMessage(request, {candidate, officer, lord}))) Recruit(candidate, officer);
}

}  // namespace

// The order is a priority: an episode further down gets its turn only when those before it
// returned 0.
const OfficerEpisode OfficerEpisodeTable[9] = {
    FamineReliefEpisode, PlagueReliefEpisode, ScholarEpisode,        RecommendEpisode,     SparringEpisode,
    GiftEpisode,         WaterTrainingEpisode, RuffianEpisode,        SelfTrainingEpisode,
};

void SetFormationTeacher(int (*pick)(int, int, int)) { FormationTeacher = pick; }

// Returns 255, which lies outside the formation numbers, when no function is installed.
int PickTaughtFormation(int learner, int teacher, int excludeWater) {
    return FormationTeacher != nullptr ? FormationTeacher(learner, teacher, excludeWater) : 255;
}

const char* AbilityWordText(AbilityWord word) {
    switch (word) {
    case AbilityWord::War: return "\x95\x90\x97\xCD";                   // 武力
    case AbilityWord::Intelligence: return "\x92\x6D\x97\xCD";          // 知力
    case AbilityWord::Politics: return "\x90\xAD\x8E\xA1\x97\xCD";      // 政治力
    case AbilityWord::Charm: return "\x96\xA3\x97\xCD";                 // 魅力
    }
    return "";
}

// The return value tells the caller whether the month was used for an episode.
int TryOfficerEpisode(int officer, int monthsLeft) {
    for (OfficerEpisode episode : OfficerEpisodeTable) {
        if (episode(officer, monthsLeft) == 1) return 1;
    }
    return 0;
}

int FamineReliefEpisode(int o, int) {
    const int city = GetOfficerCity(o);
    const int month = GetMonth();
    // Only a bad harvest on its own can be relieved, from month 2 to 6; a typhoon or flood in the
    // same city rules the episode out.
    if (month < 2 || month > 6 || !HasCityBadHarvest(city) || HasCityTyphoon(city) || HasCityFlood(city)) return 0;
    const bool gifted = HasOfficerTactic(o, kRainSkill) || HasOfficerTactic(o, kHeavenSkill);
    bool success = true;
    if (!gifted) {
        // Without the skill there are two hurdles. Duty 10 and charm 80 give 30 + 40 = 70 percent
        // to try at all, and then one try in three succeeds. With either skill both are skipped.
        if (!MSC(o, 3 * GetOfficerDuty(o) + GetOfficerCharm(o) / 2)) return 0;
        success = MSV(o, 3) == 0;
    }
    bool charmRose = false;
    if (success) {
        charmRose = GetOfficerBaseCharm(o) < 99 && MSC(o, 50);
        if (charmRose) AddOfficerCharm(o, 1);
        AddOfficerExperience(o, 1500 + MSV(o, 500));
        // The harvest is mended on success alone; a failed try still earns 500 to 749 experience,
        // against 1500 to 1999.
        ClearCityBadHarvest(city);
    } else {
        AddOfficerExperience(o, 500 + MSV(o, 250));
    }
    if (!IsOfficerOfPlayer(o)) return 1;
    ShowEventNotice(EventMessage(37064, {o}, city));
    EventScene scene;
    scene.Say(Lower, kPopulaceFace, EventMessage(37065, {o}));
    scene.Say(Upper, o, EventMessage(37066, {o}));
    scene.Say(Upper, o, EventMessage(gifted ? 37067 : 37068, {o}));
    scene.Say(Upper, o, EventMessage(success ? 37069 : 37070, {o}));
    scene.Say(Lower, kPopulaceFace, EventMessage(success ? 37071 : 37072, {o}));
    scene.Close();
    if (charmRose) ShowAbilityRose(o, AbilityWordText(AbilityWord::Charm));
    if (success) AnnounceSuccess(EventMessage(kTrainingPraised, {o}));
    else AnnounceFailure(EventMessage(kTrainingFailed, {o}));
    return 1;
}

int PlagueReliefEpisode(int o, int) {
    const int city = GetOfficerCity(o);
    if (GetMonth() == 1 || !HasCityPlague(city)) return 0;
    const bool gifted = HasOfficerTactic(o, kHealingSkill) || HasOfficerTactic(o, kHermitSkill) || HoldsMedicalBook(o);
    // Unlike the famine relief there is no failed attempt: whoever gets past this roll ends the
    // plague. The skills or a medical book skip the roll.
    if (!gifted && !MSC(o, 3 * GetOfficerDuty(o) + GetOfficerIntelligence(o) / 2)) return 0;
    const bool charmRose = GetOfficerBaseCharm(o) <= 98 && MSC(o, 50);
    if (charmRose) AddOfficerCharm(o, 1);
    ClearCityPlague(city);
    AddOfficerExperience(o, 1500 + MSV(o, 500));
    if (!IsOfficerOfPlayer(o)) return 1;
    ShowEventNotice(EventMessage(37058, {o}, city));
    EventScene scene;
    scene.Say(Lower, kPopulaceFace, EventMessage(37059, {o}));
    scene.Say(Upper, o, EventMessage(37060, {o}));
    scene.Say(Upper, o, EventMessage(gifted ? 37061 : 37062, {o}));
    scene.Say(Lower, kPopulaceFace, EventMessage(37063, {o}));
    scene.Close();
    if (charmRose) ShowAbilityRose(o, AbilityWordText(AbilityWord::Charm));
    AnnounceSuccess(EventMessage(kTrainingPraised, {o}));
    return 1;
}

int ScholarEpisode(int o, int) {
    // The first test drops 40 percent of the months. Base intelligence of 99 or experience of
    // 60000 closes the episode for good while they last.
    if (MSC(o, 40) || GetOfficerBaseIntelligence(o) >= 99 || GetOfficerExperience(o) >= 60000) return 0;
    const int teacher = FindInCity(o, TeacherScore);
    // The function is called directly below, so it is tested here along with the teacher.
    if (teacher == 0xFFFF || FormationTeacher == nullptr) return 0;
    const int formation = FormationTeacher(o, teacher, 1);
    if (formation < 0 || formation >= kNoFormationNumber) return 0;
    const bool learned =
        MonthSeededChance((GetOfficerIntelligence(o) + 2 * GetOfficerIntelligence(teacher)) / 3, o, teacher);
    if (learned) LearnOfficerFormation(o, formation);
    // A sage raises intelligence without a roll, another teacher in a quarter of cases. It does
    // not depend on whether the formation was learned.
    const bool wiser = IsOfficerSage(teacher) || MSC(o, 25);
    if (wiser) AddOfficerIntelligence(o, 1);
    AddOfficerExperience(o, 1000 + MSV(o, 200));
    if (!IsOfficerOfPlayer(o)) return 1;
    ShowEventNotice(EventMessage(37002, {o, teacher}, GetOfficerCity(o)));
    EventScene scene;
    scene.Say(Lower, o, EventMessage(37003, {o, teacher}));
    scene.Say(Upper, teacher, EventMessage(37004, {teacher, o}));
    if (learned) scene.Say(Upper, teacher, EventMessage(37005, {o, teacher}));
    scene.Say(Lower, o, EventMessage(learned || wiser ? 37006 : 37007, {o, teacher}));
    scene.Close();
    if (learned) ShowFormationLearned(o, formation);
    if (wiser) ShowAbilityRose(o, AbilityWordText(AbilityWord::Intelligence));
    AnnounceSuccess(EventMessage(kTrainingPraised, {o}));
    return 1;
}

int RecommendEpisode(int o, int monthsLeft) {
    // Possible in the call with nine months left and no other, and dropped in 30 percent of those.
    if (monthsLeft != 9 || MSC(o, 30)) return 0;
    const int c = FindInCity(o, RecommendScore);
    if (c == 0xFFFF) return 0;
    // Earned by finding the candidate, before anyone decides whether he joins.
    AddOfficerExperience(o, 750 + MSV(o, 250));
    if (!IsOfficerOfPlayer(o)) {
        Recruit(c, o);
        return 1;
    }
    const int lord = GetOfficerLord(o);
    ShowEventNotice(EventMessage(37008, {c, o, lord}, GetOfficerCity(o)));
    EventScene scene;
    scene.Open(Lower, c);
    scene.Say(Upper, o, EventMessage(37009, {o, c}));
    scene.Say(Lower, c, EventMessage(37010, {c, o}));
    scene.Say(Upper, o, EventMessage(37011, {o, c}));
    scene.Say(Upper, o, EventMessage(37012, {o, c, lord}));
    scene.Say(Lower, c, EventMessage(37013, {c, o, lord}));
    scene.Close();
    OfferToLord(c, o, 37015);
    return 1;
}

int SparringEpisode(int o, int monthsLeft) {
    // War 90 gives 90 * 2 / 3 + 1 = 61 percent.
    if (monthsLeft != 3 || !MSC(o, GetOfficerWar(o) * 2 / 3 + 1)) return 0;
    const int r = FindInCity(o, RivalScore);
    if (r == 0xFFFF) return 0;
    // Bravery widens the random part added to war: at 5 it is 0 to 39, at 0 it is 0 to 14. A
    // weaker but braver officer can therefore win.
    const int mine = RandomBelow(static_cast<uint32_t>(5 * GetOfficerBravery(o) + 15)) + GetOfficerWar(o);
    const int theirs = RandomBelow(static_cast<uint32_t>(5 * GetOfficerBravery(r) + 15)) + GetOfficerWar(r);
    int k = 0;
    // Grades the bout from 0 to 3: behind by 16 or more is 0, behind by up to 15 is 1, level or
    // ahead by up to 25 is 2, ahead by 26 or more is 3.
    if (mine < theirs) k = theirs - mine < 16 ? 1 : 0;
    else k = mine - theirs > 25 ? 3 : 2;
    const int lead = std::max(0, GetOfficerFame(r) - GetOfficerFame(o));
    // A more famous rival pays more. With k = 2 and a rival 200 fame ahead, experience is 20 + 800
    // + 200 = 1020 and the fame gained below is 200 + 10 = 210. A grade of 0 earns experience but
    // no fame.
    AddOfficerExperience(o, lead / 10 + 400 * k + 200);
    if (k >= 1) AddOfficerFame(o, (100 << (k - 1)) + lead / 20);
    // War can rise only against a rival of higher base war, surely after a clear win and in half
    // the cases after a narrow one.
    const bool warRose = GetOfficerBaseWar(o) < 99 && GetOfficerBaseWar(o) < GetOfficerBaseWar(r) &&
                         (k == 3 || (k == 2 && MSC(o, 50)));
    if (warRose) AddOfficerWar(o, 1);
    const bool wantsToJoin = k == 3 && CompatibilityDistance(o, r) < 25;
    if (!IsOfficerOfPlayer(o)) {
        if (wantsToJoin) Recruit(r, o);
        return 1;
    }
    // Indexed by k, from the clear defeat to the clear win; the message numbers run the other way.
    static constexpr int kVerdicts[4] = {37025, 37024, 37023, 37022};
    ShowEventNotice(EventMessage(37017, {r, o, GetOfficerLord(o)}, GetOfficerCity(o)));
    EventScene scene;
    scene.Open(Upper, r);
    scene.Say(Lower, o, EventMessage(37018, {o, r}));
    scene.Say(Upper, r, EventMessage(37019, {r, o}));
    scene.Say(Lower, o, EventMessage(37020, {o, r}));
    scene.Say(Upper, r, EventMessage(37021, {r, o}));
    scene.Say(Upper, r, EventMessage(kVerdicts[k], {r, o}));
    if (k == 0) AnnounceFailure(EventMessage(kTrainingFailed, {o}));
    else AnnounceSuccess(EventMessage(k == 3 ? kTrainingWon : kTrainingPaid, {o}));
    if (wantsToJoin) {
        scene.Say(Upper, r, EventMessage(37026, {r, o}));
        scene.Say(Lower, o, EventMessage(37027, {o, r}));
    }
    scene.Close();
    if (warRose) ShowAbilityRose(o, AbilityWordText(AbilityWord::War));
    // Asked after the scene is closed, since the question opens a speech window of its own.
    if (wantsToJoin) OfferToLord(r, o, 37049);
    return 1;
}

int GiftEpisode(int o, int monthsLeft) {
    // The lambda accepts every item, so an officer who already holds anything gets no gift.
    if (IsOfficerSage(o) || monthsLeft != 9 || HoldsItemWhere(o, [](int) { return true; })) return 0;
    if (!MSC(o, GetOfficerCharm(o) / 3 + 1)) return 0;
    const int item = PickUnownedItem();
    // The item is looked for before anything is awarded, so an empty pool leaves the officer as he
    // was.
    if (item == kNoItem) return 0;
    GiveItem(item, o);
    AddOfficerExperience(o, 750);
    if (!IsOfficerOfPlayer(o)) return 1;
    ShowEventNotice(EventMessage(26000, {o}, GetOfficerCity(o)));
    EventScene scene;
    scene.Open(Upper, o);
    scene.Say(Lower, kPopulaceFace, EventMessage(26001, {o}));
    scene.Say(Upper, o, EventMessage(26002, {o}));
    scene.Say(Lower, kPopulaceFace, EventMessage(26003, {o}, 255, GetItemName(item)));
    scene.Say(Upper, o, EventMessage(26004, {o}));
    scene.Say(Lower, kPopulaceFace, EventMessage(26005, {o}));
    scene.Say(Upper, o, EventMessage(26006, {o}));
    scene.Close();
    return 1;
}

int WaterTrainingEpisode(int o, int) {
    // Formations are a bit set, one bit per number. The episode ends for good once bit 12 is set.
    if ((GetOfficerFormations(o) & (1 << kWaterFormationNumber)) != 0) return 0;
    if (!MSC(o, GetOfficerWar(o) * 2 / 3 + 1) || !IsWatersideCity(GetOfficerCity(o))) return 0;
    // War 80 and bravery 5 set 80 plus 0 to 24 against 75 plus 0 to 24. The left side must be
    // strictly greater, so a tie fails.
    const bool success = GetOfficerWar(o) + MSV(o, 5 * GetOfficerBravery(o)) > 75 + MSV(o, 25);
    bool learned = false;
    if (success) {
        AddOfficerExperience(o, 1500 + MSV(o, 250));
        AddOfficerFame(o, 500 + MSV(o, 100));
        // Success does not bring the formation by itself: intelligence 70 and war 80 give (210 +
        // 160) / 10 = 37 percent.
        learned = MSC(o, (3 * GetOfficerIntelligence(o) + 2 * GetOfficerWar(o)) / 10);
        if (learned) LearnOfficerFormation(o, kWaterFormationNumber);
    } else {
        AddOfficerExperience(o, 200 + MSV(o, 100));
    }
    if (!IsOfficerOfPlayer(o)) return 1;
    ShowEventNotice(EventMessage(37050, {o}, GetOfficerCity(o)));
    EventScene scene;
    scene.Open(Upper, o);
    scene.Say(Lower, kPopulaceFace, EventMessage(37051, {o}));
    scene.Say(Upper, o, EventMessage(37052, {o}));
    scene.Say(Upper, o, EventMessage(success ? 37053 : 37054, {o}));
    if (learned) {
        scene.Say(Upper, o, EventMessage(37055, {o}));
        ShowFormationLearned(o, kWaterFormationNumber);
    }
    scene.Say(Lower, kPopulaceFace, EventMessage(success ? 37056 : 37057, {o}));
    scene.Close();
    if (success) AnnounceSuccess(EventMessage(kTrainingPaid, {o}));
    else AnnounceFailure(EventMessage(kTrainingFailed, {o}));
    return 1;
}

int RuffianEpisode(int o, int) {
    if (MSC(o, 60)) return 0;
    const int r = FindInCity(o, RuffianScore);
    // The episode goes on without a ruffian: he then adds no war to the opposing side and nobody
    // can join, and another opening line is spoken.
    const bool found = r != 0xFFFF;
    // A tie is a failure. With a roll of 40 and a ruffian of war 60 the opposing side is 40 + 60 +
    // 20 = 120, so an officer of war 85 needs more than 35 from his bravery roll.
    const bool failure = MonthSeededValue(100, r, 0xFFFF) + (found ? GetOfficerWar(r) : 0) + 20 >=
                         GetOfficerWar(o) + MSV(o, 10 * GetOfficerBravery(o));
    bool wantsToJoin = false;
    if (failure) {
        AddOfficerExperience(o, 200 + MSV(o, 100));
    } else {
        AddOfficerExperience(o, 1250 + MSV(o, 250));
        AddOfficerFame(o, 400 + MSV(o, 100));
        // Considered after a success alone, and the ruffian needs a duty above 4 besides a
        // compatibility distance of at most 24.
        wantsToJoin = found && CompatibilityDistance(o, r) <= 24 && GetOfficerDuty(r) > 4;
    }
    if (!IsOfficerOfPlayer(o)) {
        if (wantsToJoin) Recruit(r, o);
        return 1;
    }
    const bool success = !failure;
    ShowEventNotice(EventMessage(37028, {o}, GetOfficerCity(o)));
    {
        // The scene lives in its own block, so it is destroyed before the notice that follows.
        EventScene scene;
        scene.Open(Upper, o);
        scene.Say(Lower, kPopulaceFace, EventMessage(found ? 37029 : 37030, {o, r}));
        scene.Say(Upper, o, EventMessage(37031, {o}));
    }
    if (success) AnnounceSuccess(EventMessage(37033, {o}));
    else AnnounceFailure(EventMessage(37034, {o}));
    if (wantsToJoin) {
        EventScene scene;
        scene.Say(Lower, r, EventMessage(37035, {r, o}));
        scene.Say(Upper, o, EventMessage(37036, {o, r}));
    }
    if (success) AnnounceSuccess(EventMessage(kTrainingPaid, {o}));
    else AnnounceFailure(EventMessage(kTrainingFailed, {o}));
    {
        EventScene scene;
        scene.Open(Upper, o);
        scene.Say(Lower, kPopulaceFace, EventMessage(success ? 37037 : 37038, {o}));
        if (success) scene.Say(Upper, o, EventMessage(37039, {o}));
    }
    if (wantsToJoin) OfferToLord(r, o, 37049);
    return 1;
}

int SelfTrainingEpisode(int o, int) {
    if (!MSC(o, 20)) return 0;
    AddOfficerExperience(o, 1500 + MSV(o, 250));
    const int f = RandomBelow(7);
    const int g = RandomBelow(7);
    // Bravery and calm are weighed against each other with a little chance: bravery 5 with g = 3
    // gives 39, calm 3 with f = 3 gives 25. The added 1 keeps both weights above zero.
    const uint32_t p = SharePercent(static_cast<uint32_t>(g + 7 * GetOfficerBravery(o) + 1),
                                    static_cast<uint32_t>(f + 7 * GetOfficerCalm(o) + 1));
    const bool brave = MSC(o, static_cast<int>(p));
    const char* rose = nullptr;
    if (brave) {
        // The brave way leads to war alone and needs a small roll: bravery 8 gives 8 / 2 + 2 = 6
        // percent. The calm way below may raise one of the three other abilities.
        if (GetOfficerBaseWar(o) <= 98 && MSC(o, GetOfficerBravery(o) / 2 + 2)) {
            AddOfficerWar(o, 1);
            rose = AbilityWordText(AbilityWord::War);
        }
    } else if (MSC(o, GetOfficerCalm(o) / 2 + 2)) {
        rose = RaiseRandomAbility(o);
    }
    if (!IsOfficerOfPlayer(o)) return 1;
    ShowEventNotice(EventMessage(37041, {o}, GetOfficerCity(o)));
    {
        CentredSpeech speech(o, nullptr);
        speech.Say(EventMessage(37042, {o}));
        speech.Say(EventMessage(brave ? 37044 : 37045, {o}));
        // A null rose means that no ability went up; the closing line and the extra notice both
        // follow it.
        speech.Say(EventMessage(rose != nullptr ? 37047 : 37048, {o}));
    }
    if (rose != nullptr) ShowAbilityRose(o, rose);
    AnnounceSuccess(EventMessage(kTrainingPraised, {o}));
    return 1;
}

// Leaves seals out, and reports an empty pool as kNoItem, where PickUnownedItemOf gives -1.
int PickUnownedItem() {
    int items[kItemCount];
    int count = 0;
    for (int item = 0; item < kItemCount; ++item) {
        if (ItemExists(item) && GetItemOwner(item) == 0xFFFF && !IsSealItem(item)) items[count++] = item;
    }
    if (count == 0) return kNoItem;
    return items[MonthSeededValue(count, 0xFFFF, 0xFFFF)];
}

const char* RaiseRandomAbility(int o) {
    struct Choice {
        AbilityWord word;
        int value;
        // Keeps the function that raises an ability next to its word, so the entry drawn supplies
        // both.
        int (*add)(int, int);
    };
    const Choice all[3] = {
        {AbilityWord::Intelligence, GetOfficerBaseIntelligence(o), AddOfficerIntelligence},
        {AbilityWord::Politics, GetOfficerBasePolitics(o), AddOfficerPolitics},
        {AbilityWord::Charm, GetOfficerCharm(o), AddOfficerCharm},
    };
    Choice open[3];
    int count = 0;
    for (const Choice& choice : all) {
        // An ability that has reached 99 does not enter the draw.
        if (choice.value < 99) open[count++] = choice;
    }
    for (int k = 0; k < 30; ++k) {
        const int i = RandomBelow(static_cast<uint32_t>(count));
        const int j = RandomBelow(static_cast<uint32_t>(count));
        std::swap(open[i], open[j]);
    }
    if (count == 0) return nullptr;
    open[0].add(o, 1);
    return AbilityWordText(open[0].word);
}

int AskLordToRecruit(int candidate, int lord, const char* text) {
    // The window stays open behind the question, so the candidate can answer the decision in it.
    CentredSpeech speech(candidate, text);
    const int yes = AskBesideSpeaker(speech, EventMessage(kRecruitQuestion, {lord}));
    speech.Say(EventMessage(yes ? kThanksForTaking : kRefused, {candidate, lord}));
    return yes;
}

void Recruit(int candidate, int officer) {
    const int ruler = GetOfficerRuler(officer);
    const int home = RulerHomeCity(ruler);
    // Does nothing when the officer has no ruler, the ruler has no home city, or the candidate is
    // no longer free. The last test matters because JoinFromFree is passed below.
    if (ruler == 255 || home == kNoCity || !IsOfficerFree(candidate)) return;
    // The newcomer goes to the ruler's home city, which need not be the one where he was found.
    TransferOfficer(candidate, ruler, home, JoinFromFree);
    ClearOfficerActed(candidate);
}
