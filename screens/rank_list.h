// The rank-title list: a table list whose rows are rank titles, with the
// soldiers each allows, the fame it needs and which of a ruler's officers
// holds it; one title is chosen.
//
// Declared here:
//   RankListState, RankColumnTable, kRankColumnCount, RankTableWindow,
//   ChooseRankTitle, ChooseAnyRankTitle
//
// Lists are the caller's 32-bit entries of titles 0..54, ended by 255.
#pragma once

#include <cstdint>

#include "screens/column_table_list.h"
#include "screens/kept_table.h"
#include "ui/table_list.h"

// Kept between showings; start-up fills it.
extern ListState RankListState;

constexpr int kRankColumnCount = 4;
extern const ListColumn RankColumnTable[kRankColumnCount];

class RankTableWindow : public ColumnTableList {
public:
    RankTableWindow();
    void Create(int ruler, uint32_t* titles, ListState* state, uint32_t maximum, uint32_t flags,
                const uint32_t* brief, const uint32_t* detailed, const char* caption);
    void DestroyAndFree(int flags) override;
    uint32_t CellSortKey(uint32_t row, uint32_t column) override;
    const char* CellText(uint32_t row, uint32_t position) override;
    int SortBy(uint32_t column) override;

    int ruler = 255;
    uint32_t* list = nullptr;
};

// The chosen title 0..54, or 255 when cancelled.
int ChooseRankTitle(int ruler, uint32_t* titles, uint32_t flags, const char* caption);
// Over all titles 0..54.
int ChooseAnyRankTitle(int ruler, uint32_t flags, const char* caption);
