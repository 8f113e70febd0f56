// Writes the scenario file of a year of play into a data folder, for the
// program's own run through a year:
//   write_year_scenario ASSETS_FOLDER SNDATA_PATH
#include <cstdio>
#include <string>

#include "year_world.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_year_scenario ASSETS_FOLDER SNDATA_PATH\n");
        return 2;
    }
    std::string error;
    if (!MakeYearWorld(argv[1], error) || !WriteYearScenario(argv[2], error)) {
        std::fprintf(stderr, "write_year_scenario: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
