/*
 * Builds a record from an otherwise blank world: 148 officers give 16830 bytes with the count at
 * its offset, while 401 is refused and the number named in the error.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/scenario_file.h"
#include "tools/scenario_file_writer.h"

TEST(ScenarioFileWriter, HoldsTheOfficerCountToTheTable) {
    auto world = std::make_unique<WorldImage>();
    std::vector<uint8_t> record;
    std::string error;
    world->calendar.scenarioOfficerCount = 148;
    ASSERT_TRUE(BuildScenarioRecord(*world, record, error));
    EXPECT_EQ(record.size(), 16830u);
    EXPECT_EQ(record[kScenarioOfficerCountOffset], 148);
    world->calendar.scenarioOfficerCount = 401;
    EXPECT_FALSE(BuildScenarioRecord(*world, record, error));
    EXPECT_NE(error.find("401"), std::string::npos);
}
