// The domestic command on the tables: what the officers' work is
// estimated to bring, how the people's loyalty turns it, and what it costs.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "baselib/random.h"
#include "commands/domestic_command.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

// The tests climb from the parts to the whole: the estimate for a single value, the chance that
// loyalty gives, one city's work checked against those estimates, a run over several cities, and
// the text of the result. The fixture gives a ruler one city with a strong officer and plenty of
// gold and actions, which the tests then narrow. Index 0 to 3 stands for development, flood
// control, commerce and defence throughout. Lists have no separate length: officers end at 0xFFFF
// and cities at 255.
constexpr int kRuler = 1, kLord = 1, kCity = 5, kWorker = 10, kSecond = 11;

class DomesticTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        MakeRuler(kRuler, kLord, kCity);
        AddWorker(kWorker, kCity, OfficerTraits{.war = 100, .intelligence = 100, .politics = 100, .charm = 100});
        // Cities 6 and 7 get the same room to grow as the home city, because the test of the gold
        // limit gives them to the ruler later.
        for (int city : {kCity, 6, 7}) {
            CityProfileOf(city).maxDevelopment = 999;
            CityProfileOf(city).maxCommerce = 999;
        }
        SetRulerGold(kRuler, 10000);
        SetRulerActions(kRuler, 3);
        CurrentRuler = kRuler;
    }
    // Gives the officer the domestic post and full vigour, so a test that wants him unfit lowers
    // the vigour afterwards.
    static void AddWorker(int officer, int city, const OfficerTraits& traits) {
        MakeServing(officer, kRuler, city, traits);
        SetOfficerPostFlags(officer, PostDomestic);
        SetOfficerVigour(officer, 100);
    }
};

// The sum of the officers' attribute over isqrt(value) x weight / 2 + 8,
// less for each officer more, within the value's cap.
TEST_F(DomesticTest, TheEstimatedGainFollowsTheValueTheWeightAndTheOfficers) {
    // With a value of 0 the divisor is 8, so 100 / 8 = 12. At 64 the root is 8, and development
    // divides by 8 / 2 + 8 = 12 to give 8. The share for several officers must come before the
    // rounding: 80 % of 300 is 240, and 240 / 8 = 30, whereas 300 / 8 = 37 cut to 80 % would give
    // 29.
    struct Case {
        const char* what;
        int index, value, maximum;
        std::vector<int> attributes;
        int gain;
    } const cases[] = {
        {"politics 100 on development 0", 0, 0, 999, {100}, 12},
        {"development 64 divides by 12", 0, 64, 999, {100}, 8},
        {"flood control 64 divides by 28", 1, 64, 100, {100}, 3},
        {"flood control 0", 1, 0, 100, {100}, 12},
        {"charm drives commerce", 2, 0, 999, {40}, 5},
        {"war drives defence", 3, 0, 999, {80}, 10},
        {"two officers work at 89 %", 0, 0, 999, {100, 100}, 22},
        {"three officers at 80 %", 0, 0, 999, {100, 100, 100}, 30},
        {"within the cap", 0, 995, 999, {100}, 4},
        {"at the cap", 0, 999, 999, {100}, 0},
        {"the city's own maximum", 2, 300, 300, {100}, 0},
    };
    const int drivers[4] = {AttrPolitics, AttrIntelligence, AttrCharm, AttrWar};
    // Each case takes fresh officer numbers, so nobody from an earlier case is set up twice. The
    // fixture's own worker also serves in the city but is not in the list handed over, so he adds
    // nothing to the estimate.
    int next = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int code = DomesticAttributes[c.index].cityAttribute;
        EXPECT_EQ(DomesticAttributes[c.index].officerAttribute, drivers[c.index]);
        // Just development and commerce have a maximum in the city's profile, so the maximum in
        // the flood control and defence rows is not written anywhere.
        if (code == CityAttrDevelopment) CityProfileOf(kCity).maxDevelopment = static_cast<uint16_t>(c.maximum);
        if (code == CityAttrCommerce) CityProfileOf(kCity).maxCommerce = static_cast<uint16_t>(c.maximum);
        SetCityAttribute(kCity, code, c.value);
        std::vector<uint32_t> officers;
        for (size_t i = 0; i < c.attributes.size(); ++i) {
            const int officer = next++;
            const int a = c.attributes[i];
            MakeServing(officer, kRuler, kCity, OfficerTraits{.war = a, .intelligence = a, .politics = a, .charm = a});
            officers.push_back(static_cast<uint32_t>(officer));
        }
        officers.push_back(0xFFFF);
        EXPECT_EQ(EstimateGain(kCity, officers.data(), c.index), c.gain);
        EXPECT_EQ(GetCityAttribute(kCity, code), c.value) << "the estimate changes nothing";
        CityProfileOf(kCity).maxDevelopment = 999;
        CityProfileOf(kCity).maxCommerce = 999;
    }
}

