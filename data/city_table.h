// The city tables: the 47 cities of the map in two parallel tables, what
// changes in play (CityState) and the fixed description (CityProfile), with
// the free accessors through which everything else reads and changes them.
//
// Declared here:
//   CityState, CityProfile (the records and their coding), CityFlags and
//   CityTraits bits, CityAttribute codes, the accessor families, names,
//   troops and the saved forms.
//
// Index rule: cities 1..47 address the tables; 0 and larger numbers address
// city 47, except that GetCityRuler (255) is 255 and GetCityName gives the
// empty text for them. 255 is no city.
#pragma once

#include <cstdint>

#include "baselib/file.h"
#include "baselib/geometry.h"

constexpr int kCityCount = 47;
constexpr int kNoCity = 255;

#pragma pack(push, 1)
struct CityState {
    uint32_t reserve;      // reserve soldiers
    uint16_t servingHead;  // heads of the four officer lists, 0xFFFF empty
    uint16_t freeHead;
    uint16_t hiddenHead;
    uint16_t traineeHead;
    uint16_t population;   // in hundreds
    uint16_t defence;
    uint16_t flags;        // CityFlags
    uint16_t development;
    uint16_t commerce;
    uint8_t reserved22;
    uint8_t nextCity;      // next city of the same ruler, 255 ends
    uint8_t ruler;         // 255 vacant
    uint8_t floodControl;
    uint8_t loyalty;       // the people's loyalty
    uint8_t morale;        // of the reserve
    uint8_t training;      // of the reserve
    uint8_t inciter;       // 255 none
};

struct CityProfile {
    uint8_t name[5];       // Shift-JIS, NUL-padded
    uint8_t reading[7];    // half-width kana
    uint8_t neighbours[6]; // 255 ends the list early
    uint16_t maxDevelopment;
    uint16_t overviewX;
    uint16_t overviewY;
    uint16_t mapX;
    uint16_t mapY;
    uint16_t maxCommerce;
    uint16_t traits;       // CityTraits
};
#pragma pack(pop)

constexpr int kCityStateSize = 30;
constexpr int kCityProfileSize = 32;
static_assert(sizeof(CityState) == kCityStateSize);
static_assert(sizeof(CityProfile) == kCityProfileSize);

void EncodeCityState(const CityState& record, uint8_t* out);
void DecodeCityState(const uint8_t* in, CityState& record);
void EncodeCityProfile(const CityProfile& record, uint8_t* out);
void DecodeCityProfile(const uint8_t* in, CityProfile& record);

enum CityFlags : int {
    CityPlague = 0x01,
    CityLocusts = 0x02,
    CityFlood = 0x04,
    CityTyphoon = 0x08,
    CityGoodHarvest = 0x10,
    CityBadHarvest = 0x20,
    CityDrafted = 0x40,
    CityUnused80 = 0x80,
    CityUnused100 = 0x100,
    CityUnrestMonthsMask = 0x600,
    CityPlundered = 0x800,
    CityPatrolled = 0x1000,
};

enum CityTraits : int {
    CityWaterside = 0x01,
    CityNorthern = 0x02,
    CityTrait80 = 0x80,
    CityMerchant = 0x100,
};

enum CityAttribute : int {
    CityAttrPopulation = 0, CityAttrLoyalty, CityAttrDevelopment, CityAttrFloodControl,
    CityAttrCommerce, CityAttrDefence, CityAttrMorale, CityAttrTraining, CityAttrPlague,
    CityAttrLocusts, CityAttrFlood, CityAttrTyphoon, CityAttrGoodHarvest, CityAttrBadHarvest,
};

extern CityState CityStateTable[kCityCount];
extern CityProfile CityProfileTable[kCityCount];

bool IsNoCity(int city);
// 1..47; a chain link outside the table ends the walk of a damaged chain.
bool IsCityInTable(int city);
CityState& CityStateOf(int city);
CityProfile& CityProfileOf(int city);
uint16_t* CityServingHeadPtr(int city);
uint16_t* CityFreeHeadPtr(int city);
uint16_t* CityHiddenHeadPtr(int city);
uint16_t* CityTraineeHeadPtr(int city);
int GetCityServingHead(int city);
int GetCityFreeHead(int city);
int GetCityHiddenHead(int city);
int GetCityTraineeHead(int city);

