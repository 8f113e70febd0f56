// The city pick list: a sortable table of cities that can be switched to
// the map picker and back; the view chosen last is kept in CityListState.
// A pick is single choice (one city or 255) or multiple (with flag 0x40 the
// caller's list is cut down to the marked cities). With flag 0x80 the
// window stays open between two calls so that a command can react to a
// city while the list stays on the screen.
//
// Declared here:
//   CityListState, CityColumnTable, kCityColumnCount, CityTableWindow,
//   RunCityPicker, PickCities, PickCitiesByNumber, ChooseCitySorted,
//   ChooseCity, kListMapView
//
// Lists are the caller's 255-terminated 32-bit entries of cities 1..47.
#pragma once

#include <cstdint>

#include "screens/column_table_list.h"
#include "screens/kept_table.h"
#include "ui/table_list.h"

// Kept between showings; start-up fills it. Besides the table list's bits
// the flags word keeps 0x400 (the map view is chosen) and 0x4000 (the
// window of the last call was left open).
extern ListState CityListState;
constexpr uint32_t kListMapView = 0x400;

constexpr int kCityColumnCount = 22;
extern const ListColumn CityColumnTable[kCityColumnCount];

class CityTableWindow : public ColumnTableList {
public:
    CityTableWindow();
    void Setup(uint32_t* cities) { list = cities; }
    uint32_t CellSortKey(uint32_t row, uint32_t column) override;
    const char* CellText(uint32_t row, uint32_t position) override;
    int SortBy(uint32_t column) override;

    uint32_t* list = nullptr;
};

// One opening of the list in the chosen view.
int RunCityPicker(uint32_t* list, uint32_t maximum, uint32_t flags, uint32_t sortColumn, const uint32_t* shown,
                  const uint32_t* offered, const char* title);
// The count of marks, 1 (single choice), index + 0x8000, or 0xFFFF.
int PickCities(uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags, uint32_t sortColumn,
               const char* title);
int PickCitiesByNumber(uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags, const char* title);
// One city, or 255.
int ChooseCitySorted(uint32_t* list, uint32_t columnMask, uint32_t flags, uint32_t sortColumn, const char* title);
int ChooseCity(uint32_t* list, uint32_t columnMask, uint32_t flags, const char* title);
// One city of a byte list of count cities (a 255 ends it sooner), or 255;
// an empty list offers nothing and gives 255.
int ChooseCityOf(const uint8_t* cities, int count, uint32_t columnMask, const char* title);
