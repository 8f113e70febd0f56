// The city records, their coding and accessors.
#include "data/city_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "baselib/integer.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/record_io.h"
#include "data/route_tables.h"

// The list heads are handed out as word pointers; the records sit at even
// offsets of a word-aligned table, so those words are aligned.
alignas(4) CityState CityStateTable[kCityCount];
// No word pointers into this table are handed out, so it carries no alignment request, unlike the
// state table.
CityProfile CityProfileTable[kCityCount];

// Fields go out in declaration order: one of 4 bytes, nine of 2 and eight of 1 make the 30 bytes
// of kCityStateSize. DecodeCityState must read the same order, so a field moved in one has to move
// in the other.
void EncodeCityState(const CityState& r, uint8_t* out) {
    RecordWriter w(out);
    w.Long(r.reserve);
    w.Word(r.servingHead);
    w.Word(r.freeHead);
    w.Word(r.hiddenHead);
    w.Word(r.traineeHead);
    w.Word(r.population);
    w.Word(r.defence);
    w.Word(r.flags);
    w.Word(r.development);
    w.Word(r.commerce);
    // Carried through as it stands, which keeps the later bytes at their offsets and lets the
    // value survive a load and save.
    w.Byte(r.reserved22);
    w.Byte(r.nextCity);
    w.Byte(r.ruler);
    w.Byte(r.floodControl);
    w.Byte(r.loyalty);
    w.Byte(r.morale);
    w.Byte(r.training);
    w.Byte(r.inciter);
}

// Values are stored as read, with no range check. Damaged records therefore reach the table, and
// readers such as GetCityReserve and GetCityTroops hold their own limits.
void DecodeCityState(const uint8_t* in, CityState& r) {
    RecordReader d(in);
    r.reserve = d.Long();
    r.servingHead = d.Word();
    r.freeHead = d.Word();
    r.hiddenHead = d.Word();
    r.traineeHead = d.Word();
    r.population = d.Word();
    r.defence = d.Word();
    r.flags = d.Word();
    r.development = d.Word();
    r.commerce = d.Word();
    r.reserved22 = d.Byte();
    r.nextCity = d.Byte();
    r.ruler = d.Byte();
    r.floodControl = d.Byte();
    r.loyalty = d.Byte();
    r.morale = d.Byte();
    r.training = d.Byte();
    r.inciter = d.Byte();
}

// The three byte arrays take 5 + 7 + 6 = 18 bytes and the seven words 14, which gives the 32 of
// kCityProfileSize.
void EncodeCityProfile(const CityProfile& r, uint8_t* out) {
    RecordWriter w(out);
    w.Bytes(r.name, sizeof r.name);
    w.Bytes(r.reading, sizeof r.reading);
    w.Bytes(r.neighbours, sizeof r.neighbours);
    w.Word(r.maxDevelopment);
    w.Word(r.overviewX);
    w.Word(r.overviewY);
    w.Word(r.mapX);
    w.Word(r.mapY);
    w.Word(r.maxCommerce);
    w.Word(r.traits);
}

// The name and reading are raw fields that may fill their full width without a terminator, so text
// readers copy them into buffers one byte longer.
void DecodeCityProfile(const uint8_t* in, CityProfile& r) {
    RecordReader d(in);
    d.Bytes(r.name, sizeof r.name);
    d.Bytes(r.reading, sizeof r.reading);
    d.Bytes(r.neighbours, sizeof r.neighbours);
    r.maxDevelopment = d.Word();
    r.overviewX = d.Word();
    r.overviewY = d.Word();
    r.mapX = d.Word();
    r.mapY = d.Word();
    r.maxCommerce = d.Word();
    r.traits = d.Word();
}

// True for 255 alone: 0 or 48 is outside the table, yet does not count as "no city" here.
bool IsNoCity(int city) { return city == kNoCity; }
bool IsCityInTable(int city) { return city >= 1 && city <= kCityCount; }

