/*
 * Shows officers as rows of a sortable table and turns the marks made in it into a result for the
 * caller. The pick functions settle the column sets and go through RunOfficerTable, which reuses
 * or creates the window, waits, and after closing writes the marks back to the officers' career
 * flags. The window keeps pointers to the caller's list and to the column sets, so these must
 * outlive it. Kept, ListMarks, OfficerListState and the two static column sets are shared, so one
 * such table can run at a time.
 */
#include "screens/officer_table.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "baselib/formatter.h"
#include "baselib/panel_manager.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/item_table.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/rank_title.h"
#include "data/ruler_table.h"
#include "screens/battle_texts.h"
#include "screens/list_sorting.h"
#include "ui/dialog_result.h"

ListState OfficerListState;

// The index here is the column number in the switches of CellSortKey and CellText, so moving an
// entry means changing both. An entry holds the title, a width and an attribute code; -1 means
// that the switches supply the value. Loyalty has a code and cases of its own as well.
const ListColumn OfficerColumnTable[kOfficerColumnCount] = {
    {"\x95\x90\x8F\xAB\x96\xBC", 10, -1},                  // 武将名
    {"\x8C\x4E\x8E\xE5\x96\xBC", 10, -1},                  // 君主名
    {"\x8F\x8A\x8D\xDD", 4, -1},                           // 所在
    {"\x90\x67\x95\xAA", 4, -1},                           // 身分
    {"\x8B\x43\x97\xCD", 4, AttrVigour},                   // 気力
    {"\x8D\x73\x93\xAE", 4, -1},                           // 行動
    {"\x95\x90\x97\xCD", 4, AttrWar},                      // 武力
    {"\x92\x6D\x97\xCD", 4, AttrIntelligence},             // 知力
    {"\x90\xAD\x8E\xA1", 4, AttrPolitics},                 // 政治
    {"\x96\xA3\x97\xCD", 4, AttrCharm},                    // 魅力
    {"\x92\x89\x90\xBD", 4, AttrLoyalty},                  // 忠誠
    {"\x94\x4E\x97\xEE", 4, -1},                           // 年齢
    {"\x8C\x6F\x8C\xB1\x92\x6C", 6, AttrExperience},       // 経験値
    {"\x97\x45\x96\xBC", 5, AttrFame},                     // 勇名
    {"\x95\xBA\x8E\x6D", 6, AttrSoldiers},                 // 兵士
    {"\x8C\x50\x97\xFB", 4, AttrTraining},                 // 訓練
    {"\x8E\x6D\x8B\x43", 4, AttrMorale},                   // 士気
    {"\x8F\x6F\x90\x77\x90\x77\x8C\x60", 8, -1},           // 出陣陣形
    {"\x93\xC1\x8E\xEA\x8B\x5A\x94\x5C", 34, -1},          // 特殊技能
    {"\x8F\xAB\x8C\x52", 8, -1},                           // 将軍
    {"\x92\x53\x93\x96", 4, -1},                           // 担当
    {"\x8F\xB8\x90\x69", 4, -1},                           // 昇進
    {"\xB1\xB2\xC3\xD1", 4, -1},                           // ｱｲﾃﾑ
    {"\x90\xED\x93\xAC\x89\xC2\x94\x5C", 8, -1},           // 戦闘可能
    {"\x8F\x6F\x90\x77\x90\x94", 6, AttrSorties},          // 出陣数
    {"\x8F\x9F\x97\x98\x90\x94", 6, AttrWins},             // 勝利数
    {"\x94\x73\x96\x6B\x90\x94", 6, AttrLosses},           // 敗北数
    {"\x95\xDF\x8A\x6C\x90\x94", 6, AttrCaptures},         // 捕獲数
    {"\x94\xED\x95\xDF\x8A\x6C", 6, AttrTimesCaptured},    // 被捕獲
    {"\x8F\xE9\x90\xE8\x97\xCC", 6, AttrCastlesTaken},     // 城占領
    {"\x88\xEA\x8B\x52\x8F\x9F\x97\x98", 8, AttrDuelWins},    // 一騎勝利
    {"\x88\xEA\x8B\x52\x94\x73\x96\x6B", 8, AttrDuelLosses},  // 一騎敗北
    {"\x88\xEA\x8B\x52\x95\xAA\x82\xAF", 8, AttrDuelDraws},   // 一騎分け
};

