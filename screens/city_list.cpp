/*
 * Supplies the city side of the list pickers: the columns, their sort keys and texts, and the
 * calls that let the player mark cities. Every choosing call ends in PickCities, which prepares
 * the column sets and hands them to the one shared picker; RunCityPicker passes sets of the
 * caller's own. The picker makes a CityTableWindow for its table, and that window asks CellSortKey
 * for values and CellText for what is shown. Lists of cities and the single-choice result use 255
 * for the end or for no city.
 */
#include "screens/city_list.h"

#include <algorithm>
#include <vector>

#include "baselib/formatter.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/list_sorting.h"
#include "screens/place_picker.h"

ListState CityListState;

// A column's index is its id throughout this code, so entries cannot be moved without changing the
// cases in CellSortKey and CellText. A code of -1 marks a column that CellSortKey works out
// itself; the others are read as city attributes.
const ListColumn CityColumnTable[kCityColumnCount] = {
    {"\x93\x73\x8E\x73", 6, -1},                  // 都市
    {"\x8C\x4E\x8E\xE5\x96\xBC", 8, -1},          // 君主名
    {"\x91\xBE\x8E\xE7\x96\xBC", 8, -1},          // 太守名
    {"\x90\x6C\x8C\xFB", 7, CityAttrPopulation},  // 人口
    {"\x95\xBA\x8E\x6D\x90\x94", 7, -1},          // 兵士数
    {"\x97\x5C\x94\xF5\x95\xBA", 7, -1},          // 予備兵
    {"\x96\xAF\x92\x89", 4, CityAttrLoyalty},      // 民忠
    {"\x8A\x4A\x94\xAD", 4, CityAttrDevelopment},  // 開発
    {"\x8E\xA1\x90\x85", 4, CityAttrFloodControl},  // 治水
    {"\x8F\xA4\x8B\xC6", 4, CityAttrCommerce},     // 商業
    {"\x96\x68\x8C\xE4", 4, CityAttrDefence},      // 防御
    {"\x95\x90\x8F\xAB", 4, -1},                   // 武将
    {"\x8D\xDD\x96\xEC", 4, -1},                   // 在野
    {"\x8F\xA4\x90\x6C", 4, -1},                   // 商人
    {"\x93\x47\x97\xD7\x90\xDA\x90\x94", 8, -1},   // 敵隣接数
    {"\x97\xD7\x90\xDA", 4, -1},                   // 隣接
    {"\x89\x75\x95\x61", 4, CityAttrPlague},       // 疫病
    {"\xB2\xC5\xBA\xDE", 4, CityAttrLocusts},      // ｲﾅｺﾞ
    {"\x8D\x5E\x90\x85", 4, CityAttrFlood},        // 洪水
    {"\x91\xE4\x95\x97", 4, CityAttrTyphoon},      // 台風
    {"\x96\x4C\x8D\xEC", 4, CityAttrGoodHarvest},  // 豊作
    {"\x8B\xA5\x8D\xEC", 4, CityAttrBadHarvest},   // 凶作
};

namespace {

constexpr uint32_t kBorderColumn = 15;
constexpr uint32_t kServingFilter = 31, kFreeFilter = 64, kEnemyNeighbours = 0x208;
constexpr const char* kYes = "\x81\x9B";                    // ○
constexpr const char* kNo = "\x81\x7E";                     // ×
constexpr const char* kNone = "\x82\xC8\x82\xB5";           // なし
constexpr const char* kCities = "%*u\x93\x73\x8E\x73";      // %*u都市

// Two places more than there are columns, which leaves room for the end mark after a full set.
uint32_t ShownSet[kCityColumnCount + 2];
uint32_t OfferedSet[kCityColumnCount + 2];

TableList* MakeCityTable(uint32_t* list) {
    auto* table = new CityTableWindow;
    table->Setup(list);
    return table;
}

PlacePicker& Picker() {
    // One picker lives for the whole program, so its state carries over from call to call.
    static PlacePicker picker{&CityListState, MapPickCities, nullptr, nullptr, 255, 0xFFFF, MakeCityTable};
    return picker;
}

int Owner(int city) { return GetRulerOfficer(GetCityRuler(city)); }

// 255 means that no ruler is having a turn, and then no city counts as bordering.
bool BordersTurningRuler(int city) { return CurrentRuler != 255 && IsCityNextToRuler(CurrentRuler, city); }

}  // namespace

CityTableWindow::CityTableWindow() : ColumnTableList(CityColumnTable, kCityColumnCount) {}