namespace {

bool IsCityNumber(int city) { return city >= 1 && city <= kCityCount; }
// Every table access by city number in the accessors passes through this mapping: 1 gives index 0,
// while 0, 48 and 255 give 46. Nothing leaves the table, but a setter called with a bad number
// changes city 47.
int CityIndex(int city) { return IsCityNumber(city) ? city - 1 : kCityCount - 1; }
CityState& S(int city) { return CityStateTable[CityIndex(city)]; }
CityProfile& P(int city) { return CityProfileTable[CityIndex(city)]; }

// Works from the byte offset because the address of a packed member has no promised alignment. The
// heads lie at offsets 4 to 10 and a record is 30 bytes long, so the result stays even for every
// city.
uint16_t* HeadAt(int city, size_t offset) {
    return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(&S(city)) + offset);
}

// A negative n can take the sum below zero; it is held at 0 because the results go into unsigned
// fields, where -5 would turn into a huge number.
int Added(int value, int n, int cap) {
    int sum = SumCapped(value, n, cap);
    return sum < 0 ? 0 : sum;
}
// Compares before subtracting, so taking 50 from 30 gives 0, not -20. No upper cap applies here;
// raising a value belongs to Added.
int Subtracted(int value, int n) { return n >= value ? 0 : value - n; }

// Applied by AddCityReserve; SetCityReserve does not check it.
constexpr int kReserveCap = 8000000;
// Indexed by the first eight CityAttribute codes, so the order must follow that enum: population
// 30000, loyalty 100, development 999 and so on. The Add functions repeat some of these numbers as
// literals, and both places must agree.
constexpr int kAttributeCaps[8] = {30000, 100, 999, 100, 999, 999, 100, 100};

}  // namespace

CityState& CityStateOf(int city) { return S(city); }
CityProfile& CityProfileOf(int city) { return P(city); }
// The four head pointers lead into the table itself: writing through one changes the city's list
// at once, with no setter involved.
uint16_t* CityServingHeadPtr(int city) { return HeadAt(city, offsetof(CityState, servingHead)); }
uint16_t* CityFreeHeadPtr(int city) { return HeadAt(city, offsetof(CityState, freeHead)); }
uint16_t* CityHiddenHeadPtr(int city) { return HeadAt(city, offsetof(CityState, hiddenHead)); }
uint16_t* CityTraineeHeadPtr(int city) { return HeadAt(city, offsetof(CityState, traineeHead)); }
int GetCityServingHead(int city) { return S(city).servingHead; }
int GetCityFreeHead(int city) { return S(city).freeHead; }
int GetCityHiddenHead(int city) { return S(city).hiddenHead; }
int GetCityTraineeHead(int city) { return S(city).traineeHead; }

// A stored reserve above the largest int (a damaged record) reads as that.
int GetCityReserve(int c) {
    const uint32_t reserve = S(c).reserve;  // a copy: the packed field may be unaligned
    return static_cast<int>(std::min<uint32_t>(reserve, INT32_MAX));
}
// Stores v without a cap. It must not be negative: -1 would become 4294967295, which
// GetCityReserve then reports as the largest int.
void SetCityReserve(int c, int v) { S(c).reserve = static_cast<uint32_t>(v); }
// Starts from GetCityReserve, not the raw field, so an oversized stored value is brought into int
// range before the sum. Like the other Add and Sub functions, it returns the value now stored.
int AddCityReserve(int c, int n) { return static_cast<int>(S(c).reserve = static_cast<uint32_t>(Added(GetCityReserve(c), n, kReserveCap))); }
int SubCityReserve(int c, int n) { return static_cast<int>(S(c).reserve = static_cast<uint32_t>(Subtracted(GetCityReserve(c), n))); }

