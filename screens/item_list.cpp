/*
 * Runs the item pick list over the caller's own array of item numbers. SelectItems prepares the
 * column sets, RunItemTable opens an ItemListWindow or takes up the kept one, and FirstMarkedItem
 * reads the choice back from the array. The window stores a pointer to that array, and its cell
 * texts and sort keys are looked up through it, so the array must live as long as the window.
 * Kept, ItemListState and the column sets are shared by all calls, so the file serves one list at
 * a time.
 */
#include "screens/item_list.h"

#include <algorithm>

#include "baselib/formatter.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "screens/battle_texts.h"
#include "screens/kept_table.h"
#include "screens/list_sorting.h"
#include "ui/dialog_result.h"

ListState ItemListState;

const ListColumn ItemColumnTable[kItemColumnCount] = {
    {"\xB1\xB2\xC3\xD1\x96\xBC", 14, -1},          // ｱｲﾃﾑ名
    {"\x8E\xED\x95\xCA", 6, -1},                   // 種別
    {"\x8F\x8A\x97\x4C\x8E\xD2", 8, -1},           // 所有者
    {"\x95\x90\x97\xCD", 4, -1},                   // 武力
    {"\x92\x6D\x97\xCD", 4, -1},                   // 知力
    {"\x90\xAD\x8E\xA1", 4, -1},                   // 政治
    {"\x93\xC1\x8E\xEA\x8B\x5A\x94\x5C", 34, -1},  // 特殊技能
};

namespace {

constexpr const char* kKindNames[5] = {
    "\x8F\x91\x95\xA8",  // 書物
    "\x95\x90\x8A\xED",  // 武器
    "\x96\xBC\x94\x6E",  // 名馬
    "\x88\xE3\x8F\x91",  // 医書
    "\x88\xF3\x8E\xA3",  // 印璽
};
constexpr const char* kGradeNames[5] = {
    "\x82\x72",  // Ｓ
    "\x82\x60",  // Ａ
    "\x82\x61",  // Ｂ
    "\x82\x62",  // Ｃ
    "\x82\x63",  // Ｄ
};
constexpr const char* kNoOwner = "\x81\x7C\x81\x7C\x81\x7C\x81\x7C";  // －－－－
// With the owner, war, intelligence and politics columns.
constexpr uint32_t kOwnerColumns = 60;

// A window left here is still open from an earlier call; SelectItems and RunItemTable both decide
// by whether it is null.
KeptTable Kept;
uint32_t BriefSet[9];
uint32_t DetailedSet[8];

// Grades outside 0..4, such as the 255 that CellSortKey tests for, show as "--".
const char* GradeText(int grade) { return grade >= 0 && grade <= 4 ? kGradeNames[grade] : "--"; }

}  // namespace

// Column 0 is written whatever the mask holds, so bit 0 has no effect. Mask 60 (bits 2 to 5) gives
// 0, 2, 3, 4, 5 and the end mark.
void BuildItemBriefColumns(uint32_t mask, uint32_t* out) {
    int n = 0;
    out[n++] = 0;
    for (uint32_t c = 1; c < kItemColumnCount; ++c)
        if (mask & (1u << c))
            out[n++] = c;
    out[n] = kColumnListEnd;
}

void CopyItemDetailColumns(uint32_t* out) {
    for (uint32_t c = 0; c < kItemColumnCount; ++c)
        out[c] = c;
    out[kItemColumnCount] = kColumnListEnd;
}

void ItemListWindow::Create(uint32_t* items, ListState* state, uint32_t maximum, uint32_t flags, uint32_t sort,
                            const uint32_t* brief, const uint32_t* detailed, const char* caption) {
    list = items;
    uint32_t rows = 0;
    // The limit is tested before the entry, so an array without an end mark is not read beyond
    // kListMarkCount entries.
    while (rows < kListMarkCount && list[rows] != kNoItem)
        ++rows;
    TableList::Create(state, brief, detailed, rows, maximum, flags, sort, caption);
}

void ItemListWindow::DestroyAndFree(int flags) { TableList::DestroyAndFree(flags); }

ItemListWindow::ItemListWindow() : ColumnTableList(ItemColumnTable, kItemColumnCount) {}