uint32_t CityTableWindow::CellSortKey(uint32_t row, uint32_t column) {
    const int c = static_cast<int>(list[row]);
    switch (column) {
    // Turns the order round, so lower city numbers get higher keys: city 1 gives 254 and city 40
    // gives 215. The limit of 255 keeps the subtraction from wrapping.
    case 0: return 255u - static_cast<uint32_t>(std::min(c, 255));
    // For owner and governor the key is an officer number; SortBy uses it to find the name's
    // reading, not as a rank.
    case 1: return static_cast<uint32_t>(Owner(c));
    case 2: return static_cast<uint32_t>(GetCityGovernor(c));
    case 4: return static_cast<uint32_t>(GetCityTroops(c));
    case 5: return static_cast<uint32_t>(GetCityReserve(c));
    // With no list to fill, the call serves for its count alone.
    case 11: return static_cast<uint32_t>(ListCityOfficers(kServingFilter, c, nullptr));
    case 12: return static_cast<uint32_t>(ListCityOfficers(kFreeFilter, c, nullptr));
    case 13: return HasCityMerchant(c) ? 1u : 0u;
    case 14: return static_cast<uint32_t>(ListCitiesFromCity(kEnemyNeighbours, c, nullptr));
    case kBorderColumn: return BordersTurningRuler(c) ? 1u : 0u;
    default: break;
    }
    if (column < kCityColumnCount && CityColumnTable[column].code >= 0)
        return static_cast<uint32_t>(GetCityAttribute(c, CityColumnTable[column].code));
    return 0;
}

const char* CityTableWindow::CellText(uint32_t row, uint32_t position) {
    // One buffer serves all cells, so a returned number must be used before the next call
    // overwrites it.
    static char text[64];
    const int c = static_cast<int>(list[row]);
    // The position on screen can differ from the column's id, as columns may be left out; the
    // cases below go by id.
    const uint32_t column = ColumnId(position);
    const int width = ColumnWidth(position);
    switch (column) {
    case 0: return GetCityName(c);
    case 1: return GetOfficerNameOrDashes(Owner(c));
    case 2: return GetOfficerNameOrDashes(GetCityGovernor(c));
    // The stored figure counts hundreds of people: 1234 is shown as 123400.
    case 3: FormatText(text, "%*lu", width, static_cast<unsigned long>(GetCityPopulation(c)) * 100); return text;
    case 13:
    case kBorderColumn: return CellSortKey(row, column) != 0 ? kYes : kNo;
    case 14: {
        const uint32_t n = CellSortKey(row, column);
        if (n == 0)
            return kNone;
        // The word after the number takes 4 bytes, so in a column 8 wide the number gets the other
        // 4.
        FormatText(text, kCities, width - 4, n);
        return text;
    }
    default: break;
    }
    // From 16 on come the disasters and harvests, shown as a mark for any value but 0.
    if (column >= 16 && column < kCityColumnCount)
        return CellSortKey(row, column) != 0 ? kYes : kNo;
    FormatText(text, "%*lu", width, static_cast<unsigned long>(CellSortKey(row, column)));
    return text;
}

int CityTableWindow::SortBy(uint32_t column) {
    if (column != 1 && column != 2)
        return SortRowsByKey(*this, column, list);
    // Names are sorted by their reading, so the officer of each row is gathered first, in the
    // rows' present order.
    std::vector<uint32_t> officers(rowCount);
    for (uint32_t r = 0; r < rowCount; ++r)
        officers[r] = CellSortKey(r, column);
    return SortRowsByReading(*this, officers, list);
}

int RunCityPicker(uint32_t* list, uint32_t maximum, uint32_t flags, uint32_t sortColumn, const uint32_t* shown,
                  const uint32_t* offered, const char* title) {
    return RunPlacePicker(Picker(), list, maximum, flags, sortColumn, shown, offered, title);
}

int PickCities(uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags, uint32_t sortColumn,
               const char* title) {
    PlacePicker& picker = Picker();
    // The sets are shared, so they are rebuilt only when neither the map nor the table is up;
    // otherwise the columns would change under an open list.
    if (picker.map == nullptr && picker.table == nullptr) {
        BuildShownColumns(columnMask, kCityColumnCount, ShownSet);
        int n = 0;
        // The border column has a meaning only during a ruler's turn, and is not offered outside
        // one.
        for (uint32_t c = 0; c < kCityColumnCount; ++c)
            if (c != kBorderColumn || CurrentRuler != 255)
                OfferedSet[n++] = c;
        OfferedSet[n] = kColumnListEnd;
    }
    return PickPlaces(picker, list, maximum, flags, sortColumn, ShownSet, OfferedSet, title);
}

int PickCitiesByNumber(uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags, const char* title) {
    return PickCities(list, maximum, columnMask, flags, 0, title);
}

int ChooseCitySorted(uint32_t* list, uint32_t columnMask, uint32_t flags, uint32_t sortColumn, const char* title) {
    // The limit of 1 and the single-choice flag go together; the result is then read from the
    // marked list.
    return FirstMarkedPlace(PickCities(list, 1, columnMask, flags | ListSingleChoice, sortColumn, title), list);
}

int ChooseCity(uint32_t* list, uint32_t columnMask, uint32_t flags, const char* title) {
    return ChooseCitySorted(list, columnMask, flags, 0, title);
}

int ChooseCityOf(const uint8_t* cities, int count, uint32_t columnMask, const char* title) {
    // The byte list is widened into one with room for every city and the end mark. It stops at
    // count, at a 255 or at kCityCount, whichever comes first.
    uint32_t list[kCityCount + 1];
    int n = 0;
    for (; n < count && n < kCityCount && cities[n] != 255; ++n)
        list[n] = cities[n];
    list[n] = 255;
    // With nothing to choose from, the answer is 255 and no picker opens.
    if (n == 0)
        return 255;
    return ChooseCity(list, columnMask, 0, title);
}