// Adds n soldiers and blends their training and morale into the reserve by head count. With 300
// men at training 40 and 100 joining at 80, the mean is (12000 + 8000) / 400 = 50.
int MergeCityReserve(int c, int n, int training, int morale) {
    // A negative count would distort the weights and shrink the reserve, so it is taken as nobody
    // joining.
    if (n < 0) n = 0;
    CityState& s = S(c);
    // The old size must be read before AddCityReserve changes it, as it is the weight of the men
    // already there. Newcomers cut off by the reserve cap still weigh in the means.
    int had = GetCityReserve(c);
    s.training = static_cast<uint8_t>(WeightedMean(s.training, had, training, n));
    s.morale = static_cast<uint8_t>(WeightedMean(s.morale, had, morale, n));
    return AddCityReserve(c, n);
}

int GetCityPopulation(int c) { return S(c).population; }
// This setter and those below store the value narrowed to the field, with no cap: flood control
// set to 300 would be kept as 44. Callers must pass values in range; the limits are applied in the
// Add functions.
void SetCityPopulation(int c, int v) { S(c).population = static_cast<uint16_t>(v); }
int AddCityPopulation(int c, int n) { return S(c).population = static_cast<uint16_t>(Added(S(c).population, n, 30000)); }
int SubCityPopulation(int c, int n) { return S(c).population = static_cast<uint16_t>(Subtracted(S(c).population, n)); }
int GetCityDefence(int c) { return S(c).defence; }
void SetCityDefence(int c, int v) { S(c).defence = static_cast<uint16_t>(v); }
int AddCityDefence(int c, int n) { return S(c).defence = static_cast<uint16_t>(Added(S(c).defence, n, 999)); }
int SubCityDefence(int c, int n) { return S(c).defence = static_cast<uint16_t>(Subtracted(S(c).defence, n)); }
int GetCityDevelopment(int c) { return S(c).development; }
void SetCityDevelopment(int c, int v) { S(c).development = static_cast<uint16_t>(v); }
// The ceiling is this city's own maximum from its profile, not the general 999 of kAttributeCaps.
// AddCityCommerce works the same way.
int AddCityDevelopment(int c, int n) {
    return S(c).development = static_cast<uint16_t>(Added(S(c).development, n, GetCityMaxDevelopment(c)));
}
int SubCityDevelopment(int c, int n) { return S(c).development = static_cast<uint16_t>(Subtracted(S(c).development, n)); }
int GetCityCommerce(int c) { return S(c).commerce; }
void SetCityCommerce(int c, int v) { S(c).commerce = static_cast<uint16_t>(v); }
int AddCityCommerce(int c, int n) {
    return S(c).commerce = static_cast<uint16_t>(Added(S(c).commerce, n, GetCityMaxCommerce(c)));
}
int SubCityCommerce(int c, int n) { return S(c).commerce = static_cast<uint16_t>(Subtracted(S(c).commerce, n)); }
int GetCityFloodControl(int c) { return S(c).floodControl; }
void SetCityFloodControl(int c, int v) { S(c).floodControl = static_cast<uint8_t>(v); }
int AddCityFloodControl(int c, int n) { return S(c).floodControl = static_cast<uint8_t>(Added(S(c).floodControl, n, 100)); }
int SubCityFloodControl(int c, int n) { return S(c).floodControl = static_cast<uint8_t>(Subtracted(S(c).floodControl, n)); }
int GetCityLoyalty(int c) { return S(c).loyalty; }
void SetCityLoyalty(int c, int v) { S(c).loyalty = static_cast<uint8_t>(v); }
int AddCityLoyalty(int c, int n) { return S(c).loyalty = static_cast<uint8_t>(Added(S(c).loyalty, n, 100)); }
int SubCityLoyalty(int c, int n) { return S(c).loyalty = static_cast<uint8_t>(Subtracted(S(c).loyalty, n)); }
int GetCityMorale(int c) { return S(c).morale; }
void SetCityMorale(int c, int v) { S(c).morale = static_cast<uint8_t>(v); }
int GetCityTraining(int c) { return S(c).training; }
void SetCityTraining(int c, int v) { S(c).training = static_cast<uint8_t>(v); }
// Without the test, 255 would be mapped to city 47 and report that city's ruler as the owner of no
// city.
int GetCityRuler(int c) { return IsNoCity(c) ? 255 : S(c).ruler; }
// Changes the ruler byte alone. The chain through nextCity that joins a ruler's cities has to be
// relinked separately.
void SetCityRuler(int c, int r) { S(c).ruler = static_cast<uint8_t>(r); }
int GetNextCity(int c) { return S(c).nextCity; }
void SetNextCity(int c, int next) { S(c).nextCity = static_cast<uint8_t>(next); }
void EndCityChain(int c) { S(c).nextCity = kNoCity; }
int GetCityInciter(int c) { return S(c).inciter; }
void SetCityInciter(int c, int r) { S(c).inciter = static_cast<uint8_t>(r); }