int GetCityReserve(int city);
void SetCityReserve(int city, int value);
int AddCityReserve(int city, int n);
int SubCityReserve(int city, int n);
int MergeCityReserve(int city, int n, int training, int morale);
int GetCityPopulation(int city);
void SetCityPopulation(int city, int value);
int AddCityPopulation(int city, int n);
int SubCityPopulation(int city, int n);
int GetCityDefence(int city);
void SetCityDefence(int city, int value);
int AddCityDefence(int city, int n);
int SubCityDefence(int city, int n);
int GetCityDevelopment(int city);
void SetCityDevelopment(int city, int value);
int AddCityDevelopment(int city, int n);
int SubCityDevelopment(int city, int n);
int GetCityCommerce(int city);
void SetCityCommerce(int city, int value);
int AddCityCommerce(int city, int n);
int SubCityCommerce(int city, int n);
int GetCityFloodControl(int city);
void SetCityFloodControl(int city, int value);
int AddCityFloodControl(int city, int n);
int SubCityFloodControl(int city, int n);
int GetCityLoyalty(int city);
void SetCityLoyalty(int city, int value);
int AddCityLoyalty(int city, int n);
int SubCityLoyalty(int city, int n);
int GetCityMorale(int city);
void SetCityMorale(int city, int value);
int GetCityTraining(int city);
void SetCityTraining(int city, int value);
int GetCityRuler(int city);
void SetCityRuler(int city, int ruler);
int GetNextCity(int city);
void SetNextCity(int city, int next);
void EndCityChain(int city);
int GetCityInciter(int city);
void SetCityInciter(int city, int ruler);

// Flags.
bool TestCityFlags(int city, int mask);
void SetCityFlags(int city, int mask);
void ClearCityFlags(int city, int mask);
bool HasCityPlague(int city);
void SetCityPlague(int city);
void ClearCityPlague(int city);
bool HasCityLocusts(int city);
void SetCityLocusts(int city);
void ClearCityLocusts(int city);
bool HasCityFlood(int city);
void SetCityFlood(int city);
void ClearCityFlood(int city);
bool HasCityTyphoon(int city);
void SetCityTyphoon(int city);
void ClearCityTyphoon(int city);
bool HasCityGoodHarvest(int city);
void SetCityGoodHarvest(int city);
void ClearCityGoodHarvest(int city);
bool HasCityBadHarvest(int city);
void SetCityBadHarvest(int city);
void ClearCityBadHarvest(int city);
bool WasCityDrafted(int city);
void SetCityDrafted(int city);
void ClearCityDrafted(int city);
bool WasCityPlundered(int city);
void SetCityPlundered(int city);
void ClearCityPlundered(int city);
bool WasCityPatrolled(int city);
void SetCityPatrolled(int city);
void ClearCityPatrolled(int city);
bool IsCityLocustsActive(int city);
bool IsCityFloodActive(int city);
bool IsCityTyphoonActive(int city);
bool IsCityGoodHarvestActive(int city);
bool IsCityBadHarvestActive(int city);
int GetCityUnrestMonths(int city);
void SetCityUnrestMonths(int city, int months);
int CountDownCityUnrest(int city);
bool IsCityIncitedBy(int city, int ruler);
bool IsCityVacant(int city);

// Profile.
const char* GetCityName(int city);
const char* GetCityNameCentred(int city);
const char* GetCityReading(int city);
int GetCityNeighbour(int city, int i);
int GetCityMaxDevelopment(int city);
int GetCityMaxCommerce(int city);
bool TestCityTraits(int city, int mask);
bool IsWatersideCity(int city);
bool IsNorthernCity(int city);
bool HasCityMerchant(int city);
Point GetCityOverviewPos(int city);
Point GetCityMapPos(int city);

// Attributes by code.
int GetCityAttribute(int city, int code);
void SetCityAttribute(int city, int code, int value);
int AddCityAttribute(int city, int code, int n);
int SubCityAttribute(int city, int code, int n);
int GetCityAttributeCap(int code);
int GetCityAttributeMax(int city, int code);

// The soldiers of the officers serving in the city.
int GetCityTroops(int city);
int GetCityTroopsHundreds(int city);
int GetCityTroopsPer200(int city);

bool ReadCityTables(FileObject& file);
bool WriteCityTables(FileObject& file);
void CopyCityRecords(const uint8_t* memory, int first, int count);
