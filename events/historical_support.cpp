/*
 * Tests whether an officer can change sides in a city and then carries the move out. CanJoinInCity
 * has to pass first, because JoinInCity checks neither numbers nor owner. Whatever the officer's
 * status was, the path ends in the same hire from the city's free officers.
 */
#include "events/historical_support.h"

#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

bool RulerInPlay(int ruler) { return ruler >= 1 && ruler <= kRulerCount && GetRulerOfficer(ruler) != 0xFFFF; }

bool IsRealCity(int city) { return city >= 1 && city <= kCityCount; }

int FirstEmptyRulerSlot() {
    // One entry more than there are rulers leaves room for the end mark.
    uint32_t empty[kRulerCount + 1];
    return ListRulers(1, empty) == 0 ? 255 : static_cast<int>(empty[0]);
}

bool CanJoinInCity(int officer, int city) {
    if (officer < 1 || officer > kOfficerCount || !IsRealCity(city) || !RulerInPlay(GetCityRuler(city))) return false;
    const int status = GetOfficerStatus(officer);
    return status == OfficerStrategist || status == OfficerGeneral || status == OfficerFree || status == OfficerUndiscovered;
}

void JoinInCity(int officer, int city) {
    switch (GetOfficerStatus(officer)) {
    case OfficerUndiscovered:
        RevealHiddenOfficer(officer);
        if (GetOfficerCity(officer) != city) MoveOfficer(officer, city);
        break;
    case OfficerFree:
        if (GetOfficerCity(officer) != city) MoveOfficer(officer, city);
        break;
    default:
        // A serving officer is dismissed straight into the city, so this case needs no separate
        // move.
        DismissOfficer(officer, city);
        break;
    }
    HireFreeOfficer(officer, city);
}