// Flags.
bool TestCityFlags(int c, int mask) { return (S(c).flags & mask) != 0; }
// Adds the bits of mask and keeps the rest, including the unrest count stored in the same word.
void SetCityFlags(int c, int mask) { S(c).flags = static_cast<uint16_t>(S(c).flags | mask); }
void ClearCityFlags(int c, int mask) { S(c).flags = static_cast<uint16_t>(S(c).flags & ~mask); }
// From here to the patrol flag, each trio tests, sets and clears one bit. These tests report the
// stored bit whatever the season; the IsCity...Active functions below add the season.
bool HasCityPlague(int c) { return TestCityFlags(c, CityPlague); }
void SetCityPlague(int c) { SetCityFlags(c, CityPlague); }
void ClearCityPlague(int c) { ClearCityFlags(c, CityPlague); }
bool HasCityLocusts(int c) { return TestCityFlags(c, CityLocusts); }
void SetCityLocusts(int c) { SetCityFlags(c, CityLocusts); }
void ClearCityLocusts(int c) { ClearCityFlags(c, CityLocusts); }
bool HasCityFlood(int c) { return TestCityFlags(c, CityFlood); }
void SetCityFlood(int c) { SetCityFlags(c, CityFlood); }
void ClearCityFlood(int c) { ClearCityFlags(c, CityFlood); }
bool HasCityTyphoon(int c) { return TestCityFlags(c, CityTyphoon); }
void SetCityTyphoon(int c) { SetCityFlags(c, CityTyphoon); }
void ClearCityTyphoon(int c) { ClearCityFlags(c, CityTyphoon); }
bool HasCityGoodHarvest(int c) { return TestCityFlags(c, CityGoodHarvest); }
// Does not clear the bad harvest bit. If both are set, GetCityFoodHarvest lets the good harvest
// win, because it tests that first.
void SetCityGoodHarvest(int c) { SetCityFlags(c, CityGoodHarvest); }
void ClearCityGoodHarvest(int c) { ClearCityFlags(c, CityGoodHarvest); }
bool HasCityBadHarvest(int c) { return TestCityFlags(c, CityBadHarvest); }
void SetCityBadHarvest(int c) { SetCityFlags(c, CityBadHarvest); }
void ClearCityBadHarvest(int c) { ClearCityFlags(c, CityBadHarvest); }
bool WasCityDrafted(int c) { return TestCityFlags(c, CityDrafted); }
void SetCityDrafted(int c) { SetCityFlags(c, CityDrafted); }
void ClearCityDrafted(int c) { ClearCityFlags(c, CityDrafted); }
bool WasCityPlundered(int c) { return TestCityFlags(c, CityPlundered); }
void SetCityPlundered(int c) { SetCityFlags(c, CityPlundered); }
void ClearCityPlundered(int c) { ClearCityFlags(c, CityPlundered); }
bool WasCityPatrolled(int c) { return TestCityFlags(c, CityPatrolled); }
void SetCityPatrolled(int c) { SetCityFlags(c, CityPatrolled); }
void ClearCityPatrolled(int c) { ClearCityFlags(c, CityPatrolled); }
// Locusts count in every season but 3, floods and typhoons in season 1, harvest results in season
// 2. The bit stays set outside its season, so these functions hide an event without ending it.
bool IsCityLocustsActive(int c) { return HasCityLocusts(c) && GetSeason() != 3; }
bool IsCityFloodActive(int c) { return HasCityFlood(c) && GetSeason() == 1; }
bool IsCityTyphoonActive(int c) { return HasCityTyphoon(c) && GetSeason() == 1; }
bool IsCityGoodHarvestActive(int c) { return HasCityGoodHarvest(c) && GetSeason() == 2; }
bool IsCityBadHarvestActive(int c) { return HasCityBadHarvest(c) && GetSeason() == 2; }
// The count sits in two bits of the flags word, which limits it to 0..3; two months are stored as
// 0x400.
int GetCityUnrestMonths(int c) { return GetWordField(S(c).flags, CityUnrestMonthsMask); }
// Keeps the low two bits of months, so 4 would be stored as 0. Callers must stay within 0..3.
void SetCityUnrestMonths(int c, int months) {
    // SetWordField needs a pointer to a word, so a local copy is changed and written back instead
    // of passing the address of a packed field.
    uint16_t flags = S(c).flags;
    SetWordField(&flags, static_cast<uint32_t>(months & 3), CityUnrestMonthsMask);
    S(c).flags = flags;
}
// Returns the months left after the step: 2 becomes 1, and 0 stays 0. The inciter byte is left in
// place; IsCityIncitedBy ignores it once the count is 0.
int CountDownCityUnrest(int c) {
    int months = GetCityUnrestMonths(c);
    if (months > 0) SetCityUnrestMonths(c, --months);
    return months;
}
// 255 is refused as a ruler because it is also the stored mark for "no inciter" and would
// otherwise match.
bool IsCityIncitedBy(int c, int ruler) {
    return GetCityUnrestMonths(c) > 0 && ruler != 255 && GetCityInciter(c) == ruler;
}
// Also true for kNoCity, since GetCityRuler answers 255 for it.
bool IsCityVacant(int c) { return GetCityRuler(c) == 255; }

