/*
 * Draws random traits and stores them through the officer setters; each bound is one past the top
 * value, so 3 + RandomBelow(5) gives 3 to 7.
 */
#include "data/officer_traits.h"

#include "baselib/random.h"
#include "data/officer_table.h"

void RandomCompatibility(int officer) { SetOfficerCompatibility(officer, RandomBelow(151)); }

void RandomTemperament(int officer) {
    SetOfficerLifespan(officer, 3 + RandomBelow(5));
    SetOfficerAmbition(officer, RandomBelow(16));
    SetOfficerDuty(officer, RandomBelow(16));
    SetOfficerCalm(officer, RandomBelow(8));
    SetOfficerBravery(officer, RandomBelow(8));
}

void RandomizeTraits(int officer) {
    RandomCompatibility(officer);
    RandomTemperament(officer);
}
