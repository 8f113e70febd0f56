// The twelve scenarios the data set ships, built from assets/ by the
// tools/ builders, loaded into the tables the way a new game loads them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data/custom_files.h"
#include "data/scenario_file.h"
#include "data/world_check.h"
#include "saved_world_fixture.h"
#include "tests/data/no_officers_in_play.h"
#include "tools/data_kinds.h"
#include "tools/scenario_builders.h"

namespace {

// A missing asset yields an empty vector rather than an error, so it surfaces only in what the
// builder makes of it.
std::vector<uint8_t> AssetBytes(const std::string& name) {
    std::ifstream in(std::string(OSK_ASSETS_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> Build(const char* kind, bool withSources) {
    DataKindInput input;
    input.outputName = kind;
    if (withSources) {
        // The bytes are passed without their names, so the order of this list is what tells the
        // sources apart.
        for (const char* name : {"cast/persons.txt", "cast/scenarios.txt", "world/cities.txt"})
            input.sources.push_back(AssetBytes(name));
    }
    std::vector<uint8_t> file;
    std::string error;
    // A failed build is reported with the builder's own error text, but the test goes on with
    // whatever bytes came out.
    EXPECT_TRUE(FindDataKind(kind)->build(input, file, error)) << error;
    return file;
}

class BuiltScenariosTest : public SavedFilesTest {};

TEST_F(BuiltScenariosTest, EveryScenarioLoadsAndPassesTheWorldCheck) {
    // Written into the test's scratch folder, which is current, so the loader finds them under
    // their fixed names.
    WriteWholeFile("SNDATA.Q7", Build("scenarios", true));
    WriteWholeFile("NIDATA.Q7", Build("useritems", false));
    for (int s = 1; s <= kScenarioCount; ++s) {
        SCOPED_TRACE("scenario " + std::to_string(s));
        // A new game starts from tables with nobody in play.
        PutNoOfficersInPlay();
        // Stops the test on failure, as the checks below would otherwise read half-filled tables.
        ASSERT_EQ(LoadScenario(s), 1);
        EXPECT_EQ(GetScenario(), s);
        EXPECT_NE(GetMonthSeed(), 0u);
        EXPECT_GE(GetRulerCount(), 1);
        if (s == 12) {
            EXPECT_EQ(GetScenarioOfficerCount(), 292);
        }
        const std::vector<std::string> problems = CheckWorldConsistency();
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        // Every ruler officer stands in a city of his own realm.
        for (int r = 1; r <= GetRulerCount(); ++r) EXPECT_EQ(GetCityRuler(GetOfficerCity(GetRulerOfficer(r))), r);
    }
}

TEST_F(BuiltScenariosTest, TheUserMadeFilesAreEmptyAtTheirSizes) {
    const std::vector<uint8_t> registry = Build("registry", false);
    const std::vector<uint8_t> items = Build("useritems", false);
    const std::vector<uint8_t> imdata = Build("imdata", false);
    EXPECT_EQ(registry.size(), 6900u);
    EXPECT_EQ(items.size(), 1836u);
    ASSERT_EQ(imdata.size(), 4000u);
    // With the size already asserted, 4000 zero bytes means the whole file is zero.
    EXPECT_EQ(std::count(imdata.begin(), imdata.end(), 0), 4000);
    WriteWholeFile("NBDATA.Q7", registry);
    WriteWholeFile("NIDATA.Q7", items);
    ASSERT_EQ(LoadCustomOfficers(), 1);
    ASSERT_EQ(LoadCustomItems(), 1);
    // Custom officers have their own number range; an empty registry must leave their base charm
    // at 0.
    for (int k = kFirstCustomOfficer; k < kFirstCustomOfficer + kCustomOfficerCount; ++k) EXPECT_EQ(GetOfficerBaseCharm(k), 0);
    // Custom items follow directly after the built-in ones. An empty slot must count as not
    // existing and have no owner.
    for (int i = kBuiltinItemCount; i < kItemCount; ++i) {
        EXPECT_FALSE(ItemExists(i));
        EXPECT_EQ(GetItemOwner(i), kNoOfficer);
    }
}

}  // namespace