// Profile.
const char* GetCityName(int c) {
    // Ten buffers are used in turn, so up to ten names can be held at once, for instance in one
    // message. The eleventh call overwrites the first, so a name to be kept longer must be copied.
    static char buffers[10][sizeof(CityProfile::name) + 1];
    static int index = 0;
    index = (index + 1) % 10;
    // Checked here because P would quietly supply the name of city 47 for a bad number.
    if (IsCityNumber(c)) {
        CopyFieldText(buffers[index], P(c).name, sizeof(CityProfile::name));
    } else {
        buffers[index][0] = 0;
    }
    return buffers[index];
}

// Centres the name in four columns of blanks. The single buffer is overwritten by the next call,
// and each call for a city also uses up one of GetCityName's ten buffers.
const char* GetCityNameCentred(int c) {
    static char buffer[8];
    std::memset(buffer, ' ', 4);
    buffer[4] = 0;
    if (IsNoCity(c)) return buffer;
    const char* name = GetCityName(c);
    int length = static_cast<int>(std::strlen(name));
    // Two bytes get a lead of 1, giving a blank on both sides; one byte also gets 1, from 3 / 2.
    // Names of three or more bytes start at the left edge.
    int lead = length >= 3 ? 0 : (4 - length) / 2;
    std::memcpy(buffer + lead, name, static_cast<size_t>(length));
    // The text is at least four columns wide: a two-byte name ends at 3, but the terminator goes
    // to 4 and keeps the trailing blank. A five-byte name is terminated at 5, within the 8 bytes.
    buffer[lead + length > 4 ? lead + length : 4] = 0;
    return buffer;
}