TEST_F(DomesticTest, ThePeoplesLoyaltyDecidesTheChanceOfAHalvedOrTripledOutcome) {
    // The rows fit (100 - loyalty) / 5 for halving below 60 and (loyalty - 60) / 8 + 1 for
    // tripling from 60 on. So 59 gives 41 / 5 = 8, 67 gives 0 + 1 = 1 and 68 gives 1 + 1 = 2.
    struct Case {
        int loyalty;
        DomesticOutcome outcome;
        int percent;
    } const cases[] = {
        {0, DomesticHalved, 20}, {59, DomesticHalved, 8},   {60, DomesticTripled, 1},
        {67, DomesticTripled, 1}, {68, DomesticTripled, 2}, {100, DomesticTripled, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loyalty);
        // No row expects the normal outcome, so starting from it shows that the call really writes
        // its second argument.
        DomesticOutcome outcome = DomesticNormal;
        EXPECT_EQ(DomesticOutcomeChance(c.loyalty, outcome), c.percent);
        EXPECT_EQ(outcome, c.outcome);
    }
}

// Whatever the draw, each value rises by its gain as the outcome turns it,
// the officers are charged and the city's 100 gold paid.
TEST_F(DomesticTest, TheWorkAddsTheGainsAsTheOutcomeTurnsThem) {
    AddWorker(kSecond, kCity, OfficerTraits{.war = 60, .intelligence = 70, .politics = 90, .charm = 50});
    std::array<int, 3> seen{};
    // The two ends of the scale are used because a loyalty can lead to halving or to tripling, not
    // to both. At 20 % and 6 %, 120 seeds each are enough to meet both special outcomes as well as
    // the normal one.
    for (int loyalty : {0, 100}) {
        for (uint32_t seed = 1; seed <= 120; ++seed) {
            SCOPED_TRACE(testing::Message() << "loyalty " << loyalty << " seed " << seed);
            SetCityLoyalty(kCity, loyalty);
            // Commerce starts nine below its maximum of 999, so a larger rise has to stop there,
            // while the others have ample room.
            const int start[4] = {0, 64, 990, 300};
            for (int i = 0; i < 4; ++i) SetCityAttribute(kCity, DomesticAttributes[i].cityAttribute, start[i]);
            for (int officer : {kWorker, kSecond}) {
                // The work leaves the officers tired and marked as having acted, so both must be
                // undone before the next seed can use them.
                SetOfficerVigour(officer, 100);
                ClearOfficerActed(officer);
            }
            SetRulerGold(kRuler, 1000);
            const uint32_t officers[] = {kWorker, kSecond, 0xFFFF};
            int gains[4];
            // The estimates have to be taken before the work, since they depend on the values it
            // raises. Development starts at 0 with politics 100 and 90: 89 % of 190 is 169, and
            // 169 / 8 = 21.
            for (int i = 0; i < 4; ++i) gains[i] = EstimateGain(kCity, officers, i);
            EXPECT_EQ(EstimateDomesticWork(kRuler, kCity), gains[0] + gains[1] + gains[2] + gains[3]);
            SetRandomSeed(seed);
            const int outcome = DoDomesticWork(kRuler, kCity);
            ASSERT_GE(outcome, 0);
            ASSERT_LE(outcome, 2);
            EXPECT_NE(outcome, loyalty == 0 ? DomesticTripled : DomesticHalved);
            ++seen[static_cast<size_t>(outcome)];
            for (int i = 0; i < 4; ++i) {
                const int code = DomesticAttributes[i].cityAttribute;
                // Halving rounds down: a gain of 21 becomes 10 when halved and 63 when tripled.
                const int gain = outcome == DomesticTripled ? gains[i] * 3 : outcome == DomesticHalved ? gains[i] / 2 : gains[i];
                EXPECT_EQ(GetCityAttribute(kCity, code), std::min(start[i] + gain, GetCityAttributeMax(kCity, code)));
            }
            // The fee is paid once for the city, although two officers worked there.
            EXPECT_EQ(GetRulerGold(kRuler), 900);
            EXPECT_EQ(GetOfficerVigour(kWorker), 70);
            EXPECT_TRUE(HasOfficerActed(kSecond));
        }
    }
    EXPECT_GT(seen[DomesticNormal], 0);
    EXPECT_GT(seen[DomesticHalved], 0);
    EXPECT_GT(seen[DomesticTripled], 0);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(DomesticTest, TheGoldLimitsTheCitiesAndTheWholeWorkCostsOneAction) {
    AddWorker(kSecond, 6, OfficerTraits{});
    AddWorker(12, 7, OfficerTraits{});
    for (int city : {6, 7}) ChangeCityRuler(city, kRuler);
    // Out of reach: a city at all its maximums, one whose officer is tired.
    AddWorker(13, 8, OfficerTraits{});
    ChangeCityRuler(8, kRuler);
    // City 8 has a fit officer but nothing left to raise: low maximums are set for development and
    // commerce, and flood control and defence stand at 100 and 999.
    CityProfileOf(8).maxDevelopment = 10;
    CityProfileOf(8).maxCommerce = 10;
    SetCityDevelopment(8, 10);
    SetCityCommerce(8, 10);
    SetCityFloodControl(8, 100);
    SetCityDefence(8, 999);
    AddWorker(14, 9, OfficerTraits{});
    ChangeCityRuler(9, kRuler);
    // The work takes 30 vigour, so 29 is one short and city 9 drops out.
    SetOfficerVigour(14, 29);
    EXPECT_FALSE(CanImproveCity(8));
    EXPECT_FALSE(IsDomesticCity(9));
    SetRulerGold(kRuler, 250);
    std::array<uint32_t, 48> cities{};
    // The count returned is how many cities the gold can pay for, 250 / 100 = 2, while the list
    // still holds all three that are fit.
    EXPECT_EQ(ListDomesticCities(kRuler, cities.data()), 2);
    EXPECT_EQ(std::vector<uint32_t>(cities.begin(), cities.begin() + 4), (std::vector<uint32_t>{5, 6, 7, 255}));
    EXPECT_EQ(CheckDomesticFunds(kRuler), 0);
    // Ending the list early is how a choice of cities is passed on. City 7 is left out, so two
    // fees are paid and 50 gold remains.
    cities[2] = 255;
    RunDomesticWork(kRuler, cities.data());
    EXPECT_EQ(GetRulerGold(kRuler), 50);
    EXPECT_EQ(GetRulerActions(kRuler), 2);
    EXPECT_TRUE(HasOfficerActed(kSecond));
    EXPECT_FALSE(HasOfficerActed(12));
    EXPECT_EQ(CheckDomesticFunds(kRuler), 1) << "less than 100 gold";
    // Gold is plentiful again, so that tired officers are the one reason left to refuse.
    SetRulerGold(kRuler, 1000);
    for (int officer : {kWorker, kSecond, 12}) SetOfficerVigour(officer, 0);
    EXPECT_EQ(CheckDomesticFunds(kRuler), 2) << "no city fit for the work";
    EXPECT_TRUE(WorldIsConsistent());
}

// Each line names the new value and its rise; a value that did not move
// is marked as at its maximum or as the work having done nothing.
TEST_F(DomesticTest, TheResultPanelTellsARiseTheMaximumAndNoEffectApart) {
    // The literal holds five bytes, counting the terminator the compiler adds.
    std::memcpy(CityProfileOf(kCity).name, "AB\0\0", 5);
    CityProfileOf(kCity).maxDevelopment = 500;
    SetCityDevelopment(kCity, 500);
    SetCityFloodControl(kCity, 40);
    SetCityCommerce(kCity, 203);
    SetCityDefence(kCity, 999);
    // The new values are read from the city, so only the old ones are passed. Commerce went from
    // 200 to 203 and shows +3. Development did not move and stands at its maximum of 500, while
    // flood control stayed at 40 with room left, which counts as no effect.
    const int old[4] = {500, 40, 200, 999};
    char text[256];
    FormatDomesticResult(kCity, old, text, sizeof text);
    // "AB内政結果", "開発力 → ", "治水度 → ", "商業値 → ", "防御度 → ", "最大", "効果なし".
    const std::string expected =
        "AB\x93\xe0\x90\xad\x8c\x8b\x89\xca\n"
        "\x8a\x4a\x94\xad\x97\xcd \x81\xa8 500 \x8d\xc5\x91\xe5\n"
        "\x8e\xa1\x90\x85\x93\x78 \x81\xa8  40 \x8c\xf8\x89\xca\x82\xc8\x82\xb5\n"
        "\x8f\xa4\x8b\xc6\x92\x6c \x81\xa8 203 (+3)\n"
        "\x96\x68\x8c\xe4\x93\x78 \x81\xa8 999 \x8d\xc5\x91\xe5";
    EXPECT_EQ(std::string(text), expected);
}

}  // namespace
