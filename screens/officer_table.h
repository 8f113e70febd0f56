// The officer table: the pick list of officers, a table list whose rows are
// officers and whose columns are their names, rulers, places, standings,
// abilities, troops, battle records and known formations, with a normal
// view (brief and detailed column sets) and a formation view. PickOfficers
// and its short forms are how commands, events and editors pick officers;
// RunOfficerTable runs the one table and can keep it open between calls
// while a caller reacts to each row reported.
//
// Declared here:
//   OfficerListState, OfficerColumnTable, kOfficerColumnCount,
//   kFirstFormationColumn, OfficerFormationColumns, BuildOfficerBriefColumns,
//   FilterOfficerDetailColumns, OfficerTableWindow, RunOfficerTable,
//   PickOfficers, PickOfficersUnsorted, ChooseOfficerSorted, ChooseOfficer,
//   FirstMarkedOfficer, MarkOfficerInOpenList
//
// Lists are the caller's 32-bit entries holding officer numbers, ended by
// 0xFFFF. Career flag 0x8000 (set by the caller) makes an officer's row
// refused in the next list; 0x400 carries the marks of one list into the
// next (with list flag 0x2 or 0x2000).
#pragma once

#include <cstdint>

#include "screens/column_table_list.h"
#include "screens/kept_table.h"
#include "ui/table_list.h"

// What the officer table keeps between showings; start-up fills it.
extern ListState OfficerListState;

constexpr int kOfficerColumnCount = 33;
// Columns 34..45 are the formation columns 1..12.
constexpr uint32_t kFirstFormationColumn = 34;
extern const ListColumn OfficerColumnTable[kOfficerColumnCount];
// 0, 34..45, 255.
extern const uint32_t OfficerFormationColumns[14];

// Column 0, then each of 0..23 whose bit is set in the mask; ended by 255
// (out holds 26 entries).
void BuildOfficerBriefColumns(uint32_t mask, uint32_t* out);
// The detailed set, leaving out column 23 unless bit 23 of the mask is set
// (out holds 34 entries).
void FilterOfficerDetailColumns(uint32_t mask, uint32_t* out);

class OfficerTableWindow : public ColumnTableList {
public:
    OfficerTableWindow();
    void Create(uint32_t* list, ListState* state, uint32_t maximum, uint32_t flags, uint32_t sortColumn,
                const uint32_t* brief, const uint32_t* detailed, const uint32_t* formations, const char* caption);
    void DestroyAndFree(int flags) override;
    void OnEvent(PanelEvent& event) override;
    // The formation columns are titled by the formations' names.
    const char* ColumnTitle(uint32_t column) override;
    uint32_t CellSortKey(uint32_t row, uint32_t column) override;
    const char* CellText(uint32_t row, uint32_t position) override;
    int SortBy(uint32_t column) override;
    int IsRowSelectable(uint32_t row) override;
    // Called after a switch of view has rebuilt the table; nothing here.
    virtual void AfterRebuild();

    uint32_t Officer(uint32_t row) const { return list[row]; }

    uint32_t* list = nullptr;
    const uint32_t* brief = nullptr;
    const uint32_t* detailed = nullptr;
    const uint32_t* formations = nullptr;

private:
    void SwitchView(bool formationView);
};

// Runs the officer table once: the number of marks, 0xFFFF when
// cancelled, or (list flag 0x80) a row + 0x8000 (1 in single choice) with
// the table left open for the next call.
int RunOfficerTable(uint32_t* list, uint32_t maximum, uint32_t flags, uint32_t sortColumn, const uint32_t* brief,
                    const uint32_t* detailed, const uint32_t* formations, const char* caption);
int PickOfficers(uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags, uint32_t sortColumn,
                 const char* caption);
int PickOfficersUnsorted(uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags, const char* caption);
// One officer, or 0xFFFF when cancelled.
int ChooseOfficerSorted(uint32_t* list, uint32_t columnMask, uint32_t flags, uint32_t sortColumn, const char* caption);
int ChooseOfficer(uint32_t* list, uint32_t columnMask, uint32_t flags, const char* caption);
// The first officer of the list whose row is marked, or 0xFFFF.
int FirstMarkedOfficer(const uint32_t* list);
// While the table stays open between calls: unmarks the row of the officer
// reported last and marks the given one's; he becomes the one reported last.
void MarkOfficerInOpenList(const uint32_t* list, uint32_t officer);
