/*
 * Runs the season's events one after another in a fixed order, so later ones meet what earlier
 * ones changed; rebellion is tried only after TryIndependence returns 0.
 */
#include "events/people_and_land.h"

#include "events/court_events.h"
#include "events/independence.h"
#include "events/natural_disasters.h"
#include "events/peoples_mood.h"

void RunPeopleAndLandEvents() {
    if (TryIndependence() == 0) TryRebellion();
    RunRiots();
    RunIllness();
    RunPlague();
    RunLocusts();
    RunTyphoonDamage();
    RunSummerFlood();
    TryGoodHarvest();
    TryPoorHarvest();
    RunPeoplesGifts();
    RunUnrestAppeals();
    RunSpecialEvents();
    RunOctoberReckoning();
}