// Takes a column number, whereas CellText takes a position in the shown set and maps it with
// ColumnId. Lower item numbers, kinds and grades get larger keys: grade 0 gives 255, grade 4 gives
// 251, and grade 255 gives 0.
uint32_t ItemListWindow::CellSortKey(uint32_t row, uint32_t column) {
    const int item = static_cast<int>(list[row]);
    switch (column) {
    case 0: return 255u - static_cast<uint32_t>(std::min(item, 255));
    case 1: return 4u - static_cast<uint32_t>(std::min(GetItemKind(item), 4));
    // An item without an owner gets 0, apart from owned ones: officer 0 gives 0xFFFF, officer 10
    // gives 0xFFF5.
    case 2: return GetItemOwner(item) == kNoOfficer ? 0u : 0xFFFFu - static_cast<uint32_t>(GetItemOwner(item));
    case 3: {
        uint32_t key = static_cast<uint32_t>(GetItemPower(item));
        const int grade = GetItemPowerGrade(item);
        // A horse's grade adds to its power: grade 0 adds 8, grade 1 adds 6, grade 4 nothing. The
        // max keeps a grade above 4 from lowering the key.
        if (IsHorseItem(item) && grade != 255)
            key += static_cast<uint32_t>(std::max(0, 4 - grade)) * 2;
        return key;
    }
    case 4: return 255u - static_cast<uint32_t>(std::min(GetItemIntelGrade(item), 255));
    case 5: return 255u - static_cast<uint32_t>(std::min(GetItemPoliticsGrade(item), 255));
    case 6: return static_cast<uint32_t>(CountItemAbilities(item));
    default: return 0;
    }
}

const char* ItemListWindow::CellText(uint32_t row, uint32_t position) {
    // Static so that the joined ability names outlive the return; the next ability cell overwrites
    // them.
    static char text[256];
    const int item = static_cast<int>(list[row]);
    switch (ColumnId(position)) {
    case 0: return GetItemName(item);
    case 1: return kKindNames[std::clamp(GetItemKind(item), 0, 4)];
    case 2: return GetItemOwner(item) == kNoOfficer ? kNoOwner : GetOfficerName(GetItemOwner(item));
    case 3: return GradeText(GetItemPowerGrade(item));
    case 4: return GradeText(GetItemIntelGrade(item));
    case 5: return GradeText(GetItemPoliticsGrade(item));
    case 6: return JoinSkillNames(GetItemAbilities(item), text, sizeof text);
    default: return "";
    }
}

int ItemListWindow::SortBy(uint32_t column) { return SortRowsByKey(*this, column, list); }

// The sort column, column sets and caption reach the window through Create alone, so they have no
// effect when a kept window is reused. The flags still decide the compacting at the end.
int RunItemTable(uint32_t* list, uint32_t maximum, uint32_t flags, uint32_t sortColumn, const uint32_t* brief,
                 const uint32_t* detailed, const char* caption) {
    const bool reused = ReuseKeptTable(Kept, ItemListState, maximum, list, kNoItem);
    if (!reused) {
        auto* window = new ItemListWindow;
        window->Create(list, &ItemListState, maximum, flags, sortColumn, brief, detailed, caption);
        Kept.window = window;
        Kept.lastRow = Kept.lastEntry = 0xFFFF;
    }
    const int result = WaitKeptTable(Kept, ItemListState, maximum, list, kNoItem, reused);
    // The entries are compacted only once the window is gone, since its rows index this same
    // array. A cancelled choice leaves the list as it is.
    if (Kept.window == nullptr && result != kNoDialogResult && (flags & ListCompactMarks))
        CompactMarkedEntries(list, kNoItem);
    return result;
}

int SelectItems(uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags, uint32_t sortColumn,
                const char* caption) {
    // An open window was created with these two arrays, so they are not rewritten under it; a
    // columnMask passed meanwhile is ignored.
    if (Kept.window == nullptr) {
        BuildItemBriefColumns(columnMask, BriefSet);
        CopyItemDetailColumns(DetailedSet);
    }
    return RunItemTable(list, maximum, flags, sortColumn, BriefSet, DetailedSet, caption);
}

int SelectItemsByNumber(uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags, const char* caption) {
    return SelectItems(list, maximum, columnMask, flags, 0, caption);
}

int ChooseItemSorted(uint32_t* list, uint32_t columnMask, uint32_t flags, uint32_t sortColumn, const char* caption) {
    const int result = SelectItems(list, 1, columnMask, flags | ListSingleChoice, sortColumn, caption);
    // A cancel returns kNoItem without looking at the marks in the list.
    return result == kNoDialogResult ? kNoItem : FirstMarkedItem(list);
}

int ChooseItem(uint32_t* list, uint32_t columnMask, uint32_t flags, const char* caption) {
    return ChooseItemSorted(list, columnMask, flags, 0, caption);
}

int ChooseItemWithOwner(uint32_t* list) { return ChooseItem(list, kOwnerColumns, 0, nullptr); }

int FirstMarkedItem(const uint32_t* list) { return static_cast<int>(FirstMarkedEntry(list, kNoItem)); }

const char* ItemKindName(int kind) { return kKindNames[std::clamp(kind, 0, 4)]; }
