// The ruler pick list: a sortable table of rulers, seen from a viewing
// ruler, that can be switched to the map picker (which picks a ruler by
// any of its cities) and back; the view chosen last is kept in
// RulerListState. Picks work as the city list's.
//
// Declared here:
//   RulerListState, RulerColumnTable, kRulerColumnCount, RulerTableWindow,
//   RunRulerPicker, PickRulers, ChooseRuler
//
// Lists are the caller's 255-terminated 32-bit entries of rulers 1..21.
#pragma once

#include <cstdint>

#include "screens/city_list.h"
#include "screens/column_table_list.h"
#include "ui/table_list.h"

// Kept between showings; start-up fills it. Its flags word keeps 0x400
// and 0x4000 as the city list's does.
extern ListState RulerListState;

constexpr int kRulerColumnCount = 11;
extern const ListColumn RulerColumnTable[kRulerColumnCount];

class RulerTableWindow : public ColumnTableList {
public:
    RulerTableWindow();
    void Setup(uint32_t* rulers, int viewing) { list = rulers, viewingRuler = viewing; }
    uint32_t CellSortKey(uint32_t row, uint32_t column) override;
    const char* CellText(uint32_t row, uint32_t position) override;
    int SortBy(uint32_t column) override;

    uint32_t* list = nullptr;
    int viewingRuler = 255;
};

int RunRulerPicker(int viewingRuler, uint32_t* list, uint32_t maximum, uint32_t flags, const uint32_t* shown,
                   const uint32_t* offered, const char* title);
// The count of marks, 1 (single choice), index + 0x8000, or 0xFFFF.
int PickRulers(int viewingRuler, uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags,
               const char* title);
// One ruler, or 255.
int ChooseRuler(int viewingRuler, uint32_t* list, uint32_t columnMask, uint32_t flags, const char* title);
