/*
 * Decides when a game with end conditions is over, and keeps the rulers' target officers filled
 * while it runs. CheckEndConditions leads the check: FindGameEnd puts the living rulers in order,
 * turns them into a list of announcements, shows these and clears the conditions, and the player
 * then chooses between playing on and the title screen. Ruler lists passed between the functions
 * end with 255, while 0xFFFF stands for no officer or no condition. InstallEndConditionSteps hooks
 * both the check and the replacement into the rest of the game.
 */
#include "game/end_conditions.h"

#include "baselib/random.h"
#include "data/end_condition_targets.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/id_list_sort.h"
#include "data/officer_sorting.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "game/map_panel_calls.h"
#include "game/month_steps.h"
#include "media/frame_pacing.h"
#include "media/music.h"
#include "media/palette_ops.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/speech_window.h"

namespace {

constexpr int kTargetDiedMessage = 52004;
constexpr int kTargetCrownedMessage = 52005;
constexpr int kComputerWonMessage = 52006;  // + the kind met last, 0..4
constexpr int kTimeOutMessage = 52011;
constexpr int kShortageMessage = 52012;
constexpr int kVictoryMessage = 52013;
constexpr int kPlayOnQuestion = 52014;
constexpr int kNoConditionsNotice = 52015;
constexpr int kFirstVictoryStill = 29;
constexpr int kVictoryMusic = 18;
constexpr int kOutcomeMusic = 19;
constexpr int kEvaluationMode = 1;
constexpr int kNoSound = 0xFFFF;

void (*EvaluationScreen)(int ruler, int mode) = nullptr;

// The first pool officer that is not already one of the ruler's targets.
int PickReplacement(int ruler) {
    uint32_t pool[kOfficerCount + 1];
    const int count = ListCandidateOfficers(pool);
    const int n = GetTargetOfficerCount();
    if (count < n || count == 0) return 0xFFFF;
    // The shuffle has to precede the sort: the loop below takes the first officer that fits, so
    // shuffling afterwards would throw the sort's ranking away.
    ShuffleOfficers(pool, count);
    SortTargetOfficerPool(pool, ruler);
    for (int i = 0; i < count; ++i) {
        const int officer = static_cast<int>(pool[i]);
        bool already = false;
        // The slot being refilled still holds the leaving officer here, so he cannot be picked as
        // his own replacement even if the pool lists him.
        for (int slot = 0; slot < n && !already; ++slot) already = GetTargetOfficer(ruler, slot) == officer;
        if (!already) return officer;
    }
    return 0xFFFF;
}

void PlayOnce(int scene) {
    PlaySceneMusic(scene);
    SetMusicRepeat(0);
}

}  // namespace

void ReplaceTargetOfficer(int officer, int cause) {
    if (!TestEndCondition(EndTargetOfficers) || officer == 0xFFFF) return;
    const int n = GetTargetOfficerCount();
    uint32_t rulers[kRulerCount + 1];
    ListRulers(0, rulers);
    for (const uint32_t* r = rulers; *r != 255; ++r) {
        const int ruler = static_cast<int>(*r);
        int slot = 0;
        while (slot < n && GetTargetOfficer(ruler, slot) != officer) ++slot;
        if (slot >= n) continue;
        // The pick is made anew for each ruler, so two rulers who shared the target may get
        // different officers. Without a pick the slot stays as it is and nothing is shown.
        const int replacement = PickReplacement(ruler);
        if (replacement == 0xFFFF) continue;
        if (IsPlayerRuler(ruler)) {
            uint32_t officers[20];
            // The message takes its officers by position: the ruler, the one who leaves, the new
            // target. The other entries hold 0xFFFF for no officer.
            for (uint32_t& o : officers) o = 0xFFFF;
            officers[0] = static_cast<uint32_t>(GetRulerOfficer(ruler));
            officers[1] = static_cast<uint32_t>(officer);
            officers[2] = static_cast<uint32_t>(replacement);
            const int message = cause == 0 ? kTargetDiedMessage : kTargetCrownedMessage;
            ShowMessage(FormatMessageWithOfficers(message, officers), kNoSound, 0xFFFF);
        }
        SetTargetOfficer(ruler, slot, replacement);
    }
}

// 100 lies outside the random range, so a sort by these keys keeps persons' rulers apart from
// computer rulers and mixes only the latter.
uint32_t EndOrderKey(int ruler) {
    return IsPlayerRuler(ruler) ? 100u : static_cast<uint32_t>(RandomBelow(kRulerCount) + 1);
}

// Counts active and met conditions side by side. With kinds 0, 2 and 3 active and all met, both
// counts are 3 and the result is 3; if kind 2 is missed, 2 of 3 are met and the result is 0xFFFF.
// The test for active > 0 keeps a game without conditions from counting as won.
int GetMetConditionKind(int ruler) {
    int active = 0, met = 0, last = 0xFFFF;
    for (int kind = 0; kind < kEndConditionKinds; ++kind) {
        if (!TestEndCondition(1 << kind)) continue;
        ++active;
        if (TestEndConditionKind(ruler, kind)) {
            ++met;
            last = kind;
        }
    }
    return active > 0 && met >= active ? last : 0xFFFF;
}

