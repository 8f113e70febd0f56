#include "events/people_and_land.h"

#include "events/natural_disasters.h"
#include "events/peoples_mood.h"

void RunPeopleAndLandEvents() {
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
}
