/*
 * Copies the game tables between the live globals, a WorldImage and a stored byte layout.
 * CaptureWorld and CommitWorld move whole tables in memory, while PackWorld and UnpackWorld go
 * through CodeWorld, a single list of tables whose CodeRun calls write or read depending on the
 * pointer types. Loading a stored game into play thus takes two steps, bytes to image and image to
 * live tables, and the image can be checked in between.
 */
#include "data/world_image.h"

#include <algorithm>
#include <iterator>

#include "data/record_io.h"

namespace {

// N is shared by both parameters, so tables of different lengths do not compile.
template <typename Record, size_t N>
void CopyTable(const Record (&from)[N], Record (&to)[N]) {
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

}  // namespace

void CaptureWorld(WorldImage& image) {
    image.state = GameState;
    image.calendar = Calendar;
    CopyTable(CityStateTable, image.cityStates);
    CopyTable(CityProfileTable, image.cityProfiles);
    CopyTable(RulerTable, image.rulers);
    CopyTable(RulerTargetTable, image.rulerTargets);
    CopyTable(OfficerStateTable, image.officerStates);
    CopyTable(OfficerProfileTable, image.officerProfiles);
    CopyTable(OfficerCareerTable, image.officerCareers);
    CopyTable(ItemTable, image.items);
    CopyTable(ItemDefTable, image.itemDefs);
}

// The mirror of CaptureWorld: a table added to one must be added to the other. Nothing is checked
// here, so the image must be sound before the call.
void CommitWorld(const WorldImage& image) {
    GameState = image.state;
    Calendar = image.calendar;
    CopyTable(image.cityStates, CityStateTable);
    CopyTable(image.cityProfiles, CityProfileTable);
    CopyTable(image.rulers, RulerTable);
    CopyTable(image.rulerTargets, RulerTargetTable);
    CopyTable(image.officerStates, OfficerStateTable);
    CopyTable(image.officerProfiles, OfficerProfileTable);
    CopyTable(image.officerCareers, OfficerCareerTable);
    CopyTable(image.items, ItemTable);
    CopyTable(image.itemDefs, ItemDefTable);
}

namespace {

// One run of records in either direction: packed from the image into the
// bytes, or unpacked from the bytes into the image.
template <typename Record>
void CodeRun(uint8_t* out, const Record* from, int offset, int count, int size,
             void (*encode)(const Record&, uint8_t*), void (*)(const uint8_t*, Record&)) {
    if (offset >= 0) PackRecordRun(out + offset, from, count, size, encode);
}

// The reading overload. A const byte pointer and a writable record select it, a writable byte
// pointer and a const record the one above. Each leaves the coder of the other direction unnamed,
// so CodeWorld can pass both every time.
template <typename Record>
void CodeRun(const uint8_t* in, Record* to, int offset, int count, int size, void (*)(const Record&, uint8_t*),
             void (*decode)(const uint8_t*, Record&)) {
    // With an offset of -1 the run is skipped and the image keeps its records.
    if (offset >= 0) CopyRecordRun(in + offset, to, count, size, decode);
}

// The tables of a layout in one order for both directions.
template <typename Bytes, typename Image>
void CodeWorld(Bytes bytes, const WorldLayout& l, Image& w) {
    // Bounds the three officer runs to the image's arrays. The offsets are not adjusted: they come
    // from the layout as given, such as items at 15,730 for a scenario of 148 officers.
    const int officers = std::clamp(l.officers, 0, kOfficerCount);
    CodeRun(bytes, &w.state, l.state, 1, kGameStateBlockSize, EncodeGameStateBlock, DecodeGameStateBlock);
    CodeRun(bytes, &w.calendar, l.calendar, 1, kCalendarBlockSize, EncodeCalendarBlock, DecodeCalendarBlock);
    CodeRun(bytes, w.cityStates, l.cityStates, kCityCount, kCityStateSize, EncodeCityState, DecodeCityState);
    CodeRun(bytes, w.cityProfiles, l.cityProfiles, kCityCount, kCityProfileSize, EncodeCityProfile,
            DecodeCityProfile);
    CodeRun(bytes, w.rulers, l.rulers, kRulerCount, kRulerRecSize, EncodeRulerRec, DecodeRulerRec);
    CodeRun(bytes, w.rulerTargets, l.rulerTargets, kRulerCount, kRulerTargetRecSize, EncodeRulerTargetRec,
            DecodeRulerTargetRec);
    CodeRun(bytes, w.officerStates, l.officerStates, officers, kOfficerStateSize, EncodeOfficerState,
            DecodeOfficerState);
    CodeRun(bytes, w.officerProfiles, l.officerProfiles, officers, kOfficerProfileSize, EncodeOfficerProfile,
            DecodeOfficerProfile);
    CodeRun(bytes, w.officerCareers, l.officerCareers, officers, kOfficerCareerSize, EncodeOfficerCareer,
            DecodeOfficerCareer);
    CodeRun(bytes, w.items, l.items, kItemCount, kItemRecSize, EncodeItemRec, DecodeItemRec);
    CodeRun(bytes, w.itemDefs, l.itemDefs, kItemCount, kItemDefRecSize, EncodeItemDefRec, DecodeItemDefRec);
}

}  // namespace

// No length is passed, so out must have room for the furthest table of the layout.
void PackWorld(const WorldImage& image, const WorldLayout& layout, uint8_t* out) { CodeWorld(out, layout, image); }

// The caller must likewise have checked that in covers the whole layout.
void UnpackWorld(const uint8_t* in, const WorldLayout& layout, WorldImage& image) { CodeWorld(in, layout, image); }