// The result holds until the next call. Unlike GetCityName, a number outside the table gives the
// reading of city 47.
const char* GetCityReading(int c) {
    static char buffer[sizeof(CityProfile::reading) + 1];
    CopyFieldText(buffer, P(c).reading, sizeof(CityProfile::reading));
    return buffer;
}

int GetCityNeighbour(int c, int i) {
    if (i < 0 || i >= 6) return kNoCity;
    // Walks up to slot i because 255 ends the list, and whatever lies behind it is no neighbour.
    // With 3, 8, 255, 12 stored, asking for i = 3 gives kNoCity, not 12.
    for (int k = 0; k <= i; ++k) {
        if (P(c).neighbours[k] == kNoCity) return kNoCity;
    }
    return P(c).neighbours[i];
}

int GetCityMaxDevelopment(int c) { return P(c).maxDevelopment; }
int GetCityMaxCommerce(int c) { return P(c).maxCommerce; }
// True when at least one bit of mask is set, not necessarily all of them.
bool TestCityTraits(int c, int mask) { return (P(c).traits & mask) != 0; }
bool IsWatersideCity(int c) { return TestCityTraits(c, CityWaterside); }
bool IsNorthernCity(int c) { return TestCityTraits(c, CityNorthern); }
bool HasCityMerchant(int c) { return TestCityTraits(c, CityMerchant); }
Point GetCityOverviewPos(int c) { return Point(P(c).overviewX, P(c).overviewY); }
Point GetCityMapPos(int c) { return Point(P(c).mapX, P(c).mapY); }

// Attributes by code.
int GetCityAttribute(int c, int code) {
    switch (code) {
    case CityAttrPopulation: return GetCityPopulation(c);
    case CityAttrLoyalty: return GetCityLoyalty(c);
    case CityAttrDevelopment: return GetCityDevelopment(c);
    case CityAttrFloodControl: return GetCityFloodControl(c);
    case CityAttrCommerce: return GetCityCommerce(c);
    case CityAttrDefence: return GetCityDefence(c);
    case CityAttrMorale: return GetCityMorale(c);
    case CityAttrTraining: return GetCityTraining(c);
    // Plague is reported from its bit in every season, while the events below count only in the
    // season in which they act. All six answer 0 or 1.
    case CityAttrPlague: return HasCityPlague(c);
    case CityAttrLocusts: return IsCityLocustsActive(c);
    case CityAttrFlood: return IsCityFloodActive(c);
    case CityAttrTyphoon: return IsCityTyphoonActive(c);
    case CityAttrGoodHarvest: return IsCityGoodHarvestActive(c);
    case CityAttrBadHarvest: return IsCityBadHarvestActive(c);
    default: return 0;
    }
}

// Writes the eight numeric codes without a cap. Event codes and unknown codes are ignored, so
// events must be changed through the flag functions.
void SetCityAttribute(int c, int code, int value) {
    switch (code) {
    case CityAttrPopulation: SetCityPopulation(c, value); break;
    case CityAttrLoyalty: SetCityLoyalty(c, value); break;
    case CityAttrDevelopment: SetCityDevelopment(c, value); break;
    case CityAttrFloodControl: SetCityFloodControl(c, value); break;
    case CityAttrCommerce: SetCityCommerce(c, value); break;
    case CityAttrDefence: SetCityDefence(c, value); break;
    case CityAttrMorale: SetCityMorale(c, value); break;
    case CityAttrTraining: SetCityTraining(c, value); break;
    default: break;
    }
}

// Morale and training cannot be added to here: for them, as for events, nothing changes and the
// answer is 0.
int AddCityAttribute(int c, int code, int n) {
    switch (code) {
    case CityAttrPopulation: return AddCityPopulation(c, n);
    case CityAttrLoyalty: return AddCityLoyalty(c, n);
    case CityAttrDevelopment: return AddCityDevelopment(c, n);
    case CityAttrFloodControl: return AddCityFloodControl(c, n);
    case CityAttrCommerce: return AddCityCommerce(c, n);
    case CityAttrDefence: return AddCityDefence(c, n);
    default: return 0;
    }
}

