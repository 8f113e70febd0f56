/*
 * Leads the player through the set-up of a new game, then turns the choices into world tables.
 * RunNewGame drives it: it resets the shared lists and counts, loads a scenario, takes the choice
 * of rulers, settings and end conditions, and only then places new rulers and registered officers.
 * Backing out of a choice returns 0 before that placement. Officer status carries state between
 * the steps: a registered officer who is still OfficerDead is free to be placed.
 */
#include "game/new_game.h"

#include <algorithm>
#include <array>
#include <memory>

#include "baselib/platform_help.h"
#include "baselib/random.h"
#include "baselib/text.h"
#include "data/city_table.h"
#include "data/custom_files.h"
#include "data/end_condition_targets.h"
#include "data/game_state.h"
#include "data/officer_sorting.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/scenario_file.h"
#include "data/world_image.h"
#include "game/end_condition_setup.h"
#include "game/fictional_options.h"
#include "game/game_texts.h"
#include "game/game_settings.h"
#include "game/new_rulers.h"
#include "game/ruler_selection.h"
#include "media/palette_ops.h"
#include "screens/background_fill.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

// Static storage starts as zeros, which is not the empty mark, so ResetNewGameState has to fill
// the places with kNoOfficer before the ruler selection reads them.
uint16_t NewRulerMembers[kNewRulerSlots][kNewRulerMemberSlots];
int ChosenRulerCount = 0;
int NewRulerCount = 0;

namespace {

constexpr int kRegistryYear = 183;
constexpr int kFirstScenarioTitle = 13020;
constexpr int kNoEndConditionNotice = 52003;
constexpr int kLastRegisteredSlot = kFirstCustomOfficer + kCustomOfficerCount - 1;
constexpr int kBoostGold = 2000;
constexpr int kBoostFood = 2000;
constexpr int kBoostSoldiers = 10000;

char Titles[kScenarioCount][kScenarioTitleBytes];

bool AnyPersonPlays() {
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        if (TestPlayerControl(ruler)) return true;
    }
    return false;
}

// The registered records (charm not 0) among officers 293..400, youngest
// last; ended by 0xFFFF.
int ListRegisteredOfficers(std::array<uint32_t, kOfficerCount + 1>& list) {
    int count = 0;
    for (int officer = kFirstCustomOfficer; officer <= kOfficerCount; ++officer) {
        if (GetOfficerBaseCharm(officer) != 0) list[static_cast<size_t>(count++)] = static_cast<uint32_t>(officer);
    }
    // The sort needs this end mark; the array has one place more than there are officers, so it
    // fits even when the list is full.
    list[static_cast<size_t>(count)] = kNoOfficer;
    SortOfficersByAttributeDefault(list.data(), AttrAge, nullptr);
    return count;
}

}  // namespace

int RunNewGame() {
    // A scenario that cannot be read leaves the tables as they were.
    auto before = std::make_unique<WorldImage>();
    // Has to come before ResetNewGameState, or a failed load would bring back the emptied tables.
    CaptureWorld(*before);
    ResetNewGameState();
    const int scenario = ChooseScenario();
    if (scenario == 0) return 0;
    if (LoadScenario(scenario) == 0) {
        CommitWorld(*before);
        ShowMessage(ScenarioUnreadableText, 0xFFFF, 0xFFFF);
        return 0;
    }
    // Needed again after the load: the reset set every charm to 0, and the birth years are shifted
    // by GetYear, which must be read with the scenario in place.
    PrepareRegisteredOfficers();
    if (ChoosePlayerRulers() == 0) return 0;
    ApplySeasonPalette();
    for (;;) {
        if (RunGameSettings() == 0) return 0;
        // A 0 from the end conditions leads back to the settings, but only while a person plays;
        // without one the loop ends either way.
        if (RunEndConditionSetup() != 0 || !AnyPersonPlays()) break;
    }
    if (AnyPersonPlays() && CountEndConditions() == 0)
        ShowTimedMessage(FormatMessage(kNoEndConditionNotice), 0xFFFF, 2, 0xFFFF);
    FadeToBlack();
    PlaceNewRulers();
    PlaceRegisteredOfficers();
    ApplyFictionalOptions();
    // Goes by who holds each city at this moment, so it follows the steps that hand out cities.
    BoostComputerCities();
    FillScreenBackground();
    ChooseAllRulerTargets();
    SeedFirstMonth();
    return 1;
}

