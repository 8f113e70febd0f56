// The small world of the diplomacy's tests: two neighbouring rulers, the
// proposer with a diplomat of politics 100 and gold, and the record filled
// for a proposal from the first to the second.
#pragma once

#include "commands/diplomacy.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

constexpr int kProposer = 1, kLord = 1, kHome = 5;
constexpr int kTarget = 2, kTargetLord = 2, kTargetCity = 6;
constexpr int kEnvoy = 10;

class DiplomacyWorldTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        MakeRuler(kProposer, kLord, kHome);
        MakeRuler(kTarget, kTargetLord, kTargetCity);
        MakeServing(kEnvoy, kProposer, kHome, OfficerTraits{.politics = 100});
        SetOfficerPostFlags(kEnvoy, PostDiplomacy);
        SetOfficerVigour(kEnvoy, 100);
        SetRulerActions(kProposer, 3);
        SetRulerGold(kProposer, 20000);
        SetRulerGold(kTarget, 1000);
        SetRulersAdjacent(kProposer, kTarget, true);
        SetFoodBuyRate(3);
        CurrentRuler = kProposer;
        ResetProposal();
        SetProposalTarget(kTarget);
        SetProposalEnvoy(kEnvoy);
        SetProposalMonths(12);
    }
};