// A 0 may mean that the attribute ran out or that the code is not supported; the result does not
// tell them apart.
int SubCityAttribute(int c, int code, int n) {
    switch (code) {
    case CityAttrPopulation: return SubCityPopulation(c, n);
    case CityAttrLoyalty: return SubCityLoyalty(c, n);
    case CityAttrDevelopment: return SubCityDevelopment(c, n);
    case CityAttrFloodControl: return SubCityFloodControl(c, n);
    case CityAttrCommerce: return SubCityCommerce(c, n);
    case CityAttrDefence: return SubCityDefence(c, n);
    default: return 0;
    }
}

// Event codes and negative codes have no cap and give 0.
int GetCityAttributeCap(int code) { return code >= 0 && code < 8 ? kAttributeCaps[code] : 0; }

// Development and commerce have a ceiling per city; the other codes share the general table.
int GetCityAttributeMax(int c, int code) {
    if (code == CityAttrDevelopment) return GetCityMaxDevelopment(c);
    if (code == CityAttrCommerce) return GetCityMaxCommerce(c);
    return GetCityAttributeCap(code);
}

// The serving list is walked from its head; a damaged list cannot hold more
// than the 400 officers, so the walk stops there.
int GetCityTroops(int c) {
    int total = 0;
    int officer = GetCityServingHead(c);
    for (int steps = 0; !IsNoOfficer(officer) && steps < kOfficerCount; ++steps) {
        int status = GetOfficerStatus(officer);
        // Officers of a status above OfficerGeneral add no soldiers, but the walk still goes on
        // through their link to reach those behind them.
        if (status <= OfficerGeneral) total += GetOfficerSoldiers(officer);
        officer = GetOfficerNext(officer);
    }
    return total;
}

// Both divisions round down: 1250 soldiers give 12 hundreds here and 6 in the next function.
int GetCityTroopsHundreds(int c) { return GetCityTroops(c) / 100; }
int GetCityTroopsPer200(int c) { return GetCityTroops(c) / 200; }

bool ReadCityTables(FileObject& file) {
    // Both tables, 47 * (30 + 32) = 2914 bytes, are read into a buffer first, so a short or
    // failing file leaves the present records untouched.
    std::vector<uint8_t> bytes(kCityCount * (kCityStateSize + kCityProfileSize));
    if (!ReadFileExactly(file, bytes.data(), static_cast<int>(bytes.size()))) return false;
    CopyCityRecords(bytes.data(), 1, kCityCount);
    return true;
}

// Writes all states and then all profiles, the layout CopyCityRecords expects. If the states fail,
// the profiles are not tried.
bool WriteCityTables(FileObject& file) {
    return WriteRecordRun(file, CityStateTable, kCityCount, kCityStateSize, EncodeCityState) &&
           WriteRecordRun(file, CityProfileTable, kCityCount, kCityProfileSize, EncodeCityProfile);
}

// The memory holds a run of states followed directly by the run of profiles for the same cities. A
// bad first number or a negative count changes nothing.
void CopyCityRecords(const uint8_t* memory, int first, int count) {
    if (first < 1 || first > kCityCount || count < 0) return;
    // Cuts the run at the end of the table: from city 45, at most 47 - 45 + 1 = 3 records fit.
    if (count > kCityCount - first + 1) count = kCityCount - first + 1;
    // The advance moves the pointer past the states to the first profile, so the states must be
    // copied first.
    memory += CopyRecordRun(memory, &CityStateTable[first - 1], count, kCityStateSize, DecodeCityState);
    CopyRecordRun(memory, &CityProfileTable[first - 1], count, kCityProfileSize, DecodeCityProfile);
    // The records bring their own roads: the next rebuild takes them.
    InvalidateAnyRouteTable();
}