void SeedFirstMonth() {
    if (GetMonthSeed() == 0) ReseedMonthChance();
}

void ResetNewGameState() {
    for (auto& slot : NewRulerMembers) std::fill(std::begin(slot), std::end(slot), kNoOfficer);
    PrepareRegisteredOfficers();
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        SetOfficerCharm(officer, 0);
        SetOfficerStatus(officer, OfficerDead);
    }
    ClearAllPlayerControl();
    ChosenRulerCount = 0;
    NewRulerCount = 0;
}

// Each index has its own static buffer, so the pointers ChooseScenario collects stay valid side by
// side.
const char* ScenarioTitle(int index) {
    if (index < 0 || index >= kScenarioCount) return "";
    CopyText(Titles[index], FormatMessage(kFirstScenarioTitle + index));
    return Titles[index];
}

int ChooseScenario() {
    PushHelpContext(kScenarioChoiceHelpContext);
    const char* titles[kScenarioCount];
    for (int i = 0; i < kScenarioCount; ++i) titles[i] = ScenarioTitle(i);
    const int choice = ChooseFromStrings(kScenarioCount, titles, true, kScenarioCount, 0);
    PopHelpContext();
    // The list counts from 0 and scenarios from 1: entry 0 gives 1, entry 10 gives 11, and a
    // result outside the list gives 0.
    return choice >= 0 && choice < kScenarioCount ? choice + 1 : 0;
}

void PrepareRegisteredOfficers() {
    if (LoadCustomOfficers() == 0) return;
    SetProgressFlag(ProgressCustomOfficers);
    // The file keeps birth years as of the registry's year; only the records
    // just read are shifted, so that no officer is shifted twice, and none is
    // born after the current year.
    const int shift = GetYear() - kRegistryYear;
    // Birth years are stored as years after 100. In 190 the shift is 7 and the latest birth 90, so
    // a stored 60 becomes 67, while 85 would become 92 and is held at 90.
    const int latestBirth = std::clamp(GetYear() - 100, 0, 255);
    for (int officer = kFirstCustomOfficer; officer <= kLastRegisteredSlot; ++officer)
        SetOfficerBirthYear(officer, std::clamp(GetOfficerBirthYear(officer) + shift, 0, latestBirth));
    for (int officer = kFirstCustomOfficer; officer <= kOfficerCount; ++officer)
        SetOfficerStatus(officer, OfficerDead);
}

void PlaceRegisteredOfficers() {
    std::array<uint32_t, kOfficerCount + 1> registered{};
    const int count = ListRegisteredOfficers(registered);
    const bool takePart = TestProgressFlag(ProgressCustomOfficers);
    for (int i = 0; i < count; ++i) {
        const int officer = static_cast<int>(registered[static_cast<size_t>(i)]);
        const int status = GetOfficerStatus(officer);
        if (takePart) {
            // Officers already taken as rulers or members have another status and keep their
            // place.
            if (status != OfficerDead) continue;
            SetOfficerStatus(officer, OfficerWaiting);
            SetOfficerCity(officer, 1 + RandomBelow(kCityCount));
            AssignOfficerPosts(officer, PostSpecial);
            SetOfficerRuler(officer, 255);
            ResetOfficerCareer(officer);
            ClearOfficerItemMarks(officer, 0xFFFFFFFFu);
        } else if (status != OfficerRuler && status != OfficerStrategist && status != OfficerGeneral) {
            // With registered officers left out, those in a realm as ruler, strategist or general
            // still stay; the rest are taken out of play.
            SetOfficerStatus(officer, OfficerDead);
        }
    }
}

void BoostComputerCities() {
    if (GetDifficulty() != 2 || !AnyPersonPlays()) return;
    for (int city = 1; city <= kCityCount; ++city) {
        const int ruler = GetCityRuler(city);
        if (ruler == 255 || TestPlayerControl(ruler)) continue;
        // Added once per city, so a computer ruler with three cities gains 6000 gold and 6000
        // food.
        AddRulerGold(ruler, kBoostGold);
        AddRulerFood(ruler, kBoostFood);
        MergeCityReserve(city, kBoostSoldiers, 30, 20);
    }
}