const uint32_t OfficerFormationColumns[14] = {0, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, kColumnListEnd};

namespace {

constexpr uint32_t kDetailedColumns[] = {0,  1,  2,  3,  20, 4,  5,  6,  7,  8,  9,  10, 11, 14, 15, 16, 12,
                                         13, 21, 19, 17, 18, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
constexpr uint32_t kMarchColumn = 23;
constexpr int kNormalViewId = 266, kFormationViewId = 267;
constexpr int kDetailedId = 258, kBriefId = 259;

constexpr const char* kDashes = "\x81\x7C\x81\x7C\x81\x7C\x81\x7C";  // －－－－
constexpr const char* kNoCityText = " \x81\x7C\x81\x7C";            //  －－
constexpr const char* kPostNames[6] = {
    "\x8C\x52\x8E\x96",  // 軍事
    "\x90\x6C\x8E\x96",  // 人事
    "\x93\xE0\x90\xAD",  // 内政
    "\x8C\x76\x97\xAA",  // 計略
    "\x8A\x4F\x8C\xF0",  // 外交
    "\x93\xC1\x8E\xEA",  // 特殊
};
constexpr const char* kNoPost = "\x81\x7C\x81\x7C";  // －－
constexpr const char* kActed = " \x8D\xCF";          //  済
constexpr const char* kNotActed = " \x96\xA2";       //  未
constexpr const char* kCanPromote = "\x89\xC2\x94\x5C";  // 可能
constexpr const char* kCannotPromote = "\x95\x73\x89\xC2";  // 不可
constexpr const char* kNone = "\x82\xC8\x82\xB5";           // なし
constexpr const char* kKnown = "\x81\x9B";                  // ○
constexpr const char* kUnknown = "\x81\x7E";                // ×
constexpr const char* kHeldCount = "%*u\x95\x69";           // %*u品
constexpr const char* kDays = "%*u\x93\xFA\x8A\xD4";        // %*u日間

// The one table; it stays open between calls while rows are reported.
KeptTable Kept;
// The column sets of the table in use (they outlive a kept window).
uint32_t BriefSet[26];
uint32_t DetailedSet[34];

bool IsFormationColumn(uint32_t column) { return column >= kFirstFormationColumn && column < kFirstFormationColumn + 12; }

// Officers without a ruler also give 255, so without the first test they would count as the
// turning ruler's whenever there is no current ruler.
bool OfTurningRuler(int officer) { return CurrentRuler != 255 && GetOfficerRuler(officer) == CurrentRuler; }

bool KnowsFormation(int officer, int formation) { return (GetOfficerFormations(officer) >> formation) & 1; }

const char* FormationText(int formation, bool full) {
    const BattleTexts& texts = GetBattleTexts();
    const auto name = full ? texts.formationFullName : texts.formationName;
    return name != nullptr ? name(formation) : "";
}

// 30 less the march days to the pending battle; none beyond 30 days or
// without a way there.
uint32_t DaysToSpare(int officer) {
    // A march of 6 days leaves 24 and one of 30 leaves 0. Larger values give 0 too, which keeps
    // the unsigned result from wrapping.
    const auto march = GetBattleTexts().marchDaysToBattle;
    const int days = march != nullptr ? march(officer) : kNoMarchDays;
    return days >= 0 && days <= 30 ? static_cast<uint32_t>(30 - days) : 0u;
}

// The loyalty cell only tests for nonzero, so a ruler (1) and a free or waiting officer (2) both
// show dashes.
int NoRulerStatus(int officer) {
    const int status = GetOfficerStatus(officer);
    return status == OfficerRuler ? 1 : status == OfficerFree || status == OfficerWaiting ? 2 : 0;
}

}  // namespace

void BuildOfficerBriefColumns(uint32_t mask, uint32_t* out) {
    int n = 0;
    out[n++] = 0;
    // Column 0 is already in place, so bit 0 changes nothing and cannot list it twice. Mask 0x0C
    // gives 0, 2, 3, 255.
    for (uint32_t c = 0; c <= 23; ++c)
        if (mask & (1u << c))
            if (c != 0)
                out[n++] = c;
    out[n] = kColumnListEnd;
}

void FilterOfficerDetailColumns(uint32_t mask, uint32_t* out) {
    int n = 0;
    for (uint32_t c : kDetailedColumns)
        if (c != kMarchColumn || (mask & (1u << kMarchColumn)))
            out[n++] = c;
    out[n] = kColumnListEnd;
}

void OfficerTableWindow::Create(uint32_t* officers, ListState* state, uint32_t maximum, uint32_t flags,
                                uint32_t sort, const uint32_t* briefSet, const uint32_t* detailedSet,
                                const uint32_t* formationSet, const char* text) {
    list = officers;
    brief = briefSet;
    detailed = detailedSet;
    formations = formationSet;
    uint32_t rows = 0;
    while (rows < kListMarkCount && list[rows] != kNoOfficer)
        ++rows;
    const bool formationView = (state->flags & ListSecondSet) != 0;
    // The formation view has a single column set, so it is passed as both brief and detailed, and
    // the two buttons that choose between those are disabled below.
    if (formationView)
        TableList::Create(state, formations, formations, rows, maximum, flags, sort, text);
    else
        TableList::Create(state, brief, detailed, rows, maximum, flags, sort, text);
    detailedButton.enabled = briefButton.enabled = formationView ? 0 : 1;
}

void OfficerTableWindow::DestroyAndFree(int flags) { TableList::DestroyAndFree(flags); }

void OfficerTableWindow::AfterRebuild() {}

void OfficerTableWindow::OnEvent(PanelEvent& event) {
    TableList::OnEvent(event);
    if (event.type != PanelEventLeftClick || (event.id != kNormalViewId && event.id != kFormationViewId))
        return;
    SwitchView(event.id == kFormationViewId);
}

// Rebuilds the table in place with the other column sets: save what must survive, close, tear
// down, create and reopen. The object stays the same, so Kept.window goes on pointing to it. The
// list and set pointers, rowCount, maximumMarks and sortColumn are read after Teardown, which
// therefore has to leave them intact.
void OfficerTableWindow::SwitchView(bool formationView) {
    if (listState == nullptr)
        return;
    if (formationView)
        listFlags |= ListSecondSet;
    else
        listFlags &= ~ListSecondSet;
    // Noted now and put back after Create, so that a disabled or hidden cancel button does not
    // return when the view changes.
    const int cancelEnabled = cancelButton != nullptr ? cancelButton->enabled : 1;
    const bool cancelShown = cancelButton != nullptr && (cancelButton->state & PushButtonVisible) != 0;
    // A copy with its closing zero, so that the caption given to Create does not depend on the
    // window being torn down. A null caption stays null.
    std::vector<char> text;
    if (caption != nullptr)
        text.assign(caption, caption + std::strlen(caption) + 1);
    const uint32_t kept = listState->flags & ListWindowKept;
    Close();
    Teardown();
    listState->flags |= kept;
    const uint32_t rows = rowCount;
    const uint32_t* b = formationView ? formations : brief;
    const uint32_t* d = formationView ? formations : detailed;
    TableList::Create(listState, b, d, rows, maximumMarks, listFlags | ListRestore, sortColumn,
                      text.empty() ? nullptr : text.data());
    if (cancelButton != nullptr) {
        cancelButton->enabled = cancelEnabled;
        if (!cancelShown)
            cancelButton->state &= ~PushButtonVisible;
    }
    detailedButton.enabled = briefButton.enabled = formationView ? 0 : 1;
    AfterRebuild();
    Open();
}

OfficerTableWindow::OfficerTableWindow() : ColumnTableList(OfficerColumnTable, kOfficerColumnCount) {}

const char* OfficerTableWindow::ColumnTitle(uint32_t column) {
    if (column < kOfficerColumnCount)
        return ColumnTableList::ColumnTitle(column);
    return IsFormationColumn(column) ? FormationText(static_cast<int>(column - 33), false) : "";
}

// Gives the number by which SortBy orders the rows for columns above 1. It takes a column number,
// while CellText takes a position on the screen. Keys are unsigned: missing values mostly become
// 0, and where low numbers should have large keys a subtraction turns them round.
uint32_t OfficerTableWindow::CellSortKey(uint32_t row, uint32_t column) {
    const int o = static_cast<int>(Officer(row));
    switch (column) {
    case 0: return static_cast<uint32_t>(o);
    case 1: return GetOfficerRuler(o) == 255 ? 0u : 255u - static_cast<uint32_t>(GetOfficerRuler(o));
    case 2: return GetOfficerCity(o) == 255 ? 0u : static_cast<uint32_t>(GetOfficerCity(o));
    case 3: return static_cast<uint32_t>(GetOfficerStandingSortKey(o));
    case 5: return OfTurningRuler(o) ? (HasOfficerActed(o) ? 1u : 2u) : 0u;
    case 10: {
        const int status = GetOfficerStatus(o);
        // A ruler's 101 puts him just above a loyalty of 100; a free officer counts as 0 whatever
        // loyalty is stored for him.
        return status == OfficerRuler ? 101u : status == OfficerFree ? 0u : static_cast<uint32_t>(GetOfficerLoyalty(o));
    }
    case 11: return IsOfficerSage(o) ? 100u : static_cast<uint32_t>(std::max(0, GetOfficerAge(o)));
    // Formation 1 gives 12 and formation 12 gives 1; numbers from 13 up give 0, so the subtraction
    // cannot wrap.
    case 17: return 13u - static_cast<uint32_t>(std::min(GetOfficerFormation(o), 13));
    case 18: return static_cast<uint32_t>(GetOfficerTacticSteps(o));
    case 19: return GetOfficerRank(o) == kNoRankTitle ? 0u : 255u - static_cast<uint32_t>(GetOfficerRank(o));
    case 20: {
        const int status = GetOfficerStatus(o);
        // Posts 0 to 5 give 6 down to 1, which leaves 7 for a ruler and 0 for a free officer.
        return status == OfficerRuler ? 7u : status == OfficerFree ? 0u : 6u - static_cast<uint32_t>(GetOfficerPost(o));
    }
    case 21: return ShouldPromoteOfficer(o) ? 1u : 0u;
    case 22: return static_cast<uint32_t>(ListHeldItems(o, nullptr, true));
    case 23: return DaysToSpare(o);
    default: break;
    }
    if (IsFormationColumn(column))
        return KnowsFormation(o, static_cast<int>(column - 33)) ? 1u : 0u;
    if (column < kOfficerColumnCount && OfficerColumnTable[column].code >= 0)
        return static_cast<uint32_t>(GetOfficerAttribute(o, OfficerColumnTable[column].code));
    return 0;
}

// ColumnId turns the position on the screen into the column number. The text may lie in a static
// buffer that the next call overwrites, so it has to be used or copied before another cell is
// asked for.
const char* OfficerTableWindow::CellText(uint32_t row, uint32_t position) {
    static char text[256];
    const int o = static_cast<int>(Officer(row));
    const uint32_t column = ColumnId(position);
    const int width = ColumnWidth(position);
    switch (column) {
    case 0: return GetOfficerName(o);
    case 1: {
        const int ruler = GetOfficerRuler(o);
        return ruler == 255 ? kDashes : GetOfficerName(GetRulerOfficer(ruler));
    }
    case 2: return GetOfficerCity(o) == 255 ? kNoCityText : GetCityName(GetOfficerCity(o));
    case 3: return GetOfficerStandingName(o);
    case 5: return OfTurningRuler(o) ? (HasOfficerActed(o) ? kActed : kNotActed) : " --";
    case 10:
        if (NoRulerStatus(o) != 0)
            return " ---";
        FormatText(text, "%4u", GetOfficerLoyalty(o));
        return text;
    case 11:
        if (IsOfficerSage(o))
            return "  --";
        FormatText(text, "%*u", width, std::max(0, GetOfficerAge(o)));
        return text;
    case 17: return FormationText(GetOfficerFormation(o), true);
    case 18: return JoinSkillNames(GetOfficerTactics(o), text, sizeof text);
    case 19: return GetRankTitleLabel(GetOfficerRank(o));
    case 20: {
        const int status = GetOfficerStatus(o);
        if (status == OfficerRuler || status == OfficerFree)
            return kNoPost;
        return kPostNames[std::clamp(GetOfficerPost(o), 0, 5)];
    }
    case 21: return ShouldPromoteOfficer(o) ? kCanPromote : kCannotPromote;
    case 22: {
        const int held = ListHeldItems(o, nullptr, true);
        if (held == 0)
            return kNone;
        FormatText(text, kHeldCount, width - 2, held);
        return text;
    }
    // The suffix takes 4 bytes, hence the smaller number width: in a column 8 wide, a march of 6
    // days prints 24 in 4 places and then the suffix.
    case 23: FormatText(text, kDays, width - 4, DaysToSpare(o)); return text;
    default: break;
    }
    if (IsFormationColumn(column)) {
        FormatText(text, "%*s", width, KnowsFormation(o, static_cast<int>(column - 33)) ? kKnown : kUnknown);
        return text;
    }
    // The remaining columns print their sort key, which for the attribute columns is the plain
    // value.
    FormatText(text, "%*u", width, CellSortKey(row, column));
    return text;
}

// Names sort by their reading, other columns by CellSortKey. For the ruler column a copy of the
// list holds each officer's ruler in his place, so the rows are ordered by the rulers' names while
// the list itself still names the officers; those without a ruler stand as 0xFFFF.
int OfficerTableWindow::SortBy(uint32_t column) {
    if (column > 1)
        return SortRowsByKey(*this, column, list);
    std::vector<uint32_t> officers(list, list + rowCount);
    if (column == 1)
        for (uint32_t& o : officers) {
            const int ruler = GetOfficerRuler(static_cast<int>(o));
            o = ruler == 255 ? static_cast<uint32_t>(kNoOfficer) : static_cast<uint32_t>(GetRulerOfficer(ruler));
        }
    return SortRowsByReading(*this, officers, list);
}

// The tired flag bars a row for one showing: RunOfficerTable clears it once the table has closed,
// after a cancel too.
int OfficerTableWindow::IsRowSelectable(uint32_t row) {
    return TestOfficerCareerFlags(static_cast<int>(Officer(row)), CareerTired) ? 0 : 1;
}

// Takes up the kept window or makes a new one, then waits. If the window is still open afterwards,
// the result goes back at once and the career flags stay untouched, so they are settled only by
// the call in which the table closes. Until then the caller must keep the list alive, since the
// window reads it.
int RunOfficerTable(uint32_t* list, uint32_t maximum, uint32_t flags, uint32_t sortColumn, const uint32_t* brief,
                    const uint32_t* detailed, const uint32_t* formations, const char* caption) {
    const bool reused = ReuseKeptTable(Kept, OfficerListState, maximum, list, kNoOfficer);
    if (!reused) {
        // The marks are filled in before the window is created, row by row from the selected flag
        // that an earlier list left on the officers.
        if (flags & (ListRestore | ListKeepMarks))
            for (uint32_t row = 0; row < kListMarkCount && list[row] != kNoOfficer; ++row)
                ListMarks[row] = TestOfficerCareerFlags(static_cast<int>(list[row]), CareerSelected) ? 1u : 0u;
        auto* window = new OfficerTableWindow;
        window->Create(list, &OfficerListState, maximum, flags, sortColumn, brief, detailed, formations, caption);
        Kept.window = window;
        Kept.lastRow = Kept.lastEntry = 0xFFFF;
    }
    const int result = WaitKeptTable(Kept, OfficerListState, maximum, list, kNoOfficer, reused);
    if (Kept.window != nullptr)
        return result;
    for (uint32_t row = 0; row < kListMarkCount && list[row] != kNoOfficer; ++row) {
        const int o = static_cast<int>(list[row]);
        ClearOfficerCareerFlags(o, CareerTired);
        // A cancel leaves the selected flags as they were; otherwise each officer's flag is set or
        // cleared to match his mark.
        if (result == kNoDialogResult)
            continue;
        if (ListMarks[row] != 0)
            SetOfficerCareerFlags(o, CareerSelected);
        else
            ClearOfficerCareerFlags(o, CareerSelected);
    }
    // This comes last, because the loop above pairs ListMarks with the list row by row and needs
    // its order unchanged.
    if (result != kNoDialogResult && (flags & ListCompactMarks))
        CompactMarkedEntries(list, kNoOfficer);
    return result;
}

int PickOfficers(uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags, uint32_t sortColumn,
                 const char* caption) {
    // An open window points to these two arrays, so they are rebuilt only when there is none;
    // until it closes, a different columnMask has no effect.
    if (Kept.window == nullptr) {
        BuildOfficerBriefColumns(columnMask, BriefSet);
        FilterOfficerDetailColumns(columnMask, DetailedSet);
    }
    return RunOfficerTable(list, maximum, flags | ListSetButtons, sortColumn, BriefSet, DetailedSet,
                           OfficerFormationColumns, caption);
}

int PickOfficersUnsorted(uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags, const char* caption) {
    return PickOfficers(list, maximum, columnMask, flags, kNoSortColumn, caption);
}

int ChooseOfficerSorted(uint32_t* list, uint32_t columnMask, uint32_t flags, uint32_t sortColumn, const char* caption) {
    const int result = PickOfficers(list, 1, columnMask, flags | ListSingleChoice, sortColumn, caption);
    // The marks name the officer, not the result, which only tells whether the choice was
    // cancelled.
    return result == kNoDialogResult ? kNoOfficer : FirstMarkedOfficer(list);
}

int ChooseOfficer(uint32_t* list, uint32_t columnMask, uint32_t flags, const char* caption) {
    return ChooseOfficerSorted(list, columnMask, flags, kNoSortColumn, caption);
}

int FirstMarkedOfficer(const uint32_t* list) { return static_cast<int>(FirstMarkedEntry(list, kNoOfficer)); }

void MarkOfficerInOpenList(const uint32_t* list, uint32_t officer) {
    const uint32_t last = RowOfEntry(list, kNoOfficer, Kept.lastEntry);
    const uint32_t next = RowOfEntry(list, kNoOfficer, officer);
    // The old row is unmarked before the new one is marked, so naming the same officer twice
    // leaves him marked.
    if (last != 0xFFFF)
        ListMarks[last] = 0;
    if (next != 0xFFFF)
        ListMarks[next] = 1;
    if (Kept.window != nullptr) {
        if (last != 0xFFFF)
            Kept.window->DrawRow(last);
        if (next != 0xFFFF)
            Kept.window->DrawRow(next);
    }
    Kept.lastEntry = officer;
}
