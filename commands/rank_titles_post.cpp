// The rank titles of the personnel group's posts: a ruler names an officer
// to a title his fame has earned; a title another officer held passes over
// and that officer is given a title in turn. A title that allows fewer
// soldiers than he leads sends the rest back to his city, when the person
// agrees.
#include <array>
#include <cstdint>

#include "commands/command_lists.h"
#include "commands/personnel_commands.h"
#include "data/entity_queries.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/rank_title.h"
#include "data/ruler_rules.h"
#include "screens/officer_table.h"
#include "screens/rank_list.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

namespace {

constexpr uint32_t kNoneChosen = 0xFFFF;
constexpr OfficerFilter kServing = 31;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kFameSortColumn = 6;

constexpr int kNobodyEligible = 18069;
constexpr int kOfficerTitle = 18070;
constexpr int kTitleListTitle = 18071;

// "Soldiers will be lost. Is that well?"
constexpr const char* kLoseSoldiers =
    "\x95\xba\x82\xf0\x8e\xb8\x82\xa4\x8e\x96\x82\xc9\x82\xc8\x82\xe8\x82\xdc\x82\xb7\x81\x42\n"
    "\x82\xe6\x82\xeb\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81\x48";

bool MayHoldTitle(int officer) {
    const int status = GetOfficerStatus(officer);
    return status != OfficerRuler && status != OfficerStrategist && IsOfficerRankEligible(officer);
}

// The titles his fame reaches, 255-ended, for the title list.
void ListEarnedTitles(int officer, std::array<uint32_t, kRankTitleCount + 1>& titles) {
    int n = 0;
    for (int t = 0; t < kRankTitleCount; ++t)
        if (GetRankFameNeeded(t) <= GetOfficerFame(officer)) titles[n++] = static_cast<uint32_t>(t);
    titles[n] = kNoRankTitle;
}

int ChooseTitleFor(int ruler, int officer) {
    std::array<uint32_t, kRankTitleCount + 1> titles{};
    ListEarnedTitles(officer, titles);
    return ChooseRankTitle(ruler, titles.data(), 0, FormatMessageWithOfficer(kTitleListTitle, officer));
}

}  // namespace

bool SetRankWithSoldierCheck(int officer, int title) {
    const int old = GetOfficerRank(officer);
    SetOfficerRank(officer, title);
    const int excess = GetOfficerSoldiers(officer) - GetOfficerMaxSoldiers(officer);
    if (excess <= 0) return true;
    if (!AskYesNo(kLoseSoldiers)) {
        SetOfficerRank(officer, old);
        return false;
    }
    ReturnOfficerSoldiers(officer, GetOfficerCity(officer), excess);
    return true;
}

int RankTitlesPost(int ruler) {
    CommandOfficerList officers{};
    if (ListRulerOfficersWhere(ruler, kServing, MayHoldTitle, officers) == 0) {
        AnnounceFailureMessage(kNobodyEligible);
        return 0;
    }
    int changed = 0;
    for (;;) {
        int officer = ChooseOfficerSorted(officers.data(), kOfficerColumns, 0, kFameSortColumn,
                                          FormatMessage(kOfficerTitle));
        if (officer == static_cast<int>(kNoneChosen)) return changed;
        // The chosen officer first; then whoever a title was taken from,
        // until a title nobody else held is given.
        bool first = true;
        while (!IsNoOfficer(officer)) {
            int title = ChooseTitleFor(ruler, officer);
            if (IsNoRankTitle(title)) {
                if (first) break;
                title = kNoRankTitle;  // he stays without a title
            }
            const int holder = IsNoRankTitle(title) ? static_cast<int>(kNoneChosen) : FindRankHolder(ruler, title);
            if (!SetRankWithSoldierCheck(officer, title)) continue;
            changed = 1;
            first = false;
            if (IsNoOfficer(holder) || holder == officer) break;
            SetOfficerRank(holder, kNoRankTitle);
            officer = holder;
        }
    }
}
