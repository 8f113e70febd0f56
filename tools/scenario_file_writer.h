// Writers of the scenario file "A:SNDATA.Q7" (layout in
// data/scenario_file.h) and of the user-made officer and item files
// "A:NBDATA.Q7" and "A:NIDATA.Q7" (data/custom_files.h), from worlds held
// as images of the tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/world_image.h"

// The ScenarioRec of a world: its officers 1..n, n its calendar's scenario
// officer count. False, with the reason, when n passes the officer table or
// the record passes an archive entry's 16-bit size.
bool BuildScenarioRecord(const WorldImage& world, std::vector<uint8_t>& record, std::string& error);

// The archive: record s - 1 is scenario s. False, with the reason, when an
// entry does not fit.
bool BuildScenarioFile(const std::vector<std::vector<uint8_t>>& records, std::vector<uint8_t>& file,
                       std::string& error);

// Officers 293..392 of the world, with the status field as the registry
// writes it (7, out of play) unless keepStatus.
std::vector<uint8_t> BuildCustomOfficerFile(const WorldImage& world, bool keepStatus = false);

// Items 32..99 of the world.
std::vector<uint8_t> BuildCustomItemFile(const WorldImage& world);