int ListEndRulers(uint32_t* rulers) {
    const int count = ListRulers(0, rulers);
    uint32_t keys[kRulerCount + 1];
    // The keys are drawn once before the sort, since EndOrderKey gives a computer ruler a
    // different number at each call.
    for (int i = 0; i < count; ++i) keys[i] = EndOrderKey(static_cast<int>(rulers[i]));
    SortIdListByKeys(rulers, count, keys, 0, nullptr);
    return count;
}

int ListGameEndAnnouncements(const uint32_t* rulers, EndAnnouncement* out) {
    if (rulers[0] == 255) return 0;
    const int years = GetTimeLimitYears();
    // A limit of 0 years means none; 20 years run out once the month count reaches 240. This test
    // and the shortage below come before the rulers' results, so either one replaces every victory
    // with a single announcement.
    if (years > 0 && GetMonthCount() >= years * 12) {
        out[0] = EndAnnouncement{255, kEndOutcomeTimeOut, false};
        return 1;
    }
    // Called without a buffer, just for the number of candidates.
    if (TestEndCondition(EndTargetOfficers) && ListCandidateOfficers(nullptr) < GetTargetOfficerCount()) {
        out[0] = EndAnnouncement{255, kEndOutcomeShortage, false};
        return 1;
    }
    int count = 0;
    bool personWon = false;
    for (const uint32_t* r = rulers; *r != 255 && count < kRulerCount; ++r) {
        const int ruler = static_cast<int>(*r);
        const int kind = GetMetConditionKind(ruler);
        if (kind == 0xFFFF) continue;
        const bool person = IsPlayerRuler(ruler);
        // After a person's victory the first computer ruler that has also won ends the list.
        // Further persons who come before it are still added, so several can win together.
        if (!person && personWon) break;
        personWon = personWon || person;
        out[count++] = EndAnnouncement{ruler, kind, person};
    }
    return count;
}

int FindGameEnd() {
    uint32_t rulers[kRulerCount + 1];
    ListEndRulers(rulers);
    EndAnnouncement announcements[kRulerCount];
    const int count = ListGameEndAnnouncements(rulers, announcements);
    if (count == 0) return 0;
    for (int i = 0; i < count; ++i) {
        const EndAnnouncement& a = announcements[i];
        if (a.victory) AnnouncePlayerVictory(a.ruler);
        else AnnounceEndOutcome(a.ruler, a.kind);
    }
    ShowProgressToHumans(rulers);
    // Cleared only after the announcements, because AnnouncePlayerVictory looks among the active
    // conditions for its picture.
    ClearEndConditions(0xFF);
    return 1;
}

int CheckEndConditions() {
    if (GetEndConditions() == 0) return 0;
    if (FindGameEnd() == 0) return 0;
    // A yes plays on. The conditions are already cleared, so later checks stop at the first test
    // above.
    if (AskYesNo(FormatMessage(kPlayOnQuestion)) != 0) {
        ShowTimedMessage(FormatMessage(kNoConditionsNotice), kNoSound, 2, 0xFFFF);
        return 0;
    }
    FadeToBlack();
    CloseResidentMapPanel();
    // The first flag makes the next pass of the main loop open the title screen; clearing the
    // second keeps the unification ending from following this one.
    SetProgressFlag(ProgressBackToTitle);
    ClearProgressFlag(ProgressUnified);
    return 1;
}

void AnnounceEndOutcome(int ruler, int kind) {
    // Kinds 0 to 4 are added to the base, so kind 2 gives message 52008; the two outcomes without
    // a ruler have their own numbers.
    int message = kComputerWonMessage + kind;
    if (kind == kEndOutcomeShortage) message = kShortageMessage;
    else if (kind == kEndOutcomeTimeOut) message = kTimeOutMessage;
    const int officer = ruler == 255 ? 0xFFFF : GetRulerOfficer(ruler);
    PlayOnce(kOutcomeMusic);
    ShowMessage(FormatMessageWithOfficer(message, officer), kNoSound, 0xFFFF);
    StopMusic();
}

void AnnouncePlayerVictory(int ruler) {
    int kind = 0;
    // Picks the picture of an active condition by searching from a random kind and wrapping round.
    // With kinds 0 and 1 active and a start of 3, it tests 3, 4 and 0 and takes 0.
    const int start = RandomBelow(kEndConditionKinds);
    for (int i = 0; i < kEndConditionKinds; ++i) {
        const int k = (start + i) % kEndConditionKinds;
        if (TestEndCondition(1 << k)) {
            kind = k;
            break;
        }
    }
    PlayOnce(kVictoryMusic);
    ShowEventStill(kFirstVictoryStill + kind, FormatMessageWithOfficer(kVictoryMessage, GetRulerOfficer(ruler)),
                   kNoSound, true);
    StopMusic();
}

void ShowProgressToHumans(const uint32_t* rulers) {
    if (EvaluationScreen == nullptr) return;
    for (const uint32_t* r = rulers; *r != 255; ++r) {
        if (IsPlayerRuler(static_cast<int>(*r))) EvaluationScreen(static_cast<int>(*r), kEvaluationMode);
    }
}

void SetEvaluationScreen(void (*screen)(int ruler, int mode)) { EvaluationScreen = screen; }

void InstallEndConditionSteps() {
    // The result is dropped here; the main loop learns of the return to the title from
    // ProgressBackToTitle.
    GetMonthSteps().checkEndConditions = [] { CheckEndConditions(); };
    GetWorldHooks().targetOfficerDied = [](int officer) { ReplaceTargetOfficer(officer, 0); };
}
